#include "ui/controls/AmountEdit.h"
#include "ui/controls/WordsLabel.h"
#include "ui/windows/MainWindow.h"

#include "PdfTools.h"
#include "QtTestMain.h"
#include "ShownWindows.h"
#include "testing/TracedCalculator.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <utility>

using namespace tutarix;
using test::PdfTools;
using test::ShownWindows;

// The main window's right-click menu, its copy commands and the receipt's keys, with the print
// and save dialogs replaced by ones that answer at once.
class MainWindowMenuTest : public QObject {
    Q_OBJECT

private:
    // Owns the window under test. The raw pointers below point into it, so they hold from init()
    // to cleanup() and must be set again for the next window.
    std::unique_ptr<ShownWindows> windows;
    MainWindow* form = nullptr;
    // Lives as long as the test object, not one test, so files written here are still present when
    // the next test starts.
    QTemporaryDir folder;
    AmountEdit *tlPrice, *ytlPrice, *tlPaid;

    QStringList texts() const { return windows->texts(); }

    // Right-clicks `where` at `at`, reads the menu that opens, chooses `choice` in it (or
    // nothing) and gives the menu's entries; none when no menu opened.
    static QStringList rightClick(QWidget* where, QPoint at, const QString& choice = {}) {
        // The result of ShownWindows::rightClick holds more than the entries; the tests here need
        // just the list, which keeps its order for comparison.
        return ShownWindows::rightClick(where, at, choice).entries;
    }

