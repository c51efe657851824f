// One keystroke in the TL price field of the main window against one keystroke in a plain
// QLineEdit. Each keystroke is QTest's: the shortcut override, the press and the release, through
// the application's event dispatch, then the events that it posted. Both windows are shown on the
// offscreen platform and then have their updates disabled, so that nothing is painted or counted
// as painting; the event loop does not run while measuring.
//
// Both fields start from "1234567" typed in, then take alternately a digit at the end and a
// Backspace, so that their text keeps its length.

#include "LeastOfRepetitions.h"
#include "OffscreenWidgets.h"
#include "ui/controls/AmountEdit.h"
#include "ui/support/ErrorReporter.h"
#include "ui/windows/MainWindow.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace tutarix;

void ShowWithoutPainting(QWidget& window, QWidget& field) {
    ShowActive(window);
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("1234567"));
    StopPainting(window);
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

void BM_MainWindowKeystroke(benchmark::State& state) {
    ErrorReporter errors(QStringLiteral("Tutarix"));
    MainWindow window(Separators{",", "."}, errors);
    auto* tlPrice = window.findChild<AmountEdit*>(QStringLiteral("PBNumEdit1"));
    ShowWithoutPainting(window, *tlPrice);
    TypeThenErase(state, *tlPrice);
    Calculator& calculator = window.calculator();
    if (calculator.field(Row::Price, Currency::Ytl).text().empty() ||
        calculator.words(Row::Price, Currency::Tl).text() == ".")
        state.SkipWithError("the keystrokes did not reach the recalculation");
}
TUTARIX_BENCHMARK(BM_MainWindowKeystroke);

void BM_QLineEditKeystroke(benchmark::State& state) {
    QWidget window;
    window.setFixedSize(755, 559);
    QLineEdit field(&window);
    field.setGeometry(208, 160, 145, 24);
    ShowWithoutPainting(window, field);
    TypeThenErase(state, field);
}
TUTARIX_BENCHMARK(BM_QLineEditKeystroke);

} // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv);
}
