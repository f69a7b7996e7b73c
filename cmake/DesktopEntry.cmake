# Run on installing: the menu's entry names the program where it is installed, so that it opens whether or not that
# folder is on the PATH.
file(READ ${ENTRY_SOURCE} entry)
set(program "${CMAKE_INSTALL_PREFIX}/bin/brindlemoor")
# The entry's own quoting, for a folder with a space in its name.
if(program MATCHES " ")
    set(program "\"${program}\"")
endif()
string(REPLACE "Exec=brindlemoor" "Exec=${program}" entry "${entry}")
file(WRITE ${ENTRY_MADE} "${entry}")
