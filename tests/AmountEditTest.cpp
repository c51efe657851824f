/*
 * Sends synthetic key, mouse and clipboard input to an amount field in a real window and checks
 * the shown text, the caret, the refusals and the events of the model behind it. Each test starts
 * with makeWindow, which builds new models and widgets and resets the shared event log and
 * counters; cleanup takes the window down again. Input enters through the widget and is compared
 * on both sides, while values written to the model must appear in the widget. The typing and write
 * rows come from a shared table, so their expectations are not written here.
 */
#include "ui/controls/AmountEdit.h"
#include "ui/support/ErrorReporter.h"
#include "ui/support/WarningBell.h"

#include "QtTestMain.h"
#include "TypingRows.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <iterator>
#include <memory>

using namespace tutarix;

// QTest::addColumn and QFETCH carry values in a QVariant, which needs these enums registered as
// metatypes.
Q_DECLARE_METATYPE(tutarix::Decimals)
Q_DECLARE_METATYPE(tutarix::Editing)

// One field (and a second one to move the focus to) in a window of their own, over models of
// their own. The models' events are counted here: `changes` and `releases` in order.
class AmountEditTest : public QObject {
    Q_OBJECT

private:
    ErrorReporter errors{QStringLiteral("Tutarix")};
    std::unique_ptr<AmountFieldModel> model;
    std::unique_ptr<AmountFieldModel> otherModel;
    // Declared after the models, so it is destroyed before them and the fields never outlive the
    // models they were built over.
    std::unique_ptr<QWidget> window;
    // Both fields are owned by the window through Qt's parent link; the pointers are valid only
    // from makeWindow until the window is reset.
    AmountEdit* field = nullptr;
    AmountEdit* other = nullptr;
    QStringList events;
    int changes = 0;
    int releases = 0;

    void makeWindow(Decimals decimals, Editing editing = Editing::Editable) {
        // The old fields must go before their models are replaced below.
        window.reset();
        events.clear();
        changes = releases = 0;
        model = std::make_unique<AmountFieldModel>(decimals, editing, Separators{",", "."});
        otherModel =
            std::make_unique<AmountFieldModel>(decimals, Editing::Editable, Separators{",", "."});
        // Both handlers read the model's text while the event is being raised, so the log keeps
        // intermediate texts that the final state no longer shows.
        model->onChange = [this] {
            ++changes;
            events << "change " + QString::fromStdString(model->text());
        };
        model->onKeyUp = [this](ReleasedKey) {
            ++releases;
            events << "up " + QString::fromStdString(model->text());
        };
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        field = new AmountEdit(*model, errors, window.get());
        other = new AmountEdit(*otherModel, errors, window.get());
        layout->addWidget(field);
        layout->addWidget(other);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The window's activation gives the first field the focus but selects nothing; the
        // user's Tab into the field does.
        field->setFocus(Qt::TabFocusReason);
        // setFocus sends no focus event to a widget that already has the focus, so the selection
        // is made here. With everything selected, the first key typed replaces the initial 0 or
        // 0,00 instead of landing beside it.
        field->selectAll();
    }

private slots:
    // Qt Test runs this after every test function and every data row. The models stay until the
    // next makeWindow replaces them.
    void cleanup() { window.reset(); }

    // Keys into the field alone, each row as the model takes it too.
    void typing_data() {
        QTest::addColumn<Decimals>("decimals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        for (const test::typing::OneFieldRow& row : test::typing::OneField) {
            QTest::newRow(row.name)
                << row.decimals << QString(row.keys) << QString(row.shown) << row.refused;
        }
    }

    void typing() {
        QFETCH(Decimals, decimals);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        makeWindow(decimals);
        // The spy needs the field that makeWindow creates, so it can only be set up after that
        // call.
        QSignalSpy refused(field, &AmountEdit::refused);
        QTest::keyClicks(field, keys);
        QCOMPARE(field->text(), shown);
        QCOMPARE(refused.count(), beeps);
    }

    void changeIsRaisedAtEveryTextChangeAndKeyUpBeforeTheRegrouping() {
        makeWindow(Decimals::AsNeeded);
        QTest::keyClicks(field, "1234");
        // Each key gives a change and then a key-up with the same text. Only after the last key-up
        // does 1234 become 1.234, which adds a ninth event, a change with no key-up of its own.
        QCOMPARE(events, QStringList({"change 1", "up 1", "change 12", "up 12", "change 123",
                                      "up 123", "change 1234", "up 1234", "change 1.234"}));
        // The caret stays at the end: behind the 4 it was at 4, and the inserted dot moves it to
        // 5.
        QCOMPARE(field->cursorPosition(), 5);
    }

