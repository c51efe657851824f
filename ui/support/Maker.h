#pragma once

#include <QString>

// The maker's web site, named in the titles and opened by the banner. A reserved example domain,
// so that no stranger's site is ever opened from the program.
namespace tutarix::maker {

inline constexpr char SiteName[] = "example.com";
inline constexpr char SiteAddress[] = "https://example.com/";
inline constexpr char SupportingSiteName[] = "example.org";

// The application's id: the maker's domain reversed. It names the desktop entry and the AppStream
// metadata that the install puts beside the program.
inline constexpr char ApplicationId[] = "com.example.Tutarix";

// The application's title: the caption of the main window and of the error boxes.
inline QString ApplicationTitle() {
    return QString::fromLatin1(SiteName) + QStringLiteral(" (Tutarix)");
}

} // namespace tutarix::maker
