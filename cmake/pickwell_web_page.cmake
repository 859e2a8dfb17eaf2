# A program in a web page, as fulltour's and quicktour's are: the web host in the page's script,
# the touch keys, the restart and the test hook (window.pickwell). Installed with the web build's
# package; with Emscripten (emcmake cmake ...):
#   find_package(pickwell REQUIRED)
#   add_executable(app app.cpp)
#   target_link_libraries(app PRIVATE pickwell::pickwell)    # pickwell::dos for a DOS-era program
#   pickwell_add_web_page(app [OUTPUT_DIRECTORY dir] [HINT "what to press first"])
# writes app.html, app.js, app.wasm and the page's files into dir (default: site/ in the build
# folder), to be served by any web server.

# Blocking reads suspend the program through Asyncify. The page starts main itself (with ccall,
# which gives a promise of its exit status) once the runtime is up.
set(PICKWELL_WEB_LINK_OPTIONS -sASYNCIFY "-sASYNCIFY_IMPORTS=['pickwell_page_wait']"
    "-sEXPORTED_RUNTIME_METHODS=['ccall']" -sENVIRONMENT=web)

function(pickwell_add_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_DIRECTORY;HINT" "")
  if(NOT arg_OUTPUT_DIRECTORY)
    set(arg_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/site)
  endif()
  if(NOT arg_HINT)
    set(arg_HINT "Press a key to begin.")
  endif()
  target_link_options(${target} PRIVATE ${PICKWELL_WEB_LINK_OPTIONS})
  set(PROGRAM ${target})
  set(HINT ${arg_HINT})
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
