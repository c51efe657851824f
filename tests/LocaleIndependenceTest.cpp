// The program's window sets the process locale from the environment, and the amounts' texts must
// not follow it: the words and the display forms under a user's locale are byte for byte those
// of the C locale. Pashto has a two-byte decimal point, Turkish a comma.
#include "core/AmountReading.h"
#include "core/ConversionError.h"
#include "core/DisplayForm.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

struct NamedAmount {
    const char* name;
    Amount amount;
};

const NamedAmount Amounts[] = {
    {"15E14", 15e14L},
    {"2.5", 2.5L},
    {"0.5", 0.5L},
    {"999.5", 999.5L},
    {"-2.5", -2.5L},
    {"0", 0},
    {"1.024", 1.024L},
    {"0.4999999999999999995", 0.4999999999999999995L},
    {"12.345678901234567", 12.345678901234567L},
    {"987654321.987654321", 987654321.987654321L},
    {"-1234567.891", -1234567.891L},
    {"-0.005", -0.005L},
    {"99999999999999.5", 99999999999999.5L},
    {"999999999999999999", 999999999999999999.0L},
    {"1234567890123456789012", 1234567890123456789012.0L},
    {"1E18", 1e18L},
    {"-1.5E18", -1.5e18L},
    {"1.2345678901234567E20", 1.2345678901234567e20L},
    {"1E24", 1e24L},
    {"1E-7", 1e-7L},
    {"smallest", std::numeric_limits<Amount>::denorm_min()},
    {"largest", std::numeric_limits<Amount>::max()},
    {"infinity", std::numeric_limits<Amount>::infinity()},
    {"NaN", std::numeric_limits<Amount>::quiet_NaN()},
};

struct NamedSeparators {
    const char* name;
    Separators separators;
};

const NamedSeparators SeparatorSets[] = {
    {"Turkish", {",", "."}},
    {"English", {".", ","}},
    {"Pashto", {"\xD9\xAB", "\xD9\xAC"}},
};

// Texts that are read as they are typed, right or wrong, with each set of separators.
const char* const TypedTexts[] = {
    "1.234.567,891",
    "1,234,567.891",
    "-0,5",
    "2,5E3",
    "1e-4931",
    "12a",
    "1,2,3",
    "",
    "-",
    "1\xD9\xAC"
    "234\xD9\xAB"
    "5",
};

// The bytes of an amount in hexadecimal, written by hand so that nothing here uses the locale.
std::string BitsOf(Amount x) {
    unsigned char bytes[10];
    std::memcpy(bytes, &x, sizeof bytes);
    std::string out;
    for (const unsigned char b : bytes) {
        out += "0123456789abcdef"[b >> 4];
        out += "0123456789abcdef"[b & 15];
    }
    return out;
}

template <typename F> std::string TextOrError(F f) {
    try {
        return f();
    } catch (const ConversionError& e) {
        return std::string("error: ") + e.what();
    }
}

// Every text that the words, the display forms and the readings give in the current locale,
// each with what it is of.
std::vector<std::pair<std::string, std::string>> AllTexts() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, x] : Amounts) {
        const std::string of = std::string("(") + name + ")";
        out.emplace_back("TlAmountToWords" + of, TlAmountToWords(x));
        out.emplace_back("YtlAmountToWords" + of,
                         TextOrError([x = x] { return YtlAmountToWords(x); }));
        for (const auto& [sepName, s] : SeparatorSets) {
            for (const Decimals d : {Decimals::AsNeeded, Decimals::Two}) {
                const std::string what = (d == Decimals::Two ? " two decimals " : " as needed ") +
                                         std::string(sepName) + of;
                const std::string shown =
                    TextOrError([&, x = x, &s = s] { return FormatAmount(x, d, s); });
                out.emplace_back("FormatAmount" + what, shown);
                out.emplace_back("ReadAmount of FormatAmount" + what,
                                 TextOrError([&, &s = s] { return BitsOf(ReadAmount(shown, s)); }));
            }
        }
    }
    for (const char* text : TypedTexts) {
        for (const auto& [sepName, s] : SeparatorSets) {
            out.emplace_back("ReadAmount " + std::string(sepName) + " (" + text + ")",
                             TextOrError([&, &s = s] { return BitsOf(ReadAmount(text, s)); }));
        }
    }
    return out;
}

struct UserLocale {
    const char* name;
    const char* decimalPoint;
};

void PrintTo(const UserLocale& l, std::ostream* os) {
    *os << l.name;
}

class LocaleIndependenceTest : public ::testing::TestWithParam<UserLocale> {
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr); }
    // Whatever fails, the next test starts in the C locale again.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(LocaleIndependenceTest, TextsAreThoseOfTheCLocale) {
    const UserLocale& user = GetParam();
    const auto expected = AllTexts();

    ASSERT_NE(std::setlocale(LC_ALL, user.name), nullptr)
        << "The locale " << user.name
        << " is not installed, so this test cannot show anything: scripts/setup.sh generates it";
    // Makes sure that the locale does change the C library's numbers, or the test is no test.
    ASSERT_STREQ(std::localeconv()->decimal_point, user.decimalPoint);
    const auto actual = AllTexts();
    std::setlocale(LC_ALL, "C");

    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first);
        EXPECT_EQ(actual[i].second, expected[i].second) << expected[i].first;
    }
}

INSTANTIATE_TEST_SUITE_P(UserLocales, LocaleIndependenceTest,
                         ::testing::Values(UserLocale{"ps_AF.UTF-8", "\xD9\xAB"},
                                           UserLocale{"tr_TR.UTF-8", ","}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace tutarix
