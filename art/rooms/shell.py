"""The two walls and the floor. The corner is the origin; the back wall runs along +x, the left one along -y."""

from dataclasses import dataclass
from math import cos, pi, sin, sqrt
from random import Random

from props import *

LENGTH, HEIGHT, FLOOR_SIZE = 8.0, 7.0, 7.6
GARDEN = "garden"


@dataclass(frozen=True)
class Window:
    wall: str
    start: float  # Along the wall from left to right, as seen from the room: the left wall ends at 0.
    end: float
    sill: float
    top: float
    panes: int = 3


def on_wall(wall):
    return at(turn=90 if wall == "left" else 0)


def runs(windows, bottom, top):
    """Steps onto each wall in turn, giving the stretches that no window interrupts between the two heights."""
    for wall, (start, end) in (("left", (-LENGTH, 0)), ("back", (0, LENGTH))):
        gaps = sorted((w.start, w.end) for w in windows if w.wall == wall and w.sill < top and w.top > bottom)
        edges = [start, *(edge for gap in gaps for edge in gap), end]
        with on_wall(wall):
            yield from zip(edges[::2], edges[1::2])


def band(windows, bottom, top, depth, paint, r=0.012):
    for start, end in runs(windows, bottom, top):
        box((start + end) / 2, -depth / 2, bottom, end - start, depth, top - bottom, paint, r)


def plaster(windows, paint, bottom=-0.02, top=HEIGHT, y=0):
    levels = sorted({bottom, top, *(z for w in windows for z in (w.sill, w.top) if bottom < z < top)})
    for low, high in zip(levels, levels[1:]):
        for start, end in runs(windows, low, high):
            card((start + end) / 2, y, low, end - start, high - low, paint)


def boarding(windows, top, width, paint):
    for start, end in runs(windows, 0, top):
        count = max(1, round((end - start) / width))
        step = (end - start) / count
        for i in range(count):
            box(start + (i + 0.5) * step, -0.008, 0, step, 0.03, top, paint, 0.01)


def panelling(windows, top, paint, moulding):
    band(windows, 0, top, 0.015, paint, 0.002)
    for start, end in runs(windows, 0, top):
        count = max(1, round((end - start) / 0.62))
        step = (end - start) / count
        for i in range(count):
            box(start + (i + 0.5) * step, -0.015, 0.22, step - 0.12, 0.03, top - 0.32, moulding)
            box(start + (i + 0.5) * step, -0.02, 0.26, step - 0.2, 0.03, top - 0.4, paint)


def brickwork(windows, bottom, rows, width, height, colors, mortar, gloss=0.08):
    chance = Random(2)
    plaster(windows, mortar, bottom, bottom + rows * height, -0.006)
    for row in range(rows):
        z = bottom + row * height
        for start, end in runs(windows, z + 0.02, z + height - 0.02):
            for x in np.arange(-6 + row % 2 * width / 2, 6.6, width):
                left, right = max(x, start), min(x + width, end)
                if right - left > 0.03:
                    paint = Paint(mix(*colors, chance.randrange(5) / 4), gloss=gloss)
                    box((left + right) / 2, -0.004, z, right - left - 0.01, 0.02, height - 0.01, paint, 0.006)


def joinery(windows, paint, rail=None):
    """Skirting, an optional rail, and the window frames."""
    band(windows, -0.01, 0.15, 0.045, paint)
    if rail:
        band(windows, rail - 0.01, rail + 0.05, 0.05, paint)
    for w in windows:
        middle, width, height = (w.start + w.end) / 2, w.end - w.start, w.top - w.sill
        with on_wall(w.wall):
            for x in (w.start, w.end):
                box(x, 0.01, w.sill, 0.11, 0.14, height, paint)
            box(middle, 0, w.top - 0.05, width + 0.2, 0.15, 0.13, paint)
            box(middle, -0.01, w.sill - 0.05, width + 0.22, 0.2, 0.07, paint, 0.02)
            for i in range(1, w.panes):
                box(w.start + width * i / w.panes, 0.03, w.sill, 0.055, 0.05, height, paint)
            for share in (0.36, 0.7):
                box(middle, 0.03, w.sill + height * share, width, 0.035, 0.035, paint)


def garden(windows):
    for i, w in enumerate(windows):
        width, height = w.end - w.start + 0.5, w.top - w.sill + 0.3
        share = min(1, width / height * 9 / 16)
        first = 0.03 if i % 2 else 0.97 - share
        with on_wall(w.wall):
            corners = [(0, 0), (1, 0), (1, 1), (0, 1)]
            add([(w.start - 0.25 + u * width, 0.1, w.sill - 0.18 + v * height) for u, v in corners], [(0, 1, 2, 3)],
                Paint(picture=GARDEN, glow=1.1), uvs=[(first + u * share, v) for u, v in corners])


