/*
 * Supplies the program's fonts with sizes in pixels, not points, so the text keeps its height
 * whatever the screen's resolution in dots per inch. registerBundledFaces() needs the Qt
 * application object to exist and should run before text is laid out with these fonts.
 */
#include "ui/AppFonts.h"

#include <QFile>
#include <QFontDatabase>

namespace tutarix {

namespace {

QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Where the face is missing, a sans-serif face of the same pixel height stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

void AppFonts::registerBundledFaces() {
    static const char* const faces[] = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/tahomabd.ttf",
        "/usr/share/wine/fonts/ms_sans_serif.ttf",
    };
    for (const char* path : faces) {
        // A face that is not installed is skipped without an error; the style hint in pixelFont()
        // then guides the choice of a substitute.
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
}

QFont AppFonts::window() {
    return pixelFont(QStringLiteral("MS Sans Serif"), 11);
}

QFont AppFonts::heading() {
    return pixelFont(QStringLiteral("Arial"), 19);
}

QFont AppFonts::amount() {
    return pixelFont(QStringLiteral("Tahoma"), 13, true);
}

} // namespace tutarix
