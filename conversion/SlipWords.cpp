#include "conversion/SlipWords.h"

#include "core/DisplayForm.h"
#include "spelling/YtlWords.h"

#include <cmath>

namespace tutarix {

namespace {

// Windows-1254: ı is 0xFD.
constexpr std::string_view Zero = "S\xFD"
                                  "f\xFDr";
constexpr std::string_view Minus = "Eksi ";

// The speller's words with their blanks made single and none at either end.
void AppendWords(std::string& out, std::string_view words) {
    bool blank = !out.empty() && out.back() != ' ';
    for (const char c : words) {
        if (c == ' ') {
            blank = !out.empty() && out.back() != ' ';
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
}

} // namespace

std::string SlipWords(Amount ytl) {
    // The digits of the display form, with a plain point and no grouping: "1234.56".
    const std::string digits =
        FormatAmount(std::fabs(ytl), Decimals::Two, Separators{".", ""}, Notation::Plain);
    const std::size_t point = digits.find('.');
    const Amount lira = std::strtold(digits.substr(0, point).c_str(), nullptr);
    const int kurus = std::stoi(digits.substr(point + 1));

    std::string words;
    if (ytl < 0 && (lira != 0 || kurus != 0))
        words += Minus;
    if (lira != 0 || kurus == 0) {
        // The speller says "Sifir" for nought, as the labels of its day did; a document of
        // today writes "Sıfır".
        if (lira == 0)
            words += Zero;
        else
            AppendWords(words, YtlAmountToWords(lira));
        words += " YTL";
    }
    if (kurus != 0) {
        AppendWords(words, GroupToWords(kurus));
        words += " YKr.";
    }
    return words;
}

} // namespace tutarix
