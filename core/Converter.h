#pragma once

#include "core/AmountRows.h"

namespace tutarix {

// Keeps the three rows of amounts in step. It holds no amounts of its own: every amount is read
// back from a field's text, so a YTL amount always enters a computation as it is shown.
//
// The window binds these to its events: a change of a TL field's text runs its Change operation,
// a key release in a YTL field its KeyUp operation, a click on the balance caption VrLabel3Click.
// A KeyUp operation's write to the TL field runs that field's Change operation inside the write.
class Converter {
public:
    explicit Converter(const AmountRows& rows)
        : rows_(rows) {}

    void PBNumEdit1Change() {
        fromTl(rows_.PBNumEdit1, rows_.PBNumEdit2, rows_.Label3, rows_.Label4);
    }
    void PBNumEdit2KeyUp() {
        fromYtl(rows_.PBNumEdit1, rows_.PBNumEdit2, rows_.Label3, rows_.Label4);
    }
    void PBNumEdit3Change() {
        fromTl(rows_.PBNumEdit3, rows_.PBNumEdit4, rows_.Label5, rows_.Label7);
    }
    void PBNumEdit4KeyUp() {
        fromYtl(rows_.PBNumEdit3, rows_.PBNumEdit4, rows_.Label5, rows_.Label7);
    }
    void VrLabel3Click();

private:
    void fromTl(AmountField& tl, AmountField& ytl, WordLabel& ytlWords, WordLabel& tlWords);
    void fromYtl(AmountField& tl, AmountField& ytl, WordLabel& ytlWords, WordLabel& tlWords);
    void spellRow(AmountField& tl, AmountField& ytl, WordLabel& ytlWords, WordLabel& tlWords);

    AmountRows rows_;
};

} // namespace tutarix
