/*
 * Runs the CSV reader and writer over real file descriptors and compares what comes out byte for
 * byte. Reading tests put a text into a temporary file and gather everything the reader reports
 * into one value, which the table-driven cases compare with their expectations. Writing tests go
 * the other way, and a round trip of random fields joins the two. The temporary file has one
 * offset, shared by its stdio stream and its descriptor, so it is rewound whenever the other side
 * takes over.
 */
#include "app/CsvReader.h"
#include "app/CsvWriter.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

using Records = std::vector<std::vector<std::string>>;

// A file holding the text, open for reading from its start; closed and removed with the object.
class TextFile {
public:
    // The reader works on the bare descriptor, so the bytes must leave the stdio buffer first;
    // without the rewind, reading would begin at the end of the text.
    explicit TextFile(const std::string& text)
        : m_file(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), m_file);
        std::fflush(m_file);
        std::rewind(m_file);
    }
    ~TextFile() { std::fclose(m_file); }
    // A copy would close the same stream a second time.
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    // The descriptor still belongs to m_file: a reader or writer may use it only while this object
    // lives, and must not close it.
    int fd() const { return fileno(m_file); }
    // What was written into it from its start.
    std::string text() const {
        // Writing through the descriptor has left the offset at the end of the output.
        std::rewind(m_file);
        std::string text;
        // An int keeps the byte 0xFF, which the round trip writes, apart from EOF.
        for (int c; (c = std::fgetc(m_file)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE* m_file;
};

// What a reader makes of a text: its records, the separator, whether a mark came first, the
// fault that stopped it.
struct Read {
    Records records;
    char separator = 0;
    bool byteOrderMark = false;
    std::string fault;
    // One entry per record, in step with records: whether it ended in \r\n.
    std::vector<bool> crLf;
};

// Reads the text to its end or its first fault. A separator of 0 leaves the reader to find one
// itself. The same record object is refilled by each call of next(), so its fields are copied out
// before the following call.
Read ReadAll(const std::string& text, char separator) {
    TextFile file(text);
    CsvReader reader(file.fd(), separator);
    Read read;
    CsvRecord record;
    while (reader.next(record)) {
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < record.size(); ++i)
            fields.emplace_back(record[i]);
        read.records.push_back(fields);
        read.crLf.push_back(record.endedInCrLf());
        // Rows count from 1, so after each record the row equals the number of records gathered so
        // far.
        EXPECT_EQ(reader.row(), read.records.size());
    }
    read.separator = reader.separator();
    read.byteOrderMark = reader.hadByteOrderMark();
    // next() returns false at the end of the text and at a fault alike; only the fault text tells
    // them apart.
    read.fault = reader.fault();
    // Malformed text is a fault, not an input error, so this must be 0 even for the cases that
    // stop early.
    EXPECT_EQ(reader.error(), 0);
    return read;
}

struct ReadCase {
    const char* what;
    std::string text;
    char separator;
    Records records;
    char separatorFound;
    // Left out of a case's initializer it is empty, which means the text must read through without
    // a fault.
    std::string fault;
};

// GoogleTest finds this by the argument's type and names a failing case by its description instead
// of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

class CsvReading : public testing::TestWithParam<ReadCase> {};

// Records are compared even when a fault is expected: those before the faulty one must still have
// been delivered.
TEST_P(CsvReading, GivesTheRecordsAsTheyRead) {
    const ReadCase& c = GetParam();
    const Read read = ReadAll(c.text, c.separator);
    EXPECT_EQ(read.records, c.records);
    EXPECT_EQ(read.separator, c.separatorFound);
    EXPECT_EQ(read.fault, c.fault);
}

using namespace std::string_literals;

// The separator is given here, so the one found must be the same. The byte-order mark stands in a
// literal of its own because a hex escape swallows every hex digit after it, and "\xbfa" would be
// a single escape. The s suffix keeps a text whole past its NUL.
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReading,
    testing::Values(
        ReadCase{"plain fields", "a,b,c\n1,2,3\n", ',', {{"a", "b", "c"}, {"1", "2", "3"}}, ','},
        ReadCase{"Windows line ends", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}, ','},
        ReadCase{"a last line without a line end", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}, ','},
        ReadCase{"a last \\r without \\n", "a,b\r", ',', {{"a", "b"}}, ','},
        ReadCase{"empty fields", ",,\n,\n", ',', {{"", "", ""}, {"", ""}}, ','},
        ReadCase{"a blank line is one empty field", "a\n\nb\n", ',', {{"a"}, {""}, {"b"}}, ','},
        ReadCase{"quotes doubled", "\"a \"\"q\"\" b\",c\n", ',', {{"a \"q\" b", "c"}}, ','},
        ReadCase{"a field of one quote", "\"\"\"\"\n", ',', {{"\""}}, ','},
        ReadCase{"an empty quoted field", "\"\",x\n", ',', {{"", "x"}}, ','},
        ReadCase{"a separator inside quotes",
                 "\"Ekmek, süt\",\"1234567,5\"\n",
                 ',',
                 {{"Ekmek, süt", "1234567,5"}},
                 ','},
        ReadCase{"a line break inside quotes",
                 "\"İki\nsatır\",1\n2,3\n",
                 ',',
                 {{"İki\nsatır", "1"}, {"2", "3"}},
                 ','},
        ReadCase{"a Windows line break inside quotes kept",
                 "\"a\r\nb\",1\r\n",
                 ',',
                 {{"a\r\nb", "1"}},
                 ','},
        ReadCase{
            "quotes closed before a Windows line end", "\"a\"\r\n\"b\"", ',', {{"a"}, {"b"}}, ','},
        ReadCase{"a byte-order mark first",
                 "\xef\xbb\xbf"
                 "a,b\n",
                 ',',
                 {{"a", "b"}},
                 ','},
        ReadCase{"a byte-order mark later is text",
                 "a\n\xef\xbb\xbf"
                 "b\n",
                 ',',
                 {{"a"},
                  {"\xef\xbb\xbf"
                   "b"}},
                 ','},
        ReadCase{"a lone \\r is the field's own", "a\rb,c\n", ',', {{"a\rb", "c"}}, ','},
        ReadCase{
            "a quote inside an unquoted field is text", "ab\"c,d\n", ',', {{"ab\"c", "d"}}, ','},
        ReadCase{"blanks around fields kept", " a , b \n", ',', {{" a ", " b "}}, ','},
        ReadCase{"NULs and bytes that are not UTF-8 kept",
                 "a\0b,\xff\xfe\n"s,
                 ',',
                 {{"a\0b"s, "\xff\xfe"}},
                 ','},
        ReadCase{"the separator given", "a;b,c\n", ';', {{"a", "b,c"}}, ';'},
        ReadCase{"a tab given", "a\tb;c\n", '\t', {{"a", "b;c"}}, '\t'},
        ReadCase{"nothing at all", "", ',', {}, ','},
        ReadCase{"a byte-order mark alone", "\xef\xbb\xbf", ',', {}, ','}));

