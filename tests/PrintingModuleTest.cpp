/*
 * Loads the receipt printing through PrintingModule, first from the installed place and then from
 * paths that must fail. A failure is judged by the message of the std::runtime_error that loaded()
 * throws, not just by its type.
 */
#include "ui/receipt/PrintingModule.h"
#include "ui/receipt/ReceiptPrinting.h"

#include "QtTestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <stdexcept>

using namespace tutarix;

// The module that the receipt's printing is loaded from: found beside the program as built, and
// a clear error where the file is missing or holds something else.
class PrintingModuleTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramsOwnModuleIsLoadedOnce() {
        QVERIFY2(QFileInfo(PrintingModule::installedPath()).isFile(),
                 qPrintable(PrintingModule::installedPath()));
        PrintingModule module;
        const ReceiptPrinting& first = module.loaded();
        // Both calls must return the same object, so the addresses are compared.
        QCOMPARE(&module.loaded(), &first);
    }

    void whatCannotBeLoadedIsSaid_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // An empty reason matches any message, so for this row and the next just the fixed opening
        // and the closing bracket are checked.
        QTest::newRow("missing") << "missing.so"
                                 << "";
        QTest::newRow("no library") << "text.so"
                                    << "";
        // A Qt plugin, but not the receipt's printing.
        QTest::newRow("another plugin")
            << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so"
            << "makbuz yazdırmayı sağlamıyor";
    }

    void whatCannotBeLoadedIsSaid() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QFile text(folder.filePath("text.so"));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a library\n") > 0);
        text.close();
        // Bare names are looked for in the temporary folder, where text.so has just been written
        // and missing.so has not; the plugin's path is absolute and stays as it is.
        const QString path = QFileInfo(file).isAbsolute() ? file : folder.filePath(file);
        PrintingModule module(path);
        // The second attempt shows that a failure is not remembered as a success: the same module
        // must throw again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                module.loaded();
                QFAIL("loaded");
            } catch (const std::runtime_error& error) {
                const QString message = QString::fromUtf8(error.what());
                QVERIFY2(
                    message.startsWith("Makbuz yazdırılamadı: yazdırma desteği yüklenemedi (") &&
                        message.endsWith(')') && message.contains(reason),
                    qPrintable(message));
            }
        }
    }
};

TUTARIX_QTEST_MAIN(PrintingModuleTest)
#include "PrintingModuleTest.moc"
