// The main window's amounts without a screen (the calculator whose models the window shows), under
// arbitrary keys, pastes and cuts by key and by the mouse, a screen reader's writes, focus changes
// of every kind and clicks on the balance caption. Checked as it happens:
// - every change of a text leaves it readable; a regrouping keeps its reading, a tidying gives the
//   display form's reading, and nothing but a conversion writes a read-only field;
// - when an operation finishes, its row's YTL reads its TL over 1,000,000 as shown with two
//   decimals (and, converted from YTL, its TL reads that YTL times 1,000,000 as shown), both
//   labels hold the words of their fields, and the balance is price less paid with its words;
// - a key release, a paste or cut by the mouse, a screen reader's write and the focus leaving
//   end a YTL edit and convert it; a stray release does nothing; a field left for another
//   control shows its display form, one left for another window or a popup is not tidied;
// - a refused write changes nothing, and a read-only field refuses every write;
// - a "-" typed toggles one sign alone, the exponent's where a character typed goes right after
//   its "E" (or its "E" and sign), else the number's, or leaves it standing where the selection
//   holds it; the selection stays on the same characters; a digit typed after a sign keeps it;
// - a paste taken whole over a field's whole text reads as the pasted text does, in a YTL field
//   rounded as it shows it;
// - a conversion from a YTL field writes it back with the amount it converted (unless a write
//   gave it more digits than its TL twin keeps), and the field being typed in with its sign
//   too, so that a digit typed there is kept or refused, never changed.
// After every step each field still holds what its last change event saw, a row left alone
// since its last conversion still holds its relations, and whenever no price or paid field has
// changed since the balance was last worked out, the balance row shows price less paid. Where
// no YTL edit waits for its conversion, the calculator says the rows are out of step (and the
// window refuses to copy them) exactly where a label does not hold its field's words or the
// balance is not price less paid.
#include "FuzzInput.h"

#include "core/AmountReading.h"
#include "core/ConversionError.h"
#include "core/DisplayForm.h"
#include "core/Regrouping.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"
#include "testing/TracedCalculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tutarix;

namespace {

const std::array<std::string_view, 22> Characters = {
    "0",       "1", "2", "3", "4",        "5",        "6",
    "7",       "8", "9", ",", ".",        "-",        "E",
    "e",       "a", " ", "+", "\xC5\x9F", "\xD9\xAB", "\xE2\x80\x99",
    "\xD9\xA1"};

// What pastes and writes are made of: digits, exponents with their signs, the separators of every
// set (so the other one's too), foreign characters, and UTF-8 cut short.
const std::array<std::string_view, 32> Pieces = {
    "0",        "1",        "2",     "3",   "4",   "5",          "6",
    "7",        "8",        "9",     "00",  "000", "9999999999", ",",
    ".",        "-",        "+",     "E",   "e",   "E-",         "e+",
    "E+",       "e-",       "E4932", " ",   "a",   "\xD9\xAB",   "\xE2\x80\x99",
    "\xC5\x9F", "\xD9\xA1", "\xD9",  "\x80"};

constexpr std::array<FocusReason, 6> Reasons = {FocusReason::Tab,   FocusReason::Backtab,
                                                FocusReason::Mouse, FocusReason::ActiveWindow,
                                                FocusReason::Popup, FocusReason::Other};

const char* ReasonName(FocusReason reason) {
    switch (reason) {
    case FocusReason::Tab:
        return "Tab";
    case FocusReason::Backtab:
        return "Backtab";
    case FocusReason::Mouse:
        return "Mouse";
    case FocusReason::ActiveWindow:
        return "ActiveWindow";
    case FocusReason::Popup:
        return "Popup";
    case FocusReason::Other:
        break;
    }
    return "Other";
}

// Whether the focus goes to another window or a popup and comes back to the same field.
bool StaysInField(FocusReason reason) {
    return reason == FocusReason::ActiveWindow || reason == FocusReason::Popup;
}

const char* KeyName(ReleasedKey key) {
    switch (key) {
    case ReleasedKey::Enter:
        return "Enter";
    case ReleasedKey::Space:
        return "Space";
    case ReleasedKey::Other:
        break;
    }
    return "a key";
}

const char* ChangeName(TextChange change) {
    switch (change) {
    case TextChange::Edit:
        return "an edit";
    case TextChange::Write:
        return "a write";
    case TextChange::Regroup:
        return "regrouping";
    case TextChange::Tidy:
        break;
    }
    return "tidying";
}

Row RowOf(Operation operation) {
    switch (operation) {
    case Operation::PriceFromTl:
    case Operation::PriceFromYtl:
        return Row::Price;
    case Operation::PaidFromTl:
    case Operation::PaidFromYtl:
        return Row::Paid;
    case Operation::Balance:
        break;
    }
    return Row::Balance;
}

bool IsFromYtl(Operation operation) {
    return operation == Operation::PriceFromYtl || operation == Operation::PaidFromYtl;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// An amount with all its digits, and its sign where it is zero.
std::string Exactly(Amount x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", x);
    return text;
}

bool IsSign(char c) {
    return c == '-' || c == '+';
}

// Where an exponent's sign stands or would stand, right after its "E"; npos without an exponent.
std::size_t ExponentSignPlace(std::string_view text) {
    const std::size_t e = text.find_first_of("Ee");
    return e == std::string_view::npos ? e : e + 1;
}

bool NumberNegative(std::string_view text) {
    return text.starts_with('-');
}

bool ExponentNegative(std::string_view text) {
    const std::size_t place = ExponentSignPlace(text);
    return place < text.size() && text[place] == '-';
}

// The text without the number's sign and the exponent's.
std::string Unsigned(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSign(text[i]) && (i == 0 || text[i - 1] == 'E' || text[i - 1] == 'e'))
            continue;
        out += text[i];
    }
    return out;
}

