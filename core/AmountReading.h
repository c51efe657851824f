#pragma once

#include "core/Amount.h"
#include "core/Separators.h"

#include <string_view>

namespace tutarix {

// The amount nearest to an amount text: thousands separators are ignored, the empty text and a
// lone "-" read 0. Throws ConversionError ("'%s' is not a valid floating point value") for any
// other shape and for values beyond the Amount's range.
Amount ReadAmount(std::string_view text, const Separators& s);

// Whether ReadAmount reads the text; without reading it where its shape and size tell.
bool IsReadable(std::string_view text, const Separators& s);

} // namespace tutarix
