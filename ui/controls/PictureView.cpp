#include "ui/controls/PictureView.h"

#include "ui/controls/PictureList.h"

#include <QPainter>

namespace tutarix {

PictureView::PictureView(QWidget* parent)
    : ClickableControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

// Out of line: the header declares the list without defining it, which the pointer's
// conversion needs.
PictureList* PictureView::pictureList() const {
    return m_list;
}

void PictureView::setPictureList(PictureList* list) {
    if (list == m_list)
        return;
    disconnect(m_listChanged);
    m_list = list;
    if (list)
        // Nothing to throw: it only schedules a repaint.
        m_listChanged = connect(list, &PictureList::changed, this, [this]() noexcept { update(); });
    update();
}

void PictureView::setPictureIndex(int index) {
    if (index == m_index)
        return;
    m_index = index;
    update();
}

QColor PictureView::color() const {
    return m_color.value_or(palette().color(QPalette::Button));
}

void PictureView::setColor(const QColor& color) {
    m_color = color;
    update();
}

QImage PictureView::picture() const {
    return m_list ? m_list->picture(m_index) : QImage();
}

QSize PictureView::sizeHint() const noexcept {
    const QImage shown = picture();
    return shown.isNull() ? ClickableControl::sizeHint() : shown.size();
}

void PictureView::paintEvent(QPaintEvent*) noexcept {
    QPainter painter(this);
    painter.fillRect(rect(), color());
    const QImage shown = picture();
    if (shown.isNull())
        return;
    // Integer division truncates toward zero, so a picture larger than the box by an odd
    // amount loses one pixel more at the far side than at the near one.
    const QPoint corner((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.drawImage(corner, shown);
}

} // namespace tutarix
