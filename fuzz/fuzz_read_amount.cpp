// Any text either reads to a finite amount or fails with the conversion error, whose message
// quotes the text less its thousands separators; and the quick readability check agrees.
#include "FuzzInput.h"

#include "core/ConversionError.h"
#include "core/FieldEditing.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace tutarix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Separators& s = input.separators();
    const std::string_view text = input.rest();
    const bool readable = IsReadable(text, s);
    try {
        if (!std::isfinite(ReadAmount(text, s)))
            fuzz::fail("a text read as an infinity or a NaN");
        if (!readable)
            fuzz::fail("a text that reads was taken for unreadable");
    } catch (const ConversionError& e) {
        if (readable)
            fuzz::fail("a text that does not read was taken for readable");
        std::string expected =
            "'" + WithoutThousands(text, s) + "' is not a valid floating point value";
        // what() is a C string: a NUL in the text ends the message there.
        expected.resize(std::min(expected.size(), expected.find('\0')));
        if (e.what() != expected)
            fuzz::fail("the message does not quote the text less its thousands separators");
    }
    return 0;
}
