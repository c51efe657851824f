#pragma once

#include "conversion/AmountField.h"
#include "core/FieldEditing.h"

#include <QClipboard>
#include <QLineEdit>

namespace tutarix {

// A right-aligned one-line field for one amount. Its text is the record: `value()` reads it and
// `setValue()` writes the display form. Every keystroke goes through the field's editing rules,
// so the text always reads as an amount; refused keys beep.
//
// changed() is emitted on every change of the text, whatever its cause, before the call that
// changed it returns. keyReleased() is emitted on every key released while the field has the
// focus, before the field regroups its text at that release.
class AmountEdit : public QLineEdit, public AmountField {
    Q_OBJECT

public:
    explicit AmountEdit(Separators separators, QWidget* parent = nullptr);

    std::string amountText() const override;
    int decimals() const override { return m_decimals; }
    bool isReadOnly() const override { return QLineEdit::isReadOnly(); }
    const Separators& separators() const override { return m_separators; }

    // 2 for exactly two decimals, -1 for as many as fit; shows the value in the new form.
    void setDecimals(int decimals);

    void copySelection();
    void cutSelection();
    void pasteFrom(QClipboard::Mode mode = QClipboard::Clipboard);

signals:
    void changed();
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    // A key, character or command was refused with the warning beep.
    void refused();

protected:
    void replaceAmountText(const std::string& text) override;

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    EditState editState() const;
    void apply(const EditState& state);
    void typeText(const QString& text);
    void erase(bool forward);
    void refuse();

    Separators m_separators;
    int m_decimals = -1;
    // A click that gives the field the focus selects the whole text instead of placing the caret.
    bool m_selectingOnClick = false;
};

} // namespace tutarix
