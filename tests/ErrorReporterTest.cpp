/*
 * Checks that the text shown for an error gains a full stop just when the message ends in a letter
 * or digit; Qt Test runs the checking slot once for each row of the _data slot that shares its
 * name.
 */
#include "ui/support/ErrorReporter.h"

#include "QtTestMain.h"

using namespace tutarix;

// The text that the error box shows for a message.
class ErrorReporterTest : public QObject {
    Q_OBJECT

private slots:
    void errorTextEndsWithAFullStopAfterALetterOrDigit_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "not a value"
                                << "not a value.";
        QTest::newRow("digit") << "1E18"
                               << "1E18.";
        QTest::newRow("quote") << "'abc'"
                               << "'abc'";
        QTest::newRow("full stop") << "done."
                                   << "done.";
        QTest::newRow("bracket") << "(x)"
                                 << "(x)";
        // The last letter lies outside ASCII: a check limited to ASCII letters would leave out the
        // stop here.
        QTest::newRow("Turkish letter") << QString::fromUtf8("Krş") << QString::fromUtf8("Krş.");
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorTextEndsWithAFullStopAfterALetterOrDigit() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorReporter::errorText(message), shown);
    }
};

TUTARIX_QTEST_MAIN(ErrorReporterTest)
#include "ErrorReporterTest.moc"
