# The Debian packages, one per install component: `cpack` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (so that the library goes to the multiarch directory) makes
# pickwell_VERSION_ARCH.deb, libpickwell2_VERSION_ARCH.deb and libpickwell-dev_VERSION_ARCH.deb;
# scripts/package does that and gives libpickwell2 the ldconfig trigger that Debian wants.
set(PICKWELL_MAINTAINER "Pickwell developers <developers@pickwell-menus.org>"
  CACHE STRING "The Maintainer field of the Debian packages")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pickwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${PICKWELL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${PICKWELL_PACKAGE_COMPONENTS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Run-time dependencies come from dpkg-shlibdeps; libpickwell2 gets a shlibs file for its users.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME pickwell)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION misc)
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION
  "demonstrations of the Pickwell text-mode menus
fulltour shows a menu bar with cascading pull-down menus over a sample
menu whose colours, frame and shadow change live, with help screens;
quicktour pops up one menu of four items. Both run in a terminal of
80x25 cells or more, with the keyboard and the mouse.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libpickwell${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# The PC speaker's tones go through PulseAudio's (or PipeWire's) client library where it is
# there; it is loaded at run time, so the library works without it.
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SUGGESTS libpulse0)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
  "text-mode menu class library for C++ (shared library)
Pickwell gives C++ programs pop-up and pull-down menus in the style of
the DOS era, drawn on an emulated 80x25 colour text console that a
terminal shows. This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libpickwell-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
  "libpickwell${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
  "text-mode menu class library for C++ (development files)
Pickwell gives C++ programs pop-up and pull-down menus in the style of
the DOS era, drawn on an emulated 80x25 colour text console that a
terminal shows. This package holds the headers, the static library, the
CMake package and the pkg-config file.")

include(CPack)
