#include "core/ConversionError.h"
#include "spelling/CheckedIndex.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include "Cp1254.h"

#include <cstdint>
#include <limits>
#include <string>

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

// At 53 bits the whole lira and the kurus count come out wrong, which the spellers must report
// rather than read past their tables: 999.5 once read the 100352nd YTL group words. The words
// themselves may be wrong at that precision.
TEST(SpellersAtReducedPrecision, ReportAnIndexBeyondTheirTables) {
    const Amount amounts[] = {0.01L,       0.5L,          1.024L,   2.5L,    12.7L,    999.5L,
                              1023.99L,    1024,          1024.01L, 1024.5L, 2047.75L, 1e6L + 0.5L,
                              1234567.89L, 1e12L + 0.01L, 15e14L,   -1.024L, -1024.5L};
    int reported = 0;
    {
        const DoublePrecisionX87 reduced;
        for (const Amount x : amounts) {
            EXPECT_NO_THROW(TlAmountToWords(x)) << static_cast<double>(x);
            try {
                YtlAmountToWords(x);
            } catch (const ConversionError& e) {
                EXPECT_NE(std::string(e.what()).find("kurus count"), std::string::npos) << e.what();
                ++reported;
            }
        }
        EXPECT_THROW(YtlAmountToWords(999.5L), ConversionError);
        EXPECT_THROW(YtlAmountToWords(1024.5L), ConversionError);
    }
    EXPECT_GT(reported, 0);
    // Back at full precision the same amounts are spelled right.
    EXPECT_EQ(YtlAmountToWords(999.5L), test::Cp1254("Dokuz Yüz Doksan Dokuz  YTL Elli  Krş"));
    EXPECT_EQ(YtlAmountToWords(1024.5L), test::Cp1254("Bin Yirmi Dört  YTL Elli  Krş"));
}

} // namespace
} // namespace tutarix
