#!/usr/bin/env bash
# The built program on the command line: the words of amounts given and of standard input, in
# several locales, the messages and exit statuses of amounts that fail, --help and --version.
# Every run is without a display: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM.
#
#   words.sh TUTARIX VERSION
set -uo pipefail

program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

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
# YTL amount has no words reported with their line numbers; the rest converted, exit status 1.
printf '1500000\r\n12a\r\n\r\n1E24\n2000000\n7' >"$work/in"
run $tr --words
printf '%s\n' "1.500.000${T}1,50${T}Bir Milyon Beşyüz Bin TL${T}Bir  YTL Elli  Krş" "" \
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

# Amounts given: the failing one named by its place among them.
: >"$work/in"
run $tr --words 1 x 2
[ "$status" -eq 1 ] || fail "a bad argument: exit status $status, not 1"
[ "$(wc -l <"$work/out")" -eq 2 ] || fail "a bad argument: the others not converted"
grep -qx "tutarix: argument 2: 'x' is not a valid floating point value" "$work/err" ||
    fail "a bad argument: message '$(cat "$work/err")'"

# --help and --version, as every desktop program has them.
run $tr --help
[ "$status" -eq 0 ] || fail "--help: exit status $status"
for option in --help --version --words --tl --ytl --c-locale; do
    grep -q -- "$option" "$work/out" || fail "--help does not tell of $option"
done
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

if [ "$failures" -gt 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "all passed"
