#include "core/ConversionError.h"
#include "spelling/CheckedIndex.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include "Cp1254.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fpu_control.h>
#include <gtest/gtest.h>

namespace tutarix {
namespace {

TEST(CheckedIndex, PassesAnIndexInsideItsTableAndReportsAnyOther) {
    struct Case {
        std::uint64_t index;
        std::size_t size;
        const char* error; // nullptr: in range
    };
    const Case cases[] = {
        {0, 101, nullptr},
        {100, 101, nullptr},
        {101, 101, "Internal error: the kurus count 101 is outside 0..100"},
        {2048, 101, "Internal error: the kurus count 2048 is outside 0..100"},
        {std::numeric_limits<std::uint64_t>::max(), 101,
         "Internal error: the kurus count 18446744073709551615 is outside 0..100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        try {
            EXPECT_EQ(CheckedIndex(c.index, c.size, "kurus count"), c.index);
            EXPECT_EQ(c.error, nullptr);
        } catch (const ConversionError& e) {
            ASSERT_NE(c.error, nullptr);
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// Rounds every result of the x87 unit to a double's 53 bits while it lives, as valgrind's
// emulation of the unit does.
class DoublePrecisionX87 {
public:
    DoublePrecisionX87() {
        _FPU_GETCW(m_saved);
        fpu_control_t reduced = (m_saved & ~_FPU_EXTENDED) | _FPU_DOUBLE;
        _FPU_SETCW(reduced);
    }
    ~DoublePrecisionX87() { _FPU_SETCW(m_saved); }

private:
    fpu_control_t m_saved;
};

// The whole lira and the kurus count come from a cast and a rounding of the fraction, which
// 53 bits give as right as 64: valgrind, which emulates the unit so, spells as the program does.
// (A whole number once came from adding 2^63, which left nothing of the amount at 53 bits: 999.5
// read the 100352nd YTL group words.)
TEST(SpellersAtReducedPrecision, SayTheWordsOfFullPrecision) {
    const Amount amounts[] = {0.01L,       0.5L,          1.024L,   2.5L,    12.7L,    999.5L,
                              1023.99L,    1024,          1024.01L, 1024.5L, 2047.75L, 1e6L + 0.5L,
                              1234567.89L, 1e12L + 0.01L, 15e14L,   -1.024L, -1024.5L};
    std::vector<std::pair<std::string, std::string>> full;
    for (const Amount x : amounts)
        full.emplace_back(TlAmountToWords(x), YtlAmountToWords(x));
    std::vector<std::pair<std::string, std::string>> reduced;
    {
        const DoublePrecisionX87 fewerBits;
        for (const Amount x : amounts)
            reduced.emplace_back(TlAmountToWords(x), YtlAmountToWords(x));
    }
    EXPECT_EQ(reduced, full);
    EXPECT_EQ(full[5].second, test::Cp1254("Dokuz Yüz Doksan Dokuz  YTL Elli  Krş"));
    EXPECT_EQ(full[9].second, test::Cp1254("Bin Yirmi Dört  YTL Elli  Krş"));
}

} // namespace
} // namespace tutarix
