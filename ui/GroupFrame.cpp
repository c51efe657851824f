/*
 * Paints a captioned group box whose top edge runs through the middle of the caption's height.
 */
#include "ui/GroupFrame.h"

#include <QPainter>

namespace tutarix {

namespace {

constexpr int CaptionIndent = 8;

} // namespace

GroupFrame::GroupFrame(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption) {
    setAccessibleName(caption.trimmed());
}

QRect GroupFrame::captionRect() const {
    const QFontMetrics metrics(font());
    return {CaptionIndent, 0, metrics.horizontalAdvance(m_caption), metrics.height()};
}

void GroupFrame::paintEvent(QPaintEvent*) noexcept {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    // An etched frame: a shadow line with a highlight line one pixel right and below it.
    const QRect caption = captionRect();
    // With a caption 16 pixels high in a 200 by 100 widget, this starts at y 8 and measures 199 by
    // 91, so the highlight, one pixel further, still fits.
    const QRect frame(0, caption.height() / 2, width() - 1, height() - caption.height() / 2 - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    // Blanks the frame line behind the caption, so it must come after both outlines and before the
    // text.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}

} // namespace tutarix
