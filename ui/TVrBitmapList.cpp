/*
 * Holds the pictures and emits changed() after each write, so listeners already read the new list.
 */
#include "ui/TVrBitmapList.h"

namespace tutarix {

TVrBitmapList::TVrBitmapList(QObject* parent)
    : QObject(parent) {}

QImage TVrBitmapList::bitmap(qsizetype index) const {
    // An index out of range is allowed and gives a null image.
    if (index < 0 || index >= m_bitmaps.size())
        return {};
    return m_bitmaps[index];
}

void TVrBitmapList::setBitmaps(const QList<QImage>& bitmaps) {
    m_bitmaps = bitmaps;
    emit changed();
}

void TVrBitmapList::append(const QImage& bitmap) {
    m_bitmaps.append(bitmap);
    emit changed();
}

} // namespace tutarix
