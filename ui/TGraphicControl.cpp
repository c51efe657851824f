/*
 * Turns a left press followed by a left release within the widget into clicked().
 */
#include "ui/TGraphicControl.h"

#include <QMouseEvent>

namespace tutarix {

TGraphicControl::TGraphicControl(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TGraphicControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    // Cleared before the bounds test, so a release outside also ends the press.
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace tutarix
