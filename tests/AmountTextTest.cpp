/*
 * Checks the conversions between amounts and their text: FormatAmount writes an amount with given
 * separators, ReadAmount turns text back into one, and IsReadable tells whether that would
 * succeed. Tables of worked cases fix the expected texts, values and error messages. Broader
 * properties are then tried on pseudo-random input from fixed seeds: reading agrees to the bit
 * with strtold, IsReadable agrees with ReadAmount, and a shown text survives being read and shown
 * again. Helpers build amounts from raw bits and compare them by bytes, since == cannot tell -0
 * from 0.
 */
#include "core/AmountReading.h"
#include "core/ConversionError.h"
#include "core/DisplayForm.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

// The decimal separator comes first, the thousands separator second.
const Separators Turkish{",", "."};
const Separators English{".", ","};

// The same text with "," and "." swapped: the English form of a Turkish display form.
std::string InEnglish(std::string text) {
    // Both swaps happen in one pass. Replacing "," first and "." afterwards would turn the new
    // points back into commas. "1.234,5" becomes "1,234.5".
    for (char& c : text)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return text;
}

// One amount with its expected text for Decimals::Two and for Decimals::AsNeeded. The English
// texts are derived from these by InEnglish, so a row states the Turkish forms alone.
struct DisplayCase {
    Amount amount;
    const char* twoDecimals; // Turkish
    const char* freeDecimals;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of DisplayCase. Without it the parameter would be printed as raw bytes,
// pointers included.
void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.freeDecimals;
}

class DisplayFormTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayFormTest, InTurkishAndEnglishSeparators) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(FormatAmount(c.amount, Decimals::Two, Turkish), c.twoDecimals);
    EXPECT_EQ(FormatAmount(c.amount, Decimals::AsNeeded, Turkish), c.freeDecimals);
    EXPECT_EQ(FormatAmount(c.amount, Decimals::Two, English), InEnglish(c.twoDecimals));
    EXPECT_EQ(FormatAmount(c.amount, Decimals::AsNeeded, English), InEnglish(c.freeDecimals));
}

// Rounding to zero drops the sign: -0.004 is "0,00" with two decimals but keeps its minus as
// "-0,004". In the last row fourteen integer digits leave room for one decimal out of fifteen, so
// .56 becomes ,6 and the two-decimal form pads it to ,60.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DisplayFormTest,
    ::testing::Values(
        DisplayCase{0, "0,00", "0"}, DisplayCase{1.5L, "1,50", "1,5"},
        DisplayCase{0.015L, "0,02", "0,015"}, DisplayCase{2.675L, "2,68", "2,675"},
        DisplayCase{1.234567L, "1,23", "1,234567"}, DisplayCase{0.000001L, "0,00", "0,000001"},
        DisplayCase{-0.004L, "0,00", "-0,004"}, DisplayCase{-500000, "-500.000,00", "-500.000"},
        DisplayCase{1234567, "1.234.567,00", "1.234.567"},
        DisplayCase{1234567.891L, "1.234.567,89", "1.234.567,891"},
        DisplayCase{12345678901234.56L, "12.345.678.901.234,60", "12.345.678.901.234,6"}));

