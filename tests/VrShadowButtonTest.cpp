/*
 * Tests a caption button with a drop shadow by sending real mouse events to a small window and
 * reading back the pixels it paints. Each mouse or pixel test builds its own window, shows it and
 * waits until it is exposed or active before acting on it. Points are given in the button's
 * coordinates and shifted to the window's by one fixed offset, for events and pixels alike. The
 * table-driven tests name an expected look or click count per row, and the rest walk through one
 * sequence of steps.
 */
#include "ui/AppFonts.h"
#include "ui/TVrShadowButton.h"

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace tutarix {

namespace {

// Rows name a look, not a colour, because the shadow's colour comes from a live button's palette
// and the data function has no window.
enum class Look { Face, Outline, Shadow, Parent };

} // namespace
} // namespace tutarix

// Qt needs this before the first use of the type; the Release build fails otherwise.
Q_DECLARE_METATYPE(tutarix::Look)

namespace tutarix {
namespace {

// Differs from the outline's green, the face's black and the caption's white, so a pixel showing
// the parent can't pass for part of the button.
const QColor Behind(255, 0, 255);
const QPoint ButtonAt(10, 10);

// A magenta window holding a 110 x 30 button at (10, 10) and an edit field.
class Backdrop : public QWidget {
public:
    Backdrop() {
        resize(160, 80);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Behind);
        setPalette(colours);
        setAutoFillBackground(true);
        QFont font = AppFonts::window();
        // Smoothed glyph edges would be greys; without antialiasing the caption is pure white,
        // which captionInk matches exactly.
        font.setStyleStrategy(QFont::NoAntialias);
        button.setFont(font);
        button.setGeometry(QRect(ButtonAt, QSize(110, 30)));
        edit.setGeometry(10, 50, 100, 24);
    }

    // Null until the native window exists, so show() must come before any mouse action. Sending
    // events to the window lets Qt choose the widget under the point.
    QWindow* handle() { return windowHandle(); }

    // Mouse actions at points in the button's coordinates.
    void press(QPoint p) { QTest::mousePress(handle(), Qt::LeftButton, {}, ButtonAt + p); }
    void move(QPoint p) { QTest::mouseMove(handle(), ButtonAt + p); }
    void release(QPoint p) { QTest::mouseRelease(handle(), Qt::LeftButton, {}, ButtonAt + p); }

    // Renders the window afresh and uses the point directly as an image pixel, which relies on a
    // device pixel ratio of 1.
    QColor shownAt(QPoint p) { return QColor(grab().toImage().pixel(ButtonAt + p)); }

    QColor colourOf(Look look) const {
        switch (look) {
        case Look::Face:
            return Qt::black;
        case Look::Outline:
            return QColor(0, 255, 0);
        case Look::Shadow:
            // Going through rgb() reduces the palette colour to opaque 8-bit channels, the form
            // shownAt returns, so that the two compare equal.
            return QColor(button.palette().color(QPalette::Dark).rgb());
        case Look::Parent:
            break;
        }
        return Behind;
    }

