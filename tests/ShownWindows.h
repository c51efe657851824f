#pragma once

#include "ui/AboutWindow.h"
#include "ui/ErrorReporter.h"
#include "ui/MainWindow.h"
#include "ui/Maker.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace tutarix::test {

// The program's two windows as its main() builds them, with Turkish separators unless told
// otherwise, and an error reporter that records what it would show instead of opening a box.
class ShownWindows {
public:
    explicit ShownWindows(const Separators& separators = Separators{",", "."})
        : main(separators, errors) {
        errors.show = [this](const QString& caption, const QString& text) {
            reported << caption + " | " + text;
        };
        main.setAboutWindow(&about);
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
        return child<Component>(about, name);
    }

    ErrorReporter errors{maker::applicationTitle()};
    // What the reporter was given, as "caption | text".
    QStringList reported;
    MainWindow main;
    // Destroyed first, so that the main window does not delete it as its child.
    AboutWindow about{&main};
};

} // namespace tutarix::test