// The form is chosen after rounding to fifteen digits: 99999999999999.96 has fourteen integer
// digits but rounds up to 1E14, so the two-decimal form switches to an exponent. The free form
// still writes whole numbers of eighteen digits in full and takes an exponent from 1E18 on.
// 0.0049999 guards against rounding twice: going through 0.005 first would give "0,01".
INSTANTIATE_TEST_SUITE_P(
    Edges, DisplayFormTest,
    ::testing::Values(
        // Halves go away from zero on the decimal digits, whatever the binary value.
        DisplayCase{0.005L, "0,01", "0,005"}, DisplayCase{-0.005L, "-0,01", "-0,005"},
        DisplayCase{1.005L, "1,01", "1,005"}, DisplayCase{1.235L, "1,24", "1,235"},
        DisplayCase{0.0049999L, "0,00", "0,0049999"}, DisplayCase{-0.0L, "0,00", "0"},
        DisplayCase{-1e-20L, "0,00", "0"},
        DisplayCase{std::numeric_limits<Amount>::denorm_min(), "0,00", "0"},
        DisplayCase{1.0L / 3, "0,33", "0,33333333333333"},
        DisplayCase{-2.0L / 3, "-0,67", "-0,66666666666667"},
        DisplayCase{123456.7890123456789L, "123.456,79", "123.456,789012346"},
        DisplayCase{9.999999999999999L, "10,00", "10"},
        DisplayCase{999.995L, "1.000,00", "999,995"},
        // Fifteen digits at most: fourteen integer digits leave one decimal to the amount.
        DisplayCase{99999999999999.94L, "99.999.999.999.999,90", "99.999.999.999.999,9"},
        DisplayCase{123456789012345.67L, "1,23456789012346E14", "123.456.789.012.346"},
        DisplayCase{99999999999999.96L, "1E14", "100.000.000.000.000"},
        DisplayCase{-1234567890123456.7L, "-1,23456789012346E15", "-1.234.567.890.123.457"},
        DisplayCase{999999999999999999.0L, "1E18", "999.999.999.999.999.999"},
        DisplayCase{1e18L, "1E18", "1E18"}, DisplayCase{-1.5e20L, "-1,5E20", "-1,5E20"},
        DisplayCase{1.234567890123456789e25L, "1,23456789012346E25", "1,23456789012346E25"},
        DisplayCase{std::numeric_limits<Amount>::max(), "1,18973149535723E4932",
                    "1,18973149535723E4932"}));

TEST(FormatAmount, RaisesTheConversionErrorForInfinityAndNaN) {
    EXPECT_THROW(FormatAmount(std::numeric_limits<Amount>::infinity(), Decimals::Two, Turkish),
                 ConversionError);
    EXPECT_THROW(
        FormatAmount(-std::numeric_limits<Amount>::infinity(), Decimals::AsNeeded, Turkish),
        ConversionError);
    EXPECT_THROW(
        FormatAmount(std::numeric_limits<Amount>::quiet_NaN(), Decimals::AsNeeded, Turkish),
        ConversionError);
}

// An amount with the given 64-bit significand and 16 bits of sign and biased exponent.
Amount WithBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    // The two copies fill the ten bytes of the x87 format, low bytes first: the significand in
    // bytes 0 to 7, then sign and exponent in bytes 8 and 9. Copying bits is needed because
    // encodings such as an unnormal cannot be written as a literal.
    Amount x = 0;
    std::memcpy(&x, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return x;
}

// Turns the outcome into text so that a table can hold refusals and successes alike. An exception
// of another type is not caught and fails the test.
std::string ErrorOf(Amount x) {
    try {
        FormatAmount(x, Decimals::AsNeeded, Turkish);
        return "no error";
    } catch (const ConversionError& e) {
        return e.what();
    }
}

// The encodings that the x87 unit takes for a NaN are refused as a NaN; the pseudo-denormal,
// which it takes for a number, is shown as one.
TEST(FormatAmount, TellsTheEncodingsAsTheX87UnitDoes) {
    // The x87 format stores the integer bit of the significand explicitly, here bit 63. With a
    // nonzero exponent field that bit must be set for a valid number, and the unnormal rows break
    // this by leaving it clear.
    constexpr std::uint64_t LeadingBit = std::uint64_t{1} << 63;
    const std::pair<Amount, const char*> cases[] = {
        {WithBits(LeadingBit | 1, 0x7fff), "Invalid floating point operation"},  // NaN
        {WithBits(LeadingBit, 0x7fff), "Floating point overflow"},               // infinity
        {WithBits(LeadingBit, 0xffff), "Floating point overflow"},               // -infinity
        {WithBits(0, 0x7fff), "Invalid floating point operation"},               // pseudo-infinity
        {WithBits(1, 0x7fff), "Invalid floating point operation"},               // pseudo-NaN
        {WithBits(LeadingBit >> 1, 0x3fff), "Invalid floating point operation"}, // unnormal
        {WithBits(1, 0xbfff), "Invalid floating point operation"},               // -unnormal
        {WithBits(LeadingBit, 0), "no error"},                                   // pseudo-denormal
        {WithBits(1, 0), "no error"},                                            // denormal
    };
    for (const auto& [x, error] : cases)
        EXPECT_EQ(ErrorOf(x), error);
    // An exponent field of 0 counts as 1, so this amount is 2^-16382, about 3.4E-4932, and rounds
    // to zero.
    EXPECT_EQ(FormatAmount(WithBits(LeadingBit, 0), Decimals::Two, Turkish), "0,00");
}

