#pragma once

class QWidget;

namespace tutarix {

// Whether the mouse could work `control` now: it is enabled, not hidden in its window, and no
// modal window blocks its window. A screen reader's actions and writes go where the mouse and
// the keys could, and nowhere else.
bool MouseCanReach(const QWidget& control);

} // namespace tutarix
