// Converts one million generated amounts through the command line, end to end, and the same
// amounts through a pipeline of the C library and ICU that does the same work, the runs of the
// two interleaved.
//
//   words_command_bench TUTARIX ICU_PIPELINE RUNS
//
// The amounts are written to a file that is piped to `TUTARIX --words` and to ICU_PIPELINE
// (bench/IcuWordsPipeline.cpp) in a Turkish locale; each one's output is read back through a
// pipe and its lines counted. Each is timed from its start to its end, its own start-up, reading,
// converting and writing, in CPU time, as the micro-benchmarks are: the rest of the machine only
// ever adds wall-clock time. Prints, of the least time of each, "WordsCommandNs" and
// "IcuPipelineNs" (each a time an amount) and "WordsCommandPerSecond", and the command's least
// wall-clock time as "WordsCommandWallNs", one "name value" a line.
//
// Beside them, the same amounts as the column of a ledger's CSV (a header, then a date, a quoted
// description with a comma and the amount on each row) through `TUTARIX --words --csv`, in the
// same rounds: "CsvCommandNs" and "CsvCommandPerSecond".

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t Amounts = 1'000'000;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "words_command_bench: %s\n", message.c_str());
    std::exit(1);
}

// A whole number of TL in the Turkish display form: "1.234.567".
std::string Grouped(std::int64_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += '.';
        grouped += digits[i];
    }
    return grouped;
}

// A shop's TL amounts as a TL column would hold them: whole prices, and YTL amounts with kuruş
// in TL, in the Turkish display form.
std::string GenerateAmounts() {
    std::mt19937_64 random(2005);
    std::uniform_int_distribution<std::int64_t> kurus(1, 99'999'999);
    std::uniform_int_distribution<std::int64_t> lira(1, 999'999'999'999);
    std::string text;
    for (std::size_t i = 0; i < Amounts; ++i) {
        const std::int64_t tl = i % 2 == 0 ? lira(random) : kurus(random) * 10'000;
        (text += Grouped(tl)) += '\n';
    }
    return text;
}

// The same amounts as a ledger's CSV saved by a Turkish spreadsheet: a header, then each amount on
// a row of its own after a date and a description that must be quoted.
std::string GenerateLedger(const std::string& amounts) {
    std::string text = "Tarih,Açıklama,Tutar\n";
    std::size_t row = 0;
    for (std::size_t begin = 0, end; (end = amounts.find('\n', begin)) != std::string::npos;
         begin = end + 1) {
        text += "2005-01-";
        text += row % 2 == 0 ? "03" : "04";
        text += ",\"Ürün ";
        text += std::to_string(++row % 1000);
        text += ", kutu\",";
        text.append(amounts, begin, end - begin + 1);
    }
    return text;
}

std::string WriteFile(const std::string& text) {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tutarix-amounts-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0)
        Fail("cannot make a file in " + path);
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        Fail("cannot write " + path);
    close(fd);
    return path;
}

struct Times {
    double cpu = 0;
    double wall = 0;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs the program with the file on its standard input; gives its times in seconds.
Times Run(std::vector<std::string> args, const std::string& input,
          std::size_t expectedLines = Amounts) {
    int out[2];
    if (pipe(out) != 0)
        Fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The locale of the program's users; nothing else of the caller's locale.
    std::vector<std::string> env{"LANG=tr_TR.UTF-8"};
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "LC_", 3) != 0 && std::strncmp(*e, "LANG=", 5) != 0)
            env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0)
        Fail("cannot start " + args[0] + ": " + std::strerror(error));
    std::vector<char> buffer(1 << 16);
    std::size_t lines = 0;
    for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) != 0;) {
        if (n < 0)
            Fail("cannot read the output");
        lines += static_cast<std::size_t>(std::count(buffer.data(), buffer.data() + n, '\n'));
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Times times;
    times.wall = std::chrono::duration<double>(Clock::now() - start).count();
    times.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    close(out[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(args[0] + " failed");
    if (lines != expectedLines)
        Fail(args[0] + " wrote " + std::to_string(lines) + " lines");
    return times;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        Fail("usage: words_command_bench TUTARIX ICU_PIPELINE RUNS");
    const std::vector<std::string> command{argv[1], "--words"};
    const std::vector<std::string> pipeline{argv[2]};
    const std::vector<std::string> csvCommand{argv[1], "--words", "--csv"};
    const int runs = std::atoi(argv[3]);
    if (runs < 1)
        Fail("RUNS must be at least 1");

    const std::string amounts = GenerateAmounts();
    const std::string input = WriteFile(amounts);
    const std::string ledger = WriteFile(GenerateLedger(amounts));
    // One unmeasured run of each warms the page cache and the caches.
    Run(command, input);
    Run(pipeline, input);
    Run(csvCommand, ledger, Amounts + 1);
    Times least{1e300, 1e300};
    double icu = 1e300;
    double csv = 1e300;
    // Each round takes the three in an order drawn anew, so that drifts of the machine touch
    // all alike.
    std::mt19937 random(std::random_device{}());
    enum class Program { Command, Pipeline, Csv };
    std::vector<Program> order{Program::Command, Program::Pipeline, Program::Csv};
    for (int i = 0; i < runs; ++i) {
        std::shuffle(order.begin(), order.end(), random);
        for (const Program program : order) {
            if (program == Program::Command) {
                const Times t = Run(command, input);
                least.cpu = std::min(least.cpu, t.cpu);
                least.wall = std::min(least.wall, t.wall);
            } else if (program == Program::Pipeline) {
                icu = std::min(icu, Run(pipeline, input).cpu);
            } else {
                csv = std::min(csv, Run(csvCommand, ledger, Amounts + 1).cpu);
            }
        }
    }
    unlink(input.c_str());
    unlink(ledger.c_str());
    const double n = static_cast<double>(Amounts);
    std::printf("WordsCommandNs %.1f\n", least.cpu / n * 1e9);
    std::printf("IcuPipelineNs %.1f\n", icu / n * 1e9);
    std::printf("WordsCommandPerSecond %.0f\n", n / least.cpu);
    std::printf("WordsCommandWallNs %.1f\n", least.wall / n * 1e9);
    std::printf("CsvCommandNs %.1f\n", csv / n * 1e9);
    std::printf("CsvCommandPerSecond %.0f\n", n / csv);
    return 0;
}