TEST(FormatAmount, UsesSeparatorsOfMoreThanOneByte) {
    const Separators arabic{"\xD9\xAB", "\xD9\xAC"}; // U+066B, U+066C
    const Separators swiss{".", "\xE2\x80\x99"};     // U+2019
    // The literals are split because a hex escape takes in all the hex digits that follow:
    // "\xAC234" would be one oversized escape instead of a byte and three digits.
    EXPECT_EQ(FormatAmount(1234567.5L, Decimals::Two, arabic), "1\xD9\xAC"
                                                               "234\xD9\xAC"
                                                               "567\xD9\xAB"
                                                               "50");
    EXPECT_EQ(FormatAmount(-1234.5L, Decimals::AsNeeded, swiss), "-1\xE2\x80\x99"
                                                                 "234.5");
    EXPECT_EQ(ReadAmount("1\xD9\xAC"
                         "234\xD9\xAC"
                         "567\xD9\xAB"
                         "5",
                         arabic),
              1234567.5L);
    EXPECT_EQ(ReadAmount("-1\xE2\x80\x99"
                         "234.5",
                         swiss),
              -1234.5L);
}

// A text in Turkish separators and the amount it must give. The comparison uses ==, so these rows
// do not tell -0 from 0; SameAmount serves for that.
struct ReadCase {
    const char* text;
    Amount amount;
};

class ReadAmountTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAmountTest, ReadsTheNearestAmount) {
    EXPECT_EQ(ReadAmount(GetParam().text, Turkish), GetParam().amount) << GetParam().text;
}

// An empty text or a lone sign "-" reads as zero, and an exponent mark without digits counts as
// exponent 0, so "1E" is 1 and "-2e-" is -2. Thousands separators need not stand in groups of
// three: "1.2.3" is 123. Too small an amount becomes 0 rather than an error, and a zero stays zero
// whatever its exponent.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadAmountTest,
    ::testing::Values(ReadCase{"", 0}, ReadCase{"-", 0}, ReadCase{"0", 0},
                      ReadCase{"1.234.567", 1234567}, ReadCase{"1.234,5", 1234.5L},
                      ReadCase{"1.2.3", 123}, ReadCase{"-1,5", -1.5L}, ReadCase{"+2", 2},
                      ReadCase{",5", 0.5L}, ReadCase{"5,", 5}, ReadCase{"0,1", 0.1L},
                      ReadCase{"1234567,891", 1234567.891L}, ReadCase{"1E2", 100},
                      ReadCase{"1e2", 100}, ReadCase{"15E5", 1500000}, ReadCase{"1E", 1},
                      ReadCase{"1,5E-2", 0.015L}, ReadCase{"1E+3", 1000}, ReadCase{"-2e-", -2},
                      ReadCase{"1E4932", 1e4932L}, ReadCase{"1E-99999", 0},
                      ReadCase{"0E99999999999999999999", 0}));

TEST(ReadAmount, ReadsBelowTheSmallestNormalAmountAsItsNearestAmount) {
    EXPECT_EQ(ReadAmount("1E-4940", Turkish), 1e-4940L);
    // The equality alone would also hold if both sides had been flushed to zero.
    EXPECT_GT(ReadAmount("1E-4940", Turkish), 0);
}

