/*
 * Keeps pictures in order and emits changed() only after the list has been updated, so a slot
 * reading it back already sees the new contents.
 */
#include "ui/controls/PictureList.h"

namespace tutarix {

PictureList::PictureList(QObject* parent)
    : QObject(parent) {}

QImage PictureList::picture(qsizetype index) const {
    if (index < 0 || index >= m_pictures.size())
        return {};
    return m_pictures[index];
}

void PictureList::setPictures(const QList<QImage>& pictures) {
    m_pictures = pictures;
    emit changed();
}

void PictureList::append(const QImage& picture) {
    m_pictures.append(picture);
    emit changed();
}

} // namespace tutarix
