# How the code of the programs and of the shared library is laid out.
#
# Every function and every object of the project's own code has a section of its own, so that
# the links keep only what is used (--gc-sections): quicktour's code goes from 1.2 to 0.8 MB, and
# its resident memory down by 0.4 MiB.
#
# Keys come tens of milliseconds apart, and by then the caches and the TLB no longer hold the
# program: most of what a key costs is the cache lines and the pages that it touches. Where the
# linker takes an order of sections (gold does), the functions that a key runs, listed in
# cmake/hot_path.txt by scripts/hot-path, come first and side by side. A name in the list that
# no longer exists is passed over.
#
# PICKWELL_CODE_LAYOUT=OFF links them as the build's own flags say (with its own linker, say).
option(PICKWELL_CODE_LAYOUT "Link keeping only used code, the functions of a key first" ON)
add_compile_options(-ffunction-sections -fdata-sections)

set(PICKWELL_HOT_PATH "${PROJECT_SOURCE_DIR}/cmake/hot_path.txt")
set(pickwell_layout_link_options)
if(PICKWELL_CODE_LAYOUT AND NOT PICKWELL_SANITIZE AND NOT PICKWELL_TSAN AND NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=gold;LINKER:--section-ordering-file=${PICKWELL_HOT_PATH}"
                    PICKWELL_LINKER_ORDERS_SECTIONS)
  set(PICKWELL_LAYS_OUT_CODE ON)
  set(pickwell_layout_link_options LINKER:--gc-sections)
  if(PICKWELL_LINKER_ORDERS_SECTIONS)
    list(APPEND pickwell_layout_link_options
         -fuse-ld=gold "LINKER:--section-ordering-file=${PICKWELL_HOT_PATH}")
  endif()
endif()

# Links `target` (a program or the shared library) with the layout above.
function(pickwell_lay_out_code target)
  target_link_options(${target} PRIVATE ${pickwell_layout_link_options})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PICKWELL_HOT_PATH}")
endfunction()

# Links the program `target` as the project's programs are: the layout above, and the C++
# runtime inside it.
function(pickwell_link_program target)
  target_link_options(${target} PRIVATE ${PICKWELL_PROGRAM_LINK_OPTIONS})
  pickwell_lay_out_code(${target})
endfunction()
