# Every public header, declared once with the layer (target) it belongs to. The install copies
# these lists; scripts/check-layers reads them (`cmake -P cmake/public_headers.cmake` prints one
# "LAYER DIR/HEADER" line each) and fails on a header that is in no list or that includes a layer
# its own may not use.
set(PICKWELL_PUBLIC_HEADERS_pickwell_pc
  bios.h c_linkage.h classic_bios.h classic_conio.h classic_dos.h conio.h console_constants.h
  cpu_registers.h ctrl_c.h dos.h dos_platform.h dos_types.h f10_policy.h host.h input_events.h
  input_wake.h interrupts.h keyboard_layout.h pc_settings.h pseudo_registers.h registers.h
  scan_codes.h speaker.h terminal_lending.h terminal_screen.h text_info.h video_memory.h
  video_windows.h
  # The tables of the DOS-era functions, and what their entries become.
  functions/as_c.h functions/as_cxx.h functions/as_using.h functions/bios.h functions/conio.h
  functions/dos.h functions/interrupts.h)
set(PICKWELL_PUBLIC_HEADERS_pickwell_headless headless_host.h)
set(PICKWELL_PUBLIC_HEADERS_pickwell_terminal terminal_host.h)
set(PICKWELL_PUBLIC_HEADERS_pickwell_menu
  cell.h check_box.h classic.h color.h control.h dialog.h event.h event_loop.h input_line.h
  install_host.h keyboard_state.h list_box.h menu.h menu_bar.h menu_error.h menu_item.h mouse.h
  pickwell.h popup_menu.h screen.h status_line.h text.h txmenu.h)
# The DOS drop-ins, in include/pickwell-dos/; all the others are in include/pickwell/.
set(PICKWELL_PUBLIC_HEADERS_pickwell_dos
  alloc.h bios.h conio.h dir.h dos.h fstream.h io.h iomanip.h iostream.h mem.h process.h stdio.h
  stdlib.h string.h strstream.h)

set(PICKWELL_PUBLIC_LAYERS pickwell_pc pickwell_headless pickwell_terminal pickwell_menu)

# Installs the public headers of the layers (LAYERS) and, with DOS, the drop-ins.
#   pickwell_install_public_headers(LAYERS layer... [DOS] COMPONENT component)
function(pickwell_install_public_headers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "DOS" "COMPONENT" "LAYERS")
  foreach(layer IN LISTS arg_LAYERS)
    foreach(header IN LISTS PICKWELL_PUBLIC_HEADERS_${layer})
      get_filename_component(folder ${header} DIRECTORY)
      install(FILES ${PROJECT_SOURCE_DIR}/include/pickwell/${header}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pickwell/${folder} COMPONENT ${arg_COMPONENT})
    endforeach()
  endforeach()
  if(arg_DOS)
    list(TRANSFORM PICKWELL_PUBLIC_HEADERS_pickwell_dos PREPEND
      ${PROJECT_SOURCE_DIR}/include/pickwell-dos/ OUTPUT_VARIABLE headers)
    install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pickwell-dos
      COMPONENT ${arg_COMPONENT})
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)  # run by scripts/check-layers
  foreach(layer IN LISTS PICKWELL_PUBLIC_LAYERS)
    foreach(header IN LISTS PICKWELL_PUBLIC_HEADERS_${layer})
      message(NOTICE "${layer} include/pickwell/${header}")
    endforeach()
  endforeach()
  foreach(header IN LISTS PICKWELL_PUBLIC_HEADERS_pickwell_dos)
    message(NOTICE "pickwell_dos include/pickwell-dos/${header}")
  endforeach()
endif()
