"""The kitchen: a sink under the window, a cooker and fridge beside it, and a table laid for breakfast."""

from math import cos, pi, sin

from room import Camera, Item, Room
from shell import *

WINDOWS = [Window("back", 1.62, 3.02, 1.2, 2.45, 2), Window("left", -2.15, -1.0, 0.96, 2.45, 2)]
WORKTOP = 0.92
SILL = WINDOWS[0].sill + 0.02


def as_found():
    plaster(WINDOWS, neglected("#dccfb2", "#d5c5a6", 0.5))
    brickwork(WINDOWS, 0, 6, 0.24, 0.24, ("#b7c2b6", "#93a39b"), "#7d7868", 0)
    joinery(WINDOWS, grimy("#d0c4aa"))
    garden(WINDOWS)
    chance = Random(8)
    tiles(0.46, lambda i, j: chance.random() > 0.06 and grimy(("#e0d3b4", "#b8ab90")[(i + j) % 2]), grimy("#7d6850"), gap=0.02)
    decay([("back", 3.8, 2.0, 0.42), ("left", -3.1, 2.15, 0.4), ("back", 5.4, 1.9, 0.3), ("back", 0.8, 2.5, 0.25)],
          [("back", 4.7, 2.9), ("left", -0.6, 2.5), ("left", -3.9, 2.4)])
    cobweb(0.01, -0.02, 2.9, 0.55, 270)


def finish_walls(trim, curtain):
    joinery(WINDOWS, trim)
    garden(WINDOWS)
    for w in WINDOWS:
        width = w.end - w.start + 0.24

        def frill(u, v):
            drop = 0.2 + 0.3 * abs(2 * u - 1) ** 2
            return w.start - 0.12 + u * width, -0.13 + 0.025 * sin(u * width * 34) * (1.2 - v), w.top + 0.1 - (1 - v) * drop

        with on_wall(w.wall):
            sheet(frill, 90, 5, curtain, (width * 6, 2))
            tube([(w.start - 0.18, -0.13, w.top + 0.1), (w.end + 0.18, -0.13, w.top + 0.1)], 0.022, BRASS)
    with on_wall("left"):
        for i, x in enumerate((-1.92, -1.57, -1.22)):
            plant(x, -0.08, 0.98, 0.32, CLAY, ("trailing", "bush")[i % 2], i)
    clock(4.85, -0.01, 2.38, 0.2, glaze(CORAL))


def butter_and_metro():
    plaster(WINDOWS, stripes("#ffe9ac", "#ffde8e", 0.3))
    brickwork(WINDOWS, 0, 12, 0.27, 0.12, (WHITE, "#eef0e6"), "#c9c2b0")
    band(WINDOWS, 1.44, 1.5, 0.03, glaze(TEAL))
    finish_walls(WHITE, gingham(WHITE, CORAL))


def lemon_grove():
    plaster(WINDOWS, lemons("#fff4dc", 0.56))
    brickwork(WINDOWS, 0, 9, 0.16, 0.16, ("#8fd0b4", "#5fb59c"), "#e8efdf")
    band(WINDOWS, 1.44, 1.5, 0.04, WHITE)
    finish_walls(WHITE, stripes(WHITE, LEAF))


def seaside_tiles():
    plaster(WINDOWS, dots("#f9c6ae", "#fde0cd", 0.22))
    plaster(WINDOWS, painted_tile(WHITE, "#4a78b8", SKY, 0.36), 0, 1.44, -0.012)
    band(WINDOWS, 1.44, 1.5, 0.03, glaze(NAVY))
    finish_walls(CREAM, dots(NAVY, WHITE))


def mint_checks():
    tiles(0.44, lambda i, j: Paint(("#fbefd8", "#6fbfb2")[(i + j) % 2], gloss=0.04, grain=(5, 5, 5), mottle=0.1), "#c9c4b0", gap=0.008)


def clay_honeycomb():
    honeycomb("#e89a68", "#cc7448", "#ecd6b4")


def pale_boards():
    planks("#f2d4a4", "#dcb07a", 0.3)


def door(x, z, width, height, paint, knob, front=-0.64, is_framed=True):
    box(x, front, z, width, 0.03, height, paint)
    if is_framed and height > 0.3:
        for side in (-1, 1):
            box(x + side * (width / 2 - 0.035), front - 0.015, z, 0.07, 0.02, height, paint, 0.006)
            box(x, front - 0.014, z + height / 2 - 0.035 + side * (height / 2 - 0.035), width - 0.01, 0.02, 0.07, paint, 0.006)
    top = z + height - min(0.11, height / 2)
    if is_framed:
        ball(x, front - 0.04, top, 0.024, knob, 10)
    else:
        tube([(x - 0.1, front - 0.04, top), (x + 0.1, front - 0.04, top)], 0.012, knob)


def cupboards(body, top):
    box(0, -0.3, 0, 3.05, 0.5, 0.1, "#5a4a40")
    box(0, -0.34, 0.09, 3.1, 0.58, 0.78, body)
    box(0, -0.37, WORKTOP - 0.06, 3.16, 0.68, 0.06, top, 0.02)


def sink(basin, tap, apron=0):
    x = 0.66
    box(x, -0.42 - apron * 0.1, WORKTOP - 0.03 - apron, 0.78, 0.46 + apron * 0.8, 0.05 + apron, basin, 0.03)
    box(x, -0.43 - apron * 0.1, WORKTOP + 0.012, 0.66, 0.35 + apron * 0.7, 0.01, glaze("#8fcfe0"))
    for i in range(7):
        ball(x - 0.2 + 0.07 * cos(i * 2.4), -0.42 + 0.07 * sin(i * 2.4), WORKTOP + 0.03, 0.028 + i % 3 * 0.008, WHITE, 10)
    tube(smooth([(x, -0.14, WORKTOP), (x, -0.14, WORKTOP + 0.36), (x, -0.36, WORKTOP + 0.36), (x, -0.36, WORKTOP + 0.22)], 3), 0.02, tap)
    for side in (-0.13, 0.13):
        disc(x + side, -0.14, WORKTOP, 0.03, 0.08, tap, 12)


def loaf(x, y, z):
    box(x, y, z, 0.42, 0.26, 0.025, WALNUT)
    ball(x, y, z + 0.06, (0.16, 0.085, 0.07), "#dd9a48")
    for cut in (-0.07, 0, 0.07):
        ball(x + cut, y, z + 0.112 - abs(cut) * 0.12, (0.014, 0.055, 0.02), BUTTER, 8)


def utensils(x, y, z, color):
    disc(x, y, z, 0.07, 0.17, glaze(color))
    for i in range(4):
        with at(x, y, z + 0.05, turn=i * 90, roll=11):
            tube([(0, 0, 0), (0, 0, 0.26)], 0.008, PINE, 5)
            ball(0, 0, 0.28, (0.024, 0.024, 0.042), PINE if i % 2 else STEEL, 10)


