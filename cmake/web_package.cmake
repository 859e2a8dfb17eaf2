# The web build's package, for making pages of programs of one's own (scripts/web installs it
# into build-web/package): libpickwell.a and libpickwell-dos.a in WebAssembly, with the web host
# as the host a program gets; the public headers and the DOS drop-ins; a CMake package whose
# pickwell_add_web_page() turns an executable into a page like the demos'; the page's files; and
# pickwell-web-page, which makes a page of DOS-era sources with no CMake at all.
enable_language(C)
add_subdirectory(dos)

add_library(pickwell_static STATIC
  $<TARGET_OBJECTS:pickwell_pc>
  $<TARGET_OBJECTS:pickwell_text>
  $<TARGET_OBJECTS:pickwell_headless>
  $<TARGET_OBJECTS:pickwell_web_keyboard>
  $<TARGET_OBJECTS:pickwell_page_glyphs>
  $<TARGET_OBJECTS:pickwell_web_host>
  $<TARGET_OBJECTS:pickwell_menu>
  $<TARGET_OBJECTS:pickwell_default_web_host>
)
set_target_properties(pickwell_static PROPERTIES OUTPUT_NAME pickwell)
target_include_directories(pickwell_static INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(pickwell_static INTERFACE cxx_std_17)

set(PICKWELL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/pickwell)
set(PICKWELL_WEB_DIR ${CMAKE_INSTALL_DATADIR}/pickwell/web)
install(TARGETS pickwell_static pickwell_dos EXPORT pickwellTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
pickwell_install_public_headers(LAYERS pickwell_pc pickwell_headless pickwell_menu DOS
  COMPONENT development)
install(EXPORT pickwellTargets NAMESPACE pickwell:: DESTINATION ${PICKWELL_CMAKE_DIR})

include(CMakePackageConfigHelpers)
configure_package_config_file(cmake/pickwellWebConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfig.cmake
  INSTALL_DESTINATION ${PICKWELL_CMAKE_DIR} PATH_VARS PICKWELL_WEB_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/pickwellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/pickwellConfigVersion.cmake
  cmake/pickwell_web_page.cmake
  DESTINATION ${PICKWELL_CMAKE_DIR})

# The page's files: the same as the demos' pages use.
install(FILES
  web/program.html.in web/pickwell.css hosts/web/pickwell-page.js
  ${CMAKE_BINARY_DIR}/site/font.js ${CMAKE_BINARY_DIR}/site/font-LICENSE.txt
  DESTINATION ${PICKWELL_WEB_DIR})

# The command for DOS-era sources, with the same link options as the CMake function.
list(TRANSFORM PICKWELL_WEB_LINK_OPTIONS PREPEND "\"" OUTPUT_VARIABLE words)
list(TRANSFORM words APPEND "\"")
list(JOIN words " " PICKWELL_WEB_LINK_WORDS)
configure_file(scripts/pickwell-web-page.in ${CMAKE_CURRENT_BINARY_DIR}/pickwell-web-page @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/pickwell-web-page DESTINATION ${CMAKE_INSTALL_BINDIR})
