#pragma once

#include <QWidget>

namespace tutarix {

// A drawn control without a window of its own that is worked with the mouse only: a click is a
// press and a release of the left button, both on the control.
class ClickableControl : public QWidget {
    Q_OBJECT

public:
    explicit ClickableControl(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace tutarix
