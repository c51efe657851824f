/*
 * Keeps a list of pictures and emits changed() after each write; an index outside the list reads
 * as a null image.
 */
#include "ui/BitmapList.h"

namespace tutarix {

BitmapList::BitmapList(QObject* parent)
    : QObject(parent) {}

QImage BitmapList::bitmap(qsizetype index) const {
    if (index < 0 || index >= m_bitmaps.size())
        return {};
    return m_bitmaps[index];
}

void BitmapList::setBitmaps(const QList<QImage>& bitmaps) {
    m_bitmaps = bitmaps;
    emit changed();
}

void BitmapList::append(const QImage& bitmap) {
    m_bitmaps.append(bitmap);
    emit changed();
}

} // namespace tutarix
