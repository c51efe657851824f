#!/usr/bin/env bash
# The built program on the command line: the words of amounts given and of standard input, in
# several locales, the messages and exit statuses of amounts that fail, --help and --version.
# Every run is without a display: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM; at the
# end, the program without arguments where it has no display to show its window on, and where
# it has one (a virtual X server, the offscreen platform).
#
#   words.sh TUTARIX VERSION
set -uo pipefail

program=$1
version=$2
# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# Runs the program in the locale of $1 with the rest as its arguments and standard input from
# $work/in; its output, messages and status go to $work/out, $work/err and $status.
run() {
    local lang=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_NUMERIC LANG="$lang" \
        "$program" "$@" <"$work/in" >"$work/out" 2>"$work/err"
    status=$?
}

# expect LANG EXPECTED_OUTPUT ARGUMENTS...: the run converts everything, writes exactly the
# expected lines and no message of its own.
expect() {
    local lang=$1 expected=$2
    shift 2
    : >"$work/in"
    run "$lang" "$@"
    printf '%s' "$expected" >"$work/expected"
    if ! cmp -s "$work/out" "$work/expected"; then
        fail "LANG=$lang tutarix $*:"
        diff "$work/expected" "$work/out" | cat -A >&2
    fi
    [ "$status" -eq 0 ] || fail "LANG=$lang tutarix $*: exit status $status, not 0"
    if grep -q '^tutarix:' "$work/err"; then
        fail "LANG=$lang tutarix $*: a message"
        cat "$work/err" >&2
    fi
}

tr=tr_TR.UTF-8
en=en_US.UTF-8
T=$'\t'

# The amounts in both currencies; the words as the labels show them, blanks included.
expect $tr "1.500.000${T}1,50${T}Bir Milyon Beşyüz Bin TL${T}Bir  YTL Elli  Krş
" --words 1500000
expect $tr "1.500.000${T}1,50${T}Bir Milyon Beşyüz Bin TL${T}Bir  YTL Elli  Krş
" --words --tl 1.500.000
expect $tr "2.000.000${T}2,00${T}İki Milyon TL${T}İki 
" --words --ytl 2
expect $tr "-770.000${T}-0,77${T}Yediyüz Yetmiş Bin TL${T}-  YTL Yetmiş Yedi  Krş
" --words -- -770000
expect $tr "-770.000${T}-0,77${T}Yediyüz Yetmiş Bin TL${T}-  YTL Yetmiş Yedi  Krş
" --words --ytl -- -0,77
# Halves away from zero on the decimal value; a YTL amount goes on as shown, rounded.
expect $tr "1.005.000${T}1,01${T}Bir Milyon Beş Bin TL${T}Bir  YTL Bir  Krş
4.999${T}0,00${T}Dört Bin Dokuzyüz Doksan Dokuz TL${T}Sifir
2,5${T}0,00${T}Üç TL${T}Sifir
" --words 1005000 4999 2,5
expect $tr "1.010.000${T}1,01${T}Bir Milyon On Bin TL${T}Bir  YTL Bir  Krş
" --words --ytl 1,005
expect $tr "0${T}0,00${T}TL${T}Sifir
100${T}0,00${T}Yüz TL${T}Sifir
" --words 0 1E2
# A decimal point and no grouping, whatever the locale, in the reading and in the output.
expect $tr "1500000.5${T}1.50${T}Bir Milyon Beşyüz Bin Bir TL${T}Bir  YTL Elli  Krş
" --words --c-locale 1500000.5
expect $en "1500500000${T}1500.50${T}Bir Milyar Beşyüz Milyon Beşyüz Bin TL${T}Bin Beş Yüz  YTL Elli  Krş
" --words --ytl --c-locale 1500.5
# An English locale: its separators both ways.
expect $en "1,234,567.5${T}1.23${T}Bir Milyon İkiyüz Otuz Dört Bin Beşyüz Altmış Sekiz TL${T}Bir  YTL Yirmi Üç  Krş
" --words 1,234,567.5
expect $en "1,500,000,000${T}1,500.00${T}Bir Milyar Beşyüz Milyon TL${T}Bin Beş Yüz 
" --words --ytl 1500

# Standard input: Windows line ends, a blank line kept, a line that does not read and one whose
# YTL amount has no words reported with their line numbers, each in its place an empty line, so
# that every line stands beside its amount; the rest converted, exit status 1.
printf '1500000\r\n12a\r\n\r\n1E24\n2000000\n7' >"$work/in"
run $tr --words
printf '%s\n' "1.500.000${T}1,50${T}Bir Milyon Beşyüz Bin TL${T}Bir  YTL Elli  Krş" "" "" "" \
    "2.000.000${T}2,00${T}İki Milyon TL${T}İki " "7${T}0,00${T}Yedi TL${T}Sifir" >"$work/expected"
