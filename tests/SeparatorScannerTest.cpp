/*
 * Checks a SeparatorScanner against tables of byte strings, in two parameterised suites. The first
 * walks a text with next(), each call starting just past the separator found before, and then has
 * copyWithout() write the text without them, so that both must agree on which bytes are
 * separators. The second asks startsAt() and endsAt() about single offsets, whose answers do not
 * depend on an earlier find. An empty separator is found nowhere in either suite.
 */
#include "core/SeparatorScanner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

struct ScanCase {
    const char* separator;
    const char* text;
    std::vector<std::size_t> found; // where each separator starts, from the left
    const char* without;
};

void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << "'" << c.separator << "' in '" << c.text << "'";
}

class SeparatorScannerTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SeparatorScannerTest, FindsTheSeparatorsFromTheLeftAndCopiesTheRest) {
    const ScanCase& c = GetParam();
    const SeparatorScanner scanner(c.separator);
    std::vector<std::size_t> found;
    // The step is the separator's whole size: in "1....2" the ".." at 1 sends the next search to
    // 3, not to 2. With an empty separator the step would be 0, so next() must give npos for it at
    // once, or the loop would never end.
    for (std::size_t at = scanner.next(c.text, 0); at != std::string_view::npos;
         at = scanner.next(c.text, at + scanner.size()))
        found.push_back(at);
    EXPECT_EQ(found, c.found);

    const std::string_view text = c.text;
    // The copy is never longer than the text, so a buffer of the text's size is enough. The
    // pointer returned is one past the last byte written: for "1.234.567,89" that cuts 12 bytes to
    // 10.
    std::string out(text.size(), '\0');
    out.resize(static_cast<std::size_t>(scanner.copyWithout(text, out.data()) - out.data()));
    EXPECT_EQ(out, c.without);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SeparatorScannerTest,
    ::testing::Values(ScanCase{".", "1.234.567,89", {1, 5}, "1234567,89"},
                      ScanCase{".", "", {}, ""}, ScanCase{".", "123", {}, "123"},
                      ScanCase{".", ".1.", {0, 2}, "1"}, ScanCase{".", "1..2", {1, 2}, "12"},
                      // Never two that overlap: the scan goes on past the one it found.
                      ScanCase{"..", "1...2", {1}, "1.2"}, ScanCase{"..", "1....2", {1, 3}, "12"},
                      ScanCase{"\xD9\xAC",
                               "1\xD9\xAC"
                               "234\xD9\xAB"
                               "5",
                               {1},
                               "1234\xD9\xAB"
                               "5"},
                      // A lone first byte of a two-byte separator is no separator.
                      ScanCase{"\xD9\xAC",
                               "1\xD9"
                               "2",
                               {},
                               "1\xD9"
                               "2"},
                      ScanCase{"", "1.234", {}, "1.234"}));

struct PlaceCase {
    const char* separator;
    const char* text;
    // A byte offset from 0 up to the text's size, the end included: "." ends at 2 in "1.", which
    // is two bytes long.
    std::size_t at;
    bool startsAt;
    bool endsAt;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << "'" << c.separator << "' at " << c.at << " of '" << c.text << "'";
}

class SeparatorPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SeparatorPlaceTest, TellsWhetherTheSeparatorStartsOrEndsThere) {
    const PlaceCase& c = GetParam();
    const SeparatorScanner scanner(c.separator);
    EXPECT_EQ(scanner.startsAt(c.text, c.at), c.startsAt);
    EXPECT_EQ(scanner.endsAt(c.text, c.at), c.endsAt);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SeparatorPlaceTest,
    ::testing::Values(
        PlaceCase{".", "1.234", 1, true, false}, PlaceCase{".", "1.234", 2, false, true},
        PlaceCase{".", "1.234", 0, false, false}, PlaceCase{".", "1.234", 5, false, false},
        PlaceCase{".", "1.", 2, false, true},
        PlaceCase{"\xD9\xAC",
                  "1\xD9\xAC"
                  "2",
                  1, true, false},
        PlaceCase{"\xD9\xAC",
                  "1\xD9\xAC"
                  "2",
                  2, false, false},
        PlaceCase{"\xD9\xAC",
                  "1\xD9\xAC"
                  "2",
                  3, false, true},
        // Unlike the scan, a place looks only at itself: ".." also starts at 2.
        PlaceCase{"..", "1...2", 2, true, false}, PlaceCase{"..", "1...2", 4, false, true},
        PlaceCase{"", "1.234", 1, false, false}, PlaceCase{"", "", 0, false, false}));

} // namespace
} // namespace tutarix
