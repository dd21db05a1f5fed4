// The page as the game's host activity: it answers every named call of the game as the desktop
// host does, sends the same messages back, shows full-screen ads, toasts and notifications as
// overlays of its own, and keeps window.hostLog and window.analyticsLog as the desktop keeps
// host-log.jsonl and analytics.jsonl. Loaded before the game's own script.
"use strict";

(function () {
  const query = new URLSearchParams(location.search);

  // The desktop host's settings (host-settings.json), overridden by the page's
  // host-settings.json beside index.html and then by the address: ?initialLives=3.
  const settings = {
    language: "",
    initialLives: 10,
    initialHints: 10,
    breakQuestionNumber: 20,
    timeBetweenAds: 90,
    questionNumberForShowingAd: 4,
    timeBetweenAdsAfterBreakQuestion: 60,
    questionNumberForShowingAdAfterBreakQuestion: 3,
    installedApps: ["com.facebook.katana", "com.twitter.android", "com.instagram.android",
                    "com.google.android.youtube", "org.telegram.messenger", "com.whatsapp"],
    interstitialFillRate: 0.8,
    videosAvailable: true,
    loginOutcome: "success",
    loginUserId: "10001",
    nativeAdFillRate: 1,
    nativeAdFailedLoads: 0,
    preferNativeInterstitials: false,
    network: "device",
    // The content server that the packed addresses and the question files name; the page's own
    // origin serves its files under content/.
    contentServer: "http://127.0.0.1:8765/",
  };
  const seconds = { interstitial: 4, video: 6, toast: 2.5, notification: 4 };
  const languages = ["ENGLISH", "FRENCH", "SPANISH", "RUSSIAN", "PORTUGUESE", "GERMAN", "ARABIC", "ITALIAN",
                     "THAI", "POLISH", "SERBIAN", "CROATIAN", "CHINESE", "BULGARIAN", "TURKISH", "KOREAN",
                     "JAPANESE"];
  const pagesHome = "https://www.example.com/trivia-trail/";
  const dataFolder = "/data";
  const notificationsKey = "trivia-trail-notifications";
  // The game's options, from the address: ?autoplay=3&seed=7&fast=1 become --autoplay 3 ...
  const gameOptions = ["autoplay", "seed", "fast", "dev", "screenshot", "correct-rate", "streak-video-rate", "ask-friend-rate",
                       "share-fun-fact-rate", "hint-rate", "video-rate", "shop-rate"];
  const flags = new Set(["fast", "dev"]);

  // The fill-rate draws, seeded by ?seed= as the desktop host's are by --seed (0: from the clock).
  let randomState = (Number(query.get("seed")) >>> 0) || (Date.now() >>> 0);
  function random() {
    randomState = (randomState + 0x6d2b79f5) >>> 0;
    let t = randomState;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }

  window.hostLog = [];
  window.analyticsLog = [];

  // ---- settings ----

  function applySettings(source) {
    for (const key of Object.keys(settings)) {
      if (!(key in source)) continue;
      const value = source[key];
      const kind = typeof settings[key];
      if (Array.isArray(settings[key])) {
        settings[key] = Array.isArray(value) ? value.map(String)
                                              : String(value).split(",").filter((s) => s.length > 0);
      } else if (kind === "number") {
        const number = Number(value);
        if (Number.isFinite(number)) settings[key] = number;
        else console.warn(`host settings: ${key} is not a number; ${settings[key]} is used`);
      } else if (kind === "boolean") {
        settings[key] = value === true || value === "true" || value === "1";
      } else {
        settings[key] = String(value);
      }
    }
  }

  async function loadSettings() {
    try {
      const answer = await fetch("host-settings.json", { cache: "no-store" });
      if (answer.ok) applySettings(await answer.json());
    } catch (error) {
      console.warn("host settings: host-settings.json is not JSON; the defaults are used", error);
    }
    applySettings(Object.fromEntries(query.entries()));
  }

  // ---- logs ----

  function stamp() {
    return new Date().toISOString();
  }

  function logCall(name, args, outcome) {
    window.hostLog.push(Object.assign({ time: stamp(), direction: "call", name, arguments: args }, outcome));
  }

  function logAnalytics(channel, name, param) {
    const line = { time: stamp(), channel, name };
    if (param !== undefined && param !== "") line.param = param;
    window.analyticsLog.push(line);
  }

  // A message to the game, logged as the desktop logs it.
  function answer(name, text = "") {
    window.hostLog.push({ time: stamp(), direction: "message", name, arguments: [text] });
    if (Module.calledRun) Module.ccall("tt_host_message", null, ["string", "string"], [name, text]);
  }

  // ---- overlays ----

  let fullScreenAd = null;  // {kind, location, timer, element}
  let nativeAdLoaded = false;
  let nativeInterstitialShown = false;
  let adRevenue = 0;
  let playerSoundOn = true;

  function overlayLayer() {
    return document.getElementById("overlays");
  }

  function notice(text, kind, duration) {
    const element = document.createElement("div");
    element.className = `notice ${kind}`;
    element.textContent = text;
    overlayLayer().appendChild(element);
    setTimeout(() => element.remove(), duration * 1000);
  }

  function toast(text) {
    notice(text, "toast", seconds.toast);
  }

  function showFullScreenAd(kind, location, duration) {
    const element = document.createElement("div");
    element.className = `ad ${kind}`;
    const title = document.createElement("div");
    title.className = "title";
    title.textContent = kind === "video" ? `Rewarded video: ${location}` : `Advertisement: ${location}`;
    const countdown = document.createElement("div");
    countdown.className = "countdown";
    element.append(title, countdown);
    overlayLayer().appendChild(element);
    const ends = performance.now() + duration * 1000;
    const tick = () => {
      const left = Math.max(0, Math.ceil((ends - performance.now()) / 1000));
      const text = kind === "video" ? `${left} s` : `${left} s · tap to close`;
      if (countdown.textContent !== text) countdown.textContent = text;  // a page drawn again costs
    };
    tick();
    fullScreenAd = { kind, location, element, ticker: setInterval(tick, 250),
                     timer: setTimeout(() => endFullScreenAd(true), duration * 1000) };
    // The player closes the ad early: an interstitial is closed, a video is not finished.
    element.addEventListener("pointerdown", (event) => {
      event.stopPropagation();
      endFullScreenAd(false);
    });
  }

  function endFullScreenAd(completed) {
    const ad = fullScreenAd;
    if (!ad) return;
    fullScreenAd = null;
    clearTimeout(ad.timer);
    clearInterval(ad.ticker);
    ad.element.remove();
    if (ad.kind === "interstitial") {
      answer("InterstitialOpened", "false");
      answer("SetTimeWhenLastAdIsClosed");
    } else {
      answer("VideoAdFinished", completed ? "true" : "false");
      answer("VideoPlayBackClosed");
      adSeen(true, ad.location, completed);
    }
  }

  function adSeen(video, location, watched) {
    if (Module.calledRun)
      Module.ccall("tt_ad_seen", null, ["number", "string", "number"], [video ? 1 : 0, location, watched ? 1 : 0]);
  }

  function showInterstitial(location) {
    if (settings.preferNativeInterstitials && nativeAdLoaded && !fullScreenAd && !nativeInterstitialShown &&
        location !== "ENTRY_CONTINUE") {
      nativeInterstitialShown = true;
      answer("InterstitialOpened", "true");
      adSeen(false, location, false);
      answer("ShowNativeAdInFront");
      return;
    }
    if (fullScreenAd || random() >= settings.interstitialFillRate) {
      answer("InterstitialNoFill");
      return;
    }
    showFullScreenAd("interstitial", location, seconds.interstitial);
    answer("InterstitialOpened", "true");
    adSeen(false, location, false);
  }

  function playVideo(location) {
    if (!settings.videosAvailable || fullScreenAd) {
      answer("VideoAdFinished", "false");
      return;
    }
    showFullScreenAd("video", location, seconds.video);
    answer("VideoPlayBackStared");
  }

  function endNativeInterstitial() {
    if (!nativeInterstitialShown) return;
    nativeInterstitialShown = false;
    answer("InterstitialOpened", "false");
    answer("SetTimeWhenLastAdIsClosed");
  }

  // ---- notifications: the Notification API when granted, else shown at the next visit ----

  function keptNotifications() {
    try {
      return JSON.parse(localStorage.getItem(notificationsKey) || "[]");
    } catch (error) {
      return [];
    }
  }

  function keepNotifications(list) {
    localStorage.setItem(notificationsKey, JSON.stringify(list));
  }

  const notificationTimers = new Map();

  function scheduleNotification(id, text, delaySeconds) {
    cancelNotification(id);
    const list = keptNotifications();
    list.push({ id, text, due: Date.now() + delaySeconds * 1000 });
    keepNotifications(list);
    if ("Notification" in window && Notification.permission === "default") Notification.requestPermission();
    notificationTimers.set(id, setTimeout(() => {
      if (!("Notification" in window) || Notification.permission !== "granted") return;
      new Notification("Trivia Trail", { body: text });
      keepNotifications(keptNotifications().filter((n) => n.id !== id));
    }, delaySeconds * 1000));
  }

  function cancelNotification(id) {
    clearTimeout(notificationTimers.get(id));
    notificationTimers.delete(id);
    keepNotifications(keptNotifications().filter((n) => n.id !== id));
  }

  function showDueNotifications() {
    const now = Date.now();
    const list = keptNotifications();
    for (const due of list.filter((n) => n.due <= now).sort((a, b) => a.due - b.due))
      notice(due.text, "notification", seconds.notification);
    keepNotifications(list.filter((n) => n.due > now));
  }

  // ---- sharing: the Web Share API where it takes files, else a download ----

  function sharePicture(path, why, text) {
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (error) {
      console.warn(`${why}: no picture at ${path}`);
      toast("The picture could not be saved");
      return;
    }
    const name = path.split("/").pop();
    const file = new File([bytes], name, { type: name.endsWith(".jpg") ? "image/jpeg" : "image/png" });
    if (why !== "SaveDiploma" && navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], text }).catch(() => {});
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    toast(`Picture saved as ${name}`);
  }

  function openPage(url) {
    if (!/^https?:\/\//.test(url)) {
      console.warn(`not opening an address that is not http or https: ${url}`);
      return;
    }
    window.open(url, "_blank", "noopener");
  }

  function startLanguage() {
    const given = query.get("language") || settings.language;
    let language = given;
    if (!language) {
      const names = { en: "ENGLISH", fr: "FRENCH", es: "SPANISH", ru: "RUSSIAN", pt: "PORTUGUESE", de: "GERMAN",
                      ar: "ARABIC", it: "ITALIAN", th: "THAI", pl: "POLISH", sr: "SERBIAN", hr: "CROATIAN",
                      zh: "CHINESE", bg: "BULGARIAN", tr: "TURKISH", ko: "KOREAN", ja: "JAPANESE" };
      language = names[(navigator.language || "en").split(/[-_]/)[0]] || "UNKNOWN";
    }
    language = language.toUpperCase();
    if (languages.includes(language)) return language;
    console.info(`no game language for "${language}"; starting in English`);
    return "ENGLISH";
  }

  function frontHasStarted() {
    answer("SetInitialNumOfLives", String(settings.initialLives));
    answer("SetInitialNumOfHints", String(settings.initialHints));
    answer("SetBreakQuestionNumber", String(settings.breakQuestionNumber));
    answer("SetTimeBetweenAds", String(settings.timeBetweenAds));
    answer("SetQuestionNumberForShowingAd", String(settings.questionNumberForShowingAd));
    answer("SetTimeBetweenAdsAfterBreakQuestion", String(settings.timeBetweenAdsAfterBreakQuestion));
    answer("SetQuestionNumberForShowingAdAfterBreakQuestion",
           String(settings.questionNumberForShowingAdAfterBreakQuestion));
    answer("SetInitalLanguage", startLanguage());
  }

  // ---- the methods: name -> [signature, run], as the desktop host has them ----

  const methods = new Map();
  const none = (run) => (args) => {
    run(args);
    return undefined;
  };
  function add(name, signature, run) {
    methods.set(name, { signature: signature.join(","), run });
  }
  function addPage(name, signature, path) {
    add(name, signature, none(() => openPage(pagesHome + path)));
  }

  add("FrontHasStarted", [], none(frontHasStarted));
  add("StopFakeFlash", [], none(() => {
    const splash = document.getElementById("splash");
    if (splash) splash.remove();
  }));
  add("SoundEnabled", ["text"], none(() => { playerSoundOn = true; }));
  add("SoundDisabled", ["text"], none(() => { playerSoundOn = false; }));

  addPage("MoreApps", [], "more-apps");
  addPage("PrivacyPolicy", [], "privacy");
  addPage("FAQ", [], "faq");
  addPage("Credits", [], "credits");
  addPage("RateApp", [], "rate");
  addPage("VisitCompanyPage", ["text"], "company");
  addPage("VisitGamePage", ["text"], "game");
  addPage("CallSubscribeYoutube", ["text"], "youtube");
  addPage("CallFollowOnTwitter", ["text"], "twitter");
  addPage("CallSubscribeViber", ["text"], "viber");
  addPage("CallFollowVK", ["text"], "vk");
  addPage("CallFollowLine", ["text"], "line");
  addPage("CallFollowInstagram", ["text"], "instagram");
  addPage("CallFollowTelegram", ["text"], "telegram");

  add("GoToWifiSettings", [], none(() => toast("Open your network settings to connect.")));
  add("ToastMessage", ["text"], none(([text]) => toast(text)));
  add("AskUserForReview", ["text"], none(() => toast("Enjoying the game? Rate it!")));
  add("WasChartBoostActive", [], () => ["bool", fullScreenAd !== null && fullScreenAd.kind === "interstitial"]);
  add("CheckIfAppIsInstaled", ["text"], ([app]) => ["bool", settings.installedApps.includes(app)]);

  for (const share of ["ShareDiploma", "ShareFunFactScreen", "ShareImageForAskFriend"])
    add(share, ["text", "text", "text"], none(([path, , text]) => sharePicture(path, share, text)));
  add("SaveDiploma", ["text"], none(([path]) => sharePicture(path, "SaveDiploma", "")));
  add("ShareOnFacebook", ["text"], none(() => {
    toast("Shared on Facebook");
    answer("ShopFacebookOfferFinished");
  }));
  add("ShareOnTwitter", ["text"], none(() => {
    toast("Shared on Twitter");
    answer("ShopTwitterOfferFinished");
  }));
  add("ShareOnInstagram", ["text"], none(() => toast("Shared on Instagram")));
  add("DefaultShare", ["text"], none(() => {
    toast("Shared");
    answer("ShopDeafultOfferFinished");
  }));
  add("CallGoogleInvite", ["text"], none(() => {
    toast("Invitation sent");
    answer("FriendOnGoogleInvited");
  }));

  add("SqueduleNotif", ["int32", "text", "int32"], none(([id, text, delay]) => scheduleNotification(id, text, delay)));
  add("UnSqueduleNotif", ["int32"], none(([id]) => cancelNotification(id)));

  add("LogEventUsingFlurry", ["text"], none(([name]) => logAnalytics("flurry", name)));
  add("LogEventUsingFirebase", ["text"], none(([name]) => logAnalytics("firebase", name)));
  add("LogEventToFirebaseWithParam", ["text"],
      none(([param]) => logAnalytics("firebase", "answered_questions", param)));
  add("LogEventForFirebaseRVTest", ["int32"],
      none(([number]) => logAnalytics("firebase", "question_finished", String(number))));

  add("ShowInterstitial", ["text"], none(([location]) => showInterstitial(location)));
  add("PlayVideoAds", ["text"], none(([location]) => playVideo(location)));
  add("CheckVideoAds", [], none(() => answer("VideoAdsChecked", settings.videosAvailable ? "true" : "false")));

  add("ReturnNativeInterstitialID", [], () => ["text", "web-native-interstitial"]);
  add("ReturnAdmobAppID", [], () => ["text", "web-app"]);
  add("NativeFullScreenLoaded", ["bool"], none(([loaded]) => {
    nativeAdLoaded = loaded;
    if (!loaded) endNativeInterstitial();
  }));
  add("NativeInterstitialClosed", [], none(endNativeInterstitial));
  for (const quiet of ["NativeInterstitialClicked", "FacebookNativeClicked"]) add(quiet, [], none(() => {}));
  for (const quiet of ["ActivateNativeAdMob", "ActivateNativeAdMobExpress"]) add(quiet, ["bool"], none(() => {}));
  add("AddRevenueFromAds", ["int64"], none(([micros]) => { adRevenue += micros; }));

  // A call of the game: "kind\nvalue", kind one of none, text, int32, bool, int64 or error.
  function call(name, types, argsJson) {
    const args = JSON.parse(argsJson);
    const method = methods.get(name);
    const fail = (reason) => {
      logCall(name, args, { error: reason });
      return `error\n${reason}`;
    };
    if (!method) return fail("no such method");
    if (method.signature !== types) return fail(`no method with the arguments (${types.split(",").join(", ")})`);
    let result;
    try {
      result = method.run(args);
    } catch (error) {
      return fail(String(error));
    }
    if (result === undefined) {
      logCall(name, args, {});
      return "none\n";
    }
    logCall(name, args, { result: result[1] });
    return `${result[0]}\n${result[1]}`;
  }

  // ---- the device: reachability, the store, the canvas ----

  // Whether the content origin answers; tested now and then while the page shows.
  let contentAnswers = true;
  async function testContent() {
    if (document.hidden) return;
    try {
      const answer = await fetch("content/", { method: "HEAD", cache: "no-store" });
      contentAnswers = answer.status < 500;
    } catch (error) {
      contentAnswers = false;
    }
  }

  function address(url) {
    if (!settings.contentServer || !url.startsWith(settings.contentServer)) return url;
    return new URL("content/" + url.slice(settings.contentServer.length), location.href).href;
  }

  function reachability() {
    const forced = { notReachable: 0, mobileData: 1, localNetwork: 2 }[settings.network];
    if (forced !== undefined) return forced;
    return navigator.onLine && contentAnswers ? 2 : 0;
  }

  let syncing = false;
  let syncAgain = false;
  // Copies the data folder to IndexedDB; a sync asked for during one follows it.
  function syncStore() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn("the saved game could not be written to IndexedDB", error);
      Module.page.synced += 1;
      if (syncAgain) {
        syncAgain = false;
        syncStore();
      }
    });
  }

  function canvasSize() {
    const ratio = window.devicePixelRatio || 1;
    return [Math.round(window.innerWidth * ratio), Math.round(window.innerHeight * ratio)];
  }

  Module.page = {
    call,
    setting: (name) => settings[name],
    reachability,
    address,
    open: openPage,
    syncStore,
    synced: 0,
    canvasSize,
    botFinished: (played) => {
      Module.page.botPlayed = played;
      document.title = `Trivia Trail: played ${played} questions`;
    },
    botPlayed: null,
    mainMenuShown: () => { Module.page.mainMenuReady = true; },
    mainMenuReady: false,
    closeFullScreenAd: () => endFullScreenAd(false),
    showNativeAd: () => answer("ShowNativeAdInFront"),
    adRevenue: () => adRevenue,
    playerSoundOn: () => playerSoundOn,
  };

  // ---- start: settings, the saved game from IndexedDB, then the game ----

  Module.canvas = document.getElementById("canvas");
  // The canvas keeps its picture between frames, so that the game draws only what changed.
  Module.preinitializedWebGLContext = Module.canvas.getContext("webgl", {
    alpha: false, depth: false, stencil: false, antialias: false, preserveDrawingBuffer: true });
  Module.arguments = [];
  for (const name of gameOptions) {
    if (!query.has(name)) continue;
    const value = query.get(name);
    if (flags.has(name)) {
      if (value !== "0" && value !== "false") Module.arguments.push(`--${name}`);
    } else {
      Module.arguments.push(`--${name}`, value);
    }
  }
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);
  // The packed files' loader is already in the list.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    ENV.ICU_DATA = "/icu";
    // PhysFS finds the program's folder through /proc/self/exe, as on Linux.
    FS.symlink("/index.wasm", "/proc/self/exe");
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency("saved-game");
    FS.syncfs(true, (error) => {
      if (error) console.warn("the saved game could not be read from IndexedDB", error);
      removeRunDependency("saved-game");
    });
    addRunDependency("host-settings");
    loadSettings().then(() => removeRunDependency("host-settings"));
  });
  Module.onRuntimeInitialized = () => {
    showDueNotifications();
    setInterval(testContent, 10000);
    testContent();
  };

  const game = (name, ...args) => {
    if (Module.calledRun) Module.ccall(name, null, args.map(() => "number"), args);
  };
  // The phone's pause and resume, its back key, and a closed tab keeping what was saved.
  document.addEventListener("visibilitychange", () => game("tt_set_paused", document.hidden ? 1 : 0));
  window.addEventListener("pagehide", () => game("tt_leave"));
  window.addEventListener("resize", () => game("tt_resize", ...canvasSize()));
  history.pushState({ game: true }, "");
  window.addEventListener("popstate", () => {
    game("tt_back_key");
    history.pushState({ game: true }, "");
  });
  window.addEventListener("online", testContent);
  window.addEventListener("offline", () => { contentAnswers = false; });
})();
