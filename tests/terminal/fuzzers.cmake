# Random changes of video memory: the writer's bytes, read back through libvterm, give exactly
# the screen.
pickwell_add_fuzzer(frame_writer_fuzzer ${CMAKE_CURRENT_LIST_DIR}/frame_writer_fuzzer.cpp
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/fuzz_corpus/frame_writer
  LIBRARIES pickwell_terminal pickwell_text pickwell_e2e_support)
