"""What lies under the pieces: border atlases, fills that tile once a cell, and autotiled layers."""

import random

from kit import *
from obstacles import soap_bubble

CELL = 128
QUARTER = CELL // 2


def border(name, *profile):
    """A 4 x 4 atlas of frame pieces. `profile` runs from the cell's side (0) to the outside (1)."""
    outward = define("paint", "linearGradient", stops(profile), gradientUnits="userSpaceOnUse", x1=0, y1=64, x2=0, y2=0)
    inward = define("paint", "linearGradient", stops(profile), gradientUnits="userSpaceOnUse", x1=0, y1=64, x2=0, y2=128)
    side = [fill(box(64, 0, 128, 64), outward), fill(box(0, 0, 64, 64), radial(*profile, at=(1, 1), radius=1)),
            fill("M64 64H192L128 128Z", inward)]
    save(f"textures/board/borders/{name}",
         [group(side, transform=turned(degrees, 128, 128), shape_rendering="crispEdges") for degrees in (0, 90, 180, 270)],
         size=(80, 80), view=(0, 0, 256, 256), data_mipmaps="off")


def frame(material):
    light, base, shade, ink = material
    return [(0, "#04141e/0"), (.26, "#04141e/.35"), (.3, ink), (.34, ink), (.38, shade), (.48, base), (.57, light),
            (.66, base), (.74, shade), (.78, ink), (.83, ink), (.86, "#04141e/.3"), (1, "#04141e/0")]


def beam(colour):
    return [(0, colour + "/0"), (.22, colour + "/.55"), (.28, "#ffffff"), (.42, "#ffffff"), (.5, colour + "/.75"),
            (.72, colour + "/.22"), (1, colour + "/0")]


def piping(material):
    return [(0, material.ink + "/0"), (.1, material.ink + "/.5"), (.14, material.shade), (.28, material.light),
            (.42, material.base), (.5, material.ink), (.54, material.ink), (.6, material.ink + "/0"), (1, material.ink + "/0")]


def cell_fill(name, colour, *pattern):
    save(f"textures/board/fills/{name}", fill(box(0, 0, CELL, CELL), colour), pattern, size=(64, 64), view=(0, 0, CELL, CELL),
         data_wrap="repeat")


def scattered(seed, count, mark):
    """Marks strewn over a cell, clear of its quarters' edges so that any two tiles meet cleanly."""
    dice = random.Random(seed)
    return [mark(x + dice.uniform(10, 54), y + dice.uniform(10, 54), dice.random())
            for x in (0, QUARTER) for y in (0, QUARTER) for _ in range(count)]


# Rows of an autotile sheet from the bottom, as (is the side open, is the top open, is only the corner open).
ROWS = [(True, True, False), (True, False, False), (False, True, False), (False, False, True), (False, False, False)]


def region(row, across, down, radius):
    """A layer's shape about a top-left quarter, drawn back `across` from an open side and `down` from an open top."""
    side, top, corner = row
    if corner:
        return f"M{across} -40H104V104H-40V{down}H0A{across} {down} 0 0 0 {across} 0Z"
    return box(across if side else -60, down if top else -60, 240, 240, radius if side and top else 0)


def fringe(row, inset, radius):
    """Round lumps along the open edges of a top-left quarter."""
    side, top, corner = row
    steps = [QUARTER / 6 + i * QUARTER / 3 for i in range(-1, 4)]
    if corner:
        points = [(inset, steps[0]), (steps[0], inset), (inset * .72, inset * .72)]
    elif side and top:
        points = [(inset + 2, inset + 2)] + [p for t in steps[2:] for p in ((inset, t), (t, inset))]
    else:
        points = [(inset, t) if side else (t, inset) for t in steps if side or top]
    return "".join(oval(x, y, radius) for x, y in points)


def autotile(name, layers, pattern, lumps=0):
    """A sheet of 4 quarters by 5 neighbourhoods. A layer is (inset, shift down, colour); `pattern` is on the last."""
    def shape(row, inset, shift, is_top):
        shift = shift if is_top else -shift
        if not lumps:
            return [region(row, inset, inset + shift, 24 - inset)]
        body = inset + 5
        return [region(row, body, body + shift, 16), fringe(row, lumps, lumps - inset + shift / 2)]

    def tile(column, index, row):
        is_right, is_top = column % 2, column // 2
        flip = f"matrix({-1 if is_right else 1} 0 0 {1 if is_top else -1} {CELL * is_right} {0 if is_top else CELL})"
        x, y = QUARTER * is_right, 0 if is_top else QUARTER
        coats = [fill(part, colour) for inset, shift, colour in layers for part in shape(row, inset, shift, is_top) if part]
        marks = inside(shape(row, *layers[-1][:2], is_top)[0], tag("use", href="#pattern"), transform=flip)
        return group(inside(box(x, y, QUARTER, QUARTER), group(coats, transform=flip), marks),
                     transform=f"translate({column * QUARTER - x} {(4 - index) * QUARTER - y})")

    save(f"textures/board/autotiles/{name}", tag("defs", group(pattern, id="pattern")),
         [tile(column, index, row) for index, row in enumerate(ROWS) for column in range(4)],
         size=(128, 160), view=(0, 0, 4 * QUARTER, 5 * QUARTER), data_mipmaps="off")


