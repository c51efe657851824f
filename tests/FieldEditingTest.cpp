#include "core/FieldEditing.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

const Separators Turkish{",", "."};

// A state written as its text with "|" at the caret, or "[" and "]" around the selection (the
// caret at its end).
EditState parse(std::string_view marked) {
    EditState state;
    for (const char c : marked) {
        if (c == '|') {
            state.caret = state.selectionStart = state.selectionEnd = state.text.size();
        } else if (c == '[') {
            state.selectionStart = state.text.size();
        } else if (c == ']') {
            state.caret = state.selectionEnd = state.text.size();
        } else {
            state.text += c;
        }
    }
    return state;
}

std::string show(const std::optional<EditState>& state) {
    if (!state)
        return "refused";
    std::string out = state->text;
    if (state->hasSelection()) {
        out.insert(state->selectionEnd, "]");
        out.insert(state->selectionStart, "[");
    } else {
        out.insert(state->caret, "|");
    }
    return out;
}

struct TypeCase {
    const char* before;
    const char* typed;
    int decimals;
    const char* after;
};

class TypeCharacterTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TypeCharacterTest, FollowsTheTypingRules) {
    const TypeCase& c = GetParam();
    EXPECT_EQ(show(TypeCharacter(parse(c.before), c.typed, c.decimals, Turkish)), c.after);
}

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.before << " + " << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Digits, TypeCharacterTest,
    ::testing::Values(TypeCase{"[0]", "1", -1, "1|"}, TypeCase{"1|", "5", -1, "15|"},
                      TypeCase{"1.23|4", "5", -1, "1.235|4"}, TypeCase{"0|", "5", -1, "5|"},
                      TypeCase{"-0|", "7", -1, "-7|"}, TypeCase{"|0", "7", -1, "7|0"},
                      // Over a selection holding the separator of a two-decimal field.
                      TypeCase{"[0,00]", "2", 2, "2|,00"}, TypeCase{"[1,23]", "1", 2, "1|,00"},
                      TypeCase{"1|,00", "5", 2, "15|,00"}, TypeCase{"0|,00", "2", 2, "2|,00"},
                      TypeCase{"12[3,4]5", "7", 2, "127|,00"},
                      // Never a third decimal: overwrite the next, or refuse at the end.
                      TypeCase{"1,2|", "3", 2, "1,23|"}, TypeCase{"1,2|3", "4", 2, "1,24|"},
                      TypeCase{"1,|23", "9", 2, "1,9|3"}, TypeCase{"1,23|", "4", 2, "refused"},
                      TypeCase{"1,23|", "4", -1, "1,234|"}));

INSTANTIATE_TEST_SUITE_P(
    SeparatorsSignsAndExponents, TypeCharacterTest,
    ::testing::Values(TypeCase{"1|", ",", -1, "1,|"}, TypeCase{"[1.234]", ",", -1, "0,|"},
                      TypeCase{"[0,00]", ",", 2, "0,|00"}, TypeCase{"1,5|", ",", -1, "refused"},
                      TypeCase{"12|,00", ",", 2, "12,|00"}, TypeCase{"1|2,5", ",", -1, "12,|5"},
                      TypeCase{"1[2],5", ",", -1, "refused"}, TypeCase{"12|345", ",", 2, "refused"},
                      TypeCase{"1|", ".", -1, "refused"}, TypeCase{"15|", "-", -1, "-15|"},
                      TypeCase{"-1|5", "-", -1, "1|5"}, TypeCase{"[0,00]", "-", 2, "-[0,00]"},
                      TypeCase{"15|", "E", -1, "15E|"}, TypeCase{"15|", "e", -1, "15e|"},
                      TypeCase{"1E5|", "E", -1, "refused"}, TypeCase{"[0]", "E", -1, "refused"},
                      TypeCase{"1,00|", "E", 2, "1,00E|"}, TypeCase{"1E49|", "3", -1, "1E493|"},
                      TypeCase{"1E4932|", "0", -1, "refused"}, TypeCase{"1|", "a", -1, "refused"},
                      TypeCase{"1|", " ", -1, "refused"}, TypeCase{"1|", "+", -1, "refused"},
                      TypeCase{"1|", "\xC5\x9F", -1, "refused"}));

TEST(EraseCharacter, StepsOverThousandsSeparators) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"1.|234", false, "|.234"}, {"1|.234", true, "1.|34"}, {"12|3", false, "1|3"},
        {"12|3", true, "12|"},      {"1,|5", false, "1|5"},    {"|15", false, "|15"},
        {"15|", true, "15|"},       {"[1.234]", false, "|"},   {"1|E5", false, "refused"},
        {"-|1", false, "|1"},
    };
    for (const auto& [before, forward, after] : cases)
        EXPECT_EQ(show(EraseCharacter(parse(before), forward, Turkish)), after) << before;
}

TEST(WithoutThousands, DropsEveryThousandsSeparator) {
    EXPECT_EQ(WithoutThousands("-1.234.567,89", Turkish), "-1234567,89");
    EXPECT_EQ(WithoutThousands("1\xE2\x80\x99"
                               "234",
                               {".", "\xE2\x80\x99"}),
              "1234");
}

} // namespace
} // namespace tutarix
