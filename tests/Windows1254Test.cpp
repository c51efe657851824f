#include "spelling/Windows1254.h"

#include "Cp1254.h"

#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

// The one table of the code page decodes every byte as ICU's converter does, both into the
// labels' characters and into the command line's UTF-8.
TEST(Windows1254Test, DecodesEveryByteAsIcuDoes) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const icu::UnicodeString icu = test::FromCp1254(byte);
        ASSERT_EQ(icu.length(), 1) << b;
        EXPECT_EQ(Windows1254Characters[static_cast<std::size_t>(b)], icu.charAt(0)) << b;
        std::string expected;
        icu.toUTF8String(expected);
        std::string utf8;
        AppendWindows1254AsUtf8(utf8, byte);
        EXPECT_EQ(utf8, expected) << b;
    }
}

// Characters of one, two and three UTF-8 bytes one after the other, after what stands.
TEST(Windows1254Test, AppendsTheUtf8OfAWholeText) {
    std::string utf8 = "TL\t";
    AppendWindows1254AsUtf8(utf8, test::Cp1254("Çok Büyük TL ı İ ş Ş ğ Ğ € … ™"));
    EXPECT_EQ(utf8, "TL\tÇok Büyük TL ı İ ş Ş ğ Ğ € … ™");
    AppendWindows1254AsUtf8(utf8, "");
    EXPECT_EQ(utf8, "TL\tÇok Büyük TL ı İ ş Ş ğ Ğ € … ™");
}

} // namespace
} // namespace tutarix
