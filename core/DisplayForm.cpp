#include "core/DisplayForm.h"

#include "core/ConversionError.h"
#include "core/DecimalDigits.h"
#include "core/Digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tutarix {

namespace {

// Amounts at or above these magnitudes have more integer digits than the grouped form may show:
// 18 in a field of free decimals, 14 in a field of two decimals.
constexpr int FreeDecimalsExponentLimit = 18;
constexpr int TwoDecimalsExponentLimit = 14;
constexpr int FreeDecimalsTotalDigits = 15;
constexpr int FreeDecimalsMaxPlaces = 14;

constexpr int MostDigits = DecimalDigits::Count;
constexpr auto& Powers = WholePowersOfTen;

// A non-negative decimal number of at most 18 significant digits, the whole number `digits`
// (without trailing zeros, `count` of them) with its first digit at 10^exponent; zero has no
// digits.
struct DecimalNumber {
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;

    // The number whole x 10^power, whole < 10^18.
    static DecimalNumber of(std::uint64_t whole, int power) {
        if (whole == 0)
            return {};
        const int n = DigitsOf(whole);
        DecimalNumber d{whole, n, n - 1 + power};
        d.dropTrailingZeros();
        return d;
    }

    bool isZero() const { return count == 0; }

    void dropTrailingZeros() {
        // Halving the steps finds up to 31 zeros in five divisions.
        for (const int step : {16, 8, 4, 2, 1}) {
            const std::uint64_t unit = Powers[static_cast<std::size_t>(step)];
            if (count > step && digits % unit == 0) {
                digits /= unit;
                count -= step;
            }
        }
    }

    // Keeps `keep` significant digits (none when keep <= 0), rounding half away from zero on
    // the decimal digits; a carry out of the first digit moves the exponent up.
    void roundToSignificant(int keep) {
        if (keep >= count)
            return;
        if (keep < 0) {
            *this = {};
            return;
        }
        const std::uint64_t unit = Powers[static_cast<std::size_t>(count - keep)];
        digits = digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
        count = keep;
        if (digits == Powers[static_cast<std::size_t>(keep)]) {
            digits = 1;
            count = 1;
            exponent += 1;
        }
        if (digits == 0)
            *this = {};
        else
            dropTrailingZeros();
    }

    // Keeps the digits down to the given decimal place.
    void roundToPlaces(int places) { roundToSignificant(exponent + 1 + places); }

