#!/usr/bin/env bash
# Installs what is missing, builds the bench preset (Release) and counts instructions with
# callgrind, which counts the same for the same program and input whatever else the machine does:
# each program's start, from the process's first instruction to the end of its first frame, in
# Xvfb; and one keystroke, the mean over the keystroke benchmarks' loops, in the main window and
# in a plain QLineEdit, with painting off and on. Prints one table of the counts and their ratios.
#
# Valgrind computes long double at 64 bits, not 80, so the keystrokes type a whole number of
# millions (TUTARIX_BENCH_TYPED): YTL amounts without kuruş, which it spells as the program does.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh valgrind
cmake --preset bench >/dev/null
cmake --build --preset bench --target tutarix bare_window keystroke_bench

bin=$PWD/build/bench
source scripts/virtual-display.sh

# The total of a callgrind output file.
total() {
    sed -n 's/^totals: //p' "$1"
}

# Instructions to the end of the first frame: callgrind dumps its counts as the first repaint
# ends, and the program is ended then.
startup() {
    local name=$1 program=$2 pid dump=
    echo "Starting $name under callgrind ..." >&2
    valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::paintAndFlush()' \
        --callgrind-out-file="$out/$name.%p" "$program" >/dev/null 2>"$out/$name.log" &
    pid=$!
    for _ in $(seq 1200); do
        dump=$(ls "$out/$name".*.1 2>/dev/null | head -n 1 || true)
        [ -n "$dump" ] && break
        sleep 0.1
    done
    sleep 1 # the dump is being written
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$dump" ] || { cat "$out/$name.log" >&2; echo "$name drew no frame" >&2; exit 1; }
    echo "${name}StartupInstructions $(total "$dump")"
}

# The instructions of the benchmark's keystroke loop over its keystrokes, one
# QCoreApplication::sendPostedEvents a keystroke.
keystroke() {
    local benchmark=$1 file=$out/$1.callgrind
    echo "Typing in $benchmark under callgrind ..." >&2
    TUTARIX_BENCH_TYPED=1000000 QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 valgrind --tool=callgrind \
        --toggle-collect='*TypeThenErase*' --callgrind-out-file="$file" \
        "$bin/bench/keystroke_bench" --benchmark_filter="^$benchmark\$" \
        --benchmark_min_time=0.2 >"$out/$benchmark.log" 2>&1 ||
        { cat "$out/$benchmark.log" >&2; exit 1; }
    if grep -q "ERROR OCCURRED" "$out/$benchmark.log"; then
        cat "$out/$benchmark.log" >&2
        exit 1
    fi
    awk -v benchmark="$benchmark" '
        # Names are given once, after their number, then stand as the number alone.
        match($0, /^c?fn=\([0-9]+\) /) {
            id = substr($0, index($0, "(") + 1, index($0, ")") - index($0, "(") - 1)
            name[id] = substr($0, RLENGTH + 1)
        }
        /^fn=/ {
            id = substr($0, index($0, "(") + 1, index($0, ")") - index($0, "(") - 1)
            inLoop = name[id] ~ /TypeThenErase/
        }
        /^cfn=/ {
            id = substr($0, index($0, "(") + 1, index($0, ")") - index($0, "(") - 1)
            callee = name[id]
        }
        inLoop && /^calls=/ && callee == "QCoreApplication::sendPostedEvents(QObject*, int)" {
            split($0, calls, /[= ]/)
            keys += calls[2]
        }
        /^totals: / { instructions = $2 }
        END {
            if (keys == 0) { print "no keystrokes counted in " benchmark > "/dev/stderr"; exit 1 }
            printf "%sInstructions %.0f\n", benchmark, instructions / keys
        }' "$file"
}

start_virtual_display
export DISPLAY=:$display QT_QPA_PLATFORM=xcb LANG=tr_TR.UTF-8
{
    startup Tutarix "$bin/app/tutarix"
    startup BareWindow "$bin/bench/bare_window"
    for benchmark in BM_MainWindowKeystroke BM_QLineEditKeystroke BM_MainWindowKeystrokePainted \
        BM_QLineEditKeystrokePainted; do
        keystroke "$benchmark"
    done
} >"$out/figures"

LC_ALL=C awk '
    { v[$1] = $2 }
    function row(what, ours, theirs) {
        printf "%-36s %14.0f %14.0f %8.2fx\n", what, v[ours], v[theirs], v[ours] / v[theirs]
    }
    END {
        printf "\n%-36s %14s %14s %9s\n", "Instructions", "Tutarix", "yardstick", "ratio"
        row("Start to the first frame / bare", "TutarixStartupInstructions", "BareWindowStartupInstructions")
        row("Keystroke: MainWindow / QLineEdit", "BM_MainWindowKeystrokeInstructions", "BM_QLineEditKeystrokeInstructions")
        row("Keystroke painted: MW / QLineEdit", "BM_MainWindowKeystrokePaintedInstructions", "BM_QLineEditKeystrokePaintedInstructions")
        printf "\nStart: process start to the end of the first frame in Xvfb. Keystroke: the mean of the\n"
        printf "keystroke benchmarks\x27 loops, the fields starting from 1000000 typed in.\n"
    }' "$out/figures"
