#include "conversion/AmountEntry.h"
#include "core/ConversionError.h"

#include "Cp1254.h"
#include "WorkedExample.h"
#include "testing/TracedCalculator.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using test::Cp1254;
namespace worked = test::worked;
using Trace = std::vector<std::string>;

const Separators Turkish{",", "."};

class ConverterTest : public ::testing::Test {
protected:
    void type(AmountFieldModel& field, std::string_view keys) {
        EXPECT_TRUE(test::TypeKeys(field, keys)) << keys;
    }

    const std::string& words(Row row, Currency currency) { return form.words(row, currency); }

    // The six fields' texts in tab order.
    void expectFields(const worked::Texts& texts) {
        for (const FieldPlace& place : Fields) {
            EXPECT_EQ(form.field(place.row, place.currency).text(), texts[IndexOf(place.field)])
                << test::FieldName(place.row, place.currency);
        }
    }

    void expectWords(const worked::Words& expected) {
        const FieldPlace& place = PlaceOf(expected.field);
        EXPECT_EQ(words(place.row, place.currency), Cp1254(expected.text))
            << test::FieldName(place.row, place.currency);
    }

    test::TracedCalculator form{Turkish};
    AmountFieldModel& tlPrice = form.field(Row::Price, Currency::Tl);
    AmountFieldModel& ytlPrice = form.field(Row::Price, Currency::Ytl);
    AmountFieldModel& tlPaid = form.field(Row::Paid, Currency::Tl);
    AmountFieldModel& ytlPaid = form.field(Row::Paid, Currency::Ytl);
    AmountFieldModel& tlBalance = form.field(Row::Balance, Currency::Tl);
    AmountFieldModel& ytlBalance = form.field(Row::Balance, Currency::Ytl);
};

TEST_F(ConverterTest, StartsWithZerosAndDots) {
    expectFields({"0", "0,00", "0", "0,00", "0", "0,00"});
    for (const Row row : {Row::Price, Row::Paid, Row::Balance}) {
        for (const Currency currency : {Currency::Tl, Currency::Ytl})
            EXPECT_EQ(words(row, currency), ".");
    }
    EXPECT_TRUE(form.trace.empty());
}

TEST_F(ConverterTest, ConvertsTlToYtlRoundingHalvesAwayFromZero) {
    struct Case {
        const char* keys;
        const char* tl;
        const char* ytl;
    };
    const Case cases[] = {
        {"1005000", "1.005.000", "1,01"}, {"1235000", "1.235.000", "1,24"},
        {"15000", "15.000", "0,02"},      {"4999", "4.999", "0,00"},
        {"5000", "5.000", "0,01"},        {"1,5", "1,5", "0,00"},
        {"15000-", "-15.000", "-0,02"},
    };
    for (const Case& c : cases) {
        type(tlPrice, c.keys);
        EXPECT_EQ(tlPrice.text(), c.tl);
        EXPECT_EQ(ytlPrice.text(), c.ytl) << c.tl;
        EXPECT_EQ(ytlBalance.text(), c.ytl) << c.tl;
    }
}

TEST_F(ConverterTest, AZeroBalanceHasNoMinusSign) {
    type(tlPrice, "1000000");
    type(tlPaid, "1000000");
    EXPECT_EQ(tlBalance.text(), "0");
    EXPECT_EQ(ytlBalance.text(), "0,00");
    EXPECT_EQ(words(Row::Balance, Currency::Ytl), "Sifir");
    EXPECT_EQ(words(Row::Balance, Currency::Tl), "TL");
}

