#pragma once

#include <QAccessible>
#include <QWidget>

namespace tutarix {

// A drawn control without a window of its own that is worked with the mouse only: a click is a
// press and a release of the left button, both on the control. A screen reader can press it
// too, when anything listens to its clicks.
class ClickableControl : public QWidget {
    Q_OBJECT

public:
    explicit ClickableControl(QAccessible::Role role, QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const { return m_role; }
    // True when a click does something: the control is enabled and something listens to
    // clicked().
    bool isClickable() const;
    // Clicks the control as the mouse would.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAccessible::Role m_role;
    bool m_pressed = false;
};

} // namespace tutarix
