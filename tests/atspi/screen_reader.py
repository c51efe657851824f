"""What a screen reader sees of the running program and what it may do with it, over the real
AT-SPI bus: the built program is started with its accessibility always on and read and worked
through GDBus, as a screen reader's library does, each call with a timeout of a few seconds as a
guard against a call that is never answered.

Run by on_own_bus.sh, on a bus of its own: python3 screen_reader.py PROGRAM
"""

import contextlib
import os
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

PROGRAM = None

# A call the program must answer at once; a box's own event loop would hold the answer back for
# as long as the box stays open.
ANSWER_MS = 5000
# What the program takes to show a window or to come onto the bus.
APPEARS_S = 20

ACCESSIBLE = "org.a11y.atspi."
ROOT = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")

# AT-SPI's states, in the order of their bits.
STATES = (
    "invalid active armed busy checked collapsed defunct editable enabled expandable expanded "
    "focusable focused has_tooltip horizontal iconified modal multi_line multiselectable opaque "
    "pressed resizable selectable selected sensitive showing single_line stale transient "
    "vertical visible manages_descendants indeterminate required truncated animated "
    "invalid_entry supports_autocompletion selectable_text is_default visited checkable "
    "has_popup read_only"
).split()

# The amount fields by their names, and whether each is read-only.
FIELDS = {
    "Mal / Hizmet Fiyatı TL": False,
    "Mal / Hizmet Fiyatı YTL": False,
    "Ödenen Miktar TL": False,
    "Ödenen Miktar YTL": False,
    "Kalan Bakiye TL": True,
    "Kalan Bakiye YTL": True,
}

TL_PRICE = "Mal / Hizmet Fiyatı TL"
YTL_PRICE = "Mal / Hizmet Fiyatı YTL"
BALANCE_CAPTION = "Kalan Bakiye"

# 1E24 TL is 10^18 YTL, which has no words.
NO_WORDS = "'1E18' is beyond the range of the YTL words."


# What the program tells of a conversion, in the field that has the focus: its amount and words,
# then its twin's.
TYPED_TL_PRICE = ("1.234.567 TL, Bir Milyon İkiyüz Otuz Dört Bin Beşyüz Altmış Yedi TL; "
                  "1,23 YTL, Bir  YTL Yirmi Üç  Krş")
# The Tab into the YTL price converts it at its release, which writes the TL price again.
TABBED_YTL_PRICE = "1,23 YTL, Bir  YTL Yirmi Üç  Krş; 1.230.000 TL, Bir Milyon İkiyüz Otuz Bin TL"
WRITTEN_TL_PRICE = "1.500.000 TL, Bir Milyon Beşyüz Bin TL; 1,50 YTL, Bir  YTL Elli  Krş"


class NoAnswer(AssertionError):
    pass


def wait_until(condition, what):
    deadline = time.monotonic() + APPEARS_S
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError("%s: not within %d s" % (what, APPEARS_S))


class Bus:
    """The accessibility bus, as a screen reader's library reaches it from the session bus."""

    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, ANSWER_MS).unpack()[0]
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)

    def call(self, ref, interface, method, signature="", arguments=(), reply=""):
        """The unpacked answer of a method; NoAnswer where none came in time, GLib.Error where
        the answer was an error."""
        try:
            answer = self.connection.call_sync(
                ref[0], ref[1], interface, method,
                GLib.Variant("(%s)" % signature, arguments) if signature else None,
                GLib.VariantType("(%s)" % reply) if reply else None,
                Gio.DBusCallFlags.NONE, ANSWER_MS)
        except GLib.Error as error:
            if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                raise NoAnswer("%s.%s got no answer within %d ms" % (interface, method, ANSWER_MS))
            raise
        return answer.unpack() if reply else None

    def property(self, ref, interface, name):
        return self.call(ref, "org.freedesktop.DBus.Properties", "Get", "ss",
                         (ACCESSIBLE + interface, name), "v")[0]

    def children(self, ref):
        return [tuple(child) for child in
                self.call(ref, ACCESSIBLE + "Accessible", "GetChildren", reply="a(so)")[0]]


