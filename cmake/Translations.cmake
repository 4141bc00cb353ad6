# The game's words in every language of po/LINGUAS: each po/<lang>.po is compiled, checked, into
# locale/<lang>/LC_MESSAGES/tobo-towers.mo beside the game (where it finds them in the build
# tree) and installed under share/locale. msgfmt --check fails the build on a translation whose
# placeholders (%d, %s) do not match its English, or on a broken header.
include(GNUInstallDirs)
find_program(TT_MSGFMT msgfmt REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS TT_LANGUAGES REGEX "^[^#]")
set(TT_CATALOGUES)
foreach(lang IN LISTS TT_LANGUAGES)
  string(STRIP "${lang}" lang)
  set(po ${CMAKE_SOURCE_DIR}/po/${lang}.po)
  set(mo ${TT_OUT}/locale/${lang}/LC_MESSAGES/tobo-towers.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TT_OUT}/locale/${lang}/LC_MESSAGES
    COMMAND ${TT_MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} words"
    VERBATIM)
  list(APPEND TT_CATALOGUES ${mo})
endforeach()
add_custom_target(catalogues ALL DEPENDS ${TT_CATALOGUES})
add_dependencies(tobo-towers catalogues)
install(DIRECTORY ${TT_OUT}/locale DESTINATION ${CMAKE_INSTALL_DATADIR})

if(TT_TESTS)
  # Every message of the code is in the template, and every language translates all of them.
  add_test(NAME translations_complete COMMAND ${CMAKE_SOURCE_DIR}/tests/translations_complete.sh ${CMAKE_SOURCE_DIR})
endif()
