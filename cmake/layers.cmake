# The layers of the build tree (the PC, the terminal host, the menu library): each is a target
# whose users see only the public headers in include/pickwell/. The project's own headers
# ("console/machine.h") are reached from the source root, and only by the project's targets.
function(pickwell_layer target)
  target_include_directories(${target}
    PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_features(${target} INTERFACE cxx_std_17)
endfunction()
