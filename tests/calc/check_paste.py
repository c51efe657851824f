"""Checks what Calc made of the copied amounts, saved as a flat spreadsheet.

check_paste.py HOW FODS TEXT VALUES...

TEXT is the plain text of the copy (one line a row, tabs between the caption, the TL and YTL
amounts and the TL and YTL words), as the window showed it. VALUES are the six amounts it holds,
row by row, TL then YTL. HOW is
  numbers  every amount cell is the number it holds, every other cell the window's text;
  shown    the same, and each amount cell also shows the window's text (a sheet of the window's
           locale, in the format the copy gave it);
  changed  not one amount cell is the number it holds: the plain text read in a sheet of the
           other locale.
Prints what Calc made of each amount cell, and ends with status 1 where a check fails.
"""

import sys

from sheet_cells import cells

AMOUNT_COLUMNS = (1, 2)


def main(how, fods, text, values):
    window = [line.split("\t") for line in text.rstrip("\n").split("\n")]
    expected = iter(values)
    sheet = cells(fods)
    failures = []
    if len(sheet) != len(window):
        failures.append(f"{len(sheet)} rows, not {len(window)}")
    for r, (row, shown) in enumerate(zip(sheet, window)):
        if len(row) != len(shown):
            failures.append(f"row {r + 1}: {len(row)} cells, not {len(shown)}")
        for c, (cell, text) in enumerate(zip(row, shown)):
            where = f"row {r + 1}, column {c + 1}"
            if c not in AMOUNT_COLUMNS:
                if cell.kind != "string" or cell.shown != text:
                    failures.append(f"{where}: {cell.kind} {cell.shown!r}, not the text {text!r}")
                continue
            value = next(expected)
            number = cell.kind == "float" and float(cell.value) == float(value)
            print(f"  {text!r:>26} -> {cell.kind} {cell.value} shown {cell.shown!r}")
            if how == "changed":
                if number:
                    failures.append(f"{where}: {text!r} read as {value} after all")
            elif not number:
                failures.append(f"{where}: {text!r} read as {cell.kind} {cell.value}, not {value}")
            elif how == "shown" and cell.shown != text:
                failures.append(f"{where}: {value} shown as {cell.shown!r}, not {text!r}")
    for failure in failures:
        print("  FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    with open(sys.argv[3], encoding="utf-8") as copied:
        sys.exit(main(sys.argv[1], sys.argv[2], copied.read(), sys.argv[4:]))
