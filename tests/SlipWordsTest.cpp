/*
 * Checks the words SlipWords writes for an amount in YTL: against a table of whole texts, at the
 * size where words run out, and against the spellers it should agree with. The amount is rounded
 * to whole kurus; a part that is nought goes unsaid, except that an amount of nought reads "Sıfır
 * YTL".
 */
#include "conversion/SlipWords.h"
#include "spelling/BeyondYtlWords.h"
#include "spelling/YtlWords.h"

#include "Cp1254.h"

#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using test::Cp1254;

struct SlipCase {
    Amount ytl;
    const char* words; // UTF-8
};

void PrintTo(const SlipCase& c, std::ostream* os) {
    *os << static_cast<double>(c.ytl);
}

class SlipWordsTest : public ::testing::TestWithParam<SlipCase> {};

TEST_P(SlipWordsTest, WritesTheWordsAsADocumentOf2005) {
    // Cp1254 brings the table's UTF-8 words into the encoding that SlipWords returns, so that the
    // bytes can be compared.
    EXPECT_EQ(SlipWords(GetParam().ytl), Cp1254(GetParam().words));
}

// Rounding comes first, then the choice of words: 0.995 becomes 1.00 and reads "Bir YTL" with no
// kurus, while -0.004 becomes 0 and loses its "Eksi".
INSTANTIATE_TEST_SUITE_P(
    Cases, SlipWordsTest,
    ::testing::Values(
        // Always a unit, single blanks, one spelling.
        SlipCase{2, "İki YTL"}, SlipCase{0.5L, "Elli YKr."},
        SlipCase{1234.56L, "Bin İki Yüz Otuz Dört YTL Elli Altı YKr."}, SlipCase{0, "Sıfır YTL"},
        SlipCase{1.5L, "Bir YTL Elli YKr."}, SlipCase{0.01L, "Bir YKr."},
        SlipCase{606.06L, "Altı Yüz Altı YTL Altı YKr."}, SlipCase{1000, "Bin YTL"},
        SlipCase{1500, "Bin Beş Yüz YTL"}, SlipCase{1000000, "Bir Milyon YTL"},
        // Rounded as the two-decimal display form rounds, halves away from zero.
        SlipCase{1.005L, "Bir YTL Bir YKr."}, SlipCase{0.004L, "Sıfır YTL"},
        SlipCase{0.995L, "Bir YTL"}, SlipCase{-0.004L, "Sıfır YTL"},
        // Negative amounts say so in words.
        SlipCase{-0.77L, "Eksi Yetmiş Yedi YKr."}, SlipCase{-2, "Eksi İki YTL"},
        // Up to the largest that the speller names.
        SlipCase{123456789012.35L,
                 "Yüz Yirmi Üç Milyar Dört Yüz Elli Altı Milyon Yedi Yüz Seksen Dokuz Bin On "
                 "İki YTL Otuz Beş YKr."},
        SlipCase{999999999999999999.0L,
                 "Dokuz Yüz Doksan Dokuz Katrilyon Dokuz Yüz Doksan Dokuz Trilyon Dokuz Yüz "
                 "Doksan Dokuz Milyar Dokuz Yüz Doksan Dokuz Milyon Dokuz Yüz Doksan Dokuz Bin "
                 "Dokuz Yüz Doksan Dokuz YTL"}));

TEST(SlipWords, HasNoWordsFrom1E18On) {
    EXPECT_THROW(SlipWords(1e18L), BeyondYtlWords);
    // The limit holds for the size of the amount, whatever its sign.
    EXPECT_THROW(SlipWords(-1.5e30L), BeyondYtlWords);
}

// The lira and kuruş words are the YTL speller's own, with single blanks; only the spelling of
// nought is today's.
TEST(SlipWords, SaysTheYtlSpellersWords) {
    // Drops blanks at the start, keeps one of each run, and then pops the one that may be left at
    // the end: "  Bin  On " gives "Bin On".
    const auto single = [](const std::string& words) {
        std::string out;
        for (const char c : words) {
            if (c != ' ' || (!out.empty() && out.back() != ' '))
                out += c;
        }
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        return out;
    };
    for (Amount lira : {1.0L, 7.0L, 19.0L, 100.0L, 606.0L, 1001.0L, 20000.0L, 1000000.0L,
                        123456789.0L, 1000000000001.0L, 987654321987654321.0L}) {
        EXPECT_EQ(SlipWords(lira), single(YtlAmountToWords(lira)) + " YTL")
            << static_cast<double>(lira);
    }
    // Starts at 1, as no kurus part is said for 0; the 42 checks the same words after a lira part.
    for (int kurus = 1; kurus < 100; ++kurus) {
        EXPECT_EQ(SlipWords(kurus / 100.0L), single(GroupToWords(kurus)) + " YKr.") << kurus;
        EXPECT_EQ(SlipWords(42 + kurus / 100.0L),
                  single(YtlAmountToWords(42)) + " YTL " + single(GroupToWords(kurus)) + " YKr.")
            << kurus;
    }
}

} // namespace
} // namespace tutarix
