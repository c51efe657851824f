#include "ui/controls/AmountEdit.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>

#include <memory>

using namespace tutarix;
using test::ShownWindows;

// The main window as an X server drives it: the pointer and the keys come from xdotool, through
// the server's own routing of the focus, and the X selection that a middle click pastes is owned
// by another program (xclip), as a user's selection in a terminal would be.
class XInputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;

    static bool run(const QString& program, const QStringList& arguments) {
        return QProcess::execute(program, arguments) == 0;
    }

    static bool xdotool(const QStringList& arguments) { return run("xdotool", arguments); }

    // Hands the X selection to a program of its own, which serves it until another takes it.
    static bool ownSelection(const QString& text) {
        QProcess xclip;
        xclip.start("xclip", {"-selection", "primary", "-in"});
        if (!xclip.waitForStarted())
            return false;
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        // xclip stays in the background to serve the selection; the parent it forked ends.
        return xclip.waitForFinished() && xclip.exitCode() == 0;
    }

    static QString selection() {
        QProcess xclip;
        xclip.start("xclip", {"-selection", "primary", "-out"});
        return xclip.waitForFinished() ? QString::fromUtf8(xclip.readAllStandardOutput())
                                       : QString();
    }

    // The pointer moved over `field`, 5 pixels in from its left edge (left of a right-aligned
    // amount, where the caret goes before its first digit), and `button` clicked there.
    static bool clickLeftIn(AmountEdit* field, int button) {
        const QPoint at = field->mapToGlobal(QPoint(5, field->height() / 2));
        return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                        QString::number(button)});
    }

    QStringList texts() { return windows->texts(); }

    // Lets the program take in what the server sent it, until `done`.
    template <typename Done> static bool until(Done done) { return QTest::qWaitFor(done, 5000); }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("this needs a real X server (tests/x11/in_x_server.sh)");
    }

    void init() {
        QVERIFY(ShownWindows::reopen(windows));
        // xdotool's pointer lands where the window manager put the window.
        QVERIFY(QTest::qWaitForWindowExposed(&windows->main));
        QTest::keyClicks(windows->field(Field::TlPrice), "1234567");
        QCOMPARE(texts(), QStringList({"1.234.567", "1,23", "0", "0,00", "1.234.567", "1,23"}));
    }

    void cleanup() { windows.reset(); }

    // A middle click pastes the X selection where it points, into the field under the pointer
    // whether it had the focus or not, and converts as a paste does: a TL field as its text
    // changes, a YTL field at the paste's end. The focus that the click gives selects the
    // whole text without making it the selection. A read-only field pastes nothing and beeps
    // not.
    void aMiddleClickPastesTheSelectionWhereItPoints_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QStringList>("shown");
        const QStringList tl{"91.234.567", "91,23", "0", "0,00", "91.234.567", "91,23"};
        const QStringList ytl{"91.230.000", "91,23", "0", "0,00", "91.230.000", "91,23"};
        const QStringList none{"1.234.567", "1,23", "0", "0,00", "1.234.567", "1,23"};
        QTest::newRow("TL price with the focus") << Field::TlPrice << true << tl;
        QTest::newRow("TL price without it") << Field::TlPrice << false << tl;
        QTest::newRow("YTL price with the focus") << Field::YtlPrice << true << ytl;
        QTest::newRow("YTL price without it") << Field::YtlPrice << false << ytl;
        QTest::newRow("read-only TL balance with the focus") << Field::TlBalance << true << none;
        QTest::newRow("read-only TL balance without it") << Field::TlBalance << false << none;
    }

    void aMiddleClickPastesTheSelectionWhereItPoints() {
        QFETCH(Field, field);
        QFETCH(bool, focused);
        QFETCH(QStringList, shown);
        AmountEdit* edit = windows->field(field);
        AmountEdit* elsewhere = windows->field(Field::TlPaid);
        QVERIFY(clickLeftIn(focused ? edit : elsewhere, 1));
        QVERIFY(until([&] { return QApplication::focusWidget() == (focused ? edit : elsewhere); }));
        QVERIFY(ownSelection("9"));
        QSignalSpy refused(edit, &AmountEdit::refused);

        QVERIFY(clickLeftIn(edit, 2));
        QVERIFY(until([&] { return QApplication::focusWidget() == edit; }));
        // Whatever else the click does arrives with it.
        QVERIFY(until([&] { return texts() == shown; }));
        QTest::qWait(200);
        QCOMPARE(texts(), shown);
        QCOMPARE(refused.count(), 0);
        QCOMPARE(selection(), QString("9"));
        QVERIFY(windows->reported.isEmpty());
        if (!edit->isReadOnly())
            QCOMPARE(edit->cursorPosition(), 1);
    }

    // A key held down in one field and let go after a click into a YTL field converts there:
    // the server hands the release to the field that has the focus then.
    void aKeyHeldThroughAClickConvertsAtItsReleaseInAYtlField() {
        AmountEdit* ytlPrice = windows->field(Field::YtlPrice);
        QVERIFY(clickLeftIn(windows->field(Field::TlPaid), 1));
        QVERIFY(
            until([&] { return QApplication::focusWidget() == windows->field(Field::TlPaid); }));
        QVERIFY(xdotool({"keydown", "shift"}));
        QVERIFY(clickLeftIn(ytlPrice, 1));
        QVERIFY(until([&] { return QApplication::focusWidget() == ytlPrice; }));
        QCOMPARE(texts().first(), QString("1.234.567"));
        QVERIFY(xdotool({"keyup", "shift"}));
        QVERIFY(until([&] { return texts().first() == "1.230.000"; }));
        QCOMPARE(texts(), QStringList({"1.230.000", "1,23", "0", "0,00", "1.230.000", "1,23"}));
        QVERIFY(windows->reported.isEmpty());
    }
};

TUTARIX_QTEST_MAIN(XInputTest)
#include "XInputTest.moc"
