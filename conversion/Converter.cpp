#include "conversion/Converter.h"

#include "spelling/BeyondYtlWords.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

namespace tutarix {

namespace {

// The words of a YTL field's reading; an amount beyond them is named as the field shows it.
std::string YtlWordsOf(const AmountFieldModel& field) {
    try {
        return YtlAmountToWords(field.value());
    } catch (const BeyondYtlWords&) {
        throw BeyondYtlWords(field.text());
    }
}

} // namespace

void Converter::convertFromTl(AmountRow& row) {
    convertRowFromTl(row);
    recomputeBalance();
}

void Converter::convertFromYtl(AmountRow& row) {
    convertRowFromYtl(row);
    recomputeBalance();
}

void Converter::convertRowFromTl(AmountRow& row) {
    row.ytl.setValue(row.tl.value() / TlPerYtl);
    spell(row);
}

void Converter::convertRowFromYtl(AmountRow& row) {
    row.tl.setValue(row.ytl.value() * TlPerYtl);
    // Where the TL text stands as it was (its exponent form holds 15 digits), no TL conversion
    // wrote the YTL field back: it is written back here, so that it shows the TL amount's twin.
    row.ytl.setValue(row.tl.value() / TlPerYtl);
    spell(row);
}

void Converter::spell(AmountRow& row) {
    row.ytlWords.setText(YtlWordsOf(row.ytl));
    row.tlWords.setText(TlAmountToWords(row.tl.value()));
}

void Converter::recomputeBalance() {
    const Amount tlPrice = m_price.tl.value();
    const Amount tlPaid = m_paid.tl.value();
    m_balance.tl.setValue(tlPrice - tlPaid);
    const Amount ytlPrice = m_price.ytl.value();
    const Amount ytlPaid = m_paid.ytl.value();
    m_balance.ytl.setValue(ytlPrice - ytlPaid);
    m_balance.ytlWords.setText(YtlWordsOf(m_balance.ytl));
    m_balance.tlWords.setText(TlAmountToWords(m_balance.tl.value()));
}

} // namespace tutarix
