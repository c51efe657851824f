#include "ui/accessibility/OnceAnswered.h"

#include "ui/accessibility/MouseReach.h"

#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace tutarix {

void ActOnceAnswered(QWidget& control, std::function<void()> action) {
    QWidget* target = &control;
    // Nothing to throw: the actions report their own errors.
    QMetaObject::invokeMethod(
        target,
        [target, action = std::move(action)]() noexcept {
            if (MouseCanReach(*target))
                action();
        },
        Qt::QueuedConnection);
}

} // namespace tutarix
