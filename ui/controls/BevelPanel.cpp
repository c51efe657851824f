#include "ui/controls/BevelPanel.h"

#include "ui/controls/Colors.h"

#include <QPainter>

namespace tutarix {

namespace {

// One ring `inset` pixels inside the box. The light from the top left owns only the top-left
// corner pixel; the top-right and bottom-left corners belong to the bottom and right edges,
// the way a bevelled edge catches the shadow where the two sides meet.
void Ring(QPainter& painter, const QRect& box, int inset, QRgb topLeft, QRgb bottomRight) {
    const int left = box.left() + inset;
    const int top = box.top() + inset;
    const int right = box.right() - inset;
    const int bottom = box.bottom() - inset;
    painter.setPen(QColor(topLeft));
    painter.drawLine(left, top, right - 1, top);
    painter.drawLine(left, top, left, bottom - 1);
    painter.setPen(QColor(bottomRight));
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(left, bottom, right, bottom);
}

} // namespace

BevelPanel::BevelPanel(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
}

void BevelPanel::setColor(const QColor& color) {
    m_color = color;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*) noexcept {
    using namespace colors;
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    Ring(painter, rect(), 0, Black, Black);
    Ring(painter, rect(), 1, Lime, Green);
    Ring(painter, rect(), 2, Green, Lime);
    Ring(painter, rect(), 3, Black, Black);
}

} // namespace tutarix
