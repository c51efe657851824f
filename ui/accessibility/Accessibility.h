#pragma once

namespace tutarix {

// Tells Qt's accessibility how to present our own controls to a screen reader: a clickable
// caption, picture or button offers the press action where the mouse could press it, an amount
// field takes writes only through its rules, a word label offers its whole text where it cuts
// it, and the main window is a window, not a filler.
// Called once at start-up, after the application and before the first window is built, so that
// the controls need not know of it; a further call does nothing.
void InstallAccessibleInterfaces();

} // namespace tutarix