cmp -s "$work/out" "$work/expected" || { fail "standard input:"; diff "$work/expected" "$work/out" | cat -A >&2; }
[ "$status" -eq 1 ] || fail "standard input with bad lines: exit status $status, not 1"
printf '%s\n' "tutarix: line 2: '12a' is not a valid floating point value" \
    "tutarix: line 4: '1E24': '1E18' is beyond the range of the YTL words" >"$work/expected"
grep '^tutarix:' "$work/err" >"$work/messages"
cmp -s "$work/messages" "$work/expected" || { fail "messages:"; diff "$work/expected" "$work/messages" >&2; }

# All lines good: exit status 0, and the same lines as the amounts given as arguments.
printf '1500000\n-770000\n1,5\n' >"$work/in"
run $tr --words
[ "$status" -eq 0 ] || fail "standard input, all good: exit status $status, not 0"
cp "$work/out" "$work/from-input"
expect $tr "$(cat "$work/from-input")
" --words -- 1500000 -770000 1,5

# Amounts given: the failing one named by its place among them, an empty line in its place.
: >"$work/in"
run $tr --words 1 x 2
[ "$status" -eq 1 ] || fail "a bad argument: exit status $status, not 1"
[ "$(cut -f1 "$work/out" | tr '\n' '|')" = "1||2|" ] || fail "a bad argument: the others not converted in their places"
grep -qx "tutarix: argument 2: 'x' is not a valid floating point value" "$work/err" ||
    fail "a bad argument: message '$(cat "$work/err")'"

# --help and --version, as every desktop program has them.
run $tr --help
[ "$status" -eq 0 ] || fail "--help: exit status $status"
for option in --help --version --words --tl --ytl --c-locale; do
    grep -q -- "$option" "$work/out" || fail "--help does not tell of $option"
done
# The program by its name, however it was started (here by its path in the build).
[ "$(head -1 "$work/out")" = "Usage: tutarix [options] [amounts...]" ] ||
    fail "--help begins '$(head -1 "$work/out")'"
run $tr --version
[ "$status" -eq 0 ] || fail "--version: exit status $status"
[ "$(cat "$work/out")" = "tutarix $version" ] || fail "--version says '$(cat "$work/out")'"

# Options that do not go together: a message and exit status 2, nothing converted.
for arguments in "--ytl 1" "1500000" "--words --tl --ytl 1" "--words --bogus 1"; do
    # shellcheck disable=SC2086 # the arguments are meant to split
    run $tr $arguments
    [ "$status" -eq 2 ] || fail "tutarix $arguments: exit status $status, not 2"
    [ ! -s "$work/out" ] || fail "tutarix $arguments: wrote $(cat "$work/out")"
    grep -q "^tutarix: " "$work/err" || fail "tutarix $arguments: no message"
done

# fails LANG MESSAGE ARGUMENTS...: the run converts nothing, writes one empty line in the amount's
# place and exactly that one message, and exits with 1.
fails() {
    local lang=$1 expected=$2
    shift 2
    run "$lang" "$@"
    [ "$status" -eq 1 ] || fail "LANG=$lang tutarix $*: exit status $status, not 1"
    [ "$(od -An -c "$work/out" | tr -d ' ')" = '\n' ] || fail "LANG=$lang tutarix $*: wrote $(cat -A "$work/out")"
    [ "$(cat "$work/err")" = "$expected" ] ||
        fail "LANG=$lang tutarix $*: message '$(cat -A "$work/err")', not '$expected'"
}

# A thousands separator only between groups of three digits of the whole part; a decimal point
# read as one would make the amount a thousand times too large.
: >"$work/in"
grouping="thousands separators stand only between groups of three digits"
for amount in 1.5 1..5 1..500 15.00.000 1500.000 1.5000 .500 1.500. 1.500.,5 1,500.5 1E1.000 -1.5; do
    fails $tr "tutarix: argument 1: '$amount': $grouping, as in 1.500.000,25" --words -- "$amount"
    fails $tr "tutarix: argument 1: '$amount': $grouping, as in 1.500.000,25" --words --ytl -- "$amount"
done
for amount in 1234567,5 1,5 1,50 1.500,000 ,500 1,,500; do
    fails $en "tutarix: argument 1: '$amount': $grouping, as in 1,500,000.25" --words -- "$amount"
