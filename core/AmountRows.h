#pragma once

#include "core/AmountField.h"
#include "core/WordLabel.h"

namespace tutarix {

// The six amount fields and six word labels of the main window, under their window names: the
// price row (1, 2; 4, 3), the paid row (3, 4; 7, 5) and the balance row (6, 5; 11, 9), TL first.
struct AmountRows {
    AmountField& PBNumEdit1;
    AmountField& PBNumEdit2;
    AmountField& PBNumEdit3;
    AmountField& PBNumEdit4;
    AmountField& PBNumEdit5;
    AmountField& PBNumEdit6;
    WordLabel& Label3;
    WordLabel& Label4;
    WordLabel& Label5;
    WordLabel& Label7;
    WordLabel& Label9;
    WordLabel& Label11;
};

} // namespace tutarix
