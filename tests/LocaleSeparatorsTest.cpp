#include "ui/support/LocaleSeparators.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/controls/TextLabel.h"

#include "ShownWindows.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <utility>

using namespace tutarix;
using test::ShownWindows;

namespace {

// Makes this program print, one a line, the decimal and the thousands separator that the
// program's start-up reads from its environment.
const char* const PrintSeparators = "--print-separators";

QString Words(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// The window's separators are those of the user's locale, read from the environment once at
// start-up, which a child process of this program reads as the program does; the digits and the
// words are the same in every locale.
class LocaleSeparatorsTest : public QObject {
    Q_OBJECT

private:
    // 1234567, the keypad's decimal key and 89, typed into the TL price.
    static void typeThePrice(ShownWindows& windows) {
        AmountEdit* tlPrice = windows.field(Field::TlPrice);
        QTest::keyClicks(tlPrice, "1234567");
        QTest::keyClick(tlPrice, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(tlPrice, "89");
    }

    static void compareWords(ShownWindows& windows) {
        QCOMPARE(windows.mainChild<TextLabel>("Label4")->text(),
                 Words("Bir Milyon İkiyüz Otuz Dört Bin Beşyüz Altmış Sekiz TL"));
        QCOMPARE(windows.mainChild<TextLabel>("Label3")->text(), Words("Bir  YTL Yirmi Üç  Krş"));
    }

private slots:
    void fromTheEnvironment_data() {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcNumeric");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("tl");
        QTest::addColumn<QString>("ytl");
        const QString turkish = "tr_TR.UTF-8";
        const QString english = "en_US.UTF-8";
        QTest::newRow("LANG Turkish") << ""
                                      << "" << turkish << "1.234.567,89"
                                      << "1,23";
        QTest::newRow("LANG English") << ""
                                      << "" << english << "1,234,567.89"
                                      << "1.23";
        QTest::newRow("LC_NUMERIC before LANG") << "" << english << turkish << "1,234,567.89"
                                                << "1.23";
        QTest::newRow("LC_ALL before LC_NUMERIC") << turkish << english << english << "1.234.567,89"
                                                  << "1,23";
        // A locale whose own digits are not ASCII lends its separators alone.
        QTest::newRow("LANG Pashto") << ""
                                     << ""
                                     << "ps_AF.UTF-8" << Words("1٬234٬567٫89") << Words("1٫23");
    }

    void fromTheEnvironment() {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcNumeric);
        QFETCH(QString, lang);
        QFETCH(QString, tl);
        QFETCH(QString, ytl);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : {std::pair(QStringLiteral("LC_ALL"), lcAll),
                                          std::pair(QStringLiteral("LC_NUMERIC"), lcNumeric),
                                          std::pair(QStringLiteral("LANG"), lang)}) {
            environment.remove(name);
            if (!value.isEmpty())
                environment.insert(name, value);
        }
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(PrintSeparators)});
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        QCOMPARE(lines.size(), 3);

        ShownWindows windows(Separators{lines[0].toStdString(), lines[1].toStdString()});
        QVERIFY(windows.show());
        typeThePrice(windows);
        QCOMPARE(windows.field(Field::TlPrice)->text(), tl);
        QCOMPARE(windows.field(Field::YtlPrice)->text(), ytl);
        compareWords(windows);
    }

    // A locale changed while the program runs changes nothing in the window.
    void readOnceAtStartUp() {
        ShownWindows windows;
        QVERIFY(windows.show());
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(&windows.main, &change);
        for (AmountEdit* field : windows.main.findChildren<AmountEdit*>())
            QApplication::sendEvent(field, &change);
        typeThePrice(windows);
        QLocale::setDefault(before);
        QCOMPARE(windows.field(Field::TlPrice)->text(), QString("1.234.567,89"));
        QCOMPARE(windows.field(Field::YtlPrice)->text(), QString("1,23"));
        compareWords(windows);
    }
};

// As TUTARIX_QTEST_MAIN, and as a child process the separators that the program reads as it
// starts: the system locale's, before any window is made.
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], PrintSeparators) == 0) {
        QCoreApplication application(argc, argv);
        const Separators separators = LocaleSeparators(QLocale::system());
        std::printf("%s\n%s\n", separators.decimal.c_str(), separators.thousands.c_str());
        return 0;
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    InstallAccessibleInterfaces();
    LocaleSeparatorsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "LocaleSeparatorsTest.moc"