done
for amount in 1,500 1,500,000.25 1.500.000 1.5.5; do
    fails $tr "tutarix: argument 1: '$amount': --c-locale takes no thousands separators, only a decimal point, as in 1500000.25" --words --c-locale -- "$amount"
done
# Grouped in full, or not at all, both read.
expect $tr "1.500.000,25${T}1,50${T}Bir Milyon Beşyüz Bin TL${T}Bir  YTL Elli  Krş
-1.500${T}0,00${T}Bin Beşyüz TL${T}Sifir
1.500.000${T}1,50${T}Bir Milyon Beşyüz Bin TL${T}Bir  YTL Elli  Krş
" --words -- 1.500.000,25 -1.500 1,5E6
expect $en "1,500,000.25${T}1.50${T}Bir Milyon Beşyüz Bin TL${T}Bir  YTL Elli  Krş
" --words 1,500,000.25

# Files from other programs: a byte-order mark before the first line, blanks and tabs around an
# amount, Windows line ends; a line of blanks is a blank line. A mark on a later line is no mark.
printf '\xef\xbb\xbf1500000\r\n 5\t\r\n\t \r\n 1.500 \n\xef\xbb\xbf7\n' >"$work/in"
run $tr --words
printf '%s\n' "1.500.000${T}1,50${T}Bir Milyon Beşyüz Bin TL${T}Bir  YTL Elli  Krş" \
    "5${T}0,00${T}Beş TL${T}Sifir" "" "1.500${T}0,00${T}Bin Beşyüz TL${T}Sifir" "" >"$work/expected"
cmp -s "$work/out" "$work/expected" || { fail "a file from another program:"; diff "$work/expected" "$work/out" | cat -A >&2; }
[ "$(cat "$work/err")" = "tutarix: line 5: '\xef\xbb\xbf7' is not a valid floating point value" ] ||
    fail "a byte-order mark on line 5: message '$(cat -A "$work/err")'"
: >"$work/in"
expect $tr "5${T}0,00${T}Beş TL${T}Sifir
" --words " 5 "

# Messages: control and format characters (bidirectional marks and isolates, a byte-order mark
# inside a text), line and paragraph separators, unassigned code points, a combining mark with
# nothing of the text to join, and bytes that are not UTF-8 (overlong forms, surrogates, beyond
# U+10FFFF) escaped byte by byte, as printf and $'...' read them back; a backslash doubled, a
# long text cut after 60 characters. The same in a line of standard input, in an amount given
# and in the name of an unknown option: nothing raw from the user reaches the terminal.
nan="is not a valid floating point value"
long=$(printf 'x%.0s' $(seq 70))
cut="'$(printf 'x%.0s' $(seq 60))…'"
# raw_free FILE: the messages are UTF-8 and hold no control, format or separator character but
# their line ends.
raw_free() {
    perl -0777 -ne 'utf8::decode($_) or exit 1; s/\n//g; exit(/[\p{Cc}\p{Cf}\p{Zl}\p{Zp}]/ ? 1 : 0)' "$1"
}
while IFS='|' read -r bytes shown; do
    printf "$bytes\n" >"$work/in"
    run $tr --words
    [ "$status" -eq 1 ] || fail "the line '$bytes': exit status $status, not 1"
    [ "$(cat "$work/err")" = "tutarix: line 1: $shown $nan" ] ||
        fail "the line '$bytes': message '$(cat -A "$work/err")', not '$shown'"
    raw_free "$work/err" || fail "the line '$bytes': a raw character in the message"
    # A NUL cannot stand in an argument.
    case $bytes in *'\x00'*) continue ;; esac
    printf -v argument "$bytes"
    : >"$work/in"
    run $tr --words -- "$argument"
    [ "$status" -eq 1 ] || fail "the argument '$bytes': exit status $status, not 1"
    [ "$(cat "$work/err")" = "tutarix: argument 1: $shown $nan" ] ||
        fail "the argument '$bytes': message '$(cat -A "$work/err")', not '$shown'"
    raw_free "$work/err" || fail "the argument '$bytes': a raw character in the message"
    run $tr --words "--$argument" 1
    [ "$status" -eq 2 ] || fail "the option '--$bytes': exit status $status, not 2"
    [ "$(head -1 "$work/err")" = "tutarix: Unknown option $shown." ] ||
        fail "the option '--$bytes': message '$(cat -A "$work/err")', not '$shown'"
    raw_free "$work/err" || fail "the option '--$bytes': a raw character in the message"
