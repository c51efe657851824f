#pragma once

#include <QAbstractButton>

namespace tutarix {

// A drawn control without a window of its own that is worked with the mouse only: pressing, the
// mouse capture and the click are QAbstractButton's, anywhere on the control. It never takes the
// keyboard focus, and it keeps a plain widget's palette roles and size policy: it is a caption or
// a picture that can be clicked, not a push button.
class ClickableControl : public QAbstractButton {
    Q_OBJECT

public:
    explicit ClickableControl(QWidget* parent = nullptr);

    // True when a click does something: the control is enabled and something listens to
    // clicked().
    bool isClickable() const;

protected:
    bool event(QEvent* event) override;
    // Nothing to throw: it only compares coordinates.
    bool hitButton(const QPoint& position) const noexcept override;
};

} // namespace tutarix