// With 0 as separator the first record decides, by counting candidates outside quotes: "a\tb,c\td"
// has two tabs against one comma, so the tab wins. In "Ekmek, süt;15" each occurs once and the
// semicolon is taken.
INSTANTIATE_TEST_SUITE_P(
    SeparatorFound, CsvReading,
    testing::Values(
        ReadCase{"commas", "Tarih,Açıklama,Tutar\n", 0, {{"Tarih", "Açıklama", "Tutar"}}, ','},
        ReadCase{"semicolons", "Tarih;Açıklama;Tutar\n", 0, {{"Tarih", "Açıklama", "Tutar"}}, ';'},
        ReadCase{"tabs", "a\tb,c\td\n", 0, {{"a", "b,c", "d"}}, '\t'},
        ReadCase{"commas in quotes do not count", "\"a,b,c\";d\n", 0, {{"a,b,c", "d"}}, ';'},
        ReadCase{
            "a semicolon over a comma on a tie", "Ekmek, süt;15\n", 0, {{"Ekmek, süt", "15"}}, ';'},
        ReadCase{
            "only the first record counts", "a,b\nc;d;e;f\n", 0, {{"a", "b"}, {"c;d;e;f"}}, ','},
        ReadCase{"a comma where none stands", "Tutar\n1\n", 0, {{"Tutar"}, {"1"}}, ','},
        ReadCase{"a quoted line break in the first record",
                 "\"a\nb;c;d\",e\n",
                 0,
                 {{"a\nb;c;d", "e"}},
                 ','},
        ReadCase{"after a byte-order mark",
                 "\xef\xbb\xbf"
                 "a;b\n",
                 0,
                 {{"a", "b"}},
                 ';'}));

