#include "conversion/AmountFieldModel.h"
#include "core/ConversionError.h"

#include "TypingRows.h"
#include "testing/TracedCalculator.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using Texts = std::vector<std::string>;

const Separators Turkish{",", "."};

// A TL field given its text by typing `keys`, then recording every text its change event sees.
class TlField {
public:
    explicit TlField(std::string_view keys = "") {
        EXPECT_TRUE(test::TypeKeys(field, keys)) << keys;
        field.onChange = [this] {
            changes.push_back(field.text());
        };
    }

    AmountFieldModel field{Decimals::AsNeeded, Editing::Editable, Turkish};
    Texts changes;
};

// Typing 1500 into a TL field: a change at every character, then at the release of the last 0
// the regrouping changes the text once more, with the same amount.
TEST(AmountFieldModel, RegroupsAtAKeyReleaseWithTheSameAmount) {
    TlField tl;
    Texts keyUps;
    tl.field.onKeyUp = [&](ReleasedKey) {
        keyUps.push_back(tl.field.text());
    };

    EXPECT_TRUE(test::TypeKeys(tl.field, "1500"));
    EXPECT_EQ(tl.changes, (Texts{"1", "15", "150", "1500", "1.500"}));
    EXPECT_EQ(keyUps, (Texts{"1", "15", "150", "1500"}));
    EXPECT_EQ(tl.field.lastChange(), TextChange::Regroup);
    EXPECT_EQ(tl.field.caret(), tl.field.text().size());
}

// An exponent typed key by key stays while the field is typed in, only its mantissa regrouped,
// so that every digit lands in the exponent; leaving the field shows the display form.
struct ExponentCase {
    const char* keys;
    const char* typed;
    long double amount;
    const char* left;
};

class TypedExponent : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(TypedExponent, StaysUntilTheFieldIsLeft) {
    const ExponentCase& c = GetParam();
    TlField tl;
    EXPECT_TRUE(test::TypeKeys(tl.field, c.keys));
    EXPECT_EQ(tl.field.text(), c.typed);
    EXPECT_EQ(tl.field.value(), c.amount);
    tl.field.focusOut(FocusReason::Tab);
    EXPECT_EQ(tl.field.text(), c.left);
    EXPECT_EQ(tl.field.value(), c.amount);
}

INSTANTIATE_TEST_SUITE_P(
    , TypedExponent,
    ::testing::Values(ExponentCase{"1500E12", "1.500E12", 1.5e15L, "1.500.000.000.000.000"},
                      ExponentCase{"2500E10", "2.500E10", 2.5e13L, "25.000.000.000.000"},
                      ExponentCase{"15E5", "15E5", 1.5e6L, "1.500.000"},
                      ExponentCase{"1E24", "1E24", 1e24L, "1E24"},
                      ExponentCase{"1234,5E2", "1.234,5E2", 123450.0L, "123.450"}));

// Keys into one field alone, each row as the widget takes it too: pressed, typed and released in
// turn after the Tab into the field.
class OneFieldTyping : public ::testing::TestWithParam<test::typing::OneFieldRow> {};

TEST_P(OneFieldTyping, ShowsWhatTheRulesLeave) {
    const test::typing::OneFieldRow& row = GetParam();
    AmountFieldModel field(row.decimals, Editing::Editable, Turkish);
    field.focusIn(FocusReason::Tab);
    int refused = 0;
    for (const char key : std::string_view(row.keys)) {
        field.pressKey();
        refused += field.typeText(std::string(1, key)) ? 0 : 1;
        field.releaseKey(ReleasedKey::Other);
    }
    EXPECT_EQ(field.text(), row.shown);
    EXPECT_EQ(refused, row.refused);
}

INSTANTIATE_TEST_SUITE_P(, OneFieldTyping, ::testing::ValuesIn(test::typing::OneField),
                         [](const ::testing::TestParamInfo<test::typing::OneFieldRow>& info) {
                             return test::typing::TestName(info.param.name);
                         });

