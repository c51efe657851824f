#pragma once

namespace tutarix {

// Whether one of the platforms that Qt will try for the window can show it: those named in
// QT_QPA_PLATFORM, or else X and, in a Wayland session, Wayland before it, as Qt picks them. An
// X display is tried by connecting to it as Qt will (an unset DISPLAY, a server that is not
// there or that refuses the user), a Wayland compositor by connecting to its socket; a platform
// that needs no display server (offscreen, minimal, vnc, a frame buffer) is left to Qt. Asked
// before the QApplication is made, since Qt aborts the program there when no platform works.
bool DisplayReachable();

} // namespace tutarix
