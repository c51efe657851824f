#pragma once

#include "core/Amount.h"
#include "core/AmountText.h"

#include <string>

namespace tutarix {

// A numeric amount field as the converter sees it: its text is the record, and its value is
// what that text reads as. Implemented by the on-screen control and by the headless model.
class AmountField {
public:
    virtual ~AmountField() = default;

    virtual std::string amountText() const = 0;
    virtual int decimals() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual const Separators& separators() const = 0;

    // What the text reads as; never changes the text.
    Amount value() const { return ReadAmount(amountText(), separators()); }

    // Stores the display form of x, replacing the text (and so raising the change event inside
    // this call) only when it differs from what stands there. No range check, no clamping.
    void setValue(Amount x) {
        std::string form = FormatAmount(x, decimals(), separators());
        if (form != amountText())
            replaceAmountText(form);
    }

protected:
    // Replaces the whole text as a program write: the change event is raised, the key-up is not.
    virtual void replaceAmountText(const std::string& text) = 0;
};

} // namespace tutarix