def teal_farmhouse():
    body = glaze(TEAL)
    cupboards(body, OAK)
    for x in (-1.26, -0.72, -0.18, 1.31):
        width = 0.5 if x < 1 else 0.42
        door(x, 0.13, width, 0.52, body, BRASS)
        door(x, 0.68, width, 0.16, body, BRASS)
    for x in (0.38, 0.84):
        door(x, 0.13, 0.44, 0.48, body, BRASS)
    sink(glaze(WHITE), BRASS, 0.24)
    loaf(-0.35, -0.45, WORKTOP)
    for i, color in enumerate((CORAL, MUSTARD, CREAM)):
        jar(-1.35 + i * 0.17, -0.25, WORKTOP, 0.24 - i * 0.04, color)
    utensils(-0.72, -0.2, WORKTOP, WHITE)
    plant(1.32, -0.28, WORKTOP, 0.36, glaze(CORAL))


def coral_diner():
    cupboards(glaze(CREAM), dots(WHITE, "#d9d2c4", 0.07))
    tube([(-1.56, -0.71, WORKTOP - 0.03), (1.56, -0.71, WORKTOP - 0.03)], 0.022, STEEL)
    for i, x in enumerate(np.linspace(-1.24, 1.24, 5)):
        for z, height in ((0.13, 0.22), (0.37, 0.22), (0.61, 0.22)) if i in (0, 2) else ((0.13, 0.7),):
            door(x, z, 0.58, height, glaze(BUTTER if i in (0, 2) else CORAL), STEEL, is_framed=False)
    sink(STEEL, STEEL)
    box(-0.45, -0.38, WORKTOP, 0.34, 0.2, 0.2, glaze(MINT), 0.06)
    for y in (-0.42, -0.34):
        box(-0.45, y, WORKTOP + 0.14, 0.17, 0.025, 0.12, "#e0a050")
    with at(-1.15, -0.36, WORKTOP):
        box(0, 0, 0, 0.36, 0.2, 0.04, glaze(CORAL), 0.019)
        box(-0.12, 0, 0, 0.09, 0.12, 0.3, glaze(CORAL), 0.04)
        tube([(-0.1, 0, 0.31), (0.1, 0, 0.31)], 0.07, glaze(CORAL), 16)
        lathe(0.06, 0, 0.04, smooth([(0, 0), (0.1, 0), (0.115, 0.15)]), STEEL)
    fruit_bowl(1.3, -0.4, WORKTOP, glaze(TEAL))


def gingham_cottage():
    cupboards(PINE, WALNUT)
    sheet(lambda u, v: (0.12 + u * 1.08, -0.67 + 0.022 * sin(u * 50), 0.1 + v * 0.73), 70, 3, gingham(WHITE, BERRY), (10, 6))
    for x in (-1.22, -0.66):
        box(x, -0.62, 0.14, 0.5, 0.03, 0.68, "#6b4a30")
        for z in (0.15, 0.5):
            for row in range(8):
                box(x, -0.65, z + row * 0.033, 0.45, 0.05, 0.034, mix("#d9a864", WHITE, 0.25 * (row % 2)), 0.016)
            box(x, -0.676, z + 0.17, 0.13, 0.005, 0.04, "#54381f")
    for x, width in ((-0.14, 0.46), (1.38, 0.3)):
        door(x, 0.13, width, 0.7, glaze(SAGE), IRON)
    sink(COPPER, COPPER)
    basket(-0.4, -0.42, WORKTOP, 0.17, 0.1)
    for i in range(6):
        ball(-0.4 + 0.08 * cos(i * 1.05), -0.42 + 0.08 * sin(i * 1.05), WORKTOP + 0.12, (0.04, 0.04, 0.052), (WHITE, PEACH)[i % 2])
    utensils(-1.3, -0.25, WORKTOP, NAVY)
    teapot(-0.92, -0.38, WORKTOP, glaze(CORAL), 1.2)
    vase(1.32, -0.3, WORKTOP, 0.45, glaze(WHITE), (MUSTARD,))


def leaky_cupboards():
    body = grimy("#a7ae9a")
    cupboards(grimy("#6e6252"), grimy("#b3a488"))
    for x, roll in ((-1.2, 0), (-0.58, 7), (0.04, 0), (1.24, -5)):
        with at(x, 0, 0, roll=roll):
            door(0, 0.13, 0.56, 0.68, body, IRON)
    box(0.65, -0.62, 0.13, 0.56, 0.03, 0.68, "#3a322c")
    tube(smooth([(0.6, -0.64, 0.8), (0.6, -0.66, 0.45), (0.74, -0.66, 0.45), (0.74, -0.64, 0.65)]), 0.028, grimy("#a8805e"))
    sink(grimy("#bdb9ac"), grimy("#8d8a82"))
    for i in range(7):
        disc(-0.2 + 0.02 * sin(i * 2), -0.4, WORKTOP + i * 0.028, 0.14, 0.022, grimy("#ddd5c0"))
    carton(-1.1, -0.38, WORKTOP, 0.42, 12, True)
    bucket(0.66, -0.95)


def burners(z, xs):
    for x in xs:
        for y in (-0.24, -0.52):
            disc(x, y, z, 0.1, 0.02, IRON)
            hoop(x, y, z + 0.02, 0.06, 0.008, STEEL)


def oven_door(x, z, width, height, paint, metal, is_lit=True):
    box(x, -0.68, z, width, 0.05, height, paint, 0.024)
    if is_lit:
        pie = ground("#ffb347") + dot(50, 30, 45, "#ffd980") + path("M22 72Q50 34 78 72Z", "#b8641f") + rect(18, 70, 64, 10, "#7a3a18")
        box(x, -0.7, z + height * 0.16, width * 0.7, 0.02, height * 0.54, metal)
        card(x, -0.712, z + height * 0.2, width * 0.64, height * 0.46, Paint(picture=pie, glow=0.9))
    tube([(x - width * 0.36, -0.74, z + height - 0.06), (x + width * 0.36, -0.74, z + height - 0.06)], 0.014, metal)


def knobs(count, z, paint):
    for x in np.linspace(-0.34, 0.34, count):
        ball(x, -0.68, z, 0.03, paint, 10)


def stockpot(x, y, z, paint):
    disc(x, y, z, 0.14, 0.16, paint)
    ball(x, y, z + 0.16, (0.145, 0.145, 0.04), paint, 24)
    ball(x, y, z + 0.21, 0.022, IRON, 8)
    tube([(x - 0.18, y, z + 0.12), (x + 0.18, y, z + 0.12)], 0.016, IRON)


