/*
 * Checks a picture view from the outside: what it paints, when it repaints, and how it answers the
 * mouse and a screen reader. The drawing tests hand it a list and an index, grab the widget into
 * an image and compare every pixel with a computed colour. Paint counts and mouse clicks need real
 * window events, so those tests show the view and wait until it is exposed; the rest work on a
 * hidden widget.
 */
#include "ui/controls/PictureView.h"
#include "PaintCounter.h"
#include "QtTestMain.h"
#include "ui/controls/PictureList.h"

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace tutarix {

namespace {

const QColor Face(212, 208, 200);

// Every pixel tells where in the picture it comes from; blue 200 keeps it apart from the face.
QImage NumberedPicture(QSize size) {
    // Column x goes into red and row y into green, so a picture drawn one pixel off gives other
    // colours. Both wrap at 256; the pixel at (3, 2) becomes (3, 2, 200).
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 200));
    return picture;
}

} // namespace

class PictureViewTest : public QObject {
    Q_OBJECT

private slots:
    void drawsPictureUnscaledAndCentred_data();
    void drawsPictureUnscaledAndCentred();
    void showsOnlyTheFillWithoutPicture_data();
    void showsOnlyTheFillWithoutPicture();
    void repaintsOnlyWhenTheIndexChanges();
    void clickedByLeftClick_data();
    void clickedByLeftClick();
    void handPointerAndNoFocus();
    void aScreenReaderFollowsTheLink();
};

void PictureViewTest::drawsPictureUnscaledAndCentred_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("corner");

    // The corner is half of box minus picture on each axis: (20 - 6) / 2 = 7 and (10 - 4) / 2 = 3.
    QTest::newRow("smaller picture") << QSize(20, 10) << QSize(6, 4) << QPoint(7, 3);
    QTest::newRow("odd space rounds down") << QSize(9, 9) << QSize(4, 4) << QPoint(2, 2);
    // Across, 755 - 254 = 501 halves to 250. Down, 97 - 102 = -5 halves to -2, so two rows are cut
    // off above and three below.
    QTest::newRow("banner taller than its box")
        << QSize(755, 97) << QSize(254, 102) << QPoint(250, -2);
    QTest::newRow("larger by an odd amount truncates toward zero")
        << QSize(10, 10) << QSize(13, 13) << QPoint(-1, -1);
}

void PictureViewTest::drawsPictureUnscaledAndCentred() {
    QFETCH(QSize, box);
    QFETCH(QSize, picture);
    QFETCH(QPoint, corner);

    PictureList list;
    // A small picture at index 0 is there to be passed over: a view that ignored its index would
    // draw it and fail.
    list.append(NumberedPicture(QSize(3, 3)));
    list.append(NumberedPicture(picture));
    PictureView image;
    image.setColor(Face);
    image.setPictureList(&list);
    image.setPictureIndex(1);
    image.resize(box);

    const QImage shown = image.grab().toImage();
    QCOMPARE(shown.size(), box);
    const QRect placed(corner, picture);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QPoint p(x, y);
            // A pixel of the box is traced back into the picture. With the corner at (250, -2),
            // the box's (250, 0) shows the picture's (0, 2).
            const QPoint from = p - corner;
            const QRgb expected =
                placed.contains(p) ? qRgb(from.x() % 256, from.y() % 256, 200) : Face.rgb();
            if (shown.pixel(p) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(shown.pixel(p)).name(), QColor(expected).name())));
        }
    }
}

void PictureViewTest::showsOnlyTheFillWithoutPicture_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("withList");

    // One picture is in the list, so 0 is its sole valid index and 1 is the first past the end.
    QTest::newRow("index past the end") << 1 << true;
    QTest::newRow("negative index") << -1 << true;
    QTest::newRow("no list") << 0 << false;
}

void PictureViewTest::showsOnlyTheFillWithoutPicture() {
    QFETCH(int, index);
    QFETCH(bool, withList);

    PictureList list;
    list.append(NumberedPicture(QSize(254, 102)));
    PictureView image;
    if (withList)
        image.setPictureList(&list);
    image.setPictureIndex(index);
    image.resize(300, 97);

    QVERIFY(image.picture().isNull());
    const QImage shown = image.grab().toImage();
    // No colour was set here, so the fill must be the palette's button colour.
    const QRgb face = image.palette().color(QPalette::Button).rgb();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixel(x, y), face);
}

void PictureViewTest::repaintsOnlyWhenTheIndexChanges() {
    PictureList list;
    list.append(NumberedPicture(QSize(254, 102)));
    PictureView image;
    image.setPictureList(&list);
    // Index 1 lies past the end of this list, so the later step to 0 goes from the bare fill to a
    // picture.
    image.setPictureIndex(1);
    image.resize(755, 97);
    image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&image));

    PaintCounter paints(&image);
    const int before = paints.settledCount();
    image.setPictureIndex(1);
    QCOMPARE(paints.settledCount(), before);
    image.setPictureIndex(0);
    QCOMPARE(image.pictureIndex(), 0);
    QCOMPARE(paints.settledCount(), before + 1);
    image.setPictureIndex(0);
    QCOMPARE(paints.settledCount(), before + 1);
}

void PictureViewTest::clickedByLeftClick_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 0;
}

void PictureViewTest::clickedByLeftClick() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);

    PictureView image;
    image.resize(755, 97);
    // windowHandle() gives no window until the view is shown, and the click below is sent there.
    image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&image));
    QSignalSpy spy(&image, &PictureView::clicked);
    // On the face strip beside the (absent) picture as much as anywhere.
    QTest::mouseClick(image.windowHandle(), button, {}, QPoint(10, 50));
    QCOMPARE(spy.count(), clicks);
}

void PictureViewTest::handPointerAndNoFocus() {
    PictureView image;
    QCOMPARE(image.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(image.focusPolicy(), Qt::NoFocus);
}

void PictureViewTest::aScreenReaderFollowsTheLink() {
    PictureView image;
    QSignalSpy spy(&image, &PictureView::clicked);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&image);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Link);
    // Agrees with the focus policy: the link can be pressed but takes no keyboard focus.
    QVERIFY(!accessible->state().focusable);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Followed once the screen reader has its answer.
    QCOMPARE(spy.count(), 0);
    // The click comes from the event loop, so this runs the loop until the count reaches 1 or time
    // runs out.
    QTRY_COMPARE(spy.count(), 1);
}

} // namespace tutarix

TUTARIX_QTEST_MAIN(tutarix::PictureViewTest)
#include "PictureViewTest.moc"
