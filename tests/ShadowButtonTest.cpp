/*
 * Drives a ShadowButton in a real window and checks its pixels, its signals, its focus behaviour
 * and what it tells screen readers. The mouse and pixel tests place the button at one fixed spot,
 * send mouse events to the window rather than to the button, and read colours back from a picture
 * of the window, with points given in the button's own coordinates. The window has to be exposed
 * before the mouse or a pixel is used. Released, the face lies up and left of its shadow; held,
 * the two coincide.
 */
#include "ui/controls/ShadowButton.h"
#include "Backdrop.h"
#include "QtTestMain.h"
#include "ui/controls/AppFonts.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace tutarix {

namespace {

// What a tested pixel should show; Parent means that the button leaves the window's own magenta
// visible there.
enum class Look { Face, Outline, Shadow, Parent };

} // namespace
} // namespace tutarix

// Qt needs this before the first use of the type; the Release build fails otherwise.
Q_DECLARE_METATYPE(tutarix::Look)

namespace tutarix {
namespace {

const QColor Behind(255, 0, 255);
const QPoint ButtonAt(10, 10);

// A 110 x 30 button at (10, 10) of a magenta window, in the window font without antialiasing
// so that the caption's pixels are pure white.
void PlaceButton(ShadowButton& button) {
    QFont font = AppFonts::window();
    font.setStyleStrategy(QFont::NoAntialias);
    button.setFont(font);
    button.setGeometry(QRect(ButtonAt, QSize(110, 30)));
}

// Such a button alone in its window, shown.
struct ShownButton {
    ShownButton() {
        PlaceButton(button);
        window.show();
    }

    // Declared before the button, so destroyed after it: the button is a member, and a window that
    // went first would delete it as its child. The tests also unpack the two members by this
    // order.
    Backdrop window{Behind, {160, 80}};
    ShadowButton button{QStringLiteral("Kapat"), &window};
};

// Mouse actions through the window, at points in the button's coordinates.
void PressAt(QWidget& window, QPoint p) {
    // Sent to the QWindow, so that Qt itself picks the widget to get it, as with a real mouse.
    // windowHandle() is null until the window has been created, so show it first.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, ButtonAt + p);
}

void Move(QWidget& window, QPoint p) {
    QTest::mouseMove(window.windowHandle(), ButtonAt + p);
}

void ReleaseAt(QWidget& window, QPoint p) {
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, ButtonAt + p);
}

QColor ShownAt(Backdrop& window, QPoint p) {
    // Widget coordinates serve directly as pixel indexes here, so the picture must have one pixel
    // per unit.
    return QColor(window.shown().pixel(ButtonAt + p));
}

QColor ColourOf(Look look, const ShadowButton& button) {
    switch (look) {
    case Look::Face:
        return Qt::black;
    case Look::Outline:
        return QColor(0, 255, 0);
    case Look::Shadow:
        // Passing through rgb() drops whatever the palette colour holds beyond 8-bit RGB, since
        // QColor compares exactly and the pixels read back are 8-bit.
        return QColor(button.palette().color(QPalette::Dark).rgb());
    case Look::Parent:
        break;
    }
    return Behind;
}

// The bounding box of the white caption pixels, in the button's coordinates.
QRect CaptionInk(const QImage& shown) {
    // Stays empty when no pixel is white; a null rectangle united with another gives the other one
    // unchanged. The loops cover the 110 x 30 that PlaceButton sets.
    QRect ink;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 110; ++x)
            if (shown.pixel(ButtonAt + QPoint(x, y)) == qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Whether the button is held, and shows so, as each release of the mouse reaches it.
class HeldAtRelease : public QObject {
public:
    explicit HeldAtRelease(ShownButton& fixture)
        : m_fixture(fixture) {
        // A filter sees the release before the button does, so isDown() and the pixels are still
        // those of the held state.
        fixture.button.installEventFilter(this);
    }

    QList<bool> held;
    QList<QColor> looks;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            held << m_fixture.button.isDown();
            // Column 3 tells the two states apart: it is the held face's outline but lies inside
            // the released face.
            looks << ShownAt(m_fixture.window, {3, 12});
        }
        return false;
    }

private:
    ShownButton& m_fixture;
};

} // namespace

class ShadowButtonTest : public QObject {
    Q_OBJECT

private slots:
    void looks_data();
    void looks();
    void captionCentredOnTheFace();
    void clickOnlyOnReleaseOverTheFace_data();
    void clickOnlyOnReleaseOverTheFace();
    void heldLookFollowsTheMouse();
    void doubleClickHoldsAndClicksAgain();
    void neverTakesTheFocus();
    void textIsAccessibleName();
    void screenReaderPressesIt();
};

