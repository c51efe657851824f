#pragma once

#include <QImage>
#include <QList>
#include <QObject>

namespace tutarix {

// An ordered list of pictures, numbered from 0, for picture controls to show.
class PictureList : public QObject {
    Q_OBJECT

public:
    explicit PictureList(QObject* parent = nullptr);

    qsizetype count() const { return m_pictures.size(); }

    // The picture at `index`, or a null image when there is none.
    QImage picture(qsizetype index) const;

    const QList<QImage>& pictures() const { return m_pictures; }
    void setPictures(const QList<QImage>& pictures);
    void append(const QImage& picture);

signals:
    void changed();

private:
    QList<QImage> m_pictures;
};

} // namespace tutarix