    // Both widgets are members as well as children. Members are destroyed before the QWidget base,
    // so they have left the child list by the time it deletes its children.
    TVrShadowButton button{QStringLiteral("Kapat"), this};
    QLineEdit edit{this};
};

// The bounding box of the white caption pixels, in the button's coordinates.
QRect captionInk(const QImage& shown) {
    // A null rectangle united with another gives the other, so the first white pixel sets the box.
    // White at (10, 8) and (20, 15) gives (10, 8)-(20, 15); no white at all leaves it null, which
    // callers must check.
    QRect ink;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 110; ++x)
            if (shown.pixel(ButtonAt + QPoint(x, y)) == qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class VrShadowButtonTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, then the slot of the same name once for each row.
    void looks_data();
    void looks();
    void captionCentredOnTheFace();
    void clickOnlyOnReleaseOverTheFace_data();
    void clickOnlyOnReleaseOverTheFace();
    void heldLookFollowsTheMouse();
    void doubleClickHoldsAndClicksAgain();
    void neverTakesTheFocus();
    void captionIsAccessibleName();
};

void VrShadowButtonTest::looks_data() {
    QTest::addColumn<bool>("held");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Look>("look");

    // Released: face (1, 1)-(104, 24), shadow (5, 5)-(108, 28).
    QTest::newRow("margin left") << false << QPoint(0, 12) << Look::Parent;
    QTest::newRow("margin top") << false << QPoint(50, 0) << Look::Parent;
    QTest::newRow("face left edge") << false << QPoint(1, 12) << Look::Outline;
    QTest::newRow("face top edge") << false << QPoint(50, 1) << Look::Outline;
    QTest::newRow("face right edge") << false << QPoint(104, 12) << Look::Outline;
    QTest::newRow("face bottom edge") << false << QPoint(50, 24) << Look::Outline;
    QTest::newRow("face inside") << false << QPoint(8, 12) << Look::Face;
    QTest::newRow("face inside bottom-right") << false << QPoint(103, 23) << Look::Face;
    QTest::newRow("rounded top-left corner") << false << QPoint(1, 1) << Look::Parent;
    QTest::newRow("rounded top-right corner") << false << QPoint(104, 1) << Look::Parent;
    QTest::newRow("shadow right of face") << false << QPoint(105, 12) << Look::Shadow;
    QTest::newRow("shadow right edge") << false << QPoint(108, 12) << Look::Shadow;
    QTest::newRow("shadow below face") << false << QPoint(50, 25) << Look::Shadow;
    QTest::newRow("shadow bottom edge") << false << QPoint(50, 28) << Look::Shadow;
    QTest::newRow("shadow's rounded corner") << false << QPoint(108, 28) << Look::Parent;
    // Below the face, which ends at y = 24, but one pixel left of the shadow, which starts at x =
    // 5.
    QTest::newRow("left of the shadow") << false << QPoint(4, 26) << Look::Parent;
    QTest::newRow("margin right") << false << QPoint(109, 12) << Look::Parent;
    QTest::newRow("margin bottom") << false << QPoint(50, 29) << Look::Parent;

    // Held: face and shadow both at (3, 3)-(106, 26).
    QTest::newRow("held: face left edge gone") << true << QPoint(1, 12) << Look::Parent;
    QTest::newRow("held: no shadow on the left") << true << QPoint(2, 12) << Look::Parent;
    QTest::newRow("held: face left edge") << true << QPoint(3, 12) << Look::Outline;
    QTest::newRow("held: face top edge") << true << QPoint(50, 3) << Look::Outline;
    QTest::newRow("held: face inside") << true << QPoint(10, 12) << Look::Face;
    QTest::newRow("held: face right edge") << true << QPoint(106, 12) << Look::Outline;
    QTest::newRow("held: face bottom edge") << true << QPoint(50, 26) << Look::Outline;
    // Shadow while released, but parent while held, as the face and shadow then both end at x =
    // 106.
    QTest::newRow("held: shadow hidden right") << true << QPoint(107, 12) << Look::Parent;
    QTest::newRow("held: shadow hidden below") << true << QPoint(50, 27) << Look::Parent;
    QTest::newRow("held: old shadow edge") << true << QPoint(108, 12) << Look::Parent;
}

void VrShadowButtonTest::looks() {
    QFETCH(bool, held);
    QFETCH(QPoint, point);
    QFETCH(Look, look);

    Backdrop window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // If the palette's shadow colour equalled the backdrop, the Shadow and Parent rows could not
    // be told apart.
    QVERIFY(window.colourOf(Look::Shadow) != Behind);
    if (held)
        window.press({50, 12});
    // A failing QCOMPARE returns at once, so the state and colour are taken first and compared
    // after the release; otherwise a failed row would leave the mouse button pressed.
    const bool down = window.button.isDown();
    const QColor shown = window.shownAt(point);
    if (held)
        window.release({50, 12});

    QCOMPARE(down, held);
    QCOMPARE(shown, window.colourOf(look));
}

void VrShadowButtonTest::captionCentredOnTheFace() {
    Backdrop window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect released = captionInk(window.grab().toImage());
    QVERIFY(!released.isEmpty());
    // The face without its outline: (2, 2)-(103, 23), which is 102 x 22 pixels.
    QVERIFY(QRect(2, 2, 102, 22).contains(released));
    // The ink's own box is not the text's advance box, so allow for side bearings.
    const QPoint offCentre = released.center() - QPoint(52, 12);
    QVERIFY2(offCentre.manhattanLength() <= 3, qPrintable(QStringLiteral("ink centre %1, %2")
                                                              .arg(released.center().x())
                                                              .arg(released.center().y())));

    window.press({50, 12});
    const QRect held = captionInk(window.grab().toImage());
    window.release({50, 12});
    // The caption must move exactly as far as the face does, from (1, 1) to (3, 3).
    QCOMPARE(held, released.translated(2, 2));
}

void VrShadowButtonTest::clickOnlyOnReleaseOverTheFace_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");

