# Builds Tarvex for WebAssembly with Debian's emscripten package and runs the tests under Node:
#   apt-get install emscripten nodejs
#   cmake -S . -B build-web --toolchain cmake/toolchains/wasm32-emscripten.cmake
# It makes tarvex.js with tarvex.wasm, the program for Node (scripted sessions, the tests), and
# tarvex_web.js with tarvex_web.wasm, the program for the page in web/.
set(TARVEX_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Emscripten's installation")
include(${TARVEX_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)


# Debian's emcc 3.1.6 runs its JavaScript optimiser (at -O1 and up, when linking) with the
# machine's Node, which finds the acorn parser only under Debian's own Node module folder.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# ctest runs every test program under Node. emscripten 3.1.6's loader would fetch a program's
# .wasm by its file path with Node's fetch, which takes only URLs (Node 18 and later): without
# fetch it reads the file.
find_program(TARVEX_NODE NAMES node nodejs)
if(TARVEX_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVEX_NODE} --no-experimental-fetch)
endif()
