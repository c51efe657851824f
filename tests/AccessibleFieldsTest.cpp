#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"
#include "ui/controls/AmountEdit.h"
#include "ui/controls/ClickableControl.h"
#include "ui/controls/ShadowButton.h"
#include "ui/support/ErrorReporter.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

using namespace tutarix;
using test::ShownWindows;

namespace {

// How a screen reader writes into a field: AT-SPI's SetTextContents is a replace of the whole
// text, its CutText, PasteText and InsertText a delete or an insert; other bridges set the value.
enum class Write { Value, Replace, Insert, Delete };

// Which of Qt's three questions a row asks: the text before, at or after an offset.
enum class Around { Before, At, After };

// What a press on a control of the main window does, seen from outside.
enum class Effect { ClosesTheWindow, OpensAbout, OpensTheSite, WorksOutTheBalance };

// The state flags a screen reader reads from a field, by name.
QStringList Flags(const QAccessible::State& state) {
    // The names come out in the order of the calls below, and lists compare in order, so the rows
    // have to name their flags in this order too: "focusable" before "focused" before "editable".
    QStringList set;
    const auto add = [&set](bool on, const char* name) {
        if (on)
            set << QString::fromLatin1(name);
    };
    add(state.disabled, "disabled");
    add(state.invisible, "invisible");
    add(state.focusable, "focusable");
    add(state.focused, "focused");
    add(state.readOnly, "readOnly");
    add(state.editable, "editable");
    add(state.selectableText, "selectableText");
    return set;
}

// Gives an interface whose text and editing parts are both there, so callers use them without a
// check. It ends the whole run otherwise, because QVERIFY cannot return from a function that gives
// a value.
QAccessibleInterface* AccessibleOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible || !accessible->textInterface() || !accessible->editableTextInterface())
        qFatal("%s offers no text to a screen reader", qPrintable(widget->objectName()));
    return accessible;
}

// Taken from Qt instead of written out, so they are the very names under which the interfaces
// offer these actions.
const QString Press = QAccessibleActionInterface::pressAction();
const QString SetFocus = QAccessibleActionInterface::setFocusAction();

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    // The filter only watches the window; it owns nothing and is dropped by Qt when the counter is
    // destroyed.
    explicit ShowCounter(QWidget& window) { window.installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++shown;
        // False lets the event go on to the window, which is shown as usual.
        return false;
    }
};

// Keys on a field: typed, or a Tab pressed and released.
enum class Keys { Typed, Tab };

} // namespace

Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(tutarix::Editing)
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Around)
Q_DECLARE_METATYPE(Effect)

// What a screen reader reads from the amount fields and may do with them and with the window's
// controls, through the real main window: writes go through the fields' rules and convert as a
// key release would, and nothing acts where the mouse could not. Rows compare the six fields'
// texts in tab order.
class AccessibleFieldsTest : public QObject {
    Q_OBJECT

public slots:
    // Called by QDesktopServices through its name, so it must be a slot. It is a public one
    // because Qt Test runs the private slots as tests. It keeps the address in a list and no
    // browser is started.
    void openUrl(const QUrl& url) { opened << url; }

private:
    std::unique_ptr<ShownWindows> windows;
    QList<QUrl> opened;

    AmountEdit* field(Field which) const { return windows->field(which); }

    QStringList texts() const { return windows->texts(); }

    // The word labels of the price and balance rows, Windows-1254 bytes.
    QList<QByteArray> words() {
        Calculator& calculator = windows->calculator;
        QList<QByteArray> all;
        for (Row row : {Row::Price, Row::Balance})
            for (Currency currency : {Currency::Tl, Currency::Ytl})
                all << QByteArray::fromStdString(calculator.words(row, currency).text());
        return all;
    }

