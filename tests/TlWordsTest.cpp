/*
 * Checks the words written for an amount in TL against tables of amounts. Each table is an
 * instantiation of one parameterised test, which turns the expected UTF-8 words into Windows-1254
 * before it compares them. The tables go from plain amounts through roundings and group names to
 * amounts too large to name. A last test spells the expected bytes out itself, so it does not
 * depend on the encoding helper.
 */
#include "spelling/TlWords.h"

#include "Cp1254.h"
#include "SpelledAmount.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using test::Cp1254;

using TlCase = test::SpelledAmount;

class TlAmountToWordsTest : public ::testing::TestWithParam<TlCase> {};

TEST_P(TlAmountToWordsTest, SpellsTheAmount) {
    EXPECT_EQ(TlAmountToWords(GetParam().amount), Cp1254(GetParam().words));
}

// 2^-64 is about 5.4E-20, so this is 0.49999999999999999995 and its 18 digits round up to 0.5. It
// needs the 64 bits of a long double: in a double, this and the next constant would both be
// exactly 0.5.
const Amount HalfLess2Pow64 = 0.5L - std::ldexp(1.0L, -64);
// 2^-60 is about 8.7E-19, so this is 0.4999999999999999991 and its 18 digits stay below one half.
const Amount HalfLess2Pow60 = 0.5L - std::ldexp(1.0L, -60);

// A minus sign is not spelled, and zero leaves "TL" alone. A single hundred or thousand is said
// without "Bir", but a single million keeps it.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TlAmountToWordsTest,
    ::testing::Values(
        TlCase{0, "TL"}, TlCase{1, "Bir TL"}, TlCase{7, "Yedi TL"}, TlCase{10, "On TL"},
        TlCase{15, "On Beş TL"}, TlCase{100, "Yüz TL"}, TlCase{110, "Yüz On TL"},
        TlCase{150, "Yüz Elli TL"}, TlCase{999, "Dokuzyüz Doksan Dokuz TL"}, TlCase{1000, "Bin TL"},
        TlCase{1001, "Bin Bir TL"}, TlCase{1500, "Bin Beşyüz TL"}, TlCase{2000, "İki Bin TL"},
        TlCase{1000000, "Bir Milyon TL"}, TlCase{1500000, "Bir Milyon Beşyüz Bin TL"},
        TlCase{1234567, "Bir Milyon İkiyüz Otuz Dört Bin Beşyüz Altmış Yedi TL"},
        TlCase{0.4L, "TL"}, TlCase{2.6L, "Üç TL"}, TlCase{12.5L, "On Üç TL"},
        TlCase{-1500000, "Bir Milyon Beşyüz Bin TL"}, TlCase{1e21L, "Bir Katirilyar TL"}));

// A half rounds away from zero, not to even: 2.5 gives "Üç". The carry can reach a new group, as
// 999.5 becomes 1000, "Bin". NaN reads as zero does.
INSTANTIATE_TEST_SUITE_P(
    Roundings, TlAmountToWordsTest,
    ::testing::Values(TlCase{-0.0L, "TL"}, TlCase{-0.4L, "TL"}, TlCase{0.1L, "TL"},
                      TlCase{0.5L, "Bir TL"}, TlCase{1.5L, "İki TL"}, TlCase{2.5L, "Üç TL"},
                      TlCase{1000000.5L, "Bir Milyon Bir TL"},
                      // The rounding to 18 significant digits comes before the one to whole lira.
                      TlCase{HalfLess2Pow64, "Bir TL"}, TlCase{HalfLess2Pow60, "TL"},
                      TlCase{0.4999999999999999995L, "Bir TL"},
                      TlCase{0.4999999999999999994L, "TL"}, TlCase{999.5L, "Bin TL"},
                      TlCase{999999.5L, "Bir Milyon TL"}, TlCase{9.6L, "On TL"},
                      TlCase{-2.6L, "Üç TL"}, TlCase{99999999999999.5L, "Yüz Trilyon TL"},
                      TlCase{std::numeric_limits<Amount>::denorm_min(), "TL"},
                      TlCase{std::numeric_limits<Amount>::quiet_NaN(), "TL"}));