    int integerDigits() const { return isZero() || exponent < 0 ? 1 : exponent + 1; }
    int fractionDigits() const { return isZero() ? 0 : std::max(0, count - exponent - 1); }
};

// The magnitude taken to 18 significant digits, correctly rounded.
DecimalNumber ToDecimalNumber(Amount magnitude) {
    const DecimalSignificand s = SignificandOf(magnitude);
    return DecimalNumber::of(s.significand, s.exponent - (MostDigits - 1));
}

// What a display form shows: the digits of `d` grouped in thousands with `places` decimals, or
// in the exponent form; "-" before them where `minus`.
struct Shown {
    DecimalNumber d;
    bool minus = false;
    bool exponentForm = false;
    int places = 0;
};

Shown ExponentForm(DecimalNumber d, bool negative) {
    d.roundToSignificant(ExponentFormDigits);
    return {d, negative, true, 0};
}

Shown FixedForm(const DecimalNumber& d, bool negative, int places) {
    return {d, negative && !d.isZero(), false, places};
}

// All the integer digits, and zeros for the decimals that no longer fit 15 digits.
Shown PlainWhole(const DecimalNumber& exact, bool negative, int places) {
    DecimalNumber d = exact;
    d.roundToPlaces(0);
    return FixedForm(d, negative, places);
}

Shown TwoDecimals(const DecimalNumber& exact, bool negative, Notation notation) {
    const bool plain = notation == Notation::Plain;
    if (exact.exponent >= TwoDecimalsExponentLimit)
        return plain ? PlainWhole(exact, negative, 2) : ExponentForm(exact, negative);
    // Fifteen digits at most come from the amount: with 14 integer digits only one decimal is
    // rounded, and the second place shows 0.
    DecimalNumber d = exact;
    d.roundToPlaces(exact.exponent == OneDecimalIntegerDigits - 1 ? 1 : 2);
    if (!d.isZero() && d.exponent >= TwoDecimalsExponentLimit)
        return plain ? PlainWhole(exact, negative, 2) : ExponentForm(exact, negative);
    return FixedForm(d, negative, 2);
}

Shown FreeDecimals(const DecimalNumber& exact, bool negative, Notation notation) {
    if (exact.exponent >= FreeDecimalsExponentLimit) {
        return notation == Notation::Plain ? PlainWhole(exact, negative, 0)
                                           : ExponentForm(exact, negative);
    }
    DecimalNumber d = exact;
    d.roundToPlaces(FreeDecimalsMaxPlaces);
    if (d.fractionDigits() > 0) {
        // As many decimals as fit 15 digits in all, rounded again from the amount itself.
        const int places = std::max(0, FreeDecimalsTotalDigits - d.integerDigits());
        d = exact;
        d.roundToPlaces(places);
    }
    return FixedForm(d, negative, d.fractionDigits());
}

// One classification tells the amounts without a display form from the rest.
void CheckFinite(Amount x) {
    switch (std::fpclassify(x)) {
    case FP_NAN:
        throw ConversionError("Invalid floating point operation");
    case FP_INFINITE:
        throw ConversionError("Floating point overflow");
    default:
        return;
    }
}

Shown ShownForm(const DecimalNumber& exact, bool negative, Decimals decimals, Notation notation) {
    return decimals == Decimals::Two ? TwoDecimals(exact, negative, notation)
                                     : FreeDecimals(exact, negative, notation);
}

char* Put(char* out, const std::string& text) {
    if (text.size() == 1) {
        *out = text.front();
        return out + 1;
    }
    return std::copy(text.begin(), text.end(), out);
}

// The most bytes that writeShown writes for the form.
std::size_t RoomFor(const Shown& shown, const Separators& s) {
    const DecimalNumber& d = shown.d;
    const std::size_t digits =
        static_cast<std::size_t>(shown.exponentForm ? d.count : d.integerDigits() + shown.places);
    // A sign, and an exponent of five characters at most ("-4951").
    return digits + digits / 3 * s.thousands.size() + s.decimal.size() + 8;
}

// Writes the form at `out`, which has RoomFor() bytes; gives the end of what it wrote.
char* WriteShown(char* out, const Shown& shown, const Separators& s) {
    const DecimalNumber& d = shown.d;
    // The significant digits as characters, and zeros after them.
    char digits[MostDigits];
    WriteEighteenDigits(digits, d.digits * Powers[static_cast<std::size_t>(MostDigits - d.count)]);
    const auto digit = [&digits](int i) {
        return i >= 0 && i < MostDigits ? digits[i] : '0';
    };
    if (shown.minus)
        *out++ = '-';
    if (shown.exponentForm) {
        *out++ = digits[0];
        if (d.count > 1) {
            out = Put(out, s.decimal);
            out = std::copy(digits + 1, digits + d.count, out);
        }
        *out++ = 'E';
        // Five characters at most, and room for them.
        return std::to_chars(out, out + 8, d.exponent).ptr;
    }
    const int n = d.integerDigits();
    // The first group holds one to three digits, every other one three.
    int groupEnd = n % 3 == 0 ? 3 : n % 3;
    for (int i = 0; i < n; ++i) {
        if (i == groupEnd) {
            out = Put(out, s.thousands);
            groupEnd += 3;
        }
        *out++ = d.exponent < 0 ? '0' : digit(i);
    }
    if (shown.places > 0) {
        out = Put(out, s.decimal);
        // Fraction place k (from 1) holds significant digit exponent + k.
        for (int k = 1; k <= shown.places; ++k)
            *out++ = digit(d.exponent + k);
    }
    return out;
}

// Writes the form over `text`: on the stack first where it fits, so that the text is written
// once, in a string that needs no room of its own for a short form.
void AssignShown(std::string& text, const Shown& shown, const Separators& s) {
    constexpr std::size_t StackRoom = 96;
    const std::size_t room = RoomFor(shown, s);
    if (room <= StackRoom) {
        char buffer[StackRoom];
        text.assign(buffer, WriteShown(buffer, shown, s));
    } else {
        text.resize(room);
        text.resize(static_cast<std::size_t>(WriteShown(text.data(), shown, s) - text.data()));
    }
}

} // namespace

std::string FormatAmount(Amount x, Decimals decimals, const Separators& s, Notation notation) {
    CheckFinite(x);
    std::string text;
    AssignShown(text, ShownForm(ToDecimalNumber(x), x < 0, decimals, notation), s);
    return text;
}

} // namespace tutarix
