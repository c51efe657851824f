#include "ui/accessibility/Accessibility.h"

#include "ui/accessibility/AmountEditAccessible.h"
#include "ui/accessibility/ClickableAccessible.h"
#include "ui/accessibility/ShadowButtonAccessible.h"
#include "ui/accessibility/WordsLabelAccessible.h"
#include "ui/controls/AmountEdit.h"
#include "ui/controls/PictureView.h"
#include "ui/controls/RaisedLabel.h"
#include "ui/controls/ShadowButton.h"
#include "ui/controls/WordsLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tutarix {

namespace {

// Nothing to throw but a failed allocation: it only makes the interface of one of our controls.
QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) noexcept {
    // A caption is read as text and the banner followed as a link, though both are buttons to Qt.
    if (className == QLatin1String("tutarix::RaisedLabel"))
        return new ClickableAccessible(static_cast<RaisedLabel*>(object), QAccessible::StaticText);
    if (className == QLatin1String("tutarix::PictureView"))
        return new ClickableAccessible(static_cast<PictureView*>(object), QAccessible::Link);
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

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&InterfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace tutarix
