// One keystroke in the TL price field of the main window against one keystroke in a plain
// QLineEdit. Each keystroke is QTest's: the shortcut override, the press and the release, through
// the application's event dispatch, then the events that it posted. Both windows are shown on the
// offscreen platform. In the first pair they then have their updates disabled, so that nothing is
// painted or counted as painting; in the second ("Painted") the events posted after each
// keystroke include the repaint of what it changed, drawn into the window's backing store. The
// event loop does not run while measuring.
//
// Both fields start from "1234567" typed in, then take alternately a digit at the end and a
// Backspace, so that their text keeps its length. TUTARIX_BENCH_TYPED, where set, is typed in
// instead: scripts/instructions.sh types a whole number of millions, whose YTL amounts have no
// kuruş, under valgrind, which computes long double at 64 bits and would spell kuruş wrongly.

#include "LeastOfRepetitions.h"
#include "OffscreenWidgets.h"
#include "ui/controls/AmountEdit.h"
#include "ui/support/ErrorReporter.h"
#include "ui/windows/MainWindow.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace tutarix;

enum class Painting { Off, On };

void ShowTyped(QWidget& window, QWidget& field, Painting painting) {
    ShowActive(window);
    field.setFocus();
    const QString typed = qEnvironmentVariable("TUTARIX_BENCH_TYPED", QStringLiteral("1234567"));
    QTest::keyClicks(&field, typed);
    if (painting == Painting::Off) {
        StopPainting(window);
    } else {
        QCoreApplication::processEvents();
    }
}

void TypeThenErase(benchmark::State& state, QWidget& field) {
    int n = 0;
    for (auto _ : state) {
        if (n % 2 == 0)
            QTest::keyClick(&field, static_cast<Qt::Key>(Qt::Key_0 + (n / 2) % 10));
        else
            QTest::keyClick(&field, Qt::Key_Backspace);
        QCoreApplication::sendPostedEvents();
        ++n;
    }
}

void MainWindowKeystroke(benchmark::State& state, Painting painting) {
    // An error box would wait for a click that never comes.
    QStringList reported;
    ErrorReporter errors(QStringLiteral("Tutarix"));
    errors.show = [&reported](const QString&, const QString& text) {
        reported.append(text);
    };
    Calculator calculator(Separators{",", "."});
    MainWindow window(calculator, errors);
    AmountEdit* tlPrice = window.field(Field::TlPrice);
    ShowTyped(window, *tlPrice, painting);
    TypeThenErase(state, *tlPrice);
    if (!reported.isEmpty())
        state.SkipWithError(("a keystroke failed: " + reported.constFirst().toStdString()).c_str());
    else if (calculator.field(Row::Price, Currency::Ytl).text().empty() ||
             calculator.words(Row::Price, Currency::Tl).text() == ".")
        state.SkipWithError("the keystrokes did not reach the recalculation");
}

void QLineEditKeystroke(benchmark::State& state, Painting painting) {
    QWidget window;
    window.setFixedSize(755, 559);
    QLineEdit field(&window);
    field.setGeometry(208, 160, 145, 24);
    ShowTyped(window, field, painting);
    TypeThenErase(state, field);
}

void BM_MainWindowKeystroke(benchmark::State& state) {
    MainWindowKeystroke(state, Painting::Off);
}
TUTARIX_BENCHMARK(BM_MainWindowKeystroke);

void BM_QLineEditKeystroke(benchmark::State& state) {
    QLineEditKeystroke(state, Painting::Off);
}
TUTARIX_BENCHMARK(BM_QLineEditKeystroke);

void BM_MainWindowKeystrokePainted(benchmark::State& state) {
    MainWindowKeystroke(state, Painting::On);
}
TUTARIX_BENCHMARK(BM_MainWindowKeystrokePainted);

void BM_QLineEditKeystrokePainted(benchmark::State& state) {
    QLineEditKeystroke(state, Painting::On);
}
TUTARIX_BENCHMARK(BM_QLineEditKeystrokePainted);

} // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv);
}