TEST(AmountFieldModel, TidiesOnLosingTheFocusAndSelectsAllOnGainingIt) {
    TlField tl;
    EXPECT_TRUE(test::TypeKeys(tl.field, "1E2"));
    EXPECT_EQ(tl.field.text(), "1E2");
    tl.field.focusOut(FocusReason::Tab);
    EXPECT_EQ(tl.field.text(), "100");
    EXPECT_EQ(tl.changes, (Texts{"1", "1E", "1E2", "100"}));

    tl.field.focusIn(FocusReason::Tab);
    EXPECT_EQ(tl.field.selectionStart(), 0u);
    EXPECT_EQ(tl.field.selectionEnd(), 3u);
    // A release with the whole text selected leaves it as it stands, even on Enter.
    EXPECT_TRUE(tl.field.typeText("1500"));
    tl.field.focusIn(FocusReason::Tab);
    tl.field.releaseKey(ReleasedKey::Enter);
    EXPECT_EQ(tl.field.text(), "1500");
    tl.field.setCaret(4);
    tl.field.pressKey();
    tl.field.releaseKey(ReleasedKey::Enter);
    EXPECT_EQ(tl.field.text(), "1.500");
}

TEST(AmountFieldModel, ReadOnlyTakesWritesButNoEdits) {
    AmountFieldModel field(Decimals::Two, Editing::ReadOnly, Turkish);
    int changes = 0;
    field.onChange = [&] {
        ++changes;
    };
    field.focusIn(FocusReason::Tab);
    EXPECT_FALSE(field.typeText("5"));
    field.setCaret(4);
    EXPECT_FALSE(field.erase(EraseDirection::Backward));
    EXPECT_EQ(field.text(), "0,00");
    EXPECT_EQ(changes, 0);
    field.setValue(5);
    EXPECT_EQ(field.text(), "5,00");
    EXPECT_EQ(changes, 1);
}

TEST(AmountFieldModel, AWriteReplacesTheTextOnlyWhenTheDisplayFormDiffers) {
    AmountFieldModel field(Decimals::Two, Editing::Editable, Turkish);
    int changes = 0;
    field.onChange = [&] {
        ++changes;
    };
    for (const test::typing::WriteStep& step : test::typing::WritesInTurn) {
        field.setValue(step.amount);
        EXPECT_EQ(field.text(), step.shown);
        EXPECT_EQ(changes, step.changes);
    }
}

TEST(AmountFieldModel, SelectsWithTheCaretAtEitherEnd) {
    struct Case {
        std::size_t start, end, caret;
        std::size_t selectionStart, selectionEnd, expectedCaret;
        // A key replaces the selection, whichever end the caret is at.
        const char* typed;
    };
    const Case cases[] = {
        {1, 4, 1, 1, 4, 1, "19|45"},
        {1, 4, 4, 1, 4, 4, "19|45"},
        {4, 1, 1, 1, 4, 1, "19|45"},  // dragged leftwards
        {2, 99, 99, 2, 6, 6, "129|"}, // beyond the end
    };
    for (const Case& c : cases) {
        TlField tl("12345");
        ASSERT_EQ(tl.field.text(), "12.345");
        tl.field.select(c.start, c.end, c.caret);
        EXPECT_EQ(tl.field.selectionStart(), c.selectionStart) << c.start << ".." << c.end;
        EXPECT_EQ(tl.field.selectionEnd(), c.selectionEnd) << c.start << ".." << c.end;
        EXPECT_EQ(tl.field.caret(), c.expectedCaret) << c.start << ".." << c.end;
        EXPECT_TRUE(tl.field.typeText("9"));
        std::string shown = tl.field.text();
        shown.insert(tl.field.caret(), "|");
        EXPECT_EQ(shown, c.typed) << c.start << ".." << c.end;
    }
}

TEST(AmountFieldModel, CopyLeavesOutTheThousandsSeparators) {
    TlField tl("1234567,5");
    ASSERT_EQ(tl.field.text(), "1.234.567,5");
    const struct {
        std::size_t start, end;
        const char* copied;
    } cases[] = {{0, 11, "1234567,5"}, {3, 7, "345"}, {5, 5, ""}};
    for (const auto& c : cases) {
        tl.field.select(c.start, c.end, c.end);
        EXPECT_EQ(tl.field.copy(), c.copied);
        EXPECT_EQ(tl.field.selectionStart(), c.start);
    }
    EXPECT_TRUE(tl.changes.empty());
}

