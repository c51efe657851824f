#include "conversion/InvoiceWords.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include "Cp1254.h"

#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using test::cp1254;

struct InvoiceCase {
    const char* words;   // UTF-8, as a label shows them
    const char* invoice; // UTF-8
};

void PrintTo(const InvoiceCase& c, std::ostream* os) {
    *os << '"' << c.words << '"';
}

class InvoiceWordsTest : public ::testing::TestWithParam<InvoiceCase> {};

TEST_P(InvoiceWordsTest, WritesTheWordsAsAnInvoiceDoes) {
    EXPECT_EQ(InvoiceWords(cp1254(GetParam().words)), cp1254(GetParam().invoice));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceWordsTest,
    ::testing::Values(
        // The blanks that the word tables leave: doubled, trailing, leading.
        InvoiceCase{"Bir  YTL Elli  Krş", "Yalnız Bir YTL Elli Krş"},
        InvoiceCase{"İki ", "Yalnız İki"}, InvoiceCase{"   Yedi   Yüz  ", "Yalnız Yedi Yüz"},
        InvoiceCase{"-  YTL Yetmiş Yedi  Krş", "Yalnız - YTL Yetmiş Yedi Krş"},
        // The historic spellings, as whole words only.
        InvoiceCase{"Sifir", "Yalnız Sıfır"}, InvoiceCase{"Alti TL", "Yalnız Altı TL"},
        InvoiceCase{"Altıyüz Alti Bin Alti TL", "Yalnız Altıyüz Altı Bin Altı TL"},
        InvoiceCase{"Altiyüz Altimiş XAlti Sifirlar", "Yalnız Altiyüz Altimiş XAlti Sifirlar"},
        InvoiceCase{"alti sifir ALTI", "Yalnız alti sifir ALTI"},
        // Everything else as it stands.
        InvoiceCase{"Çok Büyük TL", "Yalnız Çok Büyük TL"}, InvoiceCase{"TL", "Yalnız TL"},
        InvoiceCase{".", "Yalnız ."}, InvoiceCase{"", "Yalnız"}, InvoiceCase{"   ", "Yalnız"}));

// Straight from the spellers, which give "Alti" in TL, "Sifir" for no YTL and doubled blanks.
TEST(InvoiceWords, TakesTheSpellersWordsToTheInvoiceForm) {
    EXPECT_EQ(InvoiceWords(TlAmountToWords(606006)), cp1254("Yalnız Altıyüz Altı Bin Altı TL"));
    EXPECT_EQ(InvoiceWords(YtlAmountToWords(0)), cp1254("Yalnız Sıfır"));
    EXPECT_EQ(InvoiceWords(YtlAmountToWords(1.5L)), cp1254("Yalnız Bir YTL Elli Krş"));
    EXPECT_EQ(InvoiceWords(YtlAmountToWords(-6.06L)), cp1254("Yalnız - Altı YTL Altı Krş"));
}

// Whatever a speller gives, the invoice form has single blanks between words, none at the
// ends, and no historic spelling left.
TEST(InvoiceWords, LeavesNoDoubleBlankAndNoHistoricSpellingForAnyAmount) {
    for (int n = -1200; n <= 1200; ++n) {
        const Amount ytl = n / 100.0L + n * 7;
        for (const std::string& words :
             {YtlAmountToWords(ytl), TlAmountToWords(ytl * 1000000), TlAmountToWords(n)}) {
            const std::string invoice = InvoiceWords(words);
            const std::string spaced = " " + invoice + " ";
            EXPECT_EQ(invoice.find("  "), std::string::npos) << invoice;
            EXPECT_NE(invoice.back(), ' ') << invoice;
            EXPECT_EQ(spaced.find(" Alti "), std::string::npos) << invoice;
            EXPECT_EQ(spaced.find(" Sifir "), std::string::npos) << invoice;
            EXPECT_EQ(invoice.rfind(cp1254("Yalnız "), 0), 0u) << invoice;
        }
    }
}

} // namespace
} // namespace tutarix
