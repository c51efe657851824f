#pragma once

#include <QAccessibleWidget>

namespace tutarix {

class ShadowButton;

// A ShadowButton as a screen reader sees it: a push button named by its caption, with the press
// action while the mouse could press it.
class ShadowButtonAccessible : public QAccessibleWidget {
public:
    explicit ShadowButtonAccessible(ShadowButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    ShadowButton* button() const;
};

} // namespace tutarix