void ShadowButtonTest::looks_data() {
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
    // One pixel past the face's right edge at 104. The shadow is the face moved by (4, 4), so 104
    // + 4 = 108 is its last column.
    QTest::newRow("shadow right of face") << false << QPoint(105, 12) << Look::Shadow;
    QTest::newRow("shadow right edge") << false << QPoint(108, 12) << Look::Shadow;
    QTest::newRow("shadow below face") << false << QPoint(50, 25) << Look::Shadow;
    QTest::newRow("shadow bottom edge") << false << QPoint(50, 28) << Look::Shadow;
    QTest::newRow("shadow's rounded corner") << false << QPoint(108, 28) << Look::Parent;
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
    // The held face ends at 106 and covers its shadow, so 107, shadow while released, has to show
    // the window again.
    QTest::newRow("held: shadow hidden right") << true << QPoint(107, 12) << Look::Parent;
    QTest::newRow("held: shadow hidden below") << true << QPoint(50, 27) << Look::Parent;
    QTest::newRow("held: old shadow edge") << true << QPoint(108, 12) << Look::Parent;
}

void ShadowButtonTest::looks() {
    QFETCH(bool, held);
    QFETCH(QPoint, point);
    QFETCH(Look, look);

    ShownButton fixture;
    auto& [window, button] = fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With a palette whose dark colour is the magenta, Shadow and Parent rows could not be told
    // apart.
    QVERIFY(ColourOf(Look::Shadow, button) != Behind);
    if (held)
        PressAt(window, {50, 12});
    // The state is read into locals and the mouse let go before any comparison: a failing QCOMPARE
    // returns at once and would leave the mouse button pressed for the rows that follow.
    const bool down = button.isDown();
    const QColor shown = ShownAt(window, point);
    if (held)
        ReleaseAt(window, {50, 12});

    QCOMPARE(down, held);
    QCOMPARE(shown, ColourOf(look, button));
}

void ShadowButtonTest::captionCentredOnTheFace() {
    ShownButton fixture;
    auto& [window, button] = fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect released = CaptionInk(window.shown());
    QVERIFY(!released.isEmpty());
    QVERIFY(QRect(2, 2, 102, 22).contains(released));
    // The ink's own box is not the text's advance box, so allow for side bearings.
    const QPoint offCentre = released.center() - QPoint(52, 12);
    QVERIFY2(offCentre.manhattanLength() <= 3, qPrintable(QStringLiteral("ink centre %1, %2")
                                                              .arg(released.center().x())
                                                              .arg(released.center().y())));

    PressAt(window, {50, 12});
    const QRect held = CaptionInk(window.shown());
    ReleaseAt(window, {50, 12});
    // Held, the face moves from (1, 1) to (3, 3), and the caption has to go with it, its box
    // keeping the same size.
    QCOMPARE(held, released.translated(2, 2));
}

void ShadowButtonTest::clickOnlyOnReleaseOverTheFace_data() {
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("heldOnPress");

    const QPoint onFace(50, 12);
    const QPoint belowButton(50, 40);
    QTest::newRow("click on the face") << onFace << QList<QPoint>{} << onFace << 1 << true;
    // The release at (2, 2) is on the released face but outside the held one, which starts at (3,
    // 3), and still has to click.
    QTest::newRow("moved within the face")
        << onFace << QList<QPoint>{{90, 20}} << QPoint(2, 2) << 1 << true;
    QTest::newRow("moved off and released")
        << onFace << QList<QPoint>{belowButton} << belowButton << 0 << true;
    QTest::newRow("moved off and back")
        << onFace << QList<QPoint>{belowButton, {60, 10}} << QPoint(60, 10) << 1 << true;
    // Column 107 lies past the face in both positions, which ends at 104 released and at 106 held.
    QTest::newRow("released on the shadow")
        << onFace << QList<QPoint>{} << QPoint(107, 12) << 0 << true;
    // A press that starts off the face holds nothing, so moving onto the face before the release
    // must not make a click.
    QTest::newRow("pressed on the shadow")
        << QPoint(107, 27) << QList<QPoint>{onFace} << onFace << 0 << false;
    QTest::newRow("pressed in the margin")
        << QPoint(0, 0) << QList<QPoint>{} << QPoint(0, 0) << 0 << false;
    QTest::newRow("pressed in the bottom-right margin")
        << QPoint(109, 29) << QList<QPoint>{} << QPoint(109, 29) << 0 << false;
}

