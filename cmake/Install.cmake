# What `cmake --install` puts in place, and the Debian package that `cpack --preset default` makes of it. The game
# finds its assets by their place beside the program (Engine/Storage/Assets.cpp), so it runs from any folder.

install(TARGETS rook-and-fenn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sources of the sounds stay behind: the game plays only what is rendered from them.
install(DIRECTORY assets/ DESTINATION ${ASSETS_INSTALL_DIR}
        PATTERN "*.abc" EXCLUDE PATTERN "*.sox" EXCLUDE PATTERN "README.md" EXCLUDE)

set(APP_ID org.example.rookandfenn)
configure_file(cmake/rook-and-fenn.desktop.in ${APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/ui/app-icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rook-and-fenn)
set(CPACK_PACKAGE_CONTACT "Rook & Fenn <games@example.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the program links; the font is read as a file, and libcurl opened when it is first
# needed, from 7.87 on as the game sets its options of that version.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, libcurl4 (>= 7.87.0)")
include(CPack)
