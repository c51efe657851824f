#pragma once

namespace tutarix {

// Tells Qt's accessibility how to present our own controls to a screen reader: a clickable
// caption or picture offers the press action, a word label offers its whole words where it
// cuts them, and the main window is a window, not a filler.
// Safe to call any number of times.
void installAccessibleInterfaces();

} // namespace tutarix
