# Packages: `cpack -G DEB` in a build folder makes tarvex_<version>_<arch>.deb. Debian links the
# C++ runtime dynamically, so that folder must be configured with TARVEX_STATIC_RUNTIME=OFF
# (scripts/package does it); cpack refuses otherwise.
set(TARVEX_PACKAGE_MAINTAINER "Tarvex developers <tarvex@example.org>"
    CACHE STRING "Maintainer field of the packages")

set(CPACK_PACKAGE_NAME tarvex)
set(CPACK_PACKAGE_VENDOR "Tarvex developers")
set(CPACK_PACKAGE_CONTACT "${TARVEX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive console calculator for electronics work")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The architecture the program is built for, also in a cross build (cpack would take the build
# machine's). scripts/package exports DEB_HOST_ARCH to match, for dpkg-shlibdeps.
find_program(TARVEX_DPKG_ARCHITECTURE dpkg-architecture)
if(TARVEX_DPKG_ARCHITECTURE AND CMAKE_LIBRARY_ARCHITECTURE)
  execute_process(COMMAND ${TARVEX_DPKG_ARCHITECTURE} -t${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarvex answers the everyday questions of electronics work at a prompt:
Ohm's law, voltage dividers, series and parallel parts, reactance, LED
series resistors, fuses, battery running time, ADC codes, 555 timers,
resistor colour codes and the LM317 regulator. Values are typed in
engineering notation and results are computed in 80-bit arithmetic.")

# Read by cpack: what the package stage needs to know about this build.
set(CPACK_TARVEX_STATIC_RUNTIME ${TARVEX_LINKS_STATIC_RUNTIME})
set(CPACK_TARVEX_DEBIAN_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian)
set(CPACK_TARVEX_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_TARVEX_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)

include(CPack)
