#pragma once

#include <QAccessibleWidget>

namespace tutarix {

class ClickableControl;

// A ClickableControl as a screen reader sees it: in the given role, not as the push button that
// Qt would make of it, named by its accessible name, with the press action while a click does
// something and the mouse could click it.
class ClickableAccessible : public QAccessibleWidget {
public:
    ClickableAccessible(ClickableControl* control, QAccessible::Role role);

    // Nothing to throw but a failed allocation: they only read the control, and a press clicks
    // it once the screen reader has its answer, when its slots report their own errors.
    QStringList actionNames() const noexcept override;
    void doAction(const QString& actionName) noexcept override;

private:
    ClickableControl* control() const;
};

} // namespace tutarix
