#include "ui/controls/AmountEdit.h"
#include "ui/controls/ShadowButton.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"
#include "WorkedExample.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using namespace tutarix;
using test::ShownWindows;

namespace {

// The ways into a YTL field that no key release of its own follows.
enum class Edit {
    MenuPaste,
    MenuCut,
    MiddleClickPaste,
    KeyReleasedAfterAbout,
    KeyReleasedAfterClick
};

} // namespace

Q_DECLARE_METATYPE(Edit)

// What the user gives a field is what the field reads, through the real window: an exponent
// typed key by key, an exponent in a YTL field, edits that no key release follows, digits that
// the TL twin cannot give back, and the amount that an error names. Rows compare the six
// fields' texts in tab order.
class MeaningKeptTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;

    QStringList texts() const { return windows->texts(); }

    QWidget* focused() const { return QApplication::focusWidget(); }

    void tab() { windows->tab(); }

    // Each key pressed and released in turn where the focus is; "H" and "N" stand for Home
    // and End.
    void type(const QString& keys) {
        for (const QChar key : keys) {
            if (key == u'H')
                QTest::keyClick(focused(), Qt::Key_Home);
            else if (key == u'N')
                QTest::keyClick(focused(), Qt::Key_End);
            else
                QTest::keyClick(focused(), key.toLatin1());
        }
    }

    void paste(const QString& clipboard) { windows->paste(clipboard); }

    // The price row of the worked example: 1.230.000 TL and 1,23 YTL, the focus in the YTL
    // price with its text selected.
    void priceOf123() {
        type(test::worked::RoundedKeys);
        tab();
        QCOMPARE(texts(), ShownWindows::listed(test::worked::Rederived));
    }

    // Opens the field's own menu and chooses the entries in turn, each in a menu of its own.
    void chooseInFieldMenu(AmountEdit* edit, const QStringList& choices) {
        for (const QString& choice : choices)
            QVERIFY2(ShownWindows::rightClick(edit, QPoint(5, 5), choice).chosen,
                     qPrintable(choice));
    }

    // Clicks "Hakkında"; the About window that opens is closed by its close box.
    void clickAboutAndCloseIt() {
        auto* button = windows->mainChild<ShadowButton>(QStringLiteral("VrShadowButton2"));
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [this] {
            AboutWindow* about = windows->madeAbout();
            if (about && about->isVisible() && QApplication::activeModalWidget() == about)
                about->close();
        });
        closer.start(10);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->faceRect().center());
        QApplication::setActiveWindow(&windows->main);
        QVERIFY(QTest::qWaitForWindowActive(&windows->main));
    }

