#include "ui/controls/AmountEdit.h"
#include "ui/controls/ShadowButton.h"
#include "ui/support/ErrorReporter.h"
#include "ui/support/WarningBell.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"
#include "TypingRows.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

using namespace tutarix;
using namespace tutarix::test::typing;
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

// What the error box says of an amount that the YTL words cannot name.
QString BeyondTheYtlWords(const char* amount) {
    return QString::fromStdString(test::typing::BeyondTheYtlWords(amount)) + ".";
}

} // namespace

Q_DECLARE_METATYPE(Activation)
Q_DECLARE_METATYPE(Input)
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

    void open(const Separators& separators) {
        QVERIFY(ShownWindows::reopen(windows, separators));
        form = &windows->main;
        QCOMPARE(QApplication::focusWidget(), windows->field(Field::TlPrice));
    }

    // The error reporter's own QMessageBox from here on.
    void showRealBoxes() { windows->errors.show = nullptr; }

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

    // Keys pressed and released in turn where the focus is. "~" repeats the key before it as a
    // held key does, its release coming after the repeats; "k" is the keypad's decimal key,
    // `keypad` the key that the layout puts there; "H" is Home, "R" the right arrow key, "S"
    // Shift+Right, "A" Ctrl+A and "B" Backspace; "C" is a click at the left edge of the focused
    // field, before its first character.
    void type(const QString& keys, Qt::Key keypad = Qt::Key_Period) {
        const auto named = [](const QChar key) {
            switch (key.unicode()) {
            case u'H':
                return Qt::Key_Home;
            case u'R':
            case u'S':
                return Qt::Key_Right;
            case u'B':
                return Qt::Key_Backspace;
            default:
                return Qt::Key(0);
            }
        };
        // Ctrl+A as a keyboard gives it, with its control character.
        const auto selectAll = [this](QTest::KeyAction action) {
            QTest::sendKeyEvent(action, focused(), Qt::Key_A, QString(QChar(1)),
                                Qt::ControlModifier);
        };
        const auto modifiers = [](const QChar key) {
            return key == u'S' ? Qt::ShiftModifier : Qt::NoModifier;
        };
        const auto release = [this, keypad, named, modifiers, selectAll](const QChar key) {
            if (key == u'A')
                selectAll(QTest::Release);
            else if (key == u'k')
                QTest::keyRelease(focused(), keypad, Qt::KeypadModifier);
            else if (named(key))
                QTest::keyRelease(focused(), named(key), modifiers(key));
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
            if (key == u'C') {
                QWidget* field = focused();
                QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
                held = QChar();
            } else if (key == u'A') {
                selectAll(QTest::Press);
            } else if (key == u'k') {
                QTest::keyPress(focused(), keypad, Qt::KeypadModifier);
            } else if (named(key)) {
                QTest::keyPress(focused(), named(key), modifiers(key));
            } else {
                QTest::keyPress(focused(), key.toLatin1());
            }
        }
        release(held);
    }

    // What a row gives the focused field: keys, Ctrl+V, or "Tümünü Seç" and "Yapıştır" from the
    // field's own menu; then the keys after it.
    void give(Input input, const QString& text, const QString& keysAfter) {
        switch (input) {
        case Input::Keys:
            type(text);
            break;
        case Input::CtrlV:
            paste(text);
            break;
        case Input::MenuPaste: {
            QWidget* field = focused();
            QApplication::clipboard()->setText(text);
            for (const QString choice : {"Tümünü Seç", "Yapıştır"}) {
                QVERIFY2(ShownWindows::rightClick(field, QPoint(5, 5), choice).chosen,
                         qPrintable(choice));
            }
            break;
        }
        }
        type(keysAfter);
    }

    // The bell rings `rings` times, the first at once and the others apart, and no more.
    static void expectRings(const QSignalSpy& rung, int rings) {
        QTRY_COMPARE(rung.count(), rings);
        QTest::qWait(static_cast<int>(3 * WarningBell::Interval.count()));
        QCOMPARE(rung.count(), rings);
    }

    // Ctrl+V over the focused field's text, which the Tab into it selected.
    void paste(const QString& clipboard) { windows->paste(clipboard); }

    void clickAbout() {
        auto* button = windows->mainChild<ShadowButton>(QStringLiteral("VrShadowButton2"));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->faceRect().center());
    }

