/*
 * Pins the exact text that spells a YTL amount in Turkish, as Windows-1254 bytes. Two tables of
 * amounts and words run through one parameterized test body, which turns the expected UTF-8 into
 * code page bytes before comparing. Separate tests cover the amounts that must raise
 * ConversionError and the spelling of a single group from 0 to 999. The last test writes its bytes
 * as escapes, so its Turkish letters are checked without the conversion helper.
 */
#include "spelling/YtlWords.h"
#include "core/ConversionError.h"

#include "Cp1254.h"
#include "SpelledAmount.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using test::Cp1254;

using YtlCase = test::SpelledAmount;

class YtlAmountToWordsTest : public ::testing::TestWithParam<YtlCase> {};

TEST_P(YtlAmountToWordsTest, SpellsTheAmount) {
    // The match is exact, spaces included: number words end in a space and the unit starts with
    // one, hence the double space in "Bir  YTL".
    EXPECT_EQ(YtlAmountToWords(GetParam().amount), Cp1254(GetParam().words));
}

// The largest amount still spelled. With a 64-bit significand the step just below 1e18 is 0.0625,
// so this is 999999999999999999.9375, whose 93.75 kurus round to the 94 expected below. An Amount
// of another precision would need other words.
const Amount Below1E18 = std::nextafter(1e18L, 0.0L);

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, YtlAmountToWordsTest,
    ::testing::Values(YtlCase{0, "Sifir"}, YtlCase{1, "Bir "}, YtlCase{7, "Yedi "},
                      YtlCase{10, "On "}, YtlCase{15, "On Beş "}, YtlCase{100, "Yüz "},
                      YtlCase{110, "Yüz On "}, YtlCase{150, "Yüz Elli "}, YtlCase{200, "İki Yüz "},
                      YtlCase{999, "Dokuz Yüz Doksan Dokuz "}, YtlCase{1000, "Bin "},
                      YtlCase{1001, "Bin Bir "}, YtlCase{1500, "Bin Beş Yüz "},
                      YtlCase{2000, "İki Bin "}, YtlCase{12.7L, "On İki  YTL Yetmiş  Krş"},
                      YtlCase{999.6L, "Dokuz Yüz Doksan Dokuz  YTL Altmış  Krş"},
                      YtlCase{1234.7L, "Bin İki Yüz Otuz Dört  YTL Yetmiş  Krş"},
                      YtlCase{100000, "Yüz Bin "}, YtlCase{1000000, "Bir Milyon "},
                      YtlCase{1001000, "Bir Milyon Bin "},
                      YtlCase{1500000.25L, "Bir Milyon Beş Yüz Bin  YTL Yirmi Beş  Krş"},
                      YtlCase{1e15L, "Bir Katrilyon "}, YtlCase{1.125L, "Bir  YTL On İki  Krş"},
                      YtlCase{1.375L, "Bir  YTL Otuz Sekiz  Krş"},
                      YtlCase{12.996L, "On İki  YTL Yüz  Krş"}, YtlCase{-2, "- İki "},
                      YtlCase{-3.5L, "- Üç  YTL Elli  Krş"}, YtlCase{-0.5L, "-  YTL Elli  Krş"},
                      YtlCase{-0.001L, "- "}));

