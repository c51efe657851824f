#include "ui/controls/FramedBox.h"

#include "ui/controls/Colors.h"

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

void FramedBox::paintEvent(QPaintEvent*) noexcept {
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    Frame(painter, {1, 1}, {width() - 1, height() - 1}, colors::Green);
    Frame(painter, {0, 0}, {width() - 2, height() - 2}, colors::Lime);
}

} // namespace tutarix
