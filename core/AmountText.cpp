#include "core/AmountText.h"

#include "core/ConversionError.h"
#include "core/NotANumber.h"
#include "core/SeparatorScanner.h"
#include "core/SignificantDigits.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace tutarix {

namespace {

// Amounts at or above these magnitudes have more integer digits than the grouped form may show:
// 18 in a field of free decimals, 14 in a field of two decimals.
constexpr int FreeDecimalsExponentLimit = 18;
constexpr int TwoDecimalsExponentLimit = 14;
constexpr int FreeDecimalsTotalDigits = 15;
constexpr int FreeDecimalsMaxPlaces = 14;

// A non-negative decimal number d0.d1d2... x 10^exponent, without trailing zeros; no digits
// means zero.
struct Decimal {
    std::array<char, SignificantDigits::Count> digits{};
    int count = 0;
    int exponent = 0;

    bool isZero() const { return count == 0; }
    int digit(int i) const { return i >= 0 && i < count ? digits[i] - '0' : 0; }

    void dropTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0')
            --count;
    }

    // Keeps `keep` significant digits (none when keep <= 0), rounding half away from zero on
    // the decimal digits; a carry out of the first digit moves the exponent up.
    void roundToSignificant(int keep) {
        if (keep >= count)
            return;
        const bool up = keep >= 0 && digits[keep] >= '5';
        count = std::max(keep, 0);
        if (up) {
            int i = count - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';
                count = 1;
                exponent += 1;
            }
        }
        dropTrailingZeros();
        if (count == 0)
            exponent = 0;
    }

    // Keeps the digits down to the given decimal place.
    void roundToPlaces(int places) { roundToSignificant(exponent + 1 + places); }

    int integerDigits() const { return isZero() || exponent < 0 ? 1 : exponent + 1; }
    int fractionDigits() const { return isZero() ? 0 : std::max(0, count - exponent - 1); }
};

// The magnitude taken to 18 significant digits, correctly rounded.
Decimal toDecimal(Amount magnitude) {
    Decimal d;
    if (magnitude == 0)
        return d;
    const SignificantDigits significant(magnitude);
    d.digits = significant.digits;
    d.count = SignificantDigits::Count;
    d.exponent = significant.exponent;
    d.dropTrailingZeros();
    return d;
}

void appendGrouped(std::string& out, const Decimal& d, const std::string& thousands) {
    const int n = d.integerDigits();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += thousands;
        out += static_cast<char>('0' + (d.exponent < 0 ? 0 : d.digit(i)));
    }
}

void appendFraction(std::string& out, const Decimal& d, int places, const std::string& decimal) {
    if (places <= 0)
        return;
    out += decimal;
    // Fraction place k (from 1) holds significant digit exponent + k.
    for (int k = 1; k <= places; ++k)
        out += static_cast<char>('0' + d.digit(d.exponent + k));
}

std::string exponentForm(Decimal d, bool negative, const Separators& s) {
    d.roundToSignificant(ExponentFormDigits);
    std::string out = negative ? "-" : "";
    out += d.digits[0];
    if (d.count > 1) {
        out += s.decimal;
        out.append(d.digits.data() + 1, static_cast<std::size_t>(d.count - 1));
    }
    out += 'E';
    out += std::to_string(d.exponent);
    return out;
}

std::string fixedForm(const Decimal& d, bool negative, int places, const Separators& s) {
    std::string out = negative && !d.isZero() ? "-" : "";
    appendGrouped(out, d, s.thousands);
    appendFraction(out, d, places, s.decimal);
    return out;
}

// All the integer digits, and zeros for the decimals that no longer fit 15 digits.
std::string plainWhole(const Decimal& exact, bool negative, int places, const Separators& s) {
    Decimal d = exact;
    d.roundToPlaces(0);
    return fixedForm(d, negative, places, s);
}

std::string twoDecimals(const Decimal& exact, bool negative, const Separators& s,
                        Notation notation) {
    const bool plain = notation == Notation::Plain;
    if (exact.exponent >= TwoDecimalsExponentLimit)
        return plain ? plainWhole(exact, negative, 2, s) : exponentForm(exact, negative, s);
    // Fifteen digits at most come from the amount: with 14 integer digits only one decimal is
    // rounded, and the second place shows 0.
    Decimal d = exact;
    d.roundToPlaces(exact.exponent == OneDecimalIntegerDigits - 1 ? 1 : 2);
    if (!d.isZero() && d.exponent >= TwoDecimalsExponentLimit)
        return plain ? plainWhole(exact, negative, 2, s) : exponentForm(exact, negative, s);
    return fixedForm(d, negative, 2, s);
}

std::string freeDecimals(const Decimal& exact, bool negative, const Separators& s,
                         Notation notation) {
    if (exact.exponent >= FreeDecimalsExponentLimit) {
        return notation == Notation::Plain ? plainWhole(exact, negative, 0, s)
                                           : exponentForm(exact, negative, s);
    }
    Decimal d = exact;
    d.roundToPlaces(FreeDecimalsMaxPlaces);
    if (d.fractionDigits() > 0) {
        // As many decimals as fit 15 digits in all, rounded again from the amount itself.
        const int places = std::max(0, FreeDecimalsTotalDigits - d.integerDigits());
        d = exact;
        d.roundToPlaces(places);
    }
    return fixedForm(d, negative, d.fractionDigits(), s);
}

[[noreturn]] void throwNotANumber(std::string_view text) {
    throw NotANumber(text);
}

// glibc's strtold is correctly rounded; the C locale gives it the "." that the reading writes.
Amount readCForm(const char* cText) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(cText, nullptr, c);
}

} // namespace

std::string FormatAmount(Amount x, Decimals decimals, const Separators& s, Notation notation) {
    if (std::isnan(x))
        throw ConversionError("Invalid floating point operation");
    if (std::isinf(x))
        throw ConversionError("Floating point overflow");
    const Decimal exact = toDecimal(std::fabs(x));
    const bool negative = x < 0;
    return decimals == Decimals::Two ? twoDecimals(exact, negative, s, notation)
                                     : freeDecimals(exact, negative, s, notation);
}

namespace {

// An amount text checked for its shape and written in the shape that strtold reads, with the
// decimal exponent of its leading digit: the value lies in [10^magnitude, 10^(magnitude + 1)).
class ParsedAmount {
public:
    // Throws ConversionError for a text of any other shape.
    ParsedAmount(std::string_view text, const Separators& s);

    bool isZero() const { return m_zero; }
    long magnitude() const { return m_magnitude; }
    std::string_view plain() const { return m_plain; }

    // Beyond the range only an overflow fails: below the smallest normal amount strtold rounds
    // correctly into the subnormals or zero.
    Amount value() const {
        if (m_plain.empty() || m_plain == "-")
            return 0;
        const Amount value = readCForm(m_cForm);
        if (std::isinf(value))
            throwNotANumber(m_plain);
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

ParsedAmount::ParsedAmount(std::string_view text, const Separators& s) {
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
        while (at < plain.size() && plain[at] >= '0' && plain[at] <= '9') {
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
        throwNotANumber(plain);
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
        throwNotANumber(plain);
    *c = '\0';
    m_magnitude = leading + exponent;
}

// The largest amount is about 1.19E4932.
constexpr long LargestMagnitude = std::numeric_limits<Amount>::max_exponent10;

} // namespace

Amount ReadAmount(std::string_view text, const Separators& s) {
    const ParsedAmount parsed(text, s);
    return parsed.value();
}

bool IsReadable(std::string_view text, const Separators& s) {
    try {
        const ParsedAmount parsed(text, s);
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
