#pragma once

#include <QFont>

namespace tutarix {

// The three faces of the windows, at pixel (not point) sizes so that the layout's 96-dpi
// geometry holds on any screen.
class AppFonts {
public:
    // Makes the free metric-compatible faces of Wine known to Qt when they are installed;
    // fontconfig does not index them. Then picks the window face for the screens' device-pixel
    // ratio, once for the life of the program. Call once, after the application and before the
    // first window is built.
    static void registerBundledFaces();

    // "MS Sans Serif", 11 px; "Arial" on a screen scaled other than 1. Without the call above,
    // the face is picked at the first call, which must come after the application too.
    static QFont window();
    static QFont heading(); // "Arial", 19 px, drawn without shaping
    static QFont amount();  // "Tahoma", 13 px, bold
};

} // namespace tutarix
