#include "core/FieldEditing.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

// The decimal separator comes first, then the thousands separator.
const Separators Turkish{",", "."};
constexpr auto AsNeeded = Decimals::AsNeeded;
constexpr auto Two = Decimals::Two;
constexpr auto Backward = EraseDirection::Backward;
constexpr auto Forward = EraseDirection::Forward;

// A state written as its text with "|" at the caret, or "[" and "]" around the selection (the
// caret at its end).
EditState Parse(std::string_view marked) {
    EditState state;
    for (const char c : marked) {
        if (c == '|') {
            // Markers are not added to the text, so its size so far is the byte offset of the
            // marker: "1.23|4" gives the text "1.234" with the caret at 4.
            state.caret = state.selectionStart = state.selectionEnd = state.text.size();
        } else if (c == '[') {
            state.selectionStart = state.text.size();
        } else if (c == ']') {
            // "12[3,4]5" gives the text "123,45" with the selection from 2 to 5 and the caret at
            // 5.
            state.caret = state.selectionEnd = state.text.size();
        } else {
            state.text += c;
        }
    }
    return state;
}

std::string Show(const std::optional<EditState>& state) {
    if (!state)
        return "refused";
    std::string out = state->text;
    if (state->hasSelection()) {
        // The end goes in first, since a "[" inserted before it would shift its offset by one. For
        // "-0,00" selected from 1 to 5 this gives "-0,00]" and then "-[0,00]".
        out.insert(state->selectionEnd, "]");
        out.insert(state->selectionStart, "[");
    } else {
        out.insert(state->caret, "|");
    }
    return out;
}

struct TypeCase {
    const char* before;
    // A string and not a char, because one typed character may take several bytes, as "\xC5\x9F"
    // does in UTF-8.
    const char* typed;
    Decimals decimals;
    const char* after;
    // Last and defaulted, so that rows for a typed key can leave it out.
    Entry entry = Entry::Key;
};

class TypeCharacterTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TypeCharacterTest, FollowsTheTypingRules) {
    const TypeCase& c = GetParam();
    EXPECT_EQ(Show(TypeCharacter(Parse(c.before), c.typed, c.decimals, Turkish, c.entry)), c.after);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypeCase; it names the row in a failure message.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.before << " + " << c.typed << (c.entry == Entry::Paste ? " pasted" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Digits, TypeCharacterTest,
    ::testing::Values(TypeCase{"[0]", "1", AsNeeded, "1|"}, TypeCase{"1|", "5", AsNeeded, "15|"},
                      TypeCase{"1.23|4", "5", AsNeeded, "1.235|4"},
                      TypeCase{"0|", "5", AsNeeded, "5|"}, TypeCase{"-0|", "7", AsNeeded, "-7|"},
                      // A lone 0 gives way to the first digit typed on either side of it, its
                      // sign kept; the decimals of a zero are typed as any others.
                      TypeCase{"|0", "7", AsNeeded, "7|"}, TypeCase{"-|0", "7", AsNeeded, "-7|"},
                      TypeCase{"|-0", "7", AsNeeded, "refused"},
                      TypeCase{"|0,00", "7", Two, "7|,00"}, TypeCase{"-|0,00", "7", Two, "-7|,00"},
                      TypeCase{"-0|,00", "7", Two, "-7|,00"}, TypeCase{"0,|00", "5", Two, "0,5|0"},
                      TypeCase{"|0,5", "7", AsNeeded, "7|0,5"},
                      TypeCase{"|0E5", "7", AsNeeded, "7|0E5"},
                      // A sign typed over a selection stays for the digit that replaces it.
                      TypeCase{"-[0]", "2", AsNeeded, "-2|"},
                      TypeCase{"-[0,00]", "2", Two, "-2|,00"},
                      // Over a selection holding the separator of a two-decimal field.
                      TypeCase{"[0,00]", "2", Two, "2|,00"}, TypeCase{"[1,23]", "1", Two, "1|,00"},
                      TypeCase{"1|,00", "5", Two, "15|,00"}, TypeCase{"0|,00", "2", Two, "2|,00"},
                      TypeCase{"12[3,4]5", "7", Two, "127|,00"},
                      // Never a third decimal: overwrite the next, or refuse at the end.
                      TypeCase{"1,2|", "3", Two, "1,23|"}, TypeCase{"1,2|3", "4", Two, "1,24|"},
                      TypeCase{"1,|23", "9", Two, "1,9|3"}, TypeCase{"1,23|", "4", Two, "refused"},
                      TypeCase{"1,23|", "4", AsNeeded, "1,234|"}));

INSTANTIATE_TEST_SUITE_P(
    SeparatorsSignsAndExponents, TypeCharacterTest,
    ::testing::Values(
        TypeCase{"1|", ",", AsNeeded, "1,|"}, TypeCase{"[1.234]", ",", AsNeeded, "0,|"},
        TypeCase{"[0,00]", ",", Two, "0,|00"}, TypeCase{"1,5|", ",", AsNeeded, "refused"},
        TypeCase{"12|,00", ",", Two, "12,|00"}, TypeCase{"1|2,5", ",", AsNeeded, "12,|5"},
        TypeCase{"1[2],5", ",", AsNeeded, "refused"}, TypeCase{"12|345", ",", Two, "refused"},
        TypeCase{"1|", ".", AsNeeded, "refused"}, TypeCase{"15|", "-", AsNeeded, "-15|"},
        // The thousands separators after a decimal separator typed among grouped digits stand
        // among its decimals, which the reading takes whole.
        TypeCase{"1.2|34", ",", Two, "1.2,|34"}, TypeCase{"1.2|34.567", ",", Two, "refused"},
        TypeCase{"|1.234.56700", ",", Two, "refused"},
        TypeCase{"1.2|34.567", ",", AsNeeded, "1.2,|34.567"},
        TypeCase{"-1|5", "-", AsNeeded, "1|5"}, TypeCase{"[0,00]", "-", Two, "-[0,00]"},
        TypeCase{"15|", "E", AsNeeded, "15E|"}, TypeCase{"15|", "e", AsNeeded, "15e|"},
        // Right after the "E", or after the "E" and its sign, "-" is the exponent's sign; where a
        // selection starts there, the digits typed next replace it and keep the sign.
        TypeCase{"1E|", "-", AsNeeded, "1E-|"}, TypeCase{"1e|", "-", AsNeeded, "1e-|"},
        TypeCase{"1E-|", "-", AsNeeded, "1E|"}, TypeCase{"1E|5", "-", AsNeeded, "1E-|5"},
        TypeCase{"1E|-5", "-", AsNeeded, "1E|5"}, TypeCase{"-1E-|5", "-", AsNeeded, "-1E|5"},
        // A "-" typed over a selection that holds the sign is the sign of what replaces it.
        TypeCase{"[-25]", "-", AsNeeded, "-[25]"}, TypeCase{"-[25]", "-", AsNeeded, "[25]"},
        TypeCase{"[-]", "-", AsNeeded, "-|"}, TypeCase{"1E[-5]", "-", AsNeeded, "1E-[5]"},
        TypeCase{"[-1,23]", "-", Two, "-[1,23]"}, TypeCase{"1E-|", "5", AsNeeded, "1E-5|"},
        TypeCase{"1E[25]", "-", AsNeeded, "1E-[25]"}, TypeCase{"1E-[25]", "3", AsNeeded, "1E-3|"},
        TypeCase{"1E5|", "-", AsNeeded, "-1E5|"}, TypeCase{"1|E5", "-", AsNeeded, "-1|E5"},
        TypeCase{"[1E]5", "-", AsNeeded, "-[1E]5"},
        TypeCase{"1E|", "-", AsNeeded, "1E-|", Entry::Paste},
        TypeCase{"1,5E|", "-", Two, "1,5E-|", Entry::Paste},
        TypeCase{"1E5|", "E", AsNeeded, "refused"}, TypeCase{"[0]", "E", AsNeeded, "refused"},
        TypeCase{"1E49|", "3", AsNeeded, "1E493|"}, TypeCase{"1E4932|", "0", AsNeeded, "refused"},
        TypeCase{"1|", "a", AsNeeded, "refused"}, TypeCase{"1|", " ", AsNeeded, "refused"},
        TypeCase{"1|", "+", AsNeeded, "refused"}, TypeCase{"1|", "\xC5\x9F", AsNeeded, "refused"}));

// A two-decimal field is written back from its TL twin at every key release: a key may not
// bring what the twin cannot give back, wherever the caret stands. A paste converts at its end.
INSTANTIATE_TEST_SUITE_P(
    WhatTheTwinGivesBack, TypeCharacterTest,
    ::testing::Values(
        TypeCase{"1,00|", "E", Two, "refused"}, TypeCase{"2|,00", "E", Two, "refused"},
        TypeCase{"[0,00]", "e", Two, "refused"}, TypeCase{"[0,00]", "2", Two, "2|", Entry::Paste},
        TypeCase{"2|", "E", Two, "2E|", Entry::Paste},
        TypeCase{"1,5|", "E", Two, "1,5E|", Entry::Paste},
        // The twin's exponent form holds 15 significant digits, a second decimal after 14
        // integer digits included.
        TypeCase{"12345678901234|", "5", Two, "123456789012345|"},
        TypeCase{"123456789012345|", "6", Two, "refused"},
        TypeCase{"123456789012345|", "6", Two, "refused", Entry::Paste},
        TypeCase{"123.456.789.012.345,|00", "6", Two, "refused"},
        TypeCase{"1234567890123,4|", "5", Two, "1234567890123,45|"},
        TypeCase{"12345678901234,6|", "7", Two, "refused"},
        TypeCase{"12345678901234,6|", "0", Two, "12345678901234,60|"},
        TypeCase{"12.345.678.901.234,|00", "7", Two, "12.345.678.901.234,7|0"},
        TypeCase{"12.345.678.901.234,7|0", "1", Two, "refused"},
        TypeCase{"-100000000000000|", "0", Two, "-1000000000000000|"},
        // A key may not make an exponent that stands there (from a paste) read
        // more than two decimals.
        TypeCase{"1,2E|15", "-", Two, "refused"}, TypeCase{"1,2E1|5", "-", Two, "-1,2E1|5"},
        TypeCase{"1,2E|", "-", Two, "1,2E-|"}, TypeCase{"1,2E-|", "3", Two, "refused"},
        TypeCase{"125E-|", "2", Two, "125E-2|"},
        // A selection over the "E" would leave the exponent's digits among the decimals.
        TypeCase{"2,93[2E4]96", "7", Two, "refused"},
        TypeCase{"123456789012345|", "6", AsNeeded, "1234567890123456|"}));

TEST(EraseCharacter, StepsOverThousandsSeparators) {
    const std::tuple<const char*, EraseDirection, const char*> cases[] = {
        {"1.|234", Backward, "|.234"}, {"1|.234", Forward, "1.|34"}, {"12|3", Backward, "1|3"},
        {"12|3", Forward, "12|"},      {"1,|5", Backward, "1|5"},    {"|15", Backward, "|15"},
        {"15|", Forward, "15|"},       {"[1.234]", Backward, "|"},   {"1|E5", Backward, "refused"},
        {"-|1", Backward, "|1"},
    };
    for (const auto& [before, direction, after] : cases)
        EXPECT_EQ(Show(EraseCharacter(Parse(before), direction, AsNeeded, Turkish)), after)
            << before;
}

// Erasing the "E" of an exponent would join its digits to the decimals of a two-decimal field.
TEST(EraseCharacter, KeepsTwoDecimals) {
    const std::tuple<const char*, EraseDirection, const char*> cases[] = {
        {"1,2E|15", Backward, "refused"},  {"1,2|E15", Forward, "refused"},
        {"1,2[E]15", Backward, "refused"}, {"12E|15", Backward, "12|15"},
        {"1,2E1|5", Backward, "1,2E|5"},   {"1E-4932|0", Backward, "refused"},
        {"125E-|2", Forward, "125E-|"},    {"-8[e-888]199999999999999", Backward, "refused"},
        {"-8[e-8]2", Backward, "-8|2"},    {"1,|50", Backward, "1|50"},
    };
    for (const auto& [before, direction, after] : cases)
        EXPECT_EQ(Show(EraseCharacter(Parse(before), direction, Two, Turkish)), after) << before;
}

TEST(WithoutThousands, DropsEveryThousandsSeparator) {
    EXPECT_EQ(WithoutThousands("-1.234.567,89", Turkish), "-1234567,89");
    // This separator takes three bytes in UTF-8, so it has to be matched as a whole string. The
    // literal is split because a hex escape takes in every hex digit that follows, and the 234
    // would become part of it.
    EXPECT_EQ(WithoutThousands("1\xE2\x80\x99"
                               "234",
                               {".", "\xE2\x80\x99"}),
              "1234");
}

} // namespace
} // namespace tutarix