TEST(AmountFieldModel, CutCopiesTheSelectionThenErasesIt) {
    TlField tl("12345");
    Texts clipboard;
    const auto toClipboard = [&](const std::string& text) {
        clipboard.push_back(text);
    };

    tl.field.setCaret(2);
    EXPECT_TRUE(tl.field.cut(toClipboard));
    EXPECT_TRUE(clipboard.empty());
    EXPECT_TRUE(tl.changes.empty());

    tl.field.select(0, 4, 4);
    EXPECT_TRUE(tl.field.cut(toClipboard));
    EXPECT_EQ(clipboard, (Texts{"123"}));
    EXPECT_EQ(tl.changes, (Texts{"45"}));
    EXPECT_EQ(tl.field.caret(), 0u);

    AmountFieldModel balance(Decimals::Two, Editing::ReadOnly, Turkish);
    balance.setValue(1234.5L);
    balance.selectAll();
    EXPECT_FALSE(balance.cut(toClipboard));
    EXPECT_EQ(balance.text(), "1.234,50");
    EXPECT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(balance.copy(), "1234,50");
}

TEST(AmountFieldModel, EnterIsRefused) {
    TlField tl("5");
    EXPECT_FALSE(tl.field.pressEnter());
    EXPECT_EQ(tl.field.text(), "5");
    EXPECT_TRUE(tl.changes.empty());
}

// A popup menu taking the focus and giving it back leaves the field as it was, untidied.
TEST(AmountFieldModel, APopupFocusChangeDoesNothing) {
    TlField tl("1E2");
    tl.field.setCaret(1);
    const EditState caretOnly = tl.field.state();
    tl.field.focusIn(FocusReason::Popup);
    EXPECT_EQ(tl.field.state(), caretOnly);
    tl.field.select(0, 1, 1);
    const EditState selected = tl.field.state();
    tl.field.focusOut(FocusReason::Popup);
    EXPECT_EQ(tl.field.state(), selected);
    EXPECT_TRUE(tl.changes.empty());
}

TEST(AmountFieldModel, FocusOutKeepsTheSelectionOnlyWhenTheWindowLosesIt) {
    const struct {
        FocusReason reason;
        bool keepsSelection;
    } cases[] = {{FocusReason::ActiveWindow, true},
                 {FocusReason::Tab, false},
                 {FocusReason::Backtab, false},
                 {FocusReason::Mouse, false},
                 {FocusReason::Other, false}};
    for (const auto& c : cases) {
        TlField tl("12345");
        tl.field.select(1, 4, 4);
        tl.field.focusOut(c.reason);
        EXPECT_EQ(tl.field.hasSelection(), c.keepsSelection) << static_cast<int>(c.reason);
        EXPECT_EQ(tl.field.caret(), 4u);
        EXPECT_EQ(tl.field.text(), "12.345");
    }
}

// Ctrl held in the field, then a window shortcut: no release of the chord is the field's, so a
// YTL field does not convert and a TL field does not regroup; the next key is the field's again.
TEST(AmountFieldModel, TheKeysOfAShortcutReleaseNothing) {
    TlField tl;
    tl.field.focusIn(FocusReason::Mouse);
    EXPECT_TRUE(tl.field.typeText("1500"));
    int keyUps = 0;
    tl.field.onKeyUp = [&](ReleasedKey) {
        ++keyUps;
    };
    tl.field.pressKey();
    tl.field.takeShortcut();
    tl.field.releaseKey(ReleasedKey::Other);
    tl.field.releaseKey(ReleasedKey::Other);
    EXPECT_EQ(keyUps, 0);
    EXPECT_EQ(tl.field.text(), "1500");

    tl.field.pressKey();
    tl.field.releaseKey(ReleasedKey::Other);
    EXPECT_EQ(keyUps, 1);
    EXPECT_EQ(tl.field.text(), "1.500");
}

TEST(AmountFieldModel, APasteStopsAtTheCharacterWhoseChangeHandlerThrows) {
    TlField tl;
    tl.field.onChange = [&] {
        tl.changes.push_back(tl.field.text());
        if (tl.field.text() == "12")
            throw ConversionError("stop");
    };
    tl.field.focusIn(FocusReason::Tab);
    EXPECT_THROW(tl.field.typeText("123"), ConversionError);
    EXPECT_EQ(tl.field.text(), "12");
    EXPECT_EQ(tl.field.caret(), 2u);
    EXPECT_EQ(tl.changes, (Texts{"1", "12"}));
}

// A YTL field recording its events: "up" for a key-up event, "end" for the end of an edit that no
// key release follows.
class YtlField {
public:
    YtlField(Editing editing = Editing::Editable)
        : field(Decimals::Two, editing, Turkish) {
        field.onKeyUp = [this](ReleasedKey) {
            events.push_back("up " + field.text());
        };
        field.onEditEnded = [this] {
            events.push_back("end " + field.text());
        };
        field.focusIn(FocusReason::Mouse);
    }

