// Any bytes read as CSV either give records or stop with a fault that names the row it stopped
// in; and whatever records they give, written again with any separator, read back as the very
// same records.
#include "app/CsvReader.h"
#include "app/CsvWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using Records = std::vector<std::vector<std::string>>;

// A file in memory holding the bytes, open for reading from its start.
int MemoryFile(std::string_view bytes) {
    const int fd = memfd_create("fuzz_csv", 0);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    lseek(fd, 0, SEEK_SET);
    return fd;
}

Records ReadAll(std::string_view bytes, char separator, std::string& fault) {
    const int fd = MemoryFile(bytes);
    tutarix::CsvReader reader(fd, separator);
    tutarix::CsvRecord record;
    Records records;
    while (reader.next(record)) {
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < record.size(); ++i)
            fields.emplace_back(record[i]);
        records.push_back(std::move(fields));
        if (reader.row() != records.size())
            std::abort();
    }
    fault = reader.fault();
    if (!fault.empty() && !fault.starts_with("row " + std::to_string(records.size() + 1)))
        std::abort();
    if (reader.error() != 0)
        std::abort();
    close(fd);
    return records;
}

std::string Written(const Records& records, char separator) {
    const int fd = memfd_create("fuzz_csv_out", 0);
    tutarix::CsvWriter writer(separator, "\r\n", fd);
    for (const std::vector<std::string>& fields : records) {
        for (const std::string& field : fields)
            writer.field(field);
        writer.endRecord();
    }
    if (!writer.flush())
        std::abort();
    std::string text(static_cast<std::size_t>(lseek(fd, 0, SEEK_CUR)), '\0');
    if (pread(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        std::abort();
    close(fd);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    constexpr char Separators[] = {0, ',', ';', '\t'};
    const char given = Separators[data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string fault;
    const Records records = ReadAll(bytes, given, fault);
    for (const char separator : {',', ';', '\t'}) {
        std::string again;
        // A first record written with a separator stands out as that separator's file, except
        // where a byte-order mark would start it: a file that begins so loses the mark.
        const std::string text = Written(records, separator);
        if (text.starts_with("\xef\xbb\xbf"))
            continue;
        if (ReadAll(text, separator, again) != records || !again.empty())
            std::abort();
    }
    return 0;
}
