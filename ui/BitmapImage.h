#pragma once

#include "ui/ClickableControl.h"
#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QPointer>

#include <optional>

namespace tutarix {

class BitmapList;

// Shows one picture of a bitmap list, unscaled and centred on a filled box. A click on it is a
// link, so the pointer is a hand over the whole box; it never takes the keyboard focus.
class BitmapImage : public ClickableControl {
    Q_OBJECT
    Q_PROPERTY(int bitmapIndex READ bitmapIndex WRITE setBitmapIndex)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit BitmapImage(QWidget* parent = nullptr);

    BitmapList* bitmapList() const;
    void setBitmapList(BitmapList* list);

    int bitmapIndex() const { return m_index; }
    void setBitmapIndex(int index);

    // The fill around the picture; the palette's button face unless set.
    QColor color() const;
    void setColor(const QColor& color);

    // The list's picture at the index, or a null image when the index selects none.
    QImage picture() const;

    // Nothing to throw: it only reads the picture's size.
    QSize sizeHint() const noexcept override;

protected:
    // Nothing to throw but a failed allocation, which ends the program in Qt's own drawing too.
    void paintEvent(QPaintEvent* event) noexcept override;

private:
    QPointer<BitmapList> m_list;
    QMetaObject::Connection m_listChanged;
    int m_index = 0;
    std::optional<QColor> m_color;
};

} // namespace tutarix