// The worked examples, each going on from the one before.
TEST_F(ConverterTest, WorkedExamples) {
    // 1. The YTL price is rewritten only where its form changes.
    std::string shown = ytlPrice.text();
    type(tlPrice, worked::PriceKeys);
    expectFields(worked::Priced);
    for (const worked::Words& expected : worked::PricedWords)
        expectWords(expected);
    std::vector<std::string> rewrites;
    for (const char* ytl : worked::YtlPriceAtEachDigit) {
        if (std::exchange(shown, ytl) != ytl)
            rewrites.push_back(ytl);
    }
    std::vector<std::string> ytlPrices;
    for (const std::string& entry : form.trace) {
        if (entry.starts_with("ytlPrice:"))
            ytlPrices.push_back(entry.substr(9));
    }
    EXPECT_EQ(ytlPrices, rewrites);

    // 2. Rounding, then the Tab into the YTL field: its release re-derives the TL price.
    type(tlPrice, worked::RoundedKeys);
    expectFields(worked::Rounded);
    expectWords(worked::RoundedWords);
    form.trace.clear();
    tlPrice.focusOut(FocusReason::Tab);
    ytlPrice.focusIn(FocusReason::Tab);
    ytlPrice.releaseKey(ReleasedKey::Other);
    expectFields(worked::Rederived);
    expectWords(worked::RederivedWords);
    EXPECT_EQ(form.trace, (Trace{"priceFromYtl(", "tlPrice:1.230.000", "priceFromTl(",
                                 "ytlPriceWords", "tlPriceWords", "tlBalance:1.230.000",
                                 "ytlBalanceWords", "tlBalanceWords", ")", "ytlPriceWords",
                                 "tlPriceWords", "ytlBalanceWords", "tlBalanceWords", ")"}));

    // 3. Paying in YTL: a click into the field, then nothing converts until the key is released.
    ytlPrice.focusOut(FocusReason::Mouse);
    ytlPaid.focusIn(FocusReason::Mouse);
    form.trace.clear();
    const std::string paidKey(1, worked::PaidKey);
    EXPECT_TRUE(ytlPaid.typeText(paidKey));
    EXPECT_EQ(ytlPaid.text(), worked::PaidWhileDown);
    EXPECT_EQ(ytlPaid.caret(), worked::PaidCaretWhileDown);
    EXPECT_EQ(tlPaid.text(), "0");
    EXPECT_EQ(form.trace, (Trace{std::string("ytlPaid:") + worked::PaidWhileDown}));
    form.trace.clear();
    ytlPaid.pressKey();
    ytlPaid.releaseKey(ReleasedKey::Other);
    expectFields(worked::Paid);
    for (const worked::Words& expected : worked::PaidWords)
        expectWords(expected);
    EXPECT_EQ(form.trace, (Trace{"paidFromYtl(", "tlPaid:2.000.000", "paidFromTl(", "ytlPaidWords",
                                 "tlPaidWords", "tlBalance:-770.000", "ytlBalance:-0,77",
                                 "ytlBalanceWords", "tlBalanceWords", ")", "ytlPaidWords",
                                 "tlPaidWords", "ytlBalanceWords", "tlBalanceWords", ")"}));

    // 4. The converter rewrites the field being typed in at the last release.
    ytlPaid.focusOut(FocusReason::Mouse);
    ytlPrice.focusIn(FocusReason::Mouse);
    for (const worked::Keystroke& k : worked::YtlPriceKeystrokes) {
        EXPECT_TRUE(ytlPrice.typeText(std::string(1, k.key)));
        EXPECT_EQ(ytlPrice.text(), k.typed);
        EXPECT_EQ(ytlPrice.caret(), k.caret);
        ytlPrice.pressKey();
        ytlPrice.releaseKey(ReleasedKey::Other);
        EXPECT_EQ(tlPrice.text(), k.tlPrice);
    }
    expectFields(worked::Retyped);

    // A click on the balance caption right after a conversion changes nothing visible.
    form.trace.clear();
    form.calculator.clickBalanceCaption();
    EXPECT_EQ(form.trace, (Trace{"balance(", "ytlBalanceWords", "tlBalanceWords", ")"}));
}

// The calculator's fields share the keys held down in the window: a key pressed in one field
// converts at its release in a YTL field that took the focus meanwhile. Another window taking
// the keyboard, or a shortcut taking the key, leaves no key down whose release converts.
TEST_F(ConverterTest, AKeyPressedInOneFieldConvertsAtItsReleaseInAYtlField) {
    const struct {
        const char* name;
        FocusReason meanwhile;
        bool shortcut;
        const char* tlPrice;
    } cases[] = {{"a click", FocusReason::Mouse, false, "1.230.000"},
                 {"a screen reader's focus", FocusReason::Other, false, "1.230.000"},
                 {"another window", FocusReason::ActiveWindow, false, "1.234.567"},
                 {"a popup menu", FocusReason::Popup, false, "1.234.567"},
                 {"a shortcut", FocusReason::Mouse, true, "1.234.567"}};
    for (const auto& c : cases) {
        test::TracedCalculator calculator(Turkish);
        AmountFieldModel& tl = calculator.field(Row::Price, Currency::Tl);
        AmountFieldModel& ytl = calculator.field(Row::Price, Currency::Ytl);
        AmountFieldModel& paid = calculator.field(Row::Paid, Currency::Tl);
        EXPECT_TRUE(test::TypeKeys(tl, "1234567"));
        tl.focusOut(FocusReason::Mouse);
        paid.focusIn(FocusReason::Mouse);
        paid.releaseKey(ReleasedKey::Other); // the Tab that TypeKeys came in by
        paid.pressKey();
        if (c.shortcut)
            paid.takeShortcut();
        paid.focusOut(c.meanwhile);
        if (c.meanwhile == FocusReason::ActiveWindow || c.meanwhile == FocusReason::Popup) {
            paid.focusIn(c.meanwhile);
            paid.focusOut(FocusReason::Mouse);
        }
        ytl.focusIn(FocusReason::Mouse);
        ytl.releaseKey(ReleasedKey::Other);
        EXPECT_EQ(tl.text(), c.tlPrice) << c.name;
    }
}

