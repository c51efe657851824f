#include "conversion/AmountEntry.h"

#include "conversion/Converter.h"
#include "spelling/BeyondYtlWords.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

namespace tutarix {

AmountEntry::AmountEntry(Currency entered, const Separators& separators)
    : m_row(Editing::Editable, separators)
    , m_entered(entered) {}

void AmountEntry::enter(std::string_view text) {
    // Leaving a field shows the display form of its reading, as setValue writes it.
    m_row.field(m_entered).setValue(ReadAmount(text, m_row.tl.separators()));
    if (m_entered == Currency::Tl)
        Converter::convertRowFromTl(m_row);
    else
        Converter::convertRowFromYtl(m_row);
}

DirectEntry::DirectEntry(Currency entered, const Separators& separators)
    : m_entered(entered)
    , m_separators(separators) {}

// Step by step what AmountEntry::enter and the Converter do, each field's reading taken from
// the form written into it, and each conversion a multiplication or division by 10^6.
void DirectEntry::enter(std::string_view text) {
    static_assert(TlPerYtl == 1e6L);
    constexpr int YtlToTl = 6;
    const DecimalAmount entered = ReadDecimalAmount(text, m_separators);
    DecimalAmount tl;
    if (m_entered == Currency::Tl) {
        tl = WriteAmount(m_tlText, entered, 0, Decimals::AsNeeded, m_separators);
    } else {
        // The YTL amount goes on as its field shows it, rounded to two decimals.
        const DecimalAmount shown = WriteAmount(m_ytlText, entered, 0, Decimals::Two, m_separators);
        tl = WriteAmount(m_tlText, shown, YtlToTl, Decimals::AsNeeded, m_separators);
    }
    const DecimalAmount ytl = WriteAmount(m_ytlText, tl, -YtlToTl, Decimals::Two, m_separators);
    try {
        m_ytlWords = YtlAmountToWords(ytl.amount);
    } catch (const BeyondYtlWords&) {
        // Named as the field shows it.
        throw BeyondYtlWords(m_ytlText);
    }
    m_tlWords = TlAmountToWords(tl.amount);
}

} // namespace tutarix
