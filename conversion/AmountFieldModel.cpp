#include "conversion/AmountFieldModel.h"
#include "core/AmountReading.h"
#include "core/DisplayForm.h"

#include <algorithm>
#include <utility>

namespace tutarix {

namespace {

// The length of the UTF-8 character that starts at `at`: its lead byte and continuation bytes.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    // Starts at one, so a stray continuation byte still moves the caller's loop forward. A lead
    // byte followed by two continuation bytes gives 3.
    std::size_t n = 1;
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// A caret past the end is clamped to it, so npos means the end of the text.
EditState CaretAt(std::string text, std::size_t caret) {
    EditState state;
    state.text = std::move(text);
    state.caret = state.selectionStart = state.selectionEnd = std::min(caret, state.text.size());
    return state;
}

} // namespace

AmountFieldModel::AmountFieldModel(Decimals decimals, Editing editing, Separators separators)
    : m_decimals(decimals)
    , m_editing(editing)
    , m_separators(std::move(separators)) {
    // The state is set directly rather than through apply, so the first zero raises no event.
    std::string zero = FormatAmount(0, m_decimals, m_separators);
    m_state = CaretAt(std::move(zero), std::string::npos);
}

// Reads the text at most once between changes; apply drops the reading when the text changes.
Amount AmountFieldModel::value() const {
    if (!m_value)
        m_value = ReadAmount(m_state.text, m_separators);
    return *m_value;
}

void AmountFieldModel::setValue(Amount x) {
    std::string form = formOf(x);
    if (form != m_state.text && !signAwaitsDigits(x))
        replaceText(std::move(form), TextChange::Write);
}

// "-" typed first, over a zero or in an empty text, is the sign of the digits still to come: a
// write of zero into the field being typed in (a key release in a YTL field writes it back from
// its TL twin) leaves it standing, with the selection that the digits will replace.
bool AmountFieldModel::signAwaitsDigits(Amount x) const {
    return x == 0 && m_focused && !isReadOnly() && m_state.text.starts_with('-') && value() == 0;
}

std::string AmountFieldModel::formOf(Amount x) const {
    // An exponent already in the text, or a field not being typed in, gives the display form.
    const bool typingPlainly = m_focused && !isReadOnly() && !HasExponent(m_state.text);
    return FormatAmount(x, m_decimals, m_separators,
                        typingPlainly ? Notation::Plain : Notation::Display);
}

Typed AmountFieldModel::typeText(std::string_view utf8) {
    return typeCharacters(utf8, Entry::Key);
}

Typed AmountFieldModel::paste(std::string_view utf8) {
    const Typed typed = typeCharacters(utf8, Entry::Paste);
    endEditUnlessAKeyIsDown();
    return typed;
}

bool AmountFieldModel::replace(std::size_t start, std::size_t end, std::string_view utf8) {
    if (isReadOnly())
        return false;
    const EditState before = m_state;
    // Typing and erasing act on the selection, so the range is selected first. A non-empty text
    // fails only if a character was refused and the text came out as it was; when some characters
    // are taken, the write succeeds.
    select(start, end, end);
    if (utf8.empty() ? !hasSelection() || !erase(EraseDirection::Backward)
                     : !typeCharacters(utf8, Entry::Paste) && m_state.text == before.text) {
        apply(before);
        return false;
    }
    endEditAtOnce();
    return true;
}

// A read-only field refuses the whole text at once, as one character.
Typed AmountFieldModel::typeCharacters(std::string_view utf8, Entry entry) {
    if (isReadOnly())
        return {1};
    Typed typed;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = CharacterLength(utf8, i);
        typed.refused += typeCharacter(utf8.substr(i, n), entry) ? 0 : 1;
        i += n;
    }
    if (entry == Entry::Paste)
        roundPastedDecimals();
    return typed;
}

// A field of two decimals goes on with the amount it shows, rounded to two decimals; a pasted
// exponent may read more of them (1,5E-3). The text takes its display form before the paste
// converts, so that the amount converted is the one shown: the TL twin of the amount it reads
// would not give back what the field shows.
void AmountFieldModel::roundPastedDecimals() {
    if (m_decimals != Decimals::Two)
        return;
    std::string shown = FormatAmount(value(), m_decimals, m_separators);
    if (ReadAmount(shown, m_separators) != value())
        replaceText(std::move(shown), TextChange::Edit);
}

bool AmountFieldModel::typeCharacter(std::string_view character, Entry entry) {
    const auto refused = [&](const std::pair<Entry, std::string>& r) {
        return r.first == entry && r.second == character;
    };
    // A refusal holds only for the same state and kind of entry, so apply empties this list on
    // every change of state, even a move of the caret.
    if (std::find_if(m_refused.begin(), m_refused.end(), refused) != m_refused.end())
        return false;
    auto next = TypeCharacter(m_state, character, m_decimals, m_separators, entry);
    if (!next) {
        m_refused.emplace_back(entry, character);
        return false;
    }
    apply(std::move(*next));
    return true;
}

void AmountFieldModel::endEditUnlessAKeyIsDown() {
    if (!m_keys->any())
        endEditAtOnce();
}

void AmountFieldModel::endEdit() {
    // The flag is cleared before the handler runs, so a handler that throws or ends the edit
    // itself does not raise the event twice.
    if (!std::exchange(m_editPending, false))
        return;
    if (onEditEnded)
        onEditEnded();
}

