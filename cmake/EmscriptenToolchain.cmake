# The browser build: Debian's Emscripten, and the libraries scripts/web-libraries built from
# Debian's sources into TT_WEB_DEPS (default ~/.cache/trivia-trail-web).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{TT_WEB_DEPS})
  set(TT_WEB_DEPS "$ENV{TT_WEB_DEPS}" CACHE PATH "the browser libraries' cache folder")
else()
  set(TT_WEB_DEPS "$ENV{HOME}/.cache/trivia-trail-web" CACHE PATH "the browser libraries' cache folder")
endif()
set(TT_WEB_PREFIX "${TT_WEB_DEPS}/prefix")
list(APPEND CMAKE_FIND_ROOT_PATH "${TT_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${TT_WEB_PREFIX}")
# emcc's link step runs JavaScript tools that need Debian's node modules.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# The game throws where a host call fails; the standard headers libc++ 13 lacks come from
# web-include/. A routine hands over to the next by a tail call, which clang 14 needs WebAssembly's
# tail calls for.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine -isystem ${CMAKE_CURRENT_LIST_DIR}/web-include")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -mtail-call")