def subfloor(paint, z=-0.012):
    sheet(lambda u, v: (u * LENGTH - 0.02, (v - 1) * LENGTH + 0.02, z), 2, 2, paint)


def _in_view(x, y):
    return -0.45 < x < FLOOR_SIZE and -FLOOR_SIZE < y < 0.45


def planks(light, dark, width=0.24, gap=0.005, wear=0):
    chance = Random(7)
    subfloor(mix(dark, "#33200f", 0.7))
    for row in range(int(FLOOR_SIZE / width)):
        x = -0.02
        while x < FLOOR_SIZE:
            length, color = chance.uniform(0.9, 2.1), mix(light, dark, chance.randrange(6) / 5)
            paint = Paint(color, grain=(1.5, 16, 16), mottle=0.6) if wear else wood(color, (1.6, 30, 30))
            y = -(row + 0.5) * width + 0.02
            if chance.random() >= wear:
                box(x + length / 2, y, -0.03, length - gap, width - gap, 0.03, paint, 0.005)
            for end in (0.06, length - 0.06) if wear else ():
                for side in (-0.06, 0.06):
                    ball(x + end, y + side, 0, (0.011, 0.011, 0.003), "#4a4038", 6)
            x += length


def herringbone(light, dark, width=0.15, ratio=5):
    chance, length = Random(3), width * ratio
    subfloor(mix(dark, INK, 0.5))
    for i in range(-60, 60):
        for j in range(-12, 12):
            x, y = i * width + j * length, i * width - j * length
            for cx, cy, w, d in ((x + length / 2, y + width / 2, length, width),
                                 (x + length + width / 2, y + width - length / 2, width, length)):
                if _in_view(cx, cy):
                    paint = wood(mix(light, dark, chance.randrange(5) / 4), (2, 36, 9) if w > d else (36, 2, 9))
                    box(cx, cy, -0.03, w - 0.004, d - 0.004, 0.03, paint, 0.004)


def tiles(size, paint_of, grout, turn=0, gap=0.012):
    """paint_of(column, row) gives each tile's paint, or None for a missing one."""
    subfloor(grout, -0.006)
    with at(turn=turn):
        for i in range(-30, 30):
            for j in range(-30, 30):
                x, y = (i + 0.5) * size, (j + 0.5) * size
                if _in_view(*(rotation(turn=turn) @ (x, y, 0))[:2]) and (paint := paint_of(i, j)):
                    box(x, y, -0.03, size - gap, size - gap, 0.03, paint, 0.006)


def honeycomb(light, dark, grout, radius=0.22):
    chance = Random(5)
    subfloor(grout, -0.006)
    for i in range(26):
        for j in range(22):
            paint = Paint(mix(light, dark, chance.randrange(6) / 5), gloss=0.03, grain=(7, 7, 7))
            rim = radius - 0.009
            lathe(i * radius * 1.5, -(j + i % 2 / 2) * radius * sqrt(3), -0.01,
                  [(rim, 0), (rim, 0.008), (rim - 0.004, 0.01), (rim - 0.01, 0.01), (0, 0.01)], paint, 6)


def decay(patches, cracks):
    """Fallen plaster that shows the bricks, as (wall, x, z, size), and cracks, as (wall, x, z)."""
    joints = path("M0 0H100M0 50H100M0 100H100M25 0V50M75 50V100", stroke="#9c8f7c", width=6)
    bricks = Paint(picture=ground("#a8664a") + joints, tile=0.2, grain=(9, 9, 9), mottle=0.5)
    for seed, (wall, x, z, size) in enumerate(patches):
        with on_wall(wall):
            blotch(x, -0.02, z, size, grimy("#d8cdb6"), seed)
            blotch(x, -0.024, z, size * 0.72, bricks, seed + 20)
    for seed, (wall, x, z) in enumerate(cracks):
        chance = Random(seed)
        with on_wall(wall):
            line = [(x + i * 0.035 + chance.uniform(-0.06, 0.06), 0, z - i * 0.11) for i in range(8)]
            tube(line, (0.011, 0.003), "#5b5142", 4)
            tube([line[3], np.add(line[3], (-0.14, 0, -0.1)), np.add(line[3], (-0.17, 0, -0.26))], (0.007, 0.002), "#5b5142", 4)
