#pragma once

#include "conversion/AmountRow.h"

namespace tutarix {

// Keeps the three rows in step. It holds no amounts of its own: every amount is read back from a
// field's text, also right after it was written, so a YTL amount always enters a computation as
// it is shown, rounded to two decimals.
class Converter {
public:
    Converter(AmountRow& price, AmountRow& paid, AmountRow& balance)
        : m_price(price)
        , m_paid(paid)
        , m_balance(balance) {}

    // The TL amount of a row changed: its YTL twin, the words of both, then the balance.
    void convertFromTl(AmountRow& row);
    // A key was released in the YTL field of a row: its TL twin (whose change converts the row
    // from TL inside the write), the words of both, then the balance.
    void convertFromYtl(AmountRow& row);

    // One row alone, the balance untouched, for a row outside the three (the command line's):
    // from its TL amount, its YTL twin and the words of both.
    static void convertRowFromTl(AmountRow& row);
    // From its YTL amount as shown, its TL twin and the words of both. A row whose TL field is
    // wired as the window's converts from TL again inside the write of its TL twin.
    static void convertRowFromYtl(AmountRow& row);
    // The balance row is price less paid, worked out in each currency from its own fields.
    void recomputeBalance();

private:
    static void spell(AmountRow& row);

    AmountRow& m_price;
    AmountRow& m_paid;
    AmountRow& m_balance;
};

} // namespace tutarix
