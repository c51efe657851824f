#pragma once

#include "core/Separators.h"

#include <QLocale>

namespace tutarix {

// The decimal and thousands separators of a locale, made to differ: where the locale has no
// grouping mark, or the same mark as its decimal separator, "." or "," stands in.
Separators LocaleSeparators(const QLocale& locale);

} // namespace tutarix
