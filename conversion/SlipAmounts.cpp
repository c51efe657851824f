#include "conversion/SlipAmounts.h"

#include "conversion/SlipWords.h"
#include "core/DisplayForm.h"
#include "spelling/BeyondYtlWords.h"

#include <cmath>

namespace tutarix {

namespace {

// A row's amounts, or with `sign` -1 their opposites.
SlipAmounts::Figure FigureOf(AmountRow& row, int sign = 1) {
    const Amount ytl = sign * row.ytl.value();
    const Amount tl = sign * row.tl.value();
    const Separators& s = row.ytl.separators();
    try {
        return {FormatAmount(ytl, Decimals::Two, s, Notation::Plain),
                FormatAmount(tl, Decimals::AsNeeded, s, Notation::Plain), SlipWords(ytl)};
    } catch (const BeyondYtlWords&) {
        throw BeyondYtlWords(row.ytl.text());
    }
}

} // namespace

SlipAmounts::SlipAmounts(Calculator& calculator)
    : m_price(FigureOf(calculator.row(Row::Price)))
    , m_paid(FigureOf(calculator.row(Row::Paid))) {
    // The balance is price less paid. The slip's unit, YTL, tells which way it goes, as its
    // field rounds it to the kuruş: a balance that shows as 0,00 is settled.
    AmountRow& balance = calculator.row(Row::Balance);
    const Amount ytl = balance.ytl.value();
    const Separators& s = balance.ytl.separators();
    if (FormatAmount(ytl, Decimals::Two, s, Notation::Plain) ==
        FormatAmount(0, Decimals::Two, s, Notation::Plain))
        return;
    m_balanceKind = ytl < 0 ? Balance::ChangeDue : Balance::Owed;
    m_balance = FigureOf(balance, ytl < 0 ? -1 : 1);
}

} // namespace tutarix