INSTANTIATE_TEST_SUITE_P(
    Faults, CsvReading,
    testing::Values(
        ReadCase{"an unterminated quote",
                 "a,b\nc,\"d\ne\n",
                 ',',
                 {{"a", "b"}},
                 ',',
                 "row 2: the quoted field that begins on line 2 has no closing quote"},
        ReadCase{"an unterminated quote after a quoted line break",
                 "\"a\nb\"\n\"c",
                 ',',
                 {{"a\nb"}},
                 ',',
                 "row 2: the quoted field that begins on line 3 has no closing quote"},
        ReadCase{"text after a closing quote",
                 "x\n\"ab\"c,d\n",
                 ',',
                 {{"x"}},
                 ',',
                 "row 2, line 2: a closing quote is followed by neither a separator nor a line "
                 "end"},
        ReadCase{"a \\r after a closing quote without \\n",
                 "\"ab\"\rc\n",
                 ',',
                 {},
                 ',',
                 "row 1, line 1: a closing quote is followed by neither a separator nor a line "
                 "end"}));

// Records past the first block and fields across the blocks' edges read as they were written.
TEST(CsvReaderTest, ReadsRecordsAcrossBlocks) {
    std::string text;
    Records written;
    // Each description holds quotes and a comma, so its written form is enclosed and has its
    // quotes doubled. At about 40 bytes a record the text comes to some two million bytes.
    for (int i = 0; i < 50'000; ++i) {
        const std::string description = "Ürün \"" + std::to_string(i) + "\", kutu";
        written.push_back({std::to_string(i), description, std::to_string(i * 1000)});
        text += std::to_string(i) + ",\"Ürün \"\"" + std::to_string(i) + "\"\", kutu\"," +
                std::to_string(i * 1000) + "\r\n";
    }
    const std::string long_(300'000, 'x');
    written.push_back({long_, "1"});
    text += "\"" + long_ + "\",1\r\n";
    // The separator is left to be found: the first record has two commas outside its quotes.
    const Read read = ReadAll(text, 0);
    EXPECT_EQ(read.separator, ',');
    EXPECT_TRUE(read.fault.empty());
    EXPECT_EQ(read.records, written);
    EXPECT_EQ(read.crLf, std::vector<bool>(written.size(), true));
}

// A record is held whole, up to a limit that stops the reading with its row: a huge field or a
// line of separators never takes memory beyond it.
TEST(CsvReaderTest, StopsAtARecordTooLong) {
    const std::string limit = std::to_string(CsvReader::MaxRecordBytes);
    // Three ways past the limit: a plain field one byte over, a quoted field whose two quotes
    // bring it to two bytes over, and a run of separators that would make a huge number of empty
    // fields.
    for (const std::string& huge : {std::string(CsvReader::MaxRecordBytes + 1, 'y'),
                                    "\"" + std::string(CsvReader::MaxRecordBytes, ',') + "\"",
                                    std::string(CsvReader::MaxRecordBytes + 1, ',')}) {
        // The short records on both sides show that reading delivers what came before the long one
        // and does not resume after it.
        const Read read = ReadAll("a\nb\n" + huge + "\nc\n", ',');
        EXPECT_EQ(read.records, (Records{{"a"}, {"b"}}));
        EXPECT_EQ(read.fault, "row 3 (from line 3) is longer than " + limit + " bytes");
    }
    // One just within it reads.
    const Read read = ReadAll(std::string(CsvReader::MaxRecordBytes - 1, 'y') + "\n", ',');
    // An assertion, since the next line indexes the first record.
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0][0].size(), CsvReader::MaxRecordBytes - 1);
    // And without a separator given, the search for it stops there too.
    const Read found = ReadAll(std::string(CsvReader::MaxRecordBytes + 10, ';'), 0);
    // The record is cut short by the limit, yet the semicolons seen by then still settle the
    // separator.
    EXPECT_EQ(found.separator, ';');
    EXPECT_EQ(found.fault, "row 1 (from line 1) is longer than " + limit + " bytes");
}

// False covers both a bare \n and a last record ended by the end of the text.
TEST(CsvReaderTest, TellsTheLineEndOfEachRecord) {
    const Read read = ReadAll("a\r\nb\nc", ',');
    EXPECT_EQ(read.crLf, (std::vector<bool>{true, false, false}));
}

// The first two records both hold one empty field, so only blank() tells them apart; the third
// holds two empty fields.
TEST(CsvReaderTest, TellsABlankLineFromAnEmptyQuotedField) {
    TextFile file("\n\"\"\n,\n");
    CsvReader reader(file.fd(), ',');
    CsvRecord record;
    std::vector<bool> blank;
    while (reader.next(record))
        blank.push_back(record.blank());
    EXPECT_EQ(blank, (std::vector<bool>{true, false, false}));
}