    const QPoint onFace(50, 12);
    // This is (60, 50) in the window, on the edit field's top row. Qt still sends the moves and
    // the release to the widget that took the press.
    const QPoint belowButton(50, 40);
    QTest::newRow("click on the face") << onFace << QList<QPoint>{} << onFace << 1;
    QTest::newRow("moved within the face")
        << onFace << QList<QPoint>{{90, 20}} << QPoint(2, 2) << 1;
    QTest::newRow("moved off and released")
        << onFace << QList<QPoint>{belowButton} << belowButton << 0;
    QTest::newRow("moved off and back")
        << onFace << QList<QPoint>{belowButton, {60, 10}} << QPoint(60, 10) << 1;
    // x = 107 lies outside the face in both positions, whose right edge is 104 released and 106
    // held.
    QTest::newRow("released on the shadow") << onFace << QList<QPoint>{} << QPoint(107, 12) << 0;
    // Starts outside the face, so moving onto it before the release must not make a click.
    QTest::newRow("pressed on the shadow")
        << QPoint(107, 27) << QList<QPoint>{onFace} << onFace << 0;
    QTest::newRow("pressed in the margin") << QPoint(0, 0) << QList<QPoint>{} << QPoint(0, 0) << 0;
}

void VrShadowButtonTest::clickOnlyOnReleaseOverTheFace() {
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);

    Backdrop window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(&window.button, &TVrShadowButton::clicked);

    window.press(press);
    for (const QPoint& to : moves)
        window.move(to);
    window.release(release);
    QCOMPARE(spy.count(), clicks);
    QVERIFY(!window.button.isDown());
}

void VrShadowButtonTest::heldLookFollowsTheMouse() {
    Backdrop window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor outline = window.colourOf(Look::Outline);

    window.press({50, 12});
    // The outline's left edge tells the positions apart: x = 3 when held, x = 1 when released.
    QCOMPARE(window.shownAt({3, 12}), outline);
    window.move({50, 40});
    QVERIFY(!window.button.isDown());
    QCOMPARE(window.shownAt({1, 12}), outline);
    // With the face back at x = 1, this point is inside it and no longer on the edge.
    QCOMPARE(window.shownAt({3, 12}), window.colourOf(Look::Face));
    window.move({30, 20});
    QVERIFY(window.button.isDown());
    QCOMPARE(window.shownAt({3, 12}), outline);
    window.release({30, 20});
    QCOMPARE(window.shownAt({1, 12}), outline);
}

void VrShadowButtonTest::doubleClickHoldsAndClicksAgain() {
    Backdrop window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(&window.button, &TVrShadowButton::clicked);

    QTest::mouseDClick(window.handle(), Qt::LeftButton, {}, ButtonAt + QPoint(50, 12));
    // The double click arrives as two presses and two releases, the second press as a double-click
    // event. Two clicks therefore require that event to hold the button like a plain press.
    QCOMPARE(spy.count(), 2);
    QVERIFY(!window.button.isDown());
}

void VrShadowButtonTest::neverTakesTheFocus() {
    Backdrop window;
    TVrShadowButton other(QStringLiteral("Hakkında"), &window);
    other.setGeometry(10, 10, 110, 30);
    window.show();
    // hasFocus() is true only in the active window, so activation has to precede the focus checks.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    window.edit.setFocus();
    QVERIFY(window.edit.hasFocus());
    window.press({50, 12});
    window.release({50, 12});
    QVERIFY(window.edit.hasFocus());

    // Tab tests keyboard traversal, a separate route to the focus from the mouse click above.
    QTest::keyClick(&window.edit, Qt::Key_Tab);
    QVERIFY(!window.button.hasFocus());
    QVERIFY(!other.hasFocus());
    QCOMPARE(window.button.focusPolicy(), Qt::NoFocus);
}

void VrShadowButtonTest::captionIsAccessibleName() {
    TVrShadowButton button(QStringLiteral("Hakkında"));
    QCOMPARE(button.accessibleName(), QStringLiteral("Hakkında"));
    // The name must follow a later caption change as well as the constructor's text.
    button.setCaption(QStringLiteral("Kapat"));
    QCOMPARE(button.accessibleName(), QStringLiteral("Kapat"));
}

} // namespace tutarix

// Creates the QApplication that widgets need and runs the slots. The moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tutarix::VrShadowButtonTest)
#include "VrShadowButtonTest.moc"
