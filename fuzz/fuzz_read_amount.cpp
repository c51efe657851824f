// Any text either reads to a finite amount or fails with the conversion error, whose message
// quotes the text less its thousands separators; and the quick readability check agrees. A text
// of digits and a decimal separator reads as glibc's strtold reads it, to the bit.
#include "FuzzInput.h"

#include "core/AmountReading.h"
#include "core/ConversionError.h"
#include "core/FieldEditing.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

using namespace tutarix;

namespace {

// [-+]digits[decimal digits] once the thousands separators are gone, in the C form, or nothing.
std::string CFormOf(std::string_view text, const Separators& s) {
    const std::string plain = WithoutThousands(text, s);
    std::string c;
    bool point = false;
    for (std::size_t i = 0; i < plain.size();) {
        const char ch = plain[i];
        if ((ch >= '0' && ch <= '9') || (i == 0 && (ch == '-' || ch == '+'))) {
            c += ch;
            ++i;
        } else if (!point && plain.compare(i, s.decimal.size(), s.decimal) == 0) {
            c += '.';
            point = true;
            i += s.decimal.size();
        } else {
            return {};
        }
    }
    return c;
}

void ExpectStrtold(std::string_view text, const Separators& s, Amount read) {
    const std::string c = CFormOf(text, s);
    if (c.find_first_of("0123456789") == std::string::npos)
        return;
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const Amount expected = strtold_l(c.c_str(), nullptr, cLocale);
    if (std::memcmp(&read, &expected, 10) != 0)
        fuzz::Fail("a text of digits reads as another amount than strtold reads");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Separators& s = input.separators();
    const std::string_view text = input.rest();
    const bool readable = IsReadable(text, s);
    try {
        const Amount read = ReadAmount(text, s);
        if (!std::isfinite(read))
            fuzz::Fail("a text read as an infinity or a NaN");
        ExpectStrtold(text, s, read);
        if (!readable)
            fuzz::Fail("a text that reads was taken for unreadable");
    } catch (const ConversionError& e) {
        if (readable)
            fuzz::Fail("a text that does not read was taken for readable");
        std::string expected =
            "'" + WithoutThousands(text, s) + "' is not a valid floating point value";
        // what() is a C string: a NUL in the text ends the message there.
        expected.resize(std::min(expected.size(), expected.find('\0')));
        if (e.what() != expected)
            fuzz::Fail("the message does not quote the text less its thousands separators");
    }
    return 0;
}
