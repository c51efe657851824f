#include "core/AmountReading.h"
#include "ui/controls/AmountEdit.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QClipboard>
#include <QSignalSpy>

#include <memory>

using namespace tutarix;
using test::ShownWindows;

// Whatever is pasted into an amount field, the program refuses it with a beep or reports a
// clear error, and every field still reads as a number afterwards.
class HostileInputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;

private slots:
    void init() { QVERIFY(ShownWindows::reopen(windows)); }

    void cleanup() { windows.reset(); }

    void paste_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<bool>("beeps");
        const QString digits = "1" + QString(9999, '0');
        const QStringList none;
        const QString beyond = "example.com (Tutarix) | '%1' is beyond the range of the YTL words.";
        const QString overflow = "example.com (Tutarix) | Floating point overflow.";
        QTest::newRow("letters") << Field::TlPrice << "abc"
                                 << "0" << none << true;
        QTest::newRow("two decimal separators") << Field::TlPrice << "1,2,3"
                                                << "1,23" << none << true;
        // A TL field converts at every typed character: the paste stops where the YTL words
        // run out.
        QTest::newRow("an exponent beyond the YTL words")
            << Field::TlPrice << "1E99999"
            << "1E99" << QStringList{beyond.arg("1E93")} << false;
        // What is typed plainly stays plain while the field has the focus: the release of V
        // regroups the digits, which converts the same amount once more.
        QTest::newRow("10,000 digits in TL")
            << Field::TlPrice << digits << "1" + QString(".000").repeated(8)
            << QStringList{beyond.arg("1E18"), beyond.arg("1E18")} << false;
        // A YTL field takes digits up to the largest amount and converts at the releases of V
        // and of Ctrl, each time overflowing the TL amount. The paste replaced the whole text,
        // decimals included.
        QTest::newRow("10,000 digits in YTL")
            << Field::YtlPrice << digits << "1" + QString(4932, '0')
            << QStringList{overflow, overflow} << true;
        QTest::newRow("Arabic-Indic digits") << Field::TlPaid << "١٢٣"
                                             << "0" << none << true;
        QTest::newRow("Chinese numerals") << Field::YtlPaid << "一二三"
                                          << "0,00" << none << true;
        QTest::newRow("Turkish letters") << Field::TlPrice << "şğıİ"
                                         << "0" << none << true;
        QTest::newRow("control characters") << Field::TlPaid << "1\t2\n3\r"
                                            << "123" << none << true;
    }

    void paste() {
        QFETCH(Field, field);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QStringList, reported);
        QFETCH(bool, beeps);
        AmountEdit* target = windows->field(field);
        target->setFocus(Qt::MouseFocusReason);
        target->selectAll();
        QSignalSpy refused(target, &AmountEdit::refused);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(target, QKeySequence::Paste);

        QCOMPARE(target->text(), shown);
        QCOMPARE(windows->reported, reported);
        QCOMPARE(!refused.isEmpty(), beeps);
        for (AmountEdit* any : windows->main.findChildren<AmountEdit*>())
            ReadAmount(any->text().toStdString(), any->model().separators());

        // The window goes on working.
        windows->reported.clear();
        AmountEdit* tlPaid = windows->field(Field::TlPaid);
        tlPaid->setFocus();
        tlPaid->selectAll();
        QTest::keyClicks(tlPaid, "2000000");
        QCOMPARE(windows->field(Field::YtlPaid)->text(), QString("2,00"));
    }
};

TUTARIX_QTEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
