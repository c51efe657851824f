#include "ui/windows/ShownAmounts.h"

#include "testing/TracedCalculator.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <array>

using namespace tutarix;

namespace {

const Separators Turkish{",", "."};
const Separators English{".", ","};

// The cells of an HTML table, markup and all, row after row.
QStringList Cells(const QString& html) {
    QStringList cells;
    const QRegularExpression cell(QStringLiteral("<td[^>]*>.*?</td>"));
    for (const QRegularExpressionMatch& match : cell.globalMatch(html))
        cells << match.captured();
    return cells;
}

} // namespace

Q_DECLARE_METATYPE(tutarix::Currency)

// The table that "Tutarları Kopyala" copies, as HTML: each amount cell shows the field's text
// and holds the amount that the text reads in the form that LibreOffice reads in any locale.
class ShownAmountsTest : public QObject {
    Q_OBJECT

    static ShownAmounts shown(Calculator& calculator) {
        return ShownAmounts(calculator, {"Mal / Hizmet Fiyatı", "Ödenen Miktar", "Kalan Bakiye"});
    }

private slots:
    void eachAmountCellHoldsWhatItsTextReads_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<Currency>("typedInto");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("tlCell");
        QTest::addColumn<QString>("ytlCell");
        const QString tl = QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;0;#,##0\">%2</td>");
        const QString ytl = QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;0;#,##0.00\">%2</td>");
        QTest::newRow("rounded to the kuruş")
            << false << Currency::Tl << "1234567" << tl.arg("1234567", "1.234.567")
            << ytl.arg("1.23", "1,23");
        QTest::newRow("an English locale")
            << true << Currency::Tl << "1234567" << tl.arg("1234567", "1,234,567")
            << ytl.arg("1.23", "1.23");
        QTest::newRow("kuruş typed in YTL")
            << false << Currency::Ytl << "1234,56" << tl.arg("1234560000", "1.234.560.000")
            << ytl.arg("1234.56", "1.234,56");
        QTest::newRow("negative") << false << Currency::Tl << "-770000"
                                  << tl.arg("-770000", "-770.000") << ytl.arg("-0.77", "-0,77");
        QTest::newRow("decimals of a lira")
            << false << Currency::Tl << "1,5"
            << "<td sdval=\"1.5\" sdnum=\"1033;0;#,##0.0\">1,5</td>" << ytl.arg("0.00", "0,00");
        QTest::newRow("a hundred-thousandth of a lira")
            << false << Currency::Tl << "1e-5"
            << "<td sdval=\"0.00001\" sdnum=\"1033;0;#,##0.00000\">1e-5</td>"
            << ytl.arg("0.00", "0,00");
        QTest::newRow("an exponent being typed")
            << false << Currency::Tl << "15E5" << tl.arg("1500000", "15E5")
            << ytl.arg("1.50", "1,50");
        QTest::newRow("the most digits with words")
            << false << Currency::Tl << "999999999999999999"
            << tl.arg("999999999999999999", "999.999.999.999.999.999")
            << ytl.arg("1000000000000.00", "1.000.000.000.000,00");
        QTest::newRow("fifteen digits of YTL")
            << false << Currency::Ytl << "123456789012345"
            << tl.arg("123456789012345000000", "1,23456789012345E20")
            << ytl.arg("123456789012345.00", "123.456.789.012.345,00");
    }

    void eachAmountCellHoldsWhatItsTextReads() {
        QFETCH(bool, english);
        QFETCH(Currency, typedInto);
        QFETCH(QString, keys);
        QFETCH(QString, tlCell);
        QFETCH(QString, ytlCell);
        Calculator calculator(english ? English : Turkish);
        QVERIFY(test::TypeKeys(calculator.field(Row::Price, typedInto), keys.toStdString()));
        // What the copy shows is what the fields show, the one typed in as it stands.
        const AmountFieldModel& tl = calculator.field(Row::Price, Currency::Tl);
        const AmountFieldModel& ytl = calculator.field(Row::Price, Currency::Ytl);
        const QStringList cells = Cells(shown(calculator).html());
        QCOMPARE(cells.size(), 15);
        QVERIFY2(cells[1].endsWith(">" + QString::fromStdString(tl.text()) + "</td>"),
                 qPrintable(cells[1]));
        QVERIFY2(cells[2].endsWith(">" + QString::fromStdString(ytl.text()) + "</td>"),
                 qPrintable(cells[2]));
        QCOMPARE(cells[1], tlCell);
        QCOMPARE(cells[2], ytlCell);
        // Nothing typed elsewhere: the paid row is zero; the balance is the price in each
        // currency.
        QCOMPARE(cells[6], QString("<td sdval=\"0\" sdnum=\"1033;0;#,##0\">0</td>"));
        QCOMPARE(cells[12].left(cells[12].indexOf('>')), ytlCell.left(ytlCell.indexOf('>')));
    }

    // A field that shows fewer digits than it could, in the exponent form, holds what that form
    // reads: the balance, never typed into, shows the display form of price less paid.
    void theExponentFormHoldsWhatItReads() {
        Calculator calculator(Turkish);
        QVERIFY(
            test::TypeKeys(calculator.field(Row::Price, Currency::Tl), "123456789012345678901"));
        const QStringList cells = Cells(shown(calculator).html());
        QCOMPARE(cells.size(), 15);
        QCOMPARE(cells[1], QString("<td sdval=\"123456789012345679000\" sdnum=\"1033;0;#,##0\">"
                                   "123.456.789.012.345.678.901</td>"));
        QCOMPARE(cells[11], QString("<td sdval=\"123456789012346000000\" sdnum=\"1033;0;#,##0\">"
                                    "1,23456789012346E20</td>"));
        QCOMPARE(cells[12], QString("<td sdval=\"123456789012346.00\" sdnum=\"1033;0;#,##0.00\">"
                                    "1,23456789012346E14</td>"));
    }

    // The texts keep every blank, which HTML would otherwise fold, and any markup in them shows
    // as text.
    void theTextsStayAsShown() {
        Calculator calculator(Turkish);
        QVERIFY(test::TypeKeys(calculator.field(Row::Price, Currency::Tl), "1230000"));
        QVERIFY(test::TypeKeys(calculator.field(Row::Paid, Currency::Ytl), "2"));
        const QStringList cells = Cells(
            ShownAmounts(calculator, {"<b>Fiyat</b> & \"KDV\"", " Ödenen  ", "Kalan"}).html());
        QCOMPARE(cells.size(), 15);
        QCOMPARE(cells[0], QString("<td>&lt;b&gt;Fiyat&lt;/b&gt; &amp; &quot;KDV&quot;</td>"));
        QCOMPARE(cells[3], QString("<td>Bir Milyon İkiyüz Otuz Bin TL</td>"));
        QCOMPARE(cells[4], QString("<td>Bir &#32;YTL Yirmi Üç &#32;Krş</td>"));
        QCOMPARE(cells[5], QString("<td> &#32;Ödenen &#32;</td>"));
        QCOMPARE(cells[9], QString("<td>İki&#32;</td>"));
        QCOMPARE(cells[12], QString("<td sdval=\"-0.77\" sdnum=\"1033;0;#,##0.00\">-0,77</td>"));
        QCOMPARE(cells[14], QString("<td>- &#32;YTL Yetmiş Yedi &#32;Krş</td>"));
    }

    // The document names its character set as LibreOffice's own HTML does, and holds one table of
    // a row a line.
    void theDocumentIsOneTable() {
        Calculator calculator(Turkish);
        const QString html = shown(calculator).html();
        QVERIFY(
            html.startsWith("<!DOCTYPE html>\n<html>\n<head>\n<meta http-equiv=\"content-type\" "
                            "content=\"text/html; charset=utf-8\"/>\n</head>\n<body>\n<table>\n"));
        QVERIFY(html.endsWith("</table>\n</body>\n</html>\n"));
        QCOMPARE(html.count("<tr>"), 3);
        QCOMPARE(html.count("<table>"), 1);
    }
};

QTEST_GUILESS_MAIN(ShownAmountsTest)
#include "ShownAmountsTest.moc"
