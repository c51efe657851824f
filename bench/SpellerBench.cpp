#include "ShopMix.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include <cmath>
#include <cstdint>

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace {

using tutarix::Amount;

const tutarix::ShopMix& mix() {
    return tutarix::ShopMix::instance();
}

void BM_TlAmountToWords(benchmark::State& state) {
    const auto& amounts = mix().tl;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tutarix::TlAmountToWords(amounts[i++ % amounts.size()]));
}
BENCHMARK(BM_TlAmountToWords);

void BM_YtlAmountToWords(benchmark::State& state) {
    const auto& amounts = mix().ytl;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tutarix::YtlAmountToWords(amounts[i++ % amounts.size()]));
}
BENCHMARK(BM_YtlAmountToWords);

// ICU spells the same amounts: whole TL as integers, YTL as lira and kurus, each an integer.
void BM_IcuSpelloutTl(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat icu(icu::URBNF_SPELLOUT, icu::Locale("tr"), status);
    const auto& amounts = mix().tl;
    std::size_t i = 0;
    for (auto _ : state) {
        icu::UnicodeString text;
        icu.format(static_cast<std::int64_t>(std::llround(amounts[i++ % amounts.size()])), text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_IcuSpelloutTl);

void BM_IcuSpelloutYtl(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat icu(icu::URBNF_SPELLOUT, icu::Locale("tr"), status);
    const auto& amounts = mix().ytl;
    std::size_t i = 0;
    for (auto _ : state) {
        const Amount a = amounts[i++ % amounts.size()];
        const auto lira = static_cast<std::int64_t>(a);
        icu::UnicodeString text;
        icu.format(lira, text);
        icu.format(static_cast<std::int64_t>(std::llround((a - lira) * 100)), text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_IcuSpelloutYtl);

} // namespace

BENCHMARK_MAIN();
