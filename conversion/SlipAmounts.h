#pragma once

#include "conversion/Calculator.h"

#include <string>

namespace tutarix {

// The amounts of a slip, read from the calculator's fields at the moment it is made, never from
// a label that may still hold another amount's words: the price, the amount paid and the
// balance, each in YTL and in TL in full digits, grouped, with their decimals (never an exponent
// form), and the YTL amount in words. The balance is the change due to the customer where the
// payment exceeds the price and the debt left where it falls short, always as a positive amount.
class SlipAmounts {
public:
    enum class Balance { Settled, ChangeDue, Owed };

    struct Figure {
        std::string ytl;   // "1,23", with the fields' separators
        std::string tl;    // "1.230.000"
        std::string words; // Windows-1254, as SlipWords gives them
    };

    // Throws ConversionError where an amount has no words (a YTL amount of 1E18 or more), named
    // as its field shows it.
    explicit SlipAmounts(Calculator& calculator);

    const Figure& price() const { return m_price; }
    const Figure& paid() const { return m_paid; }
    Balance balance() const { return m_balanceKind; }
    // The balance's amount; meaningful unless settled.
    const Figure& balanceFigure() const { return m_balance; }

private:
    Figure m_price;
    Figure m_paid;
    Figure m_balance;
    Balance m_balanceKind = Balance::Settled;
};

} // namespace tutarix
