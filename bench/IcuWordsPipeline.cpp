// The yardstick for `tutarix --words`: the same work done the way the C library and ICU would do
// it. Reads TL amounts from standard input, one a line, in the locale's form (run it under
// LANG=tr_TR.UTF-8: "1.234.567"), and writes for each the four columns that the words command
// writes, apart by tabs: the TL amount, the YTL amount to two decimals, and both in ICU's
// Turkish spell-out ("bir milyon ... TL", "bir YTL yirmi üç Krş").
//
// Each amount is read by strtold once its thousands separators are taken out, the figures are
// written by snprintf with the locale's grouping, and the words by icu::RuleBasedNumberFormat:
// the TL amount as a whole number (the amounts it is given are whole TL), the YTL amount as its
// lira and its kuruş.

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace {

constexpr long double TlPerYtl = 1'000'000;

void Spell(const icu::RuleBasedNumberFormat& spellout, std::int64_t number, std::string& out) {
    icu::UnicodeString words;
    spellout.format(number, words);
    words.toUTF8String(out);
}

} // namespace

int main() {
    std::setlocale(LC_ALL, "");
    const char thousands = *std::localeconv()->thousands_sep;
    UErrorCode status = U_ZERO_ERROR;
    const icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT, icu::Locale("tr"), status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "icu_words_pipeline: no Turkish spell-out: %s\n", u_errorName(status));
        return 2;
    }

    char* line = nullptr;
    std::size_t capacity = 0;
    std::string digits;
    std::string out;
    int failed = 0;
    for (ssize_t length; (length = getline(&line, &capacity, stdin)) >= 0;) {
        digits.clear();
        for (ssize_t i = 0; i < length; ++i) {
            if (line[i] != thousands && line[i] != '\n')
                digits += line[i];
        }
        char* end = nullptr;
        const long double tl = std::strtold(digits.c_str(), &end);
        if (digits.empty() || *end != '\0') {
            std::fprintf(stderr, "icu_words_pipeline: not an amount: %s", line);
            failed = 1;
            continue;
        }
        const long double ytl = tl / TlPerYtl;
        const std::int64_t kurus = std::llround(ytl * 100);

        char figures[128];
        // The ' flag, the locale's grouping, is POSIX's; ISO C++ does not know it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
        std::snprintf(figures, sizeof figures, "%'.0Lf\t%'.2Lf\t", tl, ytl);
#pragma GCC diagnostic pop
        out.assign(figures);
        Spell(spellout, std::llround(tl), out);
        out += " TL\t";
        Spell(spellout, kurus / 100, out);
        out += " YTL ";
        Spell(spellout, kurus % 100, out);
        out += " Krş\n";
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    std::free(line);
    return std::fflush(stdout) == 0 ? failed : 2;
}
