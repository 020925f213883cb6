# Run at install time, when the prefix is known (`cmake --install --prefix`
# included): installs the menu entry with the program's absolute path as its
# Exec, which a desktop session finds whatever its PATH holds (file(INSTALL)
# puts DESTDIR, where one is set, before the path it installs to).
# Set by the install code before it: BT_ENTRY (the entry's source),
# BT_ENTRY_MADE (where the entry is written first), BT_BINDIR, BT_DATADIR.
set(program "${BT_BINDIR}/bancotecnico")
if(NOT IS_ABSOLUTE "${BT_BINDIR}")
  set(program "${CMAKE_INSTALL_PREFIX}/${BT_BINDIR}/bancotecnico")
endif()
# How a menu entry's Exec quotes a path: a path with a blank or a
# reserved character stands in double quotes, with \, ", ` and $ escaped by a
# backslash; the entry's own string escapes then double each backslash; a
# % is written %%.
set(exec "${program}")
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REGEX REPLACE "([\"`$])" "\\\\\\1" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
file(READ "${BT_ENTRY}" entry)
string(FIND "${entry}" "\nExec=bancotecnico\n" at)
if(at LESS 0)
  message(FATAL_ERROR "${BT_ENTRY} has no line Exec=bancotecnico to write the path into")
endif()
string(REPLACE "\nExec=bancotecnico\n" "\nExec=${exec}\n" entry "${entry}")
file(WRITE "${BT_ENTRY_MADE}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${BT_DATADIR}/applications" TYPE FILE
     FILES "${BT_ENTRY_MADE}")