// "Bin" drops its "Bir" only where the thousands group is exactly 1: 1001000 has "Bin", 101000 has
// "Yüz Bir Bin". The last row's 18 digits make it 1234567890123456790000, hence "Yediyüz Doksan
// Bin" and no words after it.
INSTANTIATE_TEST_SUITE_P(
    Groups, TlAmountToWordsTest,
    ::testing::Values(TlCase{6, "Alti TL"}, TlCase{16, "On Alti TL"}, TlCase{600, "Altıyüz TL"},
                      TlCase{666, "Altıyüz Altmış Alti TL"},
                      TlCase{6666, "Alti Bin Altıyüz Altmış Alti TL"},
                      TlCase{11000, "On Bir Bin TL"}, TlCase{101000, "Yüz Bir Bin TL"},
                      TlCase{1001000, "Bir Milyon Bin TL"},
                      TlCase{1001001, "Bir Milyon Bin Bir TL"},
                      TlCase{1000001, "Bir Milyon Bir TL"}, TlCase{1e9L, "Bir Milyar TL"},
                      TlCase{1e12L, "Bir Trilyon TL"}, TlCase{1e15L, "Bir Katrilyon TL"},
                      TlCase{1e18L, "Bir Trilyar TL"}, TlCase{1e23L, "Yüz Katirilyar TL"},
                      TlCase{999999999999999999000000.0L,
                             "Dokuzyüz Doksan Dokuz Katirilyar Dokuzyüz Doksan Dokuz Trilyar "
                             "Dokuzyüz Doksan Dokuz Katrilyon Dokuzyüz Doksan Dokuz Trilyon "
                             "Dokuzyüz Doksan Dokuz Milyar Dokuzyüz Doksan Dokuz Milyon TL"},
                      TlCase{1234567890123456789012.0L,
                             "Bir Katirilyar İkiyüz Otuz Dört Trilyar Beşyüz Altmış Yedi Katrilyon "
                             "Sekizyüz Doksan Trilyon Yüz Yirmi Üç Milyar Dörtyüz Elli Alti Milyon "
                             "Yediyüz Doksan Bin TL"}));

// The largest group name, "Katirilyar", stands for 1E21, so three digits of it end just below
// 1E24. In the last row the 19th digit is a 4 and rounds down.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheWorkingDigits, TlAmountToWordsTest,
    ::testing::Values(TlCase{1e24L, "Çok Büyük TL"}, TlCase{-1e30L, "Çok Büyük TL"},
                      TlCase{std::numeric_limits<Amount>::max(), "Çok Büyük TL"},
                      TlCase{std::numeric_limits<Amount>::infinity(), "Çok Büyük TL"},
                      TlCase{-std::numeric_limits<Amount>::infinity(), "Çok Büyük TL"},
                      // Still in range: the 18-digit rounding keeps it below 1E24.
                      TlCase{999999999999999999400000.0L,
                             "Dokuzyüz Doksan Dokuz Katirilyar Dokuzyüz Doksan Dokuz Trilyar "
                             "Dokuzyüz Doksan Dokuz Katrilyon Dokuzyüz Doksan Dokuz Trilyon "
                             "Dokuzyüz Doksan Dokuz Milyar Dokuzyüz Doksan Dokuz Milyon TL"}));

TEST(TlAmountToWords, WritesBothSixesAndTheTurkishLettersAsWindows1254Bytes) {
    EXPECT_EQ(TlAmountToWords(6), "Alti TL");
    // A hex escape takes in every hex digit after it, so the letter that follows one here must not
    // be 0-9 or a-f; otherwise the literal has to be split.
    EXPECT_EQ(TlAmountToWords(600), "Alt\xFDy\xFCz TL");
    EXPECT_EQ(TlAmountToWords(60), "Altm\xFD\xFE TL");
    EXPECT_EQ(TlAmountToWords(234), "\xDDkiy\xFCz Otuz D\xF6rt TL");
    EXPECT_EQ(TlAmountToWords(345), "\xDC\xE7y\xFCz K\xFDrk Be\xFE TL");
    EXPECT_EQ(TlAmountToWords(70), "Yetmi\xFE TL");
}

} // namespace
} // namespace tutarix
