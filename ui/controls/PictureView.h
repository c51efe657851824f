#pragma once

#include "ui/controls/ClickableControl.h"
#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QPointer>

#include <optional>

namespace tutarix {

class PictureList;

// Shows one picture of a picture list, unscaled and centred on a filled box. A click on it is a
// link, so the pointer is a hand over the whole box; it never takes the keyboard focus.
class PictureView : public ClickableControl {
    Q_OBJECT
    Q_PROPERTY(int pictureIndex READ pictureIndex WRITE setPictureIndex)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit PictureView(QWidget* parent = nullptr);

    PictureList* pictureList() const;
    void setPictureList(PictureList* list);

    int pictureIndex() const { return m_index; }
    void setPictureIndex(int index);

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
    QPointer<PictureList> m_list;
    QMetaObject::Connection m_listChanged;
    int m_index = 0;
    std::optional<QColor> m_color;
};

} // namespace tutarix