def hanging_pans(z, paint):
    tube([(-0.45, -0.06, z), (0.45, -0.06, z)], 0.012, BRASS)
    for x, radius in ((-0.3, 0.13), (0, 0.105), (0.27, 0.085)):
        tube([(x, -0.07, z), (x, -0.07, z - 0.2)], 0.013, IRON)
        with at(x, -0.04, z - 0.18 - radius, tilt=90):
            disc(0, 0, 0, radius, 0.06, paint)


def cream_range():
    body = glaze(CREAM)
    box(0, -0.36, 0, 1.0, 0.64, 0.88, body, 0.04)
    box(0, -0.37, 0.87, 1.03, 0.67, 0.05, IRON, 0.02)
    oven_door(-0.16, 0.12, 0.6, 0.58, body, BRASS)
    for z in (0.12, 0.42):
        oven_door(0.32, z, 0.3, 0.28, body, BRASS, False)
    knobs(5, 0.79, BRASS)
    burners(0.92, (-0.25, 0.25))
    stockpot(-0.25, -0.5, 0.94, glaze(CORAL))
    teapot(0.25, -0.3, 0.94, COPPER, 1.15)

    def hood(u, v):
        taper = 1 - 0.6 * (1 - (1 - v) ** 2.4)
        x, y = [(-0.5, 0), (-0.5, -0.52), (0.5, -0.52), (0.5, 0)][round(u * 3)]
        return x * taper, y * taper - 0.02, 1.88 + v * 0.72

    sheet(hood, 4, 12, COPPER)
    box(0, -0.28, 1.78, 1.04, 0.55, 0.11, COPPER)
    box(0, -0.13, 2.58, 0.46, 0.26, 0.05, BRASS)
    for x in np.linspace(-0.44, 0.44, 8):
        ball(x, -0.555, 1.835, 0.015, BRASS, 8)


def cherry_cooker():
    body = glaze("#e8473f")
    legs(0.74, 0.44, 0.2, STEEL, 0.035, 0.02, -0.36)
    box(0, -0.36, 0.16, 0.96, 0.64, 0.74, body, 0.1)
    box(0, -0.37, 0.86, 0.92, 0.6, 0.05, glaze(WHITE), 0.024)
    box(0, -0.09, 0.84, 0.92, 0.1, 0.32, body, 0.049)
    clock(0, -0.11, 1.04, 0.07, STEEL)
    oven_door(0, 0.25, 0.72, 0.46, glaze(WHITE), STEEL)
    knobs(4, 0.77, WHITE)
    burners(0.91, (-0.23, 0.23))
    stockpot(0.23, -0.5, 0.93, glaze(MUSTARD))
    hanging_pans(1.98, COPPER)
    box(0, -0.13, 2.08, 1.0, 0.22, 0.04, OAK)
    for i in range(5):
        jar(-0.36 + i * 0.18, -0.13, 2.12, 0.13, (BERRY, MUSTARD, LEAF, CLAY, TEAL)[i])


def navy_bakers_oven():
    body = glaze(NAVY)
    box(0, -0.36, 0, 1.0, 0.64, 0.9, body, 0.02)
    box(0, -0.37, 0.88, 1.02, 0.67, 0.04, STEEL)
    for x in (-0.24, 0.24):
        oven_door(x, 0.26, 0.45, 0.46, body, BRASS)
    oven_door(0, 0.06, 0.93, 0.17, body, BRASS, False)
    box(0.24, -0.76, 0.36, 0.2, 0.015, 0.32, stripes(WHITE, CORAL, 0.07))
    knobs(6, 0.8, BRASS)
    burners(0.92, (-0.3, 0, 0.3))
    stockpot(-0.28, -0.3, 0.94, STEEL)
    teapot(0.25, -0.5, 0.94, glaze(MUSTARD), 1.15)
    box(0, -0.23, 1.8, 1.0, 0.42, 0.72, glaze(WHITE))
    box(0, -0.44, 2.3, 1.0, 0.01, 0.14, painted_tile(WHITE, NAVY, SKY, 0.14), 0.003)
    box(0, -0.28, 1.76, 1.08, 0.52, 0.09, OAK)
    box(0, -0.25, 2.5, 1.08, 0.47, 0.06, glaze(WHITE))
    for x, color in ((-0.3, TEAL), (0, CORAL), (0.3, NAVY)):
        plate(x, -0.49, 1.85, 0.125, color)


def rusty_cooker():
    body = Paint("#c4b9a2", grain=(7, 7, 5), mottle=0.75)
    legs(0.64, 0.44, 0.2, IRON, 0.035, 0.02, -0.36)
    box(0, -0.36, 0.16, 0.84, 0.62, 0.7, body, 0.04)
    box(0, -0.665, 0.24, 0.62, 0.02, 0.44, "#2f2926")
    with at(0, -0.68, 0.24, tilt=52):
        box(0, 0, 0, 0.64, 0.04, 0.44, body)
    burners(0.86, (-0.2, 0.2))
    knobs(3, 0.77, IRON)
    stockpot(0.2, -0.5, 0.88, grimy("#8a7f74"))
    tube([(-0.2, -0.12, 0.86), (-0.2, -0.12, 1.5), (-0.12, -0.12, 1.8)], 0.07, grimy("#8a6a52"), 14)


def notes(x, y, z):
    for dx, dz, roll, picture in ((0, 0, 7, flower_picture(WHITE)), (0.2, -0.2, -9, road_picture())):
        with at(x + dx, y, z + dz, roll=roll):
            card(0, 0, 0, 0.19, 0.2, picture)
            ball(0, 0, 0.19, 0.02, glaze(MUSTARD), 10)


def mint_bubble():
    body = glaze("#8fdcc6")
    legs(0.56, 0.44, 0.12, STEEL, 0.035, 0, -0.38)
    box(0, -0.37, 0.08, 0.82, 0.66, 1.7, body, 0.15)
    for z, height in ((0.16, 1.04), (1.22, 0.5)):
        box(0, -0.66, z, 0.76, 0.2, height, body, 0.09)
    for z in (1.08, 1.33):
        tube([(-0.29, -0.79, z), (-0.08, -0.79, z)], 0.019, STEEL)
    box(0.05, -0.76, 1.54, 0.26, 0.012, 0.035, STEEL)
    notes(-0.05, -0.765, 0.72)
    plant(0.1, -0.42, 1.78, 0.34, glaze(CORAL))


