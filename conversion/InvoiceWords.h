#pragma once

#include <string>
#include <string_view>

namespace tutarix {

// The words of an amount as an invoice writes them under it: "Yalnız" ("only"), then the words
// with single blanks and in today's spelling, "Altı" and "Sıfır" for the historic "Alti" and
// "Sifir" that the labels keep; every other word stays as it is. Windows-1254 bytes in and out,
// like the spellers' texts.
std::string InvoiceWords(std::string_view words);

} // namespace tutarix