    // The same rows' amounts spelled as the converter spells them.
    QList<QByteArray> spelledAmounts() {
        // Spelled from the model's value and not from the shown text, so a label that was left
        // behind by a change of the amount is found out.
        const auto tl = [this](Field which) {
            return QByteArray::fromStdString(TlAmountToWords(field(which)->model().value()));
        };
        const auto ytl = [this](Field which) {
            return QByteArray::fromStdString(YtlAmountToWords(field(which)->model().value()));
        };
        return {tl(Field::TlPrice), ytl(Field::YtlPrice), tl(Field::TlBalance),
                ytl(Field::YtlBalance)};
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    // Tab from the TL price into the YTL price, its release there as the user's would be.
    void tabIntoTheYtlPrice() {
        // The focus is asked for again for the release: the press moves it, so the release arrives
        // at the YTL price. The TL price must have the focus before this is called.
        QTest::keyPress(focused(), Qt::Key_Tab);
        QTest::keyRelease(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), field(Field::YtlPrice));
    }

    // Runs `inside` while the About window is open as the program opens it, modal, then closes it.
    template <typename Inside> void withAboutOpen(Inside&& inside) {
        AboutWindow& about = windows->about();
        bool ran = false;
        QTimer opened;
        opened.setSingleShot(true);
        connect(&opened, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget() == &about)
                inside();
            ran = true;
            about.close();
        });
        opened.start(0);
        about.exec();
        QVERIFY(ran);
    }

    bool seen(Effect effect, const ShowCounter& aboutShows) {
        switch (effect) {
        case Effect::ClosesTheWindow:
            return !windows->main.isVisible();
        case Effect::OpensAbout:
            return aboutShows.shown > 0;
        case Effect::OpensTheSite:
            return opened == QList<QUrl>{QUrl(QStringLiteral("https://example.com/"))};
        case Effect::WorksOutTheBalance:
            break;
        }
        return windows->calculator.words(Row::Balance, Currency::Tl).text() == TlAmountToWords(0);
    }

    // Shared by two tests. The first amount is too wide for the YTL price and is cut, the second
    // fits. The shown text has its points and both decimals filled in: 1,5 becomes 1,50.
    static void amountRows() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("cut");
        QTest::newRow("ten integer digits") << "1234567890,12"
                                            << "1.234.567.890,12" << true;
        QTest::newRow("a short amount") << "1,5"
                                        << "1,50" << false;
    }

    // Types `keys` into the YTL price, entered by Tab, and shows it as the screen does.
    void typeIntoTheYtlPrice(const QString& keys) {
        // Entering by Tab selects the old 0,00, so the first key replaces it instead of being
        // added to it.
        tabIntoTheYtlPrice();
        QTest::keyClicks(field(Field::YtlPrice), keys);
        // repaint draws at once, where update would wait for the event loop, so the questions that
        // follow are put to a field that has drawn the new text.
        field(Field::YtlPrice)->repaint();
    }

