# Installing the game like any desktop game, and packaging it as a Debian package:
#   cmake --install build/release --prefix /usr/local
#   cd build/release && cpack -G DEB
# The binary goes to games/ or bin/ (below), its data (world files, music, sounds) to
# share/tobo-towers/, where the game finds it from its own location; the menu entry, icons,
# AppStream data, manual page, copyright and changelog go where desktops and Debian look for them.
include(GNUInstallDirs)

# The icon, drawn by the game's own art code at every usual size.
add_executable(draw_icons tools/draw_icons.cpp)
target_link_libraries(draw_icons PRIVATE tt_cli tt_art)
set(TT_ICON_OUT ${TT_OUT}/icons)
add_custom_command(OUTPUT ${TT_ICON_OUT}/hicolor/256x256/apps/tobo-towers.png
  COMMAND draw_icons ${TT_ICON_OUT}
  DEPENDS draw_icons
  COMMENT "Drawing the game's icons"
  VERBATIM)
add_custom_target(app_icons ALL DEPENDS ${TT_ICON_OUT}/hicolor/256x256/apps/tobo-towers.png)

# Debian keeps games in /usr/games (and /usr/local/games), both on its default PATH; under any other
# prefix (~/.local) the game goes to bin/. Decided when installing, since CPack installs the same
# tree under /usr.
install(CODE "
  if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/*$\")
    set(TT_GAME_BINDIR games)
  else()
    set(TT_GAME_BINDIR ${CMAKE_INSTALL_BINDIR})
  endif()")
install(TARGETS tobo-towers RUNTIME DESTINATION "\${TT_GAME_BINDIR}")
install(DIRECTORY ${TT_OUT}/worlds
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tobo-towers
  PATTERN "*.stamp" EXCLUDE PATTERN "*.tmp" EXCLUDE)
# The sound files are installed by cmake/Sounds.cmake, one by one.
install(DIRECTORY ${TT_ICON_OUT}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The menu entry and the AppStream data are named after the game's component id.
set(TT_APP_ID org.tobotowers.tobo_towers)
# Installed as cmake/Translations.cmake merged them with every language.
install(FILES ${TT_OUT}/packaging/${TT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TT_OUT}/packaging/${TT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian has them (no name or time in the gzip
# header, so that the same sources give the same package).
set(TT_DOC_OUT ${TT_OUT}/doc)
foreach(doc tobo-towers.6 changelog)
  add_custom_command(OUTPUT ${TT_DOC_OUT}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TT_DOC_OUT}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/packaging/${doc} ${TT_DOC_OUT}/${doc}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${doc}
    VERBATIM)
endforeach()
add_custom_target(app_docs ALL DEPENDS ${TT_DOC_OUT}/tobo-towers.6.gz ${TT_DOC_OUT}/changelog.gz)
install(FILES ${TT_DOC_OUT}/tobo-towers.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${TT_DOC_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tobo-towers)

set(CPACK_PACKAGE_NAME tobo-towers)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR Korvel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "night-time storybook puzzle game of rising picture towers")
# CPack puts the summary first and indents the rest as the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three towers of picture floors rise from the ground of a night-time town.
Swap floors within a tower or with a neighbouring tower to line up two or
more equal pictures and clear them before a tower grows too tall.
.
Bombs, brick walls and scaffolds make later worlds harder. Ten worlds lead
to a survival mode, watched over by Tobo, a small round creature whose mood
and music follow how crowded the towers are. Plays with the mouse, the
keyboard or a game controller.")
set(CPACK_PACKAGE_CONTACT "Korvel <games@korvel.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed straight under /usr (with DESTDIR), so that the game lands in /usr/games.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are found through fontconfig at run time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-quicksand, fonts-dejavu-core")
include(CPack)

if(TT_TESTS)
  # Installs into a fresh prefix and starts the installed game from there.
  add_test(NAME install_smoke COMMAND ${CMAKE_SOURCE_DIR}/tests/install_smoke.sh ${CMAKE_BINARY_DIR})
endif()
