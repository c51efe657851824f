#pragma once

#include <QAbstractButton>

namespace tutarix {

// A drawn push button: a black rounded face with a lime outline over a drop shadow in the
// button-shadow colour. It is worked with the mouse only and never takes the keyboard focus;
// pressing, the mouse capture and the click are QAbstractButton's, on the face alone.
class ShadowButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ShadowButton(const QString& text = {}, QWidget* parent = nullptr);

    // The face in the released look; also where the mouse works the button.
    QRect faceRect() const;

    // Nothing to throw: it only measures the caption.
    QSize sizeHint() const noexcept override;

protected:
    // Nothing to throw: it only compares coordinates.
    bool hitButton(const QPoint& position) const noexcept override;
    // Nothing to throw but a failed allocation, which ends the program in Qt's own drawing too.
    void paintEvent(QPaintEvent* event) noexcept override;
};

} // namespace tutarix
