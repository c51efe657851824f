#include "ui/controls/FramedBox.h"

#include "ui/controls/Colors.h"

#include <QPaintEvent>
#include <QPainter>

namespace tutarix {

namespace {

// Outlines the rectangle whose corner pixels are `from` and `to`, both included. An aliased
// one-pixel pen strokes a QRect one pixel wider and taller than its size, hence the sizes.
void Frame(QPainter& painter, QPoint from, QPoint to, QRgb colour) {
    painter.setPen(QColor(colour));
    painter.drawRect(QRect(from, QSize(to.x() - from.x(), to.y() - from.y())));
}

} // namespace

FramedBox::FramedBox(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FramedBox::paintEvent(QPaintEvent* event) noexcept {
    // The frame is the two outer rings of pixels; a repaint within them (a field's, at every
    // keystroke) has nothing of it to draw.
    if (rect().adjusted(2, 2, -2, -2).contains(event->rect()))
        return;
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    Frame(painter, {1, 1}, {width() - 1, height() - 1}, colors::Green);
    Frame(painter, {0, 0}, {width() - 2, height() - 2}, colors::Lime);
}

} // namespace tutarix
