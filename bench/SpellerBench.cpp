/*
 * Times the program's own spelling of TL and YTL amounts against ICU's Turkish spell-out of the
 * same amounts. Each benchmark hands one list to EachInTurn, which spells one element per
 * iteration, so the two times of a currency compare directly. ICU's lists are derived from the
 * shared mix in the same order and built once, on first use, which falls before the timed loop
 * begins.
 */
#include "LeastOfRepetitions.h"
#include "ShopMix.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace {

using tutarix::Amount;
using tutarix::EachInTurn;

const tutarix::ShopMix& Mix() {
    return tutarix::ShopMix::instance();
}

// The same amounts as the integers that ICU spells: whole TL, and YTL as lira and kurus. They
// are converted before measuring, so that ICU's side pays for no conversion of ours.
const std::vector<std::int64_t>& IcuTl() {
    static const std::vector<std::int64_t> all = [] {
        std::vector<std::int64_t> out;
        for (const Amount a : Mix().tl)
            out.push_back(static_cast<std::int64_t>(std::llround(a)));
        return out;
    }();
    return all;
}

const std::vector<std::pair<std::int64_t, std::int64_t>>& IcuYtl() {
    static const std::vector<std::pair<std::int64_t, std::int64_t>> all = [] {
        std::vector<std::pair<std::int64_t, std::int64_t>> out;
        // The cast drops the fraction and the rest is rounded, since a binary fraction times 100
        // can land just below the whole kurus: 1234.56 gives the pair 1234 and 56. The mix holds
        // whole kurus, so the second number stays within 0 to 99.
        for (const Amount a : Mix().ytl) {
            const auto lira = static_cast<std::int64_t>(a);
            out.emplace_back(lira, static_cast<std::int64_t>(std::llround((a - lira) * 100)));
        }
        return out;
    }();
    return all;
}

// ICU's Turkish spell-out rules.
icu::RuleBasedNumberFormat TurkishSpellout() {
    UErrorCode status = U_ZERO_ERROR;
    return icu::RuleBasedNumberFormat(icu::URBNF_SPELLOUT, icu::Locale("tr"), status);
}

void BM_TlAmountToWords(benchmark::State& state) {
    EachInTurn(state, Mix().tl,
               [](Amount amount) { benchmark::DoNotOptimize(tutarix::TlAmountToWords(amount)); });
}
TUTARIX_BENCHMARK(BM_TlAmountToWords);

void BM_YtlAmountToWords(benchmark::State& state) {
    EachInTurn(state, Mix().ytl,
               [](Amount amount) { benchmark::DoNotOptimize(tutarix::YtlAmountToWords(amount)); });
}
TUTARIX_BENCHMARK(BM_YtlAmountToWords);

void BM_IcuSpelloutTl(benchmark::State& state) {
    // Built outside the loop, so that setting up the rules is not timed.
    const icu::RuleBasedNumberFormat spellout = TurkishSpellout();
    EachInTurn(state, IcuTl(), [&](std::int64_t amount) {
        // format() appends, so a fresh string each time keeps the text from growing across
        // iterations.
        icu::UnicodeString text;
        spellout.format(amount, text);
        benchmark::DoNotOptimize(text);
    });
}
TUTARIX_BENCHMARK(BM_IcuSpelloutTl);

void BM_IcuSpelloutYtl(benchmark::State& state) {
    const icu::RuleBasedNumberFormat spellout = TurkishSpellout();
    EachInTurn(state, IcuYtl(), [&](const auto& amount) {
        const auto& [lira, kurus] = amount;
        icu::UnicodeString text;
        // Both numbers go into one string, lira first, with no currency names between them; a zero
        // part is spelled too.
        spellout.format(lira, text);
        spellout.format(kurus, text);
        benchmark::DoNotOptimize(text);
    });
}
TUTARIX_BENCHMARK(BM_IcuSpelloutYtl);

} // namespace

BENCHMARK_MAIN();
