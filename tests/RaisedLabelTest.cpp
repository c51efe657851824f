/*
 * Checks a label that draws its caption in relief, with a white edge above left and a grey one
 * below right. The drawing test rebuilds the expected picture itself: it places the caption by
 * font metrics, draws it into a mask with the same font, and derives each pixel's colour from that
 * mask. The other tests cover the size that follows the caption, mouse clicks, and what a screen
 * reader is told and may do.
 */
#include "ui/controls/RaisedLabel.h"
#include "QtTestMain.h"
#include "ui/controls/AppFonts.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace tutarix {

namespace {

const QColor Navy(0, 0, 128);
const QColor Grey(128, 128, 128);

// Plain pixels, so every pixel of the caption is exactly one of the drawing colours.
QFont CrispHeading() {
    QFont font = AppFonts::heading();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Pixels are looked up one step outside the box, and this margin keeps such points, and ink that
// falls there, inside the mask.
constexpr int MaskPad = 2;

// Where the caption's glyphs fall when its text box has its top-left corner at `origin`: white
// on black, with a margin of MaskPad pixels around the box.
QImage GlyphMask(const QString& caption, const QFont& font, QPoint origin, QSize box) {
    QImage mask(box + QSize(2 * MaskPad, 2 * MaskPad), QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // drawText() takes the baseline, not the top, so the ascent is added to reach it from the
    // box's top.
    const QPoint baseline = origin + QPoint(MaskPad, MaskPad + QFontMetrics(font).ascent());
    painter.drawText(baseline, caption);
    return mask;
}

bool Inked(const QImage& mask, QPoint p) {
    const QPoint q = p + QPoint(MaskPad, MaskPad);
    return mask.rect().contains(q) && mask.pixel(q) == qRgb(255, 255, 255);
}

} // namespace

class RaisedLabelTest : public QObject {
    Q_OBJECT

private slots:
    void drawsCaptionRaised_data();
    void drawsCaptionRaised();
    void autoSizeKeepsCornerAndFitsCaption();
    void clickedByLeftClickOnTheBox_data();
    void clickedByLeftClickOnTheBox();
    void captionIsAccessibleName();
    void pressActionOnlyWhileAClickDoesSomething_data();
    void pressActionOnlyWhileAClickDoesSomething();
};

void RaisedLabelTest::drawsCaptionRaised_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("autoSize");

    QTest::newRow("column heading") << QStringLiteral("YTL") << QSize(100, 25) << false;
    QTest::newRow("odd free space") << QStringLiteral("TL") << QSize(101, 26) << false;
    QTest::newRow("wider than the box keeps 2 px left")
        << QStringLiteral("Mal / Hizmet Fiyatı") << QSize(60, 26) << false;
    QTest::newRow("auto-sized row caption")
        << QStringLiteral("Ödenen Miktar") << QSize(126, 26) << true;
}

void RaisedLabelTest::drawsCaptionRaised() {
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, autoSize);

    RaisedLabel label(caption);
    label.setFont(CrispHeading());
    label.setFontColor(Navy);
    label.resize(size);
    // Auto-size comes after resize(), so in that row the label takes its own size. What follows
    // therefore asks the label for its size and does not use the row's.
    label.setAutoSize(autoSize);

    const QFontMetrics metrics(label.font());
    const QSize text(metrics.horizontalAdvance(caption), metrics.height());
    // Centred, but at least 2 pixels from the left: a text 150 wide in a box of 60 would start at
    // -45 and is moved to 2, so its beginning stays readable.
    const QPoint origin(std::max(2, (label.width() - text.width()) / 2),
                        (label.height() - text.height()) / 2);
    QCOMPARE(label.textPosition(), origin);

    const QColor face = label.palette().color(QPalette::Button);
    const QImage mask = GlyphMask(caption, label.font(), origin, label.size());
    const QImage shown = label.grab().toImage();
    QCOMPARE(shown.size(), label.size());

    int captionPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint p(x, y);
            QColor expected = face;
            // The order is that of the layers, the caption over the white edge over the grey one.
            // A lone caption pixel at (10, 10) makes (9, 9) white and (11, 11) grey; where they
            // overlap, the earlier test wins.
            if (Inked(mask, p))
                expected = Navy;
            else if (Inked(mask, p + QPoint(1, 1)))
                expected = Qt::white;
            else if (Inked(mask, p - QPoint(1, 1)))
                expected = Grey;
            if (expected == Navy)
                ++captionPixels;
            if (QColor(shown.pixel(p)) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(shown.pixel(p)).name(), expected.name())));
        }
    }
    // An empty mask and a label that draws no caption would agree, so some caption pixels must
    // have been seen.
    QVERIFY(captionPixels > 0);
}

