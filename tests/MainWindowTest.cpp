/*
 * Drives the main window with synthesized key and mouse events and checks the six amount fields,
 * the words under them, the focus and the painted pixels. Qt Test runs init before each test
 * function and each data row and cleanup after it, so a test starts on fresh windows and the
 * cached widget pointers are good only between the two. Key presses and releases are often sent
 * apart, because a TL field converts as its text changes while a YTL field waits for the release
 * of a key. Results are mostly compared as one list in the order TL price, YTL price, TL paid, YTL
 * paid, TL balance, YTL balance, and errors are read from windows->reported.
 */
#include "ui/windows/MainWindow.h"
#include "ui/controls/AmountEdit.h"
#include "ui/controls/Colors.h"
#include "ui/controls/RaisedLabel.h"
#include "ui/controls/ShadowButton.h"
#include "ui/controls/TextLabel.h"

#include "QtTestMain.h"
#include "ShownWindows.h"
#include "WorkedExample.h"

#include <QAccessible>
#include <QClipboard>
#include <QSignalSpy>
#include <QTimer>

#include <array>
#include <memory>

using namespace tutarix;
using test::ShownWindows;

namespace {

// The expected Turkish texts hold letters outside ASCII, such as the last one of "Fiyatı", so
// their bytes are decoded as UTF-8.
QString Words(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Where a key goes down before it comes up in the YTL price.
enum class PressedIn { TlPaidThenClick, TlPaidThenShiftTab, AboutWindow };

// Counts the conversions from YTL that the calculator runs.
class YtlConversions : public CalculatorTrace {
public:
    // Grows when an operation starts, so a conversion that failed later on would still be counted.
    int count = 0;

private:
    // Both YTL fields count here and conversions from TL do not. This lets a test type into a TL
    // field while the trace is set and still expect an exact number.
    void operationStarted(Operation operation) override {
        if (operation == Operation::PriceFromYtl || operation == Operation::PaidFromYtl)
            ++count;
    }
    void operationFinished(Operation) override {}
    void fieldChanged(Row, Currency) override {}
    void wordsSet(Row, Currency) override {}
};

} // namespace

// Lets the enum travel through QVariant as a column of a data table and come back by QFETCH. The
// macro has to stand at global scope, after the enum.
Q_DECLARE_METATYPE(PressedIn)

// The main window driven with real key and mouse events, as a user works it.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Owns the windows, the calculator and the list of reported errors. The raw pointers below
    // point into it and dangle once it is reset.
    std::unique_ptr<ShownWindows> windows;
    MainWindow* form = nullptr;
    AmountEdit *tlPrice, *ytlPrice, *tlPaid, *ytlPaid, *tlBalance, *ytlBalance;
    TextLabel *ytlPriceWords, *tlPriceWords, *ytlPaidWords, *tlPaidWords, *ytlBalanceWords,
        *tlBalanceWords;
    RaisedLabel* balanceCaption;
    ShadowButton *closeButton, *aboutButton;

    void pressAndRelease(QWidget* pressed, QWidget* released, Qt::Key key,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyPress(pressed, key, modifiers);
        QTest::keyRelease(released, key, modifiers);
    }

    // Tab moves the focus on its press; its release reaches the field that has the focus then.
    void tab(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // There must be a focused widget, as focusWidget() gives null while no window of the
        // program is active.
        QWidget* from = QApplication::focusWidget();
        QTest::keyPress(from, Qt::Key_Tab, modifiers);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }

    // With no position given, QTest clicks the centre of the field. The click moves the focus,
    // which also selects the whole text, so a key typed next replaces it.
    void clickInto(AmountEdit* field) { QTest::mouseClick(field, Qt::LeftButton); }

    QStringList texts() const { return windows->texts(); }

