#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace tutarix {

// The frame both windows share: a fixed-size dialog frame with a system menu and a close box but
// no minimise or maximise box, the window font on button face, centred on the screen. Where the
// desktop draws those boxes all the same (Qt's own title bar on Wayland) or maximises or minimises
// by its own keys, the window stays as it is (FixedWindowState).
void SetUpDialogFrame(QWidget& window, const QString& title, QSize clientSize);

} // namespace tutarix
