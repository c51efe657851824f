// Times what a user waits for at a key: from a key press, sent into the X server as a keyboard's
// is (XTest), to the moment the server has drawn anew every given box of the program's window,
// as the DAMAGE extension reports the drawing to an outside client. Nothing runs inside the
// program measured, and what is timed is what reaches the screen: the program's event handling,
// its repaint into its backing store and the flush of that to the X server, until the server
// has put the pixels in place.
//
//   frame_probe ROUNDS KEYS PROGRAM BOXES [PROGRAM BOXES]...
//
// BOXES: the boxes that a keystroke must draw anew, "x,y,width,height" in the window's
// coordinates, apart by ";". A keystroke is on the screen once a drawing since its press has
// touched every one of them.
//
// Each round starts the programs in turn, in an order drawn anew each round, in the X server of
// $DISPLAY. Each gets the keyboard focus on its window, takes "1234567" typed in, unmeasured,
// and then KEYS keystrokes that add a digit at the end and erase it with Backspace in turn, each
// after a pause drawn at random so that no disturbance of the machine keeps its step with them.
// The press is timed; the release is sent once the press's drawing is on the screen, and what
// it draws is left to the pause before the next press.
//
// Prints one line per program, of all its keystrokes:
// "frame PROGRAM MEDIAN_MS MIN_MS MAX_MS".

#include "StartedProgram.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using probe::Clock;

// What a program is left to do after its window maps and after it takes the focus: its first
// frames, and the first drawing of its caret.
constexpr auto Settle = std::chrono::milliseconds(500);
// The pause before a key press, at random between these.
constexpr int MinPauseMs = 20;
constexpr int MaxPauseMs = 80;

constexpr uint32_t XK_BackSpace = 0xff08;
constexpr uint32_t XK_0 = 0x30;

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool touches(const xcb_rectangle_t& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

struct Subject {
    std::string program;
    std::vector<Box> boxes;
    std::vector<double> frameMs;
};

std::vector<Box> ReadBoxes(const std::string& text) {
    std::vector<Box> boxes;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string::npos)
            end = text.size();
        Box b;
        if (std::sscanf(text.substr(at, end - at).c_str(), "%d,%d,%d,%d", &b.x, &b.y, &b.width,
                        &b.height) != 4 ||
            b.width <= 0 || b.height <= 0)
            probe::Fail("not a box: \"" + text.substr(at, end - at) + "\"");
        boxes.push_back(b);
        at = end + 1;
    }
    if (boxes.empty())
        probe::Fail("no boxes given");
    return boxes;
}

// The keycodes of the digits and of Backspace in the server's keyboard map.
struct Keys {
    std::vector<xcb_keycode_t> digits = std::vector<xcb_keycode_t>(10);
    xcb_keycode_t backspace = 0;
};

Keys FindKeys(xcb_connection_t* x) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        x, xcb_get_keyboard_mapping(x, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    if (!map)
        probe::Fail("cannot read the keyboard map");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    Keys keys;
    for (int k = count - 1; k >= 0; --k) {
        const xcb_keysym_t sym = syms[k * map->keysyms_per_keycode];
        const auto code = static_cast<xcb_keycode_t>(setup->min_keycode + k);
        if (sym >= XK_0 && sym < XK_0 + 10)
            keys.digits[sym - XK_0] = code;
        else if (sym == XK_BackSpace)
            keys.backspace = code;
    }
    std::free(map);
    if (keys.backspace == 0 || std::count(keys.digits.begin(), keys.digits.end(), 0) != 0)
        probe::Fail("the keyboard map has no digits or no Backspace");
    return keys;
}

