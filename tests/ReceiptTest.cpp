#include "ui/receipt/Receipt.h"

#include "core/ConversionError.h"

#include "PdfTools.h"
#include "QtTestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using namespace tutarix;
using test::PdfTools;

namespace {

const QDateTime Issued(QDate(2005, 3, 14), QTime(9, 5));

// What the user gave a field: its whole text replaced, as a paste does; a YTL field converts at
// the paste's end as at a key release, a TL field at once.
struct Given {
    Row row;
    Currency currency;
    const char* text;
};

// A calculator after the entries, in a Turkish locale; how many of them ended in an error box.
struct State {
    std::unique_ptr<Calculator> calculator = std::make_unique<Calculator>(Separators{",", "."});
    int errors = 0;
};

State After(const QList<Given>& entries) {
    State state;
    for (const Given& entry : entries) {
        AmountFieldModel& field = state.calculator->field(entry.row, entry.currency);
        field.selectAll();
        try {
            field.paste(entry.text);
        } catch (const ConversionError&) {
            ++state.errors;
        }
    }
    return state;
}

Receipt ReceiptOf(Calculator& calculator) {
    return Receipt(SlipAmounts(calculator), "Mal / Hizmet Fiyatı", "Ödenen Miktar", Issued);
}

// The receipt of a window whose TL price and TL paid fields were given these amounts.
Receipt ReceiptOf(const char* tlPrice, const char* tlPaid) {
    State state = After({{Row::Price, Currency::Tl, tlPrice}, {Row::Paid, Currency::Tl, tlPaid}});
    return ReceiptOf(*state.calculator);
}

const QString Heading = "BİLGİ FİŞİ";
const QString Maker = "Tutarix · example.com ";

} // namespace

Q_DECLARE_METATYPE(QList<Given>)

// The receipt as a PDF, read back and rendered by poppler as a viewer or a printer would.
class ReceiptTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;

    QString pdf() const { return folder.filePath("makbuz.pdf"); }

