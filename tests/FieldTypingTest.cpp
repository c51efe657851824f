#include "conversion/Calculator.h"
#include "core/ConversionError.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

const Separators Turkish{",", "."};
const Separators English{".", ","};

// The six fields in the window's tab order: TL price, YTL price, TL paid, YTL paid, TL balance,
// YTL balance.
using Texts = std::array<std::string, 6>;

// The texts with Turkish separators when only the price is typed: the balance is the price.
Texts PriceOnly(const std::string& tl, const std::string& ytl) {
    return {tl, ytl, "0", "0,00", tl, ytl};
}

// The texts with Turkish separators when only the paid amount is typed: the balance is less than
// nothing by that amount.
Texts PaidOnly(const std::string& tl, const std::string& ytl) {
    return {"0", "0,00", tl, ytl, "-" + tl, "-" + ytl};
}

std::string BeyondTheYtlWords(const char* amount) {
    return std::string("'") + amount + "' is beyond the range of the YTL words";
}

// The main window's calculator driven as the window drives it: one field has the focus, Tab
// moves it along the window's tab order, and an error that an event raises stands for the error
// box, which takes the window's activation away and gives it back before the next key (or for a
// report that shows no box).
class Form {
public:
    explicit Form(const Separators& separators = Turkish)
        : calculator(separators) {
        // The window starts with the TL price selected; showing the window gives it the focus.
        m_focus->selectAll();
        m_focus->focusIn(FocusReason::ActiveWindow);
    }

    AmountFieldModel& field(Row row, Currency currency) { return calculator.field(row, currency); }
    AmountFieldModel& focus() { return *m_focus; }

    // Tab moves the focus on its press; its release reaches the field that has the focus then.
    void tab() {
        AmountFieldModel& next = calculator.field(Fields[(tabIndex() + 1) % Fields.size()].field);
        m_focus->focusOut(FocusReason::Tab);
        m_focus = &next;
        m_focus->focusIn(FocusReason::Tab);
        guarded([this] { m_focus->releaseKey(ReleasedKey::Other); });
    }

    // Nothing when the field has the focus already.
    void tabTo(Row row, Currency currency) {
        while (m_focus != &field(row, currency))
            tab();
    }

    // Keys pressed and released in turn in the focused field. "~" repeats the key before it as
    // a held key does, its release coming after the repeats; "k" is the keypad's decimal key.
    // Gives how many keys the field refused.
    int type(std::string_view keys) {
        int refused = 0;
        bool held = false;
        std::string last;
        for (const char key : keys) {
            if (key == '~') {
                guarded([&] { refused += m_focus->typeText(last) ? 0 : 1; });
                continue;
            }
            if (held)
                release(ReleasedKey::Other);
            last = std::string(1, key);
            m_focus->pressKey();
            held = true;
            guarded([&] {
                const bool accepted =
                    key == 'k' ? m_focus->typeDecimalSeparator() : m_focus->typeText(last);
                refused += accepted ? 0 : 1;
            });
        }
        if (held)
            release(ReleasedKey::Other);
        return refused;
    }

    // Ctrl+V: both keys go down, the clipboard is pasted, and both come up.
    void paste(std::string_view clipboard) {
        m_focus->pressKey();
        m_focus->pressKey();
        guarded([&] { m_focus->paste(clipboard); });
        release(ReleasedKey::Other);
        release(ReleasedKey::Other);
    }

    void release(ReleasedKey key) {
        guarded([&] { m_focus->releaseKey(key); });
    }

    // Another window (the About window, a box, another program) takes the activation and gives
    // it back.
    void activateElsewhereAndBack() {
        m_focus->focusOut(FocusReason::ActiveWindow);
        m_focus->focusIn(FocusReason::ActiveWindow);
    }

    // The six fields' texts, in the window's tab order.
    Texts texts() {
        Texts all;
        for (const FieldPlace& place : Fields)
            all[IndexOf(place.field)] = calculator.field(place.field).text();
        return all;
    }