TEST_F(ConverterTest, ATlAmountKeepsItsDigitsUntilAKeyIsReleasedInItsYtlTwin) {
    type(tlPrice, "1234567");
    form.trace.clear();
    // The last digit selected and typed over.
    tlPrice.select(8, 9, 9);
    EXPECT_TRUE(tlPrice.typeText("8"));
    tlPrice.pressKey();
    tlPrice.releaseKey(ReleasedKey::Other);
    EXPECT_EQ(tlPrice.text(), "1.234.568");
    EXPECT_EQ(ytlPrice.text(), "1,23");
    for (const std::string& entry : form.trace)
        EXPECT_FALSE(entry.starts_with("ytlPrice:")) << entry;
    EXPECT_EQ(tlBalance.text(), "1.234.568");
}

TEST_F(ConverterTest, AnExponentConvertsAtOnceAndIsTidiedAtTheFocusLoss) {
    type(tlPaid, "1E2");
    EXPECT_EQ(tlPaid.text(), "1E2");
    EXPECT_EQ(tlBalance.text(), "-100");
    form.trace.clear();
    tlPaid.focusOut(FocusReason::Tab);
    EXPECT_EQ(tlPaid.text(), "100");
    ASSERT_GE(form.trace.size(), 2u);
    EXPECT_EQ(form.trace[0], "tlPaid:100");
    EXPECT_EQ(form.trace[1], "paidFromTl(");
}