struct WriteCase {
    std::vector<std::string> fields;
    char separator;
    std::string written;
};

// Prints the expected output with its quotes and line ends escaped, so that a failing case stays
// legible on one line.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.written);
}

class CsvWriting : public testing::TestWithParam<WriteCase> {};

TEST_P(CsvWriting, QuotesWhatRfc4180Asks) {
    const WriteCase& c = GetParam();
    TextFile file("");
    CsvWriter writer(c.separator, "\r\n", file.fd());
    for (const std::string& field : c.fields)
        writer.field(field);
    writer.endRecord();
    // The output is worth comparing only once the flush has succeeded.
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(file.text(), c.written);
}

// Quotes appear only around a field holding a quote, a line break character or the separator in
// use: "a;b" is enclosed under ';' but plain under a tab. Blanks at the ends call for none.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvWriting,
    testing::Values(WriteCase{{"a", "b"}, ',', "a,b\r\n"},
                    WriteCase{{"Ekmek, süt", "1,23"}, ',', "\"Ekmek, süt\",\"1,23\"\r\n"},
                    WriteCase{{"Ekmek, süt", "1,23"}, ';', "Ekmek, süt;1,23\r\n"},
                    WriteCase{{"a;b", "c\td"}, ';', "\"a;b\";c\td\r\n"},
                    WriteCase{{"a;b", "c\td"}, '\t', "a;b\t\"c\td\"\r\n"},
                    WriteCase{{"Dedi ki \"evet\""}, ',', "\"Dedi ki \"\"evet\"\"\"\r\n"},
                    WriteCase{{"\""}, ',', "\"\"\"\"\r\n"},
                    WriteCase{{"İki\nsatır", "a\rb"}, ',', "\"İki\nsatır\",\"a\rb\"\r\n"},
                    WriteCase{{"", "", ""}, ',', ",,\r\n"}, WriteCase{{""}, ',', "\r\n"},
                    WriteCase{{" a ", "Bir  YTL Elli  Krş"}, ',', " a ,Bir  YTL Elli  Krş\r\n"}));

// Whatever the fields hold, what is written reads back as the very fields, with every separator.
TEST(CsvWriterTest, WhatIsWrittenReadsBack) {
    // The fixed seed and plain remainders, rather than a library distribution, give the same
    // fields on every run and platform. The generator runs on across the separators, so each gets
    // records of its own.
    std::mt19937 random(2005);
    // The length is passed because the string would otherwise end at the NUL inside it.
    const std::string alphabet = std::string("ab1,;\t\"\r\n \0\xff", 13);
    for (const char separator : {',', ';', '\t'}) {
        Records records;
        for (int r = 0; r < 300; ++r) {
            // One to five fields of zero to seven bytes each; a record always has at least one
            // field.
            std::vector<std::string> fields(1 + random() % 5);
            for (std::string& field : fields) {
                for (std::size_t n = random() % 8; n > 0; --n)
                    field += alphabet[random() % alphabet.size()];
            }
            // A record of one empty field is a blank line, which reads back as the same.
            records.push_back(fields);
        }
        TextFile file("");
        // With a bare \n as line end, a last field ending in \r must be quoted, or the two would
        // read back as one Windows line end and the \r would be lost.
        CsvWriter writer(separator, "\n", file.fd());
        for (const std::vector<std::string>& fields : records) {
            for (const std::string& field : fields)
                writer.field(field);
            writer.endRecord();
        }
        ASSERT_TRUE(writer.flush());
        const Read read = ReadAll(file.text(), separator);
        EXPECT_TRUE(read.fault.empty()) << read.fault;
        // Shown as a number because a tab would not be visible in the message.
        EXPECT_EQ(read.records, records) << "separator " << static_cast<int>(separator);
    }
}

TEST(CsvWriterTest, ReportsAnOutputThatFails) {
    // A Linux device on which every write fails with ENOSPC, as on a full disk.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    CsvWriter writer(',', "\n", fileno(full));
    writer.field("a");
    writer.endRecord();
    // One short record is enough: the flush must push it out and report the failure, and error()
    // then holds the system's error number.
    EXPECT_FALSE(writer.flush());
    EXPECT_EQ(writer.error(), ENOSPC);
    std::fclose(full);
}

} // namespace
} // namespace tutarix
