#!/usr/bin/env bash
# Installs what is missing, builds the bench preset (Release) and measures Tutarix side by side with its
# yardsticks, each pair in the same run, then prints one table of ratios. Exits with 1 when a
# target is missed.
#
#   BENCH_REPETITIONS  repetitions of each micro-benchmark, interleaved at random (default 9)
#   BENCH_RUNS         starts of each whole program, interleaved at random (default 20)
#   BENCH_WORDS_RUNS   runs of the words command and of the ICU pipeline, interleaved (default 5)
#   BENCH_KEY_ROUNDS   starts of each window typed into on the screen, interleaved (default 5)
#   BENCH_KEYS         keystrokes timed on the screen in each of those starts (default 40)
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=${BENCH_REPETITIONS:-9}
runs=${BENCH_RUNS:-20}
words_runs=${BENCH_WORDS_RUNS:-5}
key_rounds=${BENCH_KEY_ROUNDS:-5}
keys=${BENCH_KEYS:-40}

bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target \
    tutarix speller_bench amount_text_bench keystroke_bench paste_bench bare_window startup_probe \
    frame_probe words_command_bench icu_words_pipeline

bin=$PWD/build/bench
source scripts/virtual-display.sh

# Google Benchmark's CSV, repetitions interleaved at random so that the machine's drifts touch
# both sides of a pair alike; of each, the least CPU time of its repetitions (the rest of the
# machine only ever adds time), in ns, as "name value" lines.
micro() {
    local program=$1
    echo "Running $program ..." >&2
    if ! "$bin/bench/$program" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_format=csv >"$out/$program.csv" 2>"$out/$program.log"; then
        cat "$out/$program.log" >&2
        exit 1
    fi
    awk -F, '$1 ~ /_least"$/ { gsub(/"|_least/, "", $1); print $1, $4 }' \
        "$out/$program.csv" >>"$out/figures"
}
micro speller_bench
micro amount_text_bench
micro keystroke_bench
micro paste_bench

# A million amounts piped through `tutarix --words`, start to exit, against the same amounts
# piped through the same work done by the C library and ICU.
echo "Converting a million amounts on the command line $words_runs times each ..." >&2
"$bin/bench/words_command_bench" "$bin/app/tutarix" "$bin/bench/icu_words_pipeline" \
    "$words_runs" >>"$out/figures"

# One X server for all the starts, with no window manager: each program maps its window on the
# root window, where the probe sees it at once. The medians of the starts are taken. Both run in
# the locale of the program's users.
echo "Starting both programs $runs times each in Xvfb ..." >&2
start_virtual_display
x_env=(DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANG=tr_TR.UTF-8)
env "${x_env[@]}" "$bin/bench/startup_probe" "$runs" "$bin/app/tutarix" "$bin/bench/bare_window" |
    awk '{ name = ($2 ~ /tutarix$/) ? "Tutarix" : "BareWindow"
           print name "StartupMs", $3; print name "PeakMiB", $4 }' >>"$out/figures"

# Keys pressed in the same X server as a keyboard's are, timed until their frame is on the
# screen: in the main window's TL price until it, the YTL price and the words of both have been
# drawn (their boxes as ui/windows/MainWindow.cpp places them), in the bare window's line edit
# until its echo has been drawn (bench/BareWindow.cpp). The medians of the keystrokes are taken.
echo "Typing $keys keys into both programs $key_rounds times each in Xvfb ..." >&2
env "${x_env[@]}" "$bin/bench/frame_probe" "$key_rounds" "$keys" \
    "$bin/app/tutarix" "208,160,145,24;480,160,113,24;211,192,206,41;480,192,209,41" \
    "$bin/bench/bare_window" "208,160,145,24" |
    awk '{ name = ($2 ~ /tutarix$/) ? "Tutarix" : "BareWindow"; print name "FrameMs", $3 }' \
        >>"$out/figures"

