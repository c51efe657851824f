#include "ui/TVrBitmapImage.h"

#include "ui/TVrBitmapList.h"

#include <QPainter>

namespace tutarix {

TVrBitmapImage::TVrBitmapImage(QWidget* parent)
    : TGraphicControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TVrBitmapImage::setBitmapList(TVrBitmapList* list) {
    if (list == m_list)
        return;
    disconnect(m_listChanged);
    m_list = list;
    if (list)
        m_listChanged = connect(list, &TVrBitmapList::changed, this, [this] { update(); });
    update();
}

void TVrBitmapImage::setBitmapIndex(int index) {
    if (index == m_index)
        return;
    m_index = index;
    update();
}

QColor TVrBitmapImage::color() const {
    return m_color.value_or(palette().color(QPalette::Button));
}

void TVrBitmapImage::setColor(const QColor& color) {
    m_color = color;
    update();
}

QImage TVrBitmapImage::picture() const {
    return m_list ? m_list->bitmap(m_index) : QImage();
}

QSize TVrBitmapImage::sizeHint() const {
    const QImage shown = picture();
    return shown.isNull() ? QWidget::sizeHint() : shown.size();
}

void TVrBitmapImage::paintEvent(QPaintEvent*) {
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
