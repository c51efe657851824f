#!/usr/bin/env bash
# Runs a Python test script against the built program on buses of its own: a session bus started
# for the run, which starts at-spi2-core's accessibility bus when the program (or Orca) asks for
# it, and a runtime directory of its own for that bus's socket, so that runs side by side share
# nothing. Meant to run in the virtual X server of tests/x11/in_x_server.sh or as a client of the
# compositor of tests/wayland/in_weston.sh, whose socket it finds by its full path.
#   on_own_bus.sh SCRIPT PROGRAM
set -euo pipefail

script=$1
program=$2

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Debian's own Python, which has the GObject bindings and Orca's modules, whatever python3 comes
# first on the path.
dbus-run-session -- /usr/bin/python3 "$script" "$program"
