#include "conversion/Calculator.h"
#include "core/ConversionError.h"

#include "TypingRows.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using namespace test::typing;

std::vector<std::string> BeyondTheYtlWordsOnce(const char* amount) {
    return {BeyondTheYtlWords(amount)};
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

    AmountFieldModel& field(Field which) { return calculator.field(which); }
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
    void tabTo(Field which) {
        while (m_focus != &field(which))
            tab();
    }

    // Keys pressed and released in turn in the focused field. "~" repeats the key before it as
    // a held key does, its release coming after the repeats; "k" is the keypad's decimal key,
    // "H" Home and "R" the right arrow key, which move the caret, "S" Shift+Right, "A" Ctrl+A,
    // "B" Backspace; "C" is a click that puts the caret before the first character. Gives how
    // many keys the field refused.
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
            held = false;
            if (key == 'C') {
                m_focus->setCaret(0);
                continue;
            }
            last = std::string(1, key);
            m_focus->pressKey();
            held = true;
            guarded([&] {
                bool accepted = true;
                if (key == 'k')
                    accepted = m_focus->typeDecimalSeparator();
                else if (key == 'H')
                    m_focus->setCaret(0);
                else if (key == 'R')
                    m_focus->setCaret(std::min(m_focus->caret() + 1, m_focus->text().size()));
                else if (key == 'S')
                    selectRight();
                else if (key == 'A')
                    m_focus->selectAll();
                else if (key == 'B')
                    accepted = m_focus->erase(EraseDirection::Backward);
                else
                    accepted = static_cast<bool>(m_focus->typeText(last));
                refused += accepted ? 0 : 1;
            });
        }
        if (held)
            release(ReleasedKey::Other);
        return refused;
    }

    // Shift+Right: the selection grows by a character on the caret's side.
    void selectRight() {
        const AmountFieldModel& f = *m_focus;
        const std::size_t anchor = !f.hasSelection()                 ? f.caret()
                                   : f.caret() == f.selectionStart() ? f.selectionEnd()
                                                                     : f.selectionStart();
        const std::size_t caret = std::min(f.caret() + 1, f.text().size());
        m_focus->select(anchor, caret, caret);
    }

    // Ctrl+V: both keys go down, the clipboard is pasted, and both come up. Gives how many of
    // its characters the field refused.
    std::size_t paste(std::string_view clipboard) {
        m_focus->pressKey();
        m_focus->pressKey();
        Typed typed;
        guarded([&] { typed = m_focus->paste(clipboard); });
        release(ReleasedKey::Other);
        release(ReleasedKey::Other);
        return typed.refused;
    }

    // "Tümünü Seç", then "Yapıştır" from the field's menu: no key goes down, and the paste ends
    // the edit at once.
    void pasteByTheMenu(std::string_view clipboard) {
        m_focus->focusOut(FocusReason::Popup);
        m_focus->focusIn(FocusReason::Popup);
        m_focus->selectAll();
        m_focus->focusOut(FocusReason::Popup);
        m_focus->focusIn(FocusReason::Popup);
        guarded([&] { m_focus->paste(clipboard); });
    }

    // The row's input, then its keys after it; gives how many keys were refused.
    int give(const InputRow& row) {
        switch (row.input) {
        case Input::Keys:
            return type(row.text);
        case Input::CtrlV:
            EXPECT_EQ(paste(row.text), 0u);
            break;
        case Input::MenuPaste:
            pasteByTheMenu(row.text);
            break;
        }
        return type(row.keysAfter);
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
    return TestName(info.param.name);
}

class CaretThroughRewrites : public ::testing::TestWithParam<RewriteRow> {};

