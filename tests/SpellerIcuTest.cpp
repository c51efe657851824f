#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include "Cp1254.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace tutarix {
namespace {

// Compares words only: lower case, dotless ı read as i, no blanks or soft hyphens, and no
// closing "TL", so that the spellers' joined hundreds ("Beşyüz") and ICU's spaced ones agree.
std::string Folded(icu::UnicodeString text) {
    text.toLower(icu::Locale("tr"));
    text.findAndReplace(u"ı", u"i");
    text.findAndReplace(u" ", u"");
    text.findAndReplace(u"\u00AD", u"");
    text.findAndReplace(u"-", u"");
    if (text.endsWith(u"tl"))
        text.truncate(text.length() - 2);
    std::string utf8;
    return text.toUTF8String(utf8);
}

class SpellerIcuTest : public ::testing::Test {
protected:
    void SetUp() override {
        UErrorCode status = U_ZERO_ERROR;
        m_icu = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("tr"),
                                                             status);
        ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    }

    std::string icuWords(std::int64_t n) const {
        icu::UnicodeString text;
        m_icu->format(n, text);
        return Folded(text);
    }

    // Whole numbers below 1E18 with every count of digits equally likely, so that short and
    // long amounts are both well covered.
    std::int64_t randomWhole() {
        const int digits = std::uniform_int_distribution<int>(1, 18)(m_random);
        std::int64_t limit = 1;
        for (int i = 0; i < digits; ++i)
            limit *= 10;
        return std::uniform_int_distribution<std::int64_t>(1, limit - 1)(m_random);
    }

    std::unique_ptr<icu::RuleBasedNumberFormat> m_icu;
    std::mt19937_64 m_random{20050101};
};

TEST_F(SpellerIcuTest, BothSpellersSayTheWordsOfIcuForWholeNumbers) {
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t n = randomWhole();
        const auto amount = static_cast<Amount>(n);
        const std::string expected = icuWords(n);
        ASSERT_EQ(Folded(test::FromCp1254(YtlAmountToWords(amount))), expected) << n;
        ASSERT_EQ(Folded(test::FromCp1254(TlAmountToWords(amount))), expected) << n;
    }
}

} // namespace
} // namespace tutarix