TEST(ReadAmount, FailsWithTheTextLessItsThousandsSeparators) {
    // The message quotes the text after the thousands separators are dropped, so "1.2a" is
    // reported as '12a'. The "%s" row makes sure that the text is not itself taken as a format
    // string.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "'abc' is not a valid floating point value"},
        {"1.2a", "'12a' is not a valid floating point value"},
        {",", "',' is not a valid floating point value"},
        {"-,", "'-,' is not a valid floating point value"},
        {"1,2,3", "'1,2,3' is not a valid floating point value"},
        {"E5", "'E5' is not a valid floating point value"},
        {"1E5E", "'1E5E' is not a valid floating point value"},
        {"--1", "'--1' is not a valid floating point value"},
        {"1 000", "'1 000' is not a valid floating point value"},
        {"+", "'+' is not a valid floating point value"},
        {"1E99999", "'1E99999' is not a valid floating point value"},
        {"-1.000E4933", "'-1000E4933' is not a valid floating point value"},
        {"%s", "'%s' is not a valid floating point value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ReadAmount(text, Turkish);
            // Reached when ReadAmount returns without throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << text << " was read";
        } catch (const ConversionError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // Long texts fail or succeed by their value, not their length: 1E10000 is beyond the largest
    // amount and throws, while 1E-10001 on the next line is merely too small and reads as 0.
    EXPECT_THROW(ReadAmount("1" + std::string(10000, '0'), Turkish), ConversionError);
    EXPECT_EQ(ReadAmount("0," + std::string(10000, '0') + "1", Turkish), 0);
}

// The same bits: -0 and 0 differ.
bool SameAmount(Amount a, Amount b) {
    // Ten bytes carry the value. An x87 long double takes up more than that in memory, and the
    // padding bytes are unspecified, so comparing sizeof(Amount) bytes could fail for equal
    // amounts.
    return std::memcmp(&a, &b, 10) == 0;
}

// What glibc's strtold reads from the text with "," for the decimal point, in the C locale.
Amount StrtoldOf(std::string text) {
    // Created once and kept for the life of the process. Naming the locale here keeps the expected
    // value independent of the locale the process happens to run in.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    for (char& ch : text)
        ch = ch == ',' ? '.' : ch;
    // The end pointer is not asked for, so a text that strtold reads in part goes unnoticed.
    // Callers must pass text without thousands separators: "1.234" would be read as 1.234, not
    // 1234.
    return strtold_l(text.c_str(), nullptr, c);
}

// The commonest texts, digits with a decimal separator, read as strtold's amount to the bit, also
// round the limits of a 64-bit whole number and of a power of ten exact in an Amount.
TEST(ReadAmount, ReadsWhatStrtoldReads) {
    // The whole numbers include 2^63, 2^64 - 1 and 2^64, where a 64-bit count of the digits
    // overflows. The long fractions probe the powers of ten: 10^27 is the last one exact in a
    // 64-bit significand, as 5^27 is below 2^64 and 5^28 above it.
    std::vector<std::string> texts = {
        "-0",
        "-0,00",
        "0,0",
        "-,5",
        "+,5",
        "0,01",
        "0,1",
        "2,675",
        "1,005",
        "9223372036854775808",
        "18446744073709551615",
        "18446744073709551616",
        "9999999999999999999",
        "99999999999999999999",
        "1999999999999999999,9",
        "0,000000000000000000000000001",
        "0,0000000000000000000000000001",
        "1,000000000000000000000000001",
        "1,0000000000000000000000000001",
        "123456789,0123456789",
        "000000000000000000000000000012345",
    };
    // A fixed seed, so a failing text turns up again on the next run.
    std::mt19937_64 random(2005);
    for (int i = 0; i < 200000; ++i) {
        // The random shift spreads the numbers over all bit lengths. Unshifted, nearly all of them
        // would have 19 or 20 digits.
        const std::uint64_t bits = random() >> (random() % 64);
        std::string text = (i % 3 == 0 ? "-" : "") + std::to_string(bits);
        const std::size_t decimals = random() % 30;
        if (decimals > 0 && decimals < 25) {
            // The comma goes in front of the last digits, at most as many as there are, so it
            // never lands before the minus: "1234" with 2 decimals gives "12,34", and "-123" with
            // 10 gives "-,123".
            text.insert(text.size() - std::min(decimals, text.size() - (text[0] == '-')), ",");
        } else if (decimals >= 25) {
            // Here substr starts at 1 when there is a minus and at 0 otherwise, so the sign is
            // dropped and up to 19 zeros precede the digits.
            text = "0," + std::string(random() % 20, '0') + text.substr(text[0] == '-');
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const Amount expected = StrtoldOf(text);
        // ASSERT ends the test at the first mismatch, instead of reporting up to 200,000 of them.
        ASSERT_TRUE(SameAmount(ReadAmount(text, Turkish), expected)) << text;
        ASSERT_TRUE(SameAmount(ReadAmount(InEnglish(text), English), expected)) << text;
        ASSERT_TRUE(IsReadable(text, Turkish)) << text;
    }
    // Thousands separators, where they stand and anywhere else, are dropped before reading.
    EXPECT_TRUE(SameAmount(ReadAmount("1.234.567,25", Turkish), StrtoldOf("1234567,25")));
    // Dropping the points leaves "-12,34", so the sign need not be the first character of the raw
    // text.
    EXPECT_TRUE(SameAmount(ReadAmount(".-1.2,3.4", Turkish), StrtoldOf("-12,34")));
    EXPECT_TRUE(SameAmount(ReadAmount("-0", Turkish), -0.0L));
    // A minus without digits gives plain zero, whereas "-0" above keeps its sign.
    EXPECT_TRUE(SameAmount(ReadAmount("-", Turkish), 0.0L));
}

TEST(ReadAmount, ReadsEnglishSeparators) {
    EXPECT_EQ(ReadAmount("1,234,567.891", English), 1234567.891L);
    // The comma is a thousands separator here, so it is dropped and the text gives 15, not 1.5.
    EXPECT_EQ(ReadAmount("1,5", English), 15);
    EXPECT_THROW(ReadAmount("1.2.3", English), ConversionError);
}

// Reading a display form back and formatting it again gives the same text, over amounts of every
// size and both kinds of field.
// IsReadable answers without reading where the size of the amount tells; it must agree with
// ReadAmount everywhere, above all round the largest amount (about 1.19E4932).
TEST(IsReadable, AgreesWithReadAmount) {
    // The reference answer: a text is readable exactly when ReadAmount does not throw a
    // ConversionError.
    const auto reads = [](const std::string& text) {
        try {
            ReadAmount(text, Turkish);
            return true;
        } catch (const ConversionError&) {
            return false;
        }
    };
    // Several rows write the same size in different ways, so that digits and exponent must be
    // weighed together: "0,1E4933" and "0,00001E4937" are both 1E4932 and fit, while "12E4931" is
    // 1.2E4932 and does not. "119E4930" is just above the largest amount. In the last row 40 zeros
    // and the exponent 4973 cancel out to 1E4932 again.
    std::vector<std::string> texts = {
        "",
        "-",
        "0",
        "0E99999",
        "1E4931",
        "9,99E4931",
        "1E4932",
        "1,1E4932",
        "1,2E4932",
        "1E4933",
        "0,1E4933",
        "0,12E4933",
        "12E4931",
        "119E4930",
        "-1,2E4932",
        "1E-99999",
        "1E+4932",
        "1E99999999999999999",
        ",5",
        "5,",
        "1,2,3",
        "E5",
        "1E",
        "1.234,5",
        "0,00001E4937",
        "1" + std::string(4932, '0'),
        "2" + std::string(4932, '0'),
        "1" + std::string(4933, '0'),
        "0," + std::string(40, '0') + "1E4973",
    };
    std::mt19937 random(20261215);
    // Digits fill 40 of the 46 places, so many texts come out as numbers and the rest are
    // malformed in varied ways.
    const std::string alphabet = "0123456789012345678901234567890123456789,.-+Ee";
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (std::size_t k = random() % 12; k > 0; --k)
            text += alphabet[random() % alphabet.size()];
        // Exponents such as E4932 would hardly arise by chance, so a third of the texts get one
        // from E490 to E499 or E4910 to E4999, on both sides of the limit.
        if (random() % 3 == 0)
            text += "E49" + std::to_string(random() % 100);
        texts.push_back(text);
    }
    for (const std::string& text : texts)
        EXPECT_EQ(IsReadable(text, Turkish), reads(text)) << text;
}

TEST(AmountText, DisplayFormsReadBackToThemselves) {
    std::mt19937_64 random(1);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 20000; ++i) {
        // Sizes run up to about 1E31, which covers both plain and exponent forms. The second term,
        // below 0.00001, gives small amounts further digits to round.
        const Amount x = static_cast<Amount>(mantissa(random)) * std::pow(10.0L, exponent(random)) +
                         static_cast<Amount>(mantissa(random)) / (1 << 20);
        for (const Decimals decimals : {Decimals::Two, Decimals::AsNeeded}) {
            const std::string shown = FormatAmount(x, decimals, Turkish);
            // The texts are compared, not the amounts, because showing an amount rounds it: 2.675
            // is shown as "2,68", which reads as 2.68 and must be shown as "2,68" again.
            ASSERT_EQ(FormatAmount(ReadAmount(shown, Turkish), decimals, Turkish), shown)
                << static_cast<double>(x)
                << (decimals == Decimals::Two ? " with two decimals" : " with free decimals");
        }
    }
}

} // namespace
} // namespace tutarix
