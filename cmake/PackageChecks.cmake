# Read by cpack before it builds each package.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_TARVEX_STATIC_RUNTIME)
  message(FATAL_ERROR
          "This build links the C++ runtime statically; a Debian package links it dynamically. "
          "Configure the build folder with -DTARVEX_STATIC_RUNTIME=OFF (as scripts/package does).")
endif()
