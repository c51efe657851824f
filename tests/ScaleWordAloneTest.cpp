#include "spelling/ScaleWordAlone.h"

#include <cstddef>
#include <cstdint>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

TEST(SaysScaleWordAlone, OnlyForAThousandsGroupOfOne) {
    struct Case {
        std::uint64_t group;
        std::size_t power;
        bool alone;
    };
    const Case cases[] = {
        {1, 1, true},   // "Bin"
        {1, 0, false},  // "Bir"
        {1, 2, false},  // "Bir Milyon"
        {1, 7, false},  // "Bir Katirilyar"
        {2, 1, false},  // "İki Bin"
        {11, 1, false}, // "On Bir Bin"
        {0, 1, false},  // no words at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaysScaleWordAlone(c.group, c.power), c.alone)
            << c.group << " x 1000^" << c.power;
}

} // namespace
} // namespace tutarix
