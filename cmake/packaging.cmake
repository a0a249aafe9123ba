# Installing litscan like any Linux tool: the manual page litscan(1) beside the
# binary, and a Debian package built by CPack from the same install rules.
# The version comes from the project() call of the root CMakeLists.txt.

include(GNUInstallDirs)

# Installed directories get the usual 0755, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# The manual page: the version filled in, then compressed with gzip -9n as
# Debian expects (no file name or time stamp in the header, so the bytes
# depend on the text alone).
set(LITSCAN_MAN_DIR ${PROJECT_BINARY_DIR}/man)
set(LITSCAN_MAN_PAGE ${LITSCAN_MAN_DIR}/litscan.1)
configure_file(${PROJECT_SOURCE_DIR}/man/litscan.1.in ${LITSCAN_MAN_PAGE} @ONLY)

find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
  OUTPUT ${LITSCAN_MAN_PAGE}.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${LITSCAN_MAN_PAGE}
  DEPENDS ${LITSCAN_MAN_PAGE}
  COMMENT "Compressing the manual page litscan(1)"
  VERBATIM)
add_custom_target(litscan_man_page ALL DEPENDS ${LITSCAN_MAN_PAGE}.gz)

install(FILES ${LITSCAN_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package litscan_<version>_<arch>.deb, installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME litscan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "report the hard-coded literals of COBOL programs")
# The long description, in lines short enough for the package tools.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "litscan reports the hard-coded literals in COBOL source files. It has two"
       "runs. The review run, litscan -R src, walks source trees and reports each"
       "quoted or numeric literal of the procedure parts with its path, line and"
       "column, as text or in machine-readable formats for scripts, CI jobs and"
       "code review, and can leave out the literals of a recorded baseline. The"
       "classic run, litscan 'SRC/*.CBL', scans the files of one file group (fixed"
       "reference format) and lists every line of their procedure parts that holds"
       "a literal in one report file beside the sources, each with its file's name"
       "and line number, echoed on the console.")
set(CPACK_PACKAGE_CONTACT "litscan maintainers <litscan@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are what dpkg-shlibdeps finds in the binary (libc6,
# libstdc++6, libgcc-s1, and libtomlplusplus3 for the config file), with the
# versions it needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
