#include "ui/controls/AmountEdit.h"
#include "ui/controls/ShadowButton.h"
#include "ui/support/ErrorReporter.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using namespace tutarix;
using test::ShownWindows;

namespace {

enum class Activation { About, ErrorBox, OtherWindow };
enum class CloseBy { Ok, Enter, Esc };

// Closes every modal window that opens while it lives, as the user would: an error box by its
// button or by a key pressed in it, another window by its close box. Then it activates the
// window under it again, as a window manager does (the offscreen platform does not). It records
// what each error box said. Past a few boxes the reporter shows no more of them, so that a box
// that kept coming back could not hang the test.
class ModalCloser : public QObject {
public:
    ModalCloser(ErrorReporter& reporter, QWidget* under, CloseBy by = CloseBy::Ok)
        : m_reporter(reporter)
        , m_under(under)
        , m_by(by) {
        connect(&m_timer, &QTimer::timeout, this, &ModalCloser::closeWhatIsOpen);
        m_timer.start(10);
    }

    QStringList boxes;
    QStringList titles;
    int windows = 0;

private:
    static constexpr int Limit = 5;

    void closeWhatIsOpen() {
        // A window takes keys and clicks once it is active, and only then has the one under it
        // lost the activation.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->isActiveWindow())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ++windows;
            modal->close();
            QApplication::setActiveWindow(m_under);
            return;
        }
        boxes << box->text();
        titles << box->windowTitle();
        if (boxes.size() >= Limit) {
            m_reporter.show = [this](const QString&, const QString& text) {
                boxes << text;
            };
        }
        QWidget* keys = box->focusWidget() ? box->focusWidget() : box;
        switch (m_by) {
        case CloseBy::Ok:
            box->accept();
            break;
        case CloseBy::Enter:
            QTest::keyPress(keys, Qt::Key_Return);
            break;
        case CloseBy::Esc:
            QTest::keyPress(keys, Qt::Key_Escape);
            break;
        }
        // The box closes on the press; its release goes to whatever has the focus then.
        if (box->isVisible()) {
            QTest::qFail("the error box stayed open after the key's press", __FILE__, __LINE__);
            box->reject();
        }
        QApplication::setActiveWindow(m_under);
    }

    ErrorReporter& m_reporter;
    QWidget* m_under;
    CloseBy m_by;
    QTimer m_timer;
};

// The six fields' texts with Turkish separators when only the price is typed: the balance is the
// price.
QStringList PriceOnly(const QString& tl, const QString& ytl) {
    return {tl, ytl, "0", "0,00", tl, ytl};
}

// The same when only the paid amount is typed: the balance is less than nothing by that amount.
QStringList PaidOnly(const QString& tl, const QString& ytl) {
    return {"0", "0,00", tl, ytl, "-" + tl, "-" + ytl};
}

} // namespace

Q_DECLARE_METATYPE(Activation)
Q_DECLARE_METATYPE(CloseBy)

// The main window keeps what the user types, through the program's own rewrites of the field,
// other windows taking the activation, error boxes and long pastes. Every row ends by comparing
// the six fields' texts, in tab order.
class TypingTest : public QObject {
    Q_OBJECT

private:
    // Their reporter records what it is given, until showRealBoxes().
    std::unique_ptr<ShownWindows> windows;
    MainWindow* form = nullptr;
    AboutWindow* about = nullptr;

    void open(const Separators& separators) {
        windows.reset();
        windows = std::make_unique<ShownWindows>(separators);
        form = &windows->main;
        about = &windows->about;
        QVERIFY(windows->show());
        QCOMPARE(QApplication::focusWidget(), field(1));
    }

    // The error reporter's own QMessageBox from here on.
    void showRealBoxes() { windows->errors.show = nullptr; }

    AmountEdit* field(int number) const { return windows->field(number); }

    QStringList texts() const { return windows->texts(); }

    // Where the keyboard's events go. Without a focus widget the row fails, and the keys go to
    // the window rather than ending the whole program.
    QWidget* focused() const {
        if (QWidget* widget = QApplication::focusWidget())
            return widget;
        QTest::qFail("no widget has the focus", __FILE__, __LINE__);
        return form;
    }

    void tab() { windows->tab(); }
    void tabTo(int number) { QVERIFY(windows->tabTo(number)); }