class Events:
    """The events that the program sends a screen reader, in the order they come: registered with
    the registry as a screen reader registers them, so that the program sends them at all."""

    def __init__(self, bus):
        self.bus = bus
        self.heard = []
        for event in ("object:", "focus:", "window:"):
            bus.call(("org.a11y.atspi.Registry", "/org/a11y/atspi/registry"),
                     ACCESSIBLE + "Registry", "RegisterEvent", "sass", (event, [], ""))
        bus.connection.signal_subscribe(None, None, None, None, None,
                                        Gio.DBusSignalFlags.NONE, self._heard)

    def _heard(self, connection, sender, path, interface, member, parameters):
        if interface.startswith(ACCESSIBLE + "Event."):
            kind, detail1 = parameters.unpack()[:2]
            self.heard.append((sender, path, "%s:%s" % (member, kind), detail1))

    def take(self, seconds=1.0):
        """The events heard since the last take, after `seconds` more of listening."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)
        heard, self.heard = self.heard, []
        return heard


def xdotool(*arguments):
    subprocess.run(["xdotool"] + list(arguments), check=True)


class Program:
    """The built program, running in the X server, as a screen reader reads it."""

    def __init__(self, bus):
        self.bus = bus
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8")
        self.process = subprocess.Popen([PROGRAM], env=environment)
        self.application = wait_until(self._application, "the program on the bus")
        self.window = wait_until(lambda: self.named("example.com (Tutarix)", "frame"),
                                 "the main window")

    def quit(self):
        """Closes the program by its "Kapat" button; its exit status."""
        self.do_action(self.control("Kapat", "push button"), "Press")
        return self.process.wait(APPEARS_S)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def _application(self):
        for child in self.bus.children(ROOT):
            try:
                pid = self.bus.call(("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                                    "org.freedesktop.DBus", "GetConnectionUnixProcessID", "s",
                                    (child[0],), "u")[0]
            except GLib.Error:
                # One that left the bus.
                continue
            if pid == self.process.pid:
                return child
        return None

    def name(self, ref):
        return self.bus.property(ref, "Accessible", "Name")

    def role(self, ref):
        return self.bus.call(ref, ACCESSIBLE + "Accessible", "GetRoleName", reply="s")[0]

    def descendants(self, ref):
        found = []
        for child in self.bus.children(ref):
            found.append(child)
            found.extend(self.descendants(child))
        return found

    def named(self, name, role=None, within=None):
        for ref in self.descendants(within or self.application):
            if self.name(ref) == name and (role is None or self.role(ref) == role):
                return ref
        return None

    def control(self, name, role=None):
        found = self.named(name, role, self.window)
        if not found:
            raise AssertionError("no %s named %r" % (role or "control", name))
        return found

    def description(self, ref):
        return self.bus.property(ref, "Accessible", "Description")

    def states(self, ref):
        low, high = self.bus.call(ref, ACCESSIBLE + "Accessible", "GetState", reply="au")[0]
        bits = low | high << 32
        return {state for i, state in enumerate(STATES) if bits >> i & 1}

    def text(self, name):
        return self.bus.call(self.control(name, "text"), ACCESSIBLE + "Text", "GetText", "ii",
                             (0, -1), "s")[0]

    # The writes of the editable-text interface, each answered with a success flag.
    def set_text(self, name, text):
        return self.bus.call(self.control(name, "text"), ACCESSIBLE + "EditableText",
                             "SetTextContents", "s", (text,), "b")[0]

    def insert_text(self, name, position, text):
        return self.bus.call(self.control(name, "text"), ACCESSIBLE + "EditableText",
                             "InsertText", "isi", (position, text, len(text)), "b")[0]

    def delete_text(self, name, start, end):
        return self.bus.call(self.control(name, "text"), ACCESSIBLE + "EditableText",
                             "DeleteText", "ii", (start, end), "b")[0]

    def do_action(self, ref, action):
        names = [entry[0] for entry in
                 self.bus.call(ref, ACCESSIBLE + "Action", "GetActions", reply="a(sss)")[0]]
        if action not in names:
            raise AssertionError("%r offers %s, not %r" % (self.name(ref), names, action))
        return self.bus.call(ref, ACCESSIBLE + "Action", "DoAction", "i",
                             (names.index(action),), "b")[0]

    def grab_focus(self, ref):
        return self.bus.call(ref, ACCESSIBLE + "Component", "GrabFocus", reply="b")[0]

    def windows(self):
        """The program's windows other than the main window."""
        return [ref for ref in self.bus.children(self.application) if ref != self.window]

    def error_box(self):
        """The one window over the main window, once it shows an error; its text and button."""
        def shown():
            windows = self.windows()
            if len(windows) != 1:
                return None
            texts = [self.name(ref) for ref in self.descendants(windows[0])
                     if self.role(ref) == "label"]
            buttons = [ref for ref in self.descendants(windows[0])
                       if self.role(ref) == "push button"]
            return (texts, buttons) if texts and len(buttons) == 1 else None
        return wait_until(shown, "the error box")

    def close_error_box(self):
        _, [button] = self.error_box()
        self.do_action(button, "Press")
        wait_until(lambda: not self.windows(), "the error box closing")