TEST_P(CaretThroughRewrites, KeepsItsDigit) {
    const RewriteRow& row = GetParam();
    Form form;
    form.tabTo(row.field);
    EXPECT_EQ(form.type(row.keys), 0);
    EXPECT_EQ(form.texts(), row.texts);
    EXPECT_EQ(form.focus().caret(), row.caret);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(, CaretThroughRewrites, ::testing::ValuesIn(Rewrites),
                         CaseName<RewriteRow>);

class ActivationTest : public ::testing::TestWithParam<ActivationRow> {};

TEST_P(ActivationTest, NeitherSelectsNorTidies) {
    const ActivationRow& row = GetParam();
    Form form;
    form.tabTo(row.field);
    EXPECT_EQ(form.type(row.before), 0);
    form.activateElsewhereAndBack();
    EXPECT_FALSE(form.focus().hasSelection());
    EXPECT_EQ(form.type(row.after), 0);
    EXPECT_EQ(form.texts(), row.texts);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(, ActivationTest, ::testing::ValuesIn(Activations),
                         CaseName<ActivationRow>);

// One error, and the release of the failing key, which the box took, converts nothing again.
TEST(ErrorBoxes, AKeyThatFailsFailsOnce) {
    Form form;
    EXPECT_EQ(form.type(TwentyFiveSevens.keys), 0);
    EXPECT_EQ(form.errors, BeyondTheYtlWordsOnce(TwentyFiveSevens.named));
    EXPECT_EQ(form.texts(), TwentyFiveSevens.texts);
}

// The release of the Tab into the YTL price fails; the key that closes the box (Enter or Esc)
// goes down in the box and comes up in the field, where it must not convert again.
class KeyClosingTheBox : public ::testing::TestWithParam<ReleasedKey> {};

TEST_P(KeyClosingTheBox, DoesNotBringItBack) {
    Form form;
    EXPECT_EQ(form.type(OneE24.keys), 0);
    EXPECT_EQ(form.errors, BeyondTheYtlWordsOnce(OneE24.named));
    form.errors.clear();
    form.tab();
    EXPECT_EQ(form.errors, BeyondTheYtlWordsOnce(OneE24.named));
    form.release(GetParam());
    EXPECT_EQ(form.errors.size(), 1u);
    EXPECT_EQ(&form.focus(), &form.field(Field::YtlPrice));
    EXPECT_EQ(form.texts(), OneE24.texts);
}

INSTANTIATE_TEST_SUITE_P(, KeyClosingTheBox,
                         ::testing::Values(ReleasedKey::Enter, ReleasedKey::Other),
                         [](const ::testing::TestParamInfo<ReleasedKey>& info) {
                             return info.param == ReleasedKey::Enter ? "Enter" : "Esc";
                         });

class PastTheDisplayedDigits : public ::testing::TestWithParam<LongRow> {};

TEST_P(PastTheDisplayedDigits, KeepsTheAmount) {
    const LongRow& row = GetParam();
    Form form;
    form.tabTo(row.field);
    EXPECT_EQ(form.type(row.keys), row.refused);
    EXPECT_EQ(form.texts(), row.typed);
    form.tab();
    EXPECT_EQ(form.texts(), row.left);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(, PastTheDisplayedDigits, ::testing::ValuesIn(LongDigits),
                         CaseName<LongRow>);

class KeypadDecimalKey : public ::testing::TestWithParam<KeypadRow> {};

TEST_P(KeypadDecimalKey, TypesTheDecimalSeparator) {
    const KeypadRow& row = GetParam();
    Form form(row.separators);
    form.tabTo(row.field);
    EXPECT_EQ(form.type(row.keys), row.refused);
    EXPECT_EQ(form.texts(), row.texts);
}

INSTANTIATE_TEST_SUITE_P(, KeypadDecimalKey, ::testing::ValuesIn(Keypad), CaseName<KeypadRow>);

class LongPaste : public ::testing::TestWithParam<PasteRow> {};

TEST_P(LongPaste, TakesTheLargestAmountsDigits) {
    const PasteRow& row = GetParam();
    Form form;
    form.errorsAreBoxes = row.boxes;
    form.tabTo(Field::YtlPrice);
    EXPECT_EQ(form.paste("1" + std::string(row.digits - 1, '0')), row.refused);
    EXPECT_EQ(form.texts(), AfterALongPaste());
    EXPECT_EQ(form.errors, std::vector<std::string>(row.reports, Overflow));
}

INSTANTIATE_TEST_SUITE_P(, LongPaste, ::testing::ValuesIn(LongPastes), CaseName<PasteRow>);

void PrintTo(const InputRow& row, std::ostream* os) {
    *os << row.name;
}

class GivenInput : public ::testing::TestWithParam<InputRow> {};

TEST_P(GivenInput, KeepsTheSignsAndTheDigits) {
    const InputRow& row = GetParam();
    Form form;
    form.tabTo(row.field);
    EXPECT_EQ(form.give(row), row.refused);
    EXPECT_EQ(form.texts(), row.texts);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(ExponentSigns, GivenInput, ::testing::ValuesIn(ExponentSigns),
                         CaseName<InputRow>);
INSTANTIATE_TEST_SUITE_P(SignsAndZeros, GivenInput, ::testing::ValuesIn(SignsAndZeros),
                         CaseName<InputRow>);

class RefusedPaste : public ::testing::TestWithParam<RefusedPasteRow> {};

TEST_P(RefusedPaste, CountsEveryRefusedCharacter) {
    const RefusedPasteRow& row = GetParam();
    Form form;
    form.tabTo(row.field);
    EXPECT_EQ(form.paste(row.pasted), row.refused);
    EXPECT_EQ(form.texts(), row.texts);
}

INSTANTIATE_TEST_SUITE_P(, RefusedPaste, ::testing::ValuesIn(RefusedPastes),
                         CaseName<RefusedPasteRow>);

} // namespace
} // namespace tutarix