done <<ROWS
a\x00b|'a\x00b'
\x001|'\x001'
\033[31mred|'\x1b[31mred'
\033]0;title\007|'\x1b]0;title\x07'
1\t2|'1\t2'
1\r2|'1\r2'
\302\2332J|'\xc2\x9b2J'
\302\2051|'\xc2\x851'
\377\376|'\xff\xfe'
\303(|'\xc3('
\355\240\200|'\xed\xa0\x80'
\300\2001|'\xc0\x801'
\340\200\261|'\xe0\x80\xb1'
\360\200\200\261|'\xf0\x80\x80\xb1'
\364\220\200\2001|'\xf4\x90\x80\x801'
\342\200\256021|'\xe2\x80\xae021'
\342\200\2171|'\xe2\x80\x8f1'
\342\200\2151|'\xe2\x80\x8d1'
1\357\273\2772|'1\xef\xbb\xbf2'
\342\201\2461\342\201\251|'\xe2\x81\xa61\xe2\x81\xa9'
\342\201\247\342\201\2501|'\xe2\x81\xa7\xe2\x81\xa81'
\302\2551|'\xc2\xad1'
\363\240\200\2011|'\xf3\xa0\x80\x811'
\342\200\2501\342\200\251|'\xe2\x80\xa81\xe2\x80\xa9'
\315\2701|'\xcd\xb81'
\357\277\2761|'\xef\xbf\xbe1'
\314\2011|'\xcc\x811'
\033\314\201|'\x1b\xcc\x81'
1\314\201|'1́'
\303\2471|'ç1'
a\\\\b|'a\\\\b'
a\\\\\314\201|'a\\\\\xcc\x81'
$long|$cut
ROWS
head -c 1000000 /dev/zero | tr '\0' 'y' >"$work/in"
run $tr --words
[ "$status" -eq 1 ] || fail "a line of a million bytes: exit status $status"
[ "$(wc -c <"$work/err")" -lt 200 ] || fail "a line of a million bytes: $(wc -c <"$work/err") bytes of message"

# Exit statuses and what the message names, for every way the input or the output fails.
without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_NUMERIC LANG=$tr "$program" "$@"
}
# status EXPECTED_STATUS EXPECTED_MESSAGE DESCRIPTION: checks $status and $work/err.
status_is() {
    [ "$status" -eq "$1" ] || fail "$3: exit status $status, not $1"
    [ "$(cat "$work/err")" = "$2" ] || fail "$3: message '$(cat "$work/err")', not '$2'"
}
full="tutarix: cannot write the output: No space left on device"
for option in --help --version "--words 1" "--words --ytl 1"; do
    # shellcheck disable=SC2086 # the options are meant to split
    without_display $option >/dev/full 2>"$work/err"
    status=$?
    status_is 2 "$full" "tutarix $option >/dev/full"
    without_display $option >&- 2>"$work/err"
    status=$?
    status_is 2 "tutarix: cannot write the output: standard output is closed" "tutarix $option >&-"
done
printf '1\n' | without_display --words >/dev/full 2>"$work/err"
status=$?
status_is 2 "$full" "standard input into /dev/full"
without_display --words <&- >"$work/out" 2>"$work/err"
status=$?
status_is 2 "tutarix: cannot read the input: standard input is closed" "tutarix --words <&-"
without_display --words </ >"$work/out" 2>"$work/err"
status=$?
status_is 2 "tutarix: cannot read the input: Is a directory" "tutarix --words </"
# Amounts given need no standard input.
without_display --words 1 <&- >"$work/out" 2>"$work/err"
status=$?
status_is 0 "" "tutarix --words 1 <&-"
# A closed pipe ends the program without a word, as it does a filter: by SIGPIPE, or where that
# is ignored, with status 2.
seq 200000 | without_display --words 2>"$work/err" | head -1 >/dev/null
status=${PIPESTATUS[1]}
status_is 141 "" "tutarix --words | head -1"
(trap '' PIPE && seq 200000 2>/dev/null | without_display --words 2>"$work/err" | head -1 >/dev/null
    exit "${PIPESTATUS[1]}")
status=$?
status_is 2 "" "tutarix --words | head -1, SIGPIPE ignored"
# Options that do not exist, Qt's own among them, and --help-all, which help no longer offers.
for arguments in "--help-all" "-platform offscreen" "--words --bogus 1" "-x"; do
    # shellcheck disable=SC2086 # the arguments are meant to split
    without_display $arguments >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "tutarix $arguments: exit status $status, not 2"
    grep -q "^tutarix: Unknown option '" "$work/err" || fail "tutarix $arguments: message '$(cat "$work/err")'"