std::string_view Selected(const EditState& state) {
    return std::string_view(state.text)
        .substr(state.selectionStart, state.selectionEnd - state.selectionStart);
}

// The significant digits of an amount text's number, from its first digit other than 0 to its
// last, its exponent left out.
int SignificantDigitsOf(std::string_view text) {
    int digits = 0;
    int zeros = 0;
    bool leading = true;
    for (const char c : text.substr(0, text.find_first_of("Ee"))) {
        if (c < '0' || c > '9')
            continue;
        leading = leading && c == '0';
        if (leading)
            continue;
        if (c == '0') {
            ++zeros;
        } else {
            digits += zeros + 1;
            zeros = 0;
        }
    }
    return digits;
}

// Where a character typed goes: over the selection, or at the caret.
std::size_t InsertionPoint(const EditState& state) {
    return state.hasSelection() ? state.selectionStart : state.caret;
}

bool IsDigitCharacter(std::string_view character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

[[noreturn]] void Broken(const std::string& what) {
    fuzz::Fail(what.c_str());
}

class Session : private CalculatorTrace {
public:
    explicit Session(const Separators& s)
        : m_calculator(s)
        , m_separators(s) {
        for (const FieldPlace& place : Fields) {
            m_fields[IndexOf(place.field)] = &m_calculator.field(place.field);
            Watched& w = watched(place.row, place.currency);
            w.text = field(place.row, place.currency).text();
            w.reading = ReadAmount(w.text, s);
        }
        m_calculator.setTrace(this);
        say([&] { return "decimal " + Quoted(s.decimal) + ", thousands " + Quoted(s.thousands); });
        // The window opens with the focus in the TL price.
        guarded([&] { m_fields[IndexOf(Field::TlPrice)]->focusIn(FocusReason::ActiveWindow); });
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void step(fuzz::FuzzInput& input) {
        switch (input.byte() % 16) {
        case 0:
            type(Characters[input.byte() % Characters.size()]);
            break;
        case 1:
            erase(EraseDirection::Backward);
            break;
        case 2:
            erase(EraseDirection::Forward);
            break;
        case 3: {
            // A release counts only after a press in the field; both kinds come.
            const std::uint8_t key = input.byte();
            if (key & 8)
                press();
            release(static_cast<ReleasedKey>(key % 3));
            break;
        }
        case 4:
            // Tab or a click: the field left is tidied, the one entered selects its text, and
            // the release of the key arrives there.
            changeFocus(FocusReason::Tab, input.byte() % m_fields.size());
            release(ReleasedKey::Other);
            break;
        case 5:
            type(input.bytes(input.byte() % 24));
            press();
            release(ReleasedKey::Other);
            break;
        case 6:
            say([&] { return std::string("click the balance caption"); });
            guarded([&] { m_calculator.clickBalanceCaption(); });
            break;
        case 7: {
            const std::uint8_t caret = input.byte();
            select(caret, caret, caret);
            break;
        }
        case 8: {
            // Ctrl+V: the paste comes while its key is down, the release converts.
            const std::string text = pasteText(input);
            const auto key = static_cast<ReleasedKey>(input.byte() % 3);
            press();
            paste(text);
            release(key);
            break;
        }
        case 9:
            // By the context menu or the middle button: no key release follows.
            paste(pasteText(input));
            break;
        case 10: {
            const auto key = static_cast<ReleasedKey>(input.byte() % 3);
            press();
            cut();
            release(key);
            break;
        }
        case 11:
            cut();
            break;
        case 12: {
            const std::size_t start = position(input, focused());
            const std::size_t end = position(input, focused());
            select(start, end, input.byte() & 1 ? start : end);
            break;
        }
        case 13: {
            // A screen reader writes to any field, read-only ones and ones without the focus too.
            const std::size_t index = input.byte() % m_fields.size();
            const std::size_t start = position(input, *m_fields[index]);
            const std::size_t end = position(input, *m_fields[index]);
            replace(index, start, end, pasteText(input));
            break;
        }
        case 14: {
            // A focus change of any kind, maybe while a key typed in the field is still down,
            // and maybe followed by the release of a key (the Tab's, or one pressed elsewhere).
            const std::uint8_t how = input.byte();
            const std::size_t next = input.byte() % m_fields.size();
            if (how & 0x10) {
                press();
                type(Characters[input.byte() % Characters.size()]);
            }
            changeFocus(Reasons[(how & 0x0f) % Reasons.size()], next);
            if (how & 0x20)
                release(static_cast<ReleasedKey>(input.byte() % 3));
            break;
        }
        default: {
            // A box takes the activation in the middle of a key: its release comes after the
            // window is active again, and must not convert a second time.
            const std::uint8_t how = input.byte();
            press();
            type(Characters[input.byte() % Characters.size()]);
            if (how & 1)
                erase(EraseDirection::Backward);
            changeFocus(how & 2 ? FocusReason::Popup : FocusReason::ActiveWindow, m_focus);
            release(static_cast<ReleasedKey>(how / 4 % 3));
            break;
        }
        }
    }

    void check() {
        say([&] {
            std::string texts = " =";
            for (const AmountFieldModel* model : m_fields)
                texts += " " + nameOf(*model) + " " + Quoted(model->text());
            return texts;
        });
        std::array<Amount, Fields.size()> readings{};
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            try {
                readings[i] = ReadAmount(m_fields[i]->text(), m_separators);
            } catch (const ConversionError&) {
                Broken("a field was left unreadable: " + Quoted(m_fields[i]->text()));
            }
        }
        for (const FieldPlace& place : Fields) {
            const AmountFieldModel& model = field(place.row, place.currency);
            if (model.text() != watched(place.row, place.currency).text)
                Broken(nameOf(model) + " changed to " + Quoted(model.text()) +
                       " without its change event");
        }
        for (const Row row : {Row::Price, Row::Paid}) {
            if (rowState(row).settled)
                checkRow(row, rowState(row).fromYtl, "after a later step");
        }
        checkInStep(readings);
        // The TL balance words are the last thing the balance sets; any change of a price or
        // paid text after them leaves the balance behind until it is worked out again.
        if (!m_balanced)
            return;
        const auto [tlPrice, ytlPrice, tlPaid, ytlPaid, tlBalance, ytlBalance] = readings;
        if (field(Row::Balance, Currency::Tl).text() !=
            FormatAmount(tlPrice - tlPaid, Decimals::AsNeeded, m_separators))
            fuzz::Fail("the TL balance is not price less paid");
        if (field(Row::Balance, Currency::Ytl).text() !=
            FormatAmount(ytlPrice - ytlPaid, Decimals::Two, m_separators))
            fuzz::Fail("the YTL balance is not price less paid");
        if (m_spelled && (words(Row::Balance, Currency::Ytl) != YtlAmountToWords(ytlBalance) ||
                          words(Row::Balance, Currency::Tl) != TlAmountToWords(tlBalance)))
            fuzz::Fail("the balance words are not those of the balance");
    }

private:
    // Whether each label holds the words of its field's reading (or, never set, "." over a zero)
    // and the balance fields show price less paid, against what the calculator says.
    void checkInStep(const std::array<Amount, Fields.size()>& readings) {
        if (rowState(Row::Price).ytlEditPending || rowState(Row::Paid).ytlEditPending)
            return;
        bool behind = false;
        for (const FieldPlace& place : Fields) {
            const Amount amount = readings[IndexOf(place.field)];
            const std::string& shown = words(place.row, place.currency);
            try {
                const std::string spelled = place.currency == Currency::Ytl
                                                ? YtlAmountToWords(amount)
                                                : TlAmountToWords(amount);
                behind = behind || (shown != spelled && !(shown == "." && amount == 0));
            } catch (const ConversionError&) {
                behind = true;
            }
        }
        const auto [tlPrice, ytlPrice, tlPaid, ytlPaid, tlBalance, ytlBalance] = readings;
        try {
            behind = behind ||
                     field(Row::Balance, Currency::Tl).text() !=
                         FormatAmount(tlPrice - tlPaid, Decimals::AsNeeded, m_separators) ||
                     field(Row::Balance, Currency::Ytl).text() !=
                         FormatAmount(ytlPrice - ytlPaid, Decimals::Two, m_separators);
        } catch (const ConversionError&) {
            behind = true;
        }
        bool inStep = true;
        try {
            m_calculator.requireInStep();
        } catch (const ConversionError&) {
            inStep = false;
        }
        if (inStep == behind)
            fuzz::Fail(inStep ? "the rows are said to be in step while a label or the balance is "
                                "behind"
                              : "the rows are said to be out of step while all are in step");
    }

    // What a field held at its last change event.
    struct Watched {
        std::string text;
        Amount reading = 0;
        // More significant digits than the TL twin keeps, which a write put there (a conversion
        // of the TL twin into the YTL field being typed in shows them plainly); no key adds any.
        bool writtenDigits = false;
    };

    // A price or paid row: whether its last conversion finished and nothing but a regrouping or
    // tidying changed it since, which way it went (from YTL: from which amount), and whether its
    // YTL field holds an edit that was not converted yet.
    struct RowState {
        bool settled = false;
        bool fromYtl = false;
        Amount converted = 0;
        // The YTL text converted held more digits than the TL twin keeps, from a write.
        bool convertedWrittenDigits = false;
        bool ytlEditPending = false;
    };

    AmountFieldModel& field(Row row, Currency currency) {
        return m_calculator.field(row, currency);
    }
    const std::string& words(Row row, Currency currency) {
        return m_calculator.words(row, currency).text();
    }
    AmountFieldModel& focused() { return *m_fields[m_focus]; }
    Watched& watched(Row row, Currency currency) {
        return m_watched[static_cast<std::size_t>(row)][static_cast<std::size_t>(currency)];
    }
    RowState& rowState(Row row) { return m_rows[static_cast<std::size_t>(row)]; }

    // Which row and currency a field of the window is.
    std::pair<Row, Currency> whereIs(const AmountFieldModel& model) {
        for (const FieldPlace& place : Fields) {
            if (&field(place.row, place.currency) == &model)
                return {place.row, place.currency};
        }
        Broken("a field outside the calculator");
    }
    std::string nameOf(const AmountFieldModel& model) {
        const auto [row, currency] = whereIs(model);
        return test::FieldName(row, currency);
    }

    // A byte offset into the field's text, just past its end included; now and then any.
    static std::size_t position(fuzz::FuzzInput& input, const AmountFieldModel& model) {
        const std::uint8_t b = input.byte();
        return b & 0x80 ? b : b % (model.text().size() + 2);
    }

    // Raw bytes, what the last cut put on the clipboard, or pieces of amount texts.
    std::string pasteText(fuzz::FuzzInput& input) {
        const std::uint8_t head = input.byte();
        const std::size_t n = head % 16;
        switch (head / 16 % 4) {
        case 0:
            return std::string(input.bytes(n));
        case 1:
            return m_clipboard;
        default:
            break;
        }
        std::string text;
        for (std::size_t i = 0; i < n; ++i)
            text += Pieces[input.byte() % Pieces.size()];
        return text;
    }

    // A step of the user's: an error it raises is reported, and the program goes on in whatever
    // state it left. The conversions that it broke off are no longer expected to hold.
    template <typename Action> bool guarded(Action action) {
        try {
            action();
            return true;
        } catch (const ConversionError& error) {
            say([&] { return std::string("  error: ") + error.what(); });
            for (const Operation operation : m_running) {
                if (RowOf(operation) != Row::Balance)
                    rowState(RowOf(operation)).settled = false;
            }
            m_running.clear();
            return false;
        }
    }

    // With TUTARIX_FUZZ_DESCRIBE set, each action, operation and change goes to stderr, to
    // read a finding as steps.
    template <typename Words> void say(Words words) const {
        if (m_describing)
            std::fprintf(stderr, "%s\n", std::string(words()).c_str());
    }

    void type(std::string_view text) {
        AmountFieldModel& model = focused();
        const EditState before = model.state();
        say([&] { return "type " + Quoted(text) + " in " + nameOf(model); });
        Typed typed;
        if (guarded([&] { typed = model.typeText(text); }) && typed)
            expectSignsKept(model, before, text);
    }

    // The signs the user gave a text stay where a key does not toggle them.
    void expectSignsKept(const AmountFieldModel& model, const EditState& before,
                         std::string_view typed) {
        const EditState& after = model.state();
        const std::size_t at = InsertionPoint(before);
        const std::size_t place = ExponentSignPlace(before.text);
        const auto what = [&] {
            return Quoted(typed) + " typed at " + std::to_string(at) + " in " + nameOf(model) +
                   " " + Quoted(before.text) + " gave " + Quoted(after.text);
        };
        if (typed == "-") {
            const bool exponents = place != std::string_view::npos &&
                                   (at == place || (at == place + 1 && IsSign(before.text[place])));
            const std::size_t sign = exponents ? place : 0;
            const bool number = NumberNegative(before.text) != NumberNegative(after.text);
            const bool exponent = ExponentNegative(before.text) != ExponentNegative(after.text);
            const char* whose = exponents ? "exponent's" : "number's";
            if (before.hasSelection() && at == sign && before.text[sign] == '-') {
                // The selection holds the sign: it stays, for what replaces the selection.
                if (after.text != before.text || after.selectionStart != sign + 1)
                    Broken(what() + ": the " + whose + " sign that the selection held is not " +
                           "left standing before it");
            } else if (Unsigned(before.text) != Unsigned(after.text) || number == exponent ||
                       exponent != exponents) {
                Broken(what() + ": not the " + whose + " sign alone toggled");
            }
            if (Unsigned(Selected(before)) != Unsigned(Selected(after)))
                Broken(what() + ", and the selection moved off its characters");
            return;
        }
        if (!IsDigitCharacter(typed))
            return;
        if (NumberNegative(before.text) && at >= 1 && !NumberNegative(after.text))
            Broken(what() + ", which lost the number's sign");
        if (ExponentNegative(before.text) && at > place && !ExponentNegative(after.text))
            Broken(what() + ", which lost the exponent's sign");
    }

    void erase(EraseDirection direction) {
        say([&] {
            return std::string(direction == EraseDirection::Backward ? "backspace" : "delete") +
                   " in " + nameOf(focused());
        });
        guarded([&] { focused().erase(direction); });
    }

    void select(std::size_t start, std::size_t end, std::size_t caret) {
        say([&] {
            return "select [" + std::to_string(start) + ", " + std::to_string(end) + ") caret " +
                   std::to_string(caret) + " in " + nameOf(focused());
        });
        guarded([&] { focused().select(start, end, caret); });
    }

    void press() {
        say([&] { return "press a key in " + nameOf(focused()); });
        guarded([&] { focused().pressKey(); });
        ++m_keysDown;
    }

    void release(ReleasedKey key) {
        AmountFieldModel& model = focused();
        const bool stray = m_keysDown == 0;
        const std::size_t started = m_operationsStarted;
        const std::string before = model.text();
        say([&] {
            return std::string("release ") + KeyName(key) + " in " + nameOf(model) +
                   (stray ? " (pressed elsewhere)" : "");
        });
        if (!stray)
            --m_keysDown;
        guarded([&] { model.releaseKey(key); });
        if (stray) {
            if (m_operationsStarted != started || model.text() != before)
                Broken("the release of a key not pressed in " + nameOf(model) + " did something");
            return;
        }
        const auto [row, currency] = whereIs(model);
        if (row != Row::Balance && currency == Currency::Ytl && m_operationsStarted == started)
            Broken("a key release in " + nameOf(model) + " converted nothing");
        expectConverted(model, [] { return "a key release"; });
    }

    void changeFocus(FocusReason reason, std::size_t next) {
        AmountFieldModel& left = focused();
        const std::size_t tidies = m_tidies;
        say([&] {
            return nameOf(left) + " loses the focus by " + ReasonName(reason) + " to " +
                   nameOf(StaysInField(reason) ? left : *m_fields[next]);
        });
        const bool finished = guarded([&] { left.focusOut(reason); });
        // Another window or a popup takes the keys held down; within the window they stay down.
        if (StaysInField(reason))
            m_keysDown = 0;
        const auto how = [&] {
            return std::string("the focus leaving by ") + ReasonName(reason);
        };
        expectConverted(left, how);
        if (StaysInField(reason)) {
            if (m_tidies != tidies)
                Broken(nameOf(left) + " was tidied by " + how());
            next = m_focus;
        } else if (finished) {
            // Unless an error at the edit's end broke the leaving off, the field was tidied.
            const Amount reading = ReadAmount(left.text(), m_separators);
            if (left.text() != FormatAmount(reading, left.decimals(), m_separators))
                Broken(nameOf(left) + " holds " + Quoted(left.text()) +
                       ", not its display form, after " + how());
        }
        m_focus = next;
        guarded([&] { focused().focusIn(reason); });
        // The press of a Tab that moved the focus went to the field left; its release comes here.
        if (StaysInField(reason))
            m_keysDown = 0;
        else if (reason == FocusReason::Tab || reason == FocusReason::Backtab)
            m_keysDown = std::max(m_keysDown, 1);
    }

    void paste(const std::string& text) {
        AmountFieldModel& model = focused();
        const bool byMouse = m_keysDown == 0;
        const bool whole = model.text().empty() || (model.selectionStart() == 0 &&
                                                    model.selectionEnd() == model.text().size());
        say([&] {
            return "paste " + Quoted(text) + " in " + nameOf(model) +
                   (byMouse ? " by the mouse" : " by key");
        });
        Typed typed;
        const bool finished = guarded([&] { typed = model.paste(text); });
        if (byMouse)
            expectConverted(model, [] { return "the end of a paste by the mouse"; });
        // A lone "-" toggles the sign over the selection, which no digit replaces.
        if (finished && typed && whole && !text.empty() && text != "-" && !model.isReadOnly() &&
            IsReadable(text, m_separators)) {
            const Amount pasted = ReadAmount(text, m_separators);
            const Amount expected = model.decimals() == Decimals::Two
                                        ? shown(pasted, Decimals::Two, "a pasted amount")
                                        : pasted;
            if (reading(whereIs(model).first, whereIs(model).second) != expected)
                Broken("the whole of " + Quoted(text) + " pasted over " + nameOf(model) +
                       " reads as " + Quoted(model.text()));
        }
    }

    void cut() {
        AmountFieldModel& model = focused();
        const bool byMouse = m_keysDown == 0;
        const bool selected = model.hasSelection();
        say([&] { return "cut in " + nameOf(model) + (byMouse ? " by the mouse" : " by key"); });
        guarded([&] { model.cut([&](const std::string& text) { m_clipboard = text; }); });
        if (byMouse && selected)
            expectConverted(model, [] { return "the end of a cut by the mouse"; });
    }

    void replace(std::size_t index, std::size_t start, std::size_t end, const std::string& text) {
        AmountFieldModel& model = *m_fields[index];
        const std::string before = model.text();
        say([&] {
            return "a screen reader writes " + Quoted(text) + " over [" + std::to_string(start) +
                   ", " + std::to_string(end) + ") of " + nameOf(model);
        });
        bool written = false;
        const bool finished = guarded([&] { written = model.replace(start, end, text); });
        if (written && model.isReadOnly())
            Broken("the read-only " + nameOf(model) + " took a screen reader's write");
        if (finished && !written && model.text() != before)
            Broken("a refused write changed " + nameOf(model) + " from " + Quoted(before) + " to " +
                   Quoted(model.text()));
        if (written)
            expectConverted(model, [] { return "a screen reader's write"; });
    }

    // An edit of a YTL field that has ended must have been converted.
    template <typename When> void expectConverted(const AmountFieldModel& model, When when) {
        const auto [row, currency] = whereIs(model);
        if (row != Row::Balance && currency == Currency::Ytl && rowState(row).ytlEditPending)
            Broken("an edit of " + nameOf(model) + " to " + Quoted(model.text()) +
                   " was not converted at " + std::string(when()));
    }

    Amount reading(Row row, Currency currency) {
        try {
            return ReadAmount(field(row, currency).text(), m_separators);
        } catch (const ConversionError&) {
            Broken(test::FieldName(row, currency) +
                   " is unreadable: " + Quoted(field(row, currency).text()));
        }
    }

    // The display form of an amount, as read back.
    Amount shown(Amount x, Decimals decimals, const char* what,
                 Notation notation = Notation::Display) {
        try {
            return ReadAmount(FormatAmount(x, decimals, m_separators, notation), m_separators);
        } catch (const ConversionError&) {
            Broken(std::string("no display form for ") + what + " of a conversion that finished");
        }
    }

    // Whether a field that was written x reads it as shown: in its display form, or in the plain
    // form while it is being typed in, which keeps digits the display form rounds away.
    bool holds(const AmountFieldModel& model, Amount reading, Amount x, const char* what) {
        if (reading == shown(x, model.decimals(), what))
            return true;
        return model.hasFocus() && !model.isReadOnly() && !HasExponent(model.text()) &&
               reading == shown(x, model.decimals(), what, Notation::Plain);
    }

    template <typename Speller>
    void expectWords(Row row, Currency currency, Speller speller, Amount x, const char* when) {
        std::string expected;
        try {
            expected = speller(x);
        } catch (const ConversionError&) {
            Broken(test::FieldName(row, currency) + " " + Quoted(field(row, currency).text()) +
                   " has no words, yet its conversion finished");
        }
        if (words(row, currency) != expected)
            Broken("the words of " + test::FieldName(row, currency) + " " +
                   Quoted(field(row, currency).text()) + " are stale " + when);
    }

    void checkRow(Row row, bool fromYtl, const char* when) {
        const Amount tl = reading(row, Currency::Tl);
        const Amount ytl = reading(row, Currency::Ytl);
        const auto texts = [&] {
            return Quoted(field(row, Currency::Tl).text()) + " and " +
                   Quoted(field(row, Currency::Ytl).text());
        };
        const char* const name = row == Row::Price ? "tlPrice" : "tlPaid";
        if (!holds(field(row, Currency::Ytl), ytl, tl / TlPerYtl, "the YTL twin"))
            Broken(name + std::string(" and its YTL twin are no conversion ") + when + ": " +
                   texts());
        // The TL twin is the amount converted, which the YTL field shows (expectWrittenBack).
        const Amount converted = rowState(row).converted;
        if (fromYtl && !holds(field(row, Currency::Tl), tl, converted * TlPerYtl, "the TL twin"))
            Broken(name + std::string(" is not the YTL amount ") +
                   FormatAmount(converted, Decimals::Two, m_separators, Notation::Plain) +
                   " converted " + when + ": " + texts());
        expectWords(row, Currency::Ytl, YtlAmountToWords, ytl, when);
        expectWords(row, Currency::Tl, TlAmountToWords, tl, when);
    }

    void checkBalance() {
        const Amount tl = reading(Row::Balance, Currency::Tl);
        const Amount ytl = reading(Row::Balance, Currency::Ytl);
        const char* const when = "after a conversion";
        if (tl != shown(reading(Row::Price, Currency::Tl) - reading(Row::Paid, Currency::Tl),
                        Decimals::AsNeeded, "the TL balance"))
            Broken("the TL balance " + Quoted(field(Row::Balance, Currency::Tl).text()) +
                   " is not price less paid " + when);
        if (ytl != shown(reading(Row::Price, Currency::Ytl) - reading(Row::Paid, Currency::Ytl),
                         Decimals::Two, "the YTL balance"))
            Broken("the YTL balance " + Quoted(field(Row::Balance, Currency::Ytl).text()) +
                   " is not price less paid " + when);
        expectWords(Row::Balance, Currency::Ytl, YtlAmountToWords, ytl, when);
        expectWords(Row::Balance, Currency::Tl, TlAmountToWords, tl, when);
    }

    bool converting(Row row) const {
        for (const Operation operation : m_running) {
            if (RowOf(operation) == row)
                return true;
        }
        return false;
    }

    // The YTL field converted keeps its sign, and with the sign typed there, the field being typed
    // in: a nonzero amount's, and a zero's. It shows the amount it converted, unless a write
    // gave it more digits than the TL twin keeps: the rules let no key do so.
    void expectWrittenBack(Row row) {
        const AmountFieldModel& ytl = field(row, Currency::Ytl);
        const Amount now = reading(row, Currency::Ytl);
        const RowState& state = rowState(row);
        const Amount converted = state.converted;
        const bool signKept = std::signbit(now) == std::signbit(converted) ||
                              (!ytl.hasFocus() && (now == 0 || converted == 0));
        const bool amountKept = now == converted || state.convertedWrittenDigits;
        if (!signKept || !amountKept)
            Broken(nameOf(ytl) + " converted " + Exactly(converted) + " and shows " +
                   Quoted(ytl.text()) + ", " + Exactly(now));
    }

    void operationStarted(Operation operation) override {
        say([&] { return std::string("  ") + test::OperationName(operation) + "("; });
        m_running.push_back(operation);
        ++m_operationsStarted;
        if (IsFromYtl(operation)) {
            RowState& state = rowState(RowOf(operation));
            state.ytlEditPending = false;
            state.converted = reading(RowOf(operation), Currency::Ytl);
            state.convertedWrittenDigits = watched(RowOf(operation), Currency::Ytl).writtenDigits;
        }
    }

    void operationFinished(Operation operation) override {
        if (m_running.empty() || m_running.back() != operation)
            Broken(std::string(test::OperationName(operation)) + " finished without starting");
        m_running.pop_back();
        say([&] { return std::string("  )"); });
        // Every operation works the balance out last.
        checkBalance();
        const Row row = RowOf(operation);
        if (row == Row::Balance)
            return;
        const bool fromYtl = IsFromYtl(operation);
        checkRow(row, fromYtl, fromYtl ? "after a conversion from YTL" : "after a conversion");
        if (fromYtl)
            expectWrittenBack(row);
        RowState& state = rowState(row);
        state.settled = true;
        state.fromYtl = fromYtl;
        state.ytlEditPending = false;
    }

    void fieldChanged(Row row, Currency currency) override {
        const AmountFieldModel& model = field(row, currency);
        Watched& before = watched(row, currency);
        const auto name = [&] {
            return test::FieldName(row, currency);
        };
        Amount now = 0;
        try {
            now = ReadAmount(model.text(), m_separators);
        } catch (const ConversionError&) {
            Broken(name() + " changed from " + Quoted(before.text) + " to the unreadable " +
                   Quoted(model.text()));
        }
        const auto change = [&] {
            return " from " + Quoted(before.text) + " to " + Quoted(model.text());
        };
        switch (model.lastChange()) {
        case TextChange::Regroup:
            if (now != before.reading)
                Broken("regrouping " + name() + change() + " changed its reading");
            break;
        case TextChange::Tidy:
            ++m_tidies;
            if (now != shown(before.reading, model.decimals(), "a tidied text"))
                Broken("tidying " + name() + change() + " did not give its display form");
            break;
        case TextChange::Edit:
            if (model.isReadOnly())
                Broken("the read-only " + name() + " was edited" + change());
            break;
        case TextChange::Write:
            break;
        }
        say([&] { return "    " + name() + change() + " by " + ChangeName(model.lastChange()); });
        if (SignificantDigitsOf(model.text()) <= ExponentFormDigits)
            before.writtenDigits = false;
        else if (model.lastChange() == TextChange::Write)
            before.writtenDigits = true;
        before.text = model.text();
        before.reading = now;
        if (row == Row::Balance)
            return;
        m_balanced = false;
        if (converting(row))
            return;
        // A TL change converts at once; a YTL edit waits for its key release or its end. A
        // regrouping keeps the reading, and a tidying is expected to keep the row's relations.
        RowState& state = rowState(row);
        if (currency == Currency::Tl || model.lastChange() == TextChange::Edit)
            state.settled = false;
        if (currency == Currency::Ytl && model.lastChange() == TextChange::Edit)
            state.ytlEditPending = true;
    }

    void wordsSet(Row row, Currency currency) override {
        if (row == Row::Balance && currency == Currency::Tl)
            m_balanced = m_spelled = true;
    }

    Calculator m_calculator;
    // In the window's tab order, each at the index of its Field.
    std::array<AmountFieldModel*, Fields.size()> m_fields{};
    const Separators& m_separators;
    std::size_t m_focus = 0;
    // Keys down in the window as the user holds them, in whichever field they went down: a Tab
    // that moved the focus counts.
    int m_keysDown = 0;
    std::string m_clipboard;
    std::array<std::array<Watched, 2>, 3> m_watched;
    std::array<RowState, 2> m_rows;
    std::vector<Operation> m_running;
    std::size_t m_operationsStarted = 0;
    std::size_t m_tidies = 0;
    bool m_balanced = true;
    bool m_spelled = false;
    const bool m_describing = std::getenv("TUTARIX_FUZZ_DESCRIBE") != nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Separators& separators = input.separators();
    Session session(separators);
    while (!input.empty()) {
        session.step(input);
        session.check();
    }
    return 0;
}
