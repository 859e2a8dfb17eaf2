# Installing and packaging. `cmake --install` puts the library (libpickwell.so and libpickwell.a:
# the emulated PC, its hosts and the menu library) with its public headers (include/pickwell/),
# the programs with their manual pages, a CMake package (find_package(pickwell) gives
# pickwell::pickwell and pickwell::pickwell_static) and a pkg-config file in the usual places.
# `cpack` wraps the same files in three Debian packages: pickwell (the programs), libpickwell2 (the
# shared library) and libpickwell-dev (headers, static library, CMake package, .pc).
include(CMakePackageConfigHelpers)

set(PICKWELL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/pickwell)
# The install components and the Debian packages made of them.
set(PICKWELL_PACKAGE_COMPONENTS programs library development)
set(PICKWELL_PACKAGE_NAMES pickwell libpickwell${PROJECT_VERSION_MAJOR} libpickwell-dev)

install(TARGETS pickwell pickwell_static
  EXPORT pickwellTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
    NAMELINK_COMPONENT development)
pickwell_install_public_headers(LAYERS ${PICKWELL_PUBLIC_LAYERS} COMPONENT development)

install(EXPORT pickwellTargets
  NAMESPACE pickwell::
  DESTINATION ${PICKWELL_CMAKE_DIR}
  COMPONENT development)
configure_package_config_file(cmake/pickwellConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfig.cmake
  INSTALL_DESTINATION ${PICKWELL_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/pickwellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfigVersion.cmake
  DESTINATION ${PICKWELL_CMAKE_DIR}
  COMPONENT development)

# The .pc file finds the prefix from its own place, so the tree can be moved after installing.
file(RELATIVE_PATH PICKWELL_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" PICKWELL_PC_TO_PREFIX "${PICKWELL_PC_TO_PREFIX}")
configure_file(pickwell.pc.in ${CMAKE_CURRENT_BINARY_DIR}/pickwell.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pickwell.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

install(TARGETS fulltour quicktour RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)

# Manual pages go out compressed, and each package carries the licence and the change log.
include(cmake/compressed.cmake)
pickwell_gzip(man/fulltour.6 man/quicktour.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
  COMPONENT programs)
foreach(component package IN ZIP_LISTS PICKWELL_PACKAGE_COMPONENTS PICKWELL_PACKAGE_NAMES)
  set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
  install(FILES packaging/copyright DESTINATION ${doc} COMPONENT ${component})
  pickwell_gzip(packaging/changelog DESTINATION ${doc} COMPONENT ${component})
endforeach()

include(cmake/debian_packages.cmake)
