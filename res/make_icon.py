#!/usr/bin/env python3
"""make_icon.py OUTPUT: writes the program's icon, a small Kavelo board, as a .ico file.

One 32 x 32 image with 16 colours (4 bits per pixel, the standard palette) and a transparency
mask: a 4 x 4 grid of black lines, each cell cut along its black diagonal into a blue upper-right
and a magenta lower-left triangle, with a transparent margin round the board.
"""
import struct
import sys

SIZE = 32
CELLS = 4
CELL = 7  # pixels from one grid line to the next
MARGIN = 2  # transparent pixels left of and above the board (and 1 right and below)

# The standard 16-colour palette, in its usual order; each entry is (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, BLUE, MAGENTA = 0, 12, 13


def pixel(x, y):
    """The palette index at (x, y), y downward, or None where the icon is transparent."""
    u, v = x - MARGIN, y - MARGIN
    end = CELLS * CELL
    if not (0 <= u <= end and 0 <= v <= end):
        return None
    cu, cv = u % CELL, v % CELL
    if cu == 0 or cv == 0 or cu == cv:
        return BLACK  # a grid line or a cell's diagonal
    return BLUE if cu > cv else MAGENTA


def icon_bytes():
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # a DIB stores its bottom row first
        nibbles = [pixel(x, y) for x in range(SIZE)]
        xor_rows.append(bytes(((a or 0) << 4) | (b or 0)
                              for a, b in zip(nibbles[0::2], nibbles[1::2])))
        bits = 0
        for x, p in enumerate(nibbles):
            if p is None:
                bits |= 1 << (SIZE - 1 - x)  # 1 keeps the screen: transparent
        and_rows.append(struct.pack(">I", bits))
    xor_data, and_data = b"".join(xor_rows), b"".join(and_rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    # The height counts the colour image and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         len(xor_data) + len(and_data), 0, 0, 16, 0)
    image = header + palette + xor_data + and_data
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py OUTPUT")
    with open(sys.argv[1], "wb") as out:
        out.write(icon_bytes())


if __name__ == "__main__":
    main()
