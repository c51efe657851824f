// The display form and the reading of amounts against the C library's own conversions of the
// same amounts: snprintf("%.17Le") writes them, strtold reads the same texts in the C locale's
// form (the same digits, "." for the decimal separator and no grouping).

#include "LeastOfRepetitions.h"
#include "ShopMix.h"
#include "core/AmountReading.h"
#include "core/DisplayForm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using tutarix::Amount;

const tutarix::Separators Turkish{",", "."};

// The amounts of a shop's mix with the decimals of their fields.
struct Shown {
    Amount amount;
    tutarix::Decimals decimals;
};

const std::vector<Shown>& Amounts() {
    static const std::vector<Shown> all = [] {
        const auto& mix = tutarix::ShopMix::instance();
        std::vector<Shown> out;
        for (std::size_t i = 0; i < mix.tl.size(); ++i) {
            out.push_back({mix.tl[i], tutarix::Decimals::AsNeeded});
            out.push_back({mix.ytl[i], tutarix::Decimals::Two});
        }
        return out;
    }();
    return all;
}

const std::vector<std::string>& DisplayTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const Shown& s : Amounts())
            out.push_back(tutarix::FormatAmount(s.amount, s.decimals, Turkish));
        return out;
    }();
    return texts;
}

const std::vector<std::string>& CTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (std::string text : DisplayTexts()) {
            std::erase(text, '.');
            std::replace(text.begin(), text.end(), ',', '.');
            out.push_back(text);
        }
        return out;
    }();
    return texts;
}

void BM_FormatAmount(benchmark::State& state) {
    tutarix::EachInTurn(state, Amounts(), [](const Shown& s) {
        benchmark::DoNotOptimize(tutarix::FormatAmount(s.amount, s.decimals, Turkish));
    });
}
TUTARIX_BENCHMARK(BM_FormatAmount);

void BM_Snprintf(benchmark::State& state) {
    char text[48];
    tutarix::EachInTurn(state, Amounts(), [&text](const Shown& s) {
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17Le", s.amount));
        benchmark::ClobberMemory();
    });
}
TUTARIX_BENCHMARK(BM_Snprintf);

void BM_ReadAmount(benchmark::State& state) {
    tutarix::EachInTurn(state, DisplayTexts(), [](const std::string& text) {
        benchmark::DoNotOptimize(tutarix::ReadAmount(text, Turkish));
    });
}
TUTARIX_BENCHMARK(BM_ReadAmount);

void BM_Strtold(benchmark::State& state) {
    tutarix::EachInTurn(state, CTexts(), [](const std::string& text) {
        benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    });
}
TUTARIX_BENCHMARK(BM_Strtold);

} // namespace

BENCHMARK_MAIN();
