#include "conversion/Calculator.h"

namespace tutarix {

namespace {

std::size_t Slot(Row row) {
    return static_cast<std::size_t>(row);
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

} // namespace

Calculator::Calculator(const Separators& separators)
    : m_price(Editing::Editable, separators)
    , m_paid(Editing::Editable, separators)
    , m_balance(Editing::ReadOnly, separators) {
    // The fields already hold their zeros when the handlers are attached, so construction runs no
    // conversion.
    bind(Row::Price);
    bind(Row::Paid);
    bind(Row::Balance);
}

AmountRow& Calculator::row(Row row) {
    switch (row) {
    case Row::Price:
        return m_price;
    case Row::Paid:
        return m_paid;
    case Row::Balance:
        break;
    }
    return m_balance;
}

void Calculator::bind(Row r) {
    AmountRow& fields = row(r);
    // A key pressed in one field may come up in another.
    fields.tl.shareKeys(m_keys);
    fields.ytl.shareKeys(m_keys);
    for (const Currency currency : {Currency::Tl, Currency::Ytl}) {
        fields.words(currency).onSet = [this, r, currency] {
            // The TL words are the last a row's spelling sets.
            if (currency == Currency::Tl) {
                m_unspelled[Slot(r)] = false;
                m_failures[Slot(r)] = nullptr;
            }
            if (m_trace)
                m_trace->wordsSet(r, currency);
        };
    }
    const auto traced = [this, r](Currency currency) {
        if (m_trace)
            m_trace->fieldChanged(r, currency);
    };
    if (r == Row::Balance) {
        fields.tl.onChange = [traced] {
            traced(Currency::Tl);
        };
        fields.ytl.onChange = [traced] {
            traced(Currency::Ytl);
        };
        return;
    }
    const bool price = r == Row::Price;
    fields.tl.onChange = [this, traced, price, &fields] {
        traced(Currency::Tl);
        run(price ? Operation::PriceFromTl : Operation::PaidFromTl,
            [this, &fields] { m_converter.convertFromTl(fields); });
    };
    fields.ytl.onChange = [traced] {
        traced(Currency::Ytl);
    };
    const auto convertFromYtl = [this, price, &fields] {
        run(price ? Operation::PriceFromYtl : Operation::PaidFromYtl,
            [this, &fields] { m_converter.convertFromYtl(fields); });
    };
    fields.ytl.onKeyUp = [convertFromYtl](ReleasedKey) {
        convertFromYtl();
    };
    // An edit that no key release follows converts as one would, at its end.
    fields.ytl.onEditEnded = convertFromYtl;
}

void Calculator::clickBalanceCaption() {
    run(Operation::Balance, [this] { m_converter.recomputeBalance(); });
}

// An operation that stops at a failing step leaves the words it had not set yet, its row's or
// the balance's, with another amount; they are in step again once set.
template <typename Step> void Calculator::run(Operation operation, Step step) {
    if (m_trace)
        m_trace->operationStarted(operation);
    m_unspelled[Slot(RowOf(operation))] = true;
    m_unspelled[Slot(Row::Balance)] = true;
    try {
        step();
    } catch (...) {
        for (std::size_t i = 0; i < m_unspelled.size(); ++i) {
            if (m_unspelled[i])
                m_failures[i] = std::current_exception();
        }
        throw;
    }
    if (m_trace)
        m_trace->operationFinished(operation);
}

void Calculator::requireInStep() const {
    for (const std::exception_ptr& failure : m_failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace tutarix
