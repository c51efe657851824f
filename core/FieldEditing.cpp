#include "core/FieldEditing.h"

#include "core/AmountReading.h"
#include "core/ConversionError.h"
#include "core/Digits.h"
#include "core/DisplayForm.h"
#include "core/Regrouping.h"
#include "core/SeparatorScanner.h"

#include <algorithm>

namespace tutarix {

namespace {

constexpr int FixedDecimals = 2;

// The state with [from, to) replaced by `insert` and the caret right after it.
EditState Replaced(const EditState& state, std::size_t from, std::size_t to,
                   std::string_view insert) {
    EditState next;
    next.text = state.text.substr(0, from);
    next.text += insert;
    next.text += state.text.substr(to);
    // The selection collapses onto the caret, so no old offset is left pointing past a text that
    // became shorter.
    next.caret = next.selectionStart = next.selectionEnd = from + insert.size();
    return next;
}

// The bool serves as an offset: 1 past a leading minus, otherwise 0, also for the empty text.
std::size_t MantissaStart(const std::string& text) {
    return !text.empty() && text[0] == '-';
}

// The number of decimals of a text, and where they start and end (npos without a separator).
// The reading ignores thousands separators, which a decimal separator typed among grouped digits
// leaves after it: the digits beyond them are decimals too.
struct Fraction {
    std::size_t start = std::string::npos;
    std::size_t end = std::string::npos;
    std::size_t digits = 0;
};

Fraction FractionOf(const std::string& text, const Separators& s) {
    Fraction f;
    const std::size_t at = text.find(s.decimal);
    if (at == std::string::npos)
        return f;
    f.start = at + s.decimal.size();
    const SeparatorScanner thousands(s.thousands);
    std::size_t i = f.start;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            ++f.digits;
            ++i;
        } else if (thousands.startsAt(text, i)) {
            i += thousands.size();
        } else {
            break;
        }
    }
    f.end = i;
    return f;
}

// A digit typed after a lone leading zero takes its place: "0" and 5 give "5", not "05".
void DropLeadingZero(EditState& state) {
    const std::size_t m = MantissaStart(state.text);
    // The zero goes only when a digit follows it, so "0" and "0,5" keep theirs, while "-05"
    // becomes "-5".
    if (state.text.size() > m + 1 && state.text[m] == '0' && IsDigit(state.text[m + 1])) {
        state.text.erase(m, 1);
        if (state.caret > m)
            state.caret = state.selectionStart = state.selectionEnd = state.caret - 1;
    }
}

// Where a typed character goes: over the selection, or at the caret.
std::size_t InsertionPoint(const EditState& state) {
    return state.hasSelection() ? state.selectionStart : state.caret;
}

// Where the sign of the exponent stands, or would stand: right after its "E". A "-" typed there,
// or right after the sign that stands there, is the exponent's.
std::optional<std::size_t> ExponentSignPlace(std::string_view text, std::size_t at) {
    const std::size_t e = text.find_first_of("Ee");
    if (e == std::string_view::npos)
        return std::nullopt;
    const std::size_t place = e + 1;
    const bool hasSign = place < text.size() && (text[place] == '-' || text[place] == '+');
    if (at == place || (hasSign && at == place + 1))
        return place;
    return std::nullopt;
}

// "-" toggles the sign that stands at `place`, the number's at its start or the exponent's after
// its "E": the characters after the sign keep the caret and the selection, so that the digits
// typed next replace what was selected and keep the sign. Where the selection holds that "-"
// (the whole text selected, a negative amount), the "-" is the sign of what will replace it:
// it stays, and the selection starts after it.
std::optional<EditState> ToggledSign(const EditState& state, std::size_t place,
                                     const Separators& s) {
    EditState next = state;
    const char there = place < state.text.size() ? state.text[place] : '\0';
    if (there == '-' && state.hasSelection() && state.selectionStart == place) {
        next.selectionStart = place + 1;
        next.caret = std::max(next.caret, place + 1);
        return next;
    }
    if (there == '+') {
        next.text[place] = '-';
    } else {
        const bool negative = there == '-';
        if (negative)
            next.text.erase(place, 1);
        else
            next.text.insert(place, 1, '-');
        const auto shift = [&](std::size_t& at) {
            if (!negative && at >= place)
                ++at;
            else if (negative && at > place)
                --at;
        };
        shift(next.caret);
        shift(next.selectionStart);
        shift(next.selectionEnd);
    }
    if (!IsReadable(next.text, s))
        return std::nullopt;
    return next;
}

