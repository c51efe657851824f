#include "ui/controls/ClickableControl.h"

#include <QMetaMethod>

namespace tutarix {

ClickableControl::ClickableControl(QWidget* parent)
    : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // QAbstractButton takes a push button's palette roles and size policy; a caption or a picture
    // keeps a plain widget's: its parent's roles and any size.
    setBackgroundRole(QPalette::NoRole);
    setForegroundRole(QPalette::NoRole);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Disabled, the control gets no mouse clicks, so a screen reader must not click it either.
bool ClickableControl::isClickable() const {
    return isEnabled() && isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked));
}

// Disabled, the control lets the mouse through to the window beneath, as a plain widget does, so a
// right click there still opens the window's menu; QAbstractButton would swallow it.
bool ClickableControl::event(QEvent* event) {
    return isEnabled() ? QAbstractButton::event(event) : QWidget::event(event);
}

// The whole box: a press and a release of the left button anywhere on it make a click.
bool ClickableControl::hitButton(const QPoint& position) const noexcept {
    return rect().contains(position);
}

} // namespace tutarix
