#include "ui/controls/AmountEdit.h"
#include "ui/controls/AnalogClock.h"
#include "ui/controls/RaisedLabel.h"
#include "ui/controls/ShadowButton.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QAccessible>
#include <QClipboard>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace tutarix;
using namespace std::chrono_literals;
using test::ShownWindows;

namespace {

const char* const Failure = "a step failed";

// Makes the hook throw the next time it is raised; after that it does what it did before.
template <typename... Arguments> void ThrowOnce(std::function<void(Arguments...)>& hook) {
    hook = [before = hook, armed = true](Arguments... arguments) mutable {
        if (std::exchange(armed, false))
            throw std::runtime_error(Failure);
        if (before)
            before(arguments...);
    };
}

// Where Qt enters our code.
enum class Entrance { Key, Paste, Release, Focus, FieldMenu, WindowMenu, Click, Timer, Tick };

} // namespace

Q_DECLARE_METATYPE(Entrance)

// Whatever fails where Qt entered our code is reported there, in one error box, and the program
// goes on: a key, a paste, a key's release, a focus change, a menu entry, a click, a press that a
// timer runs and the clock's tick, each made to throw once.
class ErrorEdgeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;

    // Opens the menu of `where` at `at` and chooses `choice` in it.
    void chooseInMenu(QWidget* where, QPoint at, const QString& choice) {
        QVERIFY2(ShownWindows::rightClick(where, at, choice).chosen, qPrintable(choice));
    }

private slots:
    void init() { QVERIFY(ShownWindows::reopen(windows)); }

    void cleanup() { windows.reset(); }

    void oneBoxAndTheProgramGoesOn_data() {
        QTest::addColumn<Entrance>("entrance");
        QTest::newRow("key") << Entrance::Key;
        QTest::newRow("paste") << Entrance::Paste;
        QTest::newRow("release") << Entrance::Release;
        QTest::newRow("focus") << Entrance::Focus;
        QTest::newRow("field menu") << Entrance::FieldMenu;
        QTest::newRow("window menu") << Entrance::WindowMenu;
        QTest::newRow("click") << Entrance::Click;
        QTest::newRow("timer") << Entrance::Timer;
        QTest::newRow("tick") << Entrance::Tick;
    }

    void oneBoxAndTheProgramGoesOn() {
        QFETCH(Entrance, entrance);
        switch (entrance) {
        case Entrance::Key:
            ThrowOnce(windows->model(Field::TlPrice).onChange);
            QTest::keyClick(windows->field(Field::TlPrice), Qt::Key_5);
            break;
        case Entrance::Paste:
            ThrowOnce(windows->model(Field::TlPrice).onChange);
            windows->paste(QStringLiteral("5"));
            break;
        case Entrance::Release:
            QVERIFY(windows->tabTo(Field::YtlPrice));
            ThrowOnce(windows->model(Field::YtlPrice).onKeyUp);
            QTest::keyClick(windows->field(Field::YtlPrice), Qt::Key_5);
            break;
        case Entrance::Focus:
            // The key is still down as the focus leaves: its edit ends there.
            QVERIFY(windows->tabTo(Field::YtlPrice));
            ThrowOnce(windows->model(Field::YtlPrice).onEditEnded);
            QTest::keyPress(windows->field(Field::YtlPrice), Qt::Key_5);
            QTest::mouseClick(windows->field(Field::TlPaid), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), windows->field(Field::TlPaid));
            break;
        case Entrance::FieldMenu:
            ThrowOnce(windows->model(Field::YtlPrice).onEditEnded);
            QApplication::clipboard()->setText(QStringLiteral("5"));
            chooseInMenu(windows->field(Field::YtlPrice), {5, 5}, QStringLiteral("Tümünü Seç"));
            chooseInMenu(windows->field(Field::YtlPrice), {5, 5}, QStringLiteral("Yapıştır"));
            break;
        case Entrance::WindowMenu:
            windows->main.receiptDialogs().choosePrinter = [](QPrinter&) -> bool {
                throw std::runtime_error(Failure);
            };
            chooseInMenu(&windows->main, {5, 300}, QStringLiteral("Makbuzu Yazdır…"));
            break;
        case Entrance::Click:
            ThrowOnce(windows->calculator.words(Row::Balance, Currency::Tl).onSet);
            QTest::mouseClick(windows->mainChild<RaisedLabel>(QStringLiteral("VrLabel3")),
                              Qt::LeftButton);
            break;
        case Entrance::Timer: {
            // A screen reader's press runs once it has its answer, on a timer: here the balance
            // caption's, which works the balance out again.
            ThrowOnce(windows->calculator.words(Row::Balance, Currency::Tl).onSet);
            auto* caption = windows->mainChild<RaisedLabel>(QStringLiteral("VrLabel3"));
            QAccessibleActionInterface* actions =
                QAccessible::queryAccessibleInterface(caption)->actionInterface();
            QVERIFY(actions);
            actions->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(windows->reported.isEmpty());
            QTRY_COMPARE(windows->reported.size(), 1);
            break;
        }
        case Entrance::Tick: {
            auto* clock = windows->aboutChild<AnalogClock>(QStringLiteral("VrAnalogClock1"));
            clock->setTimeSource([failed = false]() mutable {
                if (!std::exchange(failed, true))
                    throw std::runtime_error(Failure);
                return QTime(10, 20, 30);
            });
            clock->setInterval(1ms);
            // The clock ticks on.
            QTRY_COMPARE(clock->shownTime(), QTime(10, 20, 30));
            break;
        }
        }
        QCOMPARE(windows->reported, QStringList{windows->errors.caption() + " | " + Failure + "."});

        // The next key works: typed over the TL price, selected by a click from another field.
        QVERIFY(windows->show());
        QTest::mouseClick(windows->field(Field::YtlBalance), Qt::LeftButton);
        QTest::mouseClick(windows->field(Field::TlPrice), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), windows->field(Field::TlPrice));
        QTest::keyClicks(windows->field(Field::TlPrice), QStringLiteral("2000000"));
        QCOMPARE(windows->field(Field::TlPrice)->text(), QStringLiteral("2.000.000"));
        QCOMPARE(windows->field(Field::YtlPrice)->text(), QStringLiteral("2,00"));
        QCOMPARE(windows->reported.size(), 1);
    }
};

TUTARIX_QTEST_MAIN(ErrorEdgeTest)
#include "ErrorEdgeTest.moc"