    AmountFieldModel field;
    Texts events;
};

// An edit that no key release of the field follows ends at once; one that a release follows
// ends there. Either way the field converts once per edit.
TEST(AmountFieldModel, AnEditEndsAtItsKeyReleaseOrAtOnce) {
    {
        YtlField ytl;
        EXPECT_TRUE(ytl.field.paste("250"));
        EXPECT_EQ(ytl.events, Texts{"end 250"});
    }
    {
        YtlField ytl;
        ytl.field.pressKey();
        EXPECT_TRUE(ytl.field.paste("250"));
        ytl.field.releaseKey(ReleasedKey::Other);
        EXPECT_EQ(ytl.events, Texts{"up 250"});
    }
    {
        YtlField ytl;
        std::string clipboard;
        EXPECT_TRUE(ytl.field.cut([&](const std::string& cut) { clipboard = cut; }));
        EXPECT_EQ(clipboard, "0,00");
        EXPECT_EQ(ytl.events, Texts{"end "});
    }
    {
        // The key's release comes after another window took the activation.
        YtlField ytl;
        ytl.field.pressKey();
        EXPECT_TRUE(ytl.field.typeText("5"));
        ytl.field.focusOut(FocusReason::ActiveWindow);
        ytl.field.focusIn(FocusReason::ActiveWindow);
        ytl.field.releaseKey(ReleasedKey::Other);
        EXPECT_EQ(ytl.events, Texts{"end 5,00"});
    }
    {
        // A conversion that fails as the field is left leaves it all the same.
        YtlField ytl;
        ytl.field.onEditEnded = [] {
            throw ConversionError("failed");
        };
        ytl.field.pressKey();
        EXPECT_TRUE(ytl.field.typeText("5"));
        EXPECT_THROW(ytl.field.focusOut(FocusReason::Tab), ConversionError);
        EXPECT_FALSE(ytl.field.hasFocus());
        EXPECT_EQ(ytl.field.text(), "5,00");
    }
    {
        // Written where the field does not have the focus: shown as on leaving it.
        TlField tl;
        tl.field.focusOut(FocusReason::Tab);
        EXPECT_TRUE(tl.field.replace(0, tl.field.text().size(), "2500E3"));
        EXPECT_EQ(tl.field.text(), "2.500.000");
        EXPECT_EQ(tl.field.lastChange(), TextChange::Tidy);
    }
    {
        // Nothing changed, nothing to convert.
        YtlField ytl;
        EXPECT_FALSE(ytl.field.paste("abc"));
        ytl.field.focusOut(FocusReason::Tab);
        EXPECT_TRUE(ytl.events.empty());
    }
}

// A screen reader's write is a paste over its range, ended at once; refused as a whole on a
// read-only field and where every character is refused, leaving the selection as it was.
TEST(AmountFieldModel, AWriteFromOutsideGoesThroughTheRules) {
    struct Case {
        Editing editing;
        std::size_t start, end;
        const char* text;
        bool accepted;
        // At the edit's end, then regrouped as at a key release.
        const char* ended;
        const char* after;
    };
    const Case cases[] = {
        {Editing::Editable, 0, 4, "abc", false, "", "0,00"},
        {Editing::ReadOnly, 0, 4, "42", false, "", "0,00"},
        {Editing::Editable, 0, 4, "2500", true, "2500", "2.500,00"},
        // Written before the lone 0, as a digit typed there, it takes the 0's place.
        {Editing::Editable, 0, 0, "9", true, "9,00", "9,00"},
        {Editing::Editable, 0, 4, "1,5E3", true, "1,5E3", "1,5E3"},
        {Editing::Editable, 1, 4, "", true, "0", "0"},
        {Editing::Editable, 0, 4, "1a", true, "1", "1"},
    };
    for (const Case& c : cases) {
        YtlField ytl(c.editing);
        ytl.field.select(1, 2, 2);
        EXPECT_EQ(ytl.field.replace(c.start, c.end, c.text), c.accepted) << c.text;
        EXPECT_EQ(ytl.field.text(), c.after) << c.text;
        EXPECT_EQ(ytl.events, c.accepted ? Texts{std::string("end ") + c.ended} : Texts{})
            << c.text;
        if (!c.accepted) {
            EXPECT_EQ(ytl.field.selectionStart(), 1u);
            EXPECT_EQ(ytl.field.selectionEnd(), 2u);
        }
    }
}

} // namespace
} // namespace tutarix
