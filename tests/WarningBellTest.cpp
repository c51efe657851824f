#include "ui/support/WarningBell.h"

#include "QtTestMain.h"

#include <QElapsedTimer>

#include <vector>

using namespace tutarix;

// The bell as a refusal rings it: once for each refused character, one ring after another, and a
// few rings at most, however many characters were refused.
class WarningBellTest : public QObject {
    Q_OBJECT

private:
    // When each ring sounded, from the first ring asked for.
    std::vector<qint64> rings;
    QElapsedTimer clock;
    WarningBell bell{[this] {
        rings.push_back(clock.elapsed());
    }};

    static int waitLonger() { return static_cast<int>(3 * WarningBell::Interval.count()); }

private slots:
    void init() {
        rings.clear();
        clock.start();
    }

    void nothingRefusedRingsNothing() {
        bell.ring(0);
        QTest::qWait(waitLonger());
        QVERIFY(rings.empty());
    }

    // The first ring at once, the others apart, so that each is heard.
    void aRingForEveryRefusedCharacter() {
        bell.ring(3);
        QCOMPARE(rings.size(), 1u);
        QTRY_COMPARE(rings.size(), 3u);
        for (std::size_t i = 1; i < rings.size(); ++i)
            QVERIFY2(rings[i] - rings[i - 1] >= WarningBell::Interval.count() / 2,
                     "two rings came together");
        QTest::qWait(waitLonger());
        QCOMPARE(rings.size(), 3u);
    }

    // A long paste refuses thousands of digits: a few rings tell it.
    void aFewRingsAtMost() {
        bell.ring(95067);
        QTRY_COMPARE(rings.size(), WarningBell::MostRings);
        QTest::qWait(waitLonger());
        QCOMPARE(rings.size(), WarningBell::MostRings);
    }

    // The next refusal rings at once, and the rings still due of the last one give way to it.
    void theNextRefusalTakesOver() {
        bell.ring(WarningBell::MostRings);
        bell.ring(1);
        QTest::qWait(waitLonger());
        QCOMPARE(rings.size(), 2u);
    }
};

TUTARIX_QTEST_MAIN(WarningBellTest)
#include "WarningBellTest.moc"
