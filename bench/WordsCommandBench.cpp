// Converts one million generated amounts through the command line, end to end, and the same
// amounts through the bare core functions in a loop, the two interleaved.
//
//   words_command_bench TUTARIX REPETITIONS
//
// The amounts are written to a file that is piped to `TUTARIX --words` in a Turkish locale; its
// output is read back through a pipe and its lines counted. The command is timed from its start
// to its end, reading, converting, writing and its own start-up; the core loop reads each amount,
// writes its TL and YTL display forms and spells both, in this process. Both are timed in CPU
// time, as the micro-benchmarks are: the rest of the machine only ever adds wall-clock time.
// Prints, of the least time of each: "WordsCommandNs", "CoreLoopNs" (each a time an amount) and
// "WordsCommandPerSecond", and the command's least wall-clock time as "WordsCommandWallNs", one
// "name value" a line.

#include "core/AmountText.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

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
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using tutarix::Amount;

constexpr std::size_t Amounts = 1'000'000;
const tutarix::Separators Turkish{",", "."};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "words_command_bench: %s\n", message.c_str());
    std::exit(1);
}

// A shop's TL amounts as a TL column would hold them: whole prices, and YTL amounts with kurus
// in TL, in the Turkish display form.
std::vector<std::string> GenerateAmounts() {
    std::mt19937_64 random(2005);
    std::uniform_int_distribution<std::int64_t> kurus(1, 99'999'999);
    std::uniform_int_distribution<std::int64_t> lira(1, 999'999'999'999);
    std::vector<std::string> out;
    out.reserve(Amounts);
    for (std::size_t i = 0; i < Amounts; ++i) {
        const Amount tl = i % 2 == 0 ? static_cast<Amount>(lira(random))
                                     : static_cast<Amount>(kurus(random)) * 10'000;
        out.push_back(tutarix::FormatAmount(tl, tutarix::Decimals::AsNeeded, Turkish));
    }
    return out;
}

std::string WriteFile(const std::vector<std::string>& amounts) {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tutarix-amounts-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0)
        Fail("cannot make a file in " + path);
    std::string text;
    for (const std::string& a : amounts)
        (text += a) += '\n';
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

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs the command with the file on its standard input; gives its times in seconds.
Times RunCommand(const std::string& program, const std::string& input) {
    int out[2];
    if (pipe(out) != 0)
        Fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char words[] = "--words";
    char* argv[] = {const_cast<char*>(program.c_str()), words, nullptr};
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
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0)
        Fail("cannot start " + program + ": " + std::strerror(error));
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
        Fail(program + " failed");
    if (lines != Amounts)
        Fail(program + " wrote " + std::to_string(lines) + " lines");
    return times;
}

// The bare core functions over the same texts; gives the CPU time in seconds.
double RunCoreLoop(const std::vector<std::string>& amounts) {
    std::size_t bytes = 0;
    const double start = ProcessCpuSeconds();
    for (const std::string& text : amounts) {
        const Amount tl = tutarix::ReadAmount(text, Turkish);
        const Amount ytl = tl / tutarix::TlPerYtl;
        bytes += tutarix::FormatAmount(tl, tutarix::Decimals::AsNeeded, Turkish).size();
        bytes += tutarix::FormatAmount(ytl, tutarix::Decimals::Two, Turkish).size();
        bytes += tutarix::TlAmountToWords(tl).size();
        bytes += tutarix::YtlAmountToWords(ytl).size();
    }
    const double cpu = ProcessCpuSeconds() - start;
    if (bytes == 0)
        Fail("the core loop wrote nothing");
    return cpu;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        Fail("usage: words_command_bench TUTARIX REPETITIONS");
    const std::string program = argv[1];
    const int repetitions = std::atoi(argv[2]);
    if (repetitions < 1)
        Fail("REPETITIONS must be at least 1");

    const std::vector<std::string> amounts = GenerateAmounts();
    const std::string input = WriteFile(amounts);
    // One unmeasured run of each warms the page cache and the caches.
    RunCommand(program, input);
    RunCoreLoop(amounts);
    double command = 1e300;
    double wall = 1e300;
    double core = 1e300;
    const auto runOnce = [&] {
        const Times t = RunCommand(program, input);
        command = std::min(command, t.cpu);
        wall = std::min(wall, t.wall);
    };
    for (int i = 0; i < repetitions; ++i) {
        // The order turns each round, so that drifts of the machine touch both alike.
        if (i % 2 == 0) {
            runOnce();
            core = std::min(core, RunCoreLoop(amounts));
        } else {
            core = std::min(core, RunCoreLoop(amounts));
            runOnce();
        }
    }
    unlink(input.c_str());
    const double n = static_cast<double>(Amounts);
    std::printf("WordsCommandNs %.1f\n", command / n * 1e9);
    std::printf("CoreLoopNs %.1f\n", core / n * 1e9);
    std::printf("WordsCommandPerSecond %.0f\n", n / command);
    std::printf("WordsCommandWallNs %.1f\n", wall / n * 1e9);
    return 0;
}
