# Any bytes at any times give only valid key and mouse events.
pickwell_add_fuzzer(input_decoder_fuzzer ${CMAKE_CURRENT_LIST_DIR}/input_decoder_fuzzer.cpp
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/fuzz_corpus/input_decoder LIBRARIES pickwell_terminal)
