"""What Orca, the screen reader, says of the running program, read from its debug log: Orca
speaks to no synthesizer here, and logs every utterance it would have spoken. One short
scenario, as a user meets the window: an amount typed into the TL price, then a Tab into the
YTL price, whose key release converts it and writes the TL price again.

Run by on_own_bus.sh, on buses of its own, in a virtual X server: python3 orca_hears.py PROGRAM
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# What Orca and the program take to start, and Orca to speak after a key.
WAIT_S = 30

# Orca with no speech server: it logs "SPEECH OUTPUT: '...'" for all it would say. No braille.
SETTINGS = {
    "general": {"speechServerFactory": "", "enableBraille": False},
    "profiles": {"default": {"profile": ["Default", "default"], "speechServerFactory": "",
                             "enableBraille": False}},
    "pronunciations": {},
    "keybindings": {},
}

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")

FIELD_NAMED = "Mal / Hizmet Fiyatı TL text."
YTL_NAMED = "Mal / Hizmet Fiyatı YTL text."
# The YTL price, entered by Tab, tells its amount and words, then the TL amount that the Tab's
# release wrote and its words.
TOLD_AFTER_TAB = "1,23 YTL, Bir  YTL Yirmi Üç  Krş; 1.230.000 TL, Bir Milyon İkiyüz Otuz Bin TL"


def spoken(log):
    with open(log, encoding="utf-8", errors="replace") as lines:
        return [found.group(1) for found in map(SPOKEN.search, lines) if found]


def wait_until(condition, what):
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.2)
    raise AssertionError("%s: not within %d s" % (what, WAIT_S))


def main(program):
    work = tempfile.mkdtemp()
    prefs = os.path.join(work, "orca")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
        json.dump(SETTINGS, settings)
    log = os.path.join(work, "orca.log")
    environment = dict(os.environ, HOME=work)

    orca = subprocess.Popen([sys.executable, os.path.join(HERE, "run_orca.py"), "-u", prefs,
                             "--debug-file=" + log], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = None
    try:
        wait_until(lambda: os.path.exists(log) and "Screen reader on." in spoken(log),
                   "Orca on")
        shown = subprocess.Popen([program], env=dict(
            environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="tr_TR.UTF-8",
            LC_ALL="tr_TR.UTF-8"))
        wait_until(lambda: FIELD_NAMED in spoken(log), "the TL price told")

        subprocess.run(["xdotool", "type", "--delay", "100", "1234567"], check=True)
        wait_until(lambda: "7 " in spoken(log), "the last digit echoed")
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        wait_until(lambda: YTL_NAMED in spoken(log), "the YTL price told")
        wait_until(lambda: any(TOLD_AFTER_TAB in said for said in spoken(log)),
                   "the words and the TL amount told")
    finally:
        said = spoken(log) if os.path.exists(log) else []
        print("Orca said:\n" + "\n".join("  " + repr(line) for line in said))
        if os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as lines:
                # Qt 6.4 announces a description change with the object in place of its new
                # description, which Orca 43 takes for something to speak and drops.
                dropped = sum("bad content sent to speak()" in line for line in lines)
            print("Announcements Orca could not speak: %d" % dropped)
        if shown:
            shown.terminate()
            shown.wait()
        # Orca's own shutdown may hang on a program that is gone.
        orca.kill()
        orca.wait()


if __name__ == "__main__":
    main(sys.argv[1])