// A field's zero as it shows it, "0" or "0,00", after its sign if any: the first digit typed
// before or after its 0 takes the 0's place.
bool IsLoneZero(std::string_view text, std::size_t mantissa, Decimals decimals,
                const Separators& s) {
    const std::string_view number = text.substr(mantissa);
    if (decimals == Decimals::AsNeeded)
        return number == "0";
    return number.size() == 1 + s.decimal.size() + FixedDecimals && number.starts_with('0') &&
           number.substr(1, s.decimal.size()) == s.decimal && number.ends_with("00");
}

// Replaces everything from the start of the selection to the end of the text: with ",3" selected
// in "12,34", typing 5 gives "125,00" and the caret stands after the 5.
std::optional<EditState> TypedOverSeparator(const EditState& state, std::string_view character,
                                            const Separators& s) {
    // The selection holds the decimal separator of a two-decimal field: the separator stays,
    // with two zero decimals, right after what is typed.
    EditState next = Replaced(state, state.selectionStart, state.text.size(), character);
    if (character != s.decimal) {
        next.text += s.decimal;
        next.text += std::string(FixedDecimals, '0');
    } else {
        next.text += std::string(FixedDecimals, '0');
    }
    return next;
}

// Whether the significant digits of a two-decimal text come back whole from its TL twin: at most
// as many as the twin's exponent form shows. The field's own display form keeps as many (with 14
// integer digits it rounds to one decimal), so a digit typed is kept as it is or refused.
bool TwinKeepsDigits(std::string_view text, const Separators& s) {
    const SeparatorScanner thousands(s.thousands);
    const SeparatorScanner decimal(s.decimal);
    int significant = 0;
    int zerosAfterLast = 0;
    bool leading = true;
    for (std::size_t i = text.starts_with('-') ? 1 : 0; i < text.size();) {
        if (thousands.startsAt(text, i)) {
            i += thousands.size();
            continue;
        }
        if (decimal.startsAt(text, i)) {
            i += decimal.size();
            continue;
        }
        const char c = text[i++];
        if (!IsDigit(c))
            break;
        leading = leading && c == '0';
        if (leading)
            continue;
        if (c == '0') {
            ++zerosAfterLast;
        } else {
            significant += zerosAfterLast + 1;
            zerosAfterLast = 0;
        }
    }
    return significant <= ExponentFormDigits;
}

// Whether a two-decimal field's text reads what its display form shows. A text with an exponent
// may read more decimals than the two shown: a negative exponent moves the mantissa's digits
// past them.
bool ReadsAsShown(std::string_view text, const Separators& s) {
    if (!HasExponent(text))
        return true;
    const Amount x = ReadAmount(text, s);
    return ReadAmount(FormatAmount(x, Decimals::Two, s), s) == x;
}

} // namespace

