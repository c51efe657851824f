#include "core/ConversionError.h"

#include "Cp1254.h"
#include "HeadlessForm.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using test::cp1254;
using Key = AmountFieldModel::Key;
using Trace = std::vector<std::string>;

const Separators Turkish{",", "."};

class ConverterTest : public ::testing::Test {
protected:
    // The user selects the field's text and types `keys` one by one, each pressed and released.
    void type(AmountFieldModel& field, const std::string& keys) {
        field.gainFocus();
        std::string text;
        for (const char key : keys) {
            text += key;
            field.edit(text);
            field.releaseKey(Key::Other);
        }
    }

    void expectFields(const char* f1, const char* f2, const char* f3, const char* f4,
                      const char* f5, const char* f6) {
        EXPECT_EQ(form.PBNumEdit1.text(), f1);
        EXPECT_EQ(form.PBNumEdit2.text(), f2);
        EXPECT_EQ(form.PBNumEdit3.text(), f3);
        EXPECT_EQ(form.PBNumEdit4.text(), f4);
        EXPECT_EQ(form.PBNumEdit5.text(), f5);
        EXPECT_EQ(form.PBNumEdit6.text(), f6);
    }

    test::HeadlessForm form{Turkish};
};

TEST_F(ConverterTest, StartsWithZerosAndDots) {
    expectFields("0", "0,00", "0", "0,00", "0,00", "0");
    for (const auto* label :
         {&form.Label3, &form.Label4, &form.Label5, &form.Label7, &form.Label9, &form.Label11})
        EXPECT_EQ(label->caption, ".");
    EXPECT_TRUE(form.trace.empty());
}

TEST_F(ConverterTest, ConvertsTlToYtlRoundingHalvesAwayFromZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.005.000", "1,01"}, {"1.235.000", "1,24"}, {"15.000", "0,02"},   {"4.999", "0,00"},
        {"5.000", "0,01"},     {"1,5", "0,00"},       {"-15.000", "-0,02"},
    };
    for (const auto& [tl, ytl] : cases) {
        form.PBNumEdit1.edit(tl);
        EXPECT_EQ(form.PBNumEdit1.text(), tl);
        EXPECT_EQ(form.PBNumEdit2.text(), ytl) << tl;
        EXPECT_EQ(form.PBNumEdit5.text(), ytl) << tl;
    }
}

TEST_F(ConverterTest, AZeroBalanceHasNoMinusSign) {
    form.PBNumEdit1.edit("1.000.000");
    form.PBNumEdit3.edit("1.000.000");
    EXPECT_EQ(form.PBNumEdit6.text(), "0");
    EXPECT_EQ(form.PBNumEdit5.text(), "0,00");
    EXPECT_EQ(form.Label9.caption, "Sifir");
    EXPECT_EQ(form.Label11.caption, "TL");
}

// The worked examples, each going on from the one before.
TEST_F(ConverterTest, WorkedExamples) {
    // 1. A price typed into the TL field; the YTL field is rewritten only when its form changes.
    std::vector<std::string> ytlPrices;
    type(form.PBNumEdit1, "1500000");
    EXPECT_EQ(form.PBNumEdit1.text(), "1.500.000");
    expectFields("1.500.000", "1,50", "0", "0,00", "1,50", "1.500.000");
    EXPECT_EQ(form.Label3.caption, cp1254("Bir  YTL Elli  Krş"));
    EXPECT_EQ(form.Label9.caption, cp1254("Bir  YTL Elli  Krş"));
    EXPECT_EQ(form.Label4.caption, cp1254("Bir Milyon Beşyüz Bin TL"));
    EXPECT_EQ(form.Label11.caption, cp1254("Bir Milyon Beşyüz Bin TL"));
    EXPECT_EQ(form.Label5.caption, ".");
    EXPECT_EQ(form.Label7.caption, ".");
    for (const std::string& entry : form.trace) {
        if (entry.starts_with("PBNumEdit2:"))
            ytlPrices.push_back(entry.substr(11));
    }
    EXPECT_EQ(ytlPrices, (std::vector<std::string>{"0,02", "0,15", "1,50"}));

    // 2. Rounding, then the Tab into the YTL field: its release re-derives the TL price.
    type(form.PBNumEdit1, "1234567");
    expectFields("1.234.567", "1,23", "0", "0,00", "1,23", "1.234.567");
    EXPECT_EQ(form.Label3.caption, cp1254("Bir  YTL Yirmi Üç  Krş"));
    form.trace.clear();
    form.PBNumEdit2.gainFocus();
    form.PBNumEdit2.releaseKey(Key::Other);
    expectFields("1.230.000", "1,23", "0", "0,00", "1,23", "1.230.000");
    EXPECT_EQ(form.Label4.caption, cp1254("Bir Milyon İkiyüz Otuz Bin TL"));
    EXPECT_EQ(form.trace, (Trace{"PBNumEdit2KeyUp(", "PBNumEdit1:1.230.000", "PBNumEdit1Change(",
                                 "Label3", "Label4", "PBNumEdit6:1.230.000", "Label9", "Label11",
                                 ")", "Label3", "Label4", "Label9", "Label11", ")"}));

    // 3. Paying in YTL: nothing converts until the key is released.
    form.PBNumEdit4.gainFocus();
    form.PBNumEdit4.edit("2,00", 1);
    EXPECT_EQ(form.PBNumEdit3.text(), "0");
    form.trace.clear();
    form.PBNumEdit4.releaseKey(Key::Other);
    expectFields("1.230.000", "1,23", "2.000.000", "2,00", "-0,77", "-770.000");
    EXPECT_EQ(form.Label5.caption, cp1254("İki "));
    EXPECT_EQ(form.Label7.caption, cp1254("İki Milyon TL"));
    EXPECT_EQ(form.Label9.caption, cp1254("-  YTL Yetmiş Yedi  Krş"));
    EXPECT_EQ(form.Label11.caption, cp1254("Yediyüz Yetmiş Bin TL"));
    EXPECT_EQ(form.trace,
              (Trace{"PBNumEdit4KeyUp(", "PBNumEdit3:2.000.000", "PBNumEdit3Change(", "Label5",
                     "Label7", "PBNumEdit6:-770.000", "PBNumEdit5:-0,77", "Label9", "Label11", ")",
                     "Label5", "Label7", "Label9", "Label11", ")"}));

    // 4. The converter rewrites the field being typed in at the last release.
    form.PBNumEdit2.gainFocus();
    const char* typed[] = {"1,00", "15,00", "150,00", "1500,00"};
    const char* tlPrices[] = {"1.000.000", "15.000.000", "150.000.000", "1.500.000.000"};
    for (int i = 0; i < 4; ++i) {
        form.PBNumEdit2.edit(typed[i], static_cast<std::size_t>(i + 1));
        EXPECT_EQ(form.PBNumEdit2.text(), typed[i]);
        form.PBNumEdit2.releaseKey(Key::Other);
        EXPECT_EQ(form.PBNumEdit1.text(), tlPrices[i]);
    }
    expectFields("1.500.000.000", "1.500,00", "2.000.000", "2,00", "1.498,00", "1.498.000.000");

    // A click on the balance caption right after a conversion changes nothing visible.
    form.trace.clear();
    form.clickBalanceCaption();
    EXPECT_EQ(form.trace, (Trace{"VrLabel3Click(", "Label9", "Label11", ")"}));
}

