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
        : m_rows(rows) {}

    void PBNumEdit1Change() {
        fromTl(m_rows.PBNumEdit1, m_rows.PBNumEdit2, m_rows.Label3, m_rows.Label4);
    }
    void PBNumEdit2KeyUp() {
        fromYtl(m_rows.PBNumEdit1, m_rows.PBNumEdit2, m_rows.Label3, m_rows.Label4);
    }
    void PBNumEdit3Change() {
        fromTl(m_rows.PBNumEdit3, m_rows.PBNumEdit4, m_rows.Label5, m_rows.Label7);
    }
    void PBNumEdit4KeyUp() {
        fromYtl(m_rows.PBNumEdit3, m_rows.PBNumEdit4, m_rows.Label5, m_rows.Label7);
    }
    void VrLabel3Click();

private:
    void fromTl(AmountField& tl, AmountField& ytl, WordLabel& ytlWords, WordLabel& tlWords);
    void fromYtl(AmountField& tl, AmountField& ytl, WordLabel& ytlWords, WordLabel& tlWords);
    void spellRow(AmountField& tl, AmountField& ytl, WordLabel& ytlWords, WordLabel& tlWords);

    AmountRows m_rows;
};

} // namespace tutarix