std::optional<EditState> TypeCharacter(const EditState& state, std::string_view character,
                                       Decimals decimals, const Separators& s, Entry entry) {
    const bool twoDecimals = decimals == Decimals::Two;
    if (character == "-") {
        const std::size_t at = InsertionPoint(state);
        auto next = ToggledSign(state, ExponentSignPlace(state.text, at).value_or(0), s);
        if (next && twoDecimals && entry == Entry::Key && !ReadsAsShown(next->text, s))
            return std::nullopt;
        return next;
    }

    const bool digit = character.size() == 1 && IsDigit(character[0]);
    const bool separator = character == s.decimal;
    const bool exponent = character == "E" || character == "e";
    if (!digit && !separator && !exponent)
        return std::nullopt;
    if (twoDecimals && exponent && entry == Entry::Key)
        return std::nullopt;

    const std::size_t from = state.hasSelection() ? state.selectionStart : state.caret;
    const std::size_t to = state.hasSelection() ? state.selectionEnd : state.caret;
    const std::string_view selected = std::string_view(state.text).substr(from, to - from);
    const std::string_view kept = std::string_view(state.text).substr(0, from);
    const std::string_view rest = std::string_view(state.text).substr(to);

    if (separator && kept.find(s.decimal) != std::string_view::npos)
        return std::nullopt;
    if (const std::size_t at = rest.find(s.decimal); separator && at != std::string_view::npos) {
        if (state.hasSelection())
            return std::nullopt;
        // Typed before the separator that is there, it moves the caret to the decimals.
        EditState next = state;
        next.caret = next.selectionStart = next.selectionEnd = to + at + s.decimal.size();
        return next;
    }
    if (exponent && (kept.find_first_of("Ee") != std::string_view::npos ||
                     rest.find_first_of("Ee") != std::string_view::npos))
        return std::nullopt;

    const std::size_t mantissa = MantissaStart(state.text);
    EditState next;
    if (twoDecimals && entry == Entry::Key && selected.find(s.decimal) != std::string_view::npos) {
        next = *TypedOverSeparator(state, character, s);
    } else if (digit && !state.hasSelection() &&
               (state.caret == mantissa || state.caret == mantissa + 1) &&
               IsLoneZero(state.text, mantissa, decimals, s)) {
        next = Replaced(state, mantissa, mantissa + 1, character);
    } else {
        next = Replaced(state, from, to, character);
    }
    if (separator && next.caret == MantissaStart(next.text) + character.size()) {
        // A separator typed first gets its zero: ",5" is typed as "0,5".
        next = Replaced(next, next.caret - character.size(), next.caret - character.size(), "0");
        next.caret = next.selectionStart = next.selectionEnd = next.caret + character.size();
    }
    if (digit)
        DropLeadingZero(next);

    if (twoDecimals) {
        const Fraction f = FractionOf(next.text, s);
        if (f.digits > FixedDecimals) {
            // Among full decimals a digit overwrites the one after the caret, if there is one. A
            // selection over an exponent's "E" would leave its digits among the decimals.
            const std::size_t after = next.caret;
            if (!digit || f.digits > FixedDecimals + 1 || after >= f.end ||
                !IsDigit(next.text[after]))
                return std::nullopt;
            next.text.erase(after, 1);
        }
        if (digit && !TwinKeepsDigits(next.text, s))
            return std::nullopt;
    }
    if (!IsReadable(next.text, s))
        return std::nullopt;
    // A paste goes on with its amount rounded as shown, once at its end.
    if (twoDecimals && entry == Entry::Key && !ReadsAsShown(next.text, s))
        return std::nullopt;
    return next;
}

std::optional<EditState> EraseCharacter(const EditState& state, EraseDirection direction,
                                        Decimals decimals, const Separators& s) {
    EditState next;
    if (state.hasSelection()) {
        next = Replaced(state, state.selectionStart, state.selectionEnd, "");
    } else {
        const std::string_view text = state.text;
        std::size_t from = state.caret;
        std::size_t to = state.caret;
        const SeparatorScanner thousands(s.thousands);
        const SeparatorScanner separators[] = {thousands, SeparatorScanner(s.decimal)};
        // One step over a separator of one or more bytes, or over one byte.
        const auto stepBack = [&](std::size_t at) {
            for (const SeparatorScanner& sep : separators) {
                if (sep.endsAt(text, at))
                    return at - sep.size();
            }
            return at - 1;
        };
        const auto stepForward = [&](std::size_t at) {
            for (const SeparatorScanner& sep : separators) {
                if (sep.startsAt(text, at))
                    return at + sep.size();
            }
            return at + 1;
        };
        if (direction == EraseDirection::Forward) {
            if (to >= text.size())
                return state;
            if (thousands.startsAt(text, to))
                from = to = to + thousands.size();
            if (to >= text.size())
                return state;
            to = stepForward(to);
        } else {
            if (from == 0)
                return state;
            if (thousands.endsAt(text, from))
                from = to = from - thousands.size();
            if (from == 0)
                return state;
            from = stepBack(from);
        }
        next = Replaced(state, from, to, "");
    }
    if (!IsReadable(next.text, s))
        return std::nullopt;
    // Erasing the "E" of an exponent would join its digits to the number's, among the decimals or
    // beyond those that the TL twin keeps, and a digit of a negative exponent would move them.
    if (decimals == Decimals::Two &&
        (FractionOf(next.text, s).digits > FixedDecimals || !ReadsAsShown(next.text, s) ||
         (HasExponent(state.text) && !HasExponent(next.text) && !TwinKeepsDigits(next.text, s))))
        return std::nullopt;
    return next;
}

std::string WithoutThousands(std::string_view text, const Separators& s) {
    // Sized for a text without separators, the longest result copyWithout can write, then cut to
    // what was written.
    std::string out(text.size(), '\0');
    const char* const end = SeparatorScanner(s.thousands).copyWithout(text, out.data());
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

} // namespace tutarix
