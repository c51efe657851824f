#include "ui/controls/AmountEdit.h"
#include "ui/windows/MainWindow.h"

#include "FieldPictures.h"
#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QLineEdit>
#include <QSet>
#include <QStyleHints>

#include <memory>
#include <optional>

using namespace tutarix;
using test::InsideFrame;
using test::Picture;
using test::PlainTwin;
using test::ShownWindows;
using test::TextBand;

namespace {

// What the window went through before its fields are looked at.
enum class Scene {
    // The README's picture: a price of 1.234.567 TL, 2 YTL paid, and the TL balance in focus, its
    // text selected.
    WorkedExample,
    // An amount wider than the TL price, being typed in: the line edit scrolls it to its edges.
    CutWhileTyped,
    // Amounts wider than their fields everywhere but in the YTL price, the focus elsewhere: the
    // fields mark where they cut them.
    CutAtRest,
};

// The colour of the sunken edge at `pixel` of a field's picture of `size`, or none inside the
// edge: the outer line dark along the top and the left and light along the bottom and the right,
// the inner one shadow and midlight; the bottom and right lines run the whole length of their
// sides, so the top-right and bottom-left corners are theirs.
std::optional<QColor> SunkenEdge(QPoint pixel, QSize size, const QPalette& palette) {
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    const auto colour = [&palette](QPalette::ColorRole role) {
        return palette.color(QPalette::Active, role);
    };
    if (pixel.x() == right || pixel.y() == bottom)
        return colour(QPalette::Light);
    if (pixel.x() == 0 || pixel.y() == 0)
        return colour(QPalette::Dark);
    if (pixel.x() == right - 1 || pixel.y() == bottom - 1)
        return colour(QPalette::Midlight);
    if (pixel.x() == 1 || pixel.y() == 1)
        return colour(QPalette::Shadow);
    return std::nullopt;
}

// Where `picture` is not the sunken edge of `palette` around its edge, as "x,y: found, meant";
// empty where it is.
QStringList OffTheEdge(const QImage& picture, const QPalette& palette) {
    QStringList off;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::optional<QColor> meant = SunkenEdge({x, y}, picture.size(), palette);
            if (meant && picture.pixel(x, y) != meant->rgb())
                off << QStringLiteral("%1,%2: %3, %4")
                           .arg(x)
                           .arg(y)
                           .arg(picture.pixelColor(x, y).name(), meant->name());
        }
    }
    return off;
}

} // namespace

Q_DECLARE_METATYPE(Scene)

// Every amount field has the sunken three-dimensional edge of an edit field, two pixels wide in
// its palette's colours at every screen scale, whatever it holds and wherever the focus is.
// Inside it, the field looks as a plain line edit of the application's style does, in focus too:
// its text, the caret and the selection are drawn as before the field had an edge of its own.
class FieldBorderTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;

    void enter(Scene scene) {
        switch (scene) {
        case Scene::WorkedExample:
            QTest::keyClicks(windows->field(Field::TlPrice), "1234567");
            QVERIFY(windows->tabTo(Field::YtlPaid));
            QTest::keyClicks(windows->field(Field::YtlPaid), "2");
            windows->tab();
            QCOMPARE(QApplication::focusWidget(), windows->field(Field::TlBalance));
            QVERIFY(windows->field(Field::TlBalance)->hasSelectedText());
            return;
        case Scene::CutWhileTyped:
            QTest::keyClicks(windows->field(Field::TlPrice), "1500000000000000");
            QVERIFY(windows->field(Field::TlPrice)->cutsText());
            return;
        case Scene::CutAtRest:
            QTest::mouseClick(windows->field(Field::YtlPaid), Qt::LeftButton);
            QTest::keyClicks(windows->field(Field::YtlPaid), "1000000000");
            QTest::mouseClick(windows->field(Field::YtlPrice), Qt::LeftButton);
            for (Field cut : {Field::TlPaid, Field::YtlPaid, Field::TlBalance, Field::YtlBalance})
                QVERIFY(windows->field(cut)->cutsText());
            return;
        }
    }

private slots:
    // The caret is drawn at every repaint rather than at every other blink.
    void initTestCase() { QGuiApplication::styleHints()->setCursorFlashTime(0); }
    void init() { QVERIFY(ShownWindows::reopen(windows)); }
    void cleanup() { windows.reset(); }

    void everyFieldHasTheSunkenEdge_data() {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("the worked example") << Scene::WorkedExample;
        QTest::newRow("a cut amount being typed in") << Scene::CutWhileTyped;
        QTest::newRow("cut amounts, not typed in") << Scene::CutAtRest;
    }

    void everyFieldHasTheSunkenEdge() {
        QFETCH(Scene, scene);
        enter(scene);
        for (const FieldPlace& place : Fields) {
            AmountEdit* field = windows->field(place.field);
            const QPalette& palette = field->palette();
            // Four colours apart, or the order of the lines would go unseen.
            const QSet<QRgb> colours{palette.color(QPalette::Active, QPalette::Dark).rgb(),
                                     palette.color(QPalette::Active, QPalette::Shadow).rgb(),
                                     palette.color(QPalette::Active, QPalette::Light).rgb(),
                                     palette.color(QPalette::Active, QPalette::Midlight).rgb()};
            QCOMPARE(colours.size(), 4);
            const QImage picture = Picture(*field);
            QCOMPARE(picture.size(), field->size() * picture.devicePixelRatio());
            QCOMPARE(OffTheEdge(picture, palette), QStringList());
        }
    }

    // The field in focus and a plain line edit in focus in its place, holding the same text with
    // the same caret and selection.
    void insideItsEdgeAFieldInFocusLooksAsAPlainLineEdit_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<bool>("selectedWhole");
        QTest::newRow("TL price, its caret at the end") << Field::TlPrice << false;
        QTest::newRow("TL price, its text selected") << Field::TlPrice << true;
        QTest::newRow("YTL price, its caret at the end") << Field::YtlPrice << false;
        QTest::newRow("YTL price, its text selected") << Field::YtlPrice << true;
    }

    void insideItsEdgeAFieldInFocusLooksAsAPlainLineEdit() {
        QFETCH(Field, field);
        QFETCH(bool, selectedWhole);
        // Tab selects the whole text of the field it moves into.
        QTest::keyClicks(windows->field(Field::TlPrice), "1234567");
        windows->tab();
        QVERIFY(windows->tabTo(field));
        AmountEdit* edit = windows->field(field);
        if (!selectedWhole)
            QTest::keyClick(edit, Qt::Key_End);
        QCOMPARE(edit->hasSelectedText(), selectedWhole);
        const QImage picture = Picture(*edit);
        const qreal ratio = picture.devicePixelRatio();

        const std::unique_ptr<QLineEdit> twin = PlainTwin(windows->main, *edit);
        if (selectedWhole)
            twin->selectAll();
        twin->setFocus();
        QCOMPARE(QApplication::focusWidget(), twin.get());
        QCOMPARE(twin->selectedText(), selectedWhole ? twin->text() : QString());
        // The frame of a plain line edit in focus glows into the corners inside its outer two
        // pixels: what is compared is the line of text inside the frame, at its whole width.
        const QRect line = TextBand(*edit, ratio).intersected(InsideFrame(*edit, ratio));
        QCOMPARE(picture.copy(line), Picture(*twin).copy(line));
    }
};

TUTARIX_QTEST_MAIN(FieldBorderTest)
#include "FieldBorderTest.moc"