def sunny_double():
    body = glaze(MUSTARD)
    box(0, -0.36, 0, 0.88, 0.64, 1.84, glaze(CREAM), 0.04)
    for side in (-1, 1):
        box(side * 0.217, -0.7, 0.62, 0.425, 0.07, 1.2, body, 0.03)
        tube([(side * 0.06, -0.77, 0.85), (side * 0.06, -0.77, 1.4)], 0.016, STEEL)
    box(0, -0.7, 0.06, 0.86, 0.07, 0.54, body, 0.03)
    tube([(-0.28, -0.77, 0.5), (0.28, -0.77, 0.5)], 0.016, STEEL)
    box(-0.25, -0.735, 1.02, 0.2, 0.012, 0.3, glaze(DEEP_TEAL))
    with at(0.19, 0, 0, scale=(0.7, 1, 1)):
        notes(0, -0.74, 1.45)
    fruit_bowl(0, -0.42, 1.84, glaze(WHITE))


def oak_larder():
    legs(0.68, 0.46, 0.14, WALNUT, 0.045, 0, -0.36)
    box(0, -0.35, 0.12, 0.84, 0.6, 1.6, OAK)
    box(0, -0.36, 1.7, 0.92, 0.66, 0.07, WALNUT)
    door(0, 0.18, 0.72, 0.52, OAK, BRASS, -0.66)
    card(0, -0.655, 0.78, 0.68, 0.86, Paint("#d4f1f4", glow=0.85))
    for side in (-1, 1):
        box(side * 0.36, -0.7, 0.75, 0.06, 0.12, 0.93, OAK)
    for row, z in enumerate((0.75, 1.06, 1.37, 1.64)):
        box(0, -0.7, z, 0.72, 0.11, 0.035, OAK if row in (0, 3) else WHITE)
        for i in range(4 if row < 3 else 0):
            x, color = -0.24 + i * 0.16, (BERRY, MUSTARD, LEAF, CORAL)[(i + row) % 4]
            if row == 2:
                lathe(x, -0.7, z + 0.035, smooth([(0.045, 0), (0.05, 0.12), (0.02, 0.15), (0.024, 0.2)]), glaze((WHITE, PEACH)[i % 2]), 12)
            else:
                jar(x, -0.69, z + 0.035, 0.14, color, BRASS) if row else ball(x, -0.7, z + 0.1, 0.065, glaze(color))
    basket(0, -0.38, 1.77, 0.22, 0.14)


def stacked_crates():
    carton(0, -0.42, 0, 0.78, 4)
    carton(-0.03, -0.4, 0.565, 0.6, -12, True)
    tube([(0.5, -0.85, 0.2), (0.42, -0.5, 1.35)], 0.016, OLD_WOOD)
    lathe(0.5, -0.87, 0, [(0.13, 0), (0.08, 0.18), (0.02, 0.28)], grimy("#c9ab68"), ribs=12, rib_depth=0.2)


def open_shelves():
    for z in (1.62, 2.08):
        box(0, -0.15, z, 1.2, 0.26, 0.045, OAK)
        for x in (-0.45, 0.45):
            tube([(x, -0.03, z - 0.14), (x, -0.22, z)], 0.012, BRASS)
    for i, color in enumerate((BERRY, MUSTARD, LEAF, CLAY)):
        jar(-0.46 + i * 0.16, -0.17, 1.665, 0.2 - i % 2 * 0.05, color)
    teapot(0.35, -0.17, 1.665, glaze(TEAL))
    books(-0.55, -0.15, 2.125, 0.4, 3)
    plate(0.06, -0.1, 2.125, 0.15, CORAL)
    plant(0.44, -0.18, 2.125, 0.36, glaze(WHITE), "trailing")


def plate_rack():
    body = glaze(WHITE)
    box(0, -0.04, 1.6, 1.14, 0.03, 0.85, stripes(SKY, "#84c2de", 0.12))
    for side in (-1, 1):
        box(side * 0.57, -0.13, 1.52, 0.04, 0.22, 0.95, body)
    box(0, -0.14, 2.44, 1.26, 0.27, 0.06, body)
    for row, z in enumerate((1.62, 2.04)):
        box(0, -0.13, z, 1.14, 0.22, 0.035, body)
        tube([(-0.56, -0.22, z + 0.12), (0.56, -0.22, z + 0.12)], 0.01, body)
        for i in range(3):
            plate(-0.36 + i * 0.36, -0.14, z + 0.035, 0.16, (CORAL, NAVY, MUSTARD, TEAL)[(i + row * 2) % 4])
    for i in range(5):
        with at(-0.42 + i * 0.2, -0.18, 1.53, roll=-65):
            disc(-0.03, 0, -0.04, 0.05, 0.09, glaze((TEAL, CORAL, MUSTARD)[i % 3]), 14)
            tube(arc(0.03, 0, 0, 0.03, -100, 100, 7), 0.008, WHITE, 6)


def herb_garden():
    for x in np.linspace(-0.55, 0.55, 9):
        box(x, -0.03, 1.52, 0.05, 0.02, 1.0, PINE)
    for row, z in enumerate((1.62, 2.12)):
        box(0, -0.05, z + 0.1, 1.22, 0.025, 0.06, WALNUT)
        for i in range(3):
            plant(-0.4 + i * 0.4, -0.17, z, 0.36, glaze((CORAL, WHITE, MUSTARD, TEAL)[(i + row * 2) % 4]),
                  "trailing" if (i + row) % 2 else "bush", i + row * 3)


def fallen_shelf():
    with at(0, -0.13, 1.9, roll=17):
        box(0, 0, 0, 1.1, 0.22, 0.04, OLD_WOOD)
        jar(0.42, 0, 0.04, 0.16, "#9a9c84", OLD_WOOD)
        cobweb(-0.5, -0.1, 0, 0.34, 270)


def welsh_dresser():
    body = glaze(CORAL)
    box(0, -0.27, 0.04, 1.26, 0.46, 0.8, body)
    box(0, -0.28, 0.83, 1.34, 0.52, 0.05, OAK)
    for x in (-0.3, 0.3):
        door(x, 0.1, 0.55, 0.5, body, WHITE, -0.5)
        door(x, 0.63, 0.55, 0.16, body, WHITE, -0.5)
    box(0, -0.06, 0.88, 1.2, 0.03, 1.15, stripes(CREAM, PEACH, 0.14))
    for side in (-1, 1):
        box(side * 0.6, -0.16, 0.88, 0.045, 0.24, 1.15, body)
    box(0, -0.18, 2.0, 1.34, 0.32, 0.1, body, 0.025)
    for row, z in enumerate((1.24, 1.6)):
        box(0, -0.16, z, 1.2, 0.22, 0.03, body)
        for i in range(4):
            plate(-0.42 + i * 0.28, -0.17, z + 0.03, 0.125, (TEAL, MUSTARD, NAVY)[(i + row) % 3])
    teapot(-0.3, -0.36, 0.88, glaze(WHITE), 1.15)
    cup(0.05, -0.4, 0.88, TEAL, 1.2)
    cup(0.3, -0.38, 0.88, MUSTARD, 1.2)


