#!/usr/bin/env bash
# Runs screen_reader_on_wayland.py against the built program on an accessibility bus of its own,
# as tests/atspi/screen_reader.sh does in X: a session bus started for the run, and a runtime
# directory of its own for the accessibility bus's socket. Meant to run as a client of the
# compositor of tests/wayland/in_weston.sh, whose socket it finds by its full path.
set -euo pipefail

program=$1
here=$(dirname "$0")

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Debian's own Python, which has the GObject bindings, whatever python3 comes first on the path.
dbus-run-session -- /usr/bin/python3 "$here/screen_reader_on_wayland.py" "$program"
