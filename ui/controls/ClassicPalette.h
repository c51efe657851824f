#pragma once

#include <QPalette>

namespace tutarix {

// The light face both windows are drawn on, whatever palette the desktop's theme gives: the
// controls paint their own fixed colours (navy, maroon and dark green texts, lime on black) over
// its window, button and base colours, so a dark or high-contrast theme's colours under them
// would make those texts unreadable. It is the palette Qt gives a program where no theme gives one
// (the same under its Fusion and Windows styles), every role of every group set, so that nothing
// of a theme shows through.
QPalette ClassicPalette();

} // namespace tutarix
