# A program in a web page, as fulltour's and quicktour's are: the web host in the page's script,
# the touch keys, the restart and the test hook (window.pickwell). Installed with the web build's
# package; with Emscripten (emcmake cmake ...):
#   find_package(pickwell REQUIRED)
#   add_executable(app app.cpp)
#   target_link_libraries(app PRIVATE pickwell::pickwell)    # pickwell::dos for a DOS-era program
#   pickwell_add_web_page(app [OUTPUT_DIRECTORY dir] [HINT "what to press first"]
#                         [RUNNING_HINT "the keys after the first"] [DESCRIPTION "<p>HTML</p>"])
# writes app.html, app.js, app.wasm and the page's files into dir (default: site/ in the build
# folder), to be served by any web server. The hint under the screen is HINT until the program
# has read its first key, then RUNNING_HINT (HINT again by default); DESCRIPTION comes under the
# screen, before the page's words on keys, layouts and touch.

# Blocking reads suspend the program through Asyncify. The page starts main itself (with ccall,
# which gives a promise of its exit status) once the runtime is up. The script is a factory
# (pickwellProgram) that makes a fresh instance for each run, from the module the page compiled.
set(PICKWELL_WEB_LINK_OPTIONS -sASYNCIFY "-sASYNCIFY_IMPORTS=['pickwell_page_wait']"
    "-sEXPORTED_RUNTIME_METHODS=['ccall']" -sENVIRONMENT=web -sMODULARIZE=1
    -sEXPORT_NAME=pickwellProgram)

function(pickwell_add_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_DIRECTORY;HINT;RUNNING_HINT;DESCRIPTION" "")
  if(NOT arg_OUTPUT_DIRECTORY)
    set(arg_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/site)
  endif()
  if(NOT arg_HINT)
    set(arg_HINT "Press a key to begin.")
  endif()
  if(NOT arg_RUNNING_HINT)
    set(arg_RUNNING_HINT "${arg_HINT}")
  endif()
  target_link_options(${target} PRIVATE ${PICKWELL_WEB_LINK_OPTIONS})
  set(PROGRAM ${target})
  # The hints are attributes of the page's hint line.
  foreach(hint HINT RUNNING_HINT)
    string(REPLACE "&" "&amp;" arg_${hint} "${arg_${hint}}")
    string(REPLACE "<" "&lt;" arg_${hint} "${arg_${hint}}")
    string(REPLACE "\"" "&quot;" arg_${hint} "${arg_${hint}}")
  endforeach()
  set(HINT "${arg_HINT}")
  set(RUNNING_HINT "${arg_RUNNING_HINT}")
  set(DESCRIPTION "${arg_DESCRIPTION}")
  set(PAGE_LINKS "")
  configure_file(${PICKWELL_WEB_DIR}/program.html.in ${arg_OUTPUT_DIRECTORY}/${target}.html @ONLY)
  foreach(file pickwell-page.js pickwell.css font.js font-LICENSE.txt)
    configure_file(${PICKWELL_WEB_DIR}/${file} ${arg_OUTPUT_DIRECTORY}/${file} COPYONLY)
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}>
      $<TARGET_FILE_DIR:${target}>/${target}.wasm ${arg_OUTPUT_DIRECTORY}/
    VERBATIM)
endfunction()
