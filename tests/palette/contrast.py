#!/usr/bin/env python3
"""Measures the contrast of every text of the program's windows on screenshots.

Usage: contrast.py DIR PALETTE...

DIR holds, for each palette named, the screenshots PALETTE-main.ppm, PALETTE-about.ppm and
PALETTE-preview.ppm (binary PPM, the windows' client areas at scale 1). The first palette is the
light one that the others are held to. In each text's box on its window, what the text stands on
is the box's most common colour, and the text's own colour the most common of the others (the
face of its letters, which a raised caption draws over its highlight and its shadow). Their
contrast is the ratio of relative luminances of the Web Content Accessibility Guidelines,
(L1 + 0.05) / (L2 + 0.05). Every text must reach 4.5:1 under every palette, or at least what it
reaches under the light one where that is less. That a theme reached the program at all is
told by the print preview's toolbar, which Qt draws in the theme's colours. Prints a table of
every figure; exits with 1 when a text falls short or a theme did not reach the program.
"""

import collections
import sys

# Each text's box in its window, x, y, width and height in the window's 96-dpi layout: the
# inside of a field (within its two-pixel edge), a button's face within its outline.
MAIN_TEXTS = [
    ("TL heading", (224, 112, 100, 25)),
    ("YTL heading", (480, 112, 100, 25)),
    ("price caption", (19, 142, 157, 26)),
    ("paid caption", (19, 261, 126, 26)),
    ("balance caption", (19, 381, 112, 26)),
    ("TL price", (211, 163, 139, 18)),
    ("YTL price", (483, 163, 107, 18)),
    ("TL paid", (211, 282, 139, 18)),
    ("YTL paid", (483, 282, 107, 18)),
    ("TL balance", (211, 402, 139, 18)),
    ("YTL balance", (483, 402, 107, 18)),
    ("TL price words", (211, 192, 206, 41)),
    ("YTL price words", (480, 192, 209, 41)),
    ("TL paid words", (211, 311, 206, 41)),
    ("YTL paid words", (480, 311, 209, 41)),
    ("TL balance words", (211, 431, 206, 41)),
    ("YTL balance words", (480, 431, 209, 41)),
    ("Hakkında button", (500, 516, 99, 19)),
    ("Kapat button", (612, 516, 99, 19)),
]
# A corner of the print preview's toolbar.
TOOLBAR = (0, 0, 8, 8)
ABOUT_TEXTS = [
    ("gift line", (90, 180, 240, 20)),
    ("maker box title", (76, 218, 72, 14)),
    ("design line", (150, 256, 160, 20)),
    ("support line", (110, 288, 240, 20)),
]


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at : at + 1].isspace():
            at += 1
        if data[at : at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        end = at
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at : at + 3 * width * height]


def pixels(image, box):
    width, height, data = image
    x, y, w, h = box
    for row in range(max(y, 0), min(y + h, height)):
        start = 3 * (row * width + max(x, 0))
        end = 3 * (row * width + min(x + w, width))
        line = data[start:end]
        for i in range(0, len(line), 3):
            yield tuple(line[i : i + 3])


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def text_and_ground(colours):
    """The most common colour and the most common of the rest."""
    common = colours.most_common(2)
    if len(common) < 2:
        return None, common[0][0]
    return common[1][0], common[0][0]


def measure(image, box):
    return text_and_ground(collections.Counter(pixels(image, box)))


def page_box(image):
    """The sheet of the print preview: the bounding box of its white, the largest there is."""
    width, height, data = image
    white_rows = []
    for row in range(height):
        line = data[3 * row * width : 3 * (row + 1) * width]
        white_rows.append(
            sum(1 for i in range(0, len(line), 3) if line[i : i + 3] == b"\xff\xff\xff")
        )
    widest = max(white_rows)
    rows = [r for r, count in enumerate(white_rows) if count > widest // 2]
    if not rows:
        return None
    top, bottom = rows[0], rows[-1]
    middle = (top + bottom) // 2
    line = data[3 * middle * width : 3 * (middle + 1) * width]
    columns = [i // 3 for i in range(0, len(line), 3) if line[i : i + 3] == b"\xff\xff\xff"]
    left, right = columns[0], columns[-1]
    return (left, top, right - left + 1, bottom - top + 1)


def measure_page(image):
    """The slip's text on its sheet: its letters, smoothed at the preview's zoom, are told by their
    darkest colour."""
    box = page_box(image)
    if box is None:
        return None, None
    colours = collections.Counter(pixels(image, box))
    ground = colours.most_common(1)[0][0]
    others = [c for c in colours if c != ground]
    if not others:
        return None, ground
    return max(others, key=lambda c: ratio(c, ground)), ground


def hex_of(colour):
    return "none" if colour is None else "#%02x%02x%02x" % colour


def main():
    folder, palettes = sys.argv[1], sys.argv[2:]
    figures = {}
    toolbars = {}
    for palette in palettes:
        main_window = read_ppm(f"{folder}/{palette}-main.ppm")
        about = read_ppm(f"{folder}/{palette}-about.ppm")
        preview = read_ppm(f"{folder}/{palette}-preview.ppm")
        for name, box in MAIN_TEXTS:
            figures[palette, "main window", name] = measure(main_window, box)
        for name, box in ABOUT_TEXTS:
            figures[palette, "About window", name] = measure(about, box)
        figures[palette, "preview", "slip"] = measure_page(preview)
        toolbars[palette] = measure(preview, TOOLBAR)[1]

    light = palettes[0]
    failed = 0
    print(f"{'palette':<14} {'window':<13} {'text':<18} {'text on':<17} {'ratio':>6}  needed")
    for (palette, window, name), (text, ground) in figures.items():
        shown = 1.0 if text is None else ratio(text, ground)
        light_text, light_ground = figures[light, window, name]
        light_ratio = 1.0 if light_text is None else ratio(light_text, light_ground)
        needed = min(4.5, light_ratio)
        verdict = "" if shown >= needed - 0.005 else "  TOO LOW"
        failed += bool(verdict)
        on = f"{hex_of(text)}/{hex_of(ground)}"
        print(f"{palette:<14} {window:<13} {name:<18} {on:<17} {shown:6.2f}  {needed:5.2f}{verdict}")
    if failed:
        print(f"{failed} texts are less readable than they must be")
    unreached = [p for p in palettes[1:] if toolbars[p] == toolbars[light]]
    for palette in unreached:
        print(f"{palette}: the theme did not reach the program, whose preview is drawn as under {light}")
    if failed or unreached:
        return 1
    print("every text is readable under every palette")
    return 0


if __name__ == "__main__":
    sys.exit(main())
