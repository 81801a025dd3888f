# Cross-builds Tarvex for ARM64 Linux on a Debian machine, with the cross compiler and the arm64
# libraries of a multiarch install (no sysroot), and runs the tests under qemu:
#   dpkg --add-architecture arm64 && apt-get update
#   apt-get install g++-aarch64-linux-gnu qemu-user \
#     libstdc++6:arm64 libgtest-dev:arm64 libedit-dev:arm64
#   cmake -S . -B build-arm64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# pkg-config reads the arm64 package files only, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# ctest runs every test program under qemu. The arm64 libraries bring the arm64 C library of the
# multiarch install and its loader (/lib/ld-linux-aarch64.so.1), so qemu needs no -L prefix.
# Pointing -L at the cross compiler's copy (/usr/aarch64-linux-gnu) would be wrong here: qemu then
# takes the loader from that copy but libc.so.6 from the multiarch folder, and a loader and a C
# library of two builds hang every fork.
find_program(TARVEX_QEMU_AARCH64 qemu-aarch64)
if(TARVEX_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVEX_QEMU_AARCH64})
endif()
