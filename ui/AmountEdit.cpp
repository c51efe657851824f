/*
 * Turns keys, pasted text and menu commands into edits that keep the text an amount. An edit
 * starts from a snapshot made by editState(), goes through TypeCharacter() or EraseCharacter(),
 * and is either written back by apply() or refused with a beep. Thousands are regrouped when a key
 * is released, and the text is tidied when the focus leaves.
 */
#include "ui/AmountEdit.h"

#include "core/Regrouping.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <utility>

namespace tutarix {

namespace {

// The editing rules count UTF-8 bytes while Qt counts UTF-16 units. After "1" and a no-break space
// the Qt position is 2 but the byte offset is 3.
std::size_t utf8Offset(const QString& text, int position) {
    return static_cast<std::size_t>(text.left(position).toUtf8().size());
}

// The way back from bytes to Qt's units. An offset past the end is taken as the end; one inside a
// character would miscount, so offsets must fall between characters.
int qtPosition(const std::string& text, std::size_t offset) {
    return static_cast<int>(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(offset, text.size())))
            .size());
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

AmountEdit::AmountEdit(Separators separators, QWidget* parent)
    : QLineEdit(parent)
    , m_separators(std::move(separators)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAcceptDrops(false);
    // Only digits, separators, "-" and "E" are ever typed: no input method is needed.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The field starts as a formatted zero, not empty, and needs the separators to be set by now.
    setText(QString::fromStdString(FormatAmount(0, m_decimals, m_separators)));
}

std::string AmountEdit::amountText() const {
    return text().toStdString();
}

// The value is read before the new setting takes hold, since the text is its only record. Digits
// dropped by a shorter form do not come back later.
void AmountEdit::setDecimals(int decimals) {
    const Amount current = value();
    m_decimals = decimals;
    setValue(current);
}

void AmountEdit::replaceAmountText(const std::string& text) {
    setText(QString::fromStdString(text));
    emit changed();
}

EditState AmountEdit::editState() const {
    const QString current = text();
    EditState state;
    state.text = current.toStdString();
    state.caret = utf8Offset(current, cursorPosition());
    if (hasSelectedText()) {
        state.selectionStart = utf8Offset(current, selectionStart());
        state.selectionEnd = utf8Offset(current, selectionEnd());
    } else {
        // Qt reports -1 as the selection start when nothing is selected, so the caret stands in
        // for both ends.
        state.selectionStart = state.selectionEnd = state.caret;
    }
    return state;
}

// The text goes first because setText() moves the caret to the end and drops the selection.
// changed() comes last, so its listeners find the caret in place, and it is not sent when only the
// caret or selection moved.
void AmountEdit::apply(const EditState& state) {
    const QString next = QString::fromStdString(state.text);
    const bool textChanged = next != text();
    if (textChanged)
        setText(next);
    if (state.hasSelection()) {
        const int start = qtPosition(state.text, state.selectionStart);
        // Qt wants a start and a length, not two ends: 1 to 3 becomes start 1, length 2.
        setSelection(start, qtPosition(state.text, state.selectionEnd) - start);
    } else {
        setCursorPosition(qtPosition(state.text, state.caret));
    }
    if (textChanged)
        emit changed();
}

void AmountEdit::refuse() {
    QApplication::beep();
    emit refused();
}

// Each character as if typed, in order; one beep for all that were refused.
void AmountEdit::typeText(const QString& text) {
    if (isReadOnly()) {
        refuse();
        return;
    }
    bool anyRefused = false;
    // Goes by whole code points, so a character outside the basic plane is judged once, not as two
    // halves. The state is read anew each time because the character before may have changed it.
    for (const char32_t c : text.toUcs4()) {
        const std::string character = QString::fromUcs4(&c, 1).toStdString();
        if (const auto next = TypeCharacter(editState(), character, m_decimals, m_separators))
            apply(*next);
        else
            anyRefused = true;
    }
    if (anyRefused)
        refuse();
}

void AmountEdit::erase(bool forward) {
    if (isReadOnly()) {
        refuse();
        return;
    }
    if (const auto next = EraseCharacter(editState(), forward, m_separators))
        apply(*next);
    else
        refuse();
}

// Copies the number without its grouping: with "." for thousands, "1.234,50" is copied as
// "1234,50". This works in a read-only field too.
void AmountEdit::copySelection() {
    if (hasSelectedText()) {
        QApplication::clipboard()->setText(
            QString::fromStdString(WithoutThousands(selectedText().toStdString(), m_separators)));
    }
}

void AmountEdit::cutSelection() {
    if (!hasSelectedText())
        return;
    // Checked before copying, so a refused cut leaves the clipboard as it was.
    if (isReadOnly()) {
        refuse();
        return;
    }
    copySelection();
    erase(false);
}

void AmountEdit::pasteFrom(QClipboard::Mode mode) {
    typeText(QApplication::clipboard()->text(mode));
}

// The order of the tests matters: the clipboard shortcuts come first, so one that uses Delete or
// Insert with a modifier is not taken for plain editing.
void AmountEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copySelection();
    } else if (event == QKeySequence::Cut) {
        cutSelection();
    } else if (event == QKeySequence::Paste) {
        pasteFrom();
    } else if (isEnter(event->key())) {
        // Not a character of an amount; the window has no default button to press either.
        refuse();
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        erase(false);
    } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        erase(true);
    } else if (const QString typed = event->text(); !typed.isEmpty() && typed.at(0).isPrint()) {
        typeText(typed);
    } else {
        // Moving the caret and selecting are the line edit's; any other edit it would make
        // (undo, deleting words) is refused.
        const QString before = text();
        const int caret = cursorPosition();
        QLineEdit::keyPressEvent(event);
        if (text() != before) {
            // setText() moves the caret to the end, so the caret is put back after it. changed()
            // is not sent, as the text ends up as it began.
            setText(before);
            setCursorPosition(caret);
            refuse();
        }
    }
}

