# The Debian package, made by CPack from the install rules
# (cmake/TessalineInstall.cmake) under /usr; scripts/package builds it.
# dpkg-shlibdeps (Debian's dpkg-dev) turns the libraries the programs link
# into the package's dependencies, so installing it brings them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VENDOR Brenwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename many files and folders at once")
set(CPACK_PACKAGE_DESCRIPTION "Tessaline renames many files and folders at once: pick a folder or
hand-pick files, choose one edit (remove, replace, insert, change the whole
name or its case, change the extension), see the old and new names side by
side, and rename. New names can carry running numbers and letters, the
folder name, the date, the size or random characters. Every run is
journalled and can be undone, and a folder's names can be saved to a text
file.

The package holds the desktop program tessaline and the command-line
program tessaline-cli.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brenwick")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icons are SVG pictures, drawn by Qt's SVG plugins, which no program
# links; a Wayland session takes Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Opening a help page or a saved list takes xdg-open; the end sound one of
# these players (without one the program beeps).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils, pipewire-bin | pulseaudio-utils | alsa-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
