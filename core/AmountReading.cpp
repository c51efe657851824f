#include "core/AmountReading.h"

#include "core/ConversionError.h"
#include "core/Digits.h"
#include "core/NotANumber.h"
#include "core/SeparatorScanner.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

namespace tutarix {

namespace {

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    throw NotANumber(text);
}

// glibc's strtold is correctly rounded; the C locale gives it the "." that the reading writes.
Amount ReadCForm(const char* cText) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(cText, nullptr, c);
}

// An amount text checked for its shape and written in the shape that strtold reads, with the
// decimal exponent of its leading digit: the value lies in [10^magnitude, 10^(magnitude + 1)).
class DecimalText {
public:
    // Throws ConversionError for a text of any other shape.
    DecimalText(std::string_view text, const Separators& s);

    bool isZero() const { return m_zero; }
    long magnitude() const { return m_magnitude; }
    std::string_view plain() const { return m_plain; }

    // Beyond the range only an overflow fails: below the smallest normal amount strtold rounds
    // correctly into the subnormals or zero.
    Amount value() const {
        if (m_plain.empty() || m_plain == "-")
            return 0;
        const Amount value = ReadCForm(m_cForm);
        if (std::isinf(value))
            ThrowNotANumber(m_plain);
        return value;
    }

private:
    // The text less its thousands separators, then after it the same number in the C form, at
    // most two characters longer with its end mark. A reading runs several times for every
    // keystroke: both stay on the stack for any amount a field can show.
    std::array<char, 128> m_stack;
    std::string m_heap;
    std::string_view m_plain;
    const char* m_cForm = nullptr;
    bool m_zero = true;
    long m_magnitude = 0;
};

DecimalText::DecimalText(std::string_view text, const Separators& s) {
    char* plainBegin = m_stack.data();
    if (2 * text.size() + 2 > m_stack.size()) {
        m_heap.resize(2 * text.size() + 2);
        plainBegin = m_heap.data();
    }
    char* const plainEnd = SeparatorScanner(s.thousands).copyWithout(text, plainBegin);
    const std::string_view plain(plainBegin, static_cast<std::size_t>(plainEnd - plainBegin));
    m_plain = plain;
    m_cForm = plainEnd;
    // The empty text and a lone "-" read as 0 (see value()).
    if (plain.empty() || plain == "-")
        return;

    // [-]digits[.digits][e[-]digits]
    char* c = plainEnd;
    std::size_t i = 0;
    // Where the first digit other than 0 stands, counted in decimal places from the point.
    long leading = 0;
    enum class Part { Integer, Fraction, Exponent };
    const auto digitsFrom = [&](std::size_t& at, Part part) {
        const std::size_t start = at;
        while (at < plain.size() && IsDigit(plain[at])) {
            if (part != Part::Exponent) {
                if (m_zero && plain[at] != '0') {
                    m_zero = false;
                    leading = part == Part::Fraction ? -static_cast<long>(at - start + 1) : 0;
                } else if (!m_zero && part == Part::Integer) {
                    ++leading;
                }
            }
            *c++ = plain[at++];
        }
        return at - start;
    };
    if (plain[i] == '-' || plain[i] == '+') {
        if (plain[i] == '-')
            *c++ = '-';
        ++i;
    }
    std::size_t mantissaDigits = digitsFrom(i, Part::Integer);
    if (plain.substr(i).starts_with(s.decimal)) {
        *c++ = '.';
        i += s.decimal.size();
        mantissaDigits += digitsFrom(i, Part::Fraction);
    }
    if (mantissaDigits == 0)
        ThrowNotANumber(plain);
    long exponent = 0;
    if (i < plain.size() && (plain[i] == 'E' || plain[i] == 'e')) {
        *c++ = 'e';
        ++i;
        bool negative = false;
        if (i < plain.size() && (plain[i] == '-' || plain[i] == '+')) {
            negative = plain[i] == '-';
            if (negative)
                *c++ = '-';
            ++i;
        }
        const std::size_t digitsStart = i;
        if (digitsFrom(i, Part::Exponent) == 0)
            *c++ = '0';
        // The exponent's own digits, saturated far beyond any amount.
        constexpr long Saturated = 1000000000L;
        for (std::size_t k = digitsStart; k < i && exponent < Saturated; ++k)
            exponent = exponent * 10 + (plain[k] - '0');
        if (negative)
            exponent = -exponent;
    }
    if (i != plain.size())
        ThrowNotANumber(plain);
    *c = '\0';
    m_magnitude = leading + exponent;
}

// The largest amount is about 1.19E4932.
constexpr long LargestMagnitude = std::numeric_limits<Amount>::max_exponent10;

} // namespace

Amount ReadAmount(std::string_view text, const Separators& s) {
    return DecimalText(text, s).value();
}

bool IsReadable(std::string_view text, const Separators& s) {
    try {
        const DecimalText parsed(text, s);
        // Only an amount near the largest needs reading to tell whether it overflows.
        if (parsed.isZero() || parsed.magnitude() < LargestMagnitude)
            return true;
        if (parsed.magnitude() > LargestMagnitude)
            return false;
        parsed.value();
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

} // namespace tutarix