void ShadowButtonTest::clickOnlyOnReleaseOverTheFace() {
    QFETCH(QPoint, pressAt);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    QFETCH(bool, heldOnPress);

    ShownButton fixture;
    auto& [window, button] = fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(&button, &ShadowButton::clicked);
    QSignalSpy pressed(&button, &ShadowButton::pressed);
    const QImage released = window.shown();

    PressAt(window, pressAt);
    QCOMPARE(button.isDown(), heldOnPress);
    QCOMPARE(pressed.count(), heldOnPress ? 1 : 0);
    // Off the face a press leaves even the look alone.
    if (!heldOnPress)
        QCOMPARE(window.shown(), released);
    for (const QPoint& to : moves)
        Move(window, to);
    ReleaseAt(window, releaseAt);
    QCOMPARE(spy.count(), clicks);
    QVERIFY(!button.isDown());
}

void ShadowButtonTest::heldLookFollowsTheMouse() {
    ShownButton fixture;
    auto& [window, button] = fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor outline = ColourOf(Look::Outline, button);

    PressAt(window, {50, 12});
    QCOMPARE(ShownAt(window, {3, 12}), outline);
    // Off the button with the mouse button still down: the face pops up, its outline back at
    // column 1 and column 3 plain face again.
    Move(window, {50, 40});
    QVERIFY(!button.isDown());
    QCOMPARE(ShownAt(window, {1, 12}), outline);
    QCOMPARE(ShownAt(window, {3, 12}), ColourOf(Look::Face, button));
    Move(window, {30, 20});
    QVERIFY(button.isDown());
    QCOMPARE(ShownAt(window, {3, 12}), outline);
    ReleaseAt(window, {30, 20});
    QCOMPARE(ShownAt(window, {1, 12}), outline);
}

void ShadowButtonTest::doubleClickHoldsAndClicksAgain() {
    ShownButton fixture;
    auto& [window, button] = fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(&button, &ShadowButton::clicked);
    HeldAtRelease watch(fixture);

    // Sends press, release, press, release, so two clicks are due. The button is up again on
    // return, so only the watch can tell how it stood in between.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, ButtonAt + QPoint(50, 12));
    QCOMPARE(spy.count(), 2);
    QVERIFY(!button.isDown());
    // The second press, the double-click, holds the button down like the first.
    const QColor outline = ColourOf(Look::Outline, button);
    QCOMPARE(watch.held, QList<bool>({true, true}));
    QCOMPARE(watch.looks, QList<QColor>({outline, outline}));
}

void ShadowButtonTest::neverTakesTheFocus() {
    // In the focus chain the buttons sit before and between the two edit fields.
    Backdrop window(Behind, {240, 80});
    ShadowButton button(QStringLiteral("Kapat"), &window);
    PlaceButton(button);
    QLineEdit first(&window);
    first.setGeometry(10, 50, 100, 24);
    ShadowButton other(QStringLiteral("Hakkında"), &window);
    other.setGeometry(125, 10, 110, 30);
    QLineEdit second(&window);
    second.setGeometry(125, 50, 100, 24);
    window.show();
    // A widget has the focus only while its window is active, so without this the checks below
    // would fail whatever the button does.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    first.setFocus();
    QVERIFY(first.hasFocus());
    PressAt(window, {50, 12});
    ReleaseAt(window, {50, 12});
    QVERIFY(first.hasFocus());

    // The children were created in the order button, first, other, second, which is the Tab order.
    // Tab from first must pass over other; Tab from second and Backtab from first wrap round past
    // button.
    QTest::keyClick(&first, Qt::Key_Tab);
    QVERIFY(second.hasFocus());
    QTest::keyClick(&second, Qt::Key_Tab);
    QVERIFY(first.hasFocus());
    QTest::keyClick(&first, Qt::Key_Backtab);
    QVERIFY(second.hasFocus());
}

void ShadowButtonTest::textIsAccessibleName() {
    ShadowButton button(QStringLiteral("Hakkında"));
    // What a screen reader is told: the button's own text unless a name is set.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Hakkında"));
    // The interface was fetched before this change, so it must read the name from the button anew,
    // not keep a copy.
    button.setText(QStringLiteral("Kapat"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Kapat"));
}

void ShadowButtonTest::screenReaderPressesIt() {
    ShownButton fixture;
    auto& [window, button] = fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(&button, &ShadowButton::clicked);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QVERIFY(!accessible->state().focusable);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    // The click may come only after doAction() has returned, so this waits for it; a plain
    // comparison could run too early.
    QTRY_COMPARE(spy.count(), 1);
    QVERIFY(!button.isDown());
    QVERIFY(!button.hasFocus());
}

} // namespace tutarix

TUTARIX_QTEST_MAIN(tutarix::ShadowButtonTest)
#include "ShadowButtonTest.moc"
