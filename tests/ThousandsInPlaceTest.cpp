/*
 * Checks a yes/no function that takes an amount's text and a pair of separators and tells whether
 * the thousands separators stand only where grouping in threes puts them. Each table row pairs a
 * text with the expected answer, and each table runs through its own fixture with one set of
 * separators. A text with no thousands separator passes, even an empty one.
 */
#include "core/ThousandsInPlace.h"

#include <gtest/gtest.h>

namespace tutarix {
namespace {

struct GroupingCase {
    const char* text;
    bool inPlace;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// the quotes make the empty text visible as ''.
void PrintTo(const GroupingCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

// The decimal separator comes first, the thousands separator second.
const Separators Turkish{",", "."};
const Separators English{".", ","};
// A separator of two bytes, as the no-break space of several locales is in UTF-8.
const Separators NoBreakSpace{",", "\xc2\xa0"};

// A table runs through every TEST_P of its fixture, so each set of separators needs its own: "1.5"
// is false here but would be a plain decimal with the English ones.
class TurkishGrouping : public ::testing::TestWithParam<GroupingCase> {};
class EnglishGrouping : public ::testing::TestWithParam<GroupingCase> {};
class NoBreakSpaceGrouping : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(TurkishGrouping, SeparatorsStandOnlyBetweenGroupsOfThree) {
    EXPECT_EQ(ThousandsInPlace(GetParam().text, Turkish), GetParam().inPlace);
}

TEST_P(EnglishGrouping, SeparatorsStandOnlyBetweenGroupsOfThree) {
    EXPECT_EQ(ThousandsInPlace(GetParam().text, English), GetParam().inPlace);
}

TEST_P(NoBreakSpaceGrouping, SeparatorsStandOnlyBetweenGroupsOfThree) {
    EXPECT_EQ(ThousandsInPlace(GetParam().text, NoBreakSpace), GetParam().inPlace);
}

// "15.00.000" fails on its middle group of two and "1500.000" on the four digits before its first
// separator. In "1.500E3" the exponent ends the last group.
INSTANTIATE_TEST_SUITE_P(
    Texts, TurkishGrouping,
    ::testing::Values(
        // Grouped in full, or not at all: both pass.
        GroupingCase{"1.500", true}, GroupingCase{"1.500.000,25", true},
        GroupingCase{"999.999.999.999.999.999", true}, GroupingCase{"-1.500", true},
        GroupingCase{"+12.345", true}, GroupingCase{"1.500E3", true},
        GroupingCase{"1.500,5e-3", true}, GroupingCase{"1500000,25", true},
        GroupingCase{",5", true}, GroupingCase{"", true}, GroupingCase{"-", true},
        // What the reading would take with the separators dropped, and should not here.
        GroupingCase{"1.5", false}, GroupingCase{"1..5", false}, GroupingCase{"1..500", false},
        GroupingCase{"15.00.000", false}, GroupingCase{"1500.000", false},
        GroupingCase{"1.5000", false}, GroupingCase{".500", false}, GroupingCase{"-.500", false},
        GroupingCase{"1.500.", false}, GroupingCase{"1.500.,5", false},
        GroupingCase{"1,500.5", false}, GroupingCase{"1,5.", false}, GroupingCase{"1E1.000", false},
        GroupingCase{".", false}));

INSTANTIATE_TEST_SUITE_P(
    Texts, EnglishGrouping,
    ::testing::Values(GroupingCase{"1,500,000.25", true}, GroupingCase{"1500000.25", true},
                      GroupingCase{"1,234", true}, GroupingCase{"1234567,5", false},
                      GroupingCase{"1,5", false}, GroupingCase{"1,50", false},
                      GroupingCase{"1,5000", false}, GroupingCase{"1.500,000", false},
                      GroupingCase{"1,,500", false}));

// The literals are split because a hex escape takes in every hex digit after it: "\xa0500" would
// be one escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, NoBreakSpaceGrouping,
    ::testing::Values(GroupingCase{"1\xc2\xa0"
                                   "500\xc2\xa0"
                                   "000,5",
                                   true},
                      GroupingCase{"1\xc2\xa0"
                                   "5",
                                   false},
                      // Half a separator is no separator: the reading judges that byte.
                      GroupingCase{"1\xc2"
                                   "500",
                                   true}));

} // namespace
} // namespace tutarix