    // Runs `open`, answering the first modal dialog of class Dialog that it opens with `answer`,
    // as the user would once it shows.
    template <typename Dialog, typename Answer, typename Open>
    void answerDialog(Answer&& answer, Open&& open) {
        // A local timer: it is destroyed when this function returns, so the lambda cannot run
        // after the references it captures are gone.
        QTimer waiter;
        waiter.setSingleShot(true);
        connect(&waiter, &QTimer::timeout, this, [&] {
            // The cast gives null both when no modal dialog is up yet and when the one on top is
            // of another class; either way the timer looks again 10 ms later.
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog)
                answer(dialog);
            else
                waiter.start(10);
        });
        // Must be started before open(), which does not return while the dialog is up. A timeout
        // of 0 fires once an event loop runs, which is then the dialog's own. If no such dialog
        // appears before open() returns, `answer` is not called, so a caller has to check its
        // effect.
        waiter.start(0);
        open();
    }

    // The preview's own action that shows `text`, if any.
    static QAction* previewAction(QPrintPreviewDialog* preview, const QString& text) {
        for (QAction* action : preview->findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // The file that most save and print tests write to; init() removes it, so its presence tells
    // about the current test.
    QString pdf() const { return folder.filePath("makbuz.pdf"); }

private slots:
    // QTest runs this before every test function and again for every data row, so no row sees
    // amounts or replaced dialogs left by the one before. A failed QVERIFY here skips the test
    // itself.
    void init() {
        windows = std::make_unique<ShownWindows>();
        form = &windows->main;
        // Dialogs that must not be reached unless a test says so.
        form->receiptDialogs().choosePrinter = [](QPrinter&) {
            // qFatal ends the program, so the return after it is not reached; it gives the lambda
            // the bool result that the dialog function has to have.
            qFatal("the print dialog was asked");
            return false;
        };
        form->receiptDialogs().choosePdfPath = [] {
            qFatal("the save dialog was asked");
            return QString();
        };
        form->receiptDialogs().preview = [](QPrinter&, const ReceiptDialogs::Paint&) {
            qFatal("the print preview was asked");
        };
        // A fixed clock makes the receipt's date predictable: the tests look for "Tarih:
        // 14.03.2005".
        form->receiptDialogs().now = [] {
            return QDateTime(QDate(2005, 3, 14), QTime(9, 5));
        };
        tlPrice = windows->field(Field::TlPrice);
        ytlPrice = windows->field(Field::YtlPrice);
        tlPaid = windows->field(Field::TlPaid);
        QVERIFY(windows->show());
        // The folder outlives a test, so a PDF from an earlier one would make the checks for
        // "nothing written" fail, or let a save that wrote nothing pass on old text.
        QFile::remove(pdf());
    }

    // Destroys the window at once rather than at the next init(); from here on `form` and the
    // field pointers dangle.
    void cleanup() { windows.reset(); }

    void eachPlaceHasItsMenu_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("entries");

        // The window's own entries in menu order. The word labels put "Kopyala" in front of them;
        // the other places give exactly this list.
        const QStringList window = {"Tutarları Kopyala", "Makbuzu Yazdır…", "Baskı Önizleme…",
                                    "PDF Olarak Kaydet…"};
        QTest::newRow("YTL words") << "Label3" << QPoint(5, 5) << QStringList{"Kopyala"} + window;
        QTest::newRow("TL balance words")
            << "Label11" << QPoint(100, 30) << QStringList{"Kopyala"} + window;
        QTest::newRow("row caption") << "VrLabel1" << QPoint(5, 5) << window;
        QTest::newRow("heading") << "VrLabel4" << QPoint(5, 5) << window;
        QTest::newRow("row frame") << "VrBorder1" << QPoint(520, 10) << window;
        QTest::newRow("background") << "Form1" << QPoint(5, 300) << window;
        QTest::newRow("banner") << "VrBitmapImage1" << QPoint(377, 48) << window;
        QTest::newRow("Kapat") << "VrShadowButton1" << QPoint(50, 13) << window;
    }

    void eachPlaceHasItsMenu() {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(QStringList, entries);
        // No choice is passed, so the menu is read and closed without running a command. The
        // comparison covers the texts, their number and their order.
        QCOMPARE(rightClick(windows->mainChild<QWidget>(name), at), entries);
        QVERIFY(windows->reported.isEmpty());
    }

    // A field shows its editing menu instead of the window's, so none of the receipt commands are
    // among its entries.
    void anAmountFieldHasTheEditMenu() {
        QCOMPARE(rightClick(tlPrice, QPoint(5, 5)),
                 QStringList({"Kes", "Kopyala", "Yapıştır", "Tümünü Seç"}));
        QVERIFY(windows->reported.isEmpty());
    }

    // The menu shows the keys, and they belong to the whole window.
    void theReceiptCommandsHaveTheirKeys() {
        // Keyed by the entry's text; value() gives an empty key sequence for a missing entry, so a
        // renamed or absent action fails the comparisons below.
        QMap<QString, QKeySequence> keys;
        for (QAction* action : form->actions())
            keys.insert(action->text(), action->shortcut());
        QCOMPARE(keys.value("Makbuzu Yazdır…"), QKeySequence("Ctrl+P"));
        QCOMPARE(keys.value("PDF Olarak Kaydet…"), QKeySequence("Ctrl+S"));
        for (QAction* action : form->actions())
            QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    }

    // "Kopyala" on a word label copies its words exactly as shown, blanks included, as UTF-8.
    void copyOnAWordLabelCopiesItsWords_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("words");
        QTest::newRow("YTL price") << "Label3"
                                   << "Bir  YTL Elli  Krş";
        QTest::newRow("TL price") << "Label4"
                                  << "Bir Milyon Beşyüz Bin TL";
        // Nothing is typed into the paid row in this test, so its label still shows the lone "."
        // and that is what has to be copied.
        QTest::newRow("YTL paid, not converted") << "Label5"
                                                 << ".";
    }

    void copyOnAWordLabelCopiesItsWords() {
        QFETCH(QString, name);
        QFETCH(QString, words);
        QTest::keyClicks(tlPrice, "1500000");
        // A known text first: without it, a copy that did nothing could pass on what an earlier
        // row left in the clipboard.
        QApplication::clipboard()->setText("before");
        rightClick(windows->mainChild<QWidget>(name), QPoint(5, 5), "Kopyala");
        QCOMPARE(QApplication::clipboard()->text(), words);
        // The raw bytes are compared as well, since text() alone would not show how the words are
        // encoded.
        QCOMPARE(QApplication::clipboard()->mimeData()->data("text/plain"), words.toUtf8());
    }

    // Checks the column order: caption, TL, YTL, TL words, YTL words. The balance is price less
    // paid, 1.500.000 - 2.000.000 = -500.000 TL, or -0,50 YTL. Its TL words carry no sign while
    // its YTL words begin with "-", and trailing and double blanks are kept.
    void copyingTheAmountsGivesOneTabSeparatedLineARow() {
        QTest::keyClicks(tlPrice, "1500000");
        QTest::mouseClick(tlPaid, Qt::LeftButton);
        QTest::keyClicks(tlPaid, "2000000");
        rightClick(form, QPoint(5, 300), "Tutarları Kopyala");
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("Mal / Hizmet Fiyatı\t1.500.000\t1,50\tBir Milyon Beşyüz Bin TL\t"
                         "Bir  YTL Elli  Krş\n"
                         "Ödenen Miktar\t2.000.000\t2,00\tİki Milyon TL\tİki \n"
                         "Kalan Bakiye\t-500.000\t-0,50\tBeşyüz Bin TL\t-  YTL Elli  Krş\n"));
    }

    // Beside the plain text, the same table in HTML for a spreadsheet, its amount cells holding
    // their values.
    void copyingTheAmountsGivesAnHtmlTableToo() {
        QTest::keyClicks(tlPrice, "1234567");
        windows->tab();
        QTest::mouseClick(windows->field(Field::YtlPaid), Qt::LeftButton);
        QTest::keyClicks(windows->field(Field::YtlPaid), "2");
        rightClick(form, QPoint(5, 300), "Tutarları Kopyala");
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QCOMPARE(copied->formats(), QStringList({"text/plain", "text/html"}));
        QCOMPARE(copied->text(),
                 QString("Mal / Hizmet Fiyatı\t1.230.000\t1,23\tBir Milyon İkiyüz Otuz Bin TL\t"
                         "Bir  YTL Yirmi Üç  Krş\n"
                         "Ödenen Miktar\t2.000.000\t2,00\tİki Milyon TL\tİki \n"
                         "Kalan Bakiye\t-770.000\t-0,77\tYediyüz Yetmiş Bin TL\t"
                         "-  YTL Yetmiş Yedi  Krş\n"));
        const QString html = copied->html();
        for (const char* row :
             {"<tr><td>Mal / Hizmet Fiyatı</td>"
              "<td sdval=\"1230000\" sdnum=\"1033;0;#,##0\">1.230.000</td>"
              "<td sdval=\"1.23\" sdnum=\"1033;0;#,##0.00\">1,23</td>"
              "<td>Bir Milyon İkiyüz Otuz Bin TL</td><td>Bir &#32;YTL Yirmi Üç "
              "&#32;Krş</td></tr>\n",
              "<tr><td>Ödenen Miktar</td>"
              "<td sdval=\"2000000\" sdnum=\"1033;0;#,##0\">2.000.000</td>"
              "<td sdval=\"2.00\" sdnum=\"1033;0;#,##0.00\">2,00</td>"
              "<td>İki Milyon TL</td><td>İki&#32;</td></tr>\n",
              "<tr><td>Kalan Bakiye</td>"
              "<td sdval=\"-770000\" sdnum=\"1033;0;#,##0\">-770.000</td>"
              "<td sdval=\"-0.77\" sdnum=\"1033;0;#,##0.00\">-0,77</td>"
              "<td>Yediyüz Yetmiş Bin TL</td><td>- &#32;YTL Yetmiş Yedi &#32;Krş</td></tr>\n"})
            QVERIFY2(html.contains(QString(row)), qPrintable(html));
        QVERIFY(windows->reported.isEmpty());
    }

    // Ctrl+S in any field saves the receipt of what the window shows; the field neither beeps
    // nor converts, though any other key released in the YTL price makes the TL price 1.230.000.
    void ctrlSSavesTheReceiptFromAnyField_data() {
        // otherKeysConvert is true for the YTL price alone, as it is the one field here whose key
        // release recomputes the TL price.
        QTest::addColumn<Field>("which");
        QTest::addColumn<bool>("otherKeysConvert");
        QTest::newRow("TL price") << Field::TlPrice << false;
        QTest::newRow("YTL price") << Field::YtlPrice << true;
        QTest::newRow("YTL paid") << Field::YtlPaid << false;
        QTest::newRow("TL balance, read-only") << Field::TlBalance << false;
    }

    void ctrlSSavesTheReceiptFromAnyField() {
        QFETCH(Field, which);
        QFETCH(bool, otherKeysConvert);
        QTest::keyClicks(tlPrice, "1234567");
        AmountEdit* field = windows->field(which);
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        // Taken after the click, so that a change made by entering the field is not blamed on the
        // key.
        const QStringList before = texts();
        int asked = 0;
        // Replaces the function from init() that ends the program, and counts its calls to show
        // that one key press runs the command once.
        form->receiptDialogs().choosePdfPath = [&] {
            ++asked;
            return pdf();
        };
        QSignalSpy refused(field, &AmountEdit::refused);

        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(texts(), before);
        QCOMPARE(refused.count(), 0);
        QVERIFY(windows->reported.isEmpty());
        const QString text = PdfTools::text(pdf());
        for (const char* line :
             {"Tarih: 14.03.2005", "1,23 YTL (1.234.567 TL)", "Yalnız Bir YTL Yirmi Üç YKr."})
            QVERIFY2(text.contains(QString(line)), qPrintable(QString(line) + " not in " + text));

        // The field is the user's again for the next key.
        QTest::keyClick(field, Qt::Key_End);
        // End edits nothing, yet its release in the YTL price converts: 1.234.567 TL shows as 1,23
        // YTL, and 1,23 x 1.000.000 gives 1.230.000. So what holds the conversion back for Ctrl+S
        // does not last beyond that key. From the other fields the TL price keeps its last digits.
        QCOMPARE(tlPrice->text(), QString(otherKeysConvert ? "1.230.000" : "1.234.567"));
    }

    // Ctrl+P and Ctrl+S reach their command from every field, where they neither beep nor
    // convert: a conversion from the YTL price or the YTL paid would round the TL amounts.
    void theReceiptKeysNeitherBeepNorConvertInAField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Field>("which");
        // Builds one row for each pair of key and entry of Fields, so a field added to that table
        // is tested without a change here. The key travels as an int, to match its column, and is
        // cast back in the test.
        for (const auto& [key, letter] : {std::pair(Qt::Key_P, "P"), std::pair(Qt::Key_S, "S")}) {
            for (const FieldPlace& place : Fields) {
                QTest::addRow("Ctrl+%s in %s", letter,
                              test::FieldName(place.row, place.currency).c_str())
                    << int(key) << place.field;
            }
        }
    }

    void theReceiptKeysNeitherBeepNorConvertInAField() {
        QFETCH(int, key);
        QFETCH(Field, which);
        QTest::keyClicks(tlPrice, "1234567");
        QTest::mouseClick(tlPaid, Qt::LeftButton);
        // Both amounts are chosen to lose digits if converted back from YTL: 1.234.567 would
        // become 1.230.000 and 2.500.001 would become 2.500.000. With round amounts an unwanted
        // conversion would go unnoticed.
        QTest::keyClicks(tlPaid, "2500001");
        AmountEdit* field = windows->field(which);
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        const QStringList before = texts();
        int asked = 0;
        // Both dialogs add to the same counter and both answer as cancelled, so a count of 1 means
        // that one command ran once, and nothing is printed or saved.
        form->receiptDialogs().choosePrinter = [&](QPrinter&) {
            ++asked;
            return false;
        };
        form->receiptDialogs().choosePdfPath = [&] {
            ++asked;
            return QString();
        };
        QSignalSpy refused(field, &AmountEdit::refused);
        QTest::keyClick(field, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(refused.count(), 0);
        QCOMPARE(texts(), before);
        QVERIFY(windows->reported.isEmpty());
    }

    // Ctrl+P asks the print dialog, then prints the document named as the receipt; here the
    // printer writes a PDF.
    void ctrlPPrintsTheReceipt() {
        QTest::keyClicks(tlPrice, "1234567");
        QTest::mouseClick(ytlPrice, Qt::LeftButton);
        const QStringList before = texts();
        int asked = 0;
        form->receiptDialogs().choosePrinter = [&](QPrinter& printer) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            return true;
        };
        QSignalSpy refused(ytlPrice, &AmountEdit::refused);
        QTest::keyClick(ytlPrice, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(texts(), before);
        QCOMPARE(refused.count(), 0);
        QVERIFY(windows->reported.isEmpty());
        const QString text = PdfTools::text(pdf());
        QVERIFY2(text.contains("1,23 YTL (1.234.567 TL) Yalnız Bir YTL Yirmi Üç YKr."),
                 qPrintable(text));
        const QString info = PdfTools::info(pdf());
        QVERIFY2(info.contains(QRegularExpression("Title: +Bilgi Fişi\n")), qPrintable(info));
    }

    // The menu's entries run the same commands; the preview draws the receipt on its printer,
    // which names the document too.
    void theMenuPrintsPreviewsAndSavesToo() {
        QTest::keyClicks(tlPrice, "1500000");
        form->receiptDialogs().choosePdfPath = [this] {
            return pdf();
        };
        rightClick(windows->mainChild<QWidget>("Label3"), QPoint(5, 5), "PDF Olarak Kaydet…");
        QVERIFY(PdfTools::text(pdf()).contains("Yalnız Bir YTL Elli YKr."));

        const QString previewed = folder.filePath("previewed.pdf");
        form->receiptDialogs().preview = [&](QPrinter& printer,
                                             const ReceiptDialogs::Paint& paint) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(previewed);
            paint(printer);
        };
        rightClick(form, QPoint(5, 300), "Baskı Önizleme…");
        QVERIFY(PdfTools::text(previewed).contains("Yalnız Bir YTL Elli YKr."));
        const QString info = PdfTools::info(previewed);
        QVERIFY2(info.contains(QRegularExpression("Title: +Bilgi Fişi\n")), qPrintable(info));

        const QString printed = folder.filePath("printed.pdf");
        form->receiptDialogs().choosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        };
        rightClick(form, QPoint(5, 300), "Makbuzu Yazdır…");
        QVERIFY(PdfTools::text(printed).contains("Yalnız Bir YTL Elli YKr."));
        QVERIFY(windows->reported.isEmpty());
    }

    // A cancelled dialog writes and prints nothing, and says nothing.
    void cancelledDialogsDoNothing() {
        // An empty path is how the save dialog tells that it was cancelled.
        form->receiptDialogs().choosePdfPath = [] {
            return QString();
        };
        QTest::keyClick(tlPrice, Qt::Key_S, Qt::ControlModifier);
        // The printer is set up to write a PDF before the answer is false, so printing in spite of
        // the cancellation would leave a file for the check below to find.
        form->receiptDialogs().choosePrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            return false;
        };
        QTest::keyClick(tlPrice, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!QFileInfo::exists(pdf()));
        QVERIFY(windows->reported.isEmpty());
    }

    // Where an amount has no words the slip is not made: the error box says why before any
    // dialog asks for a printer or a file, and nothing is written. The copy of the amounts, whose
    // words would be another amount's, is refused in the same way and leaves the clipboard alone.
    void aSlipThatCannotBeMadeIsReportedFirst_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("print") << "Makbuzu Yazdır…"
                               << "Fiş hazırlanamadı";
        QTest::newRow("preview") << "Baskı Önizleme…"
                                 << "Fiş hazırlanamadı";
        QTest::newRow("save") << "PDF Olarak Kaydet…"
                              << "Fiş hazırlanamadı";
        QTest::newRow("copy") << "Tutarları Kopyala"
                              << "Tutarlar kopyalanamadı";
    }

    void aSlipThatCannotBeMadeIsReportedFirst() {
        QFETCH(QString, command);
        QFETCH(QString, refusal);
        QApplication::clipboard()->setText("before");
        QTest::keyClicks(tlPrice, "1E24");
        QCOMPARE(windows->reported.size(), 1);
        windows->reported.clear();
        rightClick(form, QPoint(5, 300), command);
        QCOMPARE(windows->reported, QStringList{"example.com (Tutarix) | " + refusal +
                                                ": '1E18' is beyond the range of the YTL words."});
        QVERIFY(!QFileInfo::exists(pdf()));
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());

        // Once the price converts again, the amounts and their words are in step.
        windows->reported.clear();
        QTest::keyClick(tlPrice, Qt::Key_Backspace);
        QVERIFY(windows->reported.isEmpty());
        rightClick(form, QPoint(5, 300), "Tutarları Kopyala");
        QVERIFY(QApplication::clipboard()->text().startsWith(
            "Mal / Hizmet Fiyatı\t1E2\t0,00\tYüz TL\tSifir\n"));
    }

    // The real dialogs, opened from the window and closed again: the save dialog gives a name
    // typed without ".pdf" its suffix, and the preview shows the page and closes.
    void theSaveDialogAddsTheSuffix() {
        QTest::keyClicks(tlPrice, "1500000");
        // Puts the real save dialog back for this test, in place of the one that ends the program.
        form->receiptDialogs().choosePdfPath = ReceiptDialogs::standard(form).choosePdfPath;
        answerDialog<QFileDialog>(
            [this](QFileDialog* dialog) {
                dialog->selectFile(folder.filePath("fis"));
                // QFileDialog makes accept() protected while it is public in QDialog, hence the
                // cast; the call is virtual, so QFileDialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
            },
            [this] { QTest::keyClick(tlPrice, Qt::Key_S, Qt::ControlModifier); });
        QVERIFY(windows->reported.isEmpty());
        // The name as typed must not exist: the suffix has to be added before the file is written,
        // not to a copy afterwards. If the PDF is missing, the message lists what the folder
        // holds.
        QVERIFY(!QFileInfo::exists(folder.filePath("fis")));
        QVERIFY2(PdfTools::text(folder.filePath("fis.pdf")).contains("Yalnız Bir YTL Elli YKr."),
                 qPrintable(QDir(folder.path()).entryList().join(' ')));
    }

    void thePreviewOpensAndCloses() {
        QTest::keyClicks(tlPrice, "1500000");
        form->receiptDialogs().preview = ReceiptDialogs::standard(form).preview;
        bool previewed = false;
        answerDialog<QPrintPreviewDialog>(
            [&](QPrintPreviewDialog* dialog) {
                const auto closing = qScopeGuard([dialog] { dialog->reject(); });
                auto* view = dialog->findChild<QPrintPreviewWidget*>();
                QVERIFY(view);
                QCOMPARE(view->pageCount(), 1);
                QCOMPARE(dialog->windowTitle(), QString("Baskı Önizleme"));
                // Large enough to read the slip, the page as wide as the view, and the toolbar
                // saying so.
                QCOMPARE(dialog->size(), dialog->screen()->availableSize() * 3 / 4);
                QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
                QAction* fitWidth = previewAction(dialog, QPrintPreviewDialog::tr("Fit width"));
                QVERIFY(fitWidth && fitWidth->isChecked());
                QAction* fitPage = previewAction(dialog, QPrintPreviewDialog::tr("Fit page"));
                QVERIFY(fitPage && !fitPage->isChecked());
                previewed = true;
            },
            [this] { rightClick(form, QPoint(5, 300), "Baskı Önizleme…"); });
        QVERIFY(previewed);
        QVERIFY(windows->reported.isEmpty());
        QVERIFY(tlPrice->isVisible());
    }

    // The print dialog that the preview's own print button opens has the title of the window's
    // print command, as the one Ctrl+P opens.
    void thePreviewsPrintDialogHasTheReceiptsTitle() {
        QTest::keyClicks(tlPrice, "1500000");
        form->receiptDialogs().preview = ReceiptDialogs::standard(form).preview;
        QString title;
        answerDialog<QPrintPreviewDialog>(
            [&](QPrintPreviewDialog* preview) {
                const auto closing = qScopeGuard([preview] { preview->reject(); });
                QAction* print = previewAction(preview, QPrintPreviewDialog::tr("Print"));
                QVERIFY(print);
                answerDialog<QPrintDialog>(
                    [&](QPrintDialog* dialog) {
                        title = dialog->windowTitle();
                        QCOMPARE(dialog->parentWidget(), preview);
                        dialog->reject();
                    },
                    [print] { print->trigger(); });
            },
            [this] { rightClick(form, QPoint(5, 300), "Baskı Önizleme…"); });
        QCOMPARE(title, QString("Makbuzu Yazdır"));
        QVERIFY(windows->reported.isEmpty());
        QVERIFY(tlPrice->isVisible());
    }

    // The real print dialog: cancelled, it prints nothing and says nothing, and the window goes
    // on.
    void thePrintDialogOpensAndCancels() {
        QTest::keyClicks(tlPrice, "1500000");
        form->receiptDialogs().choosePrinter = ReceiptDialogs::standard(form).choosePrinter;
        QString title;
        answerDialog<QPrintDialog>(
            [&](QPrintDialog* dialog) {
                title = dialog->windowTitle();
                dialog->reject();
            },
            [this] { QTest::keyClick(tlPrice, Qt::Key_P, Qt::ControlModifier); });
        QCOMPARE(title, QStringLiteral("Makbuzu Yazdır"));
        QVERIFY(windows->reported.isEmpty());
        QVERIFY(tlPrice->isVisible());
    }

    void withPdfSuffix_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare") << "/tmp/fis"
                              << "/tmp/fis.pdf";
        // The suffix is appended, not exchanged for the one there: "fis.v2" becomes "fis.v2.pdf".
        // Below, ".PDF" counts as the suffix whatever its case.
        QTest::newRow("another suffix") << "/tmp/fis.v2"
                                        << "/tmp/fis.v2.pdf";
        QTest::newRow("has it") << "/tmp/fis.pdf"
                                << "/tmp/fis.pdf";
        QTest::newRow("upper case") << "/tmp/FIS.PDF"
                                    << "/tmp/FIS.PDF";
        // An empty path has to stay empty; ".pdf" alone would turn a cancelled dialog into a save.
        QTest::newRow("cancelled") << ""
                                   << "";
    }

    void withPdfSuffix() {
        QFETCH(QString, path);
        QFETCH(QString, saved);
        QCOMPARE(ReceiptDialogs::withPdfSuffix(path), saved);
    }

    // A PDF that cannot be written ends in the error box, and no file is left.
    void aFailedSaveIsReported() {
        QTemporaryDir where;
        // The subfolder "missing" is not created, so the file cannot be opened for writing
        // whatever the user's rights to the folder are.
        const QString path = where.filePath("missing/makbuz.pdf");
        form->receiptDialogs().choosePdfPath = [&] {
            return path;
        };
        QTest::keyClick(tlPrice, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(windows->reported.size(), 1);
        QVERIFY2(windows->reported[0].startsWith("example.com (Tutarix) | Makbuz kaydedilemedi: " +
                                                 path),
                 qPrintable(windows->reported[0]));
        // Covers the subfolder too: a failed save may not create it on the way.
        QVERIFY(QDir(where.path()).isEmpty());
    }

    // A label cuts words that need more than its three lines; then the whole text is its tooltip
    // and its description for a screen reader, and when they fit again neither is set.
    void wordsThatDoNotFitAreOfferedWhole() {
        auto* tlWords = windows->mainChild<WordsLabel>("Label4");
        auto* ytlWords = windows->mainChild<WordsLabel>("Label3");
        const QFontMetrics metrics = tlWords->fontMetrics();
        // The ground for the rest of the test: the label's height holds three lines of its font
        // but not four.
        QVERIFY(3 * metrics.lineSpacing() <= tlWords->height());
        QVERIFY(4 * metrics.lineSpacing() > tlWords->height());
        const auto description = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
        };
        // The tooltip once the mouse comes to rest on the label.
        const auto toolTip = [](QWidget* widget) {
            QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(widget, &help);
            // Takes the popup down again so that it does not stay up for the next label. The
            // tooltip is read after the event, so one set in answer to it is seen as well.
            QToolTip::hideText();
            return widget->toolTip();
        };

        QTest::keyClicks(tlPrice, "999999999999999999");
        QVERIFY(windows->reported.isEmpty());
        QVERIFY(tlWords->text().startsWith("Dokuzyüz Doksan Dokuz Katrilyon"));
        QVERIFY(tlWords->cutsWords());
        QCOMPARE(toolTip(tlWords), tlWords->text());
        QCOMPARE(description(tlWords), tlWords->text());
        QCOMPARE(ytlWords->text(), QString("Bir Trilyon "));
        QVERIFY(!ytlWords->cutsWords());
        QCOMPARE(toolTip(ytlWords), QString());
        QCOMPARE(description(ytlWords), QString());
        // Nothing has been paid, so the balance equals the price, and its label has the same words
        // and cuts them too.
        QCOMPARE(toolTip(windows->mainChild<WordsLabel>("Label11")), tlWords->text());

        // The selection makes the new digits replace the old amount instead of being added to it;
        // the shorter words then have to clear both the tooltip and the description.
        tlPrice->selectAll();
        QTest::keyClicks(tlPrice, "1500000");
        QVERIFY(!tlWords->cutsWords());
        QCOMPARE(toolTip(tlWords), QString());
        QCOMPARE(description(tlWords), QString());
    }
};

// The .moc file is included after the class because the class is defined in this source file; it
// holds the meta-object code through which QTest finds the private slots to run.
TUTARIX_QTEST_MAIN(MainWindowMenuTest)
#include "MainWindowMenuTest.moc"
