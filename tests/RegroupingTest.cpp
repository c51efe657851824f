/*
 * Checks how an amount being typed takes its grouped form: whether a released key calls for a
 * rewrite, where the caret then goes, and what the tidied text is. Two of the tests walk tables of
 * cases, and a failing row prints its inputs while the rest still run.
 */
#include "core/Regrouping.h"

#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

// Decimal separator first, then thousands.
const Separators Turkish{",", "."};

struct RegroupCase {
    const char* text;
    const char* display;
    ReleasedKey key;
    bool regroups;
};

TEST(NeedsRegrouping, ComparesTheCountAndPlaceOfTheFirstThousandsSeparator) {
    constexpr auto Other = ReleasedKey::Other;
    constexpr auto Enter = ReleasedKey::Enter;
    constexpr auto Space = ReleasedKey::Space;
    // With Other, 1.5000 and 15.000 hold one separator each, but at index 1 and 2, so the text
    // regroups; 1,50 has none, like 1,5, and stays. Enter and Space rewrite it too.
    const RegroupCase cases[] = {
        {"1500", "1.500", Other, true},     {"1.500", "1.500", Other, false},
        {"1.5000", "15.000", Other, true},  {"1500,00", "1.500,00", Other, true},
        {"15,00", "15,00", Other, false},   {"1E2", "100", Other, false},
        {"15E5", "1.500.000", Other, true}, {"1,50", "1,5", Other, false},
        {"1,50", "1,5", Enter, true},       {"1,50", "1,5", Space, true},
        {"1.500", "1.500", Enter, false},   {"1.500", "1.500", Space, false},
        {"0012", "12", Other, false},       {"01.234", "1.234", Other, true},
    };
    for (const RegroupCase& c : cases) {
        EXPECT_EQ(NeedsRegrouping(c.text, c.display, ".", c.key), c.regroups)
            << c.text << " / " << c.display << " / key " << static_cast<int>(c.key);
    }
}

struct CaretCase {
    const char* text;
    std::size_t caret;
    const char* regrouped;
    std::size_t expected;
};

TEST(CaretAfterRegrouping, StaysOnTheSameDigit) {
    // A separator landing at the caret is passed: 1500 at 1 gives 2. Dropped leading zeros don't
    // count: 05123 at 2 gives 2, not 3.
    const CaretCase cases[] = {
        {"1500", 4, "1.500", 5},        // at the end
        {"1500", 1, "1.500", 2},        // before the 5
        {"1.2534", 4, "12.534", 4},     // typed 5 after 1.2
        {"1.34", 2, "134", 1},          // deleted the 2 of 1.234
        {"1500,00", 4, "1.500,00", 5},  // before the decimals
        {"1500,00", 6, "1.500,00", 7},  // among the decimals
        {"10000,50", 5, "10.000,5", 6}, // trailing zero dropped
        {"05123", 5, "5.123", 5},       // leading zero dropped
        {"05123", 2, "5.123", 2},       // before the 1
        {"15E5", 4, "1.500.000", 9},    // an exponent form regrouped
        {"-1234", 5, "-1.234", 6},      {"1234", 0, "1.234", 0},
    };
    for (const CaretCase& c : cases) {
        EXPECT_EQ(CaretAfterRegrouping(c.text, c.caret, c.regrouped, Turkish), c.expected)
            << c.text << " at " << c.caret;
    }
}

TEST(TidyForm, IsTheDisplayFormOfTheReading) {
    EXPECT_EQ(TidyForm("1E2", Decimals::AsNeeded, Turkish), "100");
    EXPECT_EQ(TidyForm("1,50", Decimals::AsNeeded, Turkish), "1,5");
    // Two fills up the decimals that AsNeeded trims.
    EXPECT_EQ(TidyForm("0015", Decimals::Two, Turkish), "15,00");
    // A sign without digits reads as zero and loses its minus.
    EXPECT_EQ(TidyForm("-", Decimals::AsNeeded, Turkish), "0");
}

} // namespace
} // namespace tutarix
