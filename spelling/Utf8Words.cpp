#include "spelling/Utf8Words.h"

#include "spelling/TlWordTable.h"
#include "spelling/TurkishLetter.h"
#include "spelling/WordBuffer.h"
#include "spelling/YtlWordTable.h"

#include <cstddef>

namespace tutarix {

namespace {

// The Windows-1254 tables in UTF-8.
constexpr tlwords::TlWordTable InUtf8(const tlwords::TlWordTable& from) {
    tlwords::TlWordTable table;
    for (std::size_t n = 0; n < from.groups.size(); ++n)
        table.groups[n] = InUtf8(from.groups[n]);
    for (std::size_t k = 0; k < from.scales.size(); ++k)
        table.scales[k] = InUtf8(from.scales[k]);
    table.tl = InUtf8(from.tl);
    table.tooLarge = InUtf8(from.tooLarge);
    return table;
}

constexpr ytlwords::YtlWordTable InUtf8(const ytlwords::YtlWordTable& from) {
    ytlwords::YtlWordTable table;
    for (std::size_t n = 0; n < from.groups.size(); ++n)
        table.groups[n] = InUtf8(from.groups[n]);
    for (std::size_t c = 0; c < from.scales.size(); ++c)
        table.scales[c] = InUtf8(from.scales[c]);
    table.zero = InUtf8(from.zero);
    table.ytl = InUtf8(from.ytl);
    table.krs = InUtf8(from.krs);
    table.minus = InUtf8(from.minus);
    return table;
}

// Every word fits its record in UTF-8 and holds nothing but ASCII and the Turkish letters: both
// tables converted here at compile time once, where a word that does not is an error of the
// build.
static_assert(InUtf8(tlwords::Windows1254Words).tl.size() == 2);
static_assert(InUtf8(ytlwords::Windows1254Words).zero.size() == 5);

// Converted when first spelled with, and not at compile time into the program's file: only the
// command line writes UTF-8, and the window, which shares the program, need not carry 64 KB of
// tables that it never reads. Converting them takes microseconds. Not constexpr, or the compiler
// would convert them at compile time after all.
template <typename Table> Table InUtf8Now(const Table& from) {
    return InUtf8(from);
}

const tlwords::TlWordTable& TlUtf8Words() {
    static const tlwords::TlWordTable table = InUtf8Now(tlwords::Windows1254Words);
    return table;
}

const ytlwords::YtlWordTable& YtlUtf8Words() {
    static const ytlwords::YtlWordTable table = InUtf8Now(ytlwords::Windows1254Words);
    return table;
}

} // namespace

void TlAmountToUtf8Words(Amount x, std::string& words) {
    WordBuffer out;
    tlwords::AppendWords(out, x, TlUtf8Words());
    out.assignTo(words);
}

void YtlAmountToUtf8Words(Amount x, std::string& words) {
    WordBuffer out;
    ytlwords::AppendWords(out, x, YtlUtf8Words());
    out.assignTo(words);
}

} // namespace tutarix
