// The main window's amounts without a screen (the calculator whose models the window shows), under
// arbitrary key presses and releases, pastes, focus changes and clicks on the balance caption.
// After every step each field reads as a number (or the step's failure was reported), and whenever
// no price or paid field has changed since the balance was last worked out, the balance row shows
// price less paid in each currency with their words.
#include "FuzzInput.h"

#include "TracedCalculator.h"
#include "core/ConversionError.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include <array>
#include <string>

using namespace tutarix;

namespace {

const std::array<std::string_view, 22> Characters = {
    "0",       "1", "2", "3", "4",        "5",        "6",
    "7",       "8", "9", ",", ".",        "-",        "E",
    "e",       "a", " ", "+", "\xC5\x9F", "\xD9\xAB", "\xE2\x80\x99",
    "\xD9\xA1"};

class Session {
public:
    explicit Session(const Separators& s)
        : m_form(s)
        , m_fields{&field(Row::Price, Currency::Tl),    &field(Row::Price, Currency::Ytl),
                   &field(Row::Paid, Currency::Tl),     &field(Row::Paid, Currency::Ytl),
                   &field(Row::Balance, Currency::Ytl), &field(Row::Balance, Currency::Tl)}
        , m_separators(s) {
        // The window opens with the focus in the TL price.
        m_fields[0]->focusIn(FocusReason::ActiveWindow);
    }

    void step(fuzz::FuzzInput& input) {
        AmountFieldModel& field = *m_fields[m_focus];
        switch (input.byte() % 8) {
        case 0:
            field.typeText(Characters[input.byte() % Characters.size()]);
            break;
        case 1:
            field.erase(EraseDirection::Backward);
            break;
        case 2:
            field.erase(EraseDirection::Forward);
            break;
        case 3: {
            // A release counts only after a press in the field; both kinds come.
            const std::uint8_t key = input.byte();
            if (key & 8)
                field.pressKey();
            field.releaseKey(static_cast<ReleasedKey>(key % 3));
            break;
        }
        case 4: {
            // Tab or a click: the field left is tidied, the one entered selects its text, and
            // the release of the key arrives there.
            const std::size_t next = input.byte() % m_fields.size();
            field.focusOut(FocusReason::Tab);
            m_focus = next;
            m_fields[m_focus]->focusIn(FocusReason::Tab);
            m_fields[m_focus]->releaseKey(ReleasedKey::Other);
            break;
        }
        case 5:
            field.typeText(input.bytes(input.byte() % 24));
            field.pressKey();
            field.releaseKey(ReleasedKey::Other);
            break;
        case 6:
            m_form.calculator.clickBalanceCaption();
            break;
        default:
            field.setCaret(input.byte());
            break;
        }
    }

    void check() {
        std::array<Amount, 6> readings{};
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            try {
                readings[i] = ReadAmount(m_fields[i]->text(), m_separators);
            } catch (const ConversionError&) {
                fuzz::fail("a field was left unreadable");
            }
        }
        // The TL balance words are the last thing the balance sets; any change of a price or
        // paid text after them leaves the balance behind until it is worked out again.
        for (const std::string& entry : m_form.trace) {
            if (entry == "tlBalanceWords") {
                m_balanced = m_spelled = true;
            } else if (entry.starts_with("tlPrice:") || entry.starts_with("ytlPrice:") ||
                       entry.starts_with("tlPaid:") || entry.starts_with("ytlPaid:")) {
                m_balanced = false;
            }
        }
        m_form.trace.clear();
        if (!m_balanced)
            return;
        const auto [tlPrice, ytlPrice, tlPaid, ytlPaid, ytlBalance, tlBalance] = readings;
        if (field(Row::Balance, Currency::Tl).text() !=
            FormatAmount(tlPrice - tlPaid, Decimals::AsNeeded, m_separators))
            fuzz::fail("the TL balance is not price less paid");
        if (field(Row::Balance, Currency::Ytl).text() !=
            FormatAmount(ytlPrice - ytlPaid, Decimals::Two, m_separators))
            fuzz::fail("the YTL balance is not price less paid");
        if (m_spelled &&
            (m_form.words(Row::Balance, Currency::Ytl) != YtlAmountToWords(ytlBalance) ||
             m_form.words(Row::Balance, Currency::Tl) != TlAmountToWords(tlBalance)))
            fuzz::fail("the balance words are not those of the balance");
    }

private:
    AmountFieldModel& field(Row row, Currency currency) { return m_form.field(row, currency); }

    test::TracedCalculator m_form;
    // Numbered as the committed seeds number them: price and paid TL then YTL, balance YTL then TL.
    std::array<AmountFieldModel*, 6> m_fields;
    const Separators& m_separators;
    std::size_t m_focus = 0;
    bool m_balanced = true;
    bool m_spelled = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    Session session(input.separators());
    while (!input.empty()) {
        try {
            session.step(input);
        } catch (const ConversionError&) {
            // Reported to the user; the program goes on in whatever state the step left.
        }
        session.check();
    }
    return 0;
}
