#pragma once

#include "core/Separators.h"

#include <string_view>

namespace tutarix {

// Whether every thousands separator of an amount text stands between groups of digits of its
// whole part, the first of one to three digits and each after a separator of exactly three:
// 1.500.000,25 but not 1.5, 1..5, 15.00.000 or 1,500.5 (in a Turkish locale). A text without
// thousands separators passes. Only the separators are judged: whether the rest reads is the
// reading's affair. A field ignores the separators; a file of amounts may not, where a decimal
// point read as a thousands separator would make an amount a thousand times too large.
bool ThousandsInPlace(std::string_view text, const Separators& s);

} // namespace tutarix
