# Says which platform and compiler this build is for, and stops with a plain message on one that
# Tarvex does not support, before any compiler error could say it less clearly.
#   Built and tested: Linux on x86-64 and on ARM64 with g++ or clang, Windows on x86-64 through
#   MinGW-w64 (under Wine), WebAssembly through Emscripten (under Node and in Chromium).
#   Expected to work, not tested here: macOS, the BSDs, Linux on other processors.
string(CONCAT tarvex_supported
       "Tarvex supports Linux on x86-64 and ARM64, Windows through MinGW-w64, WebAssembly through "
       "Emscripten, and macOS (expected to work, not tested), built with g++ or clang")
set(tarvex_platform "${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR}")
set(tarvex_compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")

# The build uses g++'s options and the POSIX or MinGW runtime: an MSVC-style driver (cl,
# clang-cl) cannot build it.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$"
   OR CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
  message(FATAL_ERROR "${tarvex_supported}. This compiler is not supported: ${tarvex_compiler} "
                      "(${CMAKE_CXX_COMPILER}).")
endif()

string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" tarvex_processor)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND tarvex_processor MATCHES "^(x86_64|amd64|aarch64|arm64)$")
  set(tarvex_tested "tested")
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND tarvex_processor MATCHES "^(x86_64|amd64)$")
  set(tarvex_tested "tested under Wine")
elseif(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
  set(tarvex_tested "tested under Node and in Chromium")
elseif(CMAKE_SYSTEM_NAME MATCHES "^(Linux|Windows|Darwin|FreeBSD|NetBSD|OpenBSD|DragonFly)$")
  set(tarvex_tested "expected to work, not tested")
else()
  message(FATAL_ERROR "${tarvex_supported}. This platform is not supported: ${tarvex_platform}.")
endif()
message(STATUS "Building Tarvex for ${tarvex_platform} with ${tarvex_compiler} (${tarvex_tested})")
