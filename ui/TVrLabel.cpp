/*
 * Draws a caption with a raised look by painting it three times, slightly shifted. Size hint,
 * position and painting all rest on textSize(), which measures the caption in the current font, so
 * a new caption or font refits an auto-sized label.
 */
#include "ui/TVrLabel.h"

#include "ui/VrColors.h"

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

TVrLabel::TVrLabel(const QString& caption, QWidget* parent)
    : TGraphicControl(parent) {
    // Qt does not clear the background for such a widget, so paintEvent() must fill the whole of
    // it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCaption(caption);
}

TVrLabel::TVrLabel(QWidget* parent)
    : TVrLabel(QString(), parent) {}

void TVrLabel::setCaption(const QString& caption) {
    m_caption = caption;
    setAccessibleName(caption);
    fitToCaption();
    // Needed without auto-size too, since a layout has to ask for the new size hint.
    updateGeometry();
    update();
}

QColor TVrLabel::color() const {
    return m_color.value_or(palette().color(QPalette::Button));
}

void TVrLabel::setColor(const QColor& color) {
    m_color = color;
    update();
}

QColor TVrLabel::fontColor() const {
    return m_fontColor.value_or(palette().color(QPalette::WindowText));
}

void TVrLabel::setFontColor(const QColor& color) {
    m_fontColor = color;
    update();
}

void TVrLabel::setAutoSize(bool on) {
    m_autoSize = on;
    fitToCaption();
}

QSize TVrLabel::textSize() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_caption), metrics.height()};
}

QPoint TVrLabel::textPosition() const {
    const QSize text = textSize();
    // In a label 100 wide, text of 60 starts at 20; text of 120 would start at -10 but is held at
    // 2 and runs off the right edge.
    return {std::max(MinLeftMargin, (width() - text.width()) / 2), (height() - text.height()) / 2};
}

QSize TVrLabel::sizeHint() const {
    // The margin leaves room for the copies drawn one pixel off on either side.
    return textSize() + QSize(2 * AutoSizeMargin, 2 * AutoSizeMargin);
}

void TVrLabel::fitToCaption() {
    if (m_autoSize)
        resize(sizeHint());
}

void TVrLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color());
    painter.setFont(font());

    const QRect text(textPosition(), textSize());
    const auto drawAt = [&](QPoint offset, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(text.translated(offset), TextFlags, m_caption);
    };
    drawAt({1, 1}, QColor(vrcolors::Grey));
    drawAt({-1, -1}, QColor(vrcolors::White));
    // Drawn last, so the real text covers both shifted copies.
    drawAt({0, 0}, fontColor());
}

void TVrLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        fitToCaption();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace tutarix
