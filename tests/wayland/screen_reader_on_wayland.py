"""The built program as a client of a real Wayland compositor, read and worked over AT-SPI as a
screen reader does (no seat there to type or click with): it starts on Qt's Wayland platform, an
amount written into a field converts, the error box opens over the main window and closes, the
About window opens, and every window it maps asks the compositor for a fixed size and for no
other state, as the client's own Wayland log shows.

Run by tests/atspi/on_own_bus.sh: python3 screen_reader_on_wayland.py PROGRAM
"""

import os
import re
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import screen_reader as reader  # noqa: E402

MAIN_TITLE = "example.com (Tutarix)"
ABOUT_TITLE = "Tutarix [Hakkında]"

# What a fixed-size window tells the compositor, and the requests that would leave its normal
# state, in the client's log (WAYLAND_DEBUG=client).
SIZE_HINT = re.compile(r"-> xdg_toplevel@(\d+)\.set_(min|max)_size\((\d+), (\d+)\)")
TITLE = re.compile(r'-> xdg_toplevel@(\d+)\.set_title\("(.*)"\)')
PARENT = re.compile(r"-> xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@(\d+)\)")
STATE_REQUEST = re.compile(r"-> xdg_toplevel@\d+\.(set_maximized|set_fullscreen|set_minimized)")


class WaylandLog:
    """The program's own record of what it asks of the compositor and what it is told."""

    def __init__(self, path):
        self.path = path

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def toplevels(self):
        """Each window's title and its last minimum and maximum sizes, by its xdg_toplevel."""
        windows = {}
        for line in self.text().splitlines():
            found = TITLE.search(line)
            if found:
                windows.setdefault(found[1], {})["title"] = found[2]
            found = SIZE_HINT.search(line)
            if found:
                windows.setdefault(found[1], {})[found[2]] = (int(found[3]), int(found[4]))
        return windows

    def titled(self, title):
        """The toplevels of that title, in the order they were made: the error box has the
        main window's title."""
        return [(toplevel, window) for toplevel, window in self.toplevels().items()
                if window.get("title") == title]

    def window(self, title):
        """The first toplevel of that title: a window, made before any box of its title."""
        return self.titled(title)[0]


class OnWaylandTest(unittest.TestCase):
    bus = None

    @classmethod
    def setUpClass(cls):
        cls.bus = reader.Bus()

    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        log = os.path.join(self.directory.name, "wayland.log")
        # The program with its Wayland log, as the program it is: the wrapper becomes it.
        wrapper = os.path.join(self.directory.name, "tutarix")
        with open(wrapper, "w", encoding="utf-8") as script:
            script.write('#!/bin/sh\nWAYLAND_DEBUG=client exec "%s" 2>"%s"\n'
                         % (PROGRAM, log))
        os.chmod(wrapper, stat.S_IRWXU)
        reader.PROGRAM = wrapper
        self.log = WaylandLog(log)
        self.program = reader.Program(self.bus)

    def tearDown(self):
        self.program.close()
        self.directory.cleanup()

    def assertOnWaylandAndFixed(self, title, size):
        """The window was mapped as a Wayland toplevel, fixed at its size, and nothing asked it
        to leave its normal state; the compositor ended nothing."""
        text = self.log.text()
        self.assertNotIn("Protocol error", text)
        self.assertEqual(STATE_REQUEST.findall(text), [])
        self.assertTrue(self.log.titled(title), "no toplevel titled %r" % title)
        _, window = self.log.window(title)
        self.assertEqual(window.get("min"), size)
        self.assertEqual(window.get("max"), size)

    def test_an_amount_written_converts(self):
        self.assertEqual(os.environ.get("QT_QPA_PLATFORM"), "wayland")
        self.assertTrue(self.program.set_text(reader.TL_PRICE, "1500000"))
        self.assertEqual(self.program.text(reader.TL_PRICE), "1.500.000")
        self.assertEqual(self.program.text(reader.YTL_PRICE), "1,50")
        self.assertOnWaylandAndFixed(MAIN_TITLE, (755, 559))
        self.assertEqual(self.program.quit(), 0)

    def test_the_error_box_opens_over_the_window_and_closes(self):
        self.assertTrue(self.program.set_text(reader.TL_PRICE, "1E24"))
        texts, _ = self.program.error_box()
        self.assertIn(reader.NO_WORDS, texts)
        # The compositor keeps the box over the main window: its parent.
        main, _ = self.log.window(MAIN_TITLE)
        parents = dict(PARENT.findall(self.log.text()))
        boxes = [toplevel for toplevel, _ in self.log.titled(MAIN_TITLE)[1:]]
        self.assertEqual(len(boxes), 1, "the box was never mapped")
        self.assertEqual(parents.get(boxes[0]), main)
        self.program.close_error_box()
        self.assertTrue(self.program.set_text(reader.TL_PRICE, "1500000"))
        self.assertEqual(self.program.text(reader.YTL_PRICE), "1,50")
        self.assertOnWaylandAndFixed(MAIN_TITLE, (755, 559))
        self.assertEqual(self.program.quit(), 0)

    def test_the_about_window_opens_fixed_over_the_main_window(self):
        self.assertTrue(self.program.do_action(self.program.control("Hakkında", "push button"),
                                               "Press"))
        reader.wait_until(lambda: self.program.named(ABOUT_TITLE, "dialog")
                          or self.program.named(ABOUT_TITLE, "frame"), "the About window")
        reader.wait_until(lambda: self.log.titled(ABOUT_TITLE), "the About window mapped")
        self.assertOnWaylandAndFixed(ABOUT_TITLE, (444, 425))
        main, _ = self.log.window(MAIN_TITLE)
        about, _ = self.log.window(ABOUT_TITLE)
        self.assertIn((about, main), PARENT.findall(self.log.text()))
        # Nothing but its close box closes it, which only a seat could click; the program is
        # ended with it still open, having survived so far.
        self.assertIsNone(self.program.process.poll())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
