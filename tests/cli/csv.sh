#!/usr/bin/env bash
# The built program's CSV mode on the command line: how the column of amounts is told, what is
# written of each row and how it is quoted, rows that fail kept in line, the options that go with
# it or not, hostile input, and every way the input or the output fails. Without a display.
#
#   csv.sh TUTARIX
set -uo pipefail

program=$1
# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

tr=tr_TR.UTF-8
en=en_US.UTF-8

# Runs the program in the locale $1 with the rest as its arguments and standard input from
# $work/in; its output, messages and status go to $work/out, $work/err and $status.
run() {
    local lang=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_NUMERIC LANG="$lang" \
        "$program" "$@" <"$work/in" >"$work/out" 2>"$work/err"
    status=$?
}

# The cases, apart by a line of "--": the locale and the arguments on the first line, then the
# input, the output and the messages each as a printf format on a line of its own, and the exit
# status.
while IFS= read -r arguments && IFS= read -r input && IFS= read -r output && IFS= read -r messages &&
    IFS= read -r expected_status; do
    read -r separator_line || true
    # shellcheck disable=SC2059 # the cases are printf formats
    printf "$input" >"$work/in"
    # shellcheck disable=SC2086 # the arguments are meant to split
    run $arguments
    # shellcheck disable=SC2059
    printf "$output" >"$work/expected"
    # shellcheck disable=SC2059
    printf "$messages" >"$work/expected-err"
    what="tutarix ${arguments#* } < '$input'"
    if ! cmp -s "$work/out" "$work/expected"; then
        fail "$what:"
        diff "$work/expected" "$work/out" | cat -A >&2
    fi
    if ! cmp -s "$work/err" "$work/expected-err"; then
        fail "$what: messages:"
        diff "$work/expected-err" "$work/err" | cat -A >&2
    fi
    [ "$status" -eq "$expected_status" ] || fail "$what: exit status $status, not $expected_status"
done <<'CASES'
tr_TR.UTF-8 --words --csv
Tarih,Tutar\n2005-01-03,1500000\n
Tarih,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n2005-01-03,1500000,1.500.000,"1,50",Bir Milyon Beşyüz Bin TL,Bir  YTL Elli  Krş\n

0
--
tr_TR.UTF-8 --words --csv
"Tarih","Tutar"\r\n2005-01-03,"1.234.567,5"\r\n
Tarih,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\r\n2005-01-03,"1.234.567,5","1.234.567,5","1,23",Bir Milyon İkiyüz Otuz Dört Bin Beşyüz Altmış Sekiz TL,Bir  YTL Yirmi Üç  Krş\r\n

0
--
tr_TR.UTF-8 --words --csv
\xef\xbb\xbfTutar\n7
\xef\xbb\xbfTutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n7,7,"0,00",Yedi TL,Sifir\n

0
--
tr_TR.UTF-8 --words --csv
2005-01-03;1500000\n2005-01-04;12a\n2005-01-05;2000000\n
2005-01-03;1500000;1.500.000;1,50;Bir Milyon Beşyüz Bin TL;Bir  YTL Elli  Krş\n2005-01-04;12a;;;;\n2005-01-05;2000000;2.000.000;2,00;İki Milyon TL;İki \n
tutarix: row 2, column 2: '12a' is not a valid floating point value\n
1
--
tr_TR.UTF-8 --words --csv --separator tab
a;b\t 5 \n
a;b\t 5 \t5\t0,00\tBeş TL\tSifir\n

0
--
tr_TR.UTF-8 --words --csv --separator ;
a,b;5\n
a,b;5;5;0,00;Beş TL;Sifir\n

0
--
en_US.UTF-8 --words --csv --ytl
Amount\n1500.5\n-0.77\n
Amount,TL,YTL,TL Yazıyla,YTL Yazıyla\n1500.5,"1,500,500,000","1,500.50",Bir Milyar Beşyüz Milyon Beşyüz Bin TL,Bin Beş Yüz  YTL Elli  Krş\n-0.77,"-770,000",-0.77,Yediyüz Yetmiş Bin TL,-  YTL Yetmiş Yedi  Krş\n

