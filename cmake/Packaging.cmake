# The Debian package: `cpack -G DEB` in a build folder, or scripts/package.sh. It holds what
# `cmake --install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tutarix)
set(CPACK_PACKAGE_VENDOR "example.com")
set(CPACK_PACKAGE_CONTACT "Tutarix developers <tutarix@example.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.com/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the Turkish lira change of 2005 (YTL and TL)")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tutarix converts amounts between the old Turkish lira (TL) and the new"
    "Turkish lira (YTL) of 2005, at 1 YTL = 1,000,000 TL. Type a price and the"
    "amount paid in either currency: it shows each amount in both currencies,"
    "works out the balance still to pay, and spells every amount out in"
    "Turkish words for a receipt.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps works out the libraries (Qt 6, the C++ run-time) from the program itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's layout is in pixels for these faces; the wider stand-ins would cut its text off.
# The receipt is set in Liberation Sans. Qt's own texts (the error box's button) in Turkish.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-wine, qt6-translations-l10n")
include(CPack)
