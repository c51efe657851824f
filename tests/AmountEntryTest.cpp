#include "conversion/AmountEntry.h"
#include "core/ConversionError.h"
#include "core/NotANumber.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

const Separators Turkish{",", "."};
const Separators English{".", ","};
const Separators CForm{".", ""};

// What an entry shows, or the message it fails with.
struct Outcome {
    std::string tl;
    std::string ytl;
    std::string tlWords;
    std::string ytlWords;
    std::string error;
    bool notANumber = false;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << (o.error.empty() ? o.tl + " | " + o.ytl : o.error);
}

Outcome OutcomeOf(AmountEntry& entry, const std::string& text) {
    Outcome out;
    try {
        entry.enter(text);
        out.tl = entry.row().tl.text();
        out.ytl = entry.row().ytl.text();
        out.tlWords = entry.row().tlWords.text();
        out.ytlWords = entry.row().ytlWords.text();
    } catch (const NotANumber& e) {
        out.error = e.what();
        out.notANumber = true;
    } catch (const ConversionError& e) {
        out.error = e.what();
    }
    return out;
}

// Texts of every kind an entry is given: whole amounts and kurus of every size, decimals beyond
// what a field shows, halves, the exponent form, the largest amounts and texts that do not read.
std::vector<std::string> TextsToEnter(const Separators& s) {
    std::vector<std::string> texts = {
        "0",
        "-0",
        "-",
        "",
        "1500000",
        "1.500.000",
        "2,5",
        "-770000",
        "-0,77",
        "1,005",
        "0,005",
        "0,015",
        "2,675",
        "999999,995",
        "4999",
        "1E2",
        "1,5E6",
        "9E23",
        "1E24",
        "1E18",
        "999999999999999999",
        "1000000000000000001",
        "9223372036854775808",
        "18446744073709551616",
        "123456789012345678901",
        "987654321098765432109876",
        "99999999999999,99",
        "99999999999999,994",
        "99999999999999,996",
        "12345678901234,56",
        "123456789012345",
        "100000000000000",
        "0,12345678901234567",
        "0,000001",
        "1E-30",
        "1E4932",
        "1,1E4932",
        "1,2E4932",
        "-1E4932",
        "12a",
        "1,2,3",
        "x",
    };
    std::mt19937_64 random(2005);
    char text[64];
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t bits = random() >> (random() % 64);
        switch (i % 4) {
        case 0: // whole amounts
            std::snprintf(text, sizeof text, "%s%llu", i % 3 == 0 ? "-" : "",
                          static_cast<unsigned long long>(bits));
            break;
        case 1: // kurus
            std::snprintf(text, sizeof text, "%llu,%02llu",
                          static_cast<unsigned long long>(bits % 100000000000000000ULL),
                          static_cast<unsigned long long>(random() % 100));
            break;
        case 2: // decimals beyond what the fields show
            std::snprintf(text, sizeof text, "%llu,%llu",
                          static_cast<unsigned long long>(bits % 1000000000ULL),
                          static_cast<unsigned long long>(random()));
            break;
        default: // the exponent form
            std::snprintf(text, sizeof text, "%llu,%lluE%d",
                          static_cast<unsigned long long>(random() % 10),
                          static_cast<unsigned long long>(random() % 1000000),
                          static_cast<int>(random() % 60) - 30);
            break;
        }
        texts.emplace_back(text);
    }
    for (std::string& t : texts) {
        for (char& c : t)
            c = c == ',' ? s.decimal[0] : c == '.' && !s.thousands.empty() ? s.thousands[0] : c;
    }
    return texts;
}

// The command line enters amount after amount into one entry: each shows what it would in an
// entry of its own, and fails with the same message, whatever was entered before.
TEST(AmountEntryTest, ShowsEachAmountAsAFreshEntryWould) {
    for (const Separators* s : {&Turkish, &English, &CForm}) {
        for (const Currency currency : {Currency::Tl, Currency::Ytl}) {
            AmountEntry used(currency, *s);
            for (const std::string& text : TextsToEnter(*s)) {
                AmountEntry fresh(currency, *s);
                ASSERT_EQ(OutcomeOf(used, text), OutcomeOf(fresh, text))
                    << text << (currency == Currency::Tl ? " TL" : " YTL");
            }
        }
    }
}

TEST(AmountEntryTest, NamesTheAmountBeyondTheWordsAsItsFieldShowsIt) {
    AmountEntry tl(Currency::Tl, Turkish);
    try {
        tl.enter("1E24");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1E18' is beyond the range of the YTL words");
    }
    tl.enter("1.500.000");
    EXPECT_EQ(tl.row().tl.text(), "1.500.000");
    EXPECT_EQ(tl.row().ytl.text(), "1,50");
}

} // namespace
} // namespace tutarix