done
grep -q -- "help-all" <(without_display --help) && fail "--help offers --help-all"
# A long option takes two dashes: with one it is refused, not taken for the option; -h and -v
# are the short ones.
for arguments in "-words 1" "--words -ytl 1" "-help" "-version" "--words -tl 1" "--words -c-locale 1"; do
    # shellcheck disable=SC2086 # the arguments are meant to split
    without_display $arguments >"$work/out" 2>"$work/err"
    status=$?
    option=$(printf '%s\n' $arguments | grep -m1 -- '^-[a-z]')
    [ "$status" -eq 2 ] || fail "tutarix $arguments: exit status $status, not 2"
    [ ! -s "$work/out" ] || fail "tutarix $arguments: wrote $(cat "$work/out")"
    [ "$(head -1 "$work/err")" = "tutarix: Unknown option '$option'." ] ||
        fail "tutarix $arguments: message '$(cat "$work/err")'"
done
for option in -h -v; do
    without_display $option >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] && [ -s "$work/out" ] || fail "tutarix $option: exit status $status"
done
# Several unknown options, each quoted and escaped as a single one is.
without_display --words --a $'--\e[2J' 1 >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "two unknown options: exit status $status, not 2"
[ "$(head -1 "$work/err")" = "tutarix: Unknown options: 'a', '\x1b[2J'." ] ||
    fail "two unknown options: message '$(cat -A "$work/err")'"

# Without arguments and without a display: one line that says so and what works without one,
# exit status 2, where Qt would abort the program. No display named; one that does not exist, is
# no display name at all or names a screen that its server does not have; a Wayland session
# without its compositor; the platforms that the user names in QT_QPA_PLATFORM, which are the
# ones tried. A display of our own, for the screen that is not there and for a window shown; it
# does not reset when a window before the next one ends, which would refuse that one.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
x=$(cat "$work/display")
[ -n "$x" ] || fail "Xvfb did not start"
for n in $(seq 900 999); do
    xdpyinfo -display ":$n" >/dev/null 2>&1 || break
done
no_display="tutarix: there is no display to show the window on; tutarix --words converts amounts without one"
# The program without arguments is run as "${window_env[@]}" VARIABLES... "$program": nothing
# of the caller's display in its environment but the variables given; env takes the place of
# itself with the program, so that its process number is the program's.
window_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM
    -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work")
while read -r -a variables; do
    "${window_env[@]}" "${variables[@]}" "$program" </dev/null >"$work/out" 2>"$work/err"
    status=$?
    status_is 2 "$no_display" "${variables[*]} tutarix"
    [ ! -s "$work/out" ] || fail "${variables[*]} tutarix: wrote $(cat "$work/out")"
done <<ROWS
LANG=$tr
DISPLAY=:$n
DISPLAY=no-display-name
DISPLAY=:$x.5
XDG_SESSION_TYPE=wayland DISPLAY=:$n
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-nowhere
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$work/wayland-nowhere
QT_QPA_PLATFORM=xcb
QT_QPA_PLATFORM=wayland DISPLAY=:$n
QT_QPA_PLATFORM=xcb;wayland-egl
ROWS
# Where a platform can show it, the window is shown as before: on the X display, and on a
# platform that needs no display, as the window tests use it, also as the fallback after one
# that fails. The program loads the platform and runs until it is ended.
while read -r -a variables; do
    "${window_env[@]}" QT_LOGGING_RULES="qt.qpa.plugin.debug=true" "${variables[@]}" "$program" \
        </dev/null >"$work/out" 2>"$work/err" &
    pid=$!
    for _ in $(seq 600); do
        grep -q "Successfully loaded Qt platform plugin" "$work/err" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null
    else
        wait "$pid"
        fail "${variables[*]} tutarix: ended with status $?: $(cat "$work/err")"
    fi
    grep -q "Successfully loaded Qt platform plugin" "$work/err" ||
        fail "${variables[*]} tutarix: no platform loaded"
    grep -q "^tutarix:" "$work/err" && fail "${variables[*]} tutarix: $(cat "$work/err")"
done <<ROWS
DISPLAY=:$x
DISPLAY=:$x.0
QT_QPA_PLATFORM=offscreen
QT_QPA_PLATFORM=xcb;offscreen
QT_QPA_PLATFORM=minimal
ROWS

verdict
