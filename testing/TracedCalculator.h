#pragma once

#include "conversion/Calculator.h"

#include <string>
#include <string_view>
#include <vector>

namespace tutarix::test {

inline std::string FieldName(Row row, Currency currency) {
    std::string name = currency == Currency::Tl ? "tl" : "ytl";
    switch (row) {
    case Row::Price:
        return name + "Price";
    case Row::Paid:
        return name + "Paid";
    case Row::Balance:
        break;
    }
    return name + "Balance";
}

inline const char* OperationName(Operation operation) {
    switch (operation) {
    case Operation::PriceFromTl:
        return "priceFromTl";
    case Operation::PriceFromYtl:
        return "priceFromYtl";
    case Operation::PaidFromTl:
        return "paidFromTl";
    case Operation::PaidFromYtl:
        return "paidFromYtl";
    case Operation::Balance:
        break;
    }
    return "balance";
}

// A calculator whose trace records, in order, "operation(" and ")" around each operation that an
// event runs, "field:text" for each change of a field's text and "fieldWords" for each setting of
// a word label, so that order and nesting show.
class TracedCalculator : private CalculatorTrace {
public:
    explicit TracedCalculator(const Separators& separators)
        : calculator(separators) {
        calculator.setTrace(this);
    }
    TracedCalculator(const TracedCalculator&) = delete;
    TracedCalculator& operator=(const TracedCalculator&) = delete;

    AmountFieldModel& field(Row row, Currency currency) { return calculator.field(row, currency); }
    const std::string& words(Row row, Currency currency) {
        return calculator.words(row, currency).text();
    }

    Calculator calculator;
    std::vector<std::string> trace;

private:
    void operationStarted(Operation operation) override {
        trace.push_back(std::string(OperationName(operation)) + "(");
    }
    void operationFinished(Operation) override { trace.push_back(")"); }
    void fieldChanged(Row row, Currency currency) override {
        trace.push_back(FieldName(row, currency) + ":" + field(row, currency).text());
    }
    void wordsSet(Row row, Currency currency) override {
        trace.push_back(FieldName(row, currency) + "Words");
    }
};

// The user tabs into the field, which selects its text, then presses and releases each key in
// turn (one byte each). Gives false when the field refused any key.
inline bool TypeKeys(AmountFieldModel& field, std::string_view keys) {
    field.focusIn(FocusReason::Tab);
    bool all = true;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        all = field.typeText(keys.substr(i, 1)) && all;
        field.pressKey();
        field.releaseKey(ReleasedKey::Other);
    }
    return all;
}

} // namespace tutarix::test
