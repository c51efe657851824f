#include "core/Regrouping.h"
#include "conversion/AmountFieldModel.h"

#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

const Separators Turkish{",", "."};

struct RegroupCase {
    const char* text;
    const char* display;
    bool enterOrSpace;
    bool regroups;
};

TEST(NeedsRegrouping, ComparesTheCountAndPlaceOfTheFirstThousandsSeparator) {
    const RegroupCase cases[] = {
        {"1500", "1.500", false, true},     {"1.500", "1.500", false, false},
        {"1.5000", "15.000", false, true},  {"1500,00", "1.500,00", false, true},
        {"15,00", "15,00", false, false},   {"1E2", "100", false, false},
        {"15E5", "1.500.000", false, true}, {"1,50", "1,5", false, false},
        {"1,50", "1,5", true, true},        {"1.500", "1.500", true, false},
        {"0012", "12", false, false},       {"01.234", "1.234", false, true},
    };
    for (const RegroupCase& c : cases) {
        EXPECT_EQ(NeedsRegrouping(c.text, c.display, ".", c.enterOrSpace), c.regroups)
            << c.text << " / " << c.display;
    }
}

struct CaretCase {
    const char* text;
    std::size_t caret;
    const char* regrouped;
    std::size_t expected;
};

TEST(CaretAfterRegrouping, StaysOnTheSameDigit) {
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
    EXPECT_EQ(TidyForm("1E2", -1, Turkish), "100");
    EXPECT_EQ(TidyForm("1,50", -1, Turkish), "1,5");
    EXPECT_EQ(TidyForm("0015", 2, Turkish), "15,00");
    EXPECT_EQ(TidyForm("-", -1, Turkish), "0");
}

// Typing 15E5 into a TL field: a change at every character, then at the release of the last 5
// the regrouping changes the text once more.
TEST(AmountFieldModel, RegroupsAtAKeyReleaseWithTheSameAmount) {
    AmountFieldModel field(-1, false, Turkish);
    std::vector<std::string> changes;
    std::vector<std::string> keyUps;
    field.onChange = [&] {
        changes.push_back(field.text());
    };
    field.onKeyUp = [&](auto) {
        keyUps.push_back(field.text());
    };

    field.gainFocus();
    for (const char* text : {"1", "15", "15E", "15E5"}) {
        field.edit(text);
        field.releaseKey(AmountFieldModel::Key::Other);
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "15", "15E", "15E5", "1.500.000"}));
    EXPECT_EQ(keyUps, (std::vector<std::string>{"1", "15", "15E", "15E5"}));
    EXPECT_EQ(field.caret(), field.text().size());
}

TEST(AmountFieldModel, TidiesOnLosingTheFocusAndSelectsAllOnGainingIt) {
    AmountFieldModel field(-1, false, Turkish);
    int changes = 0;
    field.onChange = [&] {
        ++changes;
    };
    field.edit("1E2");
    field.releaseKey(AmountFieldModel::Key::Other);
    EXPECT_EQ(field.text(), "1E2");
    field.loseFocus();
    EXPECT_EQ(field.text(), "100");
    EXPECT_EQ(changes, 2);

    field.gainFocus();
    EXPECT_TRUE(field.hasSelection());
    // A release with the whole text selected leaves it as it stands, even on Enter.
    field.edit("1500");
    field.gainFocus();
    field.releaseKey(AmountFieldModel::Key::Enter);
    EXPECT_EQ(field.text(), "1500");
}

TEST(AmountFieldModel, ReadOnlyTakesWritesButNoEdits) {
    AmountFieldModel field(2, true, Turkish);
    field.edit("5");
    EXPECT_EQ(field.text(), "0,00");
    field.setValue(5);
    EXPECT_EQ(field.text(), "5,00");
}

TEST(AmountFieldModel, AWriteReplacesTheTextOnlyWhenTheDisplayFormDiffers) {
    AmountFieldModel field(2, false, Turkish);
    int changes = 0;
    field.onChange = [&] {
        ++changes;
    };
    field.setValue(0.001L);
    EXPECT_EQ(changes, 0);
    field.setValue(1500);
    EXPECT_EQ(field.text(), "1.500,00");
    field.setValue(1500.001L);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace tutarix