0
--
tr_TR.UTF-8 --words --csv --c-locale
Tutar\n1500000.5\n1.500.000\n
Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n1500000.5,1500000.5,1.50,Bir Milyon Beşyüz Bin Bir TL,Bir  YTL Elli  Krş\n1.500.000,,,,\n
tutarix: row 3, column 1 'Tutar': '1.500.000': --c-locale takes no thousands separators, only a decimal point, as in 1500000.25\n
1
--
tr_TR.UTF-8 --words --csv --decimal .
Amount\n"1,234,567.5"\n12.345\n
Amount,TL,YTL,TL Yazıyla,YTL Yazıyla\n"1,234,567.5","1,234,567.5",1.23,Bir Milyon İkiyüz Otuz Dört Bin Beşyüz Altmış Sekiz TL,Bir  YTL Yirmi Üç  Krş\n12.345,12.345,0.00,On İki TL,Sifir\n

0
--
en_US.UTF-8 --words --csv --decimal ,
Tutar\n"1234567,5"\n1.5\n
Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n"1234567,5","1.234.567,5","1,23",Bir Milyon İkiyüz Otuz Dört Bin Beşyüz Altmış Sekiz TL,Bir  YTL Yirmi Üç  Krş\n1.5,,,,\n
tutarix: row 3, column 1 'Tutar': '1.5': thousands separators stand only between groups of three digits, as in 1.500.000,25\n
1
--
tr_TR.UTF-8 --words --csv
No,Tarih,Tutar\n1,2005-01-03,5\n

tutarix: row 2: columns 1 'No' and 3 'Tutar' hold amounts; name one with --column\n
2
--
tr_TR.UTF-8 --words --csv --column Tutar
No,Tarih,Tutar\n1,2005-01-03,5\n
No,Tarih,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n1,2005-01-03,5,5,"0,00",Beş TL,Sifir\n

0
--
tr_TR.UTF-8 --words --csv --column 1
No,Tarih,Tutar\n1,2005-01-03,5\n
No,Tarih,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n1,2005-01-03,5,1,"0,00",Bir TL,Sifir\n

0
--
tr_TR.UTF-8 --words --csv --column 3
1,2005-01-03,5\n2,2005-01-04,6\n
1,2005-01-03,5,5,"0,00",Beş TL,Sifir\n2,2005-01-04,6,6,"0,00",Alti TL,Sifir\n

0
--
tr_TR.UTF-8 --words --csv
1,2,3\n

tutarix: row 1: columns 1, 2 and 3 hold amounts; name one with --column\n
2
--
tr_TR.UTF-8 --words --csv --column 4
No,Tarih,Tutar\n1,2005-01-03,5\n

tutarix: there is no column 4; the columns are 1 'No', 2 'Tarih', 3 'Tutar'\n
2
--
tr_TR.UTF-8 --words --csv --column 4
1,2005-01-03,5\n

tutarix: there is no column 4; the first row has 3 columns\n
2
--
tr_TR.UTF-8 --words --csv --column Amount
No,Tarih,Tutar\n1,2005-01-03,5\n

tutarix: no column is named 'Amount'; the columns are 1 'No', 2 'Tarih', 3 'Tutar'\n
2
--
tr_TR.UTF-8 --words --csv --column Tutar
Tutar,Tutar\n1,2\n

tutarix: 2 columns are named 'Tutar'; give its number with --column\n
2
--
en_US.UTF-8 --words --csv
Date,Amount\n2005-01-03,"1234567,5"\n

tutarix: row 2: no column holds an amount; name it with --column, or the file's decimal separator with --decimal; the columns are 1 'Date', 2 'Amount'\n
2
--
tr_TR.UTF-8 --words --csv
Tarih,Açıklama,Tutar\n
Tarih,Açıklama,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n

