// Starts programs as whole processes, in turn, in the X server of $DISPLAY, and times each from
// the start of its process to the mapping of its first top-level window; one second later it
// reads the process's peak memory from the kernel (VmHWM), then ends the process.
//
//   startup_probe RUNS PROGRAM...
//
// Prints one line per program: "startup PROGRAM MEDIAN_MS MEDIAN_PEAK_MIB MIN_MS MAX_MS".
// No window manager must run: a top-level window then maps as a child of the root window, where
// its MapNotify is seen at once.

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto WindowTimeout = std::chrono::seconds(20);
constexpr auto Settle = std::chrono::seconds(1);

struct Sample {
    double startupMs = 0;
    double peakMiB = 0;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(1);
}

xcb_atom_t InternAtom(xcb_connection_t* x, const char* name) {
    const auto cookie = xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, cookie, nullptr);
    if (!reply)
        Fail(std::string("cannot intern ") + name);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::optional<pid_t> WindowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netWmPid) {
    const auto cookie = xcb_get_property(x, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    std::optional<pid_t> pid;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

// Waits for the next X event until `deadline`; null when the deadline passed first.
xcb_generic_event_t* NextEvent(xcb_connection_t* x, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(x))
            return event;
        if (xcb_connection_has_error(x))
            Fail("lost the connection to the X server");
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()) + 1);
    }
}

double PeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0; // given in kB
    }
    Fail("no VmHWM for process " + std::to_string(pid));
}

bool StillRunning(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

Sample Measure(xcb_connection_t* x, xcb_atom_t netWmPid, const std::string& program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The programs' own chatter (Qt's warnings) is not the measurement's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        Fail("cannot start " + program + ": " + std::strerror(error));

    Sample sample;
    const Clock::time_point deadline = start + WindowTimeout;
    for (bool mapped = false; !mapped;) {
        xcb_generic_event_t* event = NextEvent(x, deadline);
        const Clock::time_point seen = Clock::now();
        if (!event) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            Fail(program + " showed no window (run it by hand with this DISPLAY to see why)");
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect && WindowPid(x, map->window, netWmPid) == pid) {
                sample.startupMs = std::chrono::duration<double, std::milli>(seen - start).count();
                mapped = true;
            }
        }
        std::free(event);
    }

    // Drain the X events of the settling second; the kernel keeps the peak for us.
    const Clock::time_point settled = Clock::now() + Settle;
    while (xcb_generic_event_t* event = NextEvent(x, settled))
        std::free(event);
    if (!StillRunning(pid))
        Fail(program + " ended before its peak memory was read");
    sample.peakMiB = PeakMiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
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
        Fail("usage: startup_probe RUNS PROGRAM...");
    const int runs = std::atoi(argv[1]);
    if (runs < 1)
        Fail("RUNS must be at least 1");
    const std::vector<std::string> programs(argv + 2, argv + argc);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        Fail("cannot open the display (is DISPLAY set?)");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netWmPid = InternAtom(x, "_NET_WM_PID");
    xcb_flush(x);

    // One unmeasured start of each brings its files into the page cache.
    for (const std::string& program : programs)
        Measure(x, netWmPid, program);

    // Interleaved, the order turning each round, so that drifts of the machine touch all alike.
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round < runs; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(round)) % programs.size();
            samples[i].push_back(Measure(x, netWmPid, programs[i]));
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