// Only a true zero, negative zero included, is "Sifir"; a positive amount that rounds to no kurus
// gives an empty text. A thousands group of exactly one drops its "Bir", while 101000 keeps it.
INSTANTIATE_TEST_SUITE_P(
    Edges, YtlAmountToWordsTest,
    ::testing::Values(
        // Below one lira the kurus are still spelled, as in the negative form.
        YtlCase{0.5L, " YTL Elli  Krş"}, YtlCase{0.01L, " YTL Bir  Krş"},
        YtlCase{0.999L, " YTL Yüz  Krş"}, YtlCase{0.001L, ""}, YtlCase{-0.0L, "Sifir"},
        YtlCase{std::numeric_limits<Amount>::denorm_min(), ""}, YtlCase{11, "On Bir "},
        YtlCase{105, "Yüz Beş "}, YtlCase{1001001, "Bir Milyon Bin Bir "},
        YtlCase{1000001000, "Bir Milyar Bin "}, YtlCase{2001000, "İki Milyon Bin "},
        YtlCase{11000, "On Bir Bin "}, YtlCase{101000, "Yüz Bir Bin "},
        YtlCase{1000000000000, "Bir Trilyon "}, YtlCase{100000000, "Yüz Milyon "},
        // The fraction never raises the lira words, and a tie of kurus goes to even.
        YtlCase{1.004L, "Bir "}, YtlCase{2.625L, "İki  YTL Altmış İki  Krş"},
        YtlCase{0.125L, " YTL On İki  Krş"},
        YtlCase{999999999999999999.0L,
                "Dokuz Yüz Doksan Dokuz Katrilyon Dokuz Yüz Doksan Dokuz Trilyon "
                "Dokuz Yüz Doksan Dokuz Milyar Dokuz Yüz Doksan Dokuz Milyon "
                "Dokuz Yüz Doksan Dokuz Bin Dokuz Yüz Doksan Dokuz "},
        YtlCase{-Below1E18, "- Dokuz Yüz Doksan Dokuz Katrilyon Dokuz Yüz Doksan Dokuz Trilyon "
                            "Dokuz Yüz Doksan Dokuz Milyar Dokuz Yüz Doksan Dokuz Milyon "
                            "Dokuz Yüz Doksan Dokuz Bin Dokuz Yüz Doksan Dokuz  YTL "
                            "Doksan Dört  Krş"}));

TEST(YtlAmountToWords, RaisesTheConversionErrorBeyondTheScaleWords) {
    // The limit itself is already out of range, with either sign.
    const Amount beyond[] = {1e18L,
                             -1e18L,
                             std::numeric_limits<Amount>::max(),
                             std::numeric_limits<Amount>::infinity(),
                             -std::numeric_limits<Amount>::infinity(),
                             std::numeric_limits<Amount>::quiet_NaN()};
    for (const Amount x : beyond) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_THROW(YtlAmountToWords(x), ConversionError);
    }
    // The message quotes the amount with its sign and in exponent form. FAIL is reached only if
    // nothing was thrown.
    try {
        YtlAmountToWords(-1e18L);
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'-1e+18' is beyond the range of the YTL words");
    }
}

TEST(GroupToWords, SpellsEveryHundredWithoutBir) {
    // A zero group is empty; the word for zero comes from YtlAmountToWords alone.
    EXPECT_EQ(GroupToWords(0), "");
    EXPECT_EQ(GroupToWords(7), "Yedi ");
    EXPECT_EQ(GroupToWords(45), Cp1254("Kırk Beş "));
    EXPECT_EQ(GroupToWords(100), Cp1254("Yüz "));
    EXPECT_EQ(GroupToWords(200), Cp1254("İki Yüz "));
    EXPECT_EQ(GroupToWords(666), Cp1254("Altı Yüz Altmış Altı "));
    EXPECT_EQ(GroupToWords(999), Cp1254("Dokuz Yüz Doksan Dokuz "));
    // The nearest values outside 0 to 999 on both sides.
    EXPECT_THROW(GroupToWords(-1), ConversionError);
    EXPECT_THROW(GroupToWords(1000), ConversionError);
}

TEST(YtlAmountToWords, WritesTurkishLettersAsWindows1254Bytes) {
    EXPECT_EQ(GroupToWords(2), "\xDD"
                               "ki ");
    EXPECT_EQ(GroupToWords(3), "\xDC\xE7 ");
    EXPECT_EQ(GroupToWords(4), "D\xF6rt ");
    EXPECT_EQ(GroupToWords(5), "Be\xFE ");
    EXPECT_EQ(GroupToWords(6), "Alt\xFD ");
    EXPECT_EQ(GroupToWords(40), "K\xFDrk ");
    EXPECT_EQ(GroupToWords(160), "Y\xFCz Altm\xFD\xFE ");
    EXPECT_EQ(GroupToWords(70), "Yetmi\xFE ");
    EXPECT_EQ(YtlAmountToWords(0.5L), " YTL Elli  Kr\xFE");
    // Zero is spelled with two plain ASCII i's, unlike the \xFD in the word for six.
    EXPECT_EQ(YtlAmountToWords(0), "Sifir");
}

} // namespace
} // namespace tutarix
