# The libFuzzer targets (fuzz/): one executable per reader. Run them with fuzz/run.sh.
function(tt_fuzz_target name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

tt_fuzz_target(fuzz_world_file fuzz/FuzzWorldFile.cpp tt_art tt_game)
tt_fuzz_target(fuzz_record fuzz/FuzzRecord.cpp tt_runtime)
tt_fuzz_target(fuzz_replay fuzz/FuzzReplay.cpp tt_runtime)
