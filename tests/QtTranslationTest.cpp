#include "ui/support/QtTranslation.h"
#include "ui/support/ErrorReporter.h"

#include "QtTestMain.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

using namespace tutarix;

// The error box's own button in the user's language: Qt's Turkish texts in a Turkish locale.
class QtTranslationTest : public QObject {
    Q_OBJECT

private:
    // Reports an error through the real box and gives the text of its button.
    QString buttonOfTheErrorBox() {
        QString button;
        QTimer::singleShot(0, this, [&button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            button = box->buttons().value(0)->text().remove(u'&');
            box->accept();
        });
        ErrorReporter(QStringLiteral("Tutarix")).report(QStringLiteral("'1e+18' is beyond"));
        return button;
    }

private slots:
    // Run first: once a translation is installed it stays for the process.
    void anotherLocaleKeepsQtsEnglish() {
        QVERIFY(!InstallQtTranslation(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(buttonOfTheErrorBox(), QString("OK"));
    }

    void aTurkishLocaleGetsQtsTurkish() {
        QVERIFY(InstallQtTranslation(*qApp, QLocale(QLocale::Turkish, QLocale::Turkey)));
        QCOMPARE(buttonOfTheErrorBox(), QString("Tamam"));
    }
};

TUTARIX_QTEST_MAIN(QtTranslationTest)
#include "QtTranslationTest.moc"
