/*
 * Gives number parsing and formatting two marks that can be told apart.
 */
#include "ui/support/LocaleSeparators.h"

namespace tutarix {

Separators LocaleSeparators(const QLocale& locale) {
    const QString decimal = locale.decimalPoint();
    QString thousands = locale.groupSeparator();
    // Decimal "," without grouping gets "." for thousands; decimal "." gets ",".
    if (thousands.isEmpty() || thousands == decimal)
        thousands = decimal == u"." ? QStringLiteral(",") : QStringLiteral(".");
    return {decimal.toStdString(), thousands.toStdString()};
}

} // namespace tutarix
