#!/usr/bin/env python3
"""Draws the library's icon, quorvane_extension.ico beside this script, which the DLL's version
resource carries: a 32x32 picture of a camera's line of sight, an eye dot on a dark disc looking
along an arrow toward a target ring.

    python3 src/windows/make_icon.py src/windows/quorvane_extension.ico
"""
import math
import struct
import sys

SIZE = 32


def pixel(x, y):
    """BGRA of the pixel whose centre is (x + 0.5, y + 0.5), y growing downward."""
    cx, cy = x + 0.5, y + 0.5
    r = math.hypot(cx - 16, cy - 16)
    if r > 15.5:
        return (0, 0, 0, 0)
    # Target ring, upper right.
    if 2.2 <= math.hypot(cx - 23, cy - 9) <= 4.2:
        return (40, 180, 250, 255)
    # Eye dot, lower left.
    if math.hypot(cx - 9, cy - 23) <= 3.2:
        return (250, 250, 250, 255)
    # Line of sight from the eye to the ring, with an arrow head.
    t = ((cx - 9) * 1 + (cy - 23) * -1) / math.sqrt(2)
    d = abs((cx - 9) * 1 + (cy - 23) * 1) / math.sqrt(2)
    if 3 <= t <= 11 and d <= 1.1:
        return (40, 180, 250, 255)
    if 9 <= t <= 14.5 and d <= (14.5 - t) * 0.8:
        return (40, 180, 250, 255)
    shade = int(70 - r * 2)
    return (110 + shade, 50 + shade // 2, 20, 255)


def icon_bytes():
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up, as a DIB is stored
        rows.append(b"".join(bytes(pixel(x, y)) for x in range(SIZE)))
    xor = b"".join(rows)
    mask = b"\0" * (SIZE * SIZE // 8)  # the alpha channel decides; the AND mask is all opaque
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(icon_bytes())