void RaisedLabelTest::autoSizeKeepsCornerAndFitsCaption() {
    QWidget window;
    RaisedLabel label(QStringLiteral("Kalan Bakiye"), &window);
    label.setGeometry(19, 381, 112, 26);
    label.setFont(AppFonts::heading());

    // Reads the font and text at each call, so it gives the fitting size for whatever was set
    // last. The 4 leaves 2 pixels on each side of the text.
    const auto fitted = [&label] {
        const QFontMetrics metrics(label.font());
        return QRect(19, 381, metrics.horizontalAdvance(label.text()) + 4, metrics.height() + 4);
    };

    QCOMPARE(label.geometry(), QRect(19, 381, 112, 26));
    label.setAutoSize(true);
    QCOMPARE(label.geometry(), fitted());

    label.setText(QStringLiteral("Mal / Hizmet Fiyatı"));
    QCOMPARE(label.geometry(), fitted());

    QFont larger = label.font();
    larger.setPixelSize(30);
    label.setFont(larger);
    QCOMPARE(label.geometry(), fitted());

    const QRect kept = label.geometry();
    // Switching auto-size off keeps the last fitted size and does not go back to 112 by 26.
    label.setAutoSize(false);
    label.setText(QStringLiteral("TL"));
    QCOMPARE(label.geometry(), kept);
}

void RaisedLabelTest::clickedByLeftClickOnTheBox_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << Qt::LeftButton << QPoint(50, 12) << 1;
    // In a box of 112 by 26 the last pixel is (111, 25), so this still counts as on the label.
    QTest::newRow("released at the edge") << Qt::LeftButton << QPoint(111, 25) << 1;
    QTest::newRow("released beside the box") << Qt::LeftButton << QPoint(150, 12) << 0;
    QTest::newRow("right click") << Qt::RightButton << QPoint(50, 12) << 0;
}

void RaisedLabelTest::clickedByLeftClickOnTheBox() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(200, 60);
    RaisedLabel label(QStringLiteral("Kalan Bakiye"), &window);
    label.setGeometry(0, 0, 112, 26);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy spy(&label, &RaisedLabel::clicked);
    // The label lies at the window's corner, so both use the same coordinates. Qt sends the
    // release to the widget that took the press, so the label hears of it even at (150, 12) and
    // has to judge the place itself.
    QTest::mousePress(window.windowHandle(), button, {}, QPoint(50, 12));
    QTest::mouseRelease(window.windowHandle(), button, {}, release);
    QCOMPARE(spy.count(), clicks);
}

void RaisedLabelTest::captionIsAccessibleName() {
    RaisedLabel label(QStringLiteral("Ödenen Miktar"));
    QCOMPARE(label.accessibleName(), QStringLiteral("Ödenen Miktar"));
    label.setText(QStringLiteral("Kalan Bakiye"));
    QCOMPARE(label.accessibleName(), QStringLiteral("Kalan Bakiye"));
}

void RaisedLabelTest::pressActionOnlyWhileAClickDoesSomething_data() {
    QTest::addColumn<bool>("listened");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("offered");

    QTest::newRow("listened to") << true << true << true;
    QTest::newRow("nothing listens") << false << true << false;
    // The mouse cannot click a disabled control, so neither can a screen reader.
    QTest::newRow("disabled") << true << false << false;
}

void RaisedLabelTest::pressActionOnlyWhileAClickDoesSomething() {
    QFETCH(bool, listened);
    QFETCH(bool, enabled);
    QFETCH(bool, offered);

    RaisedLabel label(QStringLiteral("Kalan Bakiye"));
    label.setEnabled(enabled);
    int clicks = 0;
    // Without this connection the signal has no receiver, which is what the second row needs.
    if (listened)
        connect(&label, &RaisedLabel::clicked, this, [&clicks] { ++clicks; });

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(actions->actionNames().contains(press), offered);
    // Called even where the action is not offered, as it must then do nothing.
    actions->doAction(press);
    // Pressed once the screen reader has its answer.
    QCOMPARE(clicks, 0);
    // Delivers the postponed press; with none pending the count stays 0.
    QCoreApplication::processEvents();
    QCOMPARE(clicks, offered ? 1 : 0);
}

} // namespace tutarix

TUTARIX_QTEST_MAIN(tutarix::RaisedLabelTest)
#include "RaisedLabelTest.moc"
