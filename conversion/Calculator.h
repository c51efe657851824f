#pragma once

#include "conversion/AmountRow.h"
#include "conversion/Converter.h"
#include "conversion/Fields.h"

#include <array>
#include <exception>

namespace tutarix {

// The operations that the main window's events run.
enum class Operation { PriceFromTl, PriceFromYtl, PaidFromTl, PaidFromYtl, Balance };

// Watches a calculator at work: which operations its events run, with their nesting, and what
// they change. For tests and the fuzzer.
class CalculatorTrace {
public:
    virtual void operationStarted(Operation operation) = 0;
    virtual void operationFinished(Operation operation) = 0;
    virtual void fieldChanged(Row row, Currency currency) = 0;
    virtual void wordsSet(Row row, Currency currency) = 0;

protected:
    ~CalculatorTrace() = default;
};

// The main window's amounts without a screen: the price, paid and balance rows, and which event
// of which field runs which operation. A change of a TL price or paid text, whatever its cause,
// converts that row from TL; a key release in a YTL price or paid field converts it from YTL, and
// so does the end of an edit there that no key release follows (a paste by the menu or the
// mouse, a screen reader's write); a change of a YTL text alone converts nothing. The balance
// fields are read-only and start nothing. The window shows these models; the tests, the fuzzer and
// the command line drive them.
class Calculator {
public:
    explicit Calculator(const Separators& separators);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    AmountRow& row(Row row);
    AmountFieldModel& field(Row row, Currency currency) { return this->row(row).field(currency); }
    AmountFieldModel& field(Field which) {
        return field(PlaceOf(which).row, PlaceOf(which).currency);
    }
    WordLabelModel& words(Row row, Currency currency) { return this->row(row).words(currency); }
    WordLabelModel& words(Field which) {
        return words(PlaceOf(which).row, PlaceOf(which).currency);
    }

    // A click on the balance row's caption works the balance out again.
    void clickBalanceCaption();

    // Throws the error of the failed operation that left a row's words, or the balance, behind
    // the amounts they belong to; nothing where every row is in step. A row is in step again
    // once its words are set, as an operation of its own does last (a price or paid row's
    // operation works the balance out after its own words).
    void requireInStep() const;

    void setTrace(CalculatorTrace* trace) { m_trace = trace; }

private:
    void bind(Row row);
    template <typename Step> void run(Operation operation, Step step);

    // The window's keys held down, shared by its six fields.
    KeysDown m_keys;
    AmountRow m_price;
    AmountRow m_paid;
    AmountRow m_balance;
    Converter m_converter{m_price, m_paid, m_balance};
    CalculatorTrace* m_trace = nullptr;
    // Per row (price, paid, balance): an operation began that sets its words, and has not yet;
    // and where one failed before it did, its error.
    std::array<bool, 3> m_unspelled{};
    std::array<std::exception_ptr, 3> m_failures;
};

} // namespace tutarix
