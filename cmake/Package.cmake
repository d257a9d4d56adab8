# `cpack` (and `make package`) builds a Debian package of the installed station. Its library
# dependencies are read from the binaries by dpkg-shlibdeps (Debian package dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME aquavox)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scoring station of a synchronized-swimming meet")
set(CPACK_PACKAGE_DESCRIPTION
    "Aquavox defines events, keeps teams and swimmers, fixes the start order, collects the\
 judges' marks over the timing console's serial link, applies penalties, ranks the\
 competitors and writes HTML result pages.")
set(CPACK_PACKAGE_CONTACT "Aquavox maintainers <aquavox@velmora.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Offered, not required: the browser opener for reports, the icon cache refresh, Qt's own
# buttons in the station's languages and the glyphs of Japanese and Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, hicolor-icon-theme, qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
