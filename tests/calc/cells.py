#!/usr/bin/env python3
"""The cells of the first sheet of a flat OpenDocument spreadsheet (.fods), as Calc saved them:
one line a row, its cells apart by tabs, each as TYPE:VALUE, where TYPE is the cell's value type
(float, date, string, ...) and VALUE its value as the file holds it: a number's office:value, a
date's office:date-value, a text's characters (blanks, tabs and line breaks restored, the line
breaks and tabs written as \\n and \\t, a backslash as \\\\). An empty cell is "-". Repeated
cells and rows are written out; the empty cells at the end of a row are left out.

    cells.py FILE.fods
"""
import sys
import xml.etree.ElementTree as ET

OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"


def characters(element):
    """The text of an element with its blanks (text:s), tabs and line breaks restored."""
    out = element.text or ""
    for child in element:
        if child.tag == f"{{{TEXT}}}s":
            out += " " * int(child.get(f"{{{TEXT}}}c", "1"))
        elif child.tag == f"{{{TEXT}}}tab":
            out += "\t"
        elif child.tag == f"{{{TEXT}}}line-break":
            out += "\n"
        else:
            out += characters(child)
        out += child.tail or ""
    return out


def cell(element):
    kind = element.get(f"{{{OFFICE}}}value-type")
    if kind is None:
        return "-"
    if kind == "string":
        value = "\n".join(characters(p) for p in element.findall(f"{{{TEXT}}}p"))
    elif kind == "date":
        value = element.get(f"{{{OFFICE}}}date-value")
    elif kind == "boolean":
        value = element.get(f"{{{OFFICE}}}boolean-value")
    elif kind == "time":
        value = element.get(f"{{{OFFICE}}}time-value")
    else:
        value = element.get(f"{{{OFFICE}}}value")
    value = value.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
    return f"{kind}:{value}"


def main():
    tree = ET.parse(sys.argv[1])
    sheet = tree.find(f".//{{{TABLE}}}table")
    for row in sheet.iter(f"{{{TABLE}}}table-row"):
        cells = []
        for element in row:
            if element.tag not in (f"{{{TABLE}}}table-cell", f"{{{TABLE}}}covered-table-cell"):
                continue
            repeat = int(element.get(f"{{{TABLE}}}number-columns-repeated", "1"))
            cells += [cell(element)] * repeat
        while cells and cells[-1] == "-":
            cells.pop()
        if not cells:
            continue
        line = "\t".join(cells)
        for _ in range(int(row.get(f"{{{TABLE}}}number-rows-repeated", "1"))):
            print(line)


main()