class Probe {
public:
    explicit Probe(xcb_connection_t* x)
        : m_x(x)
        , m_keys(FindKeys(x)) {
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(x, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present)
            probe::Fail("the X server has no DAMAGE or no XTEST extension");
        std::free(xcb_damage_query_version_reply(
            x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The pointer out of the way, in the corner opposite to where the windows map.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        xcb_warp_pointer(x, XCB_NONE, screen->root, 0, 0, 0, 0,
                         static_cast<int16_t>(screen->width_in_pixels - 1),
                         static_cast<int16_t>(screen->height_in_pixels - 1));
        xcb_flush(x);
    }

    // One round of a program: started, focused, typed in, ended.
    void run(Subject& subject, int keystrokes, std::mt19937& random) {
        const probe::StartedProgram started = probe::Start(m_x, subject.program);
        m_window = started.window;
        m_damage = xcb_generate_id(m_x);
        xcb_damage_create(m_x, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        probe::DropEventsUntil(m_x, Clock::now() + Settle);
        xcb_set_input_focus(m_x, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        xcb_flush(m_x);
        probe::DropEventsUntil(m_x, Clock::now() + Settle);

        std::uniform_int_distribution<int> pauseMs(MinPauseMs, MaxPauseMs);
        const auto pause = [&] {
            probe::DropEventsUntil(m_x, Clock::now() + std::chrono::milliseconds(pauseMs(random)));
        };
        for (int digit = 1; digit <= 7; ++digit) {
            pause();
            keystroke(subject, m_keys.digits[static_cast<std::size_t>(digit)]);
        }
        for (int n = 0; n < keystrokes; ++n) {
            pause();
            const xcb_keycode_t key =
                n % 2 == 0 ? m_keys.digits[static_cast<std::size_t>(n / 2 % 10)] : m_keys.backspace;
            subject.frameMs.push_back(keystroke(subject, key));
        }

        xcb_damage_destroy(m_x, m_damage);
        xcb_flush(m_x);
        if (!probe::StillRunning(started.pid))
            probe::Fail(subject.program + " ended while typed in");
        probe::End(started.pid, SIGTERM);
    }

private:
    void fakeKey(uint8_t type, xcb_keycode_t key) {
        xcb_test_fake_input(m_x, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_x);
    }

    // Presses `key` and waits until every box has been drawn since; releases it then. Gives the
    // time from the press to that drawing, in milliseconds.
    double keystroke(const Subject& subject, xcb_keycode_t key) {
        std::vector<bool> drawn(subject.boxes.size());
        const Clock::time_point pressed = Clock::now();
        fakeKey(XCB_KEY_PRESS, key);
        const Clock::time_point deadline = pressed + probe::Timeout;
        Clock::time_point shown;
        while (std::count(drawn.begin(), drawn.end(), false) != 0) {
            xcb_generic_event_t* event = probe::NextEvent(m_x, deadline);
            shown = Clock::now();
            if (!event)
                probe::Fail(subject.program + " drew no frame for a key press");
            if ((event->response_type & 0x7f) == m_damageNotify) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                for (std::size_t i = 0; i < subject.boxes.size(); ++i) {
                    if (damage->damage == m_damage && subject.boxes[i].touches(damage->area))
                        drawn[i] = true;
                }
            }
            std::free(event);
        }
        fakeKey(XCB_KEY_RELEASE, key);
        return std::chrono::duration<double, std::milli>(shown - pressed).count();
    }

    xcb_connection_t* m_x;
    Keys m_keys;
    uint8_t m_damageNotify = 0;
    xcb_window_t m_window = 0;
    xcb_damage_damage_t m_damage = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 3) % 2 != 0)
        probe::Fail("usage: frame_probe ROUNDS KEYS PROGRAM BOXES [PROGRAM BOXES]...");
    const int rounds = std::atoi(argv[1]);
    const int keystrokes = std::atoi(argv[2]);
    if (rounds < 1 || keystrokes < 1)
        probe::Fail("ROUNDS and KEYS must be at least 1");
    std::vector<Subject> subjects;
    for (int i = 3; i < argc; i += 2)
        subjects.push_back({argv[i], ReadBoxes(argv[i + 1]), {}});

    xcb_connection_t* x = probe::ConnectWatchingRoot();
    Probe probe(x);
    std::mt19937 random(std::random_device{}());
    std::vector<std::size_t> order(subjects.size());
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t i : order)
            probe.run(subjects[i], keystrokes, random);
    }

    for (const Subject& s : subjects) {
        std::printf("frame %s %.3f %.3f %.3f\n", s.program.c_str(), Median(s.frameMs),
                    *std::min_element(s.frameMs.begin(), s.frameMs.end()),
                    *std::max_element(s.frameMs.begin(), s.frameMs.end()));
    }
    xcb_disconnect(x);
    return 0;
}