    Calculator calculator;
    // What the errors said, one entry each.
    std::vector<std::string> errors;
    // Whether an error shows as a box, which takes the window's activation while it is open.
    bool errorsAreBoxes = true;

private:
    // Where the focused field stands in the tab order.
    std::size_t tabIndex() {
        std::size_t i = 0;
        while (&calculator.field(Fields[i].field) != m_focus)
            ++i;
        return i;
    }

    template <typename Work> void guarded(Work&& work) {
        try {
            work();
        } catch (const ConversionError& error) {
            errors.emplace_back(error.what());
            if (errorsAreBoxes)
                activateElsewhereAndBack();
        }
    }

    AmountFieldModel* m_focus = &calculator.field(Field::TlPrice);
};

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char c : std::string_view(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The program rewrites the YTL field being typed in at every release; the caret stays on the
// digit it was after, so that the next key lands where the user expects it.
struct RewriteCase {
    const char* name;
    Row row;
    const char* keys;
    // Where the caret stands at the end, in bytes: before the decimals or after the last one.
    std::size_t caret;
    Texts texts;
};

class CaretThroughRewrites : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(CaretThroughRewrites, KeepsItsDigit) {
    const RewriteCase& c = GetParam();
    Form form;
    form.tabTo(c.row, Currency::Ytl);
    EXPECT_EQ(form.type(c.keys), 0);
    EXPECT_EQ(form.texts(), c.texts);
    EXPECT_EQ(form.focus().caret(), c.caret);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , CaretThroughRewrites,
    ::testing::Values(
        RewriteCase{"price 15000", Row::Price, "15000", 6,
                    PriceOnly("15.000.000.000", "15.000,00")},
        RewriteCase{"price 1234,56", Row::Price, "1234,56", 8,
                    PriceOnly("1.234.560.000", "1.234,56")},
        RewriteCase{"price 6508,32", Row::Price, "6508,32", 8,
                    PriceOnly("6.508.320.000", "6.508,32")},
        RewriteCase{"paid 15000", Row::Paid, "15000", 6, PaidOnly("15.000.000.000", "15.000,00")},
        RewriteCase{"paid 1234,56", Row::Paid, "1234,56", 8, PaidOnly("1.234.560.000", "1.234,56")},
        RewriteCase{"paid 6508,32", Row::Paid, "6508,32", 8, PaidOnly("6.508.320.000", "6.508,32")},
        // 1, then 5 held down: three repeats and one release.
        RewriteCase{"price 1 then 5 held", Row::Price, "15~~~", 6,
                    PriceOnly("15.555.000.000", "15.555,00")}),
    CaseName<RewriteCase>);

// Another window taking the activation and giving it back leaves the field as it was: no
// selection that the next key would replace, no tidying of what is typed.
struct ActivationCase {
    const char* name;
    Row row;
    Currency currency;
    const char* before;
    const char* after;
    Texts texts;
};

class ActivationTest : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(ActivationTest, NeitherSelectsNorTidies) {
    const ActivationCase& c = GetParam();
    Form form;
    form.tabTo(c.row, c.currency);
    EXPECT_EQ(form.type(c.before), 0);
    form.activateElsewhereAndBack();
    EXPECT_FALSE(form.focus().hasSelection());
    EXPECT_EQ(form.type(c.after), 0);
    EXPECT_EQ(form.texts(), c.texts);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , ActivationTest,
    ::testing::Values(ActivationCase{"TL price", Row::Price, Currency::Tl, "15", "00",
                                     PriceOnly("1.500", "0,00")},
                      // Tidied, 1E1 would turn to 10 and the 2 would follow it.
                      ActivationCase{"TL exponent",
                                     Row::Price,
                                     Currency::Tl,
                                     "1E1",
                                     "2",
                                     {"1E12", "1.000.000,00", "0", "0,00", "1.000.000.000.000",
                                      "1.000.000,00"}},
                      ActivationCase{"YTL paid", Row::Paid, Currency::Ytl, "15", "00",
                                     PaidOnly("1.500.000.000", "1.500,00")}),
    CaseName<ActivationCase>);

// The 25th seven takes the TL price beyond the YTL words: one error, and the release of that
// seven, which the box took, converts nothing again.
TEST(ErrorBoxes, AKeyThatFailsFailsOnce) {
    Form form;
    EXPECT_EQ(form.type(std::string(25, '7')), 0);
    EXPECT_EQ(form.errors, std::vector<std::string>{BeyondTheYtlWords("7,77777777777778E18")});
    // The release went to the box: the last seven is not grouped yet. The conversion stopped
    // before the balance, which is still that of 24 sevens.
    EXPECT_EQ(form.texts(), (Texts{"777.777.777.777.777.777.777.7777", "7,77777777777778E18", "0",
                                   "0,00", "7,77777777777778E23", "7,77777777777778E17"}));
}

// The release of the Tab into the YTL price fails; the key that closes the box (Enter or Esc)
// goes down in the box and comes up in the field, where it must not convert again.
class KeyClosingTheBox : public ::testing::TestWithParam<ReleasedKey> {};

TEST_P(KeyClosingTheBox, DoesNotBringItBack) {
    Form form;
    EXPECT_EQ(form.type("1E24"), 0);
    EXPECT_EQ(form.errors, std::vector<std::string>{BeyondTheYtlWords("1E18")});
    form.errors.clear();
    form.tab();
    EXPECT_EQ(form.errors, std::vector<std::string>{BeyondTheYtlWords("1E18")});
    form.release(GetParam());
    EXPECT_EQ(form.errors.size(), 1u);
    EXPECT_EQ(&form.focus(), &form.field(Row::Price, Currency::Ytl));
    EXPECT_EQ(form.texts(), (Texts{"1E24", "1E18", "0", "0,00", "100", "0,00"}));
}

INSTANTIATE_TEST_SUITE_P(, KeyClosingTheBox,
                         ::testing::Values(ReleasedKey::Enter, ReleasedKey::Other),
                         [](const ::testing::TestParamInfo<ReleasedKey>& info) {
                             return info.param == ReleasedKey::Enter ? "Enter" : "Esc";
                         });

// Digits typed past the integer digits that the display form shows keep making the amount ten
// times larger plus the digit: the field shows them plainly while it has the focus, and the
// exponent form once it is left. A YTL field takes no digit that its TL twin cannot give back.
struct LongCase {
    const char* name;
    Currency currency;
    const char* keys;
    int refused;
    Texts typed;
    Texts left;
};

class PastTheDisplayedDigits : public ::testing::TestWithParam<LongCase> {};

TEST_P(PastTheDisplayedDigits, KeepsTheAmount) {
    const LongCase& c = GetParam();
    Form form;
    form.tabTo(Row::Price, c.currency);
    EXPECT_EQ(form.type(c.keys), c.refused);
    EXPECT_EQ(form.texts(), c.typed);
    form.tab();
    EXPECT_EQ(form.texts(), c.left);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , PastTheDisplayedDigits,
    ::testing::Values(
        LongCase{"TL 21 digits",
                 Currency::Tl,
                 "123456789012345678912",
                 0,
                 {"123.456.789.012.345.678.912", "1,23456789012346E14", "0", "0,00",
                  "1,23456789012346E20", "1,23456789012346E14"},
                 {"1,23456789012346E20", "1,23456789012346E14", "0", "0,00", "1,23456789012346E20",
                  "1,23456789012346E14"}},
        // The TL twin is written in its exponent form of 15 digits and read back: a 16th
        // significant digit would come back rounded into the others, so it is refused.
        LongCase{"YTL 17 digits",
                 Currency::Ytl,
                 "12345678901234567",
                 2,
                 {"1,23456789012345E20", "123.456.789.012.345,00", "0", "0,00",
                  "1,23456789012345E20", "1,23456789012345E14"},
                 {"1,23456789012345E20", "1,23456789012345E14", "0", "0,00", "1,23456789012345E20",
                  "1,23456789012345E14"}},
        // Trailing zeros are no digits that the twin loses.
        LongCase{"YTL 10^17",
                 Currency::Ytl,
                 "100000000000000000",
                 0,
                 {"1E23", "100.000.000.000.000.000,00", "0", "0,00", "1E23", "1E17"},
                 {"1E23", "1E17", "0", "0,00", "1E23", "1E17"}}),
    CaseName<LongCase>);

// The keypad's decimal key types the decimal separator of the field, whatever it is; the other
// separator typed as a character is refused.
struct KeypadCase {
    const char* name;
    Separators separators;
    Row row;
    Currency currency;
    const char* keys;
    int refused;
    Texts texts;
};

class KeypadDecimalKey : public ::testing::TestWithParam<KeypadCase> {};

TEST_P(KeypadDecimalKey, TypesTheDecimalSeparator) {
    const KeypadCase& c = GetParam();
    Form form(c.separators);
    form.tabTo(c.row, c.currency);
    EXPECT_EQ(form.type(c.keys), c.refused);
    EXPECT_EQ(form.texts(), c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    , KeypadDecimalKey,
    ::testing::Values(KeypadCase{"Turkish TL", Turkish, Row::Price, Currency::Tl, "12k5", 0,
                                 PriceOnly("12,5", "0,00")},
                      KeypadCase{"Turkish YTL", Turkish, Row::Price, Currency::Ytl, "12k5", 0,
                                 PriceOnly("12.500.000", "12,50")},
                      KeypadCase{"English TL",
                                 English,
                                 Row::Paid,
                                 Currency::Tl,
                                 "12k5",
                                 0,
                                 {"0", "0.00", "12.5", "0.00", "-12.5", "0.00"}},
                      KeypadCase{"English YTL",
                                 English,
                                 Row::Paid,
                                 Currency::Ytl,
                                 "1234k5",
                                 0,
                                 {"0", "0.00", "1,234,500,000", "1,234.50", "-1,234,500,000",
                                  "-1,234.50"}},
                      KeypadCase{"Turkish full stop refused", Turkish, Row::Price, Currency::Tl,
                                 "12.5", 1, PriceOnly("125", "0,00")}),
    CaseName<KeypadCase>);

// A paste of many digits into the YTL price: the digits that still read as an amount go in,
// the rest are refused, and the release of V overflows the TL amount. The release of Ctrl does
// so again where the report is no box; a box takes the activation, and the release with it.
struct PasteCase {
    const char* name;
    std::size_t digits;
    bool boxes;
    std::size_t reports;
};

class LongPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(LongPaste, TakesTheLargestAmountsDigits) {
    const PasteCase& c = GetParam();
    Form form;
    form.errorsAreBoxes = c.boxes;
    form.tabTo(Row::Price, Currency::Ytl);
    form.paste("1" + std::string(c.digits - 1, '0'));
    EXPECT_EQ(form.texts(), (Texts{"0", "1" + std::string(4932, '0'), "0", "0,00", "0", "0,00"}));
    EXPECT_EQ(form.errors, std::vector<std::string>(c.reports, "Floating point overflow"));
}

INSTANTIATE_TEST_SUITE_P(, LongPaste,
                         ::testing::Values(PasteCase{"10000 digits", 10000, false, 2},
                                           PasteCase{"100000 digits", 100000, false, 2},
                                           PasteCase{"100000 digits, boxes", 100000, true, 1}),
                         CaseName<PasteCase>);

} // namespace
} // namespace tutarix
