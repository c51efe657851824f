/*
 * Adds a press action to what assistive tools can do with the control, and turns that action into
 * a click.
 */
#include "ui/ClickableAccessible.h"

#include "ui/ClickableControl.h"

namespace tutarix {

ClickableAccessible::ClickableAccessible(ClickableControl* control)
    : QAccessibleWidget(control, control->accessibleRole()) {}

ClickableControl* ClickableAccessible::control() const {
    return static_cast<ClickableControl*>(widget());
}

QStringList ClickableAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (control()->isClickable())
        names << pressAction();
    return names;
}

void ClickableAccessible::doAction(const QString& actionName) {
    // Clickability is checked again because the control may have been disabled or disconnected
    // since its actions were listed.
    if (actionName == pressAction() && control()->isClickable())
        control()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace tutarix