    // Keys pressed and released in turn where the focus is. "~" repeats the key before it as a
    // held key does, its release coming after the repeats; "k" is the keypad's decimal key,
    // `keypad` the key that the layout puts there.
    void type(const QString& keys, Qt::Key keypad = Qt::Key_Period) {
        const auto release = [this, keypad](const QChar key) {
            if (key == u'k')
                QTest::keyRelease(focused(), keypad, Qt::KeypadModifier);
            else if (!key.isNull())
                QTest::keyRelease(focused(), key.toLatin1());
        };
        QChar held;
        for (const QChar key : keys) {
            if (key == u'~') {
                QKeyEvent repeat(QEvent::KeyPress, QTest::asciiToKey(held.toLatin1()),
                                 Qt::NoModifier, QString(held), true);
                QApplication::sendEvent(focused(), &repeat);
                continue;
            }
            release(held);
            held = key;
            if (key == u'k')
                QTest::keyPress(focused(), keypad, Qt::KeypadModifier);
            else
                QTest::keyPress(focused(), key.toLatin1());
        }
        release(held);
    }

    // Ctrl+V over the focused field's text, which the Tab into it selected.
    void paste(const QString& clipboard) { windows->paste(clipboard); }

    void clickAbout() {
        auto* button = windows->mainChild<ShadowButton>(QStringLiteral("VrShadowButton2"));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->faceRect().center());
    }

    static QString beyondTheYtlWords(const char* amount) {
        return QStringLiteral("'%1' is beyond the range of the YTL words.").arg(amount);
    }