def cake(x, y, z, icing=BLUSH):
    lathe(x, y, z, [(0.09, 0), (0.02, 0.03), (0.02, 0.08), (0.19, 0.1), (0.19, 0.11), (0, 0.11)], glaze(WHITE))
    for i, color in enumerate(("#d9964a", WHITE, "#d9964a", icing)):
        disc(x, y, z + 0.11 + i * 0.032, 0.15 + 0.004 * (i % 2), 0.035, color)
    for i in range(7):
        ball(x + 0.1 * cos(i * 0.9), y + 0.1 * sin(i * 0.9), z + 0.255, 0.022, glaze("#e0303f"), 8)


def bakers_rack():
    frame = glaze(DEEP_TEAL)
    for side in (-1, 1):
        tube([(side * 0.58, -0.48, 0.02), (side * 0.58, -0.48, 0.88)], 0.02, frame)
    tube([(0.58, -0.07, 0.02), *arc(0, -0.07, 1.55, 0.58, 0, 180), (-0.58, -0.07, 0.02)], 0.02, frame)
    for x in np.linspace(-0.39, 0.39, 5):
        tube([(x, -0.07, 0.88), (x, -0.07, 1.55 + (0.58**2 - x * x) ** 0.5)], 0.009, frame)
    for z, depth in ((0.16, 0.44), (0.5, 0.44), (0.86, 0.5), (1.32, 0.28), (1.66, 0.24)):
        box(0, -0.06 - depth / 2, z, 1.2 if z < 1.6 else 1.1, depth, 0.04, OAK)
    for x in (-0.28, 0.28):
        basket(x, -0.3, 0.2, 0.2, 0.2)
        loaf(x, -0.36, 0.54)
    cake(-0.28, -0.35, 0.9)
    fruit_bowl(0.28, -0.35, 0.9, glaze(CORAL))
    for i in range(6):
        jar(-0.43 + i * 0.17, -0.22, 1.36, 0.15, (BERRY, MUSTARD, CLAY)[i % 3], gingham(WHITE, CORAL, 0.04))
    plant(0, -0.2, 1.7, 0.38, glaze(WHITE))


def coffee_bar():
    legs(1.05, 0.3, 0.26, WALNUT, 0.035, 0.05, -0.28)
    box(0, -0.28, 0.24, 1.3, 0.46, 0.62, WALNUT, 0.03)
    for x, color in ((-0.41, MUSTARD), (0, CREAM), (0.41, TEAL)):
        door(x, 0.29, 0.39, 0.52, glaze(color), BRASS, -0.51, False)
    with at(-0.3, -0.28, 0.86):
        box(0, 0.06, 0, 0.44, 0.22, 0.38, glaze(CORAL), 0.04)
        box(0, -0.02, 0.26, 0.46, 0.36, 0.15, glaze(CORAL), 0.05)
        box(0, -0.06, 0, 0.44, 0.32, 0.035, STEEL)
        disc(0, -0.12, 0.19, 0.05, 0.07, STEEL)
        clock(0, -0.17, 0.335, 0.045, BRASS)
        cup(0, -0.13, 0.035, WHITE)
    cake(0.3, -0.3, 0.86, "#7a4a30")
    steam = path("M42 36q-6 -7 0 -13t0 -12M55 36q-6 -7 0 -13t0 -12", stroke=CREAM, width=2.5)
    mug = path("M28 44H68Q68 76 48 76T28 44", CREAM) + path("M66 50q16 0 10 10t-14 6M24 83H74", stroke=BUTTER, width=4)
    framed(0, 1.85, 0.78, 0.72, Paint(picture=ground(DEEP_TEAL) + steam + mug), OAK, -0.03)


def stepladder():
    for y, top in ((-0.75, -0.42), (-0.1, -0.38)):
        for side in (-1, 1):
            tube([(side * 0.3, y, 0.02), (side * 0.2, top, 1.4)], 0.026, OLD_WOOD)
    for i in range(1, 5):
        box(0, -0.75 + i * 0.083, i * 0.345, 0.6 - i * 0.04, 0.13 + 0.12 * (i == 4), 0.03, OLD_WOOD)
    for x, y, z, color in ((0, -0.42, 1.41, TEAL), (0.5, -0.6, 0, BUTTER)):
        disc(x, y, z, 0.11, 0.2, STEEL)
        disc(x, y, z + 0.05, 0.113, 0.1, color)


def around_table(places):
    for x, y, turn in places:
        with at(x, y, 0, turn):
            yield


def place_setting(x, y, z, color):
    disc(x, y, z, 0.14, 0.014, glaze(color))
    for i in range(3):
        disc(x, y, z + 0.014 + i * 0.016, 0.09 - i * 0.003, 0.016, "#e5a550", 18)
    box(x, y, z + 0.06, 0.035, 0.035, 0.014, BUTTER)


def checked_cloth():
    for _ in around_table([(-0.92, 0.05, 90), (0.92, 0.05, -90)]):
        legs(0.32, 0.32, 0.44, glaze(TEAL), 0.024)
        disc(0, 0, 0.42, 0.24, 0.04, glaze(TEAL))
        ball(0, 0, 0.47, (0.21, 0.21, 0.04), cloth(BUTTER), 24)
        tube([(0.17, 0.17, 0.44), *arc(0, 0.23, 0.78, 0.2, 0, 180), (-0.17, 0.17, 0.44)], 0.022, glaze(TEAL))
        for x in (-0.08, 0, 0.08):
            tube([(x, 0.2, 0.44), (x * 1.2, 0.23, 0.96)], 0.011, glaze(TEAL))
    legs(0.6, 0.6, 0.68, WHITE, 0.045, 0.05)

    def cloth_point(u, v):
        x, y = (u - 0.5) * 2, (v - 0.5) * 2
        reach = max(abs(x), abs(y)) * 0.92
        angle, drop = np.arctan2(y, x), max(reach - 0.68, 0)
        radius = min(reach, 0.68) + drop * (0.16 + 0.14 * sin(angle * 14))
        return radius * cos(angle), radius * sin(angle), 0.76 - drop

    sheet(cloth_point, 47, 47, gingham(WHITE, CORAL, 0.2))
    vase(0, 0.2, 0.76, 0.48, glaze(NAVY), (MUSTARD, WHITE))
    place_setting(-0.4, -0.05, 0.76, TEAL)
    place_setting(0.4, -0.05, 0.76, TEAL)
    teapot(0, -0.3, 0.76, glaze(MUSTARD), 1.1)


