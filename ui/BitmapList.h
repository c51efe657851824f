#pragma once

#include <QImage>
#include <QList>
#include <QObject>

namespace tutarix {

// An ordered list of pictures, numbered from 0, for picture controls to show.
class BitmapList : public QObject {
    Q_OBJECT

public:
    explicit BitmapList(QObject* parent = nullptr);

    qsizetype count() const { return m_bitmaps.size(); }

    // The picture at `index`, or a null image when there is none.
    QImage bitmap(qsizetype index) const;

    const QList<QImage>& bitmaps() const { return m_bitmaps; }
    void setBitmaps(const QList<QImage>& bitmaps);
    void append(const QImage& bitmap);

signals:
    void changed();

private:
    QList<QImage> m_bitmaps;
};

} // namespace tutarix
