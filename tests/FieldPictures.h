#pragma once

#include "ui/controls/AmountEdit.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QtMath>

#include <memory>

namespace tutarix::test {

// What the field shows now, repainted, in device pixels.
inline QImage Picture(QWidget& widget) {
    widget.repaint();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels of a picture of `widget` that lie wholly inside its outermost two pixels,
// where a line edit's frame lies: the field's sunken edge, or the frame of the application's style
// around a plain line edit. Inside them lie the text, its margins, the selection and the caret.
inline QRect InsideFrame(const QWidget& widget, qreal ratio) {
    const QRectF inside = QRectF(widget.rect()).adjusted(2, 2, -2, -2);
    return QRect(QPoint(qCeil(inside.left() * ratio), qCeil(inside.top() * ratio)),
                 QPoint(qFloor(inside.right() * ratio) - 1, qFloor(inside.bottom() * ratio) - 1));
}

inline QImage Inside(const QWidget& widget, const QImage& picture) {
    return picture.copy(InsideFrame(widget, picture.devicePixelRatio()));
}

// Where a line edit of the field's size draws its line of text, in device pixels of its picture:
// the text room and the margins beside it, one line high in the middle.
inline QRect TextBand(const AmountEdit& field, qreal ratio) {
    const QRect room = field.textRoom().adjusted(-2, 0, 2, 0);
    const int height = field.fontMetrics().height();
    const QRect line(room.left(), room.top() + (room.height() - height + 1) / 2, room.width(),
                     height);
    return QRect(line.topLeft() * ratio, line.size() * ratio);
}

// A plain line edit in the application's style, as every field was drawn before it had a frame
// of its own, set up as `field` is at the top left of `parent`, holding what the field holds with
// its caret where the field's is, or `text` where given; `extraWidth` pixels wider.
inline std::unique_ptr<QLineEdit> PlainTwin(QWidget& parent, const AmountEdit& field,
                                            const QString& text = {}, int extraWidth = 0) {
    auto twin = std::make_unique<QLineEdit>(&parent);
    twin->setFont(field.font());
    twin->setPalette(field.palette());
    twin->setAlignment(field.alignment());
    twin->setReadOnly(field.isReadOnly());
    twin->setTextMargins(field.textMargins());
    twin->setGeometry(QRect(QPoint(0, 0), field.size() + QSize(extraWidth, 0)));
    twin->setText(text.isNull() ? field.text() : text);
    if (text.isNull())
        twin->setCursorPosition(field.cursorPosition());
    twin->show();
    return twin;
}

} // namespace tutarix::test
