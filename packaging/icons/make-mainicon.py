#!/usr/bin/env python3
"""Draws res/MAINICON.xpm, the window icon, from the same shapes as org.primzahl.Primzahl.svg.

The window icon is a 32 x 32 XPM in the classic 16-colour palette, so the smooth drawing cannot
simply be scaled down: every pixel takes the one palette colour that covers most of it (8 x 8
samples each), which keeps the edges crisp instead of fringed with in-between colours. The tile
outline sits on whole pixels here, unlike the SVG's half-pixel stroke, for the same reason.

    packaging/icons/make-mainicon.py > res/MAINICON.xpm
"""
import math

SIZE = 32
SAMPLES = 8

# Palette entries used, by XPM character; all of them are colours of the 16-colour palette.
PALETTE = {
    " ": "None",
    "k": "#000000",  # black: outline of the tile
    "n": "#000080",  # navy: the tile
    "w": "#FFFFFF",  # white: the 7, the ring round the badge, the check mark
    "g": "#008000",  # green: the badge
}

SEVEN = [(4, 5), (19, 5), (19, 9.5), (12.5, 26), (7.5, 26), (13.5, 10), (4, 10)]
BADGE = (23.0, 23.0)
CHECK = [(19.3, 23.2), (22.0, 25.9), (26.7, 20.4)]


def in_rounded_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return left <= x <= right and top <= y <= bottom and math.hypot(x - cx, y - cy) <= radius


def in_polygon(x, y, points):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def distance_to_segment(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    t = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay)))


def colour_at(x, y):
    """Paints the shapes in the SVG's order and returns what is on top at (x, y)."""
    colour = " "
    if in_rounded_rect(x, y, 0, 0, 32, 32, 6):
        colour = "k"
    if in_rounded_rect(x, y, 1, 1, 31, 31, 5):
        colour = "n"
    if in_polygon(x, y, SEVEN):
        colour = "w"
    badge = math.hypot(x - BADGE[0], y - BADGE[1])
    if badge <= 7.75:
        colour = "w"
    if badge <= 6.25:
        colour = "g"
    if min(distance_to_segment(x, y, a, b) for a, b in zip(CHECK, CHECK[1:])) <= 1.3:
        colour = "w"
    return colour


def pixel(px, py):
    votes = {}
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            votes[c] = votes.get(c, 0) + 1
    # Ties go to the character that sorts first, so that the output never depends on dict order.
    return max(sorted(votes), key=lambda c: votes[c])


def main():
    rows = ["".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
    print("/* XPM */")
    print("/* Window icon of primzahl: the application icon in the 16-colour palette. */")
    print("static const char* const MAINICON_xpm[] = {")
    print(f'"{SIZE} {SIZE} {len(PALETTE)} 1",')
    for char, value in PALETTE.items():
        print(f'"{char} c {value}",')
    for i, row in enumerate(rows):
        print(f'"{row}"' + ("," if i < SIZE - 1 else ""))
    print("};")


if __name__ == "__main__":
    main()