0
--
tr_TR.UTF-8 --words --csv --column 3
a,b,Tutar\n,,\nx\n\n,,7,extra\n1,2,5
a,b,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n,,,,,,\nx,,,,,,\n,,,,,,\n,,7,extra,,,,\n1,2,5,5,"0,00",Beş TL,Sifir\n
tutarix: row 5: 4 columns where the first row has 3\n
1
--
tr_TR.UTF-8 --words --csv
Açıklama,Tutar\n"Dedi ki ""evet""",1\n"İki\nsatır",2\n"a;b",3\n
Açıklama,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n"Dedi ki ""evet""",1,1,"0,00",Bir TL,Sifir\n"İki\nsatır",2,2,"0,00",İki TL,Sifir\na;b,3,3,"0,00",Üç TL,Sifir\n

0
--
tr_TR.UTF-8 --words --csv
Tutar\n1\n"2\n3,4
Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n1,1,"0,00",Bir TL,Sifir\n
tutarix: row 3: the quoted field that begins on line 3 has no closing quote\n
2
--
tr_TR.UTF-8 --words --csv
Tutar\n1\n"2"x\n
Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n1,1,"0,00",Bir TL,Sifir\n
tutarix: row 3, line 3: a closing quote is followed by neither a separator nor a line end\n
2
--
tr_TR.UTF-8 --words --csv
Tutar\n1\n\xe2\x80\xae12\x00a\n\x1b[31m\n
Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n1,1,"0,00",Bir TL,Sifir\n\xe2\x80\xae12\x00a,,,,\n\x1b[31m,,,,\n
tutarix: row 3, column 1 'Tutar': '\\xe2\\x80\\xae12\\x00a' is not a valid floating point value\ntutarix: row 4, column 1 'Tutar': '\\x1b[31m' is not a valid floating point value\n
1
--
tr_TR.UTF-8 --words --csv
\xff\x1b,Tutar\n,1\n
\xff\x1b,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n,1,1,"0,00",Bir TL,Sifir\n

0
--
tr_TR.UTF-8 --words --csv --column 1
\xff\x1b,Tutar\nx,1\n
\xff\x1b,Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\nx,1,,,,\n
tutarix: row 2, column 1 '\\xff\\x1b': 'x' is not a valid floating point value\n
1
CASES

# Nothing at all: nothing written, nothing to report.
: >"$work/in"
run $tr --words --csv
[ "$status" -eq 0 ] && [ ! -s "$work/out" ] && [ ! -s "$work/err" ] ||
    fail "an empty input: status $status, wrote '$(cat "$work/out")', said '$(cat "$work/err")'"

# A field of a hundred thousand characters is written as it was; an amount that long is cut in
# its message. A record beyond the limit stops the reading with its row, after the rows before.
{
    printf 'Açıklama,Tutar\n'
    printf '"%s",1\n' "$(head -c 100000 /dev/zero | tr '\0' 'x')"
    printf 'a,%s\n' "$(head -c 100000 /dev/zero | tr '\0' '9')"
} >"$work/in"
run $tr --words --csv
[ "$status" -eq 1 ] || fail "long fields: exit status $status, not 1"
[ "$(sed -n 2p "$work/out" | wc -c)" -gt 100000 ] || fail "long fields: the long description not written"
[ "$(sed -n 2p "$work/out" | cut -d, -f2-)" = "1,1,\"0,00\",Bir TL,Sifir" ] || fail "long fields: row 2 '$(sed -n 2p "$work/out" | cut -c 100000-)'"
[ "$(wc -c <"$work/err")" -lt 300 ] || fail "long fields: $(wc -c <"$work/err") bytes of message"
{
    printf 'Tutar\n1\n'
    head -c 2000000 /dev/zero | tr '\0' ','
    printf '\n2\n'
} >"$work/in"
run $tr --words --csv
[ "$status" -eq 2 ] || fail "a huge record: exit status $status, not 2"
[ "$(cat "$work/out")" = "$(printf 'Tutar,TL,YTL,TL Yazıyla,YTL Yazıyla\n1,1,"0,00",Bir TL,Sifir')" ] ||
    fail "a huge record: the rows before it not written"
[ "$(cat "$work/err")" = "tutarix: row 3 (from line 3) is longer than 1048576 bytes" ] ||
    fail "a huge record: message '$(cat "$work/err")'"

# Options that do not go together or take no such value: a message, exit status 2, nothing read
# or written.
printf 'Tutar\n1\n' >"$work/in"
while IFS='|' read -r arguments message; do
    # shellcheck disable=SC2086 # the arguments are meant to split
    run $tr $arguments
    [ "$status" -eq 2 ] || fail "tutarix $arguments: exit status $status, not 2"
    [ ! -s "$work/out" ] || fail "tutarix $arguments: wrote $(cat "$work/out")"
    [ "$(head -1 "$work/err")" = "tutarix: $message" ] ||
        fail "tutarix $arguments: message '$(cat "$work/err")', not '$message'"
done <<'ROWS'
--csv|--csv goes with --words
--decimal ,|--decimal goes with --words
--words --separator ;|--separator goes with --csv
--words --column 1|--column goes with --csv
--words --csv 1500000|--csv reads standard input, not amounts given
--words --c-locale --decimal .|--c-locale and --decimal exclude each other
--words --decimal ;|--decimal takes , or ., not ';'
--words --csv --separator :|--separator takes , ; or tab, not ':'
--words --csv --column 0|--column takes a header or a number from 1, not '0'
--words --csv --column 99999999999|--column takes a header or a number from 1, not '99999999999'
ROWS
run $tr --words --csv --column ""
[ "$status" -eq 2 ] || fail "an empty --column: exit status $status, not 2"
# --decimal goes with the lines too.
printf '1,234,567.5\n' >"$work/in"
run $tr --words --decimal .
[ "$status" -eq 0 ] && [ "$(cut -f2 "$work/out")" = "1.23" ] || fail "--decimal . on lines: $(cat "$work/out")"

# The input and the output failing, as in the line mode.
without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_NUMERIC LANG=$tr "$program" "$@"
}
printf 'Tutar\n1\n' | without_display --words --csv >/dev/full 2>"$work/err"
status=$?
[ "$status" -eq 2 ] && [ "$(cat "$work/err")" = "tutarix: cannot write the output: No space left on device" ] ||
    fail "--csv into /dev/full: status $status, '$(cat "$work/err")'"
without_display --words --csv <&- >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] && [ "$(cat "$work/err")" = "tutarix: cannot read the input: standard input is closed" ] ||
    fail "--csv <&-: status $status, '$(cat "$work/err")'"