    // What the words under the field show.
    QString wordsUnder(Field which) const {
        // The position in this array has to match IndexOf: price, paid, balance, with TL before
        // YTL in each pair. The size comes from Fields, so a field added there without a label
        // here would leave a null pointer at the end.
        const std::array<TextLabel*, Fields.size()> labels = {tlPriceWords,   ytlPriceWords,
                                                              tlPaidWords,    ytlPaidWords,
                                                              tlBalanceWords, ytlBalanceWords};
        return labels[IndexOf(which)]->text();
    }

private slots:
    // A check that fails in here makes Qt Test skip the test function itself, so no test runs on a
    // window that did not come up.
    void init() {
        windows = std::make_unique<ShownWindows>();
        form = &windows->main;
        tlPrice = windows->field(Field::TlPrice);
        ytlPrice = windows->field(Field::YtlPrice);
        tlPaid = windows->field(Field::TlPaid);
        ytlPaid = windows->field(Field::YtlPaid);
        ytlBalance = windows->field(Field::YtlBalance);
        tlBalance = windows->field(Field::TlBalance);
        // The object names do not follow the order of the fields: in each row the YTL words have
        // the lower number, 3 before 4, 5 before 7 and 9 before 11. Swapping a pair would make
        // tests compare the words of the wrong currency.
        ytlPriceWords = windows->mainChild<TextLabel>("Label3");
        tlPriceWords = windows->mainChild<TextLabel>("Label4");
        ytlPaidWords = windows->mainChild<TextLabel>("Label5");
        tlPaidWords = windows->mainChild<TextLabel>("Label7");
        ytlBalanceWords = windows->mainChild<TextLabel>("Label9");
        tlBalanceWords = windows->mainChild<TextLabel>("Label11");
        balanceCaption = windows->mainChild<RaisedLabel>("VrLabel3");
        closeButton = windows->mainChild<ShadowButton>("VrShadowButton1");
        aboutButton = windows->mainChild<ShadowButton>("VrShadowButton2");
        QVERIFY(windows->show());
    }

    // Without the reset, the assignment in init would build the new windows while the old ones
    // still existed.
    void cleanup() { windows.reset(); }

    void startsWithTheTlPriceSelectedAndNothingConverted() {
        QCOMPARE(form->windowTitle(), QString("example.com (Tutarix)"));
        QCOMPARE(form->size(), QSize(755, 559));
        // Equal limits mean that the user cannot resize the window, which the fixed pixel
        // positions in looks() rely on.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(tlPrice->hasFocus());
        QCOMPARE(tlPrice->selectedText(), QString("0"));
        QCOMPARE(texts(), QStringList({"0", "0,00", "0", "0,00", "0", "0,00"}));
        // The words hold a lone full stop until a conversion writes them. A conversion of zero
        // writes "Sifir" instead, so this also shows that starting up converts nothing.
        for (TextLabel* label : {ytlPriceWords, tlPriceWords, ytlPaidWords, tlPaidWords,
                                 ytlBalanceWords, tlBalanceWords})
            QCOMPARE(label->text(), QString("."));
    }

    // The four steps share one window and each starts from the amounts that the step before it
    // left, so they cannot be reordered or run alone.
    void workedExamples() {
        namespace worked = test::worked;
        // 1. A price in TL, digit by digit.
        const QString priceKeys = worked::PriceKeys;
        // The YTL price is checked after each key, so the expected table needs one entry for each
        // character of the typed price.
        for (qsizetype i = 0; i < priceKeys.size(); ++i) {
            QTest::keyClick(tlPrice, priceKeys[i].toLatin1());
            QCOMPARE(ytlPrice->text(), QString(worked::YtlPriceAtEachDigit[i]));
        }
        QCOMPARE(texts(), ShownWindows::listed(worked::Priced));
        for (const worked::Words& words : worked::PricedWords)
            QCOMPARE(wordsUnder(words.field), Words(words.text));

        // 2. Rounding; the release of the Tab into the YTL price re-derives the TL price.
        tlPrice->selectAll();
        // The text is selected, so the first key replaces the old price instead of adding to it.
        QTest::keyClicks(tlPrice, worked::RoundedKeys);
        QCOMPARE(texts(), ShownWindows::listed(worked::Rounded));
        QCOMPARE(wordsUnder(worked::RoundedWords.field), Words(worked::RoundedWords.text));
        tab();
        QVERIFY(ytlPrice->hasFocus());
        QCOMPARE(ytlPrice->selectedText(), ytlPrice->text());
        QCOMPARE(texts(), ShownWindows::listed(worked::Rederived));
        QCOMPARE(wordsUnder(worked::RederivedWords.field), Words(worked::RederivedWords.text));

        // 3. Paying in YTL: the 2 replaces the selected 0,00; its release converts.
        clickInto(ytlPaid);
        QCOMPARE(ytlPaid->selectedText(), QString("0,00"));
        // Press and release are sent apart to look at the moment between them: the YTL text and
        // caret have already changed while the TL paid still shows 0.
        QTest::keyPress(ytlPaid, worked::PaidKey);
        QCOMPARE(ytlPaid->text(), QString(worked::PaidWhileDown));
        // QCOMPARE wants the same type on both sides, hence the cast to int.
        QCOMPARE(ytlPaid->cursorPosition(), int(worked::PaidCaretWhileDown));
        QCOMPARE(tlPaid->text(), QString("0"));
        QTest::keyRelease(ytlPaid, worked::PaidKey);
        QCOMPARE(texts(), ShownWindows::listed(worked::Paid));
        for (const worked::Words& words : worked::PaidWords)
            QCOMPARE(wordsUnder(words.field), Words(words.text));

        // 4. The converter rewrites the YTL price under the user's caret at the last release.
        clickInto(ytlPrice);
        // Text and caret are checked while the key is down, and the TL price only after its
        // release, because that is when the field converts.
        for (const worked::Keystroke& keystroke : worked::YtlPriceKeystrokes) {
            QTest::keyPress(ytlPrice, keystroke.key);
            QCOMPARE(ytlPrice->text(), QString(keystroke.typed));
            QCOMPARE(ytlPrice->cursorPosition(), int(keystroke.caret));
            QTest::keyRelease(ytlPrice, keystroke.key);
            QCOMPARE(tlPrice->text(), QString(keystroke.tlPrice));
        }
        QCOMPARE(texts(), ShownWindows::listed(worked::Retyped));
        // The list gathers errors from all four steps, so one check at the end covers them.
        QVERIFY(windows->reported.isEmpty());
    }

