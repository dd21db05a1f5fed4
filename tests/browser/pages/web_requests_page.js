// The page of the web requests' test: its addresses are fetched as they are, and PhysFS finds the
// program's folder through /proc/self/exe, as on Linux.
Module.page = { address: (url) => url };
Module.preRun = Module.preRun || [];
Module.preRun.push(() => FS.symlink("/web-requests.wasm", "/proc/self/exe"));
