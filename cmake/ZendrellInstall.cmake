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

set(CPACK_PACKAGE_NAME zendrell)
set(CPACK_PACKAGE_VENDOR "Atty. Corvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quillory PRO: library of Philippine legal and business forms")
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
