#pragma once

// What the probes that start whole programs share: a program started as a process of its own in
// the X server of $DISPLAY, and its top-level window found as it maps. No window manager must
// run: a top-level window then maps as a child of the root window, where its MapNotify is seen
// at once.

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace probe {

using Clock = std::chrono::steady_clock;

// How long a program may take to map its window, or a keystroke to reach the screen.
constexpr auto Timeout = std::chrono::seconds(20);

[[noreturn]] inline void Fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    std::exit(1);
}

inline xcb_atom_t InternAtom(xcb_connection_t* x, const char* name) {
    const auto cookie = xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, cookie, nullptr);
    if (!reply)
        Fail(std::string("cannot intern ") + name);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Connects to $DISPLAY and asks for the root window's MapNotify events.
inline xcb_connection_t* ConnectWatchingRoot() {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        Fail("cannot open the display (is DISPLAY set?)");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, xcb_setup_roots_iterator(xcb_get_setup(x)).data->root,
                                 XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    return x;
}

// Waits for the next X event until `deadline`; null when the deadline passed first.
inline xcb_generic_event_t* NextEvent(xcb_connection_t* x, Clock::time_point deadline) {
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

// Reads and drops the X events that come until `deadline`.
inline void DropEventsUntil(xcb_connection_t* x, Clock::time_point deadline) {
    while (xcb_generic_event_t* event = NextEvent(x, deadline))
        std::free(event);
}

inline std::optional<pid_t> WindowPid(xcb_connection_t* x, xcb_window_t window,
                                      xcb_atom_t netWmPid) {
    const auto cookie = xcb_get_property(x, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    std::optional<pid_t> pid;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

inline bool StillRunning(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

inline void End(pid_t pid, int signal) {
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

struct StartedProgram {
    pid_t pid = 0;
    xcb_window_t window = 0;
    Clock::time_point started;
    Clock::time_point mapped;
};

// Starts `program` with its own chatter (Qt's warnings) sent to /dev/null, and waits for its
// first top-level window to map.
inline StartedProgram Start(xcb_connection_t* x, const std::string& program) {
    static const xcb_atom_t netWmPid = InternAtom(x, "_NET_WM_PID");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    StartedProgram started;
    started.started = Clock::now();
    const int error = posix_spawn(&started.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        Fail("cannot start " + program + ": " + std::strerror(error));

    const Clock::time_point deadline = started.started + Timeout;
    while (started.window == 0) {
        xcb_generic_event_t* event = NextEvent(x, deadline);
        const Clock::time_point seen = Clock::now();
        if (!event) {
            End(started.pid, SIGKILL);
            Fail(program + " showed no window (run it by hand with this DISPLAY to see why)");
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect && WindowPid(x, map->window, netWmPid) == started.pid) {
                started.window = map->window;
                started.mapped = seen;
            }
        }
        std::free(event);
    }
    return started;
}

} // namespace probe
