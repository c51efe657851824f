#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace {

using tutarix::Amount;

// A shop's mix: whole TL prices, YTL amounts with kurus, and TL amounts converted from YTL.
struct Mix {
    std::vector<Amount> tl;
    std::vector<Amount> ytl;
};

const Mix& mix() {
    static const Mix m = [] {
        Mix out;
        std::mt19937_64 random(2005);
        std::uniform_int_distribution<std::int64_t> kurus(1, 99'999'999);
        std::uniform_int_distribution<std::int64_t> lira(1, 999'999'999'999);
        for (int i = 0; i < 1024; ++i) {
            const Amount ytl = static_cast<Amount>(kurus(random)) / 100;
            out.ytl.push_back(ytl);
            out.tl.push_back(i % 2 == 0 ? static_cast<Amount>(lira(random))
                                        : ytl * tutarix::TlPerYtl);
        }
        return out;
    }();
    return m;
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
