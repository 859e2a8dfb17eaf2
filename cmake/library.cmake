# The library that users link, made of the layers' objects: libpickwell.so (SONAME
# libpickwell.so.MAJOR, exporting only what the public headers declare) and libpickwell.a.
set(pickwell_objects
  $<TARGET_OBJECTS:pickwell_pc>
  $<TARGET_OBJECTS:pickwell_text>
  $<TARGET_OBJECTS:pickwell_headless>
  $<TARGET_OBJECTS:pickwell_terminal>
  $<TARGET_OBJECTS:pickwell_menu>
  $<TARGET_OBJECTS:pickwell_default_terminal_host>
)
add_library(pickwell SHARED ${pickwell_objects})
add_library(pickwell_static STATIC ${pickwell_objects})
set_target_properties(pickwell PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
set_target_properties(pickwell_static PROPERTIES OUTPUT_NAME pickwell)
pickwell_lay_out_code(pickwell)
foreach(library pickwell pickwell_static)
  add_library(pickwell::${library} ALIAS ${library})
  target_include_directories(${library} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${library} INTERFACE cxx_std_17)
endforeach()
