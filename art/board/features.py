"""The board's fixtures: cells, pipes, ramps, belts and dispensers."""

from kit import *

RUBBER = Material("#68748c", "#3c4458", "#242a3a", "#12161f")


def draw_pipe():
    sprite("pipe", solid(box(13, 6, 118, 134, 26), TINTABLE, glow(72, 42, 90, TINTABLE.ink, .5, 16), paint=barrel(TINTABLE), depth=7),
           solid(box(6, 3, 132, 27, 10), TINTABLE, paint=barrel(TINTABLE), depth=4), size=(144, 144))
    bands = [[solid(box(10, y, 124, 12, 5), GOLD, paint=barrel(GOLD), depth=2, edge=1.6),
              [stud(x, y + 6, 3, STEEL) for x in (20, 46, 72, 98, 124)]] for y in (28, 108)]
    sprite("pipe_trim", bands, glint("M17 10H62M70 10H76"), glint("M30 52V84M30 94V97", 6, .55), size=(144, 144))
    chevron = "M9 24 24 9 39 24"
    sprite("pipe_arrow", line(chevron, "#505050", 12, opacity=.6), line(chevron, "#ffffff", 8), size=(48, 32))


def draw_ramp():
    save("textures/board/ramp", line("M13 43 32 22 51 43", "#ffffff", 12), size=(64, 64), data_wrap="repeat")
    springs = [tube(f"M11 {y}l4 -9 4 18 4 -18 4 18 4 -9", STEEL, 3, 1.4) for y in (28, 56, 84)]
    stripes = fill("".join(f"M28 {y}l18 9v11l-18 -9Z" for y in range(10, 100, 24)), CREAM.base)
    sprite("ramp_base", springs, solid(box(3, 10, 10, 92, 4), IRON, depth=2, edge=2),
           solid(box(29, 4, 16, 104, 7), CORAL, stripes, depth=3, edge=2), size=(48, 112))


def draw_belt():
    tread = "".join(polygon(ring_of(x, y, 5, 4)) for x in range(28, 110, 18) for y in range(28, 110, 18))
    sprite("belt_plate", fill(box(2, 2, 124, 124, 12), radial(RUBBER.light, RUBBER.base, radius=.75), stroke=RUBBER.ink,
                              stroke_width=3),
           line(box(7, 7, 114, 114, 9), RUBBER.light, 1.6), fill(tread, RUBBER.shade, opacity=.45),
           [fill(oval(x, y, 3), radial(STEEL.light, STEEL.shade), stroke=RUBBER.ink) for x in (12, 116) for y in (12, 116)])
    chevrons = "".join(f"M{x} {y - 7}l8 7-8 7" for x in (22, 60, 98) for y in (15, 113)) + "M5 56l8 8-8 8M114 56l8 8-8 8"
    sprite("belt_arrow", line(chevrons, RUBBER.ink, 8, opacity=.6), line(chevrons, "#ffe89c", 5))


def draw():
    draw_pipe()
    draw_ramp()
    draw_belt()
    sprite("cell_tile", fill(box(2, 2, 124, 124, 17), "#ffffff"))
    sprite("cell_light", fill(box(7, 7, 114, 114, 18), "#ffffff", filter=blur(3)))
    arrow = polygon([(15, 26), (31, 26), (31, 15), (51, 32), (31, 49), (31, 38), (15, 38)], 2.5)
    sprite("exit", solid(oval(32, 32, 28), CREAM._replace(ink=GREEN.ink), depth=2, edge=2),
           solid(oval(32, 32, 24), GREEN, depth=3, edge=0), shadowed(fill(arrow, "#ffffff"), drop=1, softness=.8), size=(64, 64))
    sprite("generator", solid("M22 50H106L100 61H28Z", IRON, depth=2, edge=2), solid(box(3, 4, 122, 53, 13), GOLD, depth=4, edge=2),
           fill(box(12, 12, 104, 40, 9), linear("#0a2030", "#1c5068"), stroke=GOLD.ink, stroke_width=1.6), glint("M15 8H56", 2),
           [stud(x, 32, 2.4, STEEL) for x in (7.5, 120.5)], size=(128, 64))
    sprite("moving_element", line(oval(64, 64, 56), "#ffffff", 4, opacity=.45, stroke_dasharray="11 11"))
