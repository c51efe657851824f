#pragma once

#include <functional>

class QWidget;

namespace tutarix {

// Runs a screen reader's action on `control` once the screen reader has its answer, and only if
// the mouse could still work the control then: the action may open a window or an error box,
// whose own event loop would hold the answer back for as long as it stayed open. An action still
// waiting when the control goes is dropped with it.
void ActOnceAnswered(QWidget& control, std::function<void()> action);

} // namespace tutarix
