#include "ui/controls/AmountEdit.h"
#include "ui/windows/MainWindow.h"

#include "FieldPictures.h"
#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace tutarix;
using test::Inside;
using test::InsideFrame;
using test::Picture;
using test::PlainTwin;
using test::ShownWindows;
using test::TextBand;

namespace {

// How the field came to hold its text and where its caret was left.
enum class Left { AtTheEnd, AtHome, InTheMiddle };

// How far apart two colours are: the largest difference of a channel.
int Distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Where `image` holds ink within `area`: pixels nearer to `ink` than to `background`, in the
// smallest rectangle that holds them all.
std::vector<QPoint> Ink(const QImage& image, const QRect& area, const QColor& background,
                        const QColor& ink) {
    std::vector<QPoint> points;
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (Distance(pixel, background) > Distance(pixel, ink)) {
                points.emplace_back(x, y);
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    for (QPoint& point : points)
        point -= box.topLeft();
    return points;
}

// Whether every point of `a` has one of `b` at most a device pixel away: the same glyphs in the
// same places, drawn from another fraction of a pixel (on a scaled screen a line edit's glyphs
// stand at fractions of a pixel).
bool Covers(const std::vector<QPoint>& a, const std::vector<QPoint>& b) {
    const auto near = [&](QPoint p) {
        return std::any_of(b.begin(), b.end(), [p](QPoint q) {
            return std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1;
        });
    };
    return std::all_of(a.begin(), a.end(), near);
}

} // namespace

Q_DECLARE_METATYPE(Left)

// A field whose amount is wider than the field shows that it is cut wherever it is not being typed
// in, and always its sign; the line edit's text, the tooltip and what a screen reader reads stay
// the whole amount. Inside its frame, a field whose amount fits looks as a plain line edit does,
// to the pixel.
class CutAmountTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;

    // Types `keys` into `which`, puts the caret as told, and moves the focus to the YTL paid.
    void typeAndLeave(Field which, const QString& keys, Left left) {
        AmountEdit* field = windows->field(which);
        if (field->hasFocus())
            field->selectAll();
        else
            QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, keys);
        if (left == Left::AtHome || left == Left::InTheMiddle)
            QTest::keyClick(field, Qt::Key_Home);
        if (left == Left::InTheMiddle) {
            for (int i = 0; i < 20; ++i)
                QTest::keyClick(field, Qt::Key_Right);
        }
        QTest::mouseClick(windows->field(Field::YtlPaid), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), windows->field(Field::YtlPaid));
    }

private slots:
    void init() { QVERIFY(ShownWindows::reopen(windows)); }
    void cleanup() { windows.reset(); }

    // Every field, not being typed in, holding an amount that fits, with and without a sign.
    void anAmountThatFitsLooksAsInAPlainLineEdit() {
        QTest::keyClicks(windows->field(Field::TlPrice), "1234567");
        QTest::mouseClick(windows->field(Field::YtlPaid), Qt::LeftButton);
        QTest::keyClicks(windows->field(Field::YtlPaid), "2");
        QTest::mouseClick(windows->field(Field::TlPaid), Qt::LeftButton);
        QCOMPARE(windows->texts(),
                 QStringList({"1.234.567", "1,23", "2.000.000", "2,00", "-765.433", "-0,77"}));
        for (const FieldPlace& place : Fields) {
            AmountEdit* field = windows->field(place.field);
            QTest::mouseClick(
                windows->field(place.field == Field::TlPaid ? Field::TlPrice : Field::TlPaid),
                Qt::LeftButton);
            QVERIFY(!field->hasFocus());
            QVERIFY(!field->cutsText());
            const std::unique_ptr<QLineEdit> twin = PlainTwin(windows->main, *field);
            QCOMPARE(Inside(*field, Picture(*field)), Inside(*twin, Picture(*twin)));
        }
    }

    // What shows of a cut amount: whole characters only, "…" where characters are hidden, and
    // the sign before it where the start is hidden; the rest as the line edit laid it out.
    void aCutAmountShowsWhereItIsCut_data() {
        QTest::addColumn<Field>("typedInto");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Left>("left");
        QTest::addColumn<Field>("shown");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("seen");
        QTest::newRow("TL price, its start cut")
            << Field::TlPrice << "1500000000000000" << Left::AtTheEnd << Field::TlPrice
            << "1.500.000.000.000.000"
            << "…000.000.000.000";
        QTest::newRow("YTL balance, its start and sign cut")
            << Field::YtlPaid << "1000000000" << Left::AtTheEnd << Field::YtlBalance
            << "-1.000.000.000,00"
            << "-…000.000,00";
        QTest::newRow("TL paid, its end cut")
            << Field::TlPaid << "123456789012345678" << Left::AtHome << Field::TlPaid
            << "123.456.789.012.345.678"
            << "123.456.789.012…";
        QTest::newRow("TL paid, both ends cut")
            << Field::TlPaid << "123456789012345678" << Left::InTheMiddle << Field::TlPaid
            << "123.456.789.012.345.678"
            << "…56.789.012.34…";
    }

    void aCutAmountShowsWhereItIsCut() {
        QFETCH(Field, typedInto);
        QFETCH(QString, keys);
        QFETCH(Left, left);
        QFETCH(Field, shown);
        QFETCH(QString, whole);
        QFETCH(QString, seen);
        typeAndLeave(typedInto, keys, left);
        AmountEdit* field = windows->field(shown);
        QCOMPARE(field->text(), whole);
        QVERIFY(field->cutsText());
        QCOMPARE(field->wholeTextWhereCut(), whole);

        const QImage picture = Picture(*field);
        const qreal ratio = picture.devicePixelRatio();
        const QColor base = field->palette().color(QPalette::Base);
        // The twin shows the text seen whole, in a field wide enough for it.
        const std::unique_ptr<QLineEdit> twin = PlainTwin(windows->main, *field, seen, 40);
        const QImage expected = Picture(*twin);
        const QRect band = TextBand(*field, ratio).intersected(InsideFrame(*field, ratio));
        const QRect twinBand = TextBand(*field, ratio)
                                   .adjusted(0, 0, int(40 * ratio), 0)
                                   .intersected(InsideFrame(*twin, ratio));
        const QColor text = field->palette().color(QPalette::Text);
        const std::vector<QPoint> drawn = Ink(picture, band, base, text);
        const std::vector<QPoint> meant = Ink(expected, twinBand, base, text);
        QVERIFY(!meant.empty());
        QVERIFY(Covers(drawn, meant));
        QVERIFY(Covers(meant, drawn));
        // Painted only: the field holds the whole amount still.
        QCOMPARE(field->text(), whole);
        QCOMPARE(windows->model(shown).text(), whole.toStdString());
    }

    // While the field is being typed in, it scrolls as any line edit, even with the window
    // inactive (an error box over it, another program).
    void aFieldBeingTypedInScrollsAsAnyLineEdit() {
        AmountEdit* field = windows->field(Field::TlPrice);
        QTest::keyClicks(field, "1500000000000000");
        QVERIFY(field->cutsText());
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!field->hasFocus());
        QVERIFY(windows->model(Field::TlPrice).hasFocus());
        const std::unique_ptr<QLineEdit> twin = PlainTwin(windows->main, *field);
        QCOMPARE(Inside(*field, Picture(*field)), Inside(*twin, Picture(*twin)));
    }
};

TUTARIX_QTEST_MAIN(CutAmountTest)
#include "CutAmountTest.moc"
