#pragma once

#include "core/Amount.h"

#include <string>

namespace tutarix {

// The words of a TL amount rounded to whole lira, followed by "TL" (Windows-1254 bytes). The sign
// is not spelled, and NaN gives "TL" alone. A whole number of 1E24 or more, or an infinity, has
// no scale words and gives "Çok Büyük TL" ("very large").
std::string TlAmountToWords(Amount x);

} // namespace tutarix
