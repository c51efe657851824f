/*
 * Checks the frame a BevelPanel paints, one pixel per test row. The data function lists points
 * with the colour expected at each; Qt Test then runs the test function once for every row, on a
 * freshly built panel, so no row depends on another.
 */
#include "ui/controls/BevelPanel.h"

#include <QImage>
#include <QTest>

namespace tutarix {

namespace {

const QColor Black(0, 0, 0);
const QColor Lime(0, 255, 0);
const QColor Green(0, 128, 0);
const QColor Navy(0, 0, 128);

// A 40 x 30 panel: right edge x = 39, bottom edge y = 29.
constexpr int Width = 40;
constexpr int Height = 30;

} // namespace

class BevelPanelTest : public QObject {
    Q_OBJECT

private slots:
    void drawsFourRings_data();
    void drawsFourRings();
};

void BevelPanelTest::drawsFourRings_data() {
    // QFETCH looks the columns up by these names, and a row must stream its point first and its
    // colour second.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    struct Ring {
        const char* name;
        QColor topLeft;
        QColor bottomRight;
    };
    const Ring rings[] = {
        {"outline", Black, Black},
        {"raised bevel", Lime, Green},
        {"lowered bevel", Green, Lime},
        {"spacing", Black, Black},
    };
    // The inset is both the ring's index and its distance from the edges: at inset 2 the lowered
    // bevel is probed at (20, 2), (2, 15), (20, 27) and (37, 15).
    for (int inset = 0; inset < 4; ++inset) {
        const Ring& ring = rings[inset];
        const auto row = [&](const char* side, QPoint p, const QColor& colour) {
            QTest::addRow("%s %s", ring.name, side) << p << colour;
        };
        row("top", {Width / 2, inset}, ring.topLeft);
        row("left", {inset, Height / 2}, ring.topLeft);
        row("bottom", {Width / 2, Height - 1 - inset}, ring.bottomRight);
        row("right", {Width - 1 - inset, Height / 2}, ring.bottomRight);
    }

    // The light side owns only the top-left corner; the shadow side takes the other three.
    QTest::newRow("raised top-left corner") << QPoint(1, 1) << Lime;
    QTest::newRow("raised top-right corner") << QPoint(38, 1) << Green;
    QTest::newRow("raised bottom-left corner") << QPoint(1, 28) << Green;
    QTest::newRow("raised bottom-right corner") << QPoint(38, 28) << Green;
    QTest::newRow("lowered top-left corner") << QPoint(2, 2) << Green;
    QTest::newRow("lowered top-right corner") << QPoint(37, 2) << Lime;
    QTest::newRow("lowered bottom-left corner") << QPoint(2, 27) << Lime;
    QTest::newRow("lowered bottom-right corner") << QPoint(37, 27) << Lime;
    QTest::newRow("next to the top-right corner") << QPoint(37, 1) << Lime;
    QTest::newRow("above the bottom-left corner") << QPoint(1, 27) << Lime;

    // The last ring lies at inset 3, so the fill starts at 4 and reaches x = 40 - 1 - 4 = 35 and y
    // = 25.
    QTest::newRow("inside top-left") << QPoint(4, 4) << Navy;
    QTest::newRow("inside middle") << QPoint(20, 15) << Navy;
    QTest::newRow("inside bottom-right") << QPoint(35, 25) << Navy;
}

void BevelPanelTest::drawsFourRings() {
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    BevelPanel panel;
    // A colour of its own, to tell the fill from the black rings.
    panel.setColor(Navy);
    panel.resize(Width, Height);
    // grab() renders the panel without its ever being shown.
    QCOMPARE(QColor(panel.grab().toImage().pixel(point)), colour);
}

} // namespace tutarix

QTEST_MAIN(tutarix::BevelPanelTest)
#include "BevelPanelTest.moc"
