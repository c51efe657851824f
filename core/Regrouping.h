#pragma once

#include "core/DisplayForm.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tutarix {

// The keys whose release a field tells apart: Enter and Space always bring the display form back.
enum class ReleasedKey { Other, Enter, Space };

// A text in the exponent form, typed or shown: an "E" or "e" after the digits.
bool HasExponent(std::string_view text);

// The text with its thousands separators placed anew in the digits before the decimal separator,
// every digit kept: how a field regroups what is typed where its display form would turn to the
// exponent form.
std::string Regrouped(std::string_view text, const Separators& s);

// What a field's text becomes when it is regrouped at a key release: the display form of its
// reading, unless that would read as another amount, or change between the plain and the
// exponent form (an exponent being typed would be lost, and the next digit would land in another
// number). Then it is the text itself, its thousands placed anew.
std::string RegroupedForm(std::string_view text, Amount reading, Decimals decimals,
                          const Separators& s);

// Whether a field's text is replaced by its display form at a key release: when the thousands
// separators differ in number or in the place of the first one, or the key was Enter or Space.
bool NeedsRegrouping(std::string_view text, std::string_view displayForm,
                     std::string_view thousands, ReleasedKey key);

// Where the caret goes in the regrouped text so that it stays on the same digit: digits are
// counted from the decimal separator (or the exponent, or the end), so that leading zeros that
// go and trailing zeros that come do not move it. Byte offsets into UTF-8 texts.
std::size_t CaretAfterRegrouping(std::string_view text, std::size_t caret,
                                 std::string_view regrouped, const Separators& s);

// What a field shows once it loses the focus: the display form of its reading.
std::string TidyForm(std::string_view text, Decimals decimals, const Separators& s);

} // namespace tutarix
