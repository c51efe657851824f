/*
 * Checks a frame of two overlapping one-pixel rectangles, lime and green, drawn over a magenta
 * window. One test compares single pixels on the lines, at their crossings, inside and outside;
 * the other clicks through the frame at a label beneath it. Both take their points from _data
 * slots in the border's own coordinates and add BorderAt to reach the window's.
 */
#include "ui/controls/FramedBox.h"
#include "Backdrop.h"
#include "ui/controls/RaisedLabel.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace tutarix {

namespace {

const QColor Lime(0, 255, 0);
const QColor Green(0, 128, 0);
// Neither line has this colour, so finding it at a point shows that the frame drew nothing there.
const QColor Behind(255, 0, 255);

// A 30 x 20 border at (5, 5) of a magenta window.
const QPoint BorderAt(5, 5);
// The border covers x 5 to 34 and y 5 to 24 of a 40 x 30 window, which leaves room for the points
// just outside it: (30, 10) becomes (35, 15).
const QSize BorderSize(30, 20);

} // namespace

class FramedBoxTest : public QObject {
    Q_OBJECT

private slots:
    void drawsOnlyItsFrame_data();
    void drawsOnlyItsFrame();
    void clicksReachTheWidgetsUnderneath_data();
    void clicksReachTheWidgetsUnderneath();
};

void FramedBoxTest::drawsOnlyItsFrame_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    // Lime from (0, 0) to (28, 18), green from (1, 1) to (29, 19), in the border's coordinates.
    QTest::newRow("lime top-left corner") << QPoint(0, 0) << Lime;
    QTest::newRow("lime top") << QPoint(15, 0) << Lime;
    QTest::newRow("lime top-right corner") << QPoint(28, 0) << Lime;
    QTest::newRow("lime left") << QPoint(0, 10) << Lime;
    // Where the two rectangles cross, lime lies on top; (1, 18) below is the other crossing.
    QTest::newRow("lime right over green top") << QPoint(28, 1) << Lime;
    QTest::newRow("lime right") << QPoint(28, 10) << Lime;
    QTest::newRow("lime bottom") << QPoint(15, 18) << Lime;
    QTest::newRow("lime bottom over green left") << QPoint(1, 18) << Lime;
    QTest::newRow("lime bottom-left corner") << QPoint(0, 18) << Lime;
    QTest::newRow("green top inside lime") << QPoint(15, 1) << Green;
    QTest::newRow("green left inside lime") << QPoint(1, 10) << Green;
    QTest::newRow("green top-left corner") << QPoint(1, 1) << Green;
    QTest::newRow("green right") << QPoint(29, 10) << Green;
    QTest::newRow("green top-right corner") << QPoint(29, 1) << Green;
    QTest::newRow("green bottom") << QPoint(15, 19) << Green;
    QTest::newRow("green bottom-right corner") << QPoint(29, 19) << Green;
    QTest::newRow("green bottom-left corner") << QPoint(1, 19) << Green;
    // Neither rectangle reaches this corner: lime ends at x 28, and green begins at y 1.
    QTest::newRow("top-right corner untouched") << QPoint(29, 0) << Behind;
    QTest::newRow("bottom-left corner untouched") << QPoint(0, 19) << Behind;
    QTest::newRow("inside near top-left") << QPoint(2, 2) << Behind;
    QTest::newRow("inside middle") << QPoint(15, 10) << Behind;
    QTest::newRow("inside near bottom-right") << QPoint(27, 17) << Behind;
    QTest::newRow("outside above-left") << QPoint(-1, -1) << Behind;
    QTest::newRow("outside right") << QPoint(30, 10) << Behind;
    QTest::newRow("outside below") << QPoint(15, 20) << Behind;
}

void FramedBoxTest::drawsOnlyItsFrame() {
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    Backdrop window(Behind, {40, 30});
    FramedBox border(&window);
    border.setGeometry(QRect(BorderAt, BorderSize));
    QCOMPARE(QColor(window.shown().pixel(BorderAt + point)), colour);
}

void FramedBoxTest::clicksReachTheWidgetsUnderneath_data() {
    QTest::addColumn<QPoint>("point");

    QTest::newRow("inside the frame") << QPoint(15, 10);
    QTest::newRow("on the lime line") << QPoint(15, 0);
    QTest::newRow("on the green line") << QPoint(15, 19);
}

void FramedBoxTest::clicksReachTheWidgetsUnderneath() {
    QFETCH(QPoint, point);

    Backdrop window(Behind, {40, 30});
    RaisedLabel under(QStringLiteral("Kalan Bakiye"), &window);
    under.setGeometry(QRect(BorderAt, BorderSize));
    // Made last, so it lies on top.
    FramedBox border(&window);
    border.setGeometry(QRect(BorderAt, BorderSize));
    window.show();
    // Showing the window creates the native window that windowHandle() gives for the click below.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicks(&under, &RaisedLabel::clicked);
    // The click goes to the window and not to the label, so that Qt itself looks for the widget
    // under the point. Sent straight to the label, it would arrive whatever lay on top, and the
    // test would show nothing about the frame.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, BorderAt + point);
    QCOMPARE(clicks.count(), 1);
}

} // namespace tutarix

QTEST_MAIN(tutarix::FramedBoxTest)
#include "FramedBoxTest.moc"
