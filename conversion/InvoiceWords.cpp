/*
 * Builds the invoice line by appending each word, in its replaced spelling where it has one, to a
 * fixed first word.
 */
#include "conversion/InvoiceWords.h"

namespace tutarix {

namespace {

// Windows-1254: ı is 0xFD.
constexpr std::string_view Only = "Yaln\xFDz";

std::string_view spelled(std::string_view word) {
    if (word == "Alti")
        return "Alt\xFD";
    // The literal is split because "\xFDf" would be read as one longer hex escape.
    if (word == "Sifir")
        return "S\xFD"
               "f\xFDr";
    return word;
}

} // namespace

std::string InvoiceWords(std::string_view words) {
    std::string invoice(Only);
    std::size_t start = 0;
    while (start < words.size()) {
        const std::size_t blank = words.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? words.size() : blank;
        // Leading, trailing or doubled blanks give an empty stretch, which adds nothing.
        if (end > start) {
            invoice += ' ';
            invoice += spelled(words.substr(start, end - start));
        }
        start = end + 1;
    }
    return invoice;
}

} // namespace tutarix
