#pragma once

#include "core/AmountField.h"
#include "core/FieldEditing.h"

#include <cstddef>
#include <functional>
#include <string>

namespace tutarix {

// A numeric amount field without a screen: its text, caret and selection, its settings and its
// two events, behaving at key releases and focus changes as the on-screen field does.
class AmountFieldModel : public AmountField {
public:
    enum class Key { Other, Enter, Space };

    AmountFieldModel(int decimals, bool readOnly, Separators separators);

    const std::string& text() const { return m_text; }
    std::string amountText() const override { return m_text; }
    int decimals() const override { return m_decimals; }
    bool isReadOnly() const override { return m_readOnly; }
    const Separators& separators() const override { return m_separators; }

    std::size_t caret() const { return m_caret; }
    bool hasSelection() const { return m_selected; }

    // Raised on every change of the text, inside the call that changed it.
    std::function<void()> onChange;
    // Raised on every key release while the field has the focus, before its own regrouping.
    std::function<void(Key)> onKeyUp;

    // The user's edit (typing, deleting, pasting, cutting) leaves this text with the caret at
    // `caret` (the end when npos) and nothing selected. Ignored in a read-only field.
    void edit(const std::string& text, std::size_t caret = std::string::npos);

    // Keys as the on-screen field takes them, under the same editing rules; false when the key
    // is refused (the field would beep). A paste types its UTF-8 characters one by one.
    bool type(std::string_view character);
    bool erase(bool forward);
    bool paste(std::string_view text);
    void moveCaret(std::size_t offset);

    void releaseKey(Key key);
    void gainFocus();
    void loseFocus();

protected:
    void replaceAmountText(const std::string& text) override;

private:
    void change(const std::string& text, std::size_t caret);
    EditState editState() const;
    void apply(const EditState& state);

    std::string m_text;
    std::size_t m_caret = 0;
    bool m_selected = false;
    int m_decimals;
    bool m_readOnly;
    Separators m_separators;
};

} // namespace tutarix
