# Installing the game like any desktop game, and packaging it as a Debian package:
#   cmake --install build/release --prefix /usr/local
#   cd build/release && cpack -G DEB
# The binary goes to bin/, its data (world files, music, sounds) to share/tobo-towers/, where
# the game finds it from its own location; the menu entry, icons and AppStream data go where
# desktops look for them.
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

install(TARGETS tobo-towers RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TT_OUT}/worlds
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tobo-towers
  PATTERN "*.stamp" EXCLUDE PATTERN "*.tmp" EXCLUDE)
# The sound files are installed by cmake/Sounds.cmake, one by one.
install(DIRECTORY ${TT_ICON_OUT}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES packaging/tobo-towers.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/tobo-towers.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME tobo-towers)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR Korvel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Night-time storybook puzzle game of rising picture towers")
set(CPACK_PACKAGE_CONTACT "Korvel <games@korvel.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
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
