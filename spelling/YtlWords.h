#pragma once

#include "core/Amount.h"

#include <string>

namespace tutarix {

// The words of a whole number 0..999, in Windows-1254 bytes; the empty text for 0.
std::string GroupToWords(int n);

// The words of a YTL amount: the whole lira and, when there are kurus, " YTL ", the kurus words
// and " Krş" (Windows-1254 bytes). Throws BeyondYtlWords for a magnitude of 1E18 or more, an
// infinity or a NaN, for which there are no scale words.
std::string YtlAmountToWords(Amount x);

} // namespace tutarix
