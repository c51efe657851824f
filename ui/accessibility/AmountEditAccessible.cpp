#include "ui/accessibility/AmountEditAccessible.h"

#include "ui/accessibility/MouseReach.h"
#include "ui/accessibility/OnceAnswered.h"
#include "ui/controls/AmountEdit.h"

#include <QFontMetrics>

#include <algorithm>

namespace tutarix {

AmountEditAccessible::AmountEditAccessible(AmountEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

AmountEdit* AmountEditAccessible::field() const {
    return static_cast<AmountEdit*>(widget());
}

void* AmountEditAccessible::interface_cast(QAccessible::InterfaceType type) noexcept {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AmountEditAccessible::text(QAccessible::Text t) const noexcept {
    switch (t) {
    case QAccessible::Value:
        return field()->text();
    default:
        return QAccessibleWidget::text(t);
    }
}

void AmountEditAccessible::setText(QAccessible::Text t, const QString& text) noexcept {
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

// As Qt has always shown a line edit, but either editable or read-only, never both: a screen
// reader that reads "editable" offers to edit a balance that takes no typing.
QAccessible::State AmountEditAccessible::state() const noexcept {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

// An action the mouse could not take now is not offered, so that what is offered always works.
QStringList AmountEditAccessible::actionNames() const noexcept {
    return MouseCanReach(*field()) ? QAccessibleWidget::actionNames() : QStringList();
}

// Done once the screen reader has its answer: the field that the focus leaves shows its amount in
// full and converts it, which may fail, and the error box would hold the answer back.
void AmountEditAccessible::doAction(const QString& actionName) noexcept {
    if (actionNames().contains(actionName))
        ActOnceAnswered(*field(), [this, actionName] { QAccessibleWidget::doAction(actionName); });
}

void AmountEditAccessible::selection(int selectionIndex, int* startOffset,
                                     int* endOffset) const noexcept {
    *startOffset = *endOffset = -1;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int AmountEditAccessible::selectionCount() const noexcept {
    return field()->hasSelectedText() ? 1 : 0;
}

// Selecting and moving the caret are the line edit's, and its model follows them.
void AmountEditAccessible::addSelection(int startOffset, int endOffset) noexcept {
    if (selectionCount() == 0)
        setSelection(0, startOffset, endOffset);
}

void AmountEditAccessible::removeSelection(int selectionIndex) noexcept {
    if (selectionIndex == 0)
        field()->deselect();
}

void AmountEditAccessible::setSelection(int selectionIndex, int startOffset,
                                        int endOffset) noexcept {
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    const int start = std::clamp(startOffset, 0, count);
    field()->setSelection(start, std::clamp(endOffset, 0, count) - start);
}

int AmountEditAccessible::cursorPosition() const noexcept {
    return field()->cursorPosition();
}

void AmountEditAccessible::setCursorPosition(int position) noexcept {
    field()->setCursorPosition(position);
}

QString AmountEditAccessible::text(int startOffset, int endOffset) const noexcept {
    int start = 0;
    int end = 0;
    return range(startOffset, endOffset, &start, &end);
}

QString AmountEditAccessible::range(int start, int end, int* startOffset, int* endOffset) const {
    if (start < 0 || start >= end || end > characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = start;
    *endOffset = end;
    return field()->text().mid(start, end - start);
}

// An amount is one word, one sentence and one line. Qt's own search for boundaries never ends
// when asked for the word at the end of the text, which is where a field's caret mostly stands.
QString AmountEditAccessible::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const noexcept {
    if (boundaryType == QAccessible::CharBoundary)
        return range(offset - 1, offset, startOffset, endOffset);
    return range(0, 0, startOffset, endOffset);
}

QString AmountEditAccessible::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const noexcept {
    if (boundaryType == QAccessible::CharBoundary)
        return range(offset + 1, offset + 2, startOffset, endOffset);
    return range(0, 0, startOffset, endOffset);
}

QString AmountEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const noexcept {
    if (boundaryType == QAccessible::CharBoundary)
        return range(offset, offset + 1, startOffset, endOffset);
    const int count = characterCount();
    return offset >= 0 && offset <= count ? range(0, count, startOffset, endOffset)
                                          : range(0, 0, startOffset, endOffset);
}

int AmountEditAccessible::characterCount() const noexcept {
    return static_cast<int>(field()->text().size());
}

QRect AmountEditAccessible::characterRect(int offset) const noexcept {
    if (offset < 0 || offset >= characterCount())
        return {};
    const AmountEdit* edit = field();
    const QFontMetrics metrics = edit->fontMetrics();
    const QString text = edit->text();
    const int left = edit->textLeft() + metrics.horizontalAdvance(text.left(offset));
    const int width = metrics.horizontalAdvance(text.left(offset + 1)) -
                      metrics.horizontalAdvance(text.left(offset));
    const QRect room = edit->textRoom();
    const int top = room.top() + (room.height() - metrics.height() + 1) / 2;
    return {edit->mapToGlobal(QPoint(left, top)), QSize(width, metrics.height())};
}

// The character whose box holds the point, found by halving: a YTL field may hold thousands.
int AmountEditAccessible::offsetAtPoint(const QPoint& point) const noexcept {
    const int count = characterCount();
    if (count == 0)
        return -1;
    const QRect first = characterRect(0);
    const QRect last = characterRect(count - 1);
    if (point.y() < first.top() || point.y() > first.bottom() || point.x() < first.left() ||
        point.x() > last.right())
        return -1;
    int low = 0;
    int high = count - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (characterRect(middle).left() <= point.x())
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The line edit keeps the caret in sight; there is nothing else to scroll.
void AmountEditAccessible::scrollToSubstring(int, int) noexcept {}

QString AmountEditAccessible::attributes(int, int* startOffset, int* endOffset) const noexcept {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AmountEditAccessible::deleteText(int startOffset, int endOffset) noexcept {
    replaceText(startOffset, endOffset, {});
}

void AmountEditAccessible::insertText(int offset, const QString& text) noexcept {
    replaceText(offset, offset, text);
}

void AmountEditAccessible::replaceText(int startOffset, int endOffset,
                                       const QString& text) noexcept {
    if (MouseCanReach(*field()))
        field()->replaceFromOutside(startOffset, endOffset, text);
}

} // namespace tutarix