def farmhouse_table():
    for x in (-0.66, 0.66):
        for y in (-0.32, 0.32):
            lathe(x, y, 0, smooth([(0.025, 0), (0.04, 0.2), (0.075, 0.45), (0.02, 0.52), (0.06, 0.58), (0.05, 0.7)]), glaze(WHITE), 14)
    box(0, 0, 0.6, 1.46, 0.76, 0.11, glaze(WHITE))
    for y in (-0.3, 0, 0.3):
        box(0, y, 0.7, 1.66, 0.298, 0.06, OAK)
    box(0, 0, 0.758, 1.67, 0.34, 0.006, stripes(CREAM, TEAL, 0.12))
    for _ in around_table([(-1.04, 0, 90), (1.04, 0, -90)]):
        legs(0.36, 0.34, 0.44, glaze(SAGE), 0.027, 0.01)
        box(0, 0, 0.42, 0.44, 0.42, 0.05, PINE, 0.02)
        for side in (-1, 1):
            tube([(side * 0.19, 0.18, 0.44), (side * 0.19, 0.24, 1.02)], 0.024, glaze(SAGE))
        for z in (0.6, 0.75, 0.9):
            box(0, 0.2 + (z - 0.6) * 0.1, z, 0.38, 0.02, 0.075, glaze(SAGE))
    with at(0, -0.62):
        legs(1.0, 0.16, 0.4, glaze(WHITE), 0.035)
        box(0, 0, 0.39, 1.25, 0.32, 0.05, OAK)
        cat(0.25, 0, 0.44)
    cake(-0.45, 0, 0.765)
    vase(0.05, 0.1, 0.765, 0.45, glaze(WHITE), (CORAL, BLUSH))
    fruit_bowl(0.52, -0.02, 0.765, glaze(NAVY))


def diner_set():
    lathe(0, 0, 0, smooth([(0.38, 0), (0.36, 0.03), (0.05, 0.07), (0.045, 0.6), (0.2, 0.72)]), STEEL)
    box(0, 0, 0.7, 1.3, 0.92, 0.06, STEEL, 0.029)
    box(0, 0, 0.745, 1.24, 0.86, 0.025, dots(BUTTER, WHITE, 0.16))
    for _ in around_table([(-0.92, 0, 90), (0.92, 0, -90)]):
        legs(0.34, 0.34, 0.42, STEEL, 0.018, 0.06)
        box(0, 0, 0.4, 0.48, 0.46, 0.1, glaze("#e8473f"), 0.049)
        with at(0, 0.21, 0.46, tilt=-9):
            for side in (-1, 1):
                tube([(side * 0.15, 0.03, 0), (side * 0.15, 0.03, 0.3)], 0.014, STEEL)
            box(0, 0, 0.17, 0.48, 0.08, 0.34, glaze("#e8473f"), 0.039)
            box(0, 0, 0.168, 0.14, 0.086, 0.345, glaze(WHITE), 0.039)
    for x, flavour in ((-0.16, BLUSH), (0.18, MINT)):
        lathe(x, 0.2, 0.77, [(0.05, 0), (0.015, 0.03), (0.04, 0.08), (0.065, 0.23)], glaze(flavour), 16)
        ball(x, 0.2, 1.01, 0.06, WHITE)
        ball(x, 0.2, 1.08, 0.02, glaze(BERRY), 8)
        tube([(x + 0.02, 0.2, 1.0), (x + 0.08, 0.2, 1.14)], 0.007, CORAL, 5)
    place_setting(-0.38, -0.12, 0.77, TEAL)
    place_setting(0.38, -0.12, 0.77, CORAL)


def trestle():
    for x in (-0.45, 0.45):
        carton(x, 0, 0, 0.62, x * 20)
    with at(0, 0, 0.455, turn=5):
        for y in (-0.14, 0.14):
            box(y * 0.4, y, 0, 1.55, 0.27, 0.04, OLD_WOOD)
        cup(-0.3, 0, 0.04, "#a9a08c", 1.2)
        jar(0.35, 0.05, 0.04, 0.14, "#a8805e", STEEL)
    newspapers(1.15, 0.1, 2)


def rag_rug():
    with at(scale=(1, 0.42, 1)):
        for i in range(9):
            hoop(0, 0, 0.012, 0.12 + i * 0.075, 0.03, cloth((CORAL, CREAM, TEAL, BUTTER, CORAL, CREAM, SAGE)[i % 7]), 48)
        disc(0, 0, 0, 0.1, 0.03, cloth(CREAM), 24)


def striped_runner():
    box(0, 0, 0, 1.46, 0.62, 0.016, cloth(NAVY), 0.006)
    sheet(lambda u, v: ((u - 0.5) * 1.42, (v - 0.5) * 0.58, 0.017), 2, 2, Paint(picture=ground(CREAM) + "".join(
        rect(x, 0, 7, 100, (CORAL, NAVY, MUSTARD)[i % 3]) for i, x in enumerate(range(4, 100, 12))), grain=(55, 55, 55)))
    for side in (-1, 1):
        for y in np.linspace(-0.29, 0.29, 16):
            tube([(side * 0.73, y, 0.01), (side * 0.8, y + 0.01 * sin(y * 40), 0.006)], 0.009, CREAM, 5)


def checked_mat():
    box(0, 0, 0, 1.42, 0.6, 0.016, cloth(TEAL), 0.006)
    sheet(lambda u, v: ((u - 0.5) * 1.3, (v - 0.5) * 0.48, 0.017), 2, 2, gingham(WHITE, TEAL, 0.16))


def ladle(x, z, head, paint):
    tube([(x, -0.05, z), (x, -0.05, z - 0.32)], 0.009, paint, 6)
    ball(x, -0.05, z - 0.34 - head, (head, head * 0.55, head), paint, 14)


def copper_rail():
    tube([(-0.3, -0.05, 1.98), (0.3, -0.05, 1.98)], 0.012, BRASS)
    for side in (-1, 1):
        box(side * 0.3, -0.02, 1.95, 0.03, 0.04, 0.06, BRASS)
    ladle(-0.2, 1.96, 0.05, COPPER)
    ladle(-0.05, 1.96, 0.035, STEEL)
    with at(0.08, -0.05, 1.62):
        tube([(0, 0, 0.34), (0, 0, 0.18)], 0.009, OAK, 6)
        box(0, 0, 0.02, 0.07, 0.012, 0.16, OAK, 0.005)
    with at(0.21, -0.05, 1.62):
        tube([(0, 0, 0.34), (0, 0, 0.2)], 0.01, IRON, 6)
        for turn in (0, 60, 120):
            with at(turn=turn):
                tube([(0, 0, 0.2), *arc(0, 0, 0.12, 0.05, 90, 270, 8)[1:], (0, 0, 0.2)], 0.004, STEEL, 4)


