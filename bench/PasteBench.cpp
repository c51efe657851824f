// A paste of a long run of digits ("1" and zeros) over the selected text of the YTL price: in
// the main window, Ctrl+V as QTest sends it through the application's event dispatch, and in
// the bare Calculator, as the window drives its model. Each iteration selects the field's text
// and fills the clipboard with the timing paused, then pastes. The window is shown on the
// offscreen platform with its updates disabled, so that nothing is painted; errors are counted,
// not shown.
//
// The YTL price takes the digits up to the largest amount and refuses the rest; the releases
// of V and Ctrl each overflow the TL amount.

#include "LeastOfRepetitions.h"
#include "OffscreenWidgets.h"
#include "conversion/Calculator.h"
#include "core/ConversionError.h"
#include "ui/controls/AmountEdit.h"
#include "ui/support/ErrorReporter.h"
#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <string>

#include <benchmark/benchmark.h>

namespace {

using namespace tutarix;

// The digits of the largest amount.
constexpr std::size_t LargestDigits = 4933;
// Typed, they keep the decimal separator and two decimals.
constexpr std::size_t TypedText = LargestDigits + 3;

void BM_MainWindowPaste(benchmark::State& state) {
    int reports = 0;
    ErrorReporter errors(QStringLiteral("Tutarix"));
    errors.show = [&reports](const QString&, const QString&) {
        ++reports;
    };
    Calculator calculator(Separators{",", "."});
    MainWindow window(calculator, errors);
    AmountEdit* ytlPrice = window.field(Field::YtlPrice);
    ShowActive(window);
    ytlPrice->setFocus(Qt::TabFocusReason);
    StopPainting(window);

    const QString digits = u'1' + QString(state.range(0) - 1, u'0');
    for (auto _ : state) {
        state.PauseTiming();
        ytlPrice->selectAll();
        QApplication::clipboard()->setText(digits);
        state.ResumeTiming();
        QTest::keySequence(ytlPrice, QKeySequence::Paste);
        QCoreApplication::sendPostedEvents();
    }
    // A paste that cannot be converted keeps its digits as they came, with no decimals added.
    if (static_cast<std::size_t>(ytlPrice->text().size()) != LargestDigits ||
        reports != 2 * static_cast<int>(state.iterations()))
        state.SkipWithError("the paste did not fill the field and overflow at both releases");
}
TUTARIX_BENCHMARK(BM_MainWindowPaste)->Arg(10000)->Arg(40000)->Arg(100000);

void BM_CalculatorPaste(benchmark::State& state) {
    Calculator calculator(Separators{",", "."});
    AmountFieldModel& ytlPrice = calculator.field(Row::Price, Currency::Ytl);
    ytlPrice.focusIn(FocusReason::Tab);
    ytlPrice.releaseKey(ReleasedKey::Other);

    int reports = 0;
    const auto release = [&] {
        try {
            ytlPrice.releaseKey(ReleasedKey::Other);
        } catch (const ConversionError&) {
            ++reports;
        }
    };
    const std::string digits = '1' + std::string(static_cast<std::size_t>(state.range(0)) - 1, '0');
    for (auto _ : state) {
        state.PauseTiming();
        ytlPrice.selectAll();
        state.ResumeTiming();
        ytlPrice.pressKey();
        ytlPrice.pressKey();
        benchmark::DoNotOptimize(ytlPrice.typeText(digits));
        release();
        release();
    }
    if (ytlPrice.text().size() != TypedText || reports != 2 * static_cast<int>(state.iterations()))
        state.SkipWithError("the paste did not fill the field and overflow at both releases");
}
TUTARIX_BENCHMARK(BM_CalculatorPaste)->Arg(10000)->Arg(40000)->Arg(100000);

} // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv);
}