    void tabGoesRoundTheSixFields() {
        // The focus starts on the TL price, so the list begins with the field after it and ends
        // with the TL price itself, which closes the circle.
        const QList<QWidget*> forward = {ytlPrice, tlPaid, ytlPaid, tlBalance, ytlBalance, tlPrice};
        for (QWidget* next : forward) {
            tab();
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The focus is on forward[5], the TL price, again. Going back, i runs from 4, the YTL
        // balance, to 0, the YTL price, and the last step, -1, stands for the wrap to the TL
        // price, which makes six steps.
        for (int i = forward.size() - 2; i >= -1; --i) {
            tab(Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), i >= 0 ? forward[i] : forward.last());
        }
    }

    // Each row: its caption at the left, the TL field under the "TL" heading left of the YTL
    // field under the "YTL" heading, each field's words under it; the rows one under another.
    void eachRowHasItsCaptionItsTwoFieldsAndTheirWords() {
        struct Row {
            RaisedLabel* caption;
            const char* text;
            AmountEdit *tl, *ytl;
            TextLabel *tlWords, *ytlWords;
        };
        const Row rows[] = {
            {windows->mainChild<RaisedLabel>("VrLabel1"), "Mal / Hizmet Fiyatı", tlPrice, ytlPrice,
             tlPriceWords, ytlPriceWords},
            {windows->mainChild<RaisedLabel>("VrLabel2"), "Ödenen Miktar", tlPaid, ytlPaid,
             tlPaidWords, ytlPaidWords},
            {balanceCaption, "Kalan Bakiye", tlBalance, ytlBalance, tlBalanceWords,
             ytlBalanceWords},
        };
        // Positions are mapped to the form, because a widget's own position is relative to its
        // parent and those of widgets with different parents cannot be compared.
        const auto box = [this](QWidget* widget) {
            return QRect(widget->mapTo(form, QPoint(0, 0)), widget->size());
        };
        // QRect's right() and bottom() are the last pixel inside the rectangle, so two boxes that
        // share a single column or row count as overlapping.
        const auto overlapsAcross = [](QRect a, QRect b) {
            return a.left() <= b.right() && b.left() <= a.right();
        };
        const auto overlapsDown = [](QRect a, QRect b) {
            return a.top() <= b.bottom() && b.top() <= a.bottom();
        };
        const QRect tlHeading = box(windows->mainChild<RaisedLabel>("VrLabel4"));
        const QRect ytlHeading = box(windows->mainChild<RaisedLabel>("VrLabel5"));
        QCOMPARE(windows->mainChild<RaisedLabel>("VrLabel4")->text(), QString("TL"));
        QCOMPARE(windows->mainChild<RaisedLabel>("VrLabel5")->text(), QString("YTL"));
        // The lowest edge met so far. It starts at the bottom of the TL heading and grows to the
        // lower of a row's two word labels, so the next row has to begin beneath both.
        int above = tlHeading.bottom();
        for (const Row& row : rows) {
            const QString name = row.caption->text();
            QCOMPARE(name, Words(row.text));
            const QRect caption = box(row.caption), tl = box(row.tl), ytl = box(row.ytl);
            const QRect tlWords = box(row.tlWords), ytlWords = box(row.ytlWords);
            QVERIFY2(caption.right() < tl.left() && overlapsDown(caption, tl), qPrintable(name));
            QVERIFY2(tl.right() < ytl.left() && tl.top() == ytl.top(), qPrintable(name));
            // Testing against both headings catches a field that is wide enough or far enough off
            // to reach under the other currency's heading.
            QVERIFY2(overlapsAcross(tl, tlHeading) && !overlapsAcross(tl, ytlHeading),
                     qPrintable(name));
            QVERIFY2(overlapsAcross(ytl, ytlHeading) && !overlapsAcross(ytl, tlHeading),
                     qPrintable(name));
            QVERIFY2(tl.top() > above, qPrintable(name));
            for (const auto& [field, label] : {std::pair(tl, tlWords), std::pair(ytl, ytlWords)}) {
                QVERIFY2(label.top() > field.bottom() && overlapsAcross(field, label),
                         qPrintable(name));
                above = std::max(above, label.bottom());
            }
        }
    }