def enamel_set():
    box(0, -0.01, 1.9, 0.6, 0.02, 0.1, OAK)
    for x in (-0.21, -0.07, 0.07, 0.21):
        ball(x, -0.035, 1.95, 0.012, BRASS, 8)
    ladle(-0.21, 1.94, 0.045, glaze(TEAL))
    ladle(0.07, 1.94, 0.04, glaze(CREAM))
    with at(-0.07, -0.06, 1.38, tilt=90):
        disc(0, 0, 0, 0.12, 0.07, glaze(CORAL), 24)
        for i in range(7):
            disc(0.07 * cos(i * 0.9), 0.07 * sin(i * 0.9), 0.065, 0.01, 0.01, WHITE, 8)
    tube([(-0.07, -0.06, 1.5), (-0.07, -0.05, 1.94)], 0.008, IRON, 5)
    with at(0.21, -0.05, 1.94):
        tube([(0, 0, 0), (0, 0, -0.3)], 0.01, PINE, 6)
        box(0, 0, -0.42, 0.08, 0.012, 0.13, glaze(CORAL), 0.005)


def pegboard():
    box(0, -0.01, 1.3, 0.6, 0.02, 0.68, glaze(MINT), 0.01)
    with at(-0.15, -0.035, 1.55, tilt=90):
        disc(0, 0, 0, 0.11, 0.04, IRON, 24)
    tube([(-0.15, -0.04, 1.66), (-0.15, -0.04, 1.88)], 0.013, OAK)
    ladle(0.06, 1.92, 0.04, STEEL)
    with at(0.2, -0.035, 1.42):
        box(0, 0, 0, 0.12, 0.012, 0.16, OAK, 0.01)
        tube([(0, 0, 0.16), (0, 0, 0.42)], 0.009, OAK, 6)
    for i, color in enumerate((CORAL, MUSTARD)):
        cup(-0.14 + i * 0.16, -0.08, 1.36, color)


def vegetables(x, y, z, seed, spread=0.13):
    chance = Random(seed)
    for i in range(7):
        color = ("#c8995c", "#d9893a", CORAL, "#9c5aa0", "#c8995c", "#9ccf45", CORAL)[(i + seed) % 7]
        ball(x + chance.uniform(-spread, spread), y + chance.uniform(-0.08, 0.08), z + 0.05 + (i > 3) * 0.04,
             (0.05, 0.045, 0.045), color, 12)


def wire_rack():
    for a in (-0.2, 0.2):
        for b in (-0.38, -0.06):
            tube([(a, b, 0), (a, b, 0.8)], 0.01, STEEL, 6)
    for i, z in enumerate((0.06, 0.33, 0.6)):
        with at(0, -0.22, z):
            box(0, 0, 0, 0.42, 0.34, 0.012, STEEL, 0.004)
            for side in (-1, 1):
                tube([(-0.2, side * 0.16, 0.1), (0.2, side * 0.16, 0.1)], 0.007, STEEL, 5)
                tube([(side * 0.2, -0.16, 0.1), (side * 0.2, 0.16, 0.1)], 0.007, STEEL, 5)
            vegetables(0, 0, 0, i)


def crate_stack():
    for i, (z, turn) in enumerate(((0, 3), (0.27, -4), (0.54, 5))):
        with at(0, -0.22, z, turn=turn):
            box(0, 0, 0, 0.46, 0.34, 0.03, PINE)
            for side in (-1, 1):
                box(side * 0.215, 0, 0.02, 0.03, 0.34, 0.22, PINE)
                box(0, side * 0.155, 0.06, 0.46, 0.03, 0.08, PINE)
            vegetables(0, 0, 0.02, i + 3)


def basket_stand():
    for a in (-0.2, 0.2):
        tube([(a, -0.22, 0), (a, -0.22, 0.86)], 0.018, OAK, 8)
    box(0, -0.22, 0.84, 0.46, 0.1, 0.04, OAK)
    for i, z in enumerate((0.08, 0.42)):
        tube([(-0.2, -0.22, z + 0.2), (0.2, -0.22, z + 0.2)], 0.014, OAK, 6)
        basket(0, -0.22, z, 0.19, 0.2, ("#d9a864", "#c98e58")[i])
        vegetables(0, -0.22, z + 0.12, i + 5, 0.1)


def scale_pan(radius, paint):
    lathe(0, 0, 0, smooth([(0, 0), (radius * 0.6, 0), (radius, 0.07), (radius * 0.96, 0.075), (radius * 0.56, 0.012), (0, 0.012)]),
          paint, 28)


def cream_scales():
    with at(0, 0, WORKTOP):
        box(0, 0, 0, 0.24, 0.17, 0.1, glaze(CREAM), 0.04)
        with at(0, -0.086, 0.05, tilt=90):
            disc(0, 0, 0, 0.045, 0.01, WHITE, 20)
            hoop(0, 0, 0.01, 0.045, 0.008, CORAL, 20)
            tube([(0, 0, 0.012), (0.02, 0.03, 0.012)], 0.003, CORAL, 4)
        with at(0, 0, 0.1):
            disc(0, 0, 0, 0.03, 0.02, IRON, 12)
            with at(0, 0, 0.02):
                scale_pan(0.12, COPPER)


def balance_scales():
    with at(0, 0, WORKTOP):
        box(0, 0, 0, 0.26, 0.14, 0.03, WALNUT, 0.01)
        tube([(0, 0, 0.03), (0, 0, 0.2)], 0.012, BRASS, 8)
        tube([(-0.1, 0, 0.2), (0.1, 0, 0.2)], 0.008, BRASS, 6)
        for side in (-1, 1):
            with at(side * 0.1, 0, 0.2):
                for turn in (0, 120, 240):
                    with at(turn=turn):
                        tube([(0, 0, 0), (0.05, 0, -0.12)], 0.0025, BRASS, 4)
                with at(0, 0, -0.13):
                    scale_pan(0.06, BRASS)
        disc(0.1, 0, 0.08, 0.022, 0.03, BRASS, 12)
        disc(0.1, 0, 0.11, 0.016, 0.022, BRASS, 12)
        vegetables(-0.1, 0, 0.06, 2, 0.02)


def coral_scales():
    with at(0, 0, WORKTOP):
        lathe(0, 0, 0, smooth([(0, 0), (0.1, 0), (0.11, 0.03), (0.08, 0.12), (0.05, 0.14), (0, 0.14)]), glaze(CORAL), 28)
        with at(0, -0.075, 0.07, tilt=75):
            disc(0, 0, 0, 0.04, 0.01, WHITE, 20)
            tube([(0, 0, 0.012), (0.015, 0.03, 0.012)], 0.003, INK, 4)
        with at(0, 0, 0.14):
            scale_pan(0.11, glaze(WHITE))
        ball(0.03, 0, 0.2, (0.06, 0.05, 0.04), "#f3e3c0", 14)


