# pickwell_gzip(FILE... DESTINATION DIR COMPONENT NAME): installs each file compressed with
# gzip -9n (no name or time stamp, so the result is the same on every build), as Debian wants
# manual pages and change logs.
function(pickwell_gzip)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "DESTINATION;COMPONENT" "")
  foreach(file IN LISTS arg_UNPARSED_ARGUMENTS)
    get_filename_component(name ${file} NAME)
    string(MAKE_C_IDENTIFIER "${arg_COMPONENT}_${name}" id)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/gz/${arg_COMPONENT}/${name}.gz)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gz/${arg_COMPONENT}
      COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${out}
      DEPENDS ${file} VERBATIM)
    add_custom_target(gzip_${id} ALL DEPENDS ${out})
    install(FILES ${out} DESTINATION ${arg_DESTINATION} COMPONENT ${arg_COMPONENT})
  endforeach()
endfunction()