without_display --words --csv </ >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] && [ "$(cat "$work/err")" = "tutarix: cannot read the input: Is a directory" ] ||
    fail "--csv </: status $status, '$(cat "$work/err")'"
without_display --words --csv 2>"$work/err" >&- <"$work/in"
status=$?
[ "$status" -eq 2 ] && [ "$(cat "$work/err")" = "tutarix: cannot write the output: standard output is closed" ] ||
    fail "--csv >&-: status $status, '$(cat "$work/err")'"
(printf 'Tutar\n' && seq 200000) | without_display --words --csv 2>"$work/err" | head -1 >/dev/null
status=${PIPESTATUS[1]}
[ "$status" -eq 141 ] && [ ! -s "$work/err" ] || fail "--csv | head -1: status $status, '$(cat "$work/err")'"

# Rows given one by one through a pipe are answered one by one, as lines are.
coproc converter { without_display --words --csv 2>/dev/null; }
printf 'Tutar\n5\n' >&"${converter[1]}"
IFS= read -r -t 10 header <&"${converter[0]}" && IFS= read -r -t 10 row <&"${converter[0]}"
[ "${row:-}" = '5,5,"0,00",Beş TL,Sifir' ] || fail "a row through a pipe: not answered at once ('${row:-}')"
exec {converter[1]}>&-
wait "$converter_PID" 2>/dev/null

verdict
