/*
 * Draws a caption three times, at small offsets, to make it look raised. textSize() measures the
 * caption in the current font; sizeHint() and textPosition() build on it, so the box and the drawn
 * text agree. With auto-size on, a new caption or font resizes the box at once through
 * fitToCaption().
 */
#include "ui/controls/RaisedLabel.h"

#include "ui/controls/Colors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tutarix {

namespace {

constexpr int MinLeftMargin = 2;
constexpr int AutoSizeMargin = 2;
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

} // namespace

RaisedLabel::RaisedLabel(const QString& caption, QWidget* parent)
    : ClickableControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setText(caption);
}

RaisedLabel::RaisedLabel(QWidget* parent)
    : RaisedLabel(QString(), parent) {}

void RaisedLabel::setText(const QString& caption) {
    // Stored first, because fitToCaption() measures m_text.
    m_text = caption;
    setAccessibleName(caption);
    fitToCaption();
    updateGeometry();
    update();
}

QColor RaisedLabel::color() const {
    return m_color.value_or(palette().color(QPalette::Button));
}

void RaisedLabel::setColor(const QColor& color) {
    m_color = color;
    update();
}

QColor RaisedLabel::fontColor() const {
    return m_fontColor.value_or(palette().color(QPalette::WindowText));
}

void RaisedLabel::setFontColor(const QColor& color) {
    m_fontColor = color;
    update();
}

// Turning it off leaves the box at its present size.
void RaisedLabel::setAutoSize(bool on) {
    m_autoSize = on;
    fitToCaption();
}

QSize RaisedLabel::textSize() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QPoint RaisedLabel::textPosition() const {
    const QSize text = textSize();
    // Centred, but never nearer the left edge than the margin: a 60 px caption starts at 20 in a
    // 100 px box, and at 2 in a 50 px one, running past the right edge.
    return {std::max(MinLeftMargin, (width() - text.width()) / 2), (height() - text.height()) / 2};
}

QSize RaisedLabel::sizeHint() const noexcept {
    // A 60 x 16 caption gives 64 x 20, which puts the text at (2, 2) and leaves room for the
    // copies one pixel off.
    return textSize() + QSize(2 * AutoSizeMargin, 2 * AutoSizeMargin);
}

void RaisedLabel::fitToCaption() {
    if (m_autoSize)
        resize(sizeHint());
}

void RaisedLabel::paintEvent(QPaintEvent*) noexcept {
    QPainter painter(this);
    painter.fillRect(rect(), color());
    painter.setFont(font());

    const QRect text(textPosition(), textSize());
    const auto drawAt = [&](QPoint offset, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(text.translated(offset), TextFlags, m_text);
    };
    drawAt({1, 1}, QColor(colors::Grey));
    drawAt({-1, -1}, QColor(colors::White));
    // Last, so the caption covers both copies where they overlap.
    drawAt({0, 0}, fontColor());
}

void RaisedLabel::changeEvent(QEvent* event) noexcept {
    if (event->type() == QEvent::FontChange) {
        fitToCaption();
        updateGeometry();
    }
    ClickableControl::changeEvent(event);
}

} // namespace tutarix
