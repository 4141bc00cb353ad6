# The game's music and sound effects, baked from assets/sound into ${CMAKE_BINARY_DIR}/sound
# by tools/build_sounds.sh (abc2midi, fluidsynth with the General MIDI soundfont, sox, oggenc)
# as Ogg Vorbis files; the renders they are encoded from stay in the script's scratch folder.
# Each asset is its own build step, so only what changed is rebuilt and the rest runs in
# parallel; the three world layers are one step because they are levelled together.

set(TT_SOUND_SRC ${CMAKE_SOURCE_DIR}/assets/sound)
set(TT_SOUND_OUT ${CMAKE_BINARY_DIR}/sound)
set(TT_SOUND_SCRIPT ${CMAKE_SOURCE_DIR}/tools/build_sounds.sh)

set(TT_MUSIC_PIECES MainTheme Overture Cutscene02 Cutscene03 Pause)
set(TT_MUSIC_LAYERS GameplayMain GameplayTobo GameplayCloud)
set(TT_SOUND_EFFECTS
  SoundClick SoundClimb1 SoundClimb2 SoundClimb3 SoundMatch1 SoundMatch2 SoundMatch3
  SoundSelect SoundSelectStage SoundKorvel SoundDanger1 SoundBrick1 SoundBrick2 SoundBomb
  SoundReturn SoundSwap1 SoundSwap2 SoundSwap3 SoundToggle SoundConstruction SoundVictory
  SoundDefeat SoundVictoryStars)

set(TT_SOUND_FILES)

# One build step: the script renders the named assets into the given outputs.
function(tt_render_sound outputs sources comment)
  add_custom_command(OUTPUT ${outputs}
    COMMAND bash ${TT_SOUND_SCRIPT} ${TT_SOUND_SRC} ${TT_SOUND_OUT} ${ARGN}
    DEPENDS ${sources} ${TT_SOUND_SCRIPT}
    COMMENT "${comment}"
    VERBATIM)
  set(TT_SOUND_FILES ${TT_SOUND_FILES} ${outputs} PARENT_SCOPE)
endfunction()

foreach(name IN LISTS TT_MUSIC_PIECES)
  tt_render_sound(${TT_SOUND_OUT}/music/${name}.ogg ${TT_SOUND_SRC}/music/${name}.abc "Rendering music ${name}" ${name})
endforeach()

set(layer_src)
set(layer_out)
foreach(name IN LISTS TT_MUSIC_LAYERS)
  list(APPEND layer_src ${TT_SOUND_SRC}/music/${name}.abc)
  list(APPEND layer_out ${TT_SOUND_OUT}/music/${name}.ogg)
endforeach()
tt_render_sound("${layer_out}" "${layer_src}" "Rendering the world music layers" ${TT_MUSIC_LAYERS})

foreach(name IN LISTS TT_SOUND_EFFECTS)
  # an effect is a sox recipe (.sh, with the shared lib.sh) or a short score (.abc)
  if(EXISTS ${TT_SOUND_SRC}/sfx/${name}.sh)
    set(src ${TT_SOUND_SRC}/sfx/${name}.sh ${TT_SOUND_SRC}/sfx/lib.sh)
  elseif(EXISTS ${TT_SOUND_SRC}/sfx/${name}.abc)
    set(src ${TT_SOUND_SRC}/sfx/${name}.abc)
  else()
    message(FATAL_ERROR "Sound effect ${name} has no source in ${TT_SOUND_SRC}/sfx (${name}.sh or ${name}.abc)")
  endif()
  tt_render_sound(${TT_SOUND_OUT}/sfx/${name}.ogg "${src}" "Rendering sound effect ${name}" ${name})
endforeach()

# An effect may move between a recipe and a score: CMake looks again when a file is added
# to or removed from the source folders.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TT_SOUND_SRC}/sfx ${TT_SOUND_SRC}/music)

add_custom_target(sound_assets ALL DEPENDS ${TT_SOUND_FILES})

# Installed are exactly the files the game plays, whatever else the folder holds.
include(GNUInstallDirs)
set(TT_SOUND_MUSIC_FILES ${TT_SOUND_FILES})
list(FILTER TT_SOUND_MUSIC_FILES INCLUDE REGEX "/music/[^/]+$")
set(TT_SOUND_SFX_FILES ${TT_SOUND_FILES})
list(FILTER TT_SOUND_SFX_FILES INCLUDE REGEX "/sfx/[^/]+$")
install(FILES ${TT_SOUND_MUSIC_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tobo-towers/sound/music)
install(FILES ${TT_SOUND_SFX_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tobo-towers/sound/sfx)
