"""Starts Orca as Debian's /usr/bin/orca does, with two differences a test needs: its debug log is
written line by line, so that what it said is in the file as soon as it said it (Orca writes it
in blocks, and one that has not filled is lost when Orca is ended), and it starts beside any
other Orca of the same user, as another test may run at the same time on a display and buses of
its own (Orca refuses to, or with --replace ends the others).

Run by orca_hears.py: python3 run_orca.py ORCA_ARGUMENTS... --debug-file=LOG
"""

import builtins
import runpy
import sys

LAUNCHER = "/usr/bin/orca"

log = next(argument.split("=", 1)[1] for argument in sys.argv
           if argument.startswith("--debug-file="))
open_as_python_does = builtins.open


def open_log_by_line(file, mode="r", *arguments, **options):
    if file == log:
        return open_as_python_does(file, mode, 1, *arguments[1:], **options)
    return open_as_python_does(file, mode, *arguments, **options)


builtins.open = open_log_by_line
launcher = runpy.run_path(LAUNCHER, run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.argv[0] = LAUNCHER
sys.exit(launcher["main"]())
