#!/usr/bin/env bash
# A sheet's column of amounts through the command line and back, with LibreOffice Calc itself: the
# ledger (ledger.fods) is saved as CSV by Calc in a Turkish and in an English locale (Calc's locale
# setting, as headless_calc.sh gives it), as a user saves it, run through `tutarix --words --csv`
# under that locale's LANG, and the result opened in Calc again in the same locale. Every cell is
# then checked as Calc holds it: the sheet's own columns exactly as Calc opens the CSV it saved,
# row for row, and the new columns' numbers as numbers (1230000, 1.23, -770000) and words as text,
# empty where the row's amount failed. A CSV of either locale read under the other LANG, its
# decimal separator named with --decimal, gives the same cells. The CSVs beside the README are
# the ones Calc saves here.
#
#   csv_round_trip.sh TUTARIX DOCS
set -uo pipefail

program=$(realpath "$1")
docs=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../cli/checks.sh
source "$here/../cli/checks.sh"
# shellcheck source=headless_calc.sh
source "$here/headless_calc.sh"

# Calc's CSV, as its dialog saves it by default: comma, double quotes, UTF-8, from the first row.
export_options="44,34,76,1"
# Opened as its dialog opens it, in the sheet's language (token 6), quoted fields not taken as
# text (7), numbers and dates recognised (8), blanks kept (11), formulas not evaluated (13).
import_options() {
    echo "44,34,76,1,,$1,false,true,false,false,false,-1,false"
}

# calc_cells LOCALE LANGUAGE CSV: the cells Calc makes of the CSV, opened in a Calc of that locale
# in that language, one line a row, its cells apart by tabs, each as TYPE:VALUE (a number's or a
# date's value, a text's characters with its line breaks and tabs as \n and \t), "-" when empty.
calc_cells() {
    local locale=$1 language=$2 csv=$3
    local into="$work/opened-$(basename "$csv" .csv)-$locale"
    calc_convert "$locale" "$into" "Text - txt - csv (StarCalc):$(import_options "$language")" \
        fods "$csv" >"$work/soffice.log" 2>&1 ||
        { fail "Calc did not open $csv in $locale:"; cat "$work/soffice.log" >&2; }
    python3 - "$here" "$into/$(basename "$csv" .csv).fods" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from sheet_cells import cells

def written(cell):
    if cell.kind is None:
        return "-"
    value = cell.shown if cell.kind == "string" else cell.value
    return cell.kind + ":" + value.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")

for row in cells(sys.argv[2]):
    print("\t".join(written(cell) for cell in row))
PY
}

# The new columns of each row after the header, as Calc holds them in either locale.
T=$'\t'
cat >"$work/expected-new" <<ROWS
string:TL${T}string:YTL${T}string:TL Yazıyla${T}string:YTL Yazıyla
float:1230000${T}float:1.23${T}string:Bir Milyon İkiyüz Otuz Bin TL${T}string:Bir  YTL Yirmi Üç  Krş
float:1234567.5${T}float:1.23${T}string:Bir Milyon İkiyüz Otuz Dört Bin Beşyüz Altmış Sekiz TL${T}string:Bir  YTL Yirmi Üç  Krş
float:-770000${T}float:-0.77${T}string:Yediyüz Yetmiş Bin TL${T}string:-  YTL Yetmiş Yedi  Krş
-${T}-${T}-${T}-
float:1500000${T}float:1.5${T}string:Bir Milyon Beşyüz Bin TL${T}string:Bir  YTL Elli  Krş
-${T}-${T}-${T}-
-${T}-${T}-${T}-
float:2005000${T}float:2.01${T}string:İki Milyon Beş Bin TL${T}string:İki  YTL Bir  Krş
float:2000000${T}float:2${T}string:İki Milyon TL${T}string:İki 
ROWS
cat >"$work/expected-messages" <<'ROWS'
tutarix: row 5, column 3 'Tutar': '12a' is not a valid floating point value
tutarix: row 8, column 3 'Tutar': '1E+024': '1E18' is beyond the range of the YTL words
ROWS

