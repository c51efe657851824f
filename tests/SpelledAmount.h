#pragma once

#include "core/Amount.h"

#include <ostream>

namespace tutarix::test {

// An amount and the words a speller writes for it, given in UTF-8 so that they read as Turkish.
struct SpelledAmount {
    Amount amount;
    const char* words;
};

// Names a case by its amount when it fails; the words are in the failure itself.
inline void PrintTo(const SpelledAmount& c, std::ostream* os) {
    *os << static_cast<double>(c.amount);
}

} // namespace tutarix::test
