#include "spelling/YtlWords.h"

#include "core/ConversionError.h"
#include "spelling/BeyondYtlWords.h"
#include "spelling/CheckedIndex.h"
#include "spelling/ScaleWordAlone.h"
#include "spelling/Word.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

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

// All that the words of an amount are taken from.
struct YtlWordTable {
    // The words of every group, so that a group costs one copy.
    std::array<Word, 1000> groups;
    std::array<Word, std::size(ScaleWords)> scales;
    Word zero;
    Word ytl;
    Word krs;
    Word minus;
};

// Each group's words joined once at compile time.
constexpr YtlWordTable Windows1254Words = [] {
    YtlWordTable table;
    for (int n = 0; n < 1000; ++n)
        table.groups[static_cast<std::size_t>(n)] = WordsOfGroup(n);
    std::copy(std::begin(ScaleWords), std::end(ScaleWords), table.scales.begin());
    table.zero = "Sifir";
    table.ytl = " YTL ";
    table.krs = " Kr\xFE";
    table.minus = "- ";
    return table;
}();

// A negative group wraps around to beyond the table.
void AppendGroup(std::string& out, int n, const YtlWordTable& words) {
    out +=
        words.groups[CheckedIndex(static_cast<std::uint64_t>(n), words.groups.size(), "YTL group")]
            .text();
}

void AppendWhole(std::string& out, std::uint64_t n, const YtlWordTable& words) {
    int groups[std::size(ScaleWords)] = {};
    int top = 0;
    for (std::size_t c = 0; n != 0; ++c, n /= 1000) {
        groups[CheckedIndex(c, std::size(groups), "YTL group place")] = static_cast<int>(n % 1000);
        top = static_cast<int>(c);
    }
    for (int c = top; c >= 0; --c) {
        const int d = groups[c];
        if (SaysScaleWordAlone(d, c)) {
            out += words.scales[c].text();
        } else if (d != 0) {
            AppendGroup(out, d, words);
            out += words.scales[c].text();
        }
    }
}

// The hundredfold of the fraction 0 <= fraction < 1 is rounded in the Amount's precision first,
// and the whole number nearest to it is taken with a tie going to the even count, as std::lrint
// rounds in the default rounding mode; 0.996 counts 100.
int KurusCount(Amount fraction) {
    return static_cast<int>(std::lrint(fraction * 100));
}

// Throws BeyondYtlWords, quoting the amount as "%.18Lg" would in the C locale, whatever the
// process locale.
[[noreturn]] void ThrowOutOfRange(Amount x) {
    char text[64];
    const char* const end =
        std::to_chars(text, text + sizeof text, x, std::chars_format::general, 18).ptr;
    throw BeyondYtlWords(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// The words of the amount from the table; throws as YtlAmountToWords does, before any word.
void AppendWords(std::string& out, Amount x, const YtlWordTable& words) {
    if (!(std::fabs(x) < Limit))
        ThrowOutOfRange(x);

    const bool negative = x < 0;
    const Amount a = std::fabs(x);
    // Below 1E18 the whole part fits the integer, and the Amount holds it exactly.
    const auto whole = static_cast<std::uint64_t>(a);
    const int kurus = KurusCount(a - static_cast<Amount>(whole));

    if (negative)
        out += words.minus.text();
    if (a == 0)
        out += words.zero.text();
    else
        AppendWhole(out, whole, words);
    // Kurus are spelled also below one lira: fifty kurus must not read as nothing on a receipt.
    if (kurus > 0) {
        out += words.ytl.text();
        AppendGroup(out, kurus, words);
        out += words.krs.text();
    }
}

// Room for the words of any amount, so that the string is allocated once: the longest take
// under 200 bytes.
constexpr std::size_t WordsRoom = 256;

} // namespace

std::string GroupToWords(int n) {
    if (n < 0 || n > 999)
        throw ConversionError("'" + std::to_string(n) + "' is not a group of three digits");
    std::string out;
    AppendGroup(out, n, Windows1254Words);
    return out;
}

std::string YtlAmountToWords(Amount x) {
    std::string out;
    out.reserve(WordsRoom);
    AppendWords(out, x, Windows1254Words);
    return out;
}

} // namespace tutarix
