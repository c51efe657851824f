#pragma once

#include "conversion/Fields.h"
#include "core/DisplayForm.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

// What the user types and what the fields show then, written once: FieldTypingTest runs each
// table on the window's calculator and TypingTest through the real window; the rows of one field
// alone and the writes into it, AmountFieldModelTest on a model and AmountEditTest through the
// widget. In `keys`, "~"
// repeats the key before it as a held key does, its release coming after the repeats, and "k" is
// the keypad's decimal key. Plain C++, so that every kind of test includes it.
namespace tutarix::test::typing {

// A row's name as GoogleTest takes it: letters and digits, "_" for anything else.
inline std::string TestName(std::string_view name) {
    std::string taken;
    for (const char c : name)
        taken += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return taken;
}

inline const Separators Turkish{",", "."};
inline const Separators English{".", ","};

// The six fields' texts in the window's tab order: TL price, YTL price, TL paid, YTL paid, TL
// balance, YTL balance.
using Texts = std::array<std::string, Fields.size()>;

// The texts with Turkish separators when only the price is typed: the balance is the price.
inline Texts PriceOnly(const std::string& tl, const std::string& ytl) {
    return {tl, ytl, "0", "0,00", tl, ytl};
}

// The texts with Turkish separators when only the paid amount is typed: the balance is less than
// nothing by that amount.
inline Texts PaidOnly(const std::string& tl, const std::string& ytl) {
    return {"0", "0,00", tl, ytl, "-" + tl, "-" + ytl};
}

// What the error says of an amount that the YTL words cannot name, as the program raises it (the
// error box adds a full stop).
inline std::string BeyondTheYtlWords(const std::string& amount) {
    return "'" + amount + "' is beyond the range of the YTL words";
}

inline const std::string Overflow = "Floating point overflow";

// The program rewrites the YTL field being typed in at every release; the caret stays on the
// digit it was after, so that the next key lands where the user expects it.
struct RewriteRow {
    const char* name;
    Field field;
    const char* keys;
    // Where the caret stands at the end: before the decimals or after the last one.
    std::size_t caret;
    Texts texts;
};

inline const RewriteRow Rewrites[] = {
    {"price 15000", Field::YtlPrice, "15000", 6, PriceOnly("15.000.000.000", "15.000,00")},
    {"price 1234,56", Field::YtlPrice, "1234,56", 8, PriceOnly("1.234.560.000", "1.234,56")},
    {"price 6508,32", Field::YtlPrice, "6508,32", 8, PriceOnly("6.508.320.000", "6.508,32")},
    {"paid 15000", Field::YtlPaid, "15000", 6, PaidOnly("15.000.000.000", "15.000,00")},
    {"paid 1234,56", Field::YtlPaid, "1234,56", 8, PaidOnly("1.234.560.000", "1.234,56")},
    {"paid 6508,32", Field::YtlPaid, "6508,32", 8, PaidOnly("6.508.320.000", "6.508,32")},
    // 1, then 5 held down: three repeats and one release.
    {"price 1 then 5 held", Field::YtlPrice, "15~~~", 6, PriceOnly("15.555.000.000", "15.555,00")},
};

// Another window taking the activation and giving it back leaves the field as it was: no
// selection that the next key would replace, no tidying of what is typed.
struct ActivationRow {
    const char* name;
    Field field;
    const char* before;
    const char* after;
    Texts texts;
};

inline const ActivationRow Activations[] = {
    {"TL price", Field::TlPrice, "15", "00", PriceOnly("1.500", "0,00")},
    // Tidied, 1E1 would turn to 10 and the 2 would follow it.
    {"TL exponent",
     Field::TlPrice,
     "1E1",
     "2",
     {"1E12", "1.000.000,00", "0", "0,00", "1.000.000.000.000", "1.000.000,00"}},
    {"YTL paid", Field::YtlPaid, "15", "00", PaidOnly("1.500.000.000", "1.500,00")},
};

// Keys typed into the TL price, the last of which fails: the amount that the error names, and
// the texts after it.
struct FailingKeys {
    std::string keys;
    const char* named;
    Texts texts;
};

// The 25th seven takes the TL price beyond the YTL words; the conversion stops before the
// balance, which is still that of 24 sevens, and the last seven is not grouped yet.
inline const FailingKeys TwentyFiveSevens{std::string(25, '7'),
                                          "7,77777777777778E18",
                                          {"777.777.777.777.777.777.777.7777",
                                           "7,77777777777778E18", "0", "0,00",
                                           "7,77777777777778E23", "7,77777777777778E17"}};

// The 4 of 1E24 takes the TL price beyond the YTL words: the YTL price is written, the balance
// keeps that of 1E2.
inline const FailingKeys OneE24{"1E24", "1E18", {"1E24", "1E18", "0", "0,00", "100", "0,00"}};

// Digits typed past the integer digits that the display form shows keep making the amount ten
// times larger plus the digit: the field shows them plainly while it has the focus, and the
// exponent form once it is left. A YTL field takes no digit that its TL twin cannot give back.
struct LongRow {
    const char* name;
    Field field;
    const char* keys;
    int refused;
    Texts typed;
    Texts left;
};

inline const LongRow LongDigits[] = {
    {"TL 21 digits",
     Field::TlPrice,
     "123456789012345678912",
     0,
     {"123.456.789.012.345.678.912", "1,23456789012346E14", "0", "0,00", "1,23456789012346E20",
      "1,23456789012346E14"},
     {"1,23456789012346E20", "1,23456789012346E14", "0", "0,00", "1,23456789012346E20",
      "1,23456789012346E14"}},
    // The TL twin is written in its exponent form of 15 digits and read back: a 16th significant
    // digit would come back rounded into the others, so it is refused.
    {"YTL 17 digits",
     Field::YtlPrice,
     "12345678901234567",
     2,
     {"1,23456789012345E20", "123.456.789.012.345,00", "0", "0,00", "1,23456789012345E20",
      "1,23456789012345E14"},
     {"1,23456789012345E20", "1,23456789012345E14", "0", "0,00", "1,23456789012345E20",
      "1,23456789012345E14"}},
    // The twin shows 15 significant digits of 14 integer digits and two decimals: the second
    // decimal is refused, as the field shows a 0 there.
    {"YTL 14 integer digits and two decimals",
     Field::YtlPrice,
     "99999999999999,99",
     1,
     {"9,99999999999999E19", "99.999.999.999.999,90", "0", "0,00", "9,99999999999999E19",
      "99.999.999.999.999,90"},
     {"9,99999999999999E19", "99.999.999.999.999,90", "0", "0,00", "9,99999999999999E19",
      "99.999.999.999.999,90"}},
    // Trailing zeros are no digits that the twin loses.
    {"YTL 10^17",
     Field::YtlPrice,
     "100000000000000000",
     0,
     {"1E23", "100.000.000.000.000.000,00", "0", "0,00", "1E23", "1E17"},
     {"1E23", "1E17", "0", "0,00", "1E23", "1E17"}},
};

// The keypad's decimal key types the decimal separator of the field, whatever the layout puts on
// it; the other separator typed as a character is refused.
struct KeypadRow {
    const char* name;
    Separators separators;
    Field field;
    const char* keys;
    int refused;
    Texts texts;
};

inline const KeypadRow Keypad[] = {
    {"Turkish TL", Turkish, Field::TlPrice, "12k5", 0, PriceOnly("12,5", "0,00")},
    {"Turkish YTL", Turkish, Field::YtlPrice, "12k5", 0, PriceOnly("12.500.000", "12,50")},
    {"English TL",
     English,
     Field::TlPaid,
     "12k5",
     0,
     {"0", "0.00", "12.5", "0.00", "-12.5", "0.00"}},
    {"English YTL",
     English,
     Field::YtlPaid,
     "1234k5",
     0,
     {"0", "0.00", "1,234,500,000", "1,234.50", "-1,234,500,000", "-1,234.50"}},
    {"Turkish full stop refused", Turkish, Field::TlPrice, "12.5", 1, PriceOnly("125", "0,00")},
};

// A paste of many digits into the YTL price: the digits that still read as an amount go in, the
// rest are refused, and the release of V overflows the TL amount. The release of Ctrl does so
// again where the report is no box; a box takes the activation, and the release with it.
struct PasteRow {
    const char* name;
    std::size_t digits;
    bool boxes;
    std::size_t reports;
    // Every digit past those of the largest amount.
    std::size_t refused;
};

inline const PasteRow LongPastes[] = {
    {"10000 digits", 10000, false, 2, 10000 - 4933},
    {"100000 digits", 100000, false, 2, 100000 - 4933},
    {"100000 digits, boxes", 100000, true, 1, 100000 - 4933},
};

// The texts after any of them: the largest amount's digits in the YTL price, the rest untouched.
inline Texts AfterALongPaste() {
    return {"0", "1" + std::string(4932, '0'), "0", "0,00", "0", "0,00"};
}

// What the user gives a field after the Tab into it: keys pressed and released in turn ("H" is
// Home, "R" the right arrow key, "S" Shift with it, "A" Ctrl+A, "B" Backspace, "C" a click at
// the field's left edge, before its first character), or a paste over its selected text, by
// Ctrl+V or by the field's menu, which no key release follows; then maybe more keys, of which
// some are refused.
enum class Input { Keys, CtrlV, MenuPaste };

struct InputRow {
    const char* name;
    Field field;
    Input input;
    const char* text;
    Texts texts;
    const char* keysAfter = "";
    int refused = 0;
};

// "-" right after an exponent's "E", or after the "E" and its sign, is the exponent's sign; any
// other "-" toggles the sign of the number. A YTL field goes on with a pasted exponent rounded to
// two decimals, as it shows it, so that its TL twin is the amount shown.
inline const InputRow ExponentSigns[] = {
    {"TL 1E-5 typed",
     Field::TlPrice,
     Input::Keys,
     "1E-5",
     {"1E-5", "0,00", "0", "0,00", "0,00001", "0,00"}},
    {"TL 1E-5 pasted",
     Field::TlPrice,
     Input::CtrlV,
     "1E-5",
     {"1E-5", "0,00", "0", "0,00", "0,00001", "0,00"}},
    {"TL -1E-5 pasted",
     Field::TlPrice,
     Input::MenuPaste,
     "-1E-5",
     {"-1E-5", "0,00", "0", "0,00", "-0,00001", "0,00"}},
    {"TL the exponent's sign typed twice",
     Field::TlPrice,
     Input::Keys,
     "1E--5",
     {"1E5", "0,10", "0", "0,00", "100.000", "0,10"}},
    {"TL the exponent's sign typed before its digits",
     Field::TlPrice,
     Input::Keys,
     "15E3HRRR-",
     {"15E-3", "0,00", "0", "0,00", "0,015", "0,00"}},
    {"TL the number's sign after the exponent's digits",
     Field::TlPrice,
     Input::Keys,
     "25E-1-",
     {"-25E-1", "0,00", "0", "0,00", "-2,5", "0,00"}},
    {"YTL 1,5E-3 pasted", Field::YtlPrice, Input::CtrlV, "1,5E-3", PriceOnly("0", "0,00")},
    {"YTL 1,5E-3 pasted by the menu", Field::YtlPrice, Input::MenuPaste, "1,5E-3",
     PriceOnly("0", "0,00")},
    {"YTL 5E-3 pasted by the menu", Field::YtlPrice, Input::MenuPaste, "5E-3",
     PriceOnly("10.000", "0,01")},
    {"YTL -1234,56E-3 pasted by the menu",
     Field::YtlPaid,
     Input::MenuPaste,
     "-1234,56E-3",
     {"0", "0,00", "-1.230.000", "-1,23", "1.230.000", "1,23"}},
    // An exponent stands in a YTL field where its display form is one: a key may not make it
    // read more than two decimals, by its sign, by erasing its "E" or by a digit typed over it.
    {"YTL a pasted exponent takes no sign from a key", Field::YtlPrice, Input::CtrlV, "1,2E15",
     PriceOnly("1,2E21", "1,2E15"), "HRRRR-", 1},
    {"YTL the E of a pasted exponent is not erased", Field::YtlPrice, Input::CtrlV, "1,2E15",
     PriceOnly("1,2E21", "1,2E15"), "HRRRRB", 1},
    {"YTL a digit over a pasted exponent's E", Field::YtlPrice, Input::CtrlV, "1,23E14",
     PriceOnly("1,23E20", "1,23E14"), "HRRRSS7", 1},
};

// A sign typed first over a selected text stays for the digits that follow, through the
// release that writes a YTL field back from its TL twin, and where the selection holds a sign of
// its own; a field's lone 0 ("0", "0,00") gives way to the first digit typed on either side of
// it.
inline const InputRow SignsAndZeros[] = {
    {"YTL paid -3 over the selected -25,50",
     Field::YtlPaid,
     Input::Keys,
     "-25,5A-3",
     {"0", "0,00", "-3.000.000", "-3,00", "3.000.000", "3,00"}},
    {"TL price -3 over the selected -25",
     Field::TlPrice,
     Input::Keys,
     "-25A-3",
     {"-3", "0,00", "0", "0,00", "-3", "0,00"}},
    {"YTL paid -25,5 over the selected 0,00",
     Field::YtlPaid,
     Input::Keys,
     "-25,5",
     {"0", "0,00", "-25.500.000", "-25,50", "25.500.000", "25,50"}},
    {"TL price -25 over the selected 0",
     Field::TlPrice,
     Input::Keys,
     "-25",
     {"-25", "0,00", "0", "0,00", "-25", "0,00"}},
    {"YTL paid Home, -, 7",
     Field::YtlPaid,
     Input::Keys,
     "H-7",
     {"0", "0,00", "-7.000.000", "-7,00", "7.000.000", "7,00"}},
    {"YTL paid Home, 7", Field::YtlPaid, Input::Keys, "H7", PaidOnly("7.000.000", "7,00")},
    {"TL price Home, -, 5",
     Field::TlPrice,
     Input::Keys,
     "H-5",
     {"-5", "0,00", "0", "0,00", "-5", "0,00"}},
    // At start the TL price has the focus: a click into it places the caret.
    {"TL price at start, a click before its 0, 1500000", Field::TlPrice, Input::Keys, "C1500000",
     PriceOnly("1.500.000", "1,50")},
};

// Pastes with characters that the field refuses: the bell rings once for each of them, up to the
// most rings of one refusal (the window's), and the rest goes in.
struct RefusedPasteRow {
    const char* name;
    Field field;
    const char* pasted;
    std::size_t refused;
    Texts texts;
};

inline const RefusedPasteRow RefusedPastes[] = {
    {"TL thousands separators", Field::TlPrice, "1.234.567", 2, PriceOnly("1.234.567", "1,23")},
    {"TL letters among the digits", Field::TlPrice, "a1b2c3", 3, PriceOnly("123", "0,00")},
    {"YTL a currency after the amount", Field::YtlPaid, "2,50 TL", 3,
     PaidOnly("2.500.000", "2,50")},
    {"YTL a third decimal and more", Field::YtlPrice, "1,23456789", 6,
     PriceOnly("1.230.000", "1,23")},
};

// Keys typed into one field alone, over its whole text selected as the Tab into it selects it.
struct OneFieldRow {
    const char* name;
    Decimals decimals;
    const char* keys;
    const char* shown;
    int refused;
};

inline const OneFieldRow OneField[] = {
    {"TL grouped at releases", Decimals::AsNeeded, "1500000", "1.500.000", 0},
    {"YTL over the selected zero", Decimals::Two, "1500", "1.500,00", 0},
    {"decimals", Decimals::AsNeeded, "1234,5", "1.234,5", 0},
    {"a third decimal refused", Decimals::Two, "12,345", "12,34", 1},
    {"sign toggles", Decimals::AsNeeded, "15-", "-15", 0},
    {"exponent kept until the focus goes", Decimals::AsNeeded, "1E2", "1E2", 0},
    {"exponent kept, its mantissa regrouped", Decimals::AsNeeded, "1500e5", "1.500e5", 0},
    {"letters refused", Decimals::AsNeeded, "1a2b", "12", 2},
    {"thousands separator refused", Decimals::AsNeeded, "1.2", "12", 1},
};

// Amounts written in turn into a fresh two-decimal field, as a conversion writes them: the text
// is replaced only where the display form differs. `changes` counts the field's changes so far.
struct WriteStep {
    long double amount;
    const char* shown;
    int changes;
};

inline constexpr WriteStep WritesInTurn[] = {
    {0.001L, "0,00", 0},
    {1500, "1.500,00", 1},
    {1500.001L, "1.500,00", 1},
};

} // namespace tutarix::test::typing
