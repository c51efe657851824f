#include "ui/AmountEdit.h"

#include "QtTestMain.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

using namespace tutarix;

// One field (and a second one to move the focus to) in a window of their own.
class AmountEditTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;
    AmountEdit* field = nullptr;
    AmountEdit* other = nullptr;

    void makeWindow(int decimals, bool readOnly = false) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        field = new AmountEdit({",", "."}, window.get());
        other = new AmountEdit({",", "."}, window.get());
        field->setDecimals(decimals);
        field->setReadOnly(readOnly);
        layout->addWidget(field);
        layout->addWidget(other);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        field->setFocus(Qt::TabFocusReason);
    }

private slots:
    void typing_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("TL grouped at releases") << -1 << "1500000"
                                                << "1.500.000";
        QTest::newRow("YTL over the selected zero") << 2 << "1500"
                                                    << "1.500,00";
        QTest::newRow("decimals") << -1 << "1234,5"
                                  << "1.234,5";
        QTest::newRow("a third decimal refused") << 2 << "12,345"
                                                 << "12,34";
        QTest::newRow("sign toggles") << -1 << "15-"
                                      << "-15";
        QTest::newRow("exponent kept until the focus goes") << -1 << "1E2"
                                                            << "1E2";
        QTest::newRow("exponent regrouped") << -1 << "15e5"
                                            << "1.500.000";
        QTest::newRow("letters refused") << -1 << "1a2b"
                                         << "12";
        QTest::newRow("thousands separator refused") << -1 << "1.2"
                                                     << "12";
    }

    void typing() {
        QFETCH(int, decimals);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        makeWindow(decimals);
        QTest::keyClicks(field, keys);
        QCOMPARE(field->text(), shown);
    }

    void changeIsRaisedAtEveryTextChangeAndKeyUpBeforeTheRegrouping() {
        makeWindow(-1);
        QStringList events;
        connect(field, &AmountEdit::changed, this, [&] { events << "change " + field->text(); });
        connect(field, &AmountEdit::keyReleased, this,
                [&](int key) { events << QString("up %1 ").arg(QChar(key)) + field->text(); });
        QTest::keyClicks(field, "1234");
        QCOMPARE(events, QStringList({"change 1", "up 1 1", "change 12", "up 2 12", "change 123",
                                      "up 3 123", "change 1234", "up 4 1234", "change 1.234"}));
        QCOMPARE(field->cursorPosition(), 5);
    }

    void enterBeepsInsertsNothingAndIsStillReleased() {
        makeWindow(2);
        QSignalSpy refused(field, &AmountEdit::refused);
        QSignalSpy released(field, &AmountEdit::keyReleased);
        QSignalSpy changed(field, &AmountEdit::changed);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(refused.count(), 2);
        QCOMPARE(released.count(), 2);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(field->text(), QString("0,00"));
    }

    void aPasteIsTypedCharacterByCharacter() {
        makeWindow(-1);
        QSignalSpy refused(field, &AmountEdit::refused);
        QSignalSpy changed(field, &AmountEdit::changed);
        QApplication::clipboard()->setText("abc");
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), QString("0"));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(changed.count(), 0);

        field->selectAll();
        QApplication::clipboard()->setText("1.234.567");
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), QString("1.234.567"));
        QCOMPARE(changed.count(), 8); // seven digits, then the regrouping
        QCOMPARE(refused.count(), 2);
    }

    void cutAndCopyLeaveOutTheThousandsSeparators() {
        makeWindow(-1);
        QTest::keyClicks(field, "1234567");
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("1234567"));
        QTest::keySequence(field, QKeySequence::Cut);
        QCOMPARE(QApplication::clipboard()->text(), QString("1234567"));
        QCOMPARE(field->text(), QString(""));
        QCOMPARE(field->value(), 0.0L);
    }

    void backspaceStepsOverAThousandsSeparator() {
        makeWindow(-1);
        QTest::keyClicks(field, "1234");
        field->setCursorPosition(2); // 1.|234
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString("234"));
    }

    void aReadOnlyFieldTakesWritesButNoTyping() {
        makeWindow(2, true);
        QSignalSpy refused(field, &AmountEdit::refused);
        QTest::keyClicks(field, "5");
        QTest::keyClick(field, Qt::Key_Backspace);
        QApplication::clipboard()->setText("7");
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), QString("0,00"));
        QCOMPARE(refused.count(), 3);
        field->setValue(-0.77L);
        QCOMPARE(field->text(), QString("-0,77"));
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("-0,77"));
    }

    void focusSelectsAllAndItsLossTidies() {
        makeWindow(-1);
        QTest::keyClicks(field, "1E2");
        QSignalSpy changed(field, &AmountEdit::changed);
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->text(), QString("100"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(other->hasFocus());
        QCOMPARE(other->selectedText(), QString("0"));

        // A click into the field selects its whole text rather than placing the caret.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), QString("100"));
    }

    void aWriteReplacesTheTextOnlyWhenItsFormDiffers() {
        makeWindow(2);
        QSignalSpy changed(field, &AmountEdit::changed);
        QSignalSpy released(field, &AmountEdit::keyReleased);
        field->setValue(0.001L);
        QCOMPARE(changed.count(), 0);
        field->setValue(1500);
        QCOMPARE(field->text(), QString("1.500,00"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(released.count(), 0);
    }
};

TUTARIX_QTEST_MAIN(AmountEditTest)
#include "AmountEditTest.moc"
