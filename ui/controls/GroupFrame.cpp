/*
 * Paints a titled group box from its stored title, which also serves, trimmed, as the accessible
 * name. titleRect() measures the title in the current font, and paintEvent() places both the
 * frame's top edge and the gap in it from that box.
 */
#include "ui/controls/GroupFrame.h"

#include <QPainter>

namespace tutarix {

namespace {

constexpr int TitleIndent = 8;

} // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(title) {
    setAccessibleName(title.trimmed());
}

QRect GroupFrame::titleRect() const {
    const QFontMetrics metrics(font());
    return {TitleIndent, 0, metrics.horizontalAdvance(m_title), metrics.height()};
}

void GroupFrame::paintEvent(QPaintEvent*) noexcept {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    // An etched frame: a shadow line with a highlight line one pixel right and below it.
    const QRect title = titleRect();
    // One pixel is kept free for the highlight: at 100 x 60 with a 16 px title, shadow spans (0,
    // 8) to (98, 58), highlight (1, 9) to (99, 59).
    const QRect frame(0, title.height() / 2, width() - 1, height() - title.height() / 2 - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    // Filled after the frame, so that it breaks the top edge.
    painter.fillRect(title, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

} // namespace tutarix
