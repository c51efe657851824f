#pragma once

#include <QAccessibleWidget>

namespace tutarix {

class AmountEdit;

// An amount field as a screen reader sees it: editable text named by its row and currency, its
// text, caret and selection as shown, described by what the window gives it (its row's amounts
// and words, see RowDescription).
// Writes go through the field's model and its rules, never past them, and like the actions only
// where the mouse and the keys could work the field now.
class AmountEditAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit AmountEditAccessible(AmountEdit* field);

    // Nothing below throws but a failed allocation: the reads only read the line edit, and the
    // writes and actions go to the field, which reports what its model and its slots throw.

    void* interface_cast(QAccessible::InterfaceType type) noexcept override;
    QString text(QAccessible::Text t) const noexcept override;
    void setText(QAccessible::Text t, const QString& text) noexcept override;
    QAccessible::State state() const noexcept override;

    QStringList actionNames() const noexcept override;
    void doAction(const QString& actionName) noexcept override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const noexcept override;
    int selectionCount() const noexcept override;
    void addSelection(int startOffset, int endOffset) noexcept override;
    void removeSelection(int selectionIndex) noexcept override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) noexcept override;
    int cursorPosition() const noexcept override;
    void setCursorPosition(int position) noexcept override;
    QString text(int startOffset, int endOffset) const noexcept override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const noexcept override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const noexcept override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const noexcept override;
    int characterCount() const noexcept override;
    QRect characterRect(int offset) const noexcept override;
    int offsetAtPoint(const QPoint& point) const noexcept override;
    void scrollToSubstring(int startIndex, int endIndex) noexcept override;
    QString attributes(int offset, int* startOffset, int* endOffset) const noexcept override;

    void deleteText(int startOffset, int endOffset) noexcept override;
    void insertText(int offset, const QString& text) noexcept override;
    void replaceText(int startOffset, int endOffset, const QString& text) noexcept override;

private:
    AmountEdit* field() const;
    // The characters [start, end), or none when the range is not within the text.
    QString range(int start, int end, int* startOffset, int* endOffset) const;
};

} // namespace tutarix
