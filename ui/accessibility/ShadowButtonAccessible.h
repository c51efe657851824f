#pragma once

#include <QAccessibleWidget>

namespace tutarix {

class ShadowButton;

// A ShadowButton as a screen reader sees it: a push button named by its caption, with the press
// action while the mouse could press it.
class ShadowButtonAccessible : public QAccessibleWidget {
public:
    explicit ShadowButtonAccessible(ShadowButton* button);

    // Nothing below throws but a failed allocation: they only read the button, and a press
    // clicks it later, when its slots report their own errors.

    QString text(QAccessible::Text t) const noexcept override;
    QAccessible::State state() const noexcept override;

    QStringList actionNames() const noexcept override;
    void doAction(const QString& actionName) noexcept override;

private:
    ShadowButton* button() const;
};

} // namespace tutarix
