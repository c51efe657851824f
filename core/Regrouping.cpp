#include "core/Regrouping.h"

#include "core/AmountReading.h"
#include "core/Digits.h"
#include "core/DisplayForm.h"
#include "core/FieldEditing.h"
#include "core/SeparatorScanner.h"

namespace tutarix {

namespace {

struct SeparatorCount {
    std::size_t count = 0;
    std::size_t first = std::string_view::npos;
};

// An empty separator gives a count of 0 and npos, so any two texts then compare as equally
// grouped.
SeparatorCount CountSeparators(std::string_view text, std::string_view thousands) {
    SeparatorCount result;
    const SeparatorScanner scanner(thousands);
    for (std::size_t at = scanner.next(text, 0); at != std::string_view::npos;
         at = scanner.next(text, at + scanner.size())) {
        if (result.count++ == 0)
            result.first = at;
    }
    return result;
}

// The decimal separator, or else the exponent's "E", or else the end, and the length of it.
struct Anchor {
    std::size_t at;
    std::size_t length;
};

Anchor AnchorOf(std::string_view text, const Separators& s) {
    // An empty separator would be found at offset 0 and make the start of the text the anchor.
    if (!s.decimal.empty()) {
        if (const std::size_t at = text.find(s.decimal); at != std::string_view::npos)
            return {at, s.decimal.size()};
    }
    if (const std::size_t at = text.find_first_of("Ee"); at != std::string_view::npos)
        return {at, 1};
    return {text.size(), 0};
}

std::size_t DigitsBetween(std::string_view text, std::size_t from, std::size_t to) {
    std::size_t n = 0;
    for (std::size_t i = from; i < to; ++i)
        n += IsDigit(text[i]) ? 1 : 0;
    return n;
}

} // namespace

bool NeedsRegrouping(std::string_view text, std::string_view displayForm,
                     std::string_view thousands, ReleasedKey key) {
    if (key != ReleasedKey::Other)
        return text != displayForm;
    const SeparatorCount typed = CountSeparators(text, thousands);
    const SeparatorCount shown = CountSeparators(displayForm, thousands);
    // Other differences are left alone while typing: "1,5" is not replaced by "1,50", as neither
    // has a thousands separator.
    return typed.count != shown.count || typed.first != shown.first;
}

std::size_t CaretAfterRegrouping(std::string_view text, std::size_t caret,
                                 std::string_view regrouped, const Separators& s) {
    caret = std::min(caret, text.size());
    const Anchor before = AnchorOf(text, s);
    const Anchor after = AnchorOf(regrouped, s);
    if (caret <= before.at) {
        // Step left from the anchor over as many digits as stood between caret and anchor.
        std::size_t digits = DigitsBetween(text, caret, before.at);
        std::size_t at = after.at;
        while (digits > 0 && at > 0) {
            --at;
            if (IsDigit(regrouped[at]))
                --digits;
        }
        return at;
    }
    std::size_t digits = DigitsBetween(text, before.at, caret);
    std::size_t at = std::min(after.at + after.length, regrouped.size());
    // Stops at the end when the regrouped text has fewer digits here than were counted. For "1,5"
    // turned into "1,50", a caret at the end stays before the added zero.
    while (digits > 0 && at < regrouped.size()) {
        if (IsDigit(regrouped[at]))
            --digits;
        ++at;
    }
    return at;
}

// A search for each byte runs as memchr, several times quicker than one for either on the long
// texts of a paste, which the rules ask this of at every character.
bool HasExponent(std::string_view text) {
    return text.find('E') != std::string_view::npos || text.find('e') != std::string_view::npos;
}

std::string Regrouped(std::string_view text, const Separators& s) {
    const std::string plain = WithoutThousands(text, s);
    std::size_t first = 0;
    while (first < plain.size() && !IsDigit(plain[first]))
        ++first;
    std::size_t end = first;
    while (end < plain.size() && IsDigit(plain[end]))
        ++end;
    std::string out = plain.substr(0, first);
    for (std::size_t i = first; i < end; ++i) {
        // A separator goes in wherever a multiple of three digits remains, but not before the
        // first digit: 12345 gives "12.345" and 123 stays whole.
        if (i > first && (end - i) % 3 == 0)
            out += s.thousands;
        out += plain[i];
    }
    // The decimals and any exponent are copied as typed, without grouping.
    out.append(plain, end);
    return out;
}

std::string RegroupedForm(std::string_view text, Amount reading, Decimals decimals,
                          const Separators& s) {
    if (HasExponent(text))
        return Regrouped(text, s);
    std::string display = FormatAmount(reading, decimals, s);
    // What is typed plainly stays plain until the field is left.
    if (display != text && (HasExponent(display) || ReadAmount(display, s) != reading))
        return Regrouped(text, s);
    return display;
}

// Unlike RegroupedForm, takes the display form even where it rounds or turns to the exponent form.
// An unreadable text throws ConversionError.
std::string TidyForm(std::string_view text, Decimals decimals, const Separators& s) {
    return FormatAmount(ReadAmount(text, s), decimals, s);
}

} // namespace tutarix
