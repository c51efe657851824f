#include "ui/controls/AnalogClock.h"
#include "PaintCounter.h"
#include "ui/controls/ClockTimerThread.h"
#include "ui/support/ErrorReporter.h"

#include <QAccessible>
#include <QImage>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>

namespace tutarix {

using namespace std::chrono_literals;

namespace {

const QRgb Lime = qRgb(0, 255, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Black = qRgb(0, 0, 0);

// The hour marks of a 121 x 121 clock, from 12 o'clock clockwise: 50 px from (60, 60).
const QPoint Marks[12] = {{60, 10},  {85, 17},  {103, 35}, {110, 60}, {103, 85}, {85, 103},
                          {60, 110}, {35, 103}, {17, 85},  {10, 60},  {17, 35},  {35, 17}};

bool NearMark(QPoint p) {
    for (const QPoint& mark : Marks)
        if (std::abs(p.x() - mark.x()) <= 2 && std::abs(p.y() - mark.y()) <= 2)
            return true;
    return false;
}

// Where the clocks' errors go: none is expected here.
ErrorReporter& Errors() {
    static ErrorReporter reporter(QStringLiteral("AnalogClockTest"));
    reporter.show = [](const QString&, const QString& text) {
        QTest::qFail(qPrintable("a tick failed: " + text), __FILE__, __LINE__);
    };
    return reporter;
}

// A stopped 121 x 121 clock showing `time`.
QImage ClockFace(QTime time) {
    AnalogClock clock(Errors());
    clock.setActive(false);
    clock.resize(121, 121);
    clock.setTimeSource([time] { return time; });
    clock.tick();
    return clock.grab().toImage();
}

} // namespace

class AnalogClockTest : public QObject {
    Q_OBJECT

private slots:
    void allHandsUpAtTwelve_data();
    void allHandsUpAtTwelve();
    void hourHandHalfWayAtHalfPastThree();
    void handEnds_data();
    void handEnds();
    void hourMarks_data();
    void hourMarks();
    void redrawsOnlyWhenSecondOrMinuteChanges_data();
    void redrawsOnlyWhenSecondOrMinuteChanges();
    void readsTheTimeAtCreation();
    void namedByTheMinuteItShows_data();
    void namedByTheMinuteItShows();
    void ticksRunOnTheGuiThread();
    void pendingTickIsDroppedAtShutdown();
    void clocksStopWhileTicking();
};

void AnalogClockTest::allHandsUpAtTwelve_data() {
    QTest::addColumn<QTime>("time");
    QTest::newRow("noon") << QTime(12, 0, 0);
    QTest::newRow("midnight") << QTime(0, 0, 0);
}

void AnalogClockTest::allHandsUpAtTwelve() {
    QFETCH(QTime, time);
    const QImage face = ClockFace(time);

    // The second hand runs from 15 px below the centre to the 12 o'clock mark; the other two
    // hands lie on it.
    for (int y = 10; y <= 75; ++y)
        QCOMPARE(face.pixel(60, y), Lime);
    QCOMPARE(face.pixel(60, 76), Black);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (x == 60 || NearMark({x, y}))
                continue;
            if (face.pixel(x, y) != Black)
                QFAIL(qPrintable(QStringLiteral("stray pixel at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void AnalogClockTest::hourHandHalfWayAtHalfPastThree() {
    const QImage face = ClockFace(QTime(3, 30, 0));

    // At 105 degrees the hour hand runs right and slightly down, one pixel a column, from the
    // centre to (94, 69). Only it is drawn right of the centre between the marks.
    const double slope = std::tan(qDegreesToRadians(15.0));
    for (int x = 61; x <= 107; ++x) {
        int found = -1;
        for (int y = 50; y <= 80; ++y) {
            if (face.pixel(x, y) == Lime) {
                QVERIFY2(found < 0, qPrintable(QStringLiteral("two pixels in column %1").arg(x)));
                found = y;
            }
        }
        if (x > 94) {
            QVERIFY2(found < 0, qPrintable(QStringLiteral("hand reaches column %1").arg(x)));
            continue;
        }
        const double ideal = 60 + (x - 60) * slope;
        QVERIFY2(
            found >= 0 && std::abs(found - ideal) <= 1.0,
            qPrintable(
                QStringLiteral("column %1: pixel at %2, line at %3").arg(x).arg(found).arg(ideal)));
    }
    QCOMPARE(face.pixel(94, 69), Lime);
}

void AnalogClockTest::handEnds_data() {
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QPoint>("beyond");

    // 1:47:07: hour hand 35 px at 53.5 degrees, minute hand 45 px at 282 degrees, second hand
    // 50 px at 42 degrees with its tail 15 px at 222 degrees.
    QTest::newRow("hour") << QPoint(88, 39) << QPoint(90, 38);
    QTest::newRow("minute") << QPoint(16, 51) << QPoint(14, 50);
    QTest::newRow("second") << QPoint(93, 23) << QPoint(95, 21);
    QTest::newRow("second's tail") << QPoint(50, 71) << QPoint(49, 73);
}

void AnalogClockTest::handEnds() {
    QFETCH(QPoint, end);
    QFETCH(QPoint, beyond);

    const QImage face = ClockFace(QTime(1, 47, 7));
    QCOMPARE(face.pixel(end), Lime);
    QCOMPARE(face.pixel(beyond), Black);
}

void AnalogClockTest::hourMarks_data() {
    QTest::addColumn<QPoint>("mark");
    for (int hour = 0; hour < 12; ++hour)
        QTest::addRow("%d o'clock", hour == 0 ? 12 : hour) << Marks[hour];
}

void AnalogClockTest::hourMarks() {
    QFETCH(QPoint, mark);

    // At 1:47:07 no hand touches a mark. Each mark lies within the 4 x 4 square from 2 px left of
    // and above its point to 2 px right of and below it, far edges excluded: a lime disc with a
    // green outline, and nothing drawn round it.
    const QImage face = ClockFace(QTime(1, 47, 7));
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const bool inSquare = dx >= -2 && dx <= 1 && dy >= -2 && dy <= 1;
            const bool inside = dx >= -1 && dx <= 0 && dy >= -1 && dy <= 0;
            const QRgb expected = inside ? Lime : inSquare ? Green : Black;
            QCOMPARE(face.pixel(mark + QPoint(dx, dy)), expected);
        }
    }
}

void AnalogClockTest::redrawsOnlyWhenSecondOrMinuteChanges_data() {
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<bool>("redraws");

    QTest::newRow("same second") << QTime(10, 5, 30) << QTime(10, 5, 30, 900) << false;
    QTest::newRow("next second") << QTime(10, 5, 30) << QTime(10, 5, 31) << true;
    QTest::newRow("skipped a second") << QTime(10, 5, 30) << QTime(10, 5, 32) << true;
    QTest::newRow("next minute, same second") << QTime(10, 5, 30) << QTime(10, 6, 30) << true;
    QTest::newRow("into the next hour") << QTime(10, 59, 59) << QTime(11, 0, 0) << true;
}

void AnalogClockTest::redrawsOnlyWhenSecondOrMinuteChanges() {
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(bool, redraws);

    QTime now = from;
    AnalogClock clock(Errors());
    clock.setActive(false);
    clock.setTimeSource([&now] { return now; });
    clock.resize(121, 121);
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    clock.tick();

    PaintCounter paints(&clock);
    const int before = paints.settledCount();
    now = to;
    clock.tick();
    QCOMPARE(clock.shownTime(), QTime(to.hour(), to.minute(), to.second()));
    QCOMPARE(paints.settledCount(), before + (redraws ? 1 : 0));
}

void AnalogClockTest::readsTheTimeAtCreation() {
    const QTime before = QTime::currentTime();
    AnalogClock clock(Errors());
    const QTime shown = clock.shownTime();
    const QTime after = QTime::currentTime();
    if (after < before)
        QSKIP("created across midnight");
    QVERIFY(shown >= QTime(before.hour(), before.minute(), before.second()));
    QVERIFY(shown <= after);
}

void AnalogClockTest::namedByTheMinuteItShows_data() {
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("next second") << QTime(14, 5, 0) << QTime(14, 5, 1) << "Saat 14:05"
                                 << "Saat 14:05";
    QTest::newRow("last second of the minute")
        << QTime(14, 5, 0) << QTime(14, 5, 59) << "Saat 14:05"
        << "Saat 14:05";
    QTest::newRow("next minute") << QTime(14, 5, 59) << QTime(14, 6, 0) << "Saat 14:05"
                                 << "Saat 14:06";
    QTest::newRow("next hour, before ten") << QTime(8, 59, 59) << QTime(9, 0, 0) << "Saat 08:59"
                                           << "Saat 09:00";
    QTest::newRow("midnight") << QTime(23, 59, 30) << QTime(0, 0, 0) << "Saat 23:59"
                              << "Saat 00:00";
    // A clock set back by an hour to the same minute.
    QTest::newRow("same minute, an hour back") << QTime(3, 30, 0) << QTime(2, 30, 0) << "Saat 03:30"
                                               << "Saat 02:30";
}

void AnalogClockTest::namedByTheMinuteItShows() {
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QString, before);
    QFETCH(QString, after);

    QTime now = from;
    AnalogClock clock(Errors());
    clock.setActive(false);
    clock.setTimeSource([&now] { return now; });
    clock.tick();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&clock);
    QCOMPARE(accessible->text(QAccessible::Name), before);
    now = to;
    clock.tick();
    QCOMPARE(accessible->text(QAccessible::Name), after);
}

void AnalogClockTest::ticksRunOnTheGuiThread() {
    int ticks = 0;
    bool elsewhere = false;
    AnalogClock clock(Errors());
    clock.setTimeSource([&] {
        ++ticks;
        elsewhere |= QThread::currentThread() != qApp->thread();
        return QTime(1, 2, ticks % 60);
    });
    clock.setInterval(1ms);
    QVERIFY(QTest::qWaitFor([&ticks] { return ticks >= 5; }));
    QVERIFY(!elsewhere);
}

void AnalogClockTest::pendingTickIsDroppedAtShutdown() {
    // The GUI thread does not serve the handed-over tick while it stops the thread: stopping
    // must neither wait for the tick nor let it run afterwards.
    for (int round = 0; round < 200; ++round) {
        int ran = 0;
        auto timer = std::make_unique<ClockTimerThread>(1ms, [&ran] { ++ran; });
        while (!timer->isTickPending())
            QThread::yieldCurrentThread();
        timer.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ran, 0);
    }
}

void AnalogClockTest::clocksStopWhileTicking() {
    for (int round = 0; round < 200; ++round) {
        int ticks = 0;
        auto clock = std::make_unique<AnalogClock>(Errors());
        clock->setTimeSource([&ticks] {
            ++ticks;
            return QTime(1, 2, ticks % 60);
        });
        clock->setInterval(1ms);
        // Half the clocks go while ticks are flowing, half before the first one arrives.
        if (round % 2 == 0)
            QVERIFY(QTest::qWaitFor([&ticks] { return ticks >= 3; }));
        clock.reset();
        const int atShutdown = ticks;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ticks, atShutdown);
    }
}

} // namespace tutarix

QTEST_MAIN(tutarix::AnalogClockTest)
#include "AnalogClockTest.moc"
