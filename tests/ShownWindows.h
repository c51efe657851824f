#pragma once

#include "ui/controls/AmountEdit.h"
#include "ui/controls/ShadowButton.h"
#include "ui/support/ErrorReporter.h"
#include "ui/support/Maker.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QByteArrayView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <memory>

namespace tutarix::test {

// The program's windows as its main() builds them, with Turkish separators unless told
// otherwise, and an error reporter that records what it would show instead of opening a box: the
// calculator first, then the main window over it, which makes the About window at the first
// "Hakkında".
class ShownWindows {
public:
    explicit ShownWindows(const Separators& separators = Separators{",", "."})
        : calculator(separators)
        , main(calculator, errors) {
        errors.show = [this](const QString& caption, const QString& text) {
            reported << caption + " | " + text;
        };
    }
    ShownWindows(const ShownWindows&) = delete;
    ShownWindows& operator=(const ShownWindows&) = delete;

    // Shows the main window and makes it the active one, as the window manager would; false
    // when it never became active.
    [[nodiscard]] bool show() {
        main.show();
        QApplication::setActiveWindow(&main);
        return QTest::qWaitForWindowActive(&main);
    }

    // Fresh windows in place of `windows`, shown, for a test function of its own; false when they
    // never became active.
    [[nodiscard]] static bool reopen(std::unique_ptr<ShownWindows>& windows,
                                     const Separators& separators = Separators{",", "."}) {
        windows.reset();
        windows = std::make_unique<ShownWindows>(separators);
        return windows->show();
    }

    // The window itself or the component of it that has `name`. A missing one ends the whole
    // program, since every check after it would read a null pointer.
    template <typename Component> static Component* child(QWidget& window, const QString& name) {
        auto* found = window.objectName() == name ? qobject_cast<Component*>(&window)
                                                  : window.findChild<Component*>(name);
        if (!found)
            qFatal("no %s in %s", qPrintable(name), qPrintable(window.objectName()));
        return found;
    }

    template <typename Component> Component* mainChild(const QString& name) {
        return child<Component>(main, name);
    }

    template <typename Component> Component* aboutChild(const QString& name) {
        return child<Component>(about(), name);
    }

    // The About window that the main window made at the first "Hakkında", if any.
    AboutWindow* madeAbout() {
        return main.findChild<AboutWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The About window as the program makes it. Asked for before any "Hakkında", it is made by a
    // click on the button, and closed as soon as it shows; the main window, where shown, is made
    // the active window again.
    AboutWindow& about() {
        if (AboutWindow* made = madeAbout())
            return *made;
        QTimer::singleShot(0, &main, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        mainChild<ShadowButton>(QStringLiteral("VrShadowButton2"))->click();
        AboutWindow* made = madeAbout();
        if (!made)
            qFatal("\"Hakkında\" made no About window");
        if (main.isVisible() && !show())
            qFatal("the main window never became active again");
        return *made;
    }

    AmountEdit* field(Field which) { return main.field(which); }
    AmountFieldModel& model(Field which) { return calculator.field(which); }

    // Where the keyboard's events go: the focus widget, else the main window, so that a key
    // never reaches the whole program.
    QWidget* focused() {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget : &main;
    }

    // Tab moves the focus on its press; its release reaches the field that has the focus then.
    void tab() {
        QTest::keyPress(focused(), Qt::Key_Tab);
        QTest::keyRelease(focused(), Qt::Key_Tab);
    }

    // Tabs round until the field has the focus; false when it never gets it.
    [[nodiscard]] bool tabTo(Field which) {
        for (std::size_t i = 0; i < Fields.size() && focused() != field(which); ++i)
            tab();
        return focused() == field(which);
    }

    // What a right click showed: the entries of the menu that opened (none where none did), and
    // whether the one asked for was there, enabled, and chosen.
    struct MenuSeen {
        QStringList entries;
        bool chosen = false;
    };

    // Right-clicks `where` at `at`, reads the menu that opens and chooses `choice` in it, if any.
    static MenuSeen rightClick(QWidget* where, QPoint at, const QString& choice = {}) {
        MenuSeen seen;
        QTimer reader;
        reader.setSingleShot(true);
        QObject::connect(&reader, &QTimer::timeout, where, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                seen.entries << action->text();
                if (action->text() == choice && action->isEnabled())
                    chosen = action;
            }
            if (chosen)
                chosen->trigger();
            seen.chosen = chosen != nullptr;
            menu->close();
        });
        reader.start(0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, where->mapToGlobal(at));
        QApplication::sendEvent(where, &event);
        if (!QTest::qWaitFor([&] { return !reader.isActive(); }))
            qFatal("the menu reader never ran");
        return seen;
    }

    // Ctrl+V where the focus is.
    void paste(const QString& clipboard) {
        QApplication::clipboard()->setText(clipboard);
        QTest::keySequence(focused(), QKeySequence::Paste);
    }

    // Where the field stands in texts().
    qsizetype tabIndex(const AmountEdit* edit) {
        for (const FieldPlace& place : Fields) {
            if (field(place.field) == edit)
                return static_cast<qsizetype>(IndexOf(place.field));
        }
        qFatal("%s is no amount field", qPrintable(edit->objectName()));
    }

    // A table's six texts, UTF-8, as texts() gives them.
    template <typename Texts> static QStringList listed(const Texts& texts) {
        QStringList all;
        for (const auto& text : texts)
            all << QString::fromUtf8(QByteArrayView(text));
        return all;
    }

    // The six fields' texts, in tab order: the price, the amount paid and the balance, each in
    // TL then in YTL.
    QStringList texts() {
        QStringList all;
        for (const FieldPlace& place : Fields)
            all << field(place.field)->text();
        return all;
    }

    ErrorReporter errors{maker::ApplicationTitle()};
    // What the reporter was given, as "caption | text".
    QStringList reported;
    // Made before the window that shows it, and gone after it.
    Calculator calculator;
    MainWindow main;
};

} // namespace tutarix::test

// The fields are rows of tables in the tests.
Q_DECLARE_METATYPE(tutarix::Field)
