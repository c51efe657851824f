#include "spelling/TlWords.h"

#include "core/DecimalDigits.h"
#include "spelling/CheckedIndex.h"
#include "spelling/ScaleWordAlone.h"
#include "spelling/Word.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace tutarix {

namespace {

// Windows-1254 bytes: İ 0xDD, Ü 0xDC, ç 0xE7, ö 0xF6, ş 0xFE, ı 0xFD, ü 0xFC. The ones word for
// six is "Alti " with a plain i, while "Altıyüz " and "Altmış " have the dotless one.
constexpr Word TlDigitWords[3][10] = {
    {"", "Y\xFCz ", "\xDDkiy\xFCz ", "\xDC\xE7y\xFCz ", "D\xF6rty\xFCz ", "Be\xFEy\xFCz ",
     "Alt\xFDy\xFCz ", "Yediy\xFCz ", "Sekizy\xFCz ", "Dokuzy\xFCz "},
    {"", "On ", "Yirmi ", "Otuz ", "K\xFDrk ", "Elli ", "Altm\xFD\xFE ", "Yetmi\xFE ", "Seksen ",
     "Doksan "},
    {"", "Bir ", "\xDDki ", "\xDC\xE7 ", "D\xF6rt ", "Be\xFE ", "Alti ", "Yedi ", "Sekiz ",
     "Dokuz "},
};

// One scale word for each group of the working digits, from 10^21 down to the ones.
constexpr Word TlScaleWords[8] = {
    "Katirilyar ", "Trilyar ", "Katrilyon ", "Trilyon ", "Milyar ", "Milyon ", "Bin ", "",
};

// The working digits: 24 decimal digits held as eight groups of three, from the 10^21 group
// down to the ones, which is all that the words are built from.
constexpr int WorkingDigits = 24;
constexpr std::size_t GroupCount = WorkingDigits / 3;

using Groups = std::array<unsigned, GroupCount>;

void PutWhole(Groups& groups, std::uint64_t n) {
    for (std::size_t k = GroupCount; n != 0; n /= 1000)
        groups[CheckedIndex(--k, GroupCount, "TL group place")] = static_cast<unsigned>(n % 1000);
}

// The whole number of 18 significant decimal digits, correctly rounded, then rounded half up at
// the first digit after the decimal point. False when it needs more than 24 digits.
bool PutRoundedDecimal(Groups& groups, Amount magnitude) {
    const DecimalDigits rounded(magnitude);
    const auto& significant = rounded.digits;
    const int exponent = rounded.exponent;

    if (exponent >= WorkingDigits)
        return false;
    char digits[WorkingDigits];
    std::fill(std::begin(digits), std::end(digits), '0');
    if (exponent < 0) {
        if (exponent == -1 && significant[0] >= '5')
            digits[WorkingDigits - 1] = '1';
    } else {
        // The integer part is the first exponent + 1 significant digits, padded with zeros.
        const int length = exponent + 1;
        const int first = WorkingDigits - length;
        for (int i = 0; i < length; ++i)
            digits[first + i] = i < DecimalDigits::Count ? significant[i] : '0';
        if (length < DecimalDigits::Count && significant[length] >= '5') {
            // The zeros ahead of an integer part this short stop the carry.
            int i = WorkingDigits - 1;
            for (; digits[i] == '9'; --i)
                digits[i] = '0';
            ++digits[i];
        }
    }
    for (std::size_t k = 0; k < GroupCount; ++k) {
        const char* d = digits + 3 * k;
        groups[k] = static_cast<unsigned>((d[0] - '0') * 100 + (d[1] - '0') * 10 + (d[2] - '0'));
    }
    return true;
}

// Rounds the magnitude to 18 significant digits and then to a whole number, halves going up.
bool PutRounded(Groups& groups, Amount magnitude) {
    // Below 1E15 the rounding to 18 significant digits moves the value by at most 5E-4, which
    // cannot carry it across the half or the next whole number unless the fraction lies within
    // 1E-3 of one half: there the binary value gives the same whole number at once.
    if (magnitude < 1e15L) {
        const auto whole = static_cast<std::uint64_t>(magnitude);
        const Amount fraction = magnitude - static_cast<Amount>(whole);
        if (std::fabs(fraction - 0.5L) > 1e-3L) {
            PutWhole(groups, whole + (fraction > 0.5L ? 1 : 0));
            return true;
        }
    }
    return PutRoundedDecimal(groups, magnitude);
}

// All that the words of an amount are taken from.
struct TlWordTable {
    // The words of every group of three digits.
    std::array<Word, 1000> groups;
    std::array<Word, GroupCount> scales;
    Word tl;
    Word tooLarge;
};

// Each group's words joined once at compile time from the rows above.
constexpr TlWordTable Windows1254Words = [] {
    TlWordTable table;
    for (std::size_t n = 0; n < 1000; ++n)
        table.groups[n] =
            TlDigitWords[0][n / 100] + TlDigitWords[1][n / 10 % 10] + TlDigitWords[2][n % 10];
    std::copy(std::begin(TlScaleWords), std::end(TlScaleWords), table.scales.begin());
    table.tl = "TL";
    table.tooLarge = "\xC7ok B\xFCy\xFCk TL";
    return table;
}();

// The words of the amount from the table.
void AppendWords(std::string& out, Amount x, const TlWordTable& words) {
    if (std::isnan(x)) {
        out += words.tl.text();
        return;
    }
    const Amount magnitude = std::fabs(x);
    Groups groups{};
    if (std::isinf(magnitude) || !PutRounded(groups, magnitude)) {
        out += words.tooLarge.text();
        return;
    }
    for (std::size_t k = 0; k < GroupCount; ++k) {
        const unsigned group = groups[k];
        if (SaysScaleWordAlone(group, GroupCount - 1 - k)) {
            out += words.scales[k].text();
        } else if (group != 0) {
            out += words.groups[CheckedIndex(group, words.groups.size(), "TL group")].text();
            out += words.scales[k].text();
        }
    }
    out += words.tl.text();
}

// Room for the words of any amount, so that the string is allocated once: the longest take
// under 200 bytes.
constexpr std::size_t WordsRoom = 256;

} // namespace

std::string TlAmountToWords(Amount x) {
    std::string out;
    out.reserve(WordsRoom);
    AppendWords(out, x, Windows1254Words);
    return out;
}

} // namespace tutarix