# check_round_trip NAME SAVED_IN RUN_IN OPENED_IN LANGUAGE [OPTIONS...]: the CSV that a Calc of
# one locale saved, through the program under another LANG (or the same) with the options, opened
# in a Calc of the third locale in that language.
check_round_trip() {
    local name=$1 saved=$2 run_in=$3 opened=$4 language=$5
    shift 5
    local csv="$work/saved-$saved/ledger.csv" result="$work/$name.csv"
    env -u LC_ALL -u LC_NUMERIC LANG="$run_in" "$program" --words --csv "$@" <"$csv" \
        >"$result" 2>"$work/$name.err"
    local status=$?
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1 (two rows fail)"
    cmp -s "$work/$name.err" "$work/expected-messages" ||
        { fail "$name: messages:"; diff "$work/expected-messages" "$work/$name.err" >&2; }
    calc_cells "$opened" "$language" "$result" >"$work/$name.cells"
    # The sheet's own columns as Calc opens its own CSV; the new ones as expected; every row.
    [ "$(wc -l <"$work/$name.cells")" -eq "$(wc -l <"$work/original-$saved.cells")" ] ||
        fail "$name: $(wc -l <"$work/$name.cells") rows, not $(wc -l <"$work/original-$saved.cells")"
    # Each row's first three cells, the empty ones written out so that the columns stay put.
    own() { awk -F'\t' '{ for (i = 1; i <= 3; i++) printf "%s%s", (i > 1 ? "\t" : ""), ($i == "" ? "-" : $i); print "" }' "$1"; }
    new() { awk -F'\t' '{ for (i = 4; i <= 7; i++) printf "%s%s", (i > 4 ? "\t" : ""), ($i == "" ? "-" : $i); print "" }' "$1"; }
    if ! cmp -s <(own "$work/$name.cells") <(own "$work/original-$saved.cells"); then
        fail "$name: the sheet's own columns changed:"
        diff <(own "$work/original-$saved.cells") <(own "$work/$name.cells") >&2
    fi
    if ! cmp -s <(new "$work/$name.cells") "$work/expected-new"; then
        fail "$name: the new columns:"
        diff "$work/expected-new" <(new "$work/$name.cells") | cat -A >&2
    fi
}

# Each locale: Calc's tag, the program's LANG, Calc's language number, the sample's name.
for locale in "tr-TR tr_TR.UTF-8 1055 tr" "en-US en_US.UTF-8 1033 en"; do
    read -r tag lang language short <<<"$locale"
    saved="$work/saved-$tag"
    calc_convert "$tag" "$saved" "OpenDocument Spreadsheet Flat XML" \
        "csv:Text - txt - csv (StarCalc):$export_options" "$here/ledger.fods" \
        >"$work/soffice.log" 2>&1 ||
        { fail "Calc did not save the ledger as CSV in $tag:"; cat "$work/soffice.log" >&2; }
    cmp -s "$saved/ledger.csv" "$docs/ledger-$short.csv" ||
        { fail "docs/ledger-$short.csv is not what Calc saves in $tag:"; diff "$docs/ledger-$short.csv" "$saved/ledger.csv" >&2; }
    calc_cells "$tag" "$language" "$saved/ledger.csv" >"$work/original-$tag.cells"
    # The ledger's amounts are there as numbers, the bad ones as text.
    cut -f3 "$work/original-$tag.cells" | tr '\n' ' ' >"$work/amounts"
    [ "$(cat "$work/amounts")" = "string:Tutar float:1230000 float:1234567.5 float:-770000 string:12a float:1500000  float:1E+024 float:2005000 float:2000000 " ] ||
        fail "Calc opens the ledger saved in $tag with the amounts $(cat "$work/amounts")"
    check_round_trip "$short" "$tag" "$lang" "$tag" "$language"
done
# A CSV read under the other LANG: its decimal separator named, and opened in its own locale.
check_round_trip en-in-tr en-US tr_TR.UTF-8 en-US 1033 --decimal .
check_round_trip tr-in-en tr-TR en_US.UTF-8 tr-TR 1055 --decimal ,

verdict
