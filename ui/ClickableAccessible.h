#pragma once

#include <QAccessibleWidget>

namespace tutarix {

class ClickableControl;

// A ClickableControl as a screen reader sees it: its role and name, and the press action while a
// click does something and the mouse could click it.
class ClickableAccessible : public QAccessibleWidget {
public:
    explicit ClickableAccessible(ClickableControl* control);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    ClickableControl* control() const;
};

} // namespace tutarix