private slots:
    // The slip of each state, as pdftotext reads it: the heading, then the price with its words
    // after "Yalnız", the amount paid, and the change due or the debt left, all in YTL with TL
    // beside it, spelled from the amounts the fields hold.
    void saysWhatAShopOf2005WouldHandOver_data() {
        QTest::addColumn<QList<Given>>("entries");
        QTest::addColumn<QString>("slip");

        const Row P = Row::Price;
        const Row D = Row::Paid;
        const Currency TL = Currency::Tl;
        const Currency YTL = Currency::Ytl;
        const QString nothingPaid = "Ödenen Miktar 0,00 YTL (0 TL) Sıfır YTL";
        // The worked examples, each going on from the one before.
        const QList<Given> first = {{P, TL, "1500000"}};
        const QList<Given> second = first + QList<Given>{{P, TL, "1234567"}, {P, YTL, "1,23"}};
        const QList<Given> third = second + QList<Given>{{D, YTL, "2"}};
        const QList<Given> fourth = third + QList<Given>{{P, YTL, "1500"}};

        QTest::newRow("start-up") << QList<Given>{}
                                  << "Mal / Hizmet Fiyatı 0,00 YTL (0 TL) Yalnız Sıfır YTL " +
                                         nothingPaid;
        QTest::newRow("worked example 1")
            << first
            << "Mal / Hizmet Fiyatı 1,50 YTL (1.500.000 TL) Yalnız Bir YTL Elli YKr. " +
                   nothingPaid + " Kalan Borç 1,50 YTL (1.500.000 TL) Bir YTL Elli YKr.";
        QTest::newRow("worked example 2")
            << second
            << "Mal / Hizmet Fiyatı 1,23 YTL (1.230.000 TL) Yalnız Bir YTL Yirmi Üç YKr. " +
                   nothingPaid + " Kalan Borç 1,23 YTL (1.230.000 TL) Bir YTL Yirmi Üç YKr.";
        QTest::newRow("worked example 3")
            << third
            << "Mal / Hizmet Fiyatı 1,23 YTL (1.230.000 TL) Yalnız Bir YTL Yirmi Üç YKr. "
               "Ödenen Miktar 2,00 YTL (2.000.000 TL) İki YTL "
               "Para Üstü 0,77 YTL (770.000 TL) Yetmiş Yedi YKr.";
        QTest::newRow("worked example 4")
            << fourth
            << "Mal / Hizmet Fiyatı 1.500,00 YTL (1.500.000.000 TL) Yalnız Bin Beş Yüz YTL "
               "Ödenen Miktar 2,00 YTL (2.000.000 TL) İki YTL "
               "Kalan Borç 1.498,00 YTL (1.498.000.000 TL) Bin Dört Yüz Doksan Sekiz YTL";
        QTest::newRow("a whole amount")
            << QList<Given>{{P, TL, "2000000"}, {D, TL, "2000000"}}
            << "Mal / Hizmet Fiyatı 2,00 YTL (2.000.000 TL) Yalnız İki YTL "
               "Ödenen Miktar 2,00 YTL (2.000.000 TL) İki YTL";
        QTest::newRow("under 1 YTL")
            << QList<Given>{{P, TL, "500000"}, {D, TL, "500000"}}
            << "Mal / Hizmet Fiyatı 0,50 YTL (500.000 TL) Yalnız Elli YKr. "
               "Ödenen Miktar 0,50 YTL (500.000 TL) Elli YKr.";
        QTest::newRow("change due")
            << QList<Given>{{P, TL, "1606000"}, {D, TL, "5000000"}}
            << "Mal / Hizmet Fiyatı 1,61 YTL (1.606.000 TL) Yalnız Bir YTL Altmış Bir YKr. "
               "Ödenen Miktar 5,00 YTL (5.000.000 TL) Beş YTL "
               "Para Üstü 3,39 YTL (3.394.000 TL) Üç YTL Otuz Dokuz YKr.";
        QTest::newRow("balance owed")
            << QList<Given>{{P, YTL, "606,06"}, {D, YTL, "600"}}
            << "Mal / Hizmet Fiyatı 606,06 YTL (606.060.000 TL) Yalnız Altı Yüz Altı YTL Altı "
               "YKr. Ödenen Miktar 600,00 YTL (600.000.000 TL) Altı Yüz YTL "
               "Kalan Borç 6,06 YTL (6.060.000 TL) Altı YTL Altı YKr.";
        // Under half a kuruş apart the YTL balance shows 0,00: no line.
        QTest::newRow("zero balance")
            << QList<Given>{{P, TL, "1234567"}, {D, TL, "1230000"}}
            << "Mal / Hizmet Fiyatı 1,23 YTL (1.234.567 TL) Yalnız Bir YTL Yirmi Üç YKr. "
               "Ödenen Miktar 1,23 YTL (1.230.000 TL) Bir YTL Yirmi Üç YKr.";
        QTest::newRow("a TL amount with decimals")
            << QList<Given>{{P, TL, "1,5"}}
            << "Mal / Hizmet Fiyatı 0,00 YTL (1,5 TL) Yalnız Sıfır YTL " + nothingPaid;
        // After an error box the labels still hold the words of the amount before; the slip
        // spells the amounts the fields hold now.
        QTest::newRow("an amount after an error box")
            << QList<Given>{{P, TL, "7000000"}, {P, TL, "1E24"}, {P, TL, "2500000"}}
            << "Mal / Hizmet Fiyatı 2,50 YTL (2.500.000 TL) Yalnız İki YTL Elli YKr. " +
                   nothingPaid + " Kalan Borç 2,50 YTL (2.500.000 TL) İki YTL Elli YKr.";
        // Large amounts in full digits, never in the exponent form that their fields show.
        QTest::newRow("12 YTL digits")
            << QList<Given>{{P, TL, "123456789012345678"}, {D, TL, "123456789012345678"}}
            << "Mal / Hizmet Fiyatı 123.456.789.012,35 YTL (123.456.789.012.345.678 TL) Yalnız "
               "Yüz Yirmi Üç Milyar Dört Yüz Elli Altı Milyon Yedi Yüz Seksen Dokuz Bin On İki "
               "YTL Otuz Beş YKr. Ödenen Miktar 123.456.789.012,35 YTL (123.456.789.012.345.678 "
               "TL) Yüz Yirmi Üç Milyar Dört Yüz Elli Altı Milyon Yedi Yüz Seksen Dokuz Bin On "
               "İki YTL Otuz Beş YKr.";
        QTest::newRow("15 YTL digits")
            << QList<Given>{{P, YTL, "123456789012345"}, {D, YTL, "123456789012345"}}
            << "Mal / Hizmet Fiyatı 123.456.789.012.345,00 YTL (123.456.789.012.345.000.000 TL) "
               "Yalnız Yüz Yirmi Üç Trilyon Dört Yüz Elli Altı Milyar Yedi Yüz Seksen Dokuz "
               "Milyon On İki Bin Üç Yüz Kırk Beş YTL Ödenen Miktar 123.456.789.012.345,00 YTL "
               "(123.456.789.012.345.000.000 TL) Yüz Yirmi Üç Trilyon Dört Yüz Elli Altı Milyar "
               "Yedi Yüz Seksen Dokuz Milyon On İki Bin Üç Yüz Kırk Beş YTL";
    }

    void saysWhatAShopOf2005WouldHandOver() {
        QFETCH(QList<Given>, entries);
        QFETCH(QString, slip);

        State state = After(entries);
        ReceiptOf(*state.calculator).writePdf(pdf(), QPageSize(QPageSize::A4));
        const QString text = PdfTools::text(pdf());
        QVERIFY2(text.startsWith(Heading), qPrintable(text));
        for (const QString& line : {QString("Mali değeri yoktur"), QString("Tarih: 14.03.2005"),
                                    QString("Saat: 09:05"), Maker})
            QVERIFY2(text.contains(line), qPrintable(line + "\n  not in:\n" + text));
        QCOMPARE(text.mid(text.indexOf(Maker) + Maker.size()), slip);
    }

    // Where an amount has no words, no slip is made: the error names it as its field shows it.
    void noSlipBeyondTheWords_data() {
        QTest::addColumn<QList<Given>>("entries");
        QTest::addColumn<QString>("message");
        QTest::newRow("TL price") << QList<Given>{{Row::Price, Currency::Tl, "7000000"},
                                                  {Row::Price, Currency::Tl, "1,5E36"}}
                                  << "'1,5E30' is beyond the range of the YTL words";
        QTest::newRow("YTL paid") << QList<Given>{{Row::Paid, Currency::Ytl, "1E18"}}
                                  << "'1E18' is beyond the range of the YTL words";
    }

    void noSlipBeyondTheWords() {
        QFETCH(QList<Given>, entries);
        QFETCH(QString, message);
        State state = After(entries);
        QCOMPARE(state.errors, 1);
        try {
            ReceiptOf(*state.calculator);
            QFAIL("a slip was made");
        } catch (const ConversionError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    // One page of the size asked for, in the face the package depends on, embedded; words
    // that take more than one line wrap and still read on.
    void fitsOnePageInItsFace_data() {
        QTest::addColumn<QPageSize::PageSizeId>("pageSize");
        QTest::newRow("A4") << QPageSize::A4;
        QTest::newRow("Letter") << QPageSize::Letter;
    }

    void fitsOnePageInItsFace() {
        QFETCH(QPageSize::PageSizeId, pageSize);
        ReceiptOf("777777777777770000", "1").writePdf(pdf(), QPageSize(pageSize));
        QVERIFY2(PdfTools::text(pdf()).contains(
                     "777.777.777.777,77 YTL (777.777.777.777.770.000 TL) Yalnız Yedi Yüz Yetmiş "
                     "Yedi Milyar Yedi Yüz Yetmiş Yedi Milyon Yedi Yüz Yetmiş Yedi Bin Yedi Yüz "
                     "Yetmiş Yedi YTL Yetmiş Yedi YKr."),
                 qPrintable(PdfTools::text(pdf())));
        const QString info = PdfTools::info(pdf());
        QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Title: +Bilgi Fişi\n")), qPrintable(info));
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
        QTest::newRow("A4") << QPageSize::A4 << QByteArray("777777777777770000");
        QTest::newRow("Letter") << QPageSize::Letter << QByteArray("777777777777770000");
        QTest::newRow("A6") << QPageSize::A6 << QByteArray("777777777777770000");
        QTest::newRow("A4, short") << QPageSize::A4 << QByteArray("1500000");
    }

    void drawsNothingOutsideTheMargins() {
        QFETCH(QPageSize::PageSizeId, pageSize);
        QFETCH(QByteArray, tlPrice);

        ReceiptOf(tlPrice, "1").writePdf(pdf(), QPageSize(pageSize));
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

    // The same drawing on a printer, here one that prints to a PDF file, on the page size that
    // the printer was given.
    void printsThroughAPrinter() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf());
        printer.setPageSize(QPageSize(QPageSize::Letter));
        ReceiptOf("1500006", "6000000").print(printer);
        const QString text = PdfTools::text(pdf());
        QVERIFY2(text.contains("Yalnız Bir YTL Elli YKr."), qPrintable(text));
        QVERIFY2(text.contains("Para Üstü 4,50 YTL (4.499.994 TL) Dört YTL Elli YKr."),
                 qPrintable(text));
        const QString info = PdfTools::info(pdf());
        QVERIFY2(info.contains("(letter)"), qPrintable(info));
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
            ReceiptOf("1500000", "0").writePdf(full, QPageSize(QPageSize::A4));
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
        ReceiptOf("1500000", "0").writePdf(pdf(), QPageSize(QPageSize::A4));
        ReceiptOf("2500000", "0").writePdf(pdf(), QPageSize(QPageSize::A4));
        const QString text = PdfTools::text(pdf());
        QVERIFY(text.contains("(2.500.000 TL)"));
        QVERIFY(!text.contains("1.500.000"));
        QCOMPARE(QDir(folder.path()).entryList({"makbuz*"}, QDir::Files | QDir::Hidden),
                 QStringList{"makbuz.pdf"});
    }
};

TUTARIX_QTEST_MAIN(ReceiptTest)
#include "ReceiptTest.moc"