void AmountEdit::keyReleaseEvent(QKeyEvent* event) {
    // Holding a key down repeats its press, not its release.
    if (event->isAutoRepeat()) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    emit keyReleased(event->key(), event->modifiers());
    // Regrouping would drop the selection, so it waits for a release with none.
    if (hasSelectedText())
        return;
    const std::string current = amountText();
    const std::string display = FormatAmount(value(), m_decimals, m_separators);
    const bool enterOrSpace = isEnter(event->key()) || event->key() == Qt::Key_Space;
    if (NeedsRegrouping(current, display, m_separators.thousands, enterOrSpace)) {
        EditState regrouped;
        regrouped.text = display;
        // The caret is worked out from the old text and old offset, so this must come before
        // apply(). Three equal offsets mean no selection.
        regrouped.caret = regrouped.selectionStart = regrouped.selectionEnd =
            CaretAfterRegrouping(current, editState().caret, display, m_separators);
        apply(regrouped);
    }
}

void AmountEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A closing popup, such as the context menu, hands the focus back; selecting all then would
    // lose the user's selection.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    selectAll();
    // Qt gives the focus before it delivers the click. The flag makes the handlers below swallow
    // that press, drag and release, which would otherwise replace the full selection with a caret.
    m_selectingOnClick = event->reason() == Qt::MouseFocusReason;
}

void AmountEdit::focusOutEvent(QFocusEvent* event) {
    // The release may never arrive here once the focus is gone, and a flag left set would swallow
    // a later click.
    m_selectingOnClick = false;
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    const std::string tidy = TidyForm(amountText(), m_decimals, m_separators);
    if (tidy != amountText())
        replaceAmountText(tidy);
}

void AmountEdit::mousePressEvent(QMouseEvent* event) {
    if (m_selectingOnClick) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void AmountEdit::mouseMoveEvent(QMouseEvent* event) {
    if (m_selectingOnClick) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void AmountEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (m_selectingOnClick) {
        m_selectingOnClick = false;
        event->accept();
        return;
    }
    // Pastes the primary selection through typeText(), since the line edit's own middle-click
    // paste would go around the editing rules.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Replaces the line edit's standard menu, whose commands would edit the text without the rules.
void AmountEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const bool selection = hasSelectedText();
    const bool editable = !isReadOnly();
    menu.addAction(tr("Kes"), this, &AmountEdit::cutSelection)->setEnabled(selection && editable);
    menu.addAction(tr("Kopyala"), this, &AmountEdit::copySelection)->setEnabled(selection);
    menu.addAction(tr("Yapıştır"), this, [this] { pasteFrom(); })->setEnabled(editable);
    menu.addSeparator();
    menu.addAction(tr("Tümünü Seç"), this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

} // namespace tutarix