def lawn(name, seed, inset, ink, shade, light, base):
    def blades(x, y, chance):
        return line(f"M{x - 4:.0f} {y - 4:.0f}l2 6M{x + 4:.0f} {y - 5:.0f}l-2 7", light if chance < .5 else shade, 2.2, opacity=.7)

    autotile(name, [(inset, 0, ink), (inset + 2, 0, shade), (inset + 4, -3, light), (inset + 6, -1, base)],
             scattered(seed, 3, blades), lumps=inset + 14)


def snow_drift():
    """One mound to a cell, so that the cells of a snowfield can be counted."""
    arm = "M64 62V36M56 38l8 8 8 -8"
    flake = [group(line(arm, "#b0d4f8", 4), transform=f"rotate({degrees} 64 62)") for degrees in range(0, 360, 60)]
    return [fill(box(4, 10, 120, 116, 36), "#b4d2f4"), fill(box(4, 4, 120, 113, 36), "#f8fcff"), flake,
            sparkle(102, 26, 6, "#b0d4f8"), sparkle(26, 96, 5, "#b0d4f8")]


def draw():
    for name, material in {"board": GOLD, "hard": CORAL, "nightmare": PURPLE, "white": TINTABLE}.items():
        border(name, *frame(material))
    for name, material in {"conveyor": STEEL, "basket": WOOD, "carpet": GOLD}.items():
        border(name, *piping(material))
    border("hint", *beam("#ffd850"))
    border("tutorial", *beam("#8ff4ff"))
    border("mask", (0, "#ffffff"), (.45, "#ffffff"), (.55, "#ffffff/0"), (1, "#ffffff/0"))

    for name, colour in {"board": "#1b4862", "hard": "#4a2c48", "nightmare": "#2c2456", "mask": "#ffffff"}.items():
        cell_fill(name, colour)
    cell_fill("conveyor", "#1a1f2c", line("".join(f"M{x} 0V128M0 {x}H128" for x in range(8, CELL, 16)), "#252c3c", 3))
    cell_fill("basket", "#3c6c94", [fill(stripe, "#b8e0f8", opacity=.22) for at in (16, 80)
                                    for stripe in (box(at, 0, 32, CELL), box(0, at, CELL, 32))])
    cell_fill("carpet", "#8c1c44", line(polygon(ring_of(64, 64, 64, 4)), "#b03458", 7),
              line(polygon(ring_of(64, 64, 64, 4)), "#e09858", 1.6), fill(star(64, 64, 18), "#b03458"),
              [sparkle(x, y, 17, "#d88858") for x in (0, CELL) for y in (0, CELL)])

    autotile("hole", [(2, 0, "#a8744a"), (5, 0, "#2c180e"), (7, 4, "#4c2c1a"), (10, 6, "#684024")],
             scattered(1, 3, lambda x, y, r: fill(oval(x, y, 2 + 3 * r, 2 + 1.5 * r), "#845834" if r > .5 else "#523018")))
    lawn("slate_1", 2, 1, "#48802c", "#84bc48", "#e8f8ac", "#c0e478")
    lawn("slate_2", 3, 2, "#1c5418", "#58a830", "#a8e060", "#3a8a26")
    autotile("snow", [(0, 0, "#5c8cc8"), (2, 0, "#a8ccf0"), (4, -4, "#d8eaff"), (7, -4, "#d8eaff")],
             snow_drift(), lumps=17)
    autotile("bubbles", [(0, 0, "#d078cc"), (2, 0, "#fff0fc"), (5, 0, "#e8a8e8"), (9, 0, "#b884d8")],
             scattered(7, 1, lambda x, y, r: soap_bubble(x, y, 4 + 4 * r)), lumps=15)
    autotile("conveyor_hole", [(1, 0, "#7486a4"), (4, 0, "#080c14"), (7, 4, "#141a26")],
             line("".join(f"M{x} 0V128" for x in range(16, CELL, 32)), "#1e2636", 12))
