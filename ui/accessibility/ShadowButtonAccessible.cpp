#include "ui/accessibility/ShadowButtonAccessible.h"

#include "ui/accessibility/MouseReach.h"
#include "ui/accessibility/OnceAnswered.h"
#include "ui/controls/ShadowButton.h"

namespace tutarix {

ShadowButtonAccessible::ShadowButtonAccessible(ShadowButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

ShadowButton* ShadowButtonAccessible::button() const {
    return static_cast<ShadowButton*>(widget());
}

// The caption is drawn as it is, without mnemonics, so it is the name as it is.
QString ShadowButtonAccessible::text(QAccessible::Text t) const noexcept {
    const QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        return button()->text();
    return text;
}

QAccessible::State ShadowButtonAccessible::state() const noexcept {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    return state;
}

QStringList ShadowButtonAccessible::actionNames() const noexcept {
    if (!MouseCanReach(*button()))
        return {};
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

// Pressed once the screen reader has its answer, as Qt's own buttons are: the About window that
// a press opens runs an event loop of its own, which would hold the answer back until it closed.
void ShadowButtonAccessible::doAction(const QString& actionName) noexcept {
    if (!actionNames().contains(actionName))
        return;
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    ShadowButton* pressed = button();
    ActOnceAnswered(*pressed, [pressed] { pressed->click(); });
}

} // namespace tutarix
