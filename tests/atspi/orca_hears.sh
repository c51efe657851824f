#!/usr/bin/env bash
# Runs orca_hears.py against the built program on buses of its own: a session bus started for
# the run, which starts at-spi2-core's bus when Orca asks for it, and a runtime directory of its
# own for that bus's socket, so that runs side by side share nothing.
# Meant to run in the virtual X server of tests/x11/in_x_server.sh.
set -euo pipefail

program=$1
here=$(dirname "$0")

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Debian's own Python, which has Orca's modules, whatever python3 comes first on the path.
dbus-run-session -- /usr/bin/python3 "$here/orca_hears.py" "$program"