private slots:
    void init() { open(Separators{",", "."}); }

    void cleanup() { windows.reset(); }

    // The program rewrites the YTL field being typed in at every release; the caret stays on
    // the digit it was after.
    void caretKeepsItsDigitThroughRewrites_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("price 15000") << 2 << "15000" << PriceOnly("15.000.000.000", "15.000,00");
        QTest::newRow("price 1234,56") << 2 << "1234,56" << PriceOnly("1.234.560.000", "1.234,56");
        QTest::newRow("price 6508,32") << 2 << "6508,32" << PriceOnly("6.508.320.000", "6.508,32");
        QTest::newRow("paid 15000") << 4 << "15000" << PaidOnly("15.000.000.000", "15.000,00");
        QTest::newRow("paid 1234,56") << 4 << "1234,56" << PaidOnly("1.234.560.000", "1.234,56");
        QTest::newRow("paid 6508,32") << 4 << "6508,32" << PaidOnly("6.508.320.000", "6.508,32");
        // 1, then 5 held down: three repeated presses and one release.
        QTest::newRow("price 1 then 5 held")
            << 2 << "15~~~" << PriceOnly("15.555.000.000", "15.555,00");
    }

    void caretKeepsItsDigitThroughRewrites() {
        QFETCH(int, number);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        tabTo(number);
        type(keys);
        QCOMPARE(texts(), shown);
        QVERIFY(windows->reported.isEmpty());
    }

    // Another window taking the activation and giving it back neither selects the field's text,
    // which the next key would replace, nor tidies it.
    void activationNeitherSelectsNorTidies_data() {
        QTest::addColumn<Activation>("activation");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("shown");
        const QStringList fifteenHundred = PriceOnly("1.500", "0,00");
        // Tidied, 1E1 would turn to 10 and the 2 would follow it.
        const QStringList exponent = {"1E12", "1.000.000,00",      "0",
                                      "0,00", "1.000.000.000.000", "1.000.000,00"};
        QTest::newRow("About window") << Activation::About << "15"
                                      << "00" << fifteenHundred;
        QTest::newRow("error box") << Activation::ErrorBox << "15"
                                   << "00" << fifteenHundred;
        QTest::newRow("other window") << Activation::OtherWindow << "15"
                                      << "00" << fifteenHundred;
        QTest::newRow("About window, exponent") << Activation::About << "1E1"
                                                << "2" << exponent;
        QTest::newRow("error box, exponent") << Activation::ErrorBox << "1E1"
                                             << "2" << exponent;
        QTest::newRow("other window, exponent") << Activation::OtherWindow << "1E1"
                                                << "2" << exponent;
    }

    void activationNeitherSelectsNorTidies() {
        QFETCH(Activation, activation);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, shown);
        type(before);
        switch (activation) {
        case Activation::About: {
            ModalCloser closer(windows->errors, form);
            clickAbout();
            QCOMPARE(closer.windows, 1);
            QVERIFY(!about->isVisible());
            break;
        }
        case Activation::ErrorBox: {
            showRealBoxes();
            ModalCloser closer(windows->errors, form);
            windows->errors.report(QStringLiteral("A box over the field"));
            QCOMPARE(closer.boxes, QStringList{"A box over the field."});
            break;
        }
        case Activation::OtherWindow: {
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QApplication::setActiveWindow(form);
            break;
        }
        }
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(focused(), field(1));
        QVERIFY(!field(1)->hasSelectedText());
        type(after);
        QCOMPARE(texts(), shown);
    }

    // The 25th seven takes the TL price beyond the YTL words: one box, and the release of that
    // seven, which comes after the box, converts nothing again.
    void aFailingKeyShowsOneBox() {
        showRealBoxes();
        ModalCloser closer(windows->errors, form);
        type(QString(25, u'7'));
        QCOMPARE(closer.boxes, QStringList{beyondTheYtlWords("7,77777777777778E18")});
        // The release came after the box: the last seven is not grouped yet. The conversion
        // stopped before the balance, which is still that of 24 sevens.
        QCOMPARE(texts(), QStringList({"777.777.777.777.777.777.777.7777", "7,77777777777778E18",
                                       "0", "0,00", "7,77777777777778E23", "7,77777777777778E17"}));
    }

    // The error box bears the program's title and names the amount as the field shows it; what
    // was done before the failing step stays, and after OK the window goes on.
    void theErrorBoxAndTheWindowAfterIt() {
        showRealBoxes();
        ModalCloser closer(windows->errors, form);
        type("1E24");
        QCOMPARE(closer.titles, QStringList{"example.com (Tutarix)"});
        QCOMPARE(closer.boxes, QStringList{beyondTheYtlWords("1E18")});
        QCOMPARE(texts(), QStringList({"1E24", "1E18", "0", "0,00", "100", "0,00"}));

        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::keyClick(focused(), '1');
        QCOMPARE(closer.boxes.size(), 1);
        QCOMPARE(texts(), QStringList({"1E21", "1E15", "0", "0,00", "1E21", "1E15"}));
    }

    // The release of the Tab into the YTL price fails; the key that closes the box goes down in
    // the box and comes up in the field, where it must not convert again.
    void aBoxClosedByAKeyDoesNotComeBack_data() {
        QTest::addColumn<CloseBy>("by");
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << CloseBy::Enter << int(Qt::Key_Return);
        QTest::newRow("Esc") << CloseBy::Esc << int(Qt::Key_Escape);
    }

    void aBoxClosedByAKeyDoesNotComeBack() {
        QFETCH(CloseBy, by);
        QFETCH(int, key);
        showRealBoxes();
        {
            ModalCloser closer(windows->errors, form);
            type("1E24");
            QCOMPARE(closer.boxes, QStringList{beyondTheYtlWords("1E18")});
        }
        QVERIFY(QTest::qWaitForWindowActive(form));
        ModalCloser closer(windows->errors, form, by);
        QTest::keyPress(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), field(2));
        QTest::keyRelease(focused(), Qt::Key_Tab);
        QCOMPARE(closer.boxes, QStringList{beyondTheYtlWords("1E18")});
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(focused(), field(2));
        QTest::keyRelease(focused(), static_cast<Qt::Key>(key));
        QCOMPARE(closer.boxes.size(), 1);
        QCOMPARE(texts(), QStringList({"1E24", "1E18", "0", "0,00", "100", "0,00"}));
    }

    // Digits typed past the integer digits that the display form shows keep making the amount
    // ten times larger plus the digit: plain while the field has the focus, the exponent form
    // once it is left.
    void pastTheDisplayedDigitsTheAmountIsKept_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("TL 21 digits")
            << 1 << "123456789012345678912"
            << QStringList{"123.456.789.012.345.678.912", "1,23456789012346E14", "0", "0,00",
                           "1,23456789012346E20",         "1,23456789012346E14"}
            << QStringList{"1,23456789012346E20", "1,23456789012346E14", "0", "0,00",
                           "1,23456789012346E20", "1,23456789012346E14"};
        // The TL twin is written in its exponent form of 15 digits and read back: a 16th
        // significant digit would come back rounded into the others, and is refused.
        QTest::newRow("YTL 17 digits")
            << 2 << "12345678901234567"
            << QStringList{"1,23456789012345E20", "123.456.789.012.345,00", "0", "0,00",
                           "1,23456789012345E20", "1,23456789012345E14"}
            << QStringList{"1,23456789012345E20", "1,23456789012345E14", "0", "0,00",
                           "1,23456789012345E20", "1,23456789012345E14"};
    }

    void pastTheDisplayedDigitsTheAmountIsKept() {
        QFETCH(int, number);
        QFETCH(QString, keys);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, left);
        tabTo(number);
        type(keys);
        QCOMPARE(texts(), typed);
        tab();
        QCOMPARE(texts(), left);
        QVERIFY(windows->reported.isEmpty());
    }

    // The keypad's decimal key types the window's decimal separator whatever the layout puts on
    // it; the other separator typed as a character is refused with a beep.
    void keypadDecimalKey_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("keypad");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Turkish TL, keypad full stop")
            << false << 1 << "12k5" << int(Qt::Key_Period) << 0 << PriceOnly("12,5", "0,00");
        QTest::newRow("Turkish YTL, keypad full stop")
            << false << 2 << "12k5" << int(Qt::Key_Period) << 0 << PriceOnly("12.500.000", "12,50");
        QTest::newRow("English TL, keypad comma")
            << true << 3 << "12k5" << int(Qt::Key_Comma) << 0
            << QStringList{"0", "0.00", "12.5", "0.00", "-12.5", "0.00"};
        QTest::newRow("English YTL, keypad comma")
            << true << 4 << "1234k5" << int(Qt::Key_Comma) << 0
            << QStringList{"0", "0.00", "1,234,500,000", "1,234.50", "-1,234,500,000", "-1,234.50"};
        QTest::newRow("Turkish, plain full stop")
            << false << 1 << "12.5" << int(Qt::Key_Period) << 1 << PriceOnly("125", "0,00");
    }

    void keypadDecimalKey() {
        QFETCH(bool, english);
        QFETCH(int, number);
        QFETCH(QString, keys);
        QFETCH(int, keypad);
        QFETCH(int, beeps);
        QFETCH(QStringList, shown);
        if (english)
            open(Separators{".", ","});
        tabTo(number);
        QSignalSpy refused(field(number), &AmountEdit::refused);
        type(keys, static_cast<Qt::Key>(keypad));
        QCOMPARE(refused.count(), beeps);
        QCOMPARE(texts(), shown);
    }

    // A long paste into the YTL price takes the digits of the largest amount, however long the
    // clipboard; the releases of V and Ctrl each overflow the TL amount, the second no more once
    // a real box has taken the activation.
    void aLongPasteTakesTheLargestAmountsDigits_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("realBoxes");
        QTest::addColumn<QStringList>("reported");
        // The reporter records the caption as well; a box shows the text alone.
        const QString overflow = "Floating point overflow.";
        const QString recorded = "example.com (Tutarix) | " + overflow;
        QTest::newRow("10,000 digits") << 10000 << false << QStringList{recorded, recorded};
        QTest::newRow("100,000 digits") << 100000 << false << QStringList{recorded, recorded};
        QTest::newRow("100,000 digits, real boxes") << 100000 << true << QStringList{overflow};
    }

    void aLongPasteTakesTheLargestAmountsDigits() {
        QFETCH(int, digits);
        QFETCH(bool, realBoxes);
        QFETCH(QStringList, reported);
        tabTo(2);
        QSignalSpy refused(field(2), &AmountEdit::refused);
        if (realBoxes) {
            showRealBoxes();
            ModalCloser closer(windows->errors, form);
            paste("1" + QString(digits - 1, u'0'));
            QCOMPARE(closer.boxes, reported);
        } else {
            paste("1" + QString(digits - 1, u'0'));
            QCOMPARE(windows->reported, reported);
        }
        QCOMPARE(refused.count(), 1);
        QCOMPARE(texts(), QStringList({"0", "1" + QString(4932, u'0'), "0", "0,00", "0", "0,00"}));
    }
};

TUTARIX_QTEST_MAIN(TypingTest)
#include "TypingTest.moc"
