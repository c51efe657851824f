#include "ui/ClickableControl.h"

#include "ui/Accessibility.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace tutarix {

ClickableControl::ClickableControl(QAccessible::Role role, QWidget* parent)
    : QWidget(parent)
    , m_role(role) {
    setFocusPolicy(Qt::NoFocus);
    installAccessibleInterfaces();
}

// Disabled, the control gets no mouse clicks, so a screen reader must not click it either.
bool ClickableControl::isClickable() const {
    return isEnabled() && isSignalConnected(QMetaMethod::fromSignal(&ClickableControl::clicked));
}

void ClickableControl::click() {
    emit clicked();
}

void ClickableControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void ClickableControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace tutarix