private slots:
    void initTestCase() {
        // Both schemes are caught, so a press on the banner cannot start a browser whichever of
        // them its address uses.
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        QDesktopServices::setUrlHandler("http", this, "openUrl");
    }

    void cleanupTestCase() {
        // The handlers point at this object, which does not outlive the run.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    void init() {
        // Emptied for each test because seen compares the whole list of opened addresses.
        opened.clear();
        QVERIFY(ShownWindows::reopen(windows));
    }

    void cleanup() {
        // Taken before the windows go, since the list is theirs. A test that provokes an error has
        // to empty it, or it fails here.
        const QStringList reported = windows->reported;
        windows.reset();
        QCOMPARE(reported, QStringList());
    }

    // What Qt 6.4's own interface for a line edit gave a field alone in its window, but for the
    // read-only field, which it called editable too.
    void readsAsQtsLineEditDid_data() {
        QTest::addColumn<Editing>("editing");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<QStringList>("actions");

        const QStringList setFocus{SetFocus};
        QTest::newRow("editable") << Editing::Editable << true << true
                                  << QStringList{"focusable", "focused", "editable",
                                                 "selectableText"}
                                  << setFocus;
        QTest::newRow("read-only")
            << Editing::ReadOnly << true << true
            << QStringList{"focusable", "focused", "readOnly", "selectableText"} << setFocus;
        QTest::newRow("disabled") << Editing::Editable << false << true
                                  << QStringList{"disabled", "focusable", "editable",
                                                 "selectableText"}
                                  << QStringList();
        QTest::newRow("window not shown")
            << Editing::Editable << true << false
            << QStringList{"invisible", "focusable", "editable", "selectableText"} << setFocus;
    }

    void readsAsQtsLineEditDid() {
        QFETCH(Editing, editing);
        QFETCH(bool, enabled);
        QFETCH(bool, shown);
        QFETCH(QStringList, state);
        QFETCH(QStringList, actions);

        // Reporter and model are declared before the window, so they are destroyed after it and
        // outlive the edit, which the window owns.
        ErrorReporter errors(QStringLiteral("Tutarix"));
        AmountFieldModel model(Decimals::Two, editing, Separators{",", "."});
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new AmountEdit(model, errors, &window);
        layout->addWidget(edit);
        edit->setAccessibleName(QStringLiteral("Mal / Hizmet Fiyatı YTL"));
        edit->setEnabled(enabled);
        if (shown) {
            window.show();
            // Without an active window the field would not get the focus, and "focused" would be
            // absent from the state.
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            edit->setFocus(Qt::TabFocusReason);
        }

        QAccessibleInterface* accessible = AccessibleOf(edit);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Mal / Hizmet Fiyatı YTL"));
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("0,00"));
        QCOMPARE(accessible->text(QAccessible::Description), QString());
        QCOMPARE(Flags(accessible->state()), state);
        QCOMPARE(accessible->actionInterface()->actionNames(), actions);
        QAccessibleTextInterface* text = accessible->textInterface();
        QCOMPARE(text->characterCount(), 4);
        QCOMPARE(text->text(0, 4), QStringLiteral("0,00"));
        // Compared with the edit and not with a number, since the caret and the selection depend
        // on whether the row gave the field the focus.
        QCOMPARE(text->cursorPosition(), edit->cursorPosition());
        QCOMPARE(text->selectionCount(), edit->hasSelectedText() ? 1 : 0);
    }

    void everyFieldByItsRowAndCurrency_data() {
        QTest::addColumn<Field>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");

        QTest::newRow("TL price") << Field::TlPrice << "Mal / Hizmet Fiyatı TL" << false;
        QTest::newRow("YTL price") << Field::YtlPrice << "Mal / Hizmet Fiyatı YTL" << false;
        QTest::newRow("TL paid") << Field::TlPaid << "Ödenen Miktar TL" << false;
        QTest::newRow("YTL paid") << Field::YtlPaid << "Ödenen Miktar YTL" << false;
        // The balance row is worked out by the program, so these two are the read-only ones.
        QTest::newRow("YTL balance") << Field::YtlBalance << "Kalan Bakiye YTL" << true;
        QTest::newRow("TL balance") << Field::TlBalance << "Kalan Bakiye TL" << true;
    }

    void everyFieldByItsRowAndCurrency() {
        QFETCH(Field, which);
        QFETCH(QString, name);
        QFETCH(bool, readOnly);

        QAccessibleInterface* accessible = AccessibleOf(field(which));
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Value), field(which)->text());
        QCOMPARE(accessible->state().readOnly, readOnly);
        QCOMPARE(accessible->state().editable, !readOnly);
        QCOMPARE(accessible->actionInterface()->actionNames(), QStringList{SetFocus});
    }

    void readsWhatTheScreenShows() {
        AmountEdit* tlPrice = field(Field::TlPrice);
        QAccessibleTextInterface* text = AccessibleOf(tlPrice)->textInterface();
        // Seven digits get two points, so the text has nine characters, and offset 9 is the place
        // after the last one.
        QTest::keyClicks(tlPrice, "1500000");
        QCOMPARE(AccessibleOf(tlPrice)->text(QAccessible::Value), QStringLiteral("1.500.000"));
        QCOMPARE(text->characterCount(), 9);
        QCOMPARE(text->text(0, 9), QStringLiteral("1.500.000"));
        QCOMPARE(text->cursorPosition(), 9);
        int start = 0;
        int end = 0;
        // Qt's own search for the word at the end of the text never returned.
        QCOMPARE(text->textAtOffset(9, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("1.500.000"));
        // The points do not split the amount: the word at its end begins at 0.
        QCOMPARE(QList<int>({start, end}), QList<int>({0, 9}));

        // Dragged from right to left over "500".
        tlPrice->setSelection(5, -3);
        // A start of 5 and a length of -3 cover the offsets 2 to 5. The interface gives them in
        // rising order, while the caret is at 2, where the drag ended.
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(QList<int>({start, end}), QList<int>({2, 5}));
        QCOMPARE(text->cursorPosition(), 2);

        // What a screen reader selects or where it puts the caret, the model holds.
        text->setSelection(0, 2, 9);
        // Offsets 2 to 9 leave out the leading "1." and take the remaining seven characters.
        QCOMPARE(tlPrice->selectedText(), QStringLiteral("500.000"));
        QCOMPARE(tlPrice->model().selectionStart(), 2u);
        QCOMPARE(tlPrice->model().selectionEnd(), 9u);
        // Placing the caret drops the selection. The offsets of a selection that is not there read
        // -1 and -1, not an empty range at the caret.
        text->setCursorPosition(4);
        QCOMPARE(text->selectionCount(), 0);
        text->selection(0, &start, &end);
        QCOMPARE(QList<int>({start, end}), QList<int>({-1, -1}));
        QVERIFY(!tlPrice->model().hasSelection());
        QCOMPARE(tlPrice->model().caret(), 4u);
    }

    void textAroundAnOffset_data() {
        QTest::addColumn<Around>("around");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");

        QTest::newRow("first character")
            << Around::At << QAccessible::CharBoundary << 0 << "1" << 0 << 1;
        // Offset 9 is the end of the text, so the character before it is the last zero, from 8 to
        // 9.
        QTest::newRow("character before the end")
            << Around::Before << QAccessible::CharBoundary << 9 << "0" << 8 << 9;
        // The last character is at 8, so nothing follows it; "nothing" is an empty text with both
        // offsets at -1.
        QTest::newRow("no character after the last")
            << Around::After << QAccessible::CharBoundary << 8 << "" << -1 << -1;
        QTest::newRow("no character beyond the text")
            << Around::At << QAccessible::CharBoundary << 10 << "" << -1 << -1;
        QTest::newRow("the amount is one line")
            << Around::At << QAccessible::LineBoundary << 4 << "1.500.000" << 0 << 9;
        // The whole amount is one word, so even from its end there is no earlier word, though
        // there are points to the left.
        QTest::newRow("no word before the amount")
            << Around::Before << QAccessible::WordBoundary << 9 << "" << -1 << -1;
        QTest::newRow("no sentence after the amount")
            << Around::After << QAccessible::SentenceBoundary << 0 << "" << -1 << -1;
    }

    void textAroundAnOffset() {
        QFETCH(Around, around);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(int, offset);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);

        QTest::keyClicks(field(Field::TlPrice), "1500000");
        QAccessibleTextInterface* accessible = AccessibleOf(field(Field::TlPrice))->textInterface();
        // Both start at 0, so a row that expects -1 passes only if the call writes them.
        int from = 0;
        int to = 0;
        QString found;
        if (around == Around::Before)
            found = accessible->textBeforeOffset(offset, boundary, &from, &to);
        else if (around == Around::At)
            found = accessible->textAtOffset(offset, boundary, &from, &to);
        else
            found = accessible->textAfterOffset(offset, boundary, &from, &to);
        QCOMPARE(found, text);
        QCOMPARE(QList<int>({from, to}), QList<int>({start, end}));
    }

    void writesGoThroughTheRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Field>("which");
        QTest::addColumn<Write>("write");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("texts");

        // Texts in tab order: price, paid and balance, each in TL and then YTL. An expected list
        // covers all six, so a write that leaks into another row is seen.
        const QStringList untouched{"0", "0,00", "0", "0,00", "0", "0,00"};
        // What 1500000 typed into the TL price gives: 1,50 in YTL, and the same amounts as balance
        // because nothing is paid.
        const QStringList typed{"1.500.000", "1,50", "0", "0,00", "1.500.000", "1,50"};
        // A write is an edit without a key, as a paste by the menu: the row converts at once, and
        // the field is regrouped as at a key release.
        const QStringList twoAndAHalf{"2.500.000", "2,50", "0", "0,00", "2.500.000", "2,50"};
        // For the rows that set the value, start and end are not used and stand at 0.
        QTest::newRow("letters set on the TL price")
            << "" << Field::TlPrice << Write::Value << 0 << 0 << "abc" << false << untouched;
        QTest::newRow("letters over the TL price")
            << "" << Field::TlPrice << Write::Replace << 0 << 1 << "abc" << false << untouched;
        QTest::newRow("42 set on the read-only TL balance")
            << "" << Field::TlBalance << Write::Value << 0 << 0 << "42" << false << untouched;
        QTest::newRow("42 inserted in the read-only TL balance")
            << "1500000" << Field::TlBalance << Write::Insert << 0 << 0 << "42" << false << typed;
        // The typed amount gives the balance a digit that could be deleted; the refusal is then
        // due to the field and not to an empty range.
        QTest::newRow("a digit deleted from the read-only YTL balance")
            << "1500000" << Field::YtlBalance << Write::Delete << 0 << 1 << "" << false << typed;
        // The typed 1500000 makes the YTL price 1,50. A 9 put before it makes 91,50, which
        // converts back to 91.500.000 TL.
        QTest::newRow("a 9 before the YTL price")
            << "1500000" << Field::YtlPrice << Write::Insert << 0 << 0 << "9" << true
            << QStringList{"91.500.000", "91,50", "0", "0,00", "91.500.000", "91,50"};
        // The untouched field holds "0", so the range from 0 to 1 is its whole text.
        QTest::newRow("the whole TL price replaced")
            << "" << Field::TlPrice << Write::Replace << 0 << 1 << "2500000" << true << twoAndAHalf;
        QTest::newRow("the whole TL price set") << "1500000" << Field::TlPrice << Write::Value << 0
                                                << 0 << "2500000" << true << twoAndAHalf;
        // Without its first digit 1.500.000 is .500.000. The point left in front goes when the
        // field is regrouped, which gives 500.000 TL and 0,50 YTL.
        QTest::newRow("the leading digit of the TL price deleted")
            << "1500000" << Field::TlPrice << Write::Delete << 0 << 1 << "" << true
            << QStringList{"500.000", "0,50", "0", "0,00", "500.000", "0,50"};
    }

    void writesGoThroughTheRules() {
        QFETCH(QString, typed);
        QFETCH(Field, which);
        QFETCH(Write, write);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QStringList, texts);

        // Typed into the TL price whichever field the row writes to. An empty text presses no key
        // and leaves the window as it opened.
        QTest::keyClicks(field(Field::TlPrice), typed);
        // Taken after the typing and before the write, so it is what the labels must still hold if
        // the write is refused.
        const QList<QByteArray> wordsBefore = words();
        AmountEdit* target = field(which);
        // Connected after the typing, so it counts refusals of the write alone.
        QSignalSpy refused(target, &AmountEdit::refused);
        QAccessibleInterface* accessible = AccessibleOf(target);
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        switch (write) {
        case Write::Value:
            accessible->setText(QAccessible::Value, text);
            break;
        case Write::Replace:
            editable->replaceText(start, end, text);
            break;
        case Write::Insert:
            editable->insertText(start, text);
            break;
        case Write::Delete:
            editable->deleteText(start, end);
            break;
        }

        // The local list hides the member function of that name, hence the `this`.
        QCOMPARE(this->texts(), texts);
        // A refused write must say so exactly once, and an accepted one not at all.
        QCOMPARE(refused.count(), accepted ? 0 : 1);
        QCOMPARE(accessible->text(QAccessible::Value), texts[windows->tabIndex(target)]);
        // After a refusal the labels are compared with their earlier state, not with the amounts:
        // on an untouched window the balance label does not yet hold the words for its zero.
        QCOMPARE(words(), accepted ? spelledAmounts() : wordsBefore);
    }

    // Once the write has returned, so that the screen reader has its answer before the box's own
    // event loop runs.
    void aConversionErrorIsReportedOnceTheWriteHasReturned() {
        // Beyond the largest amount in TL, a million times the YTL amount.
        const QString digits = "1" + QString(4940, '0');
        AccessibleOf(field(Field::YtlPrice))->setText(QAccessible::Value, digits);
        QCOMPARE(windows->reported, QStringList());
        // What the write and its conversion did before the failing step stays.
        QCOMPARE(field(Field::YtlPrice)->text(),
                 QString::fromStdString(field(Field::YtlPrice)->model().text()));
        const QStringList written = texts();
        QTRY_COMPARE(windows->reported,
                     QStringList{"example.com (Tutarix) | Floating point overflow."});
        QCOMPARE(texts(), written);

        // The window goes on working.
        windows->reported.clear();
        AccessibleOf(field(Field::YtlPrice))->setText(QAccessible::Value, QStringLiteral("5"));
        QCOMPARE(texts(), QStringList({"5.000.000", "5,00", "0", "0,00", "5.000.000", "5,00"}));
    }

    void pressesOnlyWhereTheMouseReaches_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Effect>("effect");

        // One row for each kind of effect. A row gets windows of its own, so closing the main
        // window in the last one disturbs no other.
        QTest::newRow("Hakkında") << "VrShadowButton2" << Effect::OpensAbout;
        QTest::newRow("banner") << "VrBitmapImage1" << Effect::OpensTheSite;
        QTest::newRow("balance caption") << "VrLabel3" << Effect::WorksOutTheBalance;
        QTest::newRow("Kapat") << "VrShadowButton1" << Effect::ClosesTheWindow;
    }

    void pressesOnlyWhereTheMouseReaches() {
        QFETCH(QString, name);
        QFETCH(Effect, effect);
        // Made by the first "Hakkında", before any click is counted.
        AboutWindow& about = windows->about();

        QWidget* control = windows->mainChild<QWidget>(name);
        std::unique_ptr<QSignalSpy> clicked;
        if (auto* button = qobject_cast<ShadowButton*>(control))
            clicked = std::make_unique<QSignalSpy>(button, &ShadowButton::clicked);
        else
            clicked = std::make_unique<QSignalSpy>(qobject_cast<ClickableControl*>(control),
                                                   &ClickableControl::clicked);
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(control)->actionInterface();
        QVERIFY(actions);
        ShowCounter aboutShows(about);

        // A button is pressed once the screen reader has its answer: the events are let through
        // before anything is counted.
        control->setEnabled(false);
        QVERIFY(!actions->actionNames().contains(Press));
        actions->doAction(Press);
        QCoreApplication::processEvents();
        control->setEnabled(true);
        QCOMPARE(clicked->count(), 0);
        QVERIFY(!seen(effect, aboutShows));

        bool offeredBehindAbout = true;
        withAboutOpen([&] {
            offeredBehindAbout = actions->actionNames().contains(Press);
            actions->doAction(Press);
        });
        QCoreApplication::processEvents();
        QVERIFY(!offeredBehindAbout);
        QCOMPARE(clicked->count(), 0);
        aboutShows.shown = 0;
        QVERIFY(!seen(effect, aboutShows));

        // The About window that the press opens is closed as soon as it is open.
        QTimer closer;
        connect(&closer, &QTimer::timeout, &about, &AboutWindow::close);
        closer.start(0);
        QVERIFY(actions->actionNames().contains(Press));
        actions->doAction(Press);
        QTRY_COMPARE(clicked->count(), 1);
        QVERIFY(seen(effect, aboutShows));
    }

    void aFieldBehindTheAboutWindowTakesNothing() {
        AmountEdit* tlPaid = field(Field::TlPaid);
        QAccessibleInterface* paid = AccessibleOf(tlPaid);
        QAccessibleActionInterface* actions = paid->actionInterface();
        QStringList offered{SetFocus};
        withAboutOpen([&] {
            offered = actions->actionNames();
            actions->doAction(SetFocus);
            paid->setText(QAccessible::Value, QStringLiteral("2000000"));
        });
        QCOMPARE(offered, QStringList());
        QCOMPARE(windows->main.focusWidget(), field(Field::TlPrice));
        QCOMPARE(texts(), QStringList({"0", "0,00", "0", "0,00", "0", "0,00"}));

        // The focus moves once the screen reader has its answer.
        QCOMPARE(actions->actionNames(), QStringList{SetFocus});
        actions->doAction(SetFocus);
        QCOMPARE(windows->main.focusWidget(), field(Field::TlPrice));
        QTRY_COMPARE(windows->main.focusWidget(), tlPaid);
        paid->setText(QAccessible::Value, QStringLiteral("2000000"));
        QCOMPARE(texts(), QStringList({"0", "0,00", "2.000.000", "2,00", "-2.000.000", "-2,00"}));
    }

    // After each conversion the field that has the focus tells its amount and words and then
    // its twin's, as the window shows them (what Qt announces of it, the test over AT-SPI
    // checks). The cases: where the focus is, what is typed there first, what then (typing, or
    // Tab into the field after it), and the description of the field that has the focus then.
    void theFocusedFieldTellsItsRow_data() {
        QTest::addColumn<Field>("start");
        QTest::addColumn<QString>("before");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description");

        QTest::newRow("typed into the TL price")
            << Field::TlPrice << QString() << Keys::Typed << "1500000"
            << "1.500.000 TL, Bir Milyon Beşyüz Bin TL; 1,50 YTL, Bir  YTL Elli  Krş";
        QTest::newRow("typed into the YTL price")
            << Field::YtlPrice << QString() << Keys::Typed << "2"
            << "2,00 YTL, İki ; 2.000.000 TL, İki Milyon TL";
        // The Tab's release converts the YTL price, which writes the TL price again.
        QTest::newRow("Tab into the YTL price")
            << Field::TlPrice << "1234567" << Keys::Tab << QString()
            << "1,23 YTL, Bir  YTL Yirmi Üç  Krş; 1.230.000 TL, Bir Milyon İkiyüz Otuz Bin TL";
        QTest::newRow("typed into the TL paid")
            << Field::TlPaid << QString() << Keys::Typed << "-770000"
            << "-770.000 TL, Yediyüz Yetmiş Bin TL; -0,77 YTL, -  YTL Yetmiş Yedi  Krş";
        // The balance row, worked out as the paid row converted; the TL balance takes the focus
        // and converts nothing.
        QTest::newRow("Tab into the TL balance")
            << Field::YtlPaid << "2" << Keys::Tab << QString()
            << "-2.000.000 TL, İki Milyon TL; -2,00 YTL, - İki ";
    }

    void theFocusedFieldTellsItsRow() {
        QFETCH(Field, start);
        QFETCH(QString, before);
        QFETCH(Keys, keys);
        QFETCH(QString, typed);
        QFETCH(QString, description);

        AmountEdit* field = this->field(start);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, before);
        if (keys == Keys::Typed) {
            QTest::keyClicks(field, typed);
        } else {
            QTest::keyPress(field, Qt::Key_Tab);
            QTest::keyRelease(focused(), Qt::Key_Tab);
        }
        QCOMPARE(focused() == field, keys == Keys::Typed);

        // Told once the event that converted the row is done.
        QAccessibleInterface* accessible = AccessibleOf(focused());
        QTRY_COMPARE(accessible->text(QAccessible::Description), description);
        // The names stay as they were.
        QCOMPARE(accessible->text(QAccessible::Name), focused()->accessibleName());
    }

    void aCutAmountShowsWhole_data() { amountRows(); }

    void aCutAmountShowsWhole() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, cut);

        AmountEdit* ytlPrice = field(Field::YtlPrice);
        const QRect box = ytlPrice->geometry();
        const QRect room = ytlPrice->textRoom();
        typeIntoTheYtlPrice(keys);
        QCOMPARE(ytlPrice->text(), shown);
        QCOMPARE(ytlPrice->cutsText(), cut);
        const QString whole = cut ? shown : QString();

        // The tooltip worked out when asked; a screen reader hears the whole amount whether the
        // field cuts it or not.
        QTRY_VERIFY(AccessibleOf(ytlPrice)->text(QAccessible::Description).startsWith(shown));
        QHelpEvent help(QEvent::ToolTip, ytlPrice->rect().center(),
                        ytlPrice->mapToGlobal(ytlPrice->rect().center()));
        QApplication::sendEvent(ytlPrice, &help);
        QCOMPARE(ytlPrice->toolTip(), whole);
        QCOMPARE(help.isAccepted(), cut);
        // The field looks as it did.
        QCOMPARE(ytlPrice->geometry(), box);
        QCOMPARE(ytlPrice->textRoom(), room);
    }

    void characterBoxesWhereTheTextIsDrawn_data() { amountRows(); }

    void characterBoxesWhereTheTextIsDrawn() {
        QFETCH(QString, keys);
        QFETCH(bool, cut);

        AmountEdit* ytlPrice = field(Field::YtlPrice);
        typeIntoTheYtlPrice(keys);
        // Puts the caret after the last character, so that the end of a cut amount is the part in
        // view.
        QTest::keyClick(ytlPrice, Qt::Key_End);
        ytlPrice->repaint();
        QAccessibleTextInterface* text = AccessibleOf(ytlPrice)->textInterface();
        const int count = text->characterCount();
        QCOMPARE(text->cursorPosition(), count);
        // Moved to screen coordinates, in which the interface gives the character boxes.
        const QRect room(ytlPrice->mapToGlobal(ytlPrice->textRoom().topLeft()),
                         ytlPrice->textRoom().size());

        for (int i = 0; i < count; ++i) {
            // Each box must have a width, be at least as tall as the font's ascent and stay within
            // the room from top to bottom. Left and right are not checked here, since a cut amount
            // reaches out of the room.
            const QRect box = text->characterRect(i);
            QVERIFY2(box.width() > 0 && box.height() >= ytlPrice->fontMetrics().ascent(),
                     qPrintable(QString::number(i)));
            QVERIFY(box.top() >= room.top() && box.bottom() <= room.bottom());
            // The boxes follow one another without gap or overlap. QRect's right() is the last
            // column inside, so a box from 10 to 15 is followed by one that starts at 16.
            if (i > 0)
                QCOMPARE(box.left(), text->characterRect(i - 1).right() + 1);
            // The way back: the middle of a character's box has to lead to that same character,
            // including those cut off at the left.
            QCOMPARE(text->offsetAtPoint(box.center()), i);
        }
        // Offset `count` is where the caret stands, not a character, so its box is a null
        // rectangle.
        QCOMPARE(text->characterRect(count), QRect());
        // The amount ends at the right, where the caret stands after it.
        const int right = text->characterRect(count - 1).right();
        // Up to three pixels may lie between the last character and the edge of the room; the last
        // character must not pass the edge.
        QVERIFY2(right <= room.right() && right >= room.right() - 3,
                 qPrintable(QString::number(right)));
        // A cut amount begins before the field's left edge.
        QCOMPARE(text->characterRect(0).left() < room.left(), cut);
        // A point ten pixels to the right of the room is on no character and gives -1, not the
        // nearest offset.
        QCOMPARE(text->offsetAtPoint(QPoint(room.right() + 10, room.center().y())), -1);
    }
};

TUTARIX_QTEST_MAIN(AccessibleFieldsTest)
#include "AccessibleFieldsTest.moc"
