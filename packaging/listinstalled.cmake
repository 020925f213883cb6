# Run last at install time: writes the list of the files this install put in
# place, one a line, into PREFIX/share/bancotecnico/installed-files (the list
# itself included), so that
#   xargs -d '\n' rm -f -- < PREFIX/share/bancotecnico/installed-files
# removes them whatever was installed or packed from the build folder since.
# A staged install (DESTDIR, as cpack makes one) is no copy to remove.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(folder "${CMAKE_INSTALL_PREFIX}/${BT_DATADIR}/bancotecnico")
set(list "${folder}/installed-files")
set(files ${CMAKE_INSTALL_MANIFEST_FILES} "${list}")
list(REMOVE_DUPLICATES files)
list(JOIN files "\n" text)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${list}" "${text}\n")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${list}")
