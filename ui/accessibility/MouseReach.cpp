#include "ui/accessibility/MouseReach.h"

#include <QApplication>
#include <QWidget>

namespace tutarix {

namespace {

// A modal window blocks every window but itself and the windows opened over it.
bool BlockedByModal(const QWidget& control) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget* window = control.window(); window;) {
        if (window == modal)
            return false;
        const QWidget* parent = window->parentWidget();
        window = parent ? parent->window() : nullptr;
    }
    return true;
}

} // namespace

// A closed window keeps its accessible controls, which a screen reader may still hold. A window
// never shown has no screen to judge by, so there its controls count as they are laid out.
bool MouseCanReach(const QWidget& control) {
    const QWidget* window = control.window();
    const bool closed = window->isHidden() && window->testAttribute(Qt::WA_WState_ExplicitShowHide);
    const bool hiddenInWindow = &control != window && !control.isVisibleTo(window);
    return control.isEnabled() && !closed && !hiddenInWindow && !BlockedByModal(control);
}

} // namespace tutarix
