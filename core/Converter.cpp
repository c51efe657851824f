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
    const Amount tlPrice = rows_.PBNumEdit1.value();
    const Amount tlPaid = rows_.PBNumEdit3.value();
    rows_.PBNumEdit6.setValue(tlPrice - tlPaid);
    const Amount ytlPrice = rows_.PBNumEdit2.value();
    const Amount ytlPaid = rows_.PBNumEdit4.value();
    rows_.PBNumEdit5.setValue(ytlPrice - ytlPaid);
    rows_.Label9.setCaption(YtlAmountToWords(rows_.PBNumEdit5.value()));
    rows_.Label11.setCaption(TlAmountToWords(rows_.PBNumEdit6.value()));
}

} // namespace tutarix
