#include "ui/Accessibility.h"

#include "ui/AmountEdit.h"
#include "ui/AmountEditAccessible.h"
#include "ui/BitmapImage.h"
#include "ui/ClickableAccessible.h"
#include "ui/RaisedLabel.h"
#include "ui/ShadowButton.h"
#include "ui/ShadowButtonAccessible.h"
#include "ui/WordsLabel.h"
#include "ui/WordsLabelAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tutarix {

namespace {

// Nothing to throw but a failed allocation: it only makes the interface of one of our controls.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) noexcept {
    // A caption is read as text and the banner followed as a link, though both are buttons to Qt.
    if (className == QLatin1String("tutarix::RaisedLabel"))
        return new ClickableAccessible(static_cast<RaisedLabel*>(object), QAccessible::StaticText);
    if (className == QLatin1String("tutarix::BitmapImage"))
        return new ClickableAccessible(static_cast<BitmapImage*>(object), QAccessible::Link);
    if (className == QLatin1String("tutarix::AmountEdit"))
        return new AmountEditAccessible(static_cast<AmountEdit*>(object));
    if (className == QLatin1String("tutarix::ShadowButton"))
        return new ShadowButtonAccessible(static_cast<ShadowButton*>(object));
    if (className == QLatin1String("tutarix::WordsLabel"))
        return new WordsLabelAccessible(static_cast<WordsLabel*>(object));
    if (className == QLatin1String("tutarix::MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace tutarix
