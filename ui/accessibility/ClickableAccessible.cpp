#include "ui/accessibility/ClickableAccessible.h"

#include "ui/accessibility/MouseReach.h"
#include "ui/accessibility/OnceAnswered.h"
#include "ui/controls/ClickableControl.h"

namespace tutarix {

ClickableAccessible::ClickableAccessible(ClickableControl* control, QAccessible::Role role)
    : QAccessibleWidget(control, role) {}

ClickableControl* ClickableAccessible::control() const {
    return static_cast<ClickableControl*>(widget());
}

// An action the mouse could not take now is not offered, so that what is offered always works.
QStringList ClickableAccessible::actionNames() const noexcept {
    if (!MouseCanReach(*control()))
        return {};
    QStringList names = QAccessibleWidget::actionNames();
    if (control()->isClickable())
        names << pressAction();
    return names;
}

// Pressed once the screen reader has its answer: the balance worked out again by a press on its
// caption may fail, and the error box would hold the answer back until it closed.
void ClickableAccessible::doAction(const QString& actionName) noexcept {
    if (!actionNames().contains(actionName))
        return;
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    ClickableControl* pressed = control();
    ActOnceAnswered(*pressed, [pressed] { pressed->click(); });
}

} // namespace tutarix
