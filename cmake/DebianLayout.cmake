# Run by cpack on the staged files before it builds a package: gives the Debian package the
# documents Debian asks for, compressed the way it expects (gzip -9n, no time stamp).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/${CPACK_TARVEX_DOCDIR}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_TARVEX_DEBIAN_DIR}/copyright" "${doc}/copyright")
file(STRINGS "${CPACK_TARVEX_DEBIAN_DIR}/changelog" latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^tarvex \\(${CPACK_PACKAGE_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog has no entry for version ${CPACK_PACKAGE_VERSION} "
                      "at its top: add one")
endif()
file(COPY_FILE "${CPACK_TARVEX_DEBIAN_DIR}/changelog" "${doc}/changelog")
# Whatever the permissions of the checkout (a umask of 002, an archive unpacked as root).
file(CHMOD "${doc}/copyright" "${doc}/changelog" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
                                                             WORLD_READ)

file(GLOB manual_pages "${root}/${CPACK_TARVEX_MANDIR}/man*/*")
foreach(path IN LISTS manual_pages ITEMS "${doc}/changelog")
  if(NOT path MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9nf "${path}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
