#pragma once

#include "conversion/AmountRow.h"

#include <array>
#include <cstddef>

namespace tutarix {

// The main window's six amount fields, in its tab order: the price, the amount paid and the
// balance, each in TL then in YTL. The window, the tests and the fuzzer all list them so.
enum class Field { TlPrice, YtlPrice, TlPaid, YtlPaid, TlBalance, YtlBalance };

// Where a field stands: its row and its currency.
struct FieldPlace {
    Field field;
    Row row;
    Currency currency;
};

// Every field in tab order, each at the index of its Field.
inline constexpr std::array<FieldPlace, 6> Fields{{
    {Field::TlPrice, Row::Price, Currency::Tl},
    {Field::YtlPrice, Row::Price, Currency::Ytl},
    {Field::TlPaid, Row::Paid, Currency::Tl},
    {Field::YtlPaid, Row::Paid, Currency::Ytl},
    {Field::TlBalance, Row::Balance, Currency::Tl},
    {Field::YtlBalance, Row::Balance, Currency::Ytl},
}};

constexpr std::size_t IndexOf(Field field) {
    return static_cast<std::size_t>(field);
}

constexpr const FieldPlace& PlaceOf(Field field) {
    return Fields[IndexOf(field)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (IndexOf(Fields[i].field) != i)
                return false;
        }
        return true;
    }(),
    "each field stands at the index of its Field");

} // namespace tutarix
