# CPack settings for the Debian package: cmake --build DIR --target package.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovalen)
set(CPACK_PACKAGE_VENDOR "The Tovalen developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dated reminders, one page at a time")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Tovalen keeps a list of dated reminders: a month, a day and a message on\n"
  "each line, eight lines to a page, 46 pages in all. The list lives in one\n"
  "plain text file, REMIND.TVL, in the directory the program starts in; the\n"
  "desktop launcher starts it in the home directory.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOVALEN_HOMEPAGE_URL}")
set(TOVALEN_DEB_MAINTAINER "The Tovalen developers <maintainers@tovalen.org>" CACHE STRING
    "The Maintainer field of the .deb")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOVALEN_DEB_MAINTAINER}")
# dpkg-shlibdeps finds the libraries the program links. What Qt opens at run
# time comes with them on Debian 12: the xcb platform plugin is part of
# libqt6gui6 (qt6-qpa-plugins holds only VNC and TUIO). The package test
# checks every file the running program loads against these dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Wayland sessions run the program natively with qt6-wayland and through
# XWayland without it. The dialogs are laid out for DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")

include(CPack)
