# Cross-builds tarvex.exe for 64-bit Windows with Debian's MinGW-w64 compilers (posix thread
# model, for std::thread in the tests) and runs what it builds under Wine.
#   cmake -S . -B build-windows --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVEX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVEX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVEX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVEX_MINGW_PREFIX}-windres)

# Only the MinGW sysroot is searched for headers and libraries; programs come from the build host.
set(CMAKE_FIND_ROOT_PATH /usr/${TARVEX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config would report the build machine's libraries (libedit): it finds nothing here.
set(ENV{PKG_CONFIG_LIBDIR} "")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "No pkg-config in a Windows cross build")

# A self-contained program: the C and C++ runtimes and winpthread linked in, no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(TARVEX_WINE NAMES wine64 wine)
if(TARVEX_WINE)
  # Wine turns Windows file names into Linux ones in the encoding of its own locale; in the C
  # locale a name that is not ASCII cannot be created or listed, as it can on Windows. The
  # project's wrapper keeps every start of Wine from failing now and then (see scripts/wine).
  get_filename_component(TARVEX_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine" ABSOLUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${TARVEX_WINE_RUN})
endif()
