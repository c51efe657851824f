#pragma once

#include "conversion/AmountFieldModel.h"
#include "conversion/WordLabelModel.h"

namespace tutarix {

enum class Row { Price, Paid, Balance };
enum class Currency { Tl, Ytl };

// One row of the main window: an amount in TL and in YTL, each with its words under it. The TL
// field shows as many decimals as the amount needs, the YTL field two.
struct AmountRow {
    AmountRow(Editing editing, const Separators& separators)
        : tl(Decimals::AsNeeded, editing, separators)
        , ytl(Decimals::Two, editing, separators) {}

    AmountFieldModel& field(Currency currency) { return currency == Currency::Tl ? tl : ytl; }
    WordLabelModel& words(Currency currency) {
        return currency == Currency::Tl ? tlWords : ytlWords;
    }

    AmountFieldModel tl;
    AmountFieldModel ytl;
    WordLabelModel tlWords;
    WordLabelModel ytlWords;
};

} // namespace tutarix
