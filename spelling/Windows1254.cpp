#include "spelling/Windows1254.h"

#include <array>
#include <cstring>

namespace tutarix {

namespace {

// The UTF-8 form of a character of the plane: one to three bytes.
struct Utf8Form {
    std::array<char, 3> bytes{};
    unsigned char size = 0;
};

constexpr Utf8Form InUtf8(char16_t c) {
    if (c < 0x80)
        return {{static_cast<char>(c)}, 1};
    if (c < 0x800)
        return {{static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))}, 2};
    return {{static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
}

// Each byte's UTF-8 form, worked out at compile time from the table of the code page.
constexpr std::array<Utf8Form, 256> Utf8Forms = [] {
    std::array<Utf8Form, 256> forms{};
    for (std::size_t b = 0; b < forms.size(); ++b)
        forms[b] = InUtf8(Windows1254Characters[b]);
    return forms;
}();

} // namespace

void AppendWindows1254AsUtf8(std::string& utf8, std::string_view windows1254) {
    // Room for three bytes a character, the most that the plane takes; what is left is given
    // back at the end.
    const std::size_t start = utf8.size();
    utf8.resize(start + 3 * windows1254.size());
    char* out = utf8.data() + start;
    // Every form is copied whole and the end moved by its size, the bytes past it overwritten
    // by the next: the words' mix of ASCII and Turkish letters leaves no branch to guess.
    for (const char byte : windows1254) {
        const Utf8Form& form = Utf8Forms[static_cast<unsigned char>(byte)];
        std::memcpy(out, form.bytes.data(), form.bytes.size());
        out += form.size;
    }
    utf8.resize(static_cast<std::size_t>(out - utf8.data()));
}

} // namespace tutarix
