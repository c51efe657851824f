#include "app/QuotedInput.h"

#include <QChar>

#include <cstdint>

namespace tutarix {

namespace {

// The size of the UTF-8 character at the start of the text, or 0 where its bytes are not one:
// a bad lead byte, a missing continuation, an overlong form, a surrogate, beyond U+10FFFF.
std::size_t Utf8Size(std::string_view text, char32_t& character) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned lead = byte(0);
    std::size_t size = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        character = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        size = 2;
        c = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        size = 3;
        c = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        size = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < size)
        return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i) & 0x3f);
    }
    if (c < least || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
        return 0;
    character = c;
    return size;
}

// A byte as printf and the shell's $'...' read it back: two hex digits always, so that a digit
// after it is never taken into it (a NUL as \0 before a digit would read as an octal number).
void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char Hex[] = "0123456789abcdef";
    switch (byte) {
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        out += "\\x";
        out += Hex[byte >> 4];
        out += Hex[byte & 0xf];
    }
}

// Whether a character is shown as it is, after an escape or the opening quote or not: the C0
// and C1 controls and DEL, which a terminal acts on; format characters, which it does not show
// but which reorder or join what is around them (the bidirectional marks, embeddings and
// isolates, zero-width joiners, a byte-order mark inside a text, tags); the line and paragraph
// separators, which break the line; code points with no character, whose look nobody can tell;
// and a combining mark with nothing of the text before it, which would join the quote or the
// escape and disguise it, are escaped.
bool Shown(char32_t character, bool afterEscape) {
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return !afterEscape;
    default:
        return true;
    }
}

} // namespace

std::string QuotedInput(std::string_view text) {
    std::string out = "'";
    std::size_t characters = 0;
    // Whether the last thing written is the quoting's own: the opening quote or an escape, a
    // doubled backslash included, which a combining mark must not join.
    bool afterEscape = true;
    while (!text.empty()) {
        if (characters == QuotedInputLength) {
            out += "…";
            break;
        }
        char32_t character = 0;
        std::size_t size = Utf8Size(text, character);
        if (size == 0) {
            size = 1;
            AppendEscaped(out, static_cast<unsigned char>(text.front()));
            afterEscape = true;
        } else if (!Shown(character, afterEscape)) {
            for (std::size_t i = 0; i < size; ++i)
                AppendEscaped(out, static_cast<unsigned char>(text[i]));
            afterEscape = true;
        } else if (character == '\\') {
            out += "\\\\";
            afterEscape = true;
        } else {
            out += text.substr(0, size);
            afterEscape = false;
        }
        text.remove_prefix(size);
        ++characters;
    }
    out += "'";
    return out;
}

} // namespace tutarix