class ScreenReaderTest(unittest.TestCase):
    bus = None
    events = None

    @classmethod
    def setUpClass(cls):
        cls.bus = Bus()
        cls.events = Events(cls.bus)

    @contextlib.contextmanager
    def started(self):
        """The program started afresh for one case, and closed at its end, which it must survive:
        built with the sanitizers, it fails at the first error they find."""
        program = Program(self.bus)
        try:
            yield program
            self.assertEqual(program.quit(), 0)
        finally:
            program.close()

    def assertGoesOn(self, program):
        """The program goes on: a price written into the TL price converts as ever."""
        self.assertTrue(program.set_text(TL_PRICE, "1500000"))
        self.assertEqual(program.text(TL_PRICE), "1.500.000")
        self.assertEqual(program.text(YTL_PRICE), "1,50")
        self.assertEqual(program.windows(), [])

    def test_a_read_only_field_is_read_only_and_not_editable(self):
        with self.started() as program:
            for name, read_only in FIELDS.items():
                with self.subTest(name):
                    states = program.states(program.control(name, "text"))
                    self.assertEqual("read_only" in states, read_only)
                    self.assertEqual("editable" in states, not read_only)

    # Each write is answered at once, what its conversion did before the failing step stays, and
    # the box of its error opens after the answer. The cases: the writes that come before, each
    # with the text it shows, the write that fails, and the TL text it leaves.
    WRITES_THAT_FAIL = {
        "set": ([], lambda program: program.set_text(TL_PRICE, "1E24"), "1E24"),
        "insert": ([("1E2", "1E2")], lambda program: program.insert_text(TL_PRICE, 3, "4"),
                   "1E24"),
        "delete": ([("1,0E23", "1,0E23")], lambda program: program.delete_text(TL_PRICE, 1, 2),
                   "10E23"),
    }

    def test_a_write_that_fails_is_answered_before_its_error_box_opens(self):
        for case, (before, write, left) in self.WRITES_THAT_FAIL.items():
            with self.subTest(case), self.started() as program:
                for text, shown in before:
                    self.assertTrue(program.set_text(TL_PRICE, text))
                    self.assertEqual(program.text(TL_PRICE), shown)
                self.assertEqual(program.windows(), [])

                # The field takes the text; its conversion fails.
                self.assertTrue(write(program))

                texts, _ = program.error_box()
                self.assertIn(NO_WORDS, texts)
                self.assertEqual(program.text(TL_PRICE), left)
                self.assertEqual(program.text(YTL_PRICE), "1E18")
                program.close_error_box()
                self.assertGoesOn(program)

    # Where a press or a move of the focus fails, the answer comes first, then the box. Each
    # starts from a TL price of 10^24 written as 10E23, which the field shows as 1E24 once the
    # focus leaves it: that change converts the row again.
    ACTIONS_THAT_FAIL = {
        # The balance is worked out again from a YTL price of 10^18.
        "press on the balance caption": lambda program: program.do_action(
            program.control(BALANCE_CAPTION), "Press"),
        "focus moved by the action": lambda program: program.do_action(
            program.control(YTL_PRICE, "text"), "SetFocus"),
        "focus grabbed": lambda program: program.grab_focus(program.control(YTL_PRICE, "text")),
    }

    def test_an_action_that_fails_is_answered_before_its_error_box_opens(self):
        for case, action in self.ACTIONS_THAT_FAIL.items():
            with self.subTest(case), self.started() as program:
                self.assertTrue(program.set_text(TL_PRICE, "1,0E23"))
                program.delete_text(TL_PRICE, 1, 2)
                program.close_error_box()
                tl_price = program.control(TL_PRICE, "text")
                wait_until(lambda: "focused" in program.states(tl_price),
                           "the focus back in the TL price")

                self.assertTrue(action(program))

                texts, _ = program.error_box()
                self.assertIn(NO_WORDS, texts)
                program.close_error_box()
                self.assertGoesOn(program)


    def described(self, program, events, ref):
        """The description changes that `events` announce for `ref`, each with the description
        read when it came."""
        return [program.description(ref) for sender, path, kind, _ in events
                if (sender, path) == ref and kind == "PropertyChange:accessible-description"]

    def focused(self, events, ref):
        return [kind for sender, path, kind, detail1 in events
                if (sender, path) == ref and kind == "StateChanged:focused" and detail1 == 1]

    def test_the_focused_field_tells_the_words_of_each_conversion(self):
        with self.started() as program:
            tl_price = program.control(TL_PRICE, "text")
            ytl_price = program.control(YTL_PRICE, "text")
            wait_until(lambda: "focused" in program.states(tl_price), "the focus in the TL price")
            self.events.take()

            # Typed by the keys, as a user types: the field with the focus announces its new
            # description, at most once for each key pressed and each released.
            xdotool("type", "--delay", "50", "1234567")
            heard = self.events.take()
            told = self.described(program, heard, tl_price)
            self.assertTrue(told, heard)
            self.assertLessEqual(len(told), 2 * len("1234567"))
            self.assertEqual(program.description(tl_price), TYPED_TL_PRICE)

            # A Tab into the YTL price: the focus moves, the release converts, and the YTL price
            # tells the TL amount that it wrote.
            xdotool("key", "Tab")
            wait_until(lambda: program.text(TL_PRICE) == "1.230.000", "the TL price written")
            heard = self.events.take()
            self.assertTrue(self.focused(heard, ytl_price), heard)
            self.assertEqual(program.description(ytl_price), TABBED_YTL_PRICE)
            self.assertIn(TABBED_YTL_PRICE, self.described(program, heard, ytl_price))
            # The names and roles stay as they were.
            self.assertEqual(program.name(ytl_price), YTL_PRICE)
            self.assertEqual(program.role(ytl_price), "text")

    def test_a_write_is_told_like_a_typed_amount(self):
        with self.started() as program:
            tl_price = program.control(TL_PRICE, "text")
            wait_until(lambda: "focused" in program.states(tl_price), "the focus in the TL price")
            self.events.take()
            self.assertTrue(program.set_text(TL_PRICE, "1500000"))
            heard = self.events.take()
            self.assertEqual(self.described(program, heard, tl_price), [WRITTEN_TL_PRICE])

    def test_the_focus_is_told_again_after_an_error_box(self):
        with self.started() as program:
            tl_price = program.control(TL_PRICE, "text")
            wait_until(lambda: "focused" in program.states(tl_price), "the focus in the TL price")
            self.assertTrue(program.set_text(TL_PRICE, "1E24"))
            program.error_box()
            self.events.take()
            program.close_error_box()
            wait_until(lambda: "focused" in program.states(tl_price),
                       "the focus back in the TL price")
            heard = self.events.take()
            self.assertTrue(self.focused(heard, tl_price), heard)
            # Told after the window is active again, which a screen reader takes for the focus
            # until a focused control is told.
            kinds = [kind for _, _, kind, _ in heard]
            activated = kinds.index("Activate:") if "Activate:" in kinds else -1
            last_focus = max(i for i, (sender, path, kind, detail1) in enumerate(heard)
                             if (sender, path) == tl_price and kind == "StateChanged:focused"
                             and detail1 == 1)
            self.assertGreater(last_focus, activated, heard)

    def test_the_clock_is_named_by_the_time_it_shows(self):
        # The About window, which has no button of its own, stays open until the program is
        # ended.
        program = Program(self.bus)
        try:
            program.do_action(program.control("Hakkında", "push button"), "Press")
            about = wait_until(lambda: next(iter(program.windows()), None), "the About window")
            before = time.strftime("Saat %H:%M")
            clock = wait_until(
                lambda: next((ref for ref in program.descendants(about)
                              if program.name(ref).startswith("Saat ")), None), "the clock")
            name = program.name(clock)
            after = time.strftime("Saat %H:%M")
            self.assertIn(name, {before, after})
            # Renamed as the minute hand moves on, not at every second that it ticks.
            self.events.take()
            heard = self.events.take(2.5)
            renamed = [kind for sender, path, kind, _ in heard
                       if (sender, path) == clock and kind == "PropertyChange:accessible-name"]
            self.assertLessEqual(len(renamed), 1, heard)
            self.assertEqual(len(renamed), int(program.name(clock) != name))
        finally:
            program.close()


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