# Each row: Tutarix's figure, the yardstick's, their ratio and the target, "min" being at least
# that many times faster and "max" at most that many times the yardstick's cost; a "shown" row's
# ratio is held to no target. A "limit" row has no yardstick: its figure is held to an absolute
# target, in its unit; a "figure" row's to none.
awk -v runs="$runs" -v repetitions="$repetitions" -v words_runs="$words_runs" \
    -v key_rounds="$key_rounds" -v keys="$keys" '
    { v[$1] = $2 }
    function missing(what) {
        printf "%-34s  figures missing\n", what
        missed = 1
    }
    function row(what, ours, theirs, unit, scale, target, kind,    a, b, r, ok, shown, wanted) {
        if (!(ours in v) || !(theirs in v))
            return missing(what)
        a = v[ours] / scale
        b = v[theirs] / scale
        if (kind == "min") {
            r = b / a; ok = r >= target
            shown = sprintf("%.1fx faster", r); wanted = sprintf(">= %gx faster", target)
        } else {
            r = a / b; ok = kind == "shown" || r <= target
            shown = sprintf("%.2fx", r); wanted = kind == "shown" ? "-" : sprintf("<= %gx", target)
        }
        if (!ok)
            missed = 1
        printf "%-34s %9.2f %-3s %9.2f %-3s %13s  %-14s %s\n", what, a, unit, b, unit, shown, wanted,
            kind == "shown" ? "-" : ok ? "met" : "MISSED"
    }
    function limit(what, ours, unit, scale, target,    a, ok) {
        if (!(ours in v))
            return missing(what)
        a = v[ours] / scale
        ok = target == "" || a <= target
        if (!ok)
            missed = 1
        printf "%-34s %9.2f %-3s %13s %13s  %-14s %s\n", what, a, unit, "-", "-",
            target == "" ? "-" : sprintf("<= %g %s", target, unit), target == "" ? "-" : ok ? "met" : "MISSED"
    }
    END {
        printf "\n%-34s %13s %13s %13s  %-14s\n", "Tutarix against", "Tutarix", "yardstick", "ratio", "target"
        row("Key to screen: MW / QLineEdit", "TutarixFrameMs", "BareWindowFrameMs", "ms", 1, 3, "max")
        row("Start-up / bare window", "TutarixStartupMs", "BareWindowStartupMs", "ms", 1, 1.25, "max")
        row("Peak memory / bare window", "TutarixPeakMiB", "BareWindowPeakMiB", "MiB", 1, 1.10, "max")
        row("Keystroke: MainWindow / QLineEdit", "BM_MainWindowKeystroke", "BM_QLineEditKeystroke", "us", 1000, 0, "shown")
        row("Keystroke painted: MW / QLineEdit", "BM_MainWindowKeystrokePainted", "BM_QLineEditKeystrokePainted", "us", 1000, 5, "max")
        row("Words command / ICU pipeline", "WordsCommandNs", "IcuPipelineNs", "ns", 1, 1.5, "min")
        limit("Words command: amounts/s", "WordsCommandPerSecond", "k/s", 1000, "")
        limit("CSV command: amounts/s", "CsvCommandPerSecond", "k/s", 1000, "")
        row("TL speller / ICU spell-out", "BM_TlAmountToWords", "BM_IcuSpelloutTl", "ns", 1, 5, "min")
        row("YTL speller / ICU spell-out", "BM_YtlAmountToWords", "BM_IcuSpelloutYtl", "ns", 1, 5, "min")
        row("FormatAmount / snprintf %.17Le", "BM_FormatAmount", "BM_Snprintf", "ns", 1, 0, "shown")
        row("ReadAmount / strtold", "BM_ReadAmount", "BM_Strtold", "ns", 1, 0, "shown")
        limit("Paste 10,000 digits: MainWindow", "BM_MainWindowPaste/10000", "ms", 1e6, "")
        limit("Paste 40,000 digits: MainWindow", "BM_MainWindowPaste/40000", "ms", 1e6, "")
        limit("Paste 100,000 digits: MainWindow", "BM_MainWindowPaste/100000", "ms", 1e6, "")
        limit("Paste 10,000 digits: Calculator", "BM_CalculatorPaste/10000", "ms", 1e6, "")
        limit("Paste 40,000 digits: Calculator", "BM_CalculatorPaste/40000", "ms", 1e6, "")
        limit("Paste 100,000 digits: Calculator", "BM_CalculatorPaste/100000", "ms", 1e6, "")
        printf "\nKey to screen: a key pressed through the X server (XTest) into the window in Xvfb, until\n"
        printf "the server has drawn its frame (DAMAGE): in the main window the TL price, the YTL price\n"
        printf "and the words of both, in a bare window its QLineEdit; the median of %d keystrokes in\n", key_rounds * keys
        printf "each, %d starts of the two interleaved at random, each key after a pause at random.\n", key_rounds
        printf "Start-up: process start to the mapping of its window in the same Xvfb, median of %d\n", runs
        printf "starts of each in an order shuffled each round, apart by pauses at random; peak memory:\n"
        printf "VmHWM one second after the mapping, median of the same starts.\n"
        printf "Times in process: CPU time, the least of %d interleaved repetitions; a keystroke on the\n", repetitions
        printf "offscreen platform, windows shown with updates disabled (nothing painted), posted events\n"
        printf "delivered; painted: the same with updates on, the repaint of what it changed among the\n"
        printf "posted events. A paste: Ctrl+V of \"1\" and zeros over the selected YTL price, its state\n"
        printf "built untimed.\n"
        printf "Words command: a million TL amounts piped through tutarix --words in a Turkish locale,\n"
        printf "process start to exit, against the same through strtold, snprintf and ICU'"'"'s Turkish\n"
        printf "spell-out (bench/IcuWordsPipeline.cpp); CPU time, the least of %d interleaved runs,\n", words_runs
        printf "a time an amount; amounts a second of the same time. CSV command: the same amounts as\n"
        printf "the column of a ledger (a date, a quoted description, the amount) through --words --csv,\n"
        printf "in the same runs.\n"
        if ("WordsCommandWallNs" in v)
            printf "Its least wall-clock time: %.0f ns an amount (%.0f k/s).\n", v["WordsCommandWallNs"], 1e6 / v["WordsCommandWallNs"]
        exit missed
    }' "$out/figures"
