#include "spelling/YtlWords.h"

#include "core/ConversionError.h"
#include "core/WholeNumber.h"
#include "spelling/BeyondYtlWords.h"
#include "spelling/CheckedIndex.h"
#include "spelling/ScaleWordAlone.h"
#include "spelling/Word.h"
#include "spelling/WordBuffer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace tutarix {

namespace {

// Windows-1254 bytes: İ 0xDD, Ü 0xDC, ç 0xE7, ö 0xF6, ş 0xFE, ı 0xFD, ü 0xFC. Every word ends in
// one blank and words are joined as they are.
constexpr Word OnesWords[10] = {
    "",        "Bir ",     "\xDDki ", "\xDC\xE7 ", "D\xF6rt ",
    "Be\xFE ", "Alt\xFD ", "Yedi ",   "Sekiz ",    "Dokuz ",
};

constexpr Word TensWords[10] = {
    "",      "On ",           "Yirmi ",     "Otuz ",   "K\xFDrk ",
    "Elli ", "Altm\xFD\xFE ", "Yetmi\xFE ", "Seksen ", "Doksan ",
};

constexpr Word ScaleWords[6] = {
    "", "Bin ", "Milyon ", "Milyar ", "Trilyon ", "Katrilyon ",
};

constexpr Word Hundred = "Y\xFCz ";
constexpr Word Zero = "Sifir";
constexpr Word Ytl = " YTL ";
constexpr Word Krs = " Kr\xFE";
constexpr Word Minus = "- ";

// One above the largest integer part that ScaleWords can name.
constexpr Amount Limit = 1e18L;

constexpr Word WordsOfGroup(int n) {
    const int h = n / 100;
    const int t = n / 10 % 10;
    const int o = n % 10;
    Word words;
    if (h > 1)
        words = words + OnesWords[h];
    if (h > 0)
        words = words + Hundred;
    return words + TensWords[t] + OnesWords[o];
}

// The words of every group, joined once at compile time, so that a group costs one copy.
constexpr auto GroupWords = [] {
    std::array<Word, 1000> table;
    for (int n = 0; n < 1000; ++n)
        table[static_cast<std::size_t>(n)] = WordsOfGroup(n);
    return table;
}();

// A negative group wraps around to beyond the table.
void AppendGroup(WordBuffer& out, int n) {
    out.append(
        GroupWords[CheckedIndex(static_cast<std::uint64_t>(n), GroupWords.size(), "YTL group")]);
}

void AppendWhole(WordBuffer& out, std::uint64_t n) {
    int groups[std::size(ScaleWords)] = {};
    int top = 0;
    for (std::size_t c = 0; n != 0; ++c, n /= 1000) {
        groups[CheckedIndex(c, std::size(groups), "YTL group place")] = static_cast<int>(n % 1000);
        top = static_cast<int>(c);
    }
    for (int c = top; c >= 0; --c) {
        const int d = groups[c];
        if (SaysScaleWordAlone(d, c)) {
            out.append(ScaleWords[c]);
        } else if (d != 0) {
            AppendGroup(out, d);
            out.append(ScaleWords[c]);
        }
    }
}

// The hundredfold of the fraction is rounded in the Amount's precision first, and the whole
// number nearest to it is taken with a tie going to the even count; 0.996 counts 100.
int KurusCount(Amount fraction) {
    return static_cast<int>(CheckedIndex(NearestWhole(fraction * 100), 101, "kurus count"));
}

// The message quotes the amount as "%.18Lg" would in the C locale, whatever the process locale.
[[noreturn]] void ThrowOutOfRange(Amount x) {
    char text[64];
    const char* const end =
        std::to_chars(text, text + sizeof text, x, std::chars_format::general, 18).ptr;
    throw BeyondYtlWords(std::string_view(text, static_cast<std::size_t>(end - text)));
}

} // namespace

std::string GroupToWords(int n) {
    if (n < 0 || n > 999)
        throw ConversionError("'" + std::to_string(n) + "' is not a group of three digits");
    WordBuffer out;
    AppendGroup(out, n);
    return out.str();
}

std::string YtlAmountToWords(Amount x) {
    if (!(std::fabs(x) < Limit))
        ThrowOutOfRange(x);

    const bool negative = x < 0;
    const Amount a = std::fabs(x);
    const std::uint64_t whole = WholePart(a);
    const int kurus = KurusCount(a - WholePartAmount(a));

    WordBuffer out;
    if (negative)
        out.append(Minus);
    if (a == 0)
        out.append(Zero);
    else
        AppendWhole(out, whole);
    // Kurus are spelled also below one lira: fifty kurus must not read as nothing on a receipt.
    if (kurus > 0) {
        out.append(Ytl);
        AppendGroup(out, kurus);
        out.append(Krs);
    }
    return out.str();
}

} // namespace tutarix