private slots:
    void init() { open(Separators{",", "."}); }

    void cleanup() { windows.reset(); }

    // The program rewrites the YTL field being typed in at every release; the caret stays on
    // the digit it was after.
    void caretKeepsItsDigitThroughRewrites_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("shown");
        for (const RewriteRow& row : Rewrites) {
            QTest::newRow(row.name) << row.field << QString(row.keys) << int(row.caret)
                                    << ShownWindows::listed(row.texts);
        }
    }

    void caretKeepsItsDigitThroughRewrites() {
        QFETCH(Field, field);
        QFETCH(QString, keys);
        QFETCH(int, caret);
        QFETCH(QStringList, shown);
        QVERIFY(windows->tabTo(field));
        type(keys);
        QCOMPARE(texts(), shown);
        QCOMPARE(windows->field(field)->cursorPosition(), caret);
        QVERIFY(windows->reported.isEmpty());
    }

    // Another window taking the activation and giving it back neither selects the field's text,
    // which the next key would replace, nor tidies it: the About window, an error box or
    // another program's window.
    void activationNeitherSelectsNorTidies_data() {
        QTest::addColumn<Activation>("activation");
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("shown");
        const std::pair<Activation, const char*> activations[] = {
            {Activation::About, "About window"},
            {Activation::ErrorBox, "error box"},
            {Activation::OtherWindow, "other window"}};
        for (const auto& [activation, by] : activations) {
            for (const ActivationRow& row : Activations) {
                QTest::addRow("%s, %s", by, row.name)
                    << activation << row.field << QString(row.before) << QString(row.after)
                    << ShownWindows::listed(row.texts);
            }
        }
    }

    void activationNeitherSelectsNorTidies() {
        QFETCH(Activation, activation);
        QFETCH(Field, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, shown);
        QVERIFY(windows->tabTo(field));
        type(before);
        switch (activation) {
        case Activation::About: {
            ModalCloser closer(windows->errors, form);
            clickAbout();
            QCOMPARE(closer.windows, 1);
            QVERIFY(windows->madeAbout());
            QVERIFY(!windows->madeAbout()->isVisible());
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
        QCOMPARE(focused(), windows->field(field));
        QVERIFY(!windows->field(field)->hasSelectedText());
        type(after);
        QCOMPARE(texts(), shown);
    }

    // One box, and the release of the failing key, which comes after the box, converts nothing
    // again.
    void aFailingKeyShowsOneBox() {
        showRealBoxes();
        ModalCloser closer(windows->errors, form);
        type(QString::fromStdString(TwentyFiveSevens.keys));
        QCOMPARE(closer.boxes, QStringList{BeyondTheYtlWords(TwentyFiveSevens.named)});
        QCOMPARE(texts(), ShownWindows::listed(TwentyFiveSevens.texts));
    }

    // The error box bears the program's title and names the amount as the field shows it; what
    // was done before the failing step stays, and after OK the window goes on.
    void theErrorBoxAndTheWindowAfterIt() {
        showRealBoxes();
        ModalCloser closer(windows->errors, form);
        type(QString::fromStdString(OneE24.keys));
        QCOMPARE(closer.titles, QStringList{"example.com (Tutarix)"});
        QCOMPARE(closer.boxes, QStringList{BeyondTheYtlWords(OneE24.named)});
        QCOMPARE(texts(), ShownWindows::listed(OneE24.texts));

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
        const QStringList oneBox{BeyondTheYtlWords(OneE24.named)};
        {
            ModalCloser closer(windows->errors, form);
            type(QString::fromStdString(OneE24.keys));
            QCOMPARE(closer.boxes, oneBox);
        }
        QVERIFY(QTest::qWaitForWindowActive(form));
        ModalCloser closer(windows->errors, form, by);
        AmountEdit* ytlPrice = windows->field(Field::YtlPrice);
        QTest::keyPress(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), ytlPrice);
        QTest::keyRelease(focused(), Qt::Key_Tab);
        QCOMPARE(closer.boxes, oneBox);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(focused(), ytlPrice);
        QTest::keyRelease(focused(), static_cast<Qt::Key>(key));
        QCOMPARE(closer.boxes.size(), 1);
        QCOMPARE(texts(), ShownWindows::listed(OneE24.texts));
    }

    // Digits typed past the integer digits that the display form shows keep making the amount
    // ten times larger plus the digit: plain while the field has the focus, the exponent form
    // once it is left.
    void pastTheDisplayedDigitsTheAmountIsKept_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("left");
        for (const LongRow& row : LongDigits) {
            QTest::newRow(row.name)
                << row.field << QString(row.keys) << row.refused << ShownWindows::listed(row.typed)
                << ShownWindows::listed(row.left);
        }
    }

    void pastTheDisplayedDigitsTheAmountIsKept() {
        QFETCH(Field, field);
        QFETCH(QString, keys);
        QFETCH(int, beeps);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, left);
        QVERIFY(windows->tabTo(field));
        QSignalSpy refused(windows->field(field), &AmountEdit::refused);
        type(keys);
        QCOMPARE(refused.count(), beeps);
        QCOMPARE(texts(), typed);
        tab();
        QCOMPARE(texts(), left);
        QVERIFY(windows->reported.isEmpty());
    }

    // The keypad's decimal key types the window's decimal separator, whatever the layout puts on
    // it: here the thousands separator, as far from it as a key can be. The other separator
    // typed as a character is refused with a beep.
    void keypadDecimalKey_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("shown");
        for (const KeypadRow& row : Keypad) {
            QTest::newRow(row.name)
                << (row.separators.decimal == English.decimal) << row.field << QString(row.keys)
                << row.refused << ShownWindows::listed(row.texts);
        }
    }

    void keypadDecimalKey() {
        QFETCH(bool, english);
        QFETCH(Field, field);
        QFETCH(QString, keys);
        QFETCH(int, beeps);
        QFETCH(QStringList, shown);
        if (english)
            open(English);
        QVERIFY(windows->tabTo(field));
        QSignalSpy refused(windows->field(field), &AmountEdit::refused);
        type(keys, english ? Qt::Key_Comma : Qt::Key_Period);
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
        const QString overflow = QString::fromStdString(Overflow) + ".";
        const QString recorded = "example.com (Tutarix) | " + overflow;
        for (const PasteRow& row : LongPastes) {
            QStringList reported;
            for (std::size_t i = 0; i < row.reports; ++i)
                reported << (row.boxes ? overflow : recorded);
            QTest::newRow(row.name) << int(row.digits) << row.boxes << reported;
        }
    }

    void aLongPasteTakesTheLargestAmountsDigits() {
        QFETCH(int, digits);
        QFETCH(bool, realBoxes);
        QFETCH(QStringList, reported);
        QVERIFY(windows->tabTo(Field::YtlPrice));
        QSignalSpy refused(windows->field(Field::YtlPrice), &AmountEdit::refused);
        if (realBoxes) {
            showRealBoxes();
            ModalCloser closer(windows->errors, form);
            paste("1" + QString(digits - 1, u'0'));
            QCOMPARE(closer.boxes, reported);
        } else {
            paste("1" + QString(digits - 1, u'0'));
            QCOMPARE(windows->reported, reported);
        }
        expectRings(refused, static_cast<int>(WarningBell::MostRings));
        QCOMPARE(texts(), ShownWindows::listed(AfterALongPaste()));
    }

    // "-" right after an exponent's "E" is the exponent's sign, typed or pasted; a YTL field
    // goes on with a pasted exponent rounded as it shows it.
    void theExponentsSign_data() { inputRows(ExponentSigns); }
    void theExponentsSign() { giveTheRow(); }

    // A sign typed over a selected text stays for the digits after it, and a lone 0 gives way
    // to the first digit typed on either side of it.
    void signsAndLoneZeros_data() { inputRows(SignsAndZeros); }
    void signsAndLoneZeros() { giveTheRow(); }

    // Erasing a pasted exponent's "E" would join its digits to the number's, beyond those that
    // the TL twin keeps: refused. With V held down, the paste has not converted yet, and the
    // exponent keeps the zeros that its display form leaves out.
    void theEOfAPastedExponentJoinsNoDigitsToTheNumber() {
        QVERIFY(windows->tabTo(Field::YtlPrice));
        AmountEdit* ytl = windows->field(Field::YtlPrice);
        QSignalSpy refused(ytl, &AmountEdit::refused);
        QApplication::clipboard()->setText("8E000000000000013");
        QTest::keyPress(ytl, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ytl->text(), QString("8E000000000000013"));
        QTest::keyPress(ytl, Qt::Key_Home);
        QTest::keyPress(ytl, Qt::Key_Right);
        QTest::keyPress(ytl, Qt::Key_Delete);
        QCOMPARE(ytl->text(), QString("8E000000000000013"));
        QCOMPARE(refused.count(), 1);
        QTest::keyRelease(ytl, Qt::Key_Delete);
        QTest::keyRelease(ytl, Qt::Key_Right);
        QTest::keyRelease(ytl, Qt::Key_Home);
        QTest::keyRelease(ytl, Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(ytl, Qt::Key_Control);
        QCOMPARE(texts(), ShownWindows::listed(PriceOnly("8E19", "80.000.000.000.000,00")));
    }

    // A decimal separator typed among grouped digits leaves the thousands separators after it
    // among its decimals, which the reading takes whole: a YTL field refuses it where they would
    // be more than two. Between a key's press and its release the field is not written back, so
    // Delete held down leaves its text without decimals.
    void aDecimalSeparatorAmongGroupedDigits() {
        QVERIFY(windows->tabTo(Field::YtlPrice));
        AmountEdit* ytl = windows->field(Field::YtlPrice);
        QSignalSpy refused(ytl, &AmountEdit::refused);
        type("1234567");
        QCOMPARE(ytl->text(), QString("1.234.567,00"));
        QTest::keyPress(ytl, Qt::Key_Delete);
        QTest::keyPress(ytl, Qt::Key_Home);
        QTest::keyPress(ytl, ',');
        QCOMPARE(ytl->text(), QString("1.234.56700"));
        QCOMPARE(refused.count(), 1);
        QTest::keyRelease(ytl, ',');
        QTest::keyRelease(ytl, Qt::Key_Home);
        QTest::keyRelease(ytl, Qt::Key_Delete);
        QCOMPARE(texts(), ShownWindows::listed(PriceOnly("123.456.700.000.000", "123.456.700,00")));
    }

    // A paste rings the bell once for every character refused, and the rest goes in.
    void aRingForEveryRefusedCharacter_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("rings");
        QTest::addColumn<QStringList>("shown");
        for (const RefusedPasteRow& row : RefusedPastes) {
            const auto rings = std::min(row.refused, WarningBell::MostRings);
            QTest::newRow(row.name) << row.field << QString(row.pasted) << int(rings)
                                    << ShownWindows::listed(row.texts);
        }
    }

    void aRingForEveryRefusedCharacter() {
        QFETCH(Field, field);
        QFETCH(QString, pasted);
        QFETCH(int, rings);
        QFETCH(QStringList, shown);
        QVERIFY(windows->tabTo(field));
        QSignalSpy refused(windows->field(field), &AmountEdit::refused);
        paste(pasted);
        expectRings(refused, rings);
        QCOMPARE(texts(), shown);
    }

private:
    template <std::size_t N> static void inputRows(const InputRow (&rows)[N]) {
        QTest::addColumn<Field>("field");
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keysAfter");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("shown");
        for (const InputRow& row : rows) {
            QTest::newRow(row.name)
                << row.field << row.input << QString(row.text) << QString(row.keysAfter)
                << row.refused << ShownWindows::listed(row.texts);
        }
    }

    void giveTheRow() {
        QFETCH(Field, field);
        QFETCH(Input, input);
        QFETCH(QString, text);
        QFETCH(QString, keysAfter);
        QFETCH(int, beeps);
        QFETCH(QStringList, shown);
        QVERIFY(windows->tabTo(field));
        QSignalSpy refused(windows->field(field), &AmountEdit::refused);
        give(input, text, keysAfter);
        QCOMPARE(texts(), shown);
        QCOMPARE(refused.count(), beeps);
        QVERIFY(windows->reported.isEmpty());
    }
};

TUTARIX_QTEST_MAIN(TypingTest)
#include "TypingTest.moc"
