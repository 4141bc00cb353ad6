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
# The menu entry and the AppStream metadata of packaging/ carry every language's name, summary,
# description and keywords: merged from the same catalogues into packaging/ of the build tree,
# from where they are installed.
file(GLOB TT_DESKTOP_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/*.desktop)
file(GLOB TT_METAINFO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/*.metainfo.xml)
set(TT_PO_FILES)
foreach(lang IN LISTS TT_LANGUAGES)
  string(STRIP "${lang}" lang)
  list(APPEND TT_PO_FILES ${CMAKE_SOURCE_DIR}/po/${lang}.po)
endforeach()
set(TT_MERGED_PACKAGING)
foreach(template IN LISTS TT_DESKTOP_FILES TT_METAINFO_FILES)
  get_filename_component(name ${template} NAME)
  set(kind --xml)
  if(name MATCHES "\\.desktop$")
    set(kind --desktop)
  endif()
  add_custom_command(OUTPUT ${TT_OUT}/packaging/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TT_OUT}/packaging
    COMMAND ${TT_MSGFMT} ${kind} --template=${template} -d ${CMAKE_SOURCE_DIR}/po -o ${TT_OUT}/packaging/${name}
    DEPENDS ${template} ${TT_PO_FILES} ${CMAKE_SOURCE_DIR}/po/LINGUAS
    COMMENT "Translating ${name}"
    VERBATIM)
  list(APPEND TT_MERGED_PACKAGING ${TT_OUT}/packaging/${name})
endforeach()
add_custom_target(catalogues ALL DEPENDS ${TT_CATALOGUES} ${TT_MERGED_PACKAGING})
add_dependencies(tobo-towers catalogues)
install(DIRECTORY ${TT_OUT}/locale DESTINATION ${CMAKE_INSTALL_DATADIR})

if(TT_TESTS)
  # Every message of the code is in the template, and every language translates all of them.
  add_test(NAME translations_complete COMMAND ${CMAKE_SOURCE_DIR}/tests/translations_complete.sh ${CMAKE_SOURCE_DIR})
endif()
