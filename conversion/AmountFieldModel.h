#pragma once

#include "conversion/KeysDown.h"
#include "core/Amount.h"
#include "core/DisplayForm.h"
#include "core/FieldEditing.h"
#include "core/Regrouping.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tutarix {

enum class Editing { Editable, ReadOnly };

// How the focus came to a field or left it, as far as a field tells the ways apart.
enum class FocusReason { Tab, Backtab, Mouse, ActiveWindow, Popup, Other };

// What changed a field's text last: the user's edit, a write of an amount, the regrouping at a
// key release or the tidying on leaving the field.
enum class TextChange { Edit, Write, Regroup, Tidy };

// What became of the characters of a typing or a paste: how many of them the rules refused, each
// changing nothing. True where every one was taken.
struct Typed {
    std::size_t refused = 0;

    explicit operator bool() const { return refused == 0; }
};

// What shows a field on screen; told after every change of its text, caret or selection.
class AmountFieldView {
public:
    virtual void showState() = 0;

protected:
    ~AmountFieldView() = default;
};

// A numeric amount field: its text (the record), caret and selection, its settings, its editing
// rules and its two events. The on-screen field is a view over it that hands it the user's keys,
// clicks and focus changes and shows what it holds; the tests, the fuzzer and the command line
// drive it the same way without a screen.
//
// Positions are UTF-8 byte offsets into the text. Whatever the rules accept still reads as an
// amount, so a field never holds a text that cannot be read. An exception thrown by an event
// handler passes through the call that raised the event; what was done before it stays.
class AmountFieldModel {
public:
    AmountFieldModel(Decimals decimals, Editing editing, Separators separators);
    AmountFieldModel(const AmountFieldModel&) = delete;
    AmountFieldModel& operator=(const AmountFieldModel&) = delete;

    const std::string& text() const { return m_state.text; }
    std::size_t caret() const { return m_state.caret; }
    std::size_t selectionStart() const { return m_state.selectionStart; }
    std::size_t selectionEnd() const { return m_state.selectionEnd; }
    bool hasSelection() const { return m_state.hasSelection(); }
    const EditState& state() const { return m_state; }

    Decimals decimals() const { return m_decimals; }
    bool isReadOnly() const { return m_editing == Editing::ReadOnly; }
    const Separators& separators() const { return m_separators; }

    // What the text reads as; never changes the text.
    Amount value() const;
    // Stores the display form of x, replacing the text (and so raising the change event inside
    // this call) only when it differs from what stands there. No range check, no clamping. In
    // the field being typed in the caret stays on its digit, a plain text stays plain, and a
    // sign typed before a zero stays for the digits after it.
    void setValue(Amount x);

    // The user's keys. Each gives false when the field refuses (the view beeps); a refused
    // character changes nothing. Typing more than one character types them one by one, and
    // tells how many were refused.
    Typed typeText(std::string_view utf8);
    // A paste: its characters typed one by one over the selection, the first one taken replacing
    // it, and how many were refused. In a field of two decimals a paste that leaves a text
    // reading more of them (an exponent) is rounded to them, as the field shows it. One that no
    // key release here follows (by the menu, the mouse) ends the edit at once.
    Typed paste(std::string_view utf8);
    // A write from outside the keys and the mouse (a screen reader): [start, end) replaced as a
    // paste over it, and the edit ended. False, and nothing changed, on a read-only field or
    // when the rules refuse every character.
    bool replace(std::size_t start, std::size_t end, std::string_view utf8);
    bool erase(EraseDirection direction);
    // The keypad's decimal key types the decimal separator, whatever the keyboard layout.
    bool typeDecimalSeparator();
    // Enter is no character of an amount, and the window has no default button to press.
    bool pressEnter();
    // What copying puts on the clipboard: the selection without its thousands separators.
    std::string copy() const;
    // Copies the selection through `toClipboard`, then erases it; a cut that no key release here
    // follows ends the edit at once.
    bool cut(const std::function<void(const std::string&)>& toClipboard);

    // Where the user put the caret and the selection [start, end); the caret is at one end.
    void select(std::size_t start, std::size_t end, std::size_t caret);
    void setCaret(std::size_t caret) { select(caret, caret, caret); }
    void selectAll();

