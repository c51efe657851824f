#include "conversion/Calculator.h"

namespace tutarix {

Calculator::Calculator(const Separators& separators)
    : m_price(Editing::Editable, separators)
    , m_paid(Editing::Editable, separators)
    , m_balance(Editing::ReadOnly, separators) {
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

template <typename Step> void Calculator::run(Operation operation, Step step) {
    if (m_trace)
        m_trace->operationStarted(operation);
    try {
        step();
    } catch (...) {
        settle(operation, std::current_exception());
        throw;
    }
    settle(operation, nullptr);
    if (m_trace)
        m_trace->operationFinished(operation);
}

// An operation stops at its failing step: its row's words, and the balance that would have come
// last, may still be another amount's. Run to its end, it has set them all.
void Calculator::settle(Operation operation, const std::exception_ptr& failure) {
    const auto index = [](Row r) {
        return static_cast<std::size_t>(r);
    };
    switch (operation) {
    case Operation::PriceFromTl:
    case Operation::PriceFromYtl:
        m_failures[index(Row::Price)] = failure;
        break;
    case Operation::PaidFromTl:
    case Operation::PaidFromYtl:
        m_failures[index(Row::Paid)] = failure;
        break;
    case Operation::Balance:
        break;
    }
    m_failures[index(Row::Balance)] = failure;
}

void Calculator::requireInStep() const {
    for (const std::exception_ptr& failure : m_failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace tutarix
