#include "ui/TVrBorder.h"

#include "ui/VrColors.h"

#include <QPainter>

namespace tutarix {

namespace {

// Outlines the rectangle whose corner pixels are `from` and `to`, both included. An aliased
// one-pixel pen strokes a QRect one pixel wider and taller than its size, hence the sizes.
void frame(QPainter& painter, QPoint from, QPoint to, QRgb colour) {
    painter.setPen(QColor(colour));
    painter.drawRect(QRect(from, QSize(to.x() - from.x(), to.y() - from.y())));
}

} // namespace

TVrBorder::TVrBorder(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TVrBorder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    frame(painter, {1, 1}, {width() - 1, height() - 1}, vrcolors::Green);
    frame(painter, {0, 0}, {width() - 2, height() - 2}, vrcolors::Lime);
}

} // namespace tutarix