// An edit ended at once takes the form that a key release would give the text, or leaving the
// field where it does not have the focus. Not where the focus goes: another window taking the
// activation (an error box among them) leaves the text as it stands.
void AmountFieldModel::endEditAtOnce() {
    if (!m_editPending)
        return;
    endEdit();
    if (m_focused)
        regroup(ReleasedKey::Other);
    else
        tidy();
}

bool AmountFieldModel::typeDecimalSeparator() {
    return static_cast<bool>(typeText(m_separators.decimal));
}

bool AmountFieldModel::erase(EraseDirection direction) {
    if (isReadOnly())
        return false;
    auto next = EraseCharacter(m_state, direction, m_decimals, m_separators);
    if (!next)
        return false;
    apply(std::move(*next));
    return true;
}

bool AmountFieldModel::pressEnter() {
    return false;
}

std::string AmountFieldModel::copy() const {
    const std::string_view selected =
        std::string_view(m_state.text)
            .substr(m_state.selectionStart, m_state.selectionEnd - m_state.selectionStart);
    return WithoutThousands(selected, m_separators);
}

bool AmountFieldModel::cut(const std::function<void(const std::string&)>& toClipboard) {
    if (!hasSelection())
        return true;
    if (isReadOnly())
        return false;
    // The copy must come first, as erasing removes the selected text.
    toClipboard(copy());
    const bool erased = erase(EraseDirection::Backward);
    endEditUnlessAKeyIsDown();
    return erased;
}

// The ends may come in either order and beyond the text: in a text of 4 bytes, select(9, 2, 9)
// selects [2, 4) with the caret at 4.
void AmountFieldModel::select(std::size_t start, std::size_t end, std::size_t caret) {
    const std::size_t size = m_state.text.size();
    EditState next = m_state;
    next.selectionStart = std::min({start, end, size});
    next.selectionEnd = std::min(std::max(start, end), size);
    next.caret = std::min(caret, size);
    apply(std::move(next));
}

void AmountFieldModel::selectAll() {
    select(0, m_state.text.size(), m_state.text.size());
}

void AmountFieldModel::pressKey() {
    m_keys->press();
}

// A release reaches the field that has the focus; one handed to a field without it is up all the
// same, and is no key release of that field's.
void AmountFieldModel::releaseKey(ReleasedKey key) {
    if (!m_keys->release() || !m_focused)
        return;
    m_editPending = false;
    if (onKeyUp)
        onKeyUp(key);
    regroup(key);
}

void AmountFieldModel::regroup(ReleasedKey key) {
    // The new state would have no selection, so a text with one is left alone.
    if (hasSelection())
        return;
    const std::string& text = m_state.text;
    std::string regrouped = RegroupedForm(text, value(), m_decimals, m_separators);
    if (NeedsRegrouping(text, regrouped, m_separators.thousands, key)) {
        const std::size_t caret =
            CaretAfterRegrouping(text, m_state.caret, regrouped, m_separators);
        apply(CaretAt(std::move(regrouped), caret), TextChange::Regroup);
    }
}

void AmountFieldModel::focusIn(FocusReason reason) {
    m_focused = true;
    if (reason == FocusReason::Popup || reason == FocusReason::ActiveWindow) {
        // Keys pressed in the other window come up here without having gone down here.
        m_keys->clear();
        return;
    }
    // The press of a Tab that moved the focus here went to the field before (which counted it,
    // where a window's fields share their keys); its release is ours.
    if (reason == FocusReason::Tab || reason == FocusReason::Backtab)
        m_keys->holdAtLeastOne();
    selectAll();
}

// The edit ends last: a conversion that fails there leaves the field left all the same.
void AmountFieldModel::focusOut(FocusReason reason) {
    if (reason == FocusReason::Popup || reason == FocusReason::ActiveWindow) {
        // The other window takes the keyboard: what comes up there is not seen here.
        m_keys->clear();
    } else {
        m_focused = false;
        setCaret(m_state.caret);
        tidy();
    }
    endEdit();
}

void AmountFieldModel::tidy() {
    std::string tidy = TidyForm(m_state.text, m_decimals, m_separators);
    if (tidy != m_state.text)
        replaceText(std::move(tidy), TextChange::Tidy);
}

void AmountFieldModel::replaceText(std::string text, TextChange change) {
    const std::size_t caret =
        m_focused ? CaretAfterRegrouping(m_state.text, m_state.caret, text, m_separators)
                  : std::string::npos;
    apply(CaretAt(std::move(text), caret), change);
}

void AmountFieldModel::apply(EditState next, TextChange change) {
    if (next == m_state)
        return;
    // Compared before the move, since afterwards the old text is gone.
    const bool textChanged = next.text != m_state.text;
    m_state = std::move(next);
    if (textChanged) {
        // The old reading must go before onChange, whose handlers read value().
        m_value.reset();
        m_lastChange = change;
        // A write, regrouping or tidying neither starts a pending edit nor ends one.
        m_editPending = m_editPending || change == TextChange::Edit;
    }
    m_refused.clear();
    // The view is told before onChange, so it shows the new text even if a handler throws.
    if (m_view)
        m_view->showState();
    if (textChanged && onChange)
        onChange();
}

} // namespace tutarix
