#pragma once

#include "conversion/Fields.h"

#include <array>
#include <cstddef>

// The worked example, each step going on from the one before, written once: ConverterTest
// follows it on the calculator, MainWindowTest through the real window. Plain C++, so that both
// include it; the words are UTF-8.
namespace tutarix::test::worked {

// The six fields' texts in the window's tab order.
using Texts = std::array<const char*, Fields.size()>;

// The words under a field.
struct Words {
    Field field;
    const char* text;
};

// 1. A price typed into the TL field digit by digit: the YTL price after each digit, rewritten
// only where its form changes, and every word label after the last.
inline constexpr const char* PriceKeys = "1500000";
inline constexpr std::array<const char*, 7> YtlPriceAtEachDigit{"0,00", "0,00", "0,00", "0,00",
                                                                "0,02", "0,15", "1,50"};
inline constexpr Texts Priced{"1.500.000", "1,50", "0", "0,00", "1.500.000", "1,50"};
inline constexpr std::array<Words, Fields.size()> PricedWords{{
    {Field::TlPrice, "Bir Milyon Beşyüz Bin TL"},
    {Field::YtlPrice, "Bir  YTL Elli  Krş"},
    {Field::TlPaid, "."},
    {Field::YtlPaid, "."},
    {Field::TlBalance, "Bir Milyon Beşyüz Bin TL"},
    {Field::YtlBalance, "Bir  YTL Elli  Krş"},
}};

// 2. Rounding: another price typed over the whole TL text; then the Tab into the YTL price, whose
// release derives the TL price again from the rounded YTL one.
inline constexpr const char* RoundedKeys = "1234567";
inline constexpr Texts Rounded{"1.234.567", "1,23", "0", "0,00", "1.234.567", "1,23"};
inline constexpr Words RoundedWords{Field::YtlPrice, "Bir  YTL Yirmi Üç  Krş"};
inline constexpr Texts Rederived{"1.230.000", "1,23", "0", "0,00", "1.230.000", "1,23"};
inline constexpr Words RederivedWords{Field::TlPrice, "Bir Milyon İkiyüz Otuz Bin TL"};

// 3. Paying in YTL: a click into the field selects its text, and the 2 typed over it converts
// nothing until its key comes up.
inline constexpr char PaidKey = '2';
inline constexpr const char* PaidWhileDown = "2,00";
inline constexpr std::size_t PaidCaretWhileDown = 1;
inline constexpr Texts Paid{"1.230.000", "1,23", "2.000.000", "2,00", "-770.000", "-0,77"};
inline constexpr std::array<Words, 4> PaidWords{{
    {Field::TlPaid, "İki Milyon TL"},
    {Field::YtlPaid, "İki "},
    {Field::TlBalance, "Yediyüz Yetmiş Bin TL"},
    {Field::YtlBalance, "-  YTL Yetmiş Yedi  Krş"},
}};

// 4. A click into the YTL price, and a price typed there: the field as each key goes down, the
// TL price once it comes up, when the converter rewrites the field under the user's caret.
struct Keystroke {
    char key;
    const char* typed;
    std::size_t caret;
    const char* tlPrice;
};
inline constexpr std::array<Keystroke, 4> YtlPriceKeystrokes{{
    {'1', "1,00", 1, "1.000.000"},
    {'5', "15,00", 2, "15.000.000"},
    {'0', "150,00", 3, "150.000.000"},
    {'0', "1500,00", 4, "1.500.000.000"},
}};
inline constexpr Texts Retyped{"1.500.000.000", "1.500,00",      "2.000.000",
                               "2,00",          "1.498.000.000", "1.498,00"};

} // namespace tutarix::test::worked
