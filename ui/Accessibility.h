#pragma once

namespace tutarix {

// Tells Qt's accessibility how to present our own controls to a screen reader: a clickable
// caption, picture or button offers the press action where the mouse could press it, an amount
// field takes writes only through its rules, a word label or an amount field offers its whole
// text where it cuts it, and the main window is a window, not a filler.
// Safe to call any number of times.
void installAccessibleInterfaces();

} // namespace tutarix
