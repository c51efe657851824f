#include "ui/Receipt.h"

#include "PdfTools.h"
#include "QtTestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <stdexcept>

using namespace tutarix;
using test::PdfTools;

namespace {

const QDateTime Issued(QDate(2005, 3, 14), QTime(9, 5));

// The receipt of a window whose TL price and TL paid fields were given these amounts.
Receipt receiptOf(const char* tlPrice, const char* tlPaid) {
    Calculator calculator(Separators{",", "."});
    calculator.field(Row::Price, Currency::Tl).setValue(std::strtold(tlPrice, nullptr));
    calculator.field(Row::Paid, Currency::Tl).setValue(std::strtold(tlPaid, nullptr));
    return Receipt(ShownAmounts(calculator, {QString("Mal / Hizmet Fiyatı"),
                                             QString("Ödenen Miktar"), QString("Kalan Bakiye")}),
                   Issued);
}

} // namespace

// The receipt as a PDF, read back and rendered by poppler as a viewer or a printer would.
class ReceiptTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;

    QString pdf() const { return folder.filePath("makbuz.pdf"); }

private slots:
    void holdsEveryAmountAndEveryWordLine_data() {
        QTest::addColumn<QPageSize::PageSizeId>("pageSize");
        QTest::addColumn<QByteArray>("tlPrice");
        QTest::addColumn<QByteArray>("tlPaid");
        QTest::addColumn<QStringList>("lines");

        const QStringList heading = {"Tutarix",     "example.com",         "Tarih: 14.03.2005",
                                     "Saat: 09:05", "Mal / Hizmet Fiyatı", "Ödenen Miktar",
                                     "Kalan Bakiye"};
        QTest::newRow("A4") << QPageSize::A4 << QByteArray("1500006") << QByteArray("6000000")
                            << heading + QStringList{
                                             "TL 1.500.006",
                                             "Yalnız Bir Milyon Beşyüz Bin Altı TL",
                                             "YTL 1,50",
                                             "Yalnız Bir YTL Elli Krş",
                                             "TL 6.000.000",
                                             "Yalnız Altı Milyon TL",
                                             "YTL 6,00",
                                             "Yalnız Altı",
                                             "TL -4.499.994",
                                             "Yalnız Dört Milyon Dörtyüz Doksan Dokuz Bin "
                                             "Dokuzyüz Doksan Dört TL",
                                             "YTL -4,50",
                                             "Yalnız - Dört YTL Elli Krş",
                                         };
        // Words that take more than one line wrap and still read on.
        QTest::newRow("Letter, long words")
            << QPageSize::Letter << QByteArray("999999999999999999") << QByteArray("1")
            << heading + QStringList{
                             "TL 999.999.999.999.999.999",
                             "Yalnız Dokuzyüz Doksan Dokuz Katrilyon Dokuzyüz Doksan Dokuz "
                             "Trilyon Dokuzyüz Doksan Dokuz Milyar Dokuzyüz Doksan Dokuz Milyon "
                             "Dokuzyüz Doksan Dokuz Bin Dokuzyüz Doksan Dokuz TL",
                             "YTL 1.000.000.000.000,00",
                             "Yalnız Bir Trilyon",
                             "TL 1",
                             "Yalnız Bir TL",
                             "YTL 0,00",
                             "Yalnız Sıfır",
                             "TL 999.999.999.999.999.998",
                             "Yalnız Dokuzyüz Doksan Dokuz Katrilyon Dokuzyüz Doksan Dokuz "
                             "Trilyon Dokuzyüz Doksan Dokuz Milyar Dokuzyüz Doksan Dokuz Milyon "
                             "Dokuzyüz Doksan Dokuz Bin Dokuzyüz Doksan Sekiz TL",
                         };
    }

    void holdsEveryAmountAndEveryWordLine() {
        QFETCH(QPageSize::PageSizeId, pageSize);
        QFETCH(QByteArray, tlPrice);
        QFETCH(QByteArray, tlPaid);
        QFETCH(QStringList, lines);

        receiptOf(tlPrice, tlPaid).writePdf(pdf(), QPageSize(pageSize));
        const QString text = PdfTools::text(pdf());
        QVERIFY2(!text.isEmpty(), "pdftotext read no text");
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + "\n  not in:\n" + text));

        // One page of the size asked for, in the face the package depends on, embedded.
        const QString info = PdfTools::info(pdf());
        QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
        const QString size = pageSize == QPageSize::A4 ? "(A4)" : "(letter)";
        QVERIFY2(
            info.contains(QRegularExpression("Page size: .*" + QRegularExpression::escape(size))),
            qPrintable(info));
        const QString fonts = PdfTools::fonts(pdf());
        QVERIFY2(fonts.contains("LiberationSans"), qPrintable(fonts));
        QVERIFY2(!fonts.contains(QRegularExpression("\\bno +no +no\\b")), qPrintable(fonts));
    }

    // Rendered, the margins stay white on every side, and the receipt starts at the top one;
    // a page too small for it (A6) gets it smaller rather than cut.
    void drawsNothingOutsideTheMargins_data() {
        QTest::addColumn<QPageSize::PageSizeId>("pageSize");
        QTest::addColumn<QByteArray>("tlPrice");
        QTest::newRow("A4") << QPageSize::A4 << QByteArray("999999999999999999");
        QTest::newRow("Letter") << QPageSize::Letter << QByteArray("999999999999999999");
        QTest::newRow("A6") << QPageSize::A6 << QByteArray("999999999999999999");
        QTest::newRow("A4, short") << QPageSize::A4 << QByteArray("1500000");
    }

    void drawsNothingOutsideTheMargins() {
        QFETCH(QPageSize::PageSizeId, pageSize);
        QFETCH(QByteArray, tlPrice);

        receiptOf(tlPrice, "999999999999999999").writePdf(pdf(), QPageSize(pageSize));
        const int dpi = 72;
        const QImage page = PdfTools::page(pdf(), dpi, folder.path());
        QVERIFY2(!page.isNull(), "pdftoppm rendered no page");
        QCOMPARE(page.size(), QPageSize(pageSize).sizePoints());

        // One pixel of leeway for the anti-aliased edge of what lies on the margin's line.
        const int margin = int(Receipt::MarginMm / 25.4 * dpi) - 1;
        const QRect inside(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
        int inked = 0;
        int top = page.height();
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const bool white = page.pixel(x, y) == qRgb(255, 255, 255);
                if (!inside.contains(x, y) && !white)
                    QFAIL(qPrintable(QString("ink at (%1, %2) outside the margins").arg(x).arg(y)));
                if (!white) {
                    ++inked;
                    top = std::min(top, y);
                }
            }
        }
        QVERIFY(inked > 1000);
        QVERIFY2(top <= margin + 4, qPrintable(QString::number(top)));
    }

    // The same drawing on a printer, here one that prints to a PDF file.
    void printsThroughAPrinter() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf());
        printer.setPageSize(QPageSize(QPageSize::Letter));
        receiptOf("1500006", "6000000").print(printer);
        const QString text = PdfTools::text(pdf());
        QVERIFY2(text.contains("Yalnız Bir Milyon Beşyüz Bin Altı TL"), qPrintable(text));
        QVERIFY2(text.contains("Yalnız - Dört YTL Elli Krş"), qPrintable(text));
        QVERIFY(PdfTools::info(pdf()).contains("(letter)"));
    }

    // A PDF that cannot be written is reported with its path and the reason, and leaves no file
    // behind, neither the PDF nor a part of one.
    void aPdfThatCannotBeWrittenLeavesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing folder") << "missing/makbuz.pdf";
        QTest::newRow("a folder") << "folder.pdf";
    }

    void aPdfThatCannotBeWrittenLeavesNothing() {
        QFETCH(QString, path);
        QTemporaryDir where;
        QVERIFY(QDir(where.path()).mkdir("folder.pdf"));
        const QString full = where.filePath(path);
        try {
            receiptOf("1500000", "0").writePdf(full, QPageSize(QPageSize::A4));
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.startsWith("Makbuz kaydedilemedi: " + full + " ("),
                     qPrintable(message));
        }
        QCOMPARE(
            QDir(where.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"folder.pdf"});
        QVERIFY(QFileInfo(where.filePath("folder.pdf")).isDir());
    }

    // A receipt saved over an older one replaces it whole.
    void aNewReceiptReplacesTheOldFile() {
        receiptOf("1500000", "0").writePdf(pdf(), QPageSize(QPageSize::A4));
        receiptOf("2500000", "0").writePdf(pdf(), QPageSize(QPageSize::A4));
        const QString text = PdfTools::text(pdf());
        QVERIFY(text.contains("TL 2.500.000"));
        QVERIFY(!text.contains("1.500.000"));
        QCOMPARE(QDir(folder.path()).entryList({"makbuz*"}, QDir::Files | QDir::Hidden),
                 QStringList{"makbuz.pdf"});
    }
};

TUTARIX_QTEST_MAIN(ReceiptTest)
#include "ReceiptTest.moc"