TEST_F(ConverterTest, ATlAmountKeepsItsDigitsUntilAKeyIsReleasedInItsYtlTwin) {
    form.PBNumEdit1.edit("1234567");
    form.trace.clear();
    form.PBNumEdit1.edit("1234568");
    EXPECT_EQ(form.PBNumEdit2.text(), "1,23");
    for (const std::string& entry : form.trace)
        EXPECT_FALSE(entry.starts_with("PBNumEdit2:"));
    EXPECT_EQ(form.PBNumEdit6.text(), "1.234.568");
}

TEST_F(ConverterTest, AnExponentConvertsAtOnceAndIsTidiedAtTheFocusLoss) {
    type(form.PBNumEdit3, "1E2");
    EXPECT_EQ(form.PBNumEdit3.text(), "1E2");
    EXPECT_EQ(form.PBNumEdit6.text(), "-100");
    form.trace.clear();
    form.PBNumEdit3.loseFocus();
    EXPECT_EQ(form.PBNumEdit3.text(), "100");
    EXPECT_EQ(form.trace.front(), "PBNumEdit3:100");
    EXPECT_EQ(form.trace[1], "PBNumEdit3Change(");
}

// A failure stops the operation at its failing step: what was written stays, the rest keeps its
// old contents, and every field still reads as a number.
TEST_F(ConverterTest, AFailureStopsTheOperationAtItsStep) {
    type(form.PBNumEdit1, "5");
    const std::string tlWords = form.Label4.caption;

    // The YTL words have no scale word for 1E18: the YTL price is written, nothing after it.
    EXPECT_THROW(form.PBNumEdit1.edit("1E24"), ConversionError);
    expectFields("1E24", "1E18", "0", "0,00", "0,00", "5");
    EXPECT_EQ(form.Label4.caption, tlWords);

    // An overflow of the product is reported before the TL price is written.
    form.PBNumEdit1.edit("5");
    form.PBNumEdit2.edit("1E4930");
    try {
        form.PBNumEdit2.releaseKey(Key::Other);
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    expectFields("5", "1E4930", "0", "0,00", "0,00", "5");

    // A text that does not read fails at the first step.
    form.PBNumEdit1.edit("5");
    try {
        form.PBNumEdit3.edit("1,2,3");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1,2,3' is not a valid floating point value");
    }
    EXPECT_EQ(form.PBNumEdit4.text(), "0,00");
    EXPECT_EQ(form.Label5.caption, ".");
}

TEST_F(ConverterTest, EnglishSeparators) {
    test::HeadlessForm english({".", ","});
    english.PBNumEdit1.edit("1234567");
    english.PBNumEdit1.releaseKey(Key::Other);
    EXPECT_EQ(english.PBNumEdit1.text(), "1,234,567");
    EXPECT_EQ(english.PBNumEdit2.text(), "1.23");
    EXPECT_EQ(english.PBNumEdit5.text(), "1.23");
}

} // namespace
} // namespace tutarix
