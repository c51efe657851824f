#include "ui/controls/AppFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace tutarix {

namespace {

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Where the face is missing, a sans-serif face of the same pixel height stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Wine's MS Sans Serif has bitmap strikes only, which Qt draws unscaled on a scaled screen, spaced
// by scaled advances. Against it at 11 px (lines 13 px apart, capitals 9 px), Arial, here
// Liberation Sans, comes nearest: lines 13 px apart, capitals 7.6 px, advances 0 to 5.5 % wider.
// Wine's Tahoma is nearer in advances, but Qt takes its line from its 11 px bitmap strike: lines
// 10 px apart, too close for the dots of İ and Ü. DejaVu Sans is 10 to 20 % wider.
bool BitmapFaceDrawsAt(qreal devicePixelRatio) {
    return qFuzzyCompare(devicePixelRatio, 1.0);
}

// Chosen once, when first asked, for the highest ratio of the screens then, so one scaled screen
// is enough for the outline face, which draws well at 1 too. A window moved to a screen attached
// later at another scale keeps this choice.
const QString& WindowFamily() {
    static const QString family = BitmapFaceDrawsAt(qGuiApp->devicePixelRatio())
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("Arial");
    return family;
}

} // namespace

void AppFonts::registerBundledFaces() {
    static const char* const faces[] = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/tahomabd.ttf",
        "/usr/share/wine/fonts/ms_sans_serif.ttf",
    };
    for (const char* path : faces) {
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
    // The window face for the screens at start-up.
    WindowFamily();
}

QFont AppFonts::window() {
    return PixelFont(WindowFamily(), 11);
}

QFont AppFonts::heading() {
    QFont font = PixelFont(QStringLiteral("Arial"), 19);
    // No two letters of the headings are kerned by the face and none joins another, so shaping
    // them gives the very glyphs and places of the plain character map; it would read the face's
    // layout tables, some 250 KB of memory, for nothing.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont AppFonts::amount() {
    return PixelFont(QStringLiteral("Tahoma"), 13, true);
}

} // namespace tutarix
