#pragma once

#include <limits>

namespace tutarix {

// Every amount, in TL or in YTL, is an x87 extended double: a 64-bit significand rounded to
// nearest. The exact roundings of the display form and the spellers depend on it.
using Amount = long double;

static_assert(std::numeric_limits<Amount>::digits == 64,
              "Amount needs the x87 extended format with a 64-bit significand");
static_assert(std::numeric_limits<Amount>::round_style == std::round_to_nearest);

inline constexpr Amount TlPerYtl = 1000000.0L;

} // namespace tutarix
