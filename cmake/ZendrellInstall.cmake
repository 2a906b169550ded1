# cmake --install: the program under lib/zendrell, the shipped Forms.dat and the manual under
# share/zendrell, the command zendrell, and what the desktop needs to list the program. An installed
# program never writes where it is installed, so each user works on a copy of the shipped Forms.dat
# in the user's data folder. cpack -G DEB makes a Debian package of the same.
set(zendrell_install_dir ${CMAKE_SOURCE_DIR}/src/app/install)

install(TARGETS Zendrell RUNTIME DESTINATION ${ZENDRELL_PROGRAM_DIR})
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Forms.dat DESTINATION ${ZENDRELL_SHIPPED_DIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/mainwindow/help/ DESTINATION ${ZENDRELL_SHIPPED_DIR}/help)
# The program finds its folder through /proc/self/exe, which names the link's target.
file(CREATE_LINK ../${ZENDRELL_PROGRAM_DIR}/Zendrell ${CMAKE_CURRENT_BINARY_DIR}/zendrell SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zendrell DESTINATION bin)
install(FILES ${zendrell_install_dir}/org.example.Zendrell.desktop DESTINATION share/applications)
install(FILES ${zendrell_install_dir}/org.example.Zendrell.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${zendrell_install_dir}/org.example.Zendrell.metainfo.xml DESTINATION share/metainfo)

# The manual page and the package's changelog, compressed as Debian wants them (best compression,
# no time stamp), and the copyright file.
find_program(ZENDRELL_GZIP gzip REQUIRED)
set(zendrell_packaging_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${zendrell_packaging_dir})
foreach(source_and_target
    "${zendrell_install_dir}/zendrell.1|zendrell.1.gz"
    "${zendrell_install_dir}/debian/changelog|changelog.Debian.gz")
  string(REPLACE "|" ";" pair "${source_and_target}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${zendrell_packaging_dir}/${target}
    COMMAND ${ZENDRELL_GZIP} -9nc ${source} > ${zendrell_packaging_dir}/${target}
    DEPENDS ${source} VERBATIM)
  list(APPEND zendrell_packaging_files ${zendrell_packaging_dir}/${target})
endforeach()
add_custom_target(zendrell_packaging ALL DEPENDS ${zendrell_packaging_files})
install(FILES ${zendrell_packaging_dir}/zendrell.1.gz DESTINATION share/man/man1)
install(FILES ${zendrell_packaging_dir}/changelog.Debian.gz ${zendrell_install_dir}/debian/copyright
  DESTINATION share/doc/zendrell)

set(CPACK_PACKAGE_NAME zendrell)
set(CPACK_PACKAGE_VENDOR "Atty. Corvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quillory PRO: library of Philippine legal and business forms")
# The first line is the synopsis, the rest the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "library of Philippine legal and business forms
Quillory PRO holds a library of Philippine legal and business forms for
lawyers, notaries, students and business people. Browse and search the
forms, open one in a rich-text editor, fill it in, add standard clauses,
print it and save it as an .rtf or .doc file. Keep your own forms,
favorite marks and a history of the forms you opened.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Atty. Corvane <corvane@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
# The Qt, SQLite, Hunspell and link-grammar libraries the program links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Without them .doc files, the spelling check and the toolbar pictures answer with their messages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, hunspell-en-us, myspell-tl, adwaita-icon-theme")
include(CPack)
