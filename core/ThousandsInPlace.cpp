#include "core/ThousandsInPlace.h"

#include "core/Digits.h"
#include "core/SeparatorScanner.h"

namespace tutarix {

bool ThousandsInPlace(std::string_view text, const Separators& s) {
    const SeparatorScanner thousands(s.thousands);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // The whole part: digits in groups; a separator needs a group before it and three digits
    // after it.
    std::size_t groupDigits = 0;
    bool grouped = false;
    for (;;) {
        if (i < text.size() && IsDigit(text[i])) {
            ++groupDigits;
            ++i;
        } else if (thousands.startsAt(text, i)) {
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return false;
            grouped = true;
            groupDigits = 0;
            i += thousands.size();
        } else {
            break;
        }
    }
    if (grouped && groupDigits != 3)
        return false;
    // None in the decimals or the exponent.
    return thousands.next(text, i) == std::string_view::npos;
}

} // namespace tutarix