    // A field that gets the focus, however it gets it, selects its whole text.
    void everyFieldSelectsItsWholeTextOnGettingTheFocus_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("Shift+Tab") << "Shift+Tab";
        QTest::newRow("click") << "click";
    }

    void everyFieldSelectsItsWholeTextOnGettingTheFocus() {
        QFETCH(QString, how);
        // Price and paid get different amounts so that the balances leave zero too, and each of
        // the six fields has a text of its own to select.
        QTest::keyClicks(tlPrice, "1234567");
        QTest::mouseClick(tlPaid, Qt::LeftButton);
        QTest::keyClicks(tlPaid, "2500000");
        // The loop variable is used only for clicks. With Tab or Shift+Tab the six rounds start
        // from the TL paid and walk the whole circle, so the field under test is read from the
        // focus.
        for (AmountEdit* field : {tlPrice, ytlPrice, tlPaid, ytlPaid, tlBalance, ytlBalance}) {
            if (how == "click")
                clickInto(field);
            else
                tab(how == "Shift+Tab" ? Qt::ShiftModifier : Qt::NoModifier);
            auto* focused = qobject_cast<AmountEdit*>(QApplication::focusWidget());
            QVERIFY(focused);
            const QString name = focused->objectName();
            // Guards the test itself: a field still at its starting text would mean that the typed
            // amounts never reached it.
            QVERIFY2(focused->text() != "0" && focused->text() != "0,00", qPrintable(name));
            QCOMPARE(focused->selectedText(), focused->text());
        }
    }

    // A TL field converts at every change of its text, with the key still down.
    void aTlFieldConvertsAtEveryChangeOfItsText_data() {
        QTest::addColumn<int>("caret"); // the key that places the caret, or 0: all selected
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("tl");
        QTest::addColumn<QString>("ytl");
        // While the key is down the points stay where they were, so an 8 after 1.234.567 gives
        // 1.234.5678. That is 12345678 TL, or 12,345678 YTL, shown as 12,35.
        QTest::newRow("a digit") << int(Qt::Key_End) << int(Qt::Key_8) << "1.234.5678"
                                 << "12,35";
        // Taking the 7 off leaves 123456 TL, which is 0,123456 YTL and shows as 0,12.
        QTest::newRow("Backspace") << int(Qt::Key_End) << int(Qt::Key_Backspace) << "1.234.56"
                                   << "0,12";
        QTest::newRow("Ctrl+V of 2500000 over the whole text") << 0 << int(Qt::Key_V) << "2500000"
                                                               << "2,50";
    }

    void aTlFieldConvertsAtEveryChangeOfItsText() {
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, tl);
        QFETCH(QString, ytl);
        QTest::keyClicks(tlPrice, "1234567");
        if (caret)
            QTest::keyClick(tlPrice, static_cast<Qt::Key>(caret));
        else
            tlPrice->selectAll();
        // Set for each row, though only the Ctrl+V row reads it.
        QApplication::clipboard()->setText("2500000");
        // The release is left out on purpose: it proves that the conversion needs the press alone,
        // and the text is seen before it is grouped anew.
        QTest::keyPress(tlPrice, static_cast<Qt::Key>(key),
                        key == Qt::Key_V ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(tlPrice->text(), tl);
        QCOMPARE(ytlPrice->text(), ytl);
        // Nothing has been paid, so the balance equals the price.
        QCOMPARE(ytlBalance->text(), ytl);
    }

    // A YTL field converts at the release of any key in it, and not at its press.
    void aYtlFieldConvertsAtTheReleaseOfAnyKey_data() {
        QTest::addColumn<int>("key");
        // None of these keys changes the text, so a conversion can come only from the release
        // itself.
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Right") << int(Qt::Key_Right);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("Shift") << int(Qt::Key_Shift);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void aYtlFieldConvertsAtTheReleaseOfAnyKey() {
        QFETCH(int, key);
        QTest::keyClicks(tlPrice, "1234567");
        clickInto(ytlPrice);
        QTest::keyPress(ytlPrice, static_cast<Qt::Key>(key));
        // Neither the click nor the press has converted: the TL price keeps the digits that the
        // rounded 1,23 YTL no longer holds.
        QCOMPARE(tlPrice->text(), QString("1.234.567"));
        QTest::keyRelease(ytlPrice, static_cast<Qt::Key>(key));
        // The release converts the shown 1,23 back, giving 1.230.000 TL in place of 1.234.567.
        // This loss of digits is how the tests recognise a conversion from YTL.
        QCOMPARE(texts(), QStringList({"1.230.000", "1,23", "0", "0,00", "1.230.000", "1,23"}));
    }

    // A key that went down anywhere in the window converts at its release in a YTL field: held
    // in another field while a click or Shift+Tab moves the focus here. One pressed in another
    // window (the About window) does not.
    void aKeyPressedElsewhereInTheWindowConvertsAtItsRelease_data() {
        QTest::addColumn<PressedIn>("pressedIn");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("conversions");
        QTest::addColumn<QStringList>("shown");
        const QStringList converted{"1.230.000", "1,23", "0", "0,00", "1.230.000", "1,23"};
        QTest::newRow("Shift held in the TL paid, then a click")
            << PressedIn::TlPaidThenClick << int(Qt::Key_Shift) << 1 << converted;
        // The 5 is typed into the TL paid at its press. After the release the balance is 1.230.000
        // - 5 = 1.229.995, and 5 TL is too little to show in YTL.
        QTest::newRow("5 held in the TL paid, then a click")
            << PressedIn::TlPaidThenClick << int(Qt::Key_5) << 1
            << QStringList{"1.230.000", "1,23", "5", "0,00", "1.229.995", "1,23"};
        // The release of the Tab converts, and then that of the Shift held for it.
        QTest::newRow("Shift+Tab from the TL paid")
            << PressedIn::TlPaidThenShiftTab << int(Qt::Key_Tab) << 2 << converted;
        // With no conversion the TL price keeps 1.234.567 instead of the rounded 1.230.000.
        QTest::newRow("Shift held in the About window")
            << PressedIn::AboutWindow << int(Qt::Key_Shift) << 0
            << QStringList{"1.234.567", "1,23", "0", "0,00", "1.234.567", "1,23"};
    }

    void aKeyPressedElsewhereInTheWindowConvertsAtItsRelease() {
        QFETCH(PressedIn, pressedIn);
        QFETCH(int, key);
        QFETCH(int, conversions);
        QFETCH(QStringList, shown);
        QTest::keyClicks(tlPrice, "1234567");
        YtlConversions trace;
        windows->calculator.setTrace(&trace);
        const auto pressed = static_cast<Qt::Key>(key);
        switch (pressedIn) {
        case PressedIn::TlPaidThenClick:
            clickInto(tlPaid);
            QTest::keyPress(tlPaid, pressed);
            // QTest sends just the modifiers it is given and does not remember the held key, so
            // the click has to carry the Shift itself.
            QTest::mouseClick(ytlPrice, Qt::LeftButton,
                              pressed == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(QApplication::focusWidget(), ytlPrice);
            QTest::keyRelease(ytlPrice, pressed);
            break;
        case PressedIn::TlPaidThenShiftTab:
            clickInto(tlPaid);
            // For the modifier QTest adds a Shift press before that of the Tab, and a Shift
            // release after the Tab's release. The single keyRelease below therefore ends two
            // keys, which gives the two conversions expected.
            QTest::keyPress(tlPaid, Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), ytlPrice);
            QTest::keyRelease(ytlPrice, Qt::Key_Tab, Qt::ShiftModifier);
            break;
        case PressedIn::AboutWindow: {
            clickInto(ytlPrice);
            QTimer inAbout;
            // Started before the click so that it can fire while the modal About window is up.
            // Until that window is the active modal widget a tick does nothing. The timer is
            // stopped first, so the key goes down once, and no release follows in the About
            // window.
            connect(&inAbout, &QTimer::timeout, this, [&] {
                auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
                if (!about)
                    return;
                inAbout.stop();
                QTest::keyPress(about, pressed);
                about->close();
            });
            inAbout.start(10);
            // The button's widget also holds the shadow beside its face, so the click is aimed at
            // the centre of the face.
            QTest::mouseClick(aboutButton, Qt::LeftButton, {}, aboutButton->faceRect().center());
            // After the About window closes, the main window has to be active again before
            // focusWidget() can name the YTL price.
            QApplication::setActiveWindow(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
            QCOMPARE(QApplication::focusWidget(), ytlPrice);
            QTest::keyRelease(ytlPrice, pressed);
            break;
        }
        }
        // The trace lives on this function's stack, so the calculator lets go of it before the
        // checks below, where a failure returns at once.
        windows->calculator.setTrace(nullptr);
        QCOMPARE(trace.count, conversions);
        QCOMPARE(texts(), shown);
        QVERIFY(windows->reported.isEmpty());
    }

    // A TL field shows as many decimals as its amount has, and once left its full form.
    void aTlFieldShowsTheDecimalsItsAmountHas_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        // The text once the focus has left the field, not a side.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("ytl");
        // The trailing zero stays while the field has the focus and goes when it is left. 1,5 TL
        // is 0,0000015 YTL, which shows as 0,00.
        QTest::newRow("1,50") << "1,50"
                              << "1,50"
                              << "1,5"
                              << "0,00";
        QTest::newRow("1234567,125") << "1234567,125"
                                     << "1.234.567,125"
                                     << "1.234.567,125"
                                     << "1,23";
    }

    void aTlFieldShowsTheDecimalsItsAmountHas() {
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QString, ytl);
        QTest::keyClicks(tlPrice, keys);
        QCOMPARE(tlPrice->text(), typed);
        // Moving the focus away is what brings the TL price into its full form.
        clickInto(tlPaid);
        QCOMPARE(texts(), QStringList({left, ytl, "0", "0,00", left, ytl}));
    }

    void enterInAYtlFieldBeepsAndStillConverts() {
        QTest::keyClicks(tlPrice, "1234567");
        clickInto(ytlPrice);
        // Puts the caret at the end and drops the selection that the click made.
        ytlPrice->end(false);
        QSignalSpy refused(ytlPrice, &AmountEdit::refused);
        QTest::keyClick(ytlPrice, Qt::Key_Return);
        // The key is pressed and released, but the refusal is signalled once; the conversion below
        // comes on top of it.
        QCOMPARE(refused.count(), 1);
        QCOMPARE(ytlPrice->text(), QString("1,23"));
        QCOMPARE(tlPrice->text(), QString("1.230.000"));
    }

    void aReadOnlyBalanceTakesTheFocusButNoTyping_data() {
        QTest::addColumn<Field>("field");
        QTest::newRow("TL balance") << Field::TlBalance;
        QTest::newRow("YTL balance") << Field::YtlBalance;
    }

    void aReadOnlyBalanceTakesTheFocusButNoTyping() {
        QFETCH(Field, field);
        AmountEdit* balance = windows->field(field);
        QVERIFY(balance->isReadOnly());
        clickInto(balance);
        QVERIFY(balance->hasFocus());
        QSignalSpy refused(balance, &AmountEdit::refused);
        QTest::keyClicks(balance, "5");
        QTest::keyClick(balance, Qt::Key_Delete);
        // A digit would be acceptable in a field that can be edited, so the refusal comes from the
        // field being read-only and not from what is pasted.
        QApplication::clipboard()->setText("7");
        QTest::keySequence(balance, QKeySequence::Paste);
        // One refusal each for the digit, the Delete and the paste.
        QCOMPARE(refused.count(), 3);
        QCOMPARE(texts(), QStringList({"0", "0,00", "0", "0,00", "0", "0,00"}));
    }

    void pastedLettersAreRefusedAndChangeNothing() {
        // A price other than zero makes it visible if the refused paste were to reset or recompute
        // something.
        QTest::keyClicks(tlPrice, "5");
        const QStringList before = texts();
        QSignalSpy refused(tlPaid, &AmountEdit::refused);
        clickInto(tlPaid);
        QApplication::clipboard()->setText("abc");
        QTest::keySequence(tlPaid, QKeySequence::Paste);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(texts(), before);
        QVERIFY(windows->reported.isEmpty());
    }

    // An amount that the YTL words cannot name reaches the error box, and the handler stops at
    // that step: the YTL price is written, the words and the balance keep their old contents.
    void aFailingHandlerShowsTheErrorBoxAndStopsAtItsStep() {
        // E is taken as an exponent, so this is 100 TL. The half-typed 1E on the way raises no
        // error either.
        QTest::keyClicks(tlPrice, "1E2");
        QVERIFY(windows->reported.isEmpty());
        QTest::keyClick(tlPrice, '4');
        QCOMPARE(windows->reported,
                 QStringList({"example.com (Tutarix) | '1E18' is beyond the range "
                              "of the YTL words."}));
        // 1E24 TL is 1E18 YTL, which is written before the words fail. The balance still shows the
        // 100 from 1E2, and the words still say "Sifir", since 100 TL came to 0,00 YTL.
        QCOMPARE(texts(), QStringList({"1E24", "1E18", "0", "0,00", "100", "0,00"}));
        QCOMPARE(ytlPriceWords->text(), QString("Sifir"));

        // Cleared so that the next check sees only errors from the Backspace. It brings back 1E2,
        // which shows that a failed step does not block later conversions.
        windows->reported.clear();
        QTest::keyClick(tlPrice, Qt::Key_Backspace);
        QVERIFY(windows->reported.isEmpty());
        QCOMPARE(texts(), QStringList({"1E2", "0,00", "0", "0,00", "100", "0,00"}));
    }

    void theBalanceCaptionRecomputesTheBalance() {
        QTest::keyClicks(tlPrice, "2500");
        // Writes the balance past the calculator, so it no longer fits the price. Only a real
        // recomputation, 2500 - 0, can bring 2.500 back.
        tlBalance->model().setValue(0);
        QTest::mouseClick(balanceCaption, Qt::LeftButton);
        QCOMPARE(tlBalance->text(), QString("2.500"));
    }

    void closingEndsTheProgramWindow() {
        QTest::mouseClick(closeButton, Qt::LeftButton, {}, closeButton->faceRect().center());
        QVERIFY(!form->isVisible());
    }

    void looks() {
        const QImage image = form->grab().toImage();
        // Coordinates of the form serve directly as image pixels, which holds at a device pixel
        // ratio of 1.
        const auto at = [&](int x, int y) {
            return image.pixelColor(x, y);
        };
        const QColor lime(0, 255, 0), green(0, 128, 0), black(0, 0, 0);
        // Going through rgb() leaves a plain 8-bit colour, the same form as the pixels it is
        // compared with.
        const QColor face = QColor(form->palette().color(QPalette::Button).rgb());

        // The price row's frame at (186, 144), 535 x 105: lime outside, green one pixel in.
        QCOMPARE(at(186, 144), lime);
        QCOMPARE(at(186 + 300, 144), lime);
        // A width of 535 puts the last column at offset 534, and a height of 105 the last row at
        // 104. On these two edges green is outermost with lime one pixel inside it, while on the
        // top edge lime is outermost.
        QCOMPARE(at(186 + 533, 144 + 50), lime);
        QCOMPARE(at(186 + 534, 144 + 50), green);
        QCOMPARE(at(186 + 300, 144 + 104), green);
        QCOMPARE(at(186 + 300, 144 + 103), lime);

        // "Kapat" at (608, 512): face (1, 1) to (105, 25), shadow 4 px right and below.
        const QColor shadow = QColor(form->palette().color(QPalette::Dark).rgb());
        QCOMPARE(at(608 + 50, 512 + 13), black);
        QCOMPARE(at(608 + 50, 512 + 1), lime);
        // Row 28 is still shadow and row 29 is button face again, which pins the lower edge of the
        // shadow to the pixel.
        QCOMPARE(at(608 + 50, 512 + 28), shadow);
        QCOMPARE(at(608 + 108, 512 + 13), shadow);
        QCOMPARE(at(608 + 50, 512 + 29), face);

        // The raised caption "TL": grey, white and navy strokes on button face.
        bool grey = false, white = false, navy = false;
        // The whole caption area is searched for each colour, because where the strokes fall
        // depends on the font. The pixel checked afterwards lies at the corner, clear of the
        // letters.
        for (int y = 112; y < 112 + 25; ++y) {
            for (int x = 224; x < 224 + 100; ++x) {
                grey |= at(x, y) == QColor(128, 128, 128);
                white |= at(x, y) == QColor(255, 255, 255);
                navy |= at(x, y) == QColor(0, 0, 128);
            }
        }
        QVERIFY(grey && white && navy);
        QCOMPARE(at(225, 113), face);

        // A TL field is lime on black, a YTL field maroon on the base colour that the style gives
        // a field (white in Qt's own), which the window keeps: not the window's colour. The TL
        // paid and the YTL price show their zeros; the TL price has the focus, its zero selected.
        const auto pixelsOf = [&](QWidget* field, QRgb colour) {
            const QRect box(field->mapTo(form, QPoint(0, 0)), field->size());
            int count = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    count += image.pixel(x, y) == colour ? 1 : 0;
            }
            return count;
        };
        // The sample points have to lie on bare background, away from the digits.
        QCOMPARE(at(208 + 20, 160 + 12), black);
        QCOMPARE(at(208 + 20, 279 + 12), black);
        QVERIFY(pixelsOf(tlPaid, colors::Lime) > 0);
        const QColor base = ytlPrice->palette().color(QPalette::Base);
        QVERIFY(base != form->palette().color(QPalette::Window));
        QCOMPARE(at(480 + 20, 160 + 12), base);
        QVERIFY(pixelsOf(ytlPrice, colors::Maroon) > 0);
        QCOMPARE(pixelsOf(ytlPrice, colors::Lime), 0);
    }

    void everyControlTellsAScreenReaderWhatItShows() {
        QTest::keyClicks(tlPrice, "1500000");
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        const auto value = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value);
        };
        // The name of a field joins its row's caption and its currency, and its text is the value.
        // Words, captions and buttons give their own text as the name.
        QCOMPARE(name(tlPrice), QString("Mal / Hizmet Fiyatı TL"));
        QCOMPARE(value(tlPrice), QString("1.500.000"));
        QCOMPARE(name(ytlBalance), QString("Kalan Bakiye YTL"));
        // 1.500.000 TL is 1,50 YTL, and with nothing paid the balance is the same.
        QCOMPARE(value(ytlBalance), QString("1,50"));
        QCOMPARE(name(tlPriceWords), Words("Bir Milyon Beşyüz Bin TL"));
        QCOMPARE(name(balanceCaption), QString("Kalan Bakiye"));
        QCOMPARE(name(aboutButton), Words("Hakkında"));
    }

    void heldButtonMovesItsFace() {
        ShadowButton* button = closeButton;
        QTest::mousePress(button, Qt::LeftButton, {}, button->faceRect().center());
        const QImage held = form->grab().toImage();
        // In looks() this pixel is the lime top edge of the face. While the button is held it
        // shows the background, and the lime is found at row 3, so the face has moved down by two
        // pixels.
        QCOMPARE(QColor(held.pixel(608 + 50, 512 + 1)),
                 QColor(form->palette().color(QPalette::Button).rgb()));
        QCOMPARE(QColor(held.pixel(608 + 50, 512 + 3)), QColor(0, 255, 0));
        // Released outside the button, the press does not count as a click, so the window stays
        // open. The same button closes it in closingEndsTheProgramWindow().
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-50, -50));
        QVERIFY(form->isVisible());
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
TUTARIX_QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
