/*
 * Carries an amount typed in one currency over to the other field of its row, spells both fields
 * in words, then works out the balance from the other two rows. Each result is written to its
 * field and read back before it is spelled, so the words match what the field shows.
 */
#include "core/Converter.h"

#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

namespace tutarix {

void Converter::fromTl(AmountField& tl, AmountField& ytl, WordLabel& ytlWords, WordLabel& tlWords) {
    ytl.setValue(tl.value() / TlPerYtl);
    spellRow(tl, ytl, ytlWords, tlWords);
}

void Converter::fromYtl(AmountField& tl, AmountField& ytl, WordLabel& ytlWords,
                        WordLabel& tlWords) {
    tl.setValue(ytl.value() * TlPerYtl);
    spellRow(tl, ytl, ytlWords, tlWords);
}

// The words of the row as its fields read now, then the balance.
void Converter::spellRow(AmountField& tl, AmountField& ytl, WordLabel& ytlWords,
                         WordLabel& tlWords) {
    ytlWords.setCaption(YtlAmountToWords(ytl.value()));
    tlWords.setCaption(TlAmountToWords(tl.value()));
    VrLabel3Click();
}

void Converter::VrLabel3Click() {
    const Amount tlPrice = m_rows.PBNumEdit1.value();
    const Amount tlPaid = m_rows.PBNumEdit3.value();
    m_rows.PBNumEdit6.setValue(tlPrice - tlPaid);
    const Amount ytlPrice = m_rows.PBNumEdit2.value();
    const Amount ytlPaid = m_rows.PBNumEdit4.value();
    // Taken from the two YTL fields as shown, not converted from the TL balance, so it agrees with
    // them.
    m_rows.PBNumEdit5.setValue(ytlPrice - ytlPaid);
    m_rows.Label9.setCaption(YtlAmountToWords(m_rows.PBNumEdit5.value()));
    m_rows.Label11.setCaption(TlAmountToWords(m_rows.PBNumEdit6.value()));
}

} // namespace tutarix
