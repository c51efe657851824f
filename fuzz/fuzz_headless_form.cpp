// The main window's amounts without a screen, under arbitrary key presses and releases, pastes,
// focus changes and clicks on the balance caption. After every step each field reads as a
// number (or the step's failure was reported), and whenever no price or paid field has changed
// since the balance was last worked out, the balance row shows price less paid in each currency
// with their words.
#include "FuzzInput.h"

#include "HeadlessForm.h"
#include "core/ConversionError.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include <array>
#include <string>

using namespace tutarix;
using Key = AmountFieldModel::Key;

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
        , m_fields{&m_form.PBNumEdit1, &m_form.PBNumEdit2, &m_form.PBNumEdit3,
                   &m_form.PBNumEdit4, &m_form.PBNumEdit5, &m_form.PBNumEdit6}
        , m_separators(s) {
        m_fields[0]->gainFocus();
    }

    void step(fuzz::FuzzInput& input) {
        AmountFieldModel& field = *m_fields[m_focus];
        switch (input.byte() % 8) {
        case 0:
            field.type(Characters[input.byte() % Characters.size()]);
            break;
        case 1:
            field.erase(false);
            break;
        case 2:
            field.erase(true);
            break;
        case 3:
            field.releaseKey(static_cast<Key>(input.byte() % 3));
            break;
        case 4: {
            // Tab or a click: the field left is tidied, the one entered selects its text, and
            // the release of the key arrives there.
            const std::size_t next = input.byte() % m_fields.size();
            field.loseFocus();
            m_focus = next;
            m_fields[m_focus]->gainFocus();
            m_fields[m_focus]->releaseKey(Key::Other);
            break;
        }
        case 5:
            field.paste(input.bytes(input.byte() % 24));
            field.releaseKey(Key::Other);
            break;
        case 6:
            m_form.clickBalanceCaption();
            break;
        default:
            field.moveCaret(input.byte());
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
        for (; m_seen < m_form.trace.size(); ++m_seen) {
            const std::string& entry = m_form.trace[m_seen];
            if (entry == "Label11") {
                m_balanced = m_spelled = true;
            } else if (entry.starts_with("PBNumEdit") && entry[9] >= '1' && entry[9] <= '4') {
                m_balanced = false;
            }
        }
        if (!m_balanced)
            return;
        const auto [tlPrice, ytlPrice, tlPaid, ytlPaid, ytlBalance, tlBalance] = readings;
        if (m_form.PBNumEdit6.text() != FormatAmount(tlPrice - tlPaid, -1, m_separators))
            fuzz::fail("the TL balance is not price less paid");
        if (m_form.PBNumEdit5.text() != FormatAmount(ytlPrice - ytlPaid, 2, m_separators))
            fuzz::fail("the YTL balance is not price less paid");
        if (m_spelled && (m_form.Label9.caption != YtlAmountToWords(ytlBalance) ||
                          m_form.Label11.caption != TlAmountToWords(tlBalance)))
            fuzz::fail("the balance words are not those of the balance");
    }

private:
    test::HeadlessForm m_form;
    std::array<AmountFieldModel*, 6> m_fields;
    const Separators& m_separators;
    std::size_t m_focus = 0;
    std::size_t m_seen = 0;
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
