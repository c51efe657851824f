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
        : form_(s)
        , fields_{&form_.PBNumEdit1, &form_.PBNumEdit2, &form_.PBNumEdit3,
                  &form_.PBNumEdit4, &form_.PBNumEdit5, &form_.PBNumEdit6}
        , separators_(s) {
        fields_[0]->gainFocus();
    }

    void step(fuzz::FuzzInput& input) {
        AmountFieldModel& field = *fields_[focus_];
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
            const std::size_t next = input.byte() % fields_.size();
            field.loseFocus();
            focus_ = next;
            fields_[focus_]->gainFocus();
            fields_[focus_]->releaseKey(Key::Other);
            break;
        }
        case 5:
            field.paste(input.bytes(input.byte() % 24));
            field.releaseKey(Key::Other);
            break;
        case 6:
            form_.clickBalanceCaption();
            break;
        default:
            field.moveCaret(input.byte());
            break;
        }
    }

    void check() {
        for (const AmountFieldModel* field : fields_) {
            try {
                ReadAmount(field->text(), separators_);
            } catch (const ConversionError&) {
                fuzz::fail("a field was left unreadable");
            }
        }
        for (; seen_ < form_.trace.size(); ++seen_) {
            const std::string& entry = form_.trace[seen_];
            if (entry == "Label11") {
                balanced_ = spelled_ = true;
            } else if (entry.starts_with("PBNumEdit") && entry[9] >= '1' && entry[9] <= '4') {
                balanced_ = false;
            }
        }
        if (!balanced_)
            return;
        const Amount tlPrice = reading(0), ytlPrice = reading(1);
        const Amount tlPaid = reading(2), ytlPaid = reading(3);
        if (form_.PBNumEdit6.text() != FormatAmount(tlPrice - tlPaid, -1, separators_))
            fuzz::fail("the TL balance is not price less paid");
        if (form_.PBNumEdit5.text() != FormatAmount(ytlPrice - ytlPaid, 2, separators_))
            fuzz::fail("the YTL balance is not price less paid");
        if (spelled_ && (form_.Label9.caption != YtlAmountToWords(reading(4)) ||
                         form_.Label11.caption != TlAmountToWords(reading(5))))
            fuzz::fail("the balance words are not those of the balance");
    }

private:
    Amount reading(std::size_t field) const {
        return ReadAmount(fields_[field]->text(), separators_);
    }

    test::HeadlessForm form_;
    std::array<AmountFieldModel*, 6> fields_;
    const Separators& separators_;
    std::size_t focus_ = 0;
    std::size_t seen_ = 0;
    bool balanced_ = true;
    bool spelled_ = false;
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
