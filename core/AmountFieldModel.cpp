#include "core/AmountFieldModel.h"

#include "core/Regrouping.h"

#include <utility>

namespace tutarix {

AmountFieldModel::AmountFieldModel(int decimals, bool readOnly, Separators separators)
    : decimals_(decimals)
    , readOnly_(readOnly)
    , separators_(std::move(separators)) {
    text_ = FormatAmount(0, decimals_, separators_);
    caret_ = text_.size();
}

void AmountFieldModel::edit(const std::string& text, std::size_t caret) {
    if (readOnly_)
        return;
    selected_ = false;
    change(text, std::min(caret, text.size()));
}

void AmountFieldModel::releaseKey(Key key) {
    if (onKeyUp)
        onKeyUp(key);
    if (selected_)
        return;
    const std::string display = FormatAmount(value(), decimals_, separators_);
    if (NeedsRegrouping(text_, display, separators_.thousands, key != Key::Other))
        change(display, CaretAfterRegrouping(text_, caret_, display, separators_));
}

void AmountFieldModel::gainFocus() {
    selected_ = true;
    caret_ = text_.size();
}

void AmountFieldModel::loseFocus() {
    selected_ = false;
    const std::string tidy = TidyForm(text_, decimals_, separators_);
    change(tidy, tidy.size());
}

void AmountFieldModel::replaceAmountText(const std::string& text) {
    selected_ = false;
    change(text, text.size());
}

void AmountFieldModel::change(const std::string& text, std::size_t caret) {
    caret_ = caret;
    if (text == text_)
        return;
    text_ = text;
    if (onChange)
        onChange();
}

} // namespace tutarix
