// Starts programs as whole processes, in turn, in the X server of $DISPLAY, and times each from
// the start of its process to the mapping of its first top-level window; one second later it
// reads the process's peak memory from the kernel (VmHWM), then ends the process.
//
//   startup_probe RUNS PROGRAM...
//
// Prints one line per program: "startup PROGRAM MEDIAN_MS MEDIAN_PEAK_MIB MIN_MS MAX_MS".

#include "StartedProgram.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>
#include <vector>

namespace {

using probe::Clock;

constexpr auto Settle = std::chrono::seconds(1);
// The longest pause before a start.
constexpr int MaxPauseMs = 1000;

struct Sample {
    double startupMs = 0;
    double peakMiB = 0;
};

double PeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0; // given in kB
    }
    probe::Fail("no VmHWM for process " + std::to_string(pid));
}

Sample Measure(xcb_connection_t* x, const std::string& program) {
    const probe::StartedProgram started = probe::Start(x, program);
    Sample sample;
    sample.startupMs =
        std::chrono::duration<double, std::milli>(started.mapped - started.started).count();
    // The X events of the settling second are dropped; the kernel keeps the peak for us.
    probe::DropEventsUntil(x, Clock::now() + Settle);
    if (!probe::StillRunning(started.pid))
        probe::Fail(program + " ended before its peak memory was read");
    sample.peakMiB = PeakMiB(started.pid);
    probe::End(started.pid, SIGTERM);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        probe::Fail("usage: startup_probe RUNS PROGRAM...");
    const int runs = std::atoi(argv[1]);
    if (runs < 1)
        probe::Fail("RUNS must be at least 1");
    const std::vector<std::string> programs(argv + 2, argv + argc);
    xcb_connection_t* x = probe::ConnectWatchingRoot();

    // One unmeasured start of each brings its files into the page cache.
    for (const std::string& program : programs)
        Measure(x, program);

    // These machines slow about one start in four, every few seconds: in a strict alternation
    // the slow slot keeps landing on the same program. Each round takes the programs in an order
    // drawn anew, each start after a pause drawn at random, so that the machine's disturbances
    // and drifts touch all alike.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pauseMs(0, MaxPauseMs);
    std::vector<std::size_t> order(programs.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round < runs; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t i : order) {
            probe::DropEventsUntil(x, Clock::now() + std::chrono::milliseconds(pauseMs(random)));
            samples[i].push_back(Measure(x, programs[i]));
        }
    }

    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::vector<double> startup;
        std::vector<double> peak;
        for (const Sample& s : samples[i]) {
            startup.push_back(s.startupMs);
            peak.push_back(s.peakMiB);
        }
        std::printf("startup %s %.2f %.2f %.2f %.2f\n", programs[i].c_str(), Median(startup),
                    Median(peak), *std::min_element(startup.begin(), startup.end()),
                    *std::max_element(startup.begin(), startup.end()));
    }
    xcb_disconnect(x);
    return 0;
}