    // A key went down while the field had the focus (its repeats while held do not count).
    void pressKey();
    // A key came up while the field had the focus. It counts as the field's key release (the
    // key-up event, then the regrouping) for a key that went down in this field's window, in this
    // field or in another one (or the Tab whose press brought the focus here), but not for one
    // pressed in another window: a key that closes an error box as it goes down does not convert
    // again as it comes up here.
    void releaseKey(ReleasedKey key);
    // A key pressed while the field had the focus ran a shortcut of the window instead: the
    // keys held down for it (Ctrl) were the shortcut's, and their releases count for nothing.
    void takeShortcut() { m_keys->clear(); }
    // The fields of one window share the keys held down in it; a field alone holds its own.
    void shareKeys(KeysDown& keys) { m_keys = &keys; }

    // Tab, Backtab, a click or a program select the whole text; a change of the window's
    // activation (a box, the About window, another program) neither selects nor tidies, and a
    // popup menu of the field's own does nothing. The keys held down stay the window's as the
    // focus moves within it; another window or a popup menu takes them.
    void focusIn(FocusReason reason);
    // Leaving for another control of the window tidies the text to its display form. An edit
    // whose key comes up elsewhere ends here, whatever took the focus.
    void focusOut(FocusReason reason);
    bool hasFocus() const { return m_focused; }

    // Raised on every change of the text, whatever its cause, inside the call that changed it.
    std::function<void()> onChange;
    // Raised on every key release while the field has the focus, before its own regrouping.
    std::function<void(ReleasedKey)> onKeyUp;
    // Raised at the end of an edit of the user's that no key release here follows: a paste or a
    // cut by the menu or the mouse, a screen reader's write, a key whose release comes after
    // the focus left. The field converts then as at a key release; an edit that ends at once
    // is also regrouped as then, or tidied where the field does not have the focus.
    std::function<void()> onEditEnded;

    // What made the last change of the text.
    TextChange lastChange() const { return m_lastChange; }

    void setView(AmountFieldView* view) { m_view = view; }

private:
    bool typeCharacter(std::string_view character, Entry entry);
    Typed typeCharacters(std::string_view utf8, Entry entry);
    // A paste in a field of two decimals: the text rounded to them, as the field shows it, where
    // it reads more.
    void roundPastedDecimals();
    // Raises the edit's end unless a key release here is still to come.
    void endEditUnlessAKeyIsDown();
    void endEdit();
    void endEditAtOnce();
    // At a key release: the text regrouped where its thousands separators differ from its
    // display form's (or always on Enter and Space), every digit and the exponent kept.
    void regroup(ReleasedKey key);
    // On leaving the field: the display form of the reading.
    void tidy();
    // Takes the new state, shows it, and raises the change event when the text changed.
    void apply(EditState next, TextChange change = TextChange::Edit);
    // A text that replaces the whole one: the caret goes to the end, or in the field being
    // typed in stays on its digit.
    void replaceText(std::string text, TextChange change);
    // The form an amount is written in: plain while this field is being typed in plainly.
    std::string formOf(Amount x) const;
    // Whether a write of x leaves the text as it stands: a "-" typed over a zero.
    bool signAwaitsDigits(Amount x) const;

    EditState m_state;
    // The reading of the text, kept until the text changes: a conversion reads each of its
    // fields' amounts more than once.
    mutable std::optional<Amount> m_value;
    bool m_focused = false;
    // Keys gone down in the window and not yet up; a Tab that brought the focus counts as one.
    KeysDown m_ownKeys;
    KeysDown* m_keys = &m_ownKeys;
    // An edit of the user's changed the text, and no key-up event or edit's end followed yet.
    bool m_editPending = false;
    TextChange m_lastChange = TextChange::Write;
    // Characters refused since the state last changed: refused again without a second look,
    // so that a long paste does not read the whole text again for every refused character.
    std::vector<std::pair<Entry, std::string>> m_refused;
    Decimals m_decimals;
    Editing m_editing;
    Separators m_separators;
    AmountFieldView* m_view = nullptr;
};

} // namespace tutarix
