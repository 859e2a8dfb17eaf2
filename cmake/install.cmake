# Installing and packaging. `cmake --install` puts the library `pickwell` (the emulated PC, its
# hosts and the menu library) with its public headers (include/pickwell/), the programs with their
# manual pages, a CMake package (find_package(pickwell) gives pickwell::pickwell) and a pkg-config
# file in the usual places; `cpack -G DEB` wraps the same files in a Debian package.
include(CMakePackageConfigHelpers)

set(PICKWELL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/pickwell)

# The library reads selection results 253 and 254 back as negative chars; a program built
# against the installed headers must agree on the signedness of char.
target_compile_options(pickwell INTERFACE $<INSTALL_INTERFACE:-fsigned-char>)

install(TARGETS pickwell
  EXPORT pickwellTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/pickwell DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT pickwellTargets
  NAMESPACE pickwell::
  DESTINATION ${PICKWELL_CMAKE_DIR})
configure_package_config_file(cmake/pickwellConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfig.cmake
  INSTALL_DESTINATION ${PICKWELL_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/pickwellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfigVersion.cmake
  DESTINATION ${PICKWELL_CMAKE_DIR})

# The .pc file finds the prefix from its own place, so the tree can be moved after installing.
file(RELATIVE_PATH PICKWELL_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" PICKWELL_PC_TO_PREFIX "${PICKWELL_PC_TO_PREFIX}")
configure_file(pickwell.pc.in ${CMAKE_CURRENT_BINARY_DIR}/pickwell.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pickwell.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS fulltour quicktour RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/fulltour.6 man/quicktour.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pickwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Text-mode menu class library for C++, with two demonstration programs")
set(CPACK_PACKAGE_DESCRIPTION
  "Pop-up and pull-down menus on an emulated 80x25 colour text console, driven by keys and
the mouse in a terminal; with the demonstration programs fulltour and quicktour.")
set(CPACK_PACKAGE_CONTACT "Pickwell developers <pickwell@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The run-time dependencies (libc, libstdc++) come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