def sill_pot(x, height, paint, kind, seed):
    plant(x, -0.03, 0, height, paint, kind, seed)


def terracotta_herbs():
    with at(0, 0, SILL):
        for x, height, kind in ((-0.5, 0.26, "bush"), (-0.24, 0.3, "spiky"), (0.3, 0.24, "bush"), (0.52, 0.28, "trailing")):
            sill_pot(x, height, CLAY, kind, round(x * 10) + 20)


def enamel_tins():
    with at(0, 0, SILL):
        for x, color, kind in ((-0.46, CREAM, "spiky"), (-0.2, CORAL, "bush"), (0.34, TEAL, "bush")):
            disc(x, -0.03, 0, 0.07, 0.11, glaze(color), 20)
            hoop(x, -0.03, 0.11, 0.07, 0.008, STEEL, 20)
            plant(x, -0.03, 0.04, 0.22, glaze(color), kind, round(x * 10) + 30)
        with at(0.56, -0.03, 0):
            lathe(0, 0, 0, [(0, 0), (0.06, 0), (0.065, 0.1), (0.045, 0.12), (0, 0.12)], Paint(MINT, metal=True), 18)
            tube(smooth([(0.05, 0, 0.06), (0.14, 0, 0.13), (0.17, 0, 0.15)]), 0.01, Paint(MINT, metal=True), 6)
            tube(arc(0, 0, 0.12, 0.045, 0, 180, 8), 0.006, Paint(MINT, metal=True), 5)


def jam_jar_herbs():
    with at(0, 0, SILL):
        for x, kind, seed in ((-0.5, "trailing", 40), (-0.26, "bush", 41), (0.3, "spiky", 42), (0.54, "bush", 43)):
            disc(x, -0.03, 0, 0.065, 0.12, Paint("#cfeae6", gloss=0.2), 18)
            disc(x, -0.03, 0.09, 0.068, 0.02, gingham(WHITE, CORAL, 0.05), 18)
            plant(x, -0.03, 0.03, 0.24, Paint("#cfeae6", gloss=0.2), kind, seed)

ROOM = Room(
    name="Kitchen", folder="art/rooms/Kitchen",
    camera=Camera((6.2, -9.2, 4.3), (2.2, -1.3, 0.9), 46.5), sunbeam=(0.56, -0.66, -0.5), windows=WINDOWS, shabby=as_found,
    groups=[("Scrub and Shine", "Spotless! Now we need something to cook on."),
            ("Something's Cooking", "Mmm, is that pie? We'll need somewhere to eat it."),
            ("Breakfast Is Served", "Pancakes for everyone. You've earned them!")],
    items=[
        Item("floor", "Floor", 0, 1, [mint_checks, clay_honeycomb, pale_boards], "You could eat off this floor!",
             (2.9, -1.35, 0), kind="floor", size=(3.6, 2.5, 0), centre=(2.9, -2.5, 0), swatch=(4.3, -2.0, 0)),
        Item("walls", "Walls", 0, 1, [butter_and_metro, lemon_grove, seaside_tiles], "It feels like summer in here.",
             (5.05, 0, 1.85), kind="walls", size=(2.0, 0, 1.3), centre=(4.3, 0, 1.2), swatch=(4.0, 0, 1.5)),
        Item("rug", "Rug", 1, 1, [rag_rug, striped_runner, checked_mat], "Warm toes while the kettle boils.",
             (-0.4, 0, 0), kind="rug", spot=(3.85, -1.12, 0), size=(1.5, 0.66, 0)),
        Item("shelves", "Shelves", 1, 1, [open_shelves, plate_rack, herb_garden], "Everything within reach.",
             (-0.35, -0.15, 1.65), fallen_shelf, "hanging", (0.76, 0, 0), (1.26, 0.28, 1.0), (0, -0.15, 1.52), is_hit_by_outline=True),
        Item("rail", "Utensils", 1, 1, [copper_rail, enamel_set, pegboard], "A ladle for every soup.",
             (-0.22, -0.1, 1.4), kind="hanging", spot=(0, -0.56, 90), size=(0.64, 0.12, 0.72), centre=(0, -0.06, 1.28)),
        Item("veg", "Vegetable Rack", 2, 1, [wire_rack, crate_stack, basket_stand], "Potatoes, onions and apples for pie.",
             (0, -0.25, 0.6), spot=(0, -1.85, 90), size=(0.5, 0.42, 0.86), centre=(0, -0.22, 0)),
        Item("herbs", "Herbs", 2, 1, [terracotta_herbs, enamel_tins, jam_jar_herbs], "Fresh from our own little garden.",
             (0, -0.05, 1.5), spot=(2.3, 0, 0), size=(1.2, 0.16, 0.36), centre=(0, -0.03, SILL)),
        Item("counter", "Counter", 0, 1, [teal_farmhouse, coral_diner, gingham_cottage], "And the tap has stopped dripping!",
             (0.4, -0.6, 0.85), leaky_cupboards, spot=(1.66, 0, 0), size=(3.16, 0.7, 1.2), centre=(0, -0.37, 0), needs=["walls"]),
        Item("scales", "Scales", 2, 1, [cream_scales, balance_scales, coral_scales], "Just the right amount of flour.",
             (0, 0, WORKTOP), spot=(1.77, -0.44, 0), size=(0.27, 0.24, 0.26), centre=(0, 0, WORKTOP), needs=["counter"],
             is_hit_by_outline=True),
        Item("cooker", "Cooker", 1, 1, [cream_range, cherry_cooker, navy_bakers_oven], "Purrs like a tuned engine.",
             (0.2, -0.6, 0.6), rusty_cooker, spot=(3.8, 0, 0), size=(1.02, 0.72, 2.5), centre=(0, -0.38, 0),
             thumbnail_rows=290),
        Item("fridge", "Fridge", 1, 1, [mint_bubble, sunny_double, oak_larder], "Cold lemonade, at last!",
             (0, -0.6, 1.2), stacked_crates, spot=(4.84, 0, 0), size=(0.88, 0.76, 1.9), centre=(0, -0.4, 0)),
        Item("dresser", "Dresser", 2, 1, [welsh_dresser, bakers_rack, coffee_bar], "Grandma would have loved this.",
             (0, -0.3, 1.0), stepladder, spot=(0, -3.05, 90), size=(1.34, 0.52, 2.1), centre=(0, -0.28, 0)),
        Item("table", "Table", 2, 1, [checked_cloth, farmhouse_table, diner_set], "Pull up a chair!",
             (0, 0, 0.7), trestle, spot=(2.5, -2.75, 8), size=(2.4, 1.4, 1.25)),
    ])
