/*
 * Keeps a field's text, caret and whole-text selection in step without a screen. Typing and
 * erasing hand the current state to the shared editing rules and apply what comes back; a paste is
 * a run of typed characters. Edits, regrouping, tidying and program writes all end in change(),
 * which alone replaces the text after construction and raises onChange.
 */
#include "core/AmountFieldModel.h"

#include "core/Regrouping.h"

#include <utility>

namespace tutarix {

AmountFieldModel::AmountFieldModel(int decimals, bool readOnly, Separators separators)
    : m_decimals(decimals)
    , m_readOnly(readOnly)
    , m_separators(std::move(separators)) {
    m_text = FormatAmount(0, m_decimals, m_separators);
    m_caret = m_text.size();
}

void AmountFieldModel::edit(const std::string& text, std::size_t caret) {
    if (m_readOnly)
        return;
    m_selected = false;
    change(text, std::min(caret, text.size()));
}

EditState AmountFieldModel::editState() const {
    EditState state;
    state.text = m_text;
    state.caret = m_caret;
    state.selectionStart = m_selected ? 0 : m_caret;
    state.selectionEnd = m_selected ? m_text.size() : m_caret;
    return state;
}

// The selection is set before change(), so an onChange handler already sees the new one.
void AmountFieldModel::apply(const EditState& state) {
    // The model's only selection is the whole text.
    m_selected = state.hasSelection();
    change(state.text, state.caret);
}

bool AmountFieldModel::type(std::string_view character) {
    if (m_readOnly)
        return false;
    const auto next = TypeCharacter(editState(), character, m_decimals, m_separators);
    if (next)
        apply(*next);
    return next.has_value();
}

bool AmountFieldModel::erase(bool forward) {
    if (m_readOnly)
        return false;
    const auto next = EraseCharacter(editState(), forward, m_separators);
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
        // type() stands on the left so that it runs for every character: after a refusal the rest
        // is still typed, and the result stays false.
        all = type(text.substr(i, n)) && all;
        i += n;
    }
    return all;
}

void AmountFieldModel::moveCaret(std::size_t offset) {
    m_selected = false;
    m_caret = std::min(offset, m_text.size());
}

// The handler runs first and may rewrite the text through setValue(), which also clears the
// selection, so selection and value are read only afterwards.
void AmountFieldModel::releaseKey(Key key) {
    if (onKeyUp)
        onKeyUp(key);
    if (m_selected)
        return;
    const std::string display = FormatAmount(value(), m_decimals, m_separators);
    if (NeedsRegrouping(m_text, display, m_separators.thousands, key != Key::Other))
        change(display, CaretAfterRegrouping(m_text, m_caret, display, m_separators));
}

void AmountFieldModel::gainFocus() {
    m_selected = true;
    m_caret = m_text.size();
}

void AmountFieldModel::loseFocus() {
    m_selected = false;
    const std::string tidy = TidyForm(m_text, m_decimals, m_separators);
    change(tidy, tidy.size());
}

void AmountFieldModel::replaceAmountText(const std::string& text) {
    m_selected = false;
    change(text, text.size());
}

// The caret moves even where the text stays the same and no event follows. Text and caret are both
// in place before onChange, since its handler may read the field or write to it again.
void AmountFieldModel::change(const std::string& text, std::size_t caret) {
    m_caret = caret;
    if (text == m_text)
        return;
    m_text = text;
    if (onChange)
        onChange();
}

} // namespace tutarix
