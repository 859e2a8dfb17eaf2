# The DOS platform: the library behind <conio.h>, <dos.h> and <bios.h> (dos/), the DOS-era
# examples built from the tree (examples/dos/) with their headless check, and how both are
# installed: the headers under include/pickwell-dos/, libpickwell-dos, pickwell::dos in the CMake
# package, and the pkg-config module pickwell-dos, which a C compiler can use as it is.
enable_language(C)

add_subdirectory(dos)

# The examples as programs on the terminal (dos_NAME), and compiled once more with their main
# renamed NAME_main for the headless check, which runs each of them with a script.
# Each on one line: the install check reads them. The C examples build as C++ too.
set(PICKWELL_DOS_EXAMPLES typist bounce report biosdemo primes goodbye quiz notes ticker tune ledger vidlit regs extras)
set(PICKWELL_DOS_CXX_EXAMPLES oldcpp)
foreach(example IN LISTS PICKWELL_DOS_EXAMPLES PICKWELL_DOS_CXX_EXAMPLES)
  set(source examples/dos/${example}.c)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${source})
    set(source examples/dos/${example}.cpp)
  endif()
  add_executable(dos_${example} ${source})
  target_link_libraries(dos_${example} PRIVATE pickwell_dos ${PICKWELL_PROGRAM_HOST})
  pickwell_link_program(dos_${example})

  add_library(dos_${example}_entry OBJECT ${source})
  target_compile_definitions(dos_${example}_entry PRIVATE main=${example}_main)
  target_link_libraries(dos_${example}_entry PRIVATE pickwell_dos)
  list(APPEND PICKWELL_DOS_ENTRIES $<TARGET_OBJECTS:dos_${example}_entry>)
endforeach()

if(PICKWELL_TESTS)
  add_executable(dos_examples_headless_check examples/dos/headless_check.cpp ${PICKWELL_DOS_ENTRIES})
  target_link_libraries(dos_examples_headless_check PRIVATE pickwell_dos pickwell_menu
                        pickwell_default_headless_host)
  # The sanitizers' shadow memory holds the range of literal far pointers.
  if(PICKWELL_SANITIZE)
    target_compile_definitions(dos_examples_headless_check PRIVATE PICKWELL_NO_VIDEO_WINDOWS)
  endif()
  add_test(NAME dos_examples_headless_check COMMAND dos_examples_headless_check)
  if(TARGET pickwell_test_support AND TARGET pickwell_e2e_support)
    add_subdirectory(tests/dos)
  endif()
endif()

if(PICKWELL_INSTALL)
  install(TARGETS pickwell_dos
    EXPORT pickwellTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  pickwell_install_public_headers(DOS COMPONENT development)
  install(TARGETS pickwell-cc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT development)
  include(cmake/compressed.cmake)
  pickwell_gzip(man/pickwell-cc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT development)
  configure_file(pickwell-dos.pc.in ${CMAKE_CURRENT_BINARY_DIR}/pickwell-dos.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pickwell-dos.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT development)
endif()
