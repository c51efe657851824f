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

EditState AmountFieldModel::editState() const {
    EditState state;
    state.text = text_;
    state.caret = caret_;
    state.selectionStart = selected_ ? 0 : caret_;
    state.selectionEnd = selected_ ? text_.size() : caret_;
    return state;
}

void AmountFieldModel::apply(const EditState& state) {
    // The model's only selection is the whole text.
    selected_ = state.hasSelection();
    change(state.text, state.caret);
}

bool AmountFieldModel::type(std::string_view character) {
    if (readOnly_)
        return false;
    const auto next = TypeCharacter(editState(), character, decimals_, separators_);
    if (next)
        apply(*next);
    return next.has_value();
}

bool AmountFieldModel::erase(bool forward) {
    if (readOnly_)
        return false;
    const auto next = EraseCharacter(editState(), forward, separators_);
    if (next)
        apply(*next);
    return next.has_value();
}

bool AmountFieldModel::paste(std::string_view text) {
    bool all = true;
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 character: a lead byte and its continuation bytes.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        all = type(text.substr(i, n)) && all;
        i += n;
    }
    return all;
}

void AmountFieldModel::moveCaret(std::size_t offset) {
    selected_ = false;
    caret_ = std::min(offset, text_.size());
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
