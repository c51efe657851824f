#pragma once

#include "core/Amount.h"

#include <string>

namespace tutarix {

// The words of a YTL amount as a document of 2005 writes them: the lira words, "YTL", the kuruş
// words and "YKr." (the Yeni Kuruş), with single blanks and always a unit: 2,00 is "İki YTL",
// 0,50 "Elli YKr.", 1.234,56 "Bin İki Yüz Otuz Dört YTL Elli Altı YKr.", 0 "Sıfır YTL", and a
// negative amount starts with "Eksi". The amount is taken as its two-decimal display form rounds
// it (halves away from zero), so the words say what the digits beside them show. Windows-1254
// bytes, like the spellers' words. Throws BeyondYtlWords from 1E18 YTL on.
std::string SlipWords(Amount ytl);

} // namespace tutarix
