#pragma once

#include "core/DisplayForm.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tutarix {

// A field's text with its selection [selectionStart, selectionEnd) and caret, as UTF-8 byte
// offsets; an empty selection has start == end.
struct EditState {
    std::string text;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
    std::size_t caret = 0;

    bool hasSelection() const { return selectionStart != selectionEnd; }
    friend bool operator==(const EditState&, const EditState&) = default;
};

// How a character comes into a field: typed on a key, or one of the characters of a paste.
enum class Entry { Key, Paste };

// The editing rules of an amount field. Each gives the state after the user's key, or nothing
// when the key is refused (the field beeps and changes nothing). Whatever they accept still
// reads as an amount, so a field never holds a text that cannot be read.
//
// Typed characters: digits, the decimal separator (one at most: typed before the one there, it
// moves the caret past it), "E" or "e" (one exponent) and "-", which toggles the sign of the
// number, or the exponent's where a character typed would go right after the "E" or after the
// "E" and its sign; over a selection that holds that sign, it leaves the sign standing for what
// replaces the selection. A digit typed before or after the lone 0 of a zero ("0", "0,00") takes
// its place. A field of two decimals never takes a third: a digit typed among full decimals
// overwrites the next one, and a key typed over a selection that holds the decimal separator
// keeps the separator with two zero decimals after it; a paste brings its own decimals and
// replaces the selection as it stands.
//
// A field of two decimals is converted through its TL twin at every key release and written
// back from it, so it takes nothing that the twin cannot give back: no exponent from a key (the
// release would drop it), no digit beyond the 15 significant ones of the twin's exponent form, a
// second decimal after 14 integer digits included, and no key that makes an exponent that
// stands there read more than two decimals. A paste converts once, at its end, and may bring an
// exponent.
std::optional<EditState> TypeCharacter(const EditState& state, std::string_view character,
                                       Decimals decimals, const Separators& s,
                                       Entry entry = Entry::Key);

enum class EraseDirection { Backward, Forward };

// Backspace (backward) and Delete (forward). Erasing a thousands separator erases the digit beyond
// it, since the separator would come back at the next regrouping. Unchanged when there is nothing
// to erase. A field of two decimals keeps to two: an erase that would make an exponent read more,
// or join its digits to the decimals, is refused.
std::optional<EditState> EraseCharacter(const EditState& state, EraseDirection direction,
                                        Decimals decimals, const Separators& s);

// What cut and copy put on the clipboard: the text without its thousands separators.
std::string WithoutThousands(std::string_view text, const Separators& s);

} // namespace tutarix
