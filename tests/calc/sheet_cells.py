"""The cells of the first sheet of a flat OpenDocument spreadsheet (.fods) as Calc saved it."""

import xml.etree.ElementTree as ET
from typing import NamedTuple, Optional

TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"


class Cell(NamedTuple):
    kind: Optional[str]  # the office:value-type: "float", "string", "date"..., None when empty
    value: Optional[str]  # the number of a float, the date of a date
    shown: str  # the text Calc shows, in its locale and the cell's format


def _text(element):
    """A paragraph's text, its runs of blanks (text:s) and tabs written out."""
    out = element.text or ""
    for child in element:
        if child.tag == TEXT + "s":
            out += " " * int(child.get(TEXT + "c", "1"))
        elif child.tag == TEXT + "tab":
            out += "\t"
        else:
            out += _text(child)
        out += child.tail or ""
    return out


def cells(path):
    """The rows of the first sheet, each a list of its cells, repeated cells written out."""
    table = next(ET.parse(path).iter(TABLE + "table"))
    rows = []
    for row in table.iter(TABLE + "table-row"):
        cells = []
        for cell in row:
            if cell.tag not in (TABLE + "table-cell", TABLE + "covered-table-cell"):
                continue
            kind = cell.get(OFFICE + "value-type")
            value = cell.get(OFFICE + "value") or cell.get(OFFICE + "date-value")
            shown = "\n".join(_text(p) for p in cell.findall(TEXT + "p"))
            repeated = int(cell.get(TABLE + "number-columns-repeated", "1"))
            cells += [Cell(kind, value, shown)] * repeated
        while cells and cells[-1].kind is None:
            cells.pop()
        if cells:
            rows.append(cells)
    return rows
