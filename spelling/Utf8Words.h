#pragma once

#include "core/Amount.h"

#include <string>

namespace tutarix {

// The words of TlAmountToWords and YtlAmountToWords in UTF-8, for a program that writes them out
// as they are, each written over `words`, whose room is kept: amount after amount spelled into
// one string allocates nothing. They throw as those do, and then leave `words` as it was.
void TlAmountToUtf8Words(Amount x, std::string& words);
void YtlAmountToUtf8Words(Amount x, std::string& words);

} // namespace tutarix
