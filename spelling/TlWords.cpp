/*
 * Spells a TL amount by running the shared inline speller over the Windows-1254 table.
 */
#include "spelling/TlWords.h"

#include "spelling/TlWordTable.h"
#include "spelling/WordBuffer.h"

namespace tutarix {

std::string TlAmountToWords(Amount x) {
    WordBuffer out;
    tlwords::AppendWords(out, x, tlwords::Windows1254Words);
    return out.str();
}

} // namespace tutarix
