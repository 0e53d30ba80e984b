# The Debian package, `cpack -G DEB` in a build tree: everything the install
# rules put under the prefix, in one package for both programs.
#
# lintian (tests/packaging/check_package.sh runs it) finds nothing in it, not
# even with --info --pedantic: the package carries its copyright file and its
# changelog (packaging/CMakeLists.txt), the programs are hardened (the
# top-level CMakeLists.txt) and stripped of their .comment sections on
# install. A finding that has to stay is explained here, next to the setting
# it is about.
#
# The version has no Debian revision: the package is made by the project
# itself, a native package in Debian's terms, so its history is changelog.gz.
set(CPACK_PACKAGE_NAME gridwright)
set(CPACK_PACKAGE_VENDOR "The Gridwright developers")
set(CPACK_PACKAGE_CONTACT "Gridwright maintainers <maintainers@gridwright.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level editor and world builder for a 2-D tile platform game")
set(CPACK_PACKAGE_DESCRIPTION
"mapsmith edits the 30 x 18 tile levels of the game in a fixed window, with a
tile palette, Brush, Line and Tuner tools, a tile data panel and link overlays,
and renders, checks, dumps and rebuilds levels from the command line.

stitchkit stitches the level files named in a build file into one world file,
in a window or in batch mode for build scripts.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY gridwright)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the linked libraries; Qt loads its display plugins at
# run time, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")

include(CPack)
