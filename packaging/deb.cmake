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
# The libraries the program links come from dpkg-shlibdeps. Qt loads its
# platform plugins at run time, where shlibdeps cannot see them, and Debian
# only recommends them: without qt6-qpa-plugins the program cannot open a
# window at all.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Wayland sessions run the program natively with qt6-wayland and through
# XWayland without it. The dialogs are laid out for DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")

include(CPack)
