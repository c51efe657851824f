#pragma once

#include "ui/controls/ClickableControl.h"
#include <QColor>
#include <QString>

#include <optional>

namespace tutarix {

// An opaque caption box whose text is drawn raised: a grey copy one pixel down and right, a
// white copy one pixel up and left, and the caption in the font colour on top.
class RaisedLabel : public ClickableControl {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit RaisedLabel(const QString& caption = {}, QWidget* parent = nullptr);
    explicit RaisedLabel(QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& caption);

    // The background; the palette's button face unless set.
    QColor color() const;
    void setColor(const QColor& color);

    // The caption's own colour; the palette's window text unless set.
    QColor fontColor() const;
    void setFontColor(const QColor& color);

    // When on, the box keeps its left and top and fits the caption with 2 px on every side.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // Top-left corner of the caption in the font colour.
    QPoint textPosition() const;

    // Nothing to throw: it only measures the caption.
    QSize sizeHint() const noexcept override;

protected:
    // Nothing to throw but a failed allocation, which ends the program in Qt's own drawing too.
    void paintEvent(QPaintEvent* event) noexcept override;
    // Nothing to throw: it only fits the label to its caption again and leaves the rest to Qt.
    void changeEvent(QEvent* event) noexcept override;

private:
    QSize textSize() const;
    void fitToCaption();

    QString m_text;
    std::optional<QColor> m_color;
    std::optional<QColor> m_fontColor;
    bool m_autoSize = false;
};

} // namespace tutarix