private slots:
    void init() { QVERIFY(ShownWindows::reopen(windows)); }
    void cleanup() { windows.reset(); }

    // Every digit of an exponent typed key by key lands in the exponent: the text keeps it,
    // only the mantissa regrouped, until the field is left.
    void anExponentTypedKeyByKeyIsKept_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("1500E12")
            << "1500E12" << QStringList{"1.500E12", "1.500.000.000,00",      "0",
                                        "0,00",     "1.500.000.000.000.000", "1.500.000.000,00"}
            << "1.500.000.000.000.000";
        QTest::newRow("2500E10") << "2500E10"
                                 << QStringList{"2.500E10", "25.000.000,00",      "0",
                                                "0,00",     "25.000.000.000.000", "25.000.000,00"}
                                 << "25.000.000.000.000";
    }

    void anExponentTypedKeyByKeyIsKept() {
        QFETCH(QString, keys);
        QFETCH(QStringList, typed);
        QFETCH(QString, left);
        QTest::keySequence(focused(), QKeySequence::SelectAll);
        type(keys);
        QCOMPARE(texts(), typed);
        tab();
        QCOMPARE(windows->field(Field::TlPrice)->text(), left);
        QVERIFY(windows->reported.isEmpty());
    }

    // An exponent never stands in a YTL field: from a key it is refused wherever the caret is,
    // since the release writes the field back from its TL twin; a paste converts once, at its
    // end, as the amount it reads.
    void anExponentInAYtlField_data() {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("paste 1,5E3")
            << true << "1,5E3" << 0
            << QStringList{"1.500.000.000", "1.500,00", "0", "0,00", "1.500.000.000", "1.500,00"};
        QTest::newRow("paste 2E12")
            << true << "2E12" << 0 << QStringList{"2E18", "2.000.000.000.000,00", "0", "0,00",
                                                  "2E18", "2.000.000.000.000,00"};
        QTest::newRow("type 2, End, E18")
            << false << "2NE18" << 3
            << QStringList{"2.000.000", "2,00", "0", "0,00", "2.000.000", "2,00"};
        QTest::newRow("type E among the integer digits")
            << false << "12HE" << 1
            << QStringList{"12.000.000", "12,00", "0", "0,00", "12.000.000", "12,00"};
    }

    void anExponentInAYtlField() {
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(int, beeps);
        QFETCH(QStringList, shown);
        QVERIFY(windows->tabTo(Field::YtlPrice));
        QSignalSpy refused(windows->field(Field::YtlPrice), &AmountEdit::refused);
        if (pasted)
            paste(input);
        else
            type(input);
        QCOMPARE(refused.count(), beeps);
        QCOMPARE(texts(), shown);
        QVERIFY(windows->reported.isEmpty());
    }

    // An edit of a YTL field that no key release of its own follows converts the row at its
    // end, as a release would.
    void anEditWithoutAKeyConverts_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("menu: select all, paste 250")
            << Edit::MenuPaste
            << QStringList{"250.000.000", "250,00", "0", "0,00", "250.000.000", "250,00"};
        QTest::newRow("menu: cut")
            << Edit::MenuCut << QStringList{"0", "0,00", "0", "0,00", "0", "0,00"};
        QTest::newRow("middle-click paste of 9")
            << Edit::MiddleClickPaste
            << QStringList{"91.230.000", "91,23", "0", "0,00", "91.230.000", "91,23"};
        QTest::newRow("5 released after a click on Hakkında")
            << Edit::KeyReleasedAfterAbout
            << QStringList{"51.230.000", "51,23", "0", "0,00", "51.230.000", "51,23"};
        QTest::newRow("5 released after a click into the TL paid")
            << Edit::KeyReleasedAfterClick
            << QStringList{"51.230.000", "51,23", "0", "0,00", "51.230.000", "51,23"};
    }

    void anEditWithoutAKeyConverts() {
        QFETCH(Edit, edit);
        QFETCH(QStringList, shown);
        priceOf123();
        AmountEdit* ytl = windows->field(Field::YtlPrice);
        switch (edit) {
        case Edit::MenuPaste:
            QApplication::clipboard()->setText("250");
            chooseInFieldMenu(ytl, {"Tümünü Seç", "Yapıştır"});
            break;
        case Edit::MenuCut:
            chooseInFieldMenu(ytl, {"Tümünü Seç", "Kes"});
            QCOMPARE(QApplication::clipboard()->text(), QString("1,23"));
            break;
        case Edit::MiddleClickPaste:
            if (!QApplication::clipboard()->supportsSelection())
                QSKIP("this platform has no selection to paste from");
            QApplication::clipboard()->setText("9", QClipboard::Selection);
            // Left of the right-aligned text: the caret goes before its first digit.
            QTest::mouseClick(ytl, Qt::MiddleButton, {}, QPoint(5, ytl->height() / 2));
            break;
        case Edit::KeyReleasedAfterAbout:
            QTest::keyClick(ytl, Qt::Key_Home);
            QTest::keyPress(ytl, '5');
            clickAboutAndCloseIt();
            QTest::keyRelease(focused(), '5');
            break;
        case Edit::KeyReleasedAfterClick:
            QTest::keyClick(ytl, Qt::Key_Home);
            QTest::keyPress(ytl, '5');
            QTest::mouseClick(windows->field(Field::TlPaid), Qt::LeftButton);
            QCOMPARE(focused(), windows->field(Field::TlPaid));
            QTest::keyRelease(focused(), '5');
            break;
        }
        QCOMPARE(texts(), shown);
        QVERIFY(windows->reported.isEmpty());
    }

    // A digit typed into a YTL field is kept or refused with a beep, never changed: the TL
    // twin's exponent form holds 15 significant digits, and with 14 integer digits the field
    // shows a 0 in the second decimal place.
    void aTypedYtlDigitIsKeptOrRefused_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("123456789012345,67")
            << "123456789012345,67" << 2
            << QStringList{"1,23456789012345E20", "123.456.789.012.345,00", "0", "0,00",
                           "1,23456789012345E20", "1,23456789012345E14"};
        QTest::newRow("12345678901234,67")
            << "12345678901234,67" << 1
            << QStringList{"1,23456789012346E19", "12.345.678.901.234,60", "0", "0,00",
                           "1,23456789012346E19", "12.345.678.901.234,60"};
        QTest::newRow("12345678901234,74")
            << "12345678901234,74" << 1
            << QStringList{"1,23456789012347E19", "12.345.678.901.234,70", "0", "0,00",
                           "1,23456789012347E19", "12.345.678.901.234,70"};
        QTest::newRow("1234567890123,45")
            << "1234567890123,45" << 0
            << QStringList{"1,23456789012345E18", "1.234.567.890.123,45", "0", "0,00",
                           "1,23456789012345E18", "1.234.567.890.123,45"};
    }

    void aTypedYtlDigitIsKeptOrRefused() {
        QFETCH(QString, keys);
        QFETCH(int, beeps);
        QFETCH(QStringList, shown);
        QVERIFY(windows->tabTo(Field::YtlPrice));
        QSignalSpy refused(windows->field(Field::YtlPrice), &AmountEdit::refused);
        type(keys);
        QCOMPARE(refused.count(), beeps);
        QCOMPARE(texts(), shown);
        QVERIFY(windows->reported.isEmpty());
    }

    // The error names the amount as the field shows it, in the window's separators.
    void anErrorNamesTheAmountAsShown_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("reported");
        QTest::newRow("Turkish") << false << "1,5E36"
                                 << "'1,5E30' is beyond the range of the YTL words.";
        QTest::newRow("English") << true << "1.5E36"
                                 << "'1.5E30' is beyond the range of the YTL words.";
    }

    void anErrorNamesTheAmountAsShown() {
        QFETCH(bool, english);
        QFETCH(QString, pasted);
        QFETCH(QString, reported);
        if (english)
            QVERIFY(ShownWindows::reopen(windows, Separators{".", ","}));
        paste(pasted);
        QCOMPARE(windows->reported, QStringList{"example.com (Tutarix) | " + reported});
        QCOMPARE(windows->field(Field::YtlPrice)->text(),
                 english ? QString("1.5E30") : QString("1,5E30"));
    }
};

TUTARIX_QTEST_MAIN(MeaningKeptTest)
#include "MeaningKeptTest.moc"
