# A fuzz target beside the code it fuzzes. The fuzz preset links it with libFuzzer (the whole
# tree is built with the fuzzer's instrumentation there); other builds link it with a small
# replay main and run it over its seed corpus as a test, so every run of the suite checks the
# seeds.
#   pickwell_add_fuzzer(NAME SOURCE CORPUS DIR LIBRARIES TARGET...), with the paths absolute
function(pickwell_add_fuzzer name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "CORPUS" "LIBRARIES")
  foreach(library IN LISTS arg_LIBRARIES)
    if(NOT TARGET ${library})
      return()  # what it needs of the tests' support was not built
    endif()
  endforeach()
  if(PICKWELL_FUZZ)
    add_executable(${name} ${source})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  elseif(TARGET pickwell_fuzz_replay)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE pickwell_fuzz_replay)
    add_test(NAME ${name}.corpus COMMAND ${name} ${arg_CORPUS})
  else()
    return()
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
endfunction()
