#pragma once

#include <QColor>
#include <QWidget>

namespace tutarix {

// A panel for other controls: filled with its colour inside a frame of four one-pixel rings,
// from the outside in a black outline, a raised bevel, a lowered bevel and a black spacing.
// Children are placed relative to its top-left corner; layouts keep clear of the frame.
class BevelPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    static constexpr int FrameWidth = 4;

    explicit BevelPanel(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

protected:
    // Nothing to throw but a failed allocation, which ends the program in Qt's own drawing too.
    void paintEvent(QPaintEvent* event) noexcept override;

private:
    QColor m_color = Qt::black;
};

} // namespace tutarix