// A failure stops the operation at its failing step: what was written stays, the rest keeps its
// old contents, and every field still reads as a number.
TEST_F(ConverterTest, AFailureStopsTheOperationAtItsStep) {
    type(tlPrice, "1E2");
    const std::string tlWords = words(Row::Price, Currency::Tl);
    const std::string ytlWords = words(Row::Price, Currency::Ytl);

    // The YTL words have no scale word for 1E18: the YTL price is written, nothing after it.
    EXPECT_THROW(tlPrice.typeText("4"), ConversionError);
    expectFields({"1E24", "1E18", "0", "0,00", "100", "0,00"});
    EXPECT_EQ(words(Row::Price, Currency::Tl), tlWords);
    EXPECT_EQ(words(Row::Price, Currency::Ytl), ytlWords);

    // An overflow of the product is reported before the TL price is written. The YTL text is
    // selected by the click into it and pasted over with Ctrl+V, whose release converts it.
    type(tlPrice, "5");
    tlPrice.focusOut(FocusReason::Mouse);
    ytlPrice.focusIn(FocusReason::Mouse);
    ytlPrice.pressKey();
    EXPECT_TRUE(ytlPrice.paste("1E4930"));
    try {
        ytlPrice.releaseKey(ReleasedKey::Other);
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    expectFields({"5", "1E4930", "0", "0,00", "5", "0,00"});

    // A text that does not read never gets in: the key is refused and runs nothing.
    type(tlPrice, "1");
    type(tlPaid, "1,2");
    form.trace.clear();
    const std::string paidWords = words(Row::Paid, Currency::Ytl);
    EXPECT_FALSE(tlPaid.typeText(","));
    EXPECT_EQ(tlPaid.text(), "1,2");
    EXPECT_EQ(ytlPaid.text(), "0,00");
    EXPECT_EQ(words(Row::Paid, Currency::Ytl), paidWords);
    EXPECT_TRUE(form.trace.empty());
}

// After a failed step the rows are out of step, and the calculator says so with that failure,
// until an operation of each row so left runs to its end: the row's own, or for the balance any
// that ends with it.
TEST_F(ConverterTest, AFailedStepLeavesItsRowsOutOfStepUntilTheyConvertAgain) {
    const auto reason = [this]() -> std::string {
        try {
            form.calculator.requireInStep();
        } catch (const ConversionError& e) {
            return e.what();
        }
        return "in step";
    };
    type(tlPaid, "1E23");
    EXPECT_EQ(reason(), "in step");
    EXPECT_THROW(type(tlPrice, "1E24"), ConversionError);
    EXPECT_EQ(reason(), "'1E18' is beyond the range of the YTL words");

    // The balance is worked out again (9E17 YTL), while the price row still holds another
    // amount's words.
    form.calculator.clickBalanceCaption();
    EXPECT_EQ(ytlBalance.text(), "9E17");
    EXPECT_EQ(reason(), "'1E18' is beyond the range of the YTL words");
    type(tlPrice, "9E23");
    EXPECT_EQ(reason(), "in step");

    // A balance beyond the words fails in the paid row's operation, after the paid row's own
    // words, and on its own; any conversion that works it out then puts it in step.
    EXPECT_THROW(tlPaid.setValue(-9E23L), ConversionError);
    EXPECT_EQ(reason(), "'1,8E18' is beyond the range of the YTL words");
    EXPECT_THROW(form.calculator.clickBalanceCaption(), ConversionError);
    type(tlPrice, "1");
    EXPECT_EQ(reason(), "in step");
}

TEST_F(ConverterTest, EnglishSeparators) {
    test::TracedCalculator english({".", ","});
    EXPECT_TRUE(test::TypeKeys(english.field(Row::Price, Currency::Tl), "1234567"));
    EXPECT_EQ(english.field(Row::Price, Currency::Tl).text(), "1,234,567");
    EXPECT_EQ(english.field(Row::Price, Currency::Ytl).text(), "1.23");
    EXPECT_EQ(english.field(Row::Balance, Currency::Ytl).text(), "1.23");
}

// The command line's row shows what the price row shows once an amount is typed into one of its
// fields and the field is left: the same texts and the same words, whatever was entered before.
TEST(AmountEntryTest, ShowsWhatThePriceRowShowsOnceTheFieldIsLeft) {
    struct Case {
        Currency currency;
        const char* keys;
    };
    const Case cases[] = {
        {Currency::Tl, "1500000"},
        {Currency::Tl, "1005000"},
        {Currency::Tl, "4999"},
        {Currency::Tl, "1,5"},
        {Currency::Tl, "15000-"},
        {Currency::Tl, "1E2"},
        {Currency::Tl, "0,12345678901234567"},
        {Currency::Tl, "123456789012345678901"},
        {Currency::Tl, "987654321098765432109876"},
        {Currency::Ytl, "2"},
        {Currency::Ytl, "1500"},
        {Currency::Ytl, "1,23"},
        {Currency::Ytl, "0,01"},
        {Currency::Ytl, "77-"},
        {Currency::Ytl, "100000000000000"},
        // With 14 integer digits the field takes one decimal, and shows a 0 after it.
        {Currency::Ytl, "12345678901234,5"},
        {Currency::Ytl, "99999999999999,9"},
        {Currency::Ytl, "123456789012345"},
        {Currency::Ytl, "100000000000000000"},
        {Currency::Ytl, "1500"},
        {Currency::Tl, "1500000"},
    };
    AmountEntry tl(Currency::Tl, Turkish);
    AmountEntry ytl(Currency::Ytl, Turkish);
    for (const Case& c : cases) {
        test::TracedCalculator window(Turkish);
        AmountFieldModel& field = window.field(Row::Price, c.currency);
        ASSERT_TRUE(test::TypeKeys(field, c.keys)) << c.keys;
        const std::string typed = field.text();
        field.focusOut(FocusReason::Mouse);

        AmountEntry fresh(c.currency, Turkish);
        AmountEntry& used = c.currency == Currency::Tl ? tl : ytl;
        for (AmountEntry* entry : {&fresh, &used}) {
            entry->enter(typed);
            const AmountRow& row = entry->row();
            EXPECT_EQ(row.tl.text(), window.field(Row::Price, Currency::Tl).text()) << typed;
            EXPECT_EQ(row.ytl.text(), window.field(Row::Price, Currency::Ytl).text()) << typed;
            EXPECT_EQ(row.tlWords.text(), window.words(Row::Price, Currency::Tl)) << typed;
            EXPECT_EQ(row.ytlWords.text(), window.words(Row::Price, Currency::Ytl)) << typed;
        }
    }
}

// A failed entry reports why; the next one shows its own amount in every field and label.
TEST(AmountEntryTest, AFailedEntryLeavesNothingBehind) {
    AmountEntry entry(Currency::Tl, Turkish);
    entry.enter("9E23");
    EXPECT_THROW(entry.enter("1E24"), ConversionError); // 1E18 YTL has no words
    try {
        entry.enter("12a");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid floating point value");
    }
    entry.enter("1.500.000");
    EXPECT_EQ(entry.row().tl.text(), "1.500.000");
    EXPECT_EQ(entry.row().ytl.text(), "1,50");
    EXPECT_EQ(entry.row().tlWords.text(), Cp1254("Bir Milyon Beşyüz Bin TL"));
    EXPECT_EQ(entry.row().ytlWords.text(), Cp1254("Bir  YTL Elli  Krş"));

    AmountEntry ytl(Currency::Ytl, Turkish);
    EXPECT_THROW(ytl.enter("1E18"), ConversionError);
    ytl.enter("1,005");
    EXPECT_EQ(ytl.row().ytl.text(), "1,01");
    EXPECT_EQ(ytl.row().tl.text(), "1.010.000");
    EXPECT_EQ(ytl.row().ytlWords.text(), Cp1254("Bir  YTL Bir  Krş"));
}

} // namespace
} // namespace tutarix