    void enterBeepsInsertsNothingAndIsStillReleased() {
        makeWindow(Decimals::Two);
        QSignalSpy refused(field, &AmountEdit::refused);
        // Qt tells the main Return key from the keypad's Enter, so both are tried.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(refused.count(), 2);
        QCOMPARE(releases, 2);
        QCOMPARE(changes, 0);
        QCOMPARE(field->text(), QString("0,00"));
    }

    // The bell rings once for every refused character, the rings one after another.
    void aPasteIsTypedCharacterByCharacter() {
        makeWindow(Decimals::AsNeeded);
        QSignalSpy refused(field, &AmountEdit::refused);
        QApplication::clipboard()->setText("abc");
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), QString("0"));
        // The rings are spread over time, so the count reaches 3 only while the event loop runs;
        // QTRY_COMPARE keeps it running and polls.
        QTRY_COMPARE(refused.count(), 3);
        QCOMPARE(changes, 0);

        field->selectAll();
        QApplication::clipboard()->setText("1.234.567");
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), QString("1.234.567"));
        QCOMPARE(changes, 8); // seven digits, then the regrouping
        // The two pasted dots are refused as well, 3 + 2 = 5; the dots shown come from the
        // regrouping.
        QTRY_COMPARE(refused.count(), 5);

        // The refused letter leaves the selection; the first digit taken replaces it.
        field->selectAll();
        QApplication::clipboard()->setText("x9");
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), QString("9"));
        QTRY_COMPARE(refused.count(), 6);
        // QTRY_COMPARE stops as soon as the count matches, so a surplus ring would go unnoticed.
        // Waiting three intervals gives one time to arrive before the count is compared again.
        QTest::qWait(static_cast<int>(3 * WarningBell::Interval.count()));
        QCOMPARE(refused.count(), 6);
    }

    void cutAndCopyLeaveOutTheThousandsSeparators() {
        makeWindow(Decimals::AsNeeded);
        QTest::keyClicks(field, "1234567");
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("1234567"));
        QTest::keySequence(field, QKeySequence::Cut);
        QCOMPARE(QApplication::clipboard()->text(), QString("1234567"));
        QCOMPARE(field->text(), QString(""));
        // The emptied field is not filled up with a 0, yet its value reads as zero.
        QCOMPARE(model->value(), 0.0L);
    }

    void backspaceStepsOverAThousandsSeparator() {
        makeWindow(Decimals::AsNeeded);
        QTest::keyClicks(field, "1234");
        // Behind the dot, Backspace must take the 1 before it. Removing the dot alone would leave
        // 1234, which is the same amount.
        field->setCursorPosition(2); // 1.|234
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString("234"));
    }

    void aReadOnlyFieldTakesWritesButNoTyping() {
        makeWindow(Decimals::Two, Editing::ReadOnly);
        QSignalSpy refused(field, &AmountEdit::refused);
        QTest::keyClicks(field, "5");
        QTest::keyClick(field, Qt::Key_Backspace);
        QApplication::clipboard()->setText("7");
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), QString("0,00"));
        // One refusal each for the digit, the Backspace and the single pasted character.
        QCOMPARE(refused.count(), 3);
        // ReadOnly stops the user's edits only; a value written to the model still reaches the
        // screen, and copying still works.
        model->setValue(-0.77L);
        QCOMPARE(field->text(), QString("-0,77"));
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("-0,77"));
    }

    // An edit of the line edit's own, which the model never sees, is refused: the field beeps and
    // shows the model's text again. Moving the caret is the line edit's, and the model follows.
    void theLineEditsOwnEditsAreRefused() {
        makeWindow(Decimals::AsNeeded);
        QTest::keyClicks(field, "1234");
        QSignalSpy refused(field, &AmountEdit::refused);
        QTest::keySequence(field, QKeySequence::DeleteStartOfWord);
        QCOMPARE(field->text(), QString("1.234"));
        // Putting a text back into a line edit can move its caret, so the caret is checked along
        // with the text.
        QCOMPARE(field->cursorPosition(), static_cast<int>(model->caret()));
        QCOMPARE(refused.count(), 1);
        QTest::keyClick(field, Qt::Key_Home);
        QCOMPARE(field->cursorPosition(), 0);
        QCOMPARE(model->caret(), std::size_t{0});
        QCOMPARE(refused.count(), 1);
    }

    // Which keys the field keeps from the window's shortcuts: those a line edit keeps, editable
    // or read-only alike.
    void keysKeptFromShortcutsAsALineEditKeepsThem_data() {
        QTest::addColumn<Editing>("editing");
        for (const Editing editing : {Editing::Editable, Editing::ReadOnly})
            QTest::newRow(editing == Editing::ReadOnly ? "read-only" : "editable") << editing;
    }

    void keysKeptFromShortcutsAsALineEditKeepsThem() {
        QFETCH(Editing, editing);
        makeWindow(Decimals::AsNeeded, editing);
        // Serves as the reference the field is compared with. Being local, it is destroyed before
        // cleanup deletes the window, and it leaves its parent's child list as it goes, so it is
        // not deleted twice.
        QLineEdit plain(window.get());
        plain.setReadOnly(editing == Editing::ReadOnly);
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
        };
        const Key keys[] = {
            {Qt::Key_5, Qt::NoModifier, "5"},           {Qt::Key_5, Qt::KeypadModifier, "5"},
            {Qt::Key_E, Qt::ShiftModifier, "E"},        {Qt::Key_Minus, Qt::NoModifier, "-"},
            {Qt::Key_Backspace, Qt::NoModifier, "\b"},  {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
            {Qt::Key_Backspace, Qt::ShiftModifier, ""}, {Qt::Key_Left, Qt::NoModifier, ""},
            {Qt::Key_Home, Qt::ShiftModifier, ""},      {Qt::Key_Return, Qt::NoModifier, "\r"},
            {Qt::Key_Escape, Qt::NoModifier, ""},       {Qt::Key_Tab, Qt::NoModifier, "\t"},
            {Qt::Key_C, Qt::ControlModifier, "\x03"},   {Qt::Key_X, Qt::ControlModifier, "\x18"},
            {Qt::Key_V, Qt::ControlModifier, "\x16"},   {Qt::Key_Z, Qt::ControlModifier, "\x1a"},
            {Qt::Key_A, Qt::ControlModifier, "\x01"},   {Qt::Key_P, Qt::ControlModifier, "\x10"},
            {Qt::Key_S, Qt::ControlModifier, "\x13"},
        };
        // Qt offers a key to the focused widget as a ShortcutOverride before it looks for a
        // matching shortcut; accepting the offer claims the key as ordinary input.
        const auto kept = [](QWidget* target, const Key& key) {
            QKeyEvent offered(QEvent::ShortcutOverride, key.key, key.modifiers,
                              QString::fromLatin1(key.text));
            // A new event starts out accepted, so without this an offer that nobody handled would
            // count as kept.
            offered.ignore();
            QApplication::sendEvent(target, &offered);
            return offered.isAccepted();
        };
        for (const Key& key : keys) {
            const QString name = QKeySequence(key.modifiers | key.key).toString();
            QVERIFY2(kept(field, key) == kept(&plain, key), qPrintable(name));
        }
        // Ctrl+S has to stay the last row, as it is picked by position. It must not be kept at
        // all, which shows that the comparison above does not pass merely because both widgets
        // keep everything.
        QVERIFY(!kept(field, keys[std::size(keys) - 1]));
    }

    void focusSelectsAllAndItsLossTidies() {
        makeWindow(Decimals::AsNeeded);
        QTest::keyClicks(field, "1E2");
        // Drops the changes made by typing, so that the count below covers only the tidying from
        // 1E2 to 100.
        changes = 0;
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->text(), QString("100"));
        QCOMPARE(changes, 1);
        QVERIFY(other->hasFocus());
        QCOMPARE(other->selectedText(), QString("0"));

        // A click into the field selects its whole text rather than placing the caret.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), QString("100"));
    }

    // The writes in turn, each as the model takes it too; the field shows what its model holds.
    void aWriteReplacesTheTextOnlyWhenItsFormDiffers() {
        makeWindow(Decimals::Two);
        for (const test::typing::WriteStep& step : test::typing::WritesInTurn) {
            model->setValue(step.amount);
            QCOMPARE(field->text(), QString(step.shown));
            // The expected count is a running total since makeWindow, so the rows depend on one
            // another and must run in table order.
            QCOMPARE(changes, step.changes);
        }
        QCOMPARE(releases, 0);
    }
};

// The Q_OBJECT class is defined in a source file, so moc's output for it has to be included here,
// after the class.
TUTARIX_QTEST_MAIN(AmountEditTest)
#include "AmountEditTest.moc"
