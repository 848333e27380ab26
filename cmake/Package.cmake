# `make package`: a Debian package of what Install.cmake installs, under /usr, its dependencies
# found by dpkg-shlibdeps (from dpkg-dev) in the programs themselves.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pendulums)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${PENDULUMS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "narrated animation of an upside-down pendulum on a vibrated pivot")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A demonstration in ten short scenes for a chapter of a mathematics book. A
triple pendulum stands upside-down. With a still pivot it collapses; with a
pivot vibrated rapidly by a small amount it stays up, recovers from pushes,
falls when pushed too hard, and sometimes dances around the upright state.
Each scene is a text panel and an animation of the equations of motion on a
640 x 350, 16-colour picture shown full screen.
.
Beside it, a laboratory: a chain of one to five links on the same vibrated
pivot, its drive's amplitude, frequency and damping changed live by keys,
mouse or touch, with a live stability map, a phase portrait and a trace of
the angles.")
if(PENDULUMS_TOOLS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION "
.
The package also holds pendulums-render, which records any screen or scene
as PNG, animated GIF or CSV, and pendulums-stability, which charts where the
vibration holds the tower up.")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(PENDULUMS_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PENDULUMS_HOMEPAGE})
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The package is made in the build folder; the source folder is never packed.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

# The package as a user gets it, made and checked in a folder of the test's own: its files,
# lintian, the desktop entry, the metainfo, the manual pages, the programs run from the unpacked
# tree, and `cmake --install` into a DESTDIR. The sanitized build's programs are not packaged.
if(PENDULUMS_TESTS AND PENDULUMS_TOOLS AND NOT PENDULUMS_SANITIZE)
  add_test(NAME package COMMAND sh ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh
                                   ${PROJECT_BINARY_DIR} ${PROJECT_VERSION} ${PENDULUMS_APP_ID})
  set_tests_properties(package PROPERTIES LABELS package TIMEOUT 600)
endif()
