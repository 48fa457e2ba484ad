"""The living room: the first room, with a big window, a sofa under the pictures and a fireplace."""

from math import cos, pi, sin

from room import Camera, Item, Room
from shell import *

WINDOWS = [Window("left", -3.05, -1.15, 0.85, 2.4)]


def as_found():
    plaster(WINDOWS, neglected("#dcd2ae", "#c6c8a2", 0.3))
    boarding(WINDOWS, 0.72, 0.2, grimy("#b09c7c"))
    joinery(WINDOWS, grimy("#d9ccb0"), 0.72)
    garden(WINDOWS)
    planks("#c7aa84", "#a08464", 0.27, 0.016, wear=0.05)
    decay([("back", 2.9, 1.9, 0.42), ("back", 0.7, 1.3, 0.3), ("left", -3.9, 1.9, 0.45), ("back", 5.0, 2.3, 0.35)],
          [("back", 1.3, 2.9), ("left", -0.6, 2.3), ("back", 3.9, 2.9), ("left", -4.7, 1.7)])
    framed(1.85, 1.8, 0.62, 0.48, grimy("#8f9585"), OLD_WOOD, roll=12)
    cobweb(0.01, -0.02, 2.6, 0.6, 270)


def finish_walls(trim, rail):
    joinery(WINDOWS, trim, rail)
    with on_wall("left"):
        bunting(-4.9, -3.45, 2.62)
    bunting(0.1, 2.7, 2.85)
    bunting(2.7, 5.3, 2.85)
    garden(WINDOWS)


def mint_stripes():
    plaster(WINDOWS, stripes("#b4e2cf", "#97d3bf", 0.34))
    panelling(WINDOWS, 0.74, WHITE, "#efdfc2")
    finish_walls(WHITE, 0.74)
    framed(2.1, 1.82, 1.0, 0.78, road_picture())
    framed(1.22, 1.78, 0.4, 0.52, fern_picture(), WHITE)
    framed(2.98, 1.78, 0.4, 0.52, flower_picture(), WHITE)


def peach_blossom():
    plaster(WINDOWS, floral("#ffdfba", "#f7937f", "#a6c48a", 0.5, WHITE))
    boarding(WINDOWS, 0.74, 0.13, "#86bdb0")
    finish_walls(WHITE, 0.74)
    framed(1.65, 1.85, 0.62, 0.8, flower_picture(TEAL, BUTTER), WHITE)
    framed(2.5, 2.03, 0.66, 0.46, road_picture(), WALNUT)
    framed(2.38, 1.52, 0.4, 0.36, sea_picture(), WALNUT)
    clock(2.92, -0.01, 1.54, 0.16, glaze(CORAL))


def blue_fans():
    plaster(WINDOWS, scallops("#5b9dbd", "#bfe0e0", 0.42))
    panelling(WINDOWS, 0.74, OAK, wood("#b87a3e"))
    finish_walls(CREAM, 0.74)
    for x, picture in ((1.4, fern_picture(BLUSH, DEEP_TEAL)), (2.1, sea_picture()), (2.8, fern_picture(BUTTER, CORAL))):
        framed(x, 1.82, 0.56, 0.74, picture, BRASS)


def honey_planks():
    planks("#eab46c", "#cf8f4a")


def walnut_herringbone():
    herringbone("#c88650", "#9c5e36")


def cream_diamonds():
    tiles(0.52, lambda i, j: Paint(("#f7e6c8", "#dcae86")[(i + j) % 2], gloss=0.04, grain=(5, 5, 5), mottle=0.12), "#b89a78", 45)


def throw(x, width, route, paint):
    """A blanket that follows (y, z) points."""
    route = smooth(route)

    def place(u, v):
        y, z = route[round(v * (len(route) - 1))]
        ripple = 0.008 * sin(u * 16 + v * 5)
        return x + (u - 0.5) * width, y - ripple, z + ripple

    sheet(place, 16, len(route), paint, (3, 8))


def coral_rolled():
    fabric, seat = cloth(CORAL), cloth("#f87b68")
    legs(2.0, 0.7, 0.16, WALNUT, 0.05, 0.01)
    box(0, 0, 0.13, 2.15, 0.86, 0.24, fabric, 0.06)
    box(0, 0.34, 0.2, 2.1, 0.22, 0.76, fabric, 0.1)
    for side in (-1, 1):
        box(side * 1.02, 0, 0.14, 0.22, 0.9, 0.46, fabric, 0.07)
        tube([(side * 1.04, -0.32, 0.6), (side * 1.04, 0.3, 0.6)], 0.155, fabric, 22)
    for x in (-0.6, 0, 0.6):
        box(x, -0.1, 0.35, 0.6, 0.76, 0.18, seat, 0.08)
        with at(x, 0.17, 0.5, tilt=-11):
            box(0, 0, 0, 0.6, 0.22, 0.56, seat, 0.1)
            ball(0, -0.106, 0.32, (0.025, 0.012, 0.025), "#d24d44")
    pillow(-0.66, -0.06, 0.72, 0.46, zigzag(CREAM, TEAL, MUSTARD), 22)
    pillow(0.68, -0.05, 0.72, 0.46, cloth(MUSTARD), -18)
    pillow(0.4, -0.14, 0.68, 0.36, floral(CREAM, CORAL, SAGE), -5, roll=8)


def teal_teak():
    fabric = cloth(TEAL)
    legs(1.9, 0.62, 0.26, OAK, 0.04, 0.07)
    box(0, 0, 0.24, 2.2, 0.84, 0.07, OAK, 0.025)
    for side in (-1, 1):
        box(side * 0.51, -0.04, 0.3, 1.02, 0.8, 0.2, fabric, 0.07)
        with at(side * 0.51, 0.26, 0.46, tilt=-13):
            box(0, 0, 0, 1.02, 0.2, 0.56, fabric, 0.08)
            for x in (-0.3, 0, 0.3):
                for z in (0.22, 0.4):
                    ball(x, -0.1, z, (0.022, 0.012, 0.022), DEEP_TEAL, 10)
        box(side * 1.1, -0.02, 0.66, 0.11, 0.88, 0.045, OAK, 0.02)
        for y in (-0.36, -0.12, 0.12, 0.36):
            tube([(side * 1.08, y, 0.3), (side * 1.1, y, 0.66)], 0.019, OAK)
    throw(0.55, 0.5, [(0.5, 0.8), (0.47, 1.09), (0.24, 1.07), (0.13, 0.53), (0, 0.52), (-0.47, 0.54), (-0.47, 0.4), (-0.47, 0.17)],
          gingham(CREAM, CORAL))
    pillow(-0.76, 0, 0.71, 0.46, cloth(MUSTARD), 20)
    pillow(-0.42, -0.04, 0.67, 0.37, dots(CREAM, CORAL, 0.12), 0, roll=-7)


def golden_shell():
    velvet = cloth("#f4b23a")
    legs(1.75, 0.5, 0.2, BRASS, 0.03, 0.04)
    box(0, -0.02, 0.17, 2.1, 0.84, 0.16, cloth("#e39c28"), 0.08)
    box(0, -0.07, 0.3, 1.96, 0.8, 0.22, velvet, 0.105)
    for i in range(-7, 8):
        angle = i / 7 * 1.75
        x, y = 1.03 * np.sign(i) * abs(sin(angle)) ** 0.85 if abs(i) > 4 else i * 0.215, 0.33 - 0.0019 * abs(i) ** 3
        tube([(x * 0.95, y - 0.02, 0.32), (x * 1.05, y + 0.05, 0.98 - 0.0085 * i * i)], (0.125, 0.145), velvet, 18)
    pillow(-0.6, -0.02, 0.72, 0.44, cloth(DEEP_TEAL), 22)
    pillow(0.6, -0.02, 0.72, 0.44, floral(DEEP_TEAL, BLUSH, SAGE), -22)
    ball(0, 0.05, 0.69, (0.2, 0.1, 0.19), cloth(BLUSH), 24)
    ball(0, -0.05, 0.69, 0.025, BERRY)


def sagging_sofa():
    fabric = grimy("#8b96a3")
    book_pile(0.9, -0.3, 0, 2, 3)
    with at(0, 0, 0.06, roll=-2.5):
        box(0, 0, 0.05, 2.0, 0.82, 0.26, fabric, 0.06)
        box(0, 0.32, 0.1, 1.95, 0.22, 0.74, fabric, 0.1)
        for side in (-1, 1):
            with at(side * 0.92, 0, 0, roll=side * 7):
                box(0, 0, 0.05, 0.24, 0.86, 0.55, fabric, 0.1)
        with at(-0.42, -0.1, 0.28, roll=6, turn=5):
            box(0, 0, 0, 0.78, 0.72, 0.15, grimy("#9ca6b0"), 0.07)
            box(0.1, -0.1, 0.145, 0.24, 0.2, 0.01, gingham("#b9a98a", "#8f5546", 0.08))
        blotch(0.35, 0.21, 0.6, 0.17, "#5f5543", 3)
        for i in range(5):
            ball(0.28 + i * 0.035, 0.19, 0.6 + 0.03 * sin(i * 2), 0.045, "#e6dcc4", 10)
        tube([(0.45 + 0.05 * cos(t) + t * 0.002, -0.15 + 0.05 * sin(t), 0.3 + t * 0.011) for t in np.arange(0, 26, 0.5)], 0.008, STEEL, 5)


def drape(x, width, bottom, paint, gather=0):
    """Hangs from the pole, from x towards the window's middle; `gather` draws it back to a tie."""
    def place(u, v):
        pinch = 1 - gather * (np.exp(-((v - 0.38) / 0.3) ** 2) if v > 0.38 else 0.7 + 0.3 * np.exp(-((v - 0.38) / 0.12) ** 2))
        return x + width * u * pinch, -0.19 + 0.042 * sin(u * 9 * pi) * (1.1 - 0.4 * v), bottom + v * (2.56 - bottom)

    sheet(place, 46, 26, paint, (abs(width) * 3.2, (2.56 - bottom) * 2.6))
    if gather:
        with at(x + width * (1 - gather) / 2, -0.19, bottom + 0.38 * (2.56 - bottom), scale=(1, 0.45, 1)):
            hoop(0, 0, 0, abs(width) * (1 - gather) / 2 + 0.02, 0.03, MUSTARD)


def pole(paint):
    tube([(-1.3, -0.19, 2.58), (1.3, -0.19, 2.58)], 0.022, paint)
    for side in (-1, 1):
        ball(side * 1.32, -0.19, 2.58, 0.05, paint)


def tied_drapes():
    pole(BRASS)
    for side in (-1, 1):
        drape(side * 1.24, -side * 0.68, 0.06, cloth(CORAL), 0.58)
    plant(-0.35, -0.1, 0.87, 0.36, glaze(TEAL))
    plant(0.3, -0.1, 0.87, 0.5, CLAY, "spiky")


def daisy_valance():
    for side in (-1, 1):
        drape(side * 1.22, -side * 0.48, 0.3, floral(DEEP_TEAL, WHITE, SAGE))
    sheet(lambda u, v: ((u - 0.5) * 2.56, -0.27 + 0.02 * sin(u * 70) * (1 - v), 2.64 - (1 - v) * (0.2 + 0.13 * abs(sin(u * 5 * pi)))),
          121, 4, cloth(MUSTARD))
    box(0, -0.15, 2.62, 2.6, 0.3, 0.04, WHITE)
    vase(0, -0.1, 0.87, 0.48, glaze(WHITE), (MUSTARD, CORAL))


def striped_blinds():
    for x in (-0.66, 0, 0.66):
        for fold in range(4):
            box(x, -0.13 - fold * 0.014, 1.98 + fold * 0.07 + abs(x) * 0.12, 0.64, 0.06, 0.14 if fold < 3 else 0.36 - abs(x) * 0.12,
                stripes(WHITE, MUSTARD, 0.16), 0.028)
    box(0, -0.13, 2.5, 2.16, 0.2, 0.1, OAK)
    for i, x in enumerate((-0.65, 0, 0.65)):
        plant(x, -0.1, 0.87, 0.36, glaze((CORAL, WHITE, TEAL)[i]), ("trailing", "bush")[i % 2], i)


def boarded_window():
    for z, roll in ((1.25, 7), (1.85, -11)):
        with at(0, -0.11, z, roll=roll):
            box(0, 0, 0, 2.2, 0.03, 0.2, wood("#a3886a", (30, 2, 30)))
            for x in (-0.97, 0.97):
                ball(x, -0.015, 0.1, 0.016, IRON, 8)
    tube([(-1.25, -0.19, 2.58), (1.2, -0.19, 2.5)], 0.018, OLD_WOOD)
    sheet(lambda u, v: (-1.2 + u * 0.5, -0.19 + 0.035 * sin(u * 24), 2.56 - (1 - v) * (1.2 + 0.2 * sin(u * 19) - 0.5 * u)), 30, 6,
          grimy("#a39a8a"))


def carpet(picture):
    return Paint(picture=picture, grain=(55, 55, 55), mottle=0.2)


def round_sunburst():
    with at(scale=(1.15, 1, 1)):
        disc(0, 0, 0, 1.25, 0.022, carpet(sunburst_rug()), 72)


def fringed_kilim():
    box(0, 0, 0, 2.7, 2.1, 0.018, BERRY, 0.008)
    sheet(lambda u, v: ((u - 0.5) * 2.68, (v - 0.5) * 2.08, 0.019), 2, 2, carpet(kilim_rug()))
    for side in (-1, 1):
        for y in np.linspace(-1.02, 1.02, 36):
            tube([(side * 1.35, y, 0.01), (side * 1.45, y + 0.015 * sin(y * 40), 0.008)], 0.011, CREAM, 5)


def daisy_meadow():
    with at(scale=(1.15, 1, 1)):
        disc(0, 0, 0, 1.17, 0.024, carpet(meadow_rug()), 72)
        for i in range(24):
            disc(1.12 * cos(i * pi / 12), 1.12 * sin(i * pi / 12), 0, 0.16, 0.02 - i % 2 * 0.002, cloth(CREAM), 18)


def litter():
    newspapers(0.7, -0.6)
    newspapers(-0.5, -0.8, 2)
    bucket(0.15, -1.1)


def tea_table():
    legs(0.6, 0.6, 0.4, WALNUT, 0.035, 0.07)
    disc(0, 0, 0.39, 0.58, 0.055, OAK, 48)
    disc(0, 0, 0.445, 0.36, 0.004, WHITE)
    teapot(0.12, -0.08, 0.45, glaze(TEAL), 1.15)
    cup(-0.12, -0.36, 0.445, CORAL, 1.15)
    cup(0.4, 0.02, 0.445, MUSTARD, 1.15)
    vase(-0.22, 0.12, 0.445, 0.42, glaze(WHITE))


def travel_trunk():
    box(0, 0, 0.02, 1.1, 0.62, 0.3, glaze(NAVY), 0.03)
    box(0, 0, 0.32, 1.12, 0.64, 0.12, glaze(NAVY), 0.04)
    for side in (-1, 1):
        box(side * 0.33, 0, 0.015, 0.08, 0.655, 0.432, "#b9733c", 0.03)
        box(side * 0.33, -0.325, 0.26, 0.11, 0.02, 0.09, BRASS)
        for y in (-0.28, 0.28):
            for z in (0, 0.36):
                box(side * 0.52, y, z, 0.1, 0.1, 0.088, BRASS, 0.03)
    box(0, -0.32, 0.25, 0.1, 0.03, 0.12, BRASS)
    book_pile(-0.25, 0, 0.445)
    toy_car(-0.25, 0, 0.585, CORAL)
    fruit_bowl(0.24, 0, 0.445, glaze(WHITE))


def wheel_table():
    for z in (0.1, 0.29):
        hoop(0, 0, z, 0.33, 0.1, glaze(CORAL if z < 0.2 else CREAM))
    disc(0, 0, 0.38, 0.54, 0.04, glaze("#cfeeea"), 48)
    hoop(0, 0, 0.41, 0.54, 0.024, BRASS, 48)
    for i in range(12):
        tube([(0, 0, 0.42), (0.53 * cos(i * pi / 6), 0.53 * sin(i * pi / 6), 0.42)], 0.007, BRASS, 5)
    plant(0, 0.05, 0.425, 0.4, glaze(MUSTARD))
    book_pile(0.22, -0.27, 0.428, 2, 1)
    cup(-0.3, -0.2, 0.428, TEAL, 1.15)


def crate():
    with at(turn=14):
        box(0, 0, 0.02, 0.66, 0.46, 0.36, "#4f4234")
        for i in range(3):
            box(0, 0, 0.02 + i * 0.13, 0.72, 0.5, 0.1, OLD_WOOD)
            box(0, (i - 1) * 0.175, 0.38, 0.76, 0.15, 0.025, OLD_WOOD)
        cup(0.15, 0, 0.405, "#a9a08c")


def lampshade(profile, color, ribs=0):
    """Glows most in the middle, where the bulb is."""
    (r0, z0), (r1, z1) = profile
    for i in range(24):
        rim = [(r0 + (r1 - r0) * t, z0 + (z1 - z0) * t) for t in (i / 24, (i + 1) / 24)]
        lathe(0, 0, 0, rim, Paint(mix(color, "#fff6d0", sin((i + 2) / 28 * pi) ** 2 * 0.75), glow=1.05), ribs=ribs)


def fringed_lamp():
    lathe(0, 0, 0, smooth([(0, 0), (0.22, 0), (0.2, 0.05), (0.03, 0.08), (0.02, 0.5), (0.06, 0.6), (0.02, 0.7), (0.018, 1.5)]), BRASS)
    lampshade([(0.33, 1.46), (0.18, 1.88)], "#ffb765", 18)
    hoop(0, 0, 1.88, 0.185, 0.012, CORAL)
    hoop(0, 0, 1.46, 0.34, 0.012, CORAL)
    for i in range(22):
        ball(0.34 * cos(i * pi / 11), 0.34 * sin(i * pi / 11), 1.42, 0.02, CORAL, 8)
    lamp_light(0, 0, 1.66, 22)
    plant(0.05, -0.52, 0, 0.85, glaze(WHITE), "spiky")


def tripod_lamp():
    for i in range(3):
        tube([(0.32 * cos(i * 2.09), 0.32 * sin(i * 2.09), 0.02), (0, 0, 1.42)], (0.016, 0.026), WALNUT)
    hoop(0, 0, 0.7, 0.16, 0.012, BRASS)
    lampshade([(0.3, 1.42), (0.3, 1.8)], "#ffd28a")
    for z in (1.42, 1.49, 1.8):
        hoop(0, 0, z, 0.302, 0.014, DEEP_TEAL)
    lamp_light(0, 0, 1.62, 18)
    plant(0.08, -0.52, 0, 0.9, glaze(CORAL), "broad")


def globe_lamp():
    disc(0, 0, 0, 0.2, 0.06, glaze(WHITE))
    tube([(0, 0, 0), (0, 0, 1.5)], 0.018, BRASS)
    for turn, z in ((40, 1.3), (220, 1.55), (0, 1.85)):
        reach = 0.27 * (z < 1.8)
        with at(turn=turn):
            tube(smooth([(0, 0, z - 0.45), (reach, 0, z - 0.4), (reach, 0, z - 0.14)]), 0.014, BRASS)
            disc(reach, 0, z - 0.16, 0.06, 0.04, BRASS)
            ball(reach, 0, z, 0.14, Paint("#ffe9b0", glow=1.25), 24)
    lamp_light(0.1, -0.25, 1.65, 6)
    plant(0.05, -0.52, 0, 0.7, glaze(TEAL))


def forgotten_corner():
    carton(0, 0, 0, 0.62, 8)
    carton(0, 0, 0.45, 0.46, -14)
    plant(0.05, -0.6, 0, 0.85, grimy("#a97b5c"), "wilted")


def wing_chair():
    fabric = cloth(DEEP_TEAL)
    legs(0.62, 0.58, 0.2, WALNUT, 0.04, 0.03)
    box(0, 0, 0.18, 0.8, 0.76, 0.18, fabric, 0.05)
    box(0, -0.06, 0.34, 0.6, 0.68, 0.15, cloth(TEAL), 0.07)
    with at(0, 0.28, 0.3, tilt=-8):
        box(0, 0, 0, 0.74, 0.18, 0.86, cloth(TEAL), 0.085)
        for side in (-1, 1):
            box(side * 0.37, -0.08, 0.3, 0.11, 0.32, 0.5, fabric, 0.054)
            for z in (0.5, 0.68):
                ball(side * 0.13, -0.09, z, 0.02, BUTTER, 8)
    for side in (-1, 1):
        box(side * 0.37, -0.02, 0.2, 0.14, 0.72, 0.4, fabric, 0.05)
        tube([(side * 0.38, -0.3, 0.6), (side * 0.38, 0.2, 0.6)], 0.092, fabric, 16)
    cat(0.02, -0.1, 0.49)


def rocking_chair():
    for side in (-1, 1):
        x = side * 0.3
        tube([(x, y, 0.03 + 0.36 * y * y) for y in np.linspace(-0.5, 0.58, 12)], 0.026, WALNUT)
        tube([(x, -0.25, 0.06), (x * 1.1, -0.25, 0.66)], 0.024, WALNUT)
        tube([(x, 0.24, 0.06), (x, 0.26, 0.45), (x * 1.05, 0.42, 1.16)], 0.026, WALNUT)
        box(x * 1.1, -0.01, 0.66, 0.08, 0.64, 0.035, WALNUT)
    for x in np.linspace(-0.2, 0.2, 5):
        tube([(x, 0.26, 0.42), (x * 1.1, 0.4, 1.08)], 0.014, WALNUT)
    box(0, 0.405, 1.03, 0.64, 0.04, 0.13, WALNUT, 0.019)
    box(0, 0, 0.37, 0.66, 0.6, 0.045, WALNUT, 0.02)
    box(0, -0.02, 0.41, 0.58, 0.56, 0.08, gingham(CREAM, CORAL, 0.12), 0.039)
    pillow(0, 0.23, 0.72, 0.42, cloth(CORAL))
    cat(0.02, -0.08, 0.49, fur="#9b9aa6")
    basket(0.62, -0.1, 0, 0.18, 0.2)
    for i, color in enumerate((TEAL, MUSTARD, BERRY)):
        ball(0.62 + 0.08 * cos(i * 2.1), -0.1 + 0.08 * sin(i * 2.1), 0.23, 0.075, cloth(color))


def wicker_nest():
    basket(0, 0, 0, 0.32, 0.26)
    with at(0, 0, 0.3, tilt=30):
        for i in range(9):
            hoop(0, 0.1, 0.004 * i * i - 0.03, 0.2 + 0.042 * i, 0.024, mix("#d9a864", WHITE, 0.2 * (i % 2)))
        ball(0, 0.1, 0.13, (0.42, 0.42, 0.1), cloth(CREAM), 24)
        for i in range(11):
            ball(0.39 * cos(i * 0.571), 0.1 + 0.39 * sin(i * 0.571), 0.21, (0.14, 0.14, 0.1), cloth(CREAM))
    pillow(0.05, 0.2, 0.76, 0.38, zigzag(CORAL, CREAM, MUSTARD), tilt=-32)
    cat(0.02, -0.1, 0.5)


def moving_boxes():
    carton(0, 0, 0, 0.66, 10, True)
    carton(0.62, 0.15, 0, 0.4, -20)


def fill_shelf(x, z, width, seed):
    """Books to one side and an ornament to the other."""
    side = (-1, 1)[seed % 2]
    books(x - width / 2 if side > 0 else x - width * 0.08, -0.2, z, width * 0.58, seed)
    x += side * width * 0.3
    [lambda: toy_car(x, -0.24, z, CORAL), lambda: plant(x, -0.22, z, 0.28, glaze(WHITE)),
     lambda: book_pile(x, -0.22, z, 3, seed), lambda: clock(x, -0.22, z + 0.115, 0.1, BRASS)][seed % 4]()


def arched_bookcase():
    body = glaze(WHITE)
    slab([(-0.52, 0.1), (0.52, 0.1)] + [(x, z) for x, _, z in arc(0, 0, 1.6, 0.52, 0, 180)], -0.05, 0.02, CORAL)
    inner, outer = ([(r, 0.05)] + [(x, z) for x, _, z in arc(0, 0, 1.6, r, 0, 180)] + [(-r, 0.05)] for r in (0.49, 0.55))
    slab(outer + inner[::-1], -0.05, 0.32, body)
    box(0, -0.22, 0, 1.14, 0.38, 0.56, body)
    for side in (-1, 1):
        box(side * 0.26, -0.41, 0.08, 0.47, 0.03, 0.42, glaze(CREAM))
        ball(side * 0.08, -0.44, 0.32, 0.025, BRASS)
    for i, z in enumerate((0.56, 0.92, 1.28, 1.64)):
        box(0, -0.21, z - 0.03, 1.0, 0.3, 0.035, body)
        fill_shelf(0, z, 0.94 if i < 3 else 0.74, i)


def ladder_shelves():
    for side in (-1, 1):
        tube([(side * 0.52, -0.52, 0.02), (side * 0.52, -0.1, 2.0)], 0.028, WALNUT)
    for i, z in enumerate((0.3, 0.72, 1.14, 1.56)):
        depth = 0.46 - i * 0.055
        box(0, -0.05 - depth / 2, z - 0.04, 1.04, depth, 0.04, OAK)
        if i < 3:
            fill_shelf(0, z, 0.96, i + 4)
    plant(0.25, -0.2, 1.56, 0.42, glaze(MUSTARD), "trailing")
    framed(-0.2, 1.76, 0.34, 0.34, sea_picture(), WHITE, -0.12)


def cubby_cabinet():
    legs(0.95, 0.24, 0.2, WALNUT, y=-0.22)
    box(0, -0.06, 0.2, 1.14, 0.02, 1.14, DEEP_TEAL)
    for i in range(4):
        box(0, -0.22, 0.18 + i * 0.38, 1.2, 0.36, 0.04, OAK)
        box(-0.57 + i * 0.38, -0.22, 0.2, 0.04, 0.35, 1.14, OAK)
    for i in range(9):
        x, z = (i % 3 - 1) * 0.38, 0.22 + i // 3 * 0.38
        if i % 2:
            books(x - 0.16, -0.27, z, 0.32, i)
        elif i == 4:
            toy_car(x, -0.3, z, MUSTARD)
        else:
            box(x, -0.37, z + 0.005, 0.33, 0.04, 0.33, (CORAL, CREAM, TEAL, MINT, MUSTARD)[i // 2])
            ball(x, -0.4, z + 0.17, 0.024, BRASS)
    box(-0.22, -0.22, 1.36, 0.52, 0.22, 0.32, glaze(CORAL), 0.07)
    box(-0.3, -0.33, 1.42, 0.26, 0.015, 0.2, stripes(CREAM, "#c9a56c", 0.04))
    ball(-0.07, -0.33, 1.53, (0.05, 0.02, 0.05), BRASS)
    plant(0.33, -0.22, 1.36, 0.66, glaze(WHITE), "broad")


def broken_shelves():
    with at(roll=3):
        for side in (-1, 1):
            box(side * 0.48, -0.22, 0.02, 0.04, 0.32, 1.5, OLD_WOOD)
        for z, roll in ((0.12, 0), (0.55, 14), (1.02, -5), (1.5, 0)):
            with at(0, -0.22, z, roll=roll):
                box(0, 0, 0, 0.98, 0.3, 0.035, OLD_WOOD)
        cobweb(0.46, -0.37, 1.5, 0.42)
        jar(-0.2, -0.22, 0.155, 0.16, "#8d927c", OLD_WOOD)
    carton(0.05, -0.24, 1.53, 0.36, 6)


def fire(y, z, size=1):
    with at(0, y, z, scale=size):
        for turn in (18, -22):
            with at(turn=turn):
                tube([(-0.19, 0, 0.05), (0.19, 0, 0.06)], 0.045, "#5e3a24")
        for x, height in ((-0.12, 0.24), (0.12, 0.28), (0, 0.42)):
            for color, share, forward in (("#ff6a1e", 1, 0), ("#ffc23a", 0.7, 0.04), ("#fff3b0", 0.4, 0.075)):
                with at(x, -forward, 0.07, roll=x * 60, scale=(share, share * 0.6, height * share)):
                    lathe(0, 0, 0, smooth([(0, 0), (0.12, 0.2), (0.05, 0.6), (0, 1)]), Paint(color, glow=1.5), 12)
        lamp_light(0, -0.2, 0.25, 4, "#ff9a48")


def log_basket(x, y):
    basket(x, y, 0, 0.17, 0.24)
    for i in range(4):
        with at(x + 0.07 * cos(i * 1.6), y + 0.07 * sin(i * 1.6), 0.1, roll=9 * cos(i * 1.6)):
            disc(0, 0, 0, 0.05, 0.27 + 0.02 * i, WALNUT, 10)
            disc(0, 0, 0.268 + 0.02 * i, 0.04, 0.006, PINE, 10)


def brick_surround(light, dark, mortar, soot="#33231f"):
    box(0, -0.07, 0, 1.0, 0.06, 1.0, soot)
    box(0, -0.34, 0, 1.4, 0.64, 0.07, Paint(mortar, grain=(6, 6, 6)), 0.02)
    for row in range(9):
        z = 0.07 + row * 0.112
        opening = (0.36, 0.36, 0.36, 0.36, 0.33, 0.24, 0, 0, 0)[row]
        for start, end in ((-0.62, -opening), (opening, 0.62)):
            box((start + end) / 2, -0.22, z, end - start - 0.008 * bool(opening), 0.33, 0.112, mortar, 0.002)
            edges = [start, *(x for x in np.arange(-0.74 + row % 2 * 0.12, 0.7, 0.245) if start + 0.06 < x < end - 0.06), end]
            for i, (a, b) in enumerate(zip(edges, edges[1:])):
                box((a + b) / 2 * 1.02, -0.22, z, b - a - 0.008, 0.36, 0.1, mix(light, dark, (i * 3 + row * 2) % 5 / 4))


def brick_hearth():
    brick_surround("#e08558", "#bd5a3e", "#ecd9bd")
    box(0, -0.25, 1.07, 1.44, 0.44, 0.1, WALNUT, 0.02)
    fire(-0.26, 0.07, 1.15)
    candle(-0.55, -0.27, 1.17, 0.24)
    candle(-0.41, -0.3, 1.17, 0.17)
    plant(0.48, -0.29, 1.17, 0.36, glaze(TEAL), "trailing")
    toy_car(0, -0.3, 1.17, TEAL)
    clock(0, -0.02, 1.95, 0.3, WALNUT)
    log_basket(0.62, -0.82)


def tiled_mantel():
    stone = glaze(WHITE)
    box(0, -0.34, 0, 1.4, 0.64, 0.06, painted_tile(WHITE, NAVY, TEAL, 0.2))
    box(0, -0.15, 0, 1.1, 0.2, 1.0, painted_tile(WHITE, NAVY, TEAL, 0.17))
    slab([(-0.29, 0.06), (0.29, 0.06)] + [(x, z) for x, _, z in arc(0, 0, 0.46, 0.29, 0, 180)], -0.25, 0.01, "#33231f")
    tube([(0.3, -0.26, 0.06), *arc(0, -0.26, 0.46, 0.3, 0, 180), (-0.3, -0.26, 0.06)], 0.018, BRASS)
    for side in (-1, 1):
        lathe(side * 0.56, -0.28, 0.06, [(0.08, 0), (0.07, 0.9)], stone, ribs=10, rib_depth=0.15)
        box(side * 0.56, -0.22, 0.05, 0.2, 0.34, 0.14, stone)
    box(0, -0.22, 0.92, 1.32, 0.34, 0.18, stone)
    box(0, -0.24, 1.09, 1.46, 0.42, 0.06, stone, 0.025)
    fire(-0.35, 0.06)
    vase(-0.48, -0.26, 1.15, 0.45, glaze(NAVY), (BLUSH, WHITE, CORAL))
    candle(0.52, -0.26, 1.15, 0.24)
    candle(0.38, -0.3, 1.15, 0.17)
    with at(0, -0.02, 1.88, tilt=90):
        shine = path("M20 70L70 20M36 78L78 36", stroke=WHITE, width=5)
        disc(0, 0, 0, 0.3, 0.03, Paint(picture=ground("#c4e6ee") + shine))
        hoop(0, 0, 0.03, 0.3, 0.026, BRASS)
        for i in range(20):
            with at(turn=i * 18):
                tube([(0.32, 0, 0.02), (0.46 - i % 2 * 0.06, 0, 0.02)], (0.024, 0.008), BRASS, 6)


def enamel_stove():
    enamel = glaze(TEAL)
    box(0, -0.38, 0, 1.3, 0.72, 0.06, painted_tile(CREAM, CLAY, CORAL, 0.24))
    box(0, -0.06, 0, 1.3, 0.06, 1.25, painted_tile(CREAM, CLAY, CORAL, 0.25))
    box(0, -0.09, 1.25, 1.38, 0.16, 0.05, OAK)
    with at(0, 0, 0.05):
        legs(0.5, 0.3, 0.2, IRON, 0.04, 0.04, -0.38)
    box(0, -0.38, 0.22, 0.72, 0.48, 0.66, enamel, 0.09)
    box(0, -0.38, 0.86, 0.78, 0.54, 0.04, IRON)
    box(0, -0.615, 0.32, 0.54, 0.03, 0.46, BRASS)
    box(0, -0.625, 0.35, 0.48, 0.02, 0.4, "#3d2018")
    with at(0, -0.645, 0.35, scale=(1, 0.2, 1)):
        fire(0, 0, 0.78)
    tube(smooth([(0, -0.3, 0.9), (0, -0.3, 2.0), (0, -0.3, 2.3), (0, -0.08, 2.3)], 3), 0.085, IRON, 16)
    for z in (0.95, 1.5, 1.95):
        hoop(0, -0.3, z, 0.088, 0.014, BRASS)
    teapot(0.22, -0.48, 0.9, COPPER)
    plant(-0.5, -0.11, 1.3, 0.3, glaze(WHITE), "trailing")
    candle(0.5, -0.1, 1.3)
    log_basket(0.62, -0.9)


def cold_hearth():
    brick_surround("#93786a", "#6d5c54", "#8c857a", "#242022")
    with at(0, -0.25, 1.1, roll=4):
        box(0, 0, 0, 1.36, 0.4, 0.06, OLD_WOOD)
    ball(0, -0.32, 0.07, (0.28, 0.2, 0.08), grimy("#77726d"))
    cobweb(0.36, -0.41, 0.62, 0.36)
    for x, y, turn in ((0.3, -0.8, 30), (0.55, -0.74, -20)):
        with at(x, y, 0, turn):
            box(0, 0, 0, 0.23, 0.11, 0.09, grimy("#93786a"))


def radio_cabinet(body, grille):
    box(0, -0.24, 0.14, 0.84, 0.4, 0.52, body, 0.04)
    box(0, -0.24, 0.65, 0.88, 0.44, 0.03, body, 0.014)
    box(-0.14, -0.445, 0.22, 0.44, 0.02, 0.36, cloth(grille), 0.01)
    for x in (-0.3, 0.02):
        box(x, -0.45, 0.22, 0.025, 0.025, 0.36, body, 0.006)
    with at(0.24, -0.445, 0.46, tilt=90):
        disc(0, 0, 0, 0.085, 0.015, Paint(BUTTER, glow=0.6), 24)
        hoop(0, 0, 0.012, 0.085, 0.012, BRASS)
        tube([(0, 0, 0.02), (0.05, 0.045, 0.02)], 0.005, CORAL, 5)
    for x in (0.17, 0.31):
        with at(x, -0.445, 0.27, tilt=90):
            disc(0, 0, 0, 0.032, 0.04, BRASS, 14)


def walnut_radiogram():
    legs(0.7, 0.28, 0.16, WALNUT, 0.025, 0.03, -0.24)
    radio_cabinet(WALNUT, "#e9d5a8")
    box(0, -0.24, 0.68, 0.5, 0.26, 0.004, stripes(CREAM, WHITE, 0.04))
    vase(-0.24, -0.24, 0.68, 0.36, glaze(TEAL), (CORAL, BUTTER))
    framed(0.2, 0.82, 0.2, 0.26, flower_picture(), BRASS, -0.16, -8)


def teal_wireless():
    box(0, -0.22, 0, 0.86, 0.38, 0.05, "#6b4a30")
    box(0, -0.22, 0.04, 0.86, 0.38, 0.4, OAK, 0.02)
    for side in (-1, 1):
        box(side * 0.21, -0.415, 0.08, 0.4, 0.02, 0.32, OAK)
        ball(side * 0.05, -0.43, 0.3, 0.02, BRASS)
    with at(-0.08, 0, 0.44):
        box(0, -0.22, 0, 0.5, 0.26, 0.3, glaze(TEAL), 0.1)
        with at(-0.1, -0.352, 0.15, tilt=90):
            disc(0, 0, 0, 0.095, 0.012, cloth(CREAM), 28)
            for i in range(4):
                hoop(0, 0, 0.012, 0.02 + i * 0.022, 0.004, DEEP_TEAL, 20)
        with at(0.13, -0.352, 0.18, tilt=90):
            disc(0, 0, 0, 0.055, 0.012, Paint(BUTTER, glow=0.6), 20)
            hoop(0, 0, 0.01, 0.055, 0.01, WHITE)
        for x in (0.08, 0.18):
            with at(x, -0.352, 0.06, tilt=90):
                disc(0, 0, 0, 0.022, 0.03, CREAM, 12)
    plant(0.3, -0.22, 0.44, 0.3, glaze(CORAL), "trailing", 3)


def cathedral_radio():
    legs(0.44, 0.24, 0.4, PINE, 0.02, 0.03, -0.22)
    disc(0, -0.22, 0.38, 0.3, 0.04, PINE, 32)
    with at(0, 0, 0.42):
        outline = [(0.2, 0)] + [(x, z) for x, _, z in arc(0, 0, 0.24, 0.2, 0, 180)] + [(-0.2, 0)]
        slab(outline, -0.12, 0.2, wood("#a8663a"))
        inner = [(0.13, 0.12)] + [(x, z) for x, _, z in arc(0, 0, 0.26, 0.13, 0, 180)] + [(-0.13, 0.12)]
        slab(inner, -0.32, 0.01, cloth(BUTTER))
        for x in (-0.06, 0, 0.06):
            box(x, -0.33, 0.12, 0.014, 0.01, 0.24 - abs(x) * 1.2, WALNUT, 0.004)
        for x in (-0.1, 0, 0.1):
            with at(x, -0.32, 0.06, tilt=90):
                disc(0, 0, 0, 0.022, 0.03, CREAM, 12)
    basket(0.3, -0.25, 0, 0.12, 0.2)
    for i, color in enumerate((CORAL, TEAL)):
        ball(0.3 + 0.05 * (i * 2 - 1), -0.25, 0.21, 0.06, cloth(color))


def fiddle_fig():
    plant(0, 0, 0, 1.6, glaze(TEAL), "broad", 4)


def snake_plant():
    plant(0, 0, 0, 1.45, glaze(MUSTARD), "spiky", 5)


def kentia_palm():
    basket(0, 0, 0, 0.25, 0.34)
    with at(0, 0, 0.12):
        for i in range(9):
            with at(turn=i * 137.5 + 20):
                stem = smooth([(0, 0, 0.2), (0.1 + i * 0.012, 0, 0.9 + (i % 3) * 0.12), (0.32 + i * 0.02, 0, 1.2 + (i % 3) * 0.1)])
                tube(stem, 0.008, LEAF, 5)
                for j in range(5):
                    point = stem[int(len(stem) * (0.45 + j * 0.1))]
                    for side in (-1, 1):
                        with at(*point, turn=side * 70, roll=-30 + j * 9):
                            leaf(0.3 - j * 0.03, 0.06, 0.5, mix("#2f8f4a", "#8fd14f", (i + j) % 4 / 3))


def portrait(base, coat, hair, skin="#f4c9a2"):
    return Paint(picture=ground(base) + f'<ellipse cx="50" cy="104" rx="34" ry="40" fill="{coat}"/>'
                 + dot(50, 36, 21, hair) + dot(50, 44, 17, skin) + dot(44, 43, 1.8, INK) + dot(56, 43, 1.8, INK)
                 + path("M44 51Q50 56 56 51", stroke=INK, width=1.6))


def gallery_frames():
    framed(-0.22, 2.2, 0.26, 0.34, portrait(BUTTER, CORAL, "#8a5a3c"), OAK)
    framed(0.1, 2.27, 0.3, 0.26, portrait(SKY, NAVY, WHITE, "#eab890"), WALNUT)
    framed(0.09, 2.04, 0.18, 0.16, portrait(MINT, TEAL, "#5a3a28"), BRASS)


def oval_portrait():
    with at(0, -0.01, 2.2, tilt=90, scale=(0.8, 1, 1)):
        disc(0, 0, 0, 0.24, 0.02, portrait(BLUSH, "#6f4aa0", "#d9d9d9", "#f0c4a0"), 40)
        hoop(0, 0, 0.02, 0.24, 0.028, BRASS, 40)
    tube(smooth([(-0.09, -0.01, 2.38), (0, -0.01, 2.5), (0.09, -0.01, 2.38)]), 0.004, BRASS, 4)
    ball(0, -0.02, 2.5, 0.015, BRASS, 8)
    for side in (-1, 1):
        framed(side * 0.3, 2.14, 0.16, 0.2, portrait((CREAM, BUTTER)[side > 0], (SAGE, CORAL)[side > 0], "#7a4a2c"), WHITE)


def picture_ledge():
    box(0, -0.06, 2.02, 0.76, 0.12, 0.035, WHITE, 0.01)
    box(0, -0.12, 2.05, 0.76, 0.015, 0.03, WHITE, 0.005)
    for x, width, height, lean, face, frame in ((-0.23, 0.24, 0.3, -6, portrait(PEACH, TEAL, "#5a3a28"), WALNUT),
                                                (0.05, 0.2, 0.24, -7, portrait(SKY, CORAL, "#e0e0e0", "#eab890"), BRASS),
                                                (0.27, 0.16, 0.19, -8, portrait(MINT, MUSTARD, "#8a5a3c"), OAK)):
        with at(x, -0.03, 2.055, tilt=lean):
            framed(0, height / 2, width, height, face, frame)


def wicker_bed():
    basket(0, 0, 0, 0.27, 0.15)
    ball(0, 0, 0.12, (0.25, 0.25, 0.06), cloth(CORAL), 24)
    ball(0.22, -0.26, 0.06, 0.06, cloth(TEAL), 14)
    tube(smooth([(0.22, -0.26, 0.06), (0.3, -0.34, 0.01), (0.42, -0.3, 0.005)]), 0.004, TEAL, 4)
    with at(-0.3, -0.22, 0, turn=30):
        ball(0, 0, 0.03, (0.05, 0.03, 0.03), "#a9a6b0", 12)
        tube([(0.05, 0, 0.02), (0.1, 0.03, 0.005)], 0.004, BLUSH, 4)


def round_cushion_bed():
    with at(scale=(1, 0.9, 1)):
        disc(0, 0, 0, 0.3, 0.05, cloth(DEEP_TEAL), 36)
        hoop(0, 0, 0.1, 0.26, 0.075, cloth(TEAL), 36)
        ball(0, 0, 0.07, (0.22, 0.22, 0.04), dots(CREAM, TEAL, 0.1), 24)
    with at(0.32, -0.2, 0):
        lathe(0, 0, 0, [(0, 0), (0.08, 0), (0.1, 0.05), (0.09, 0.05), (0.07, 0.015), (0, 0.015)], glaze(CORAL), 20)
        disc(0, 0, 0.015, 0.07, 0.02, "#a86a3c", 14)


def crate_bed():
    with at(turn=8):
        box(0, 0, 0, 0.58, 0.42, 0.04, OAK)
        for side in (-1, 1):
            box(side * 0.27, 0, 0.03, 0.04, 0.42, 0.18, OAK)
            box(0, side * 0.19, 0.03, 0.58, 0.04, 0.12 + 0.06 * (side > 0), OAK)
        sheet(lambda u, v: ((u - 0.5) * 0.52, (v - 0.5) * 0.36, 0.09 + 0.025 * sin(u * 9) * sin(v * 7)), 10, 8,
              gingham(WHITE, MUSTARD), (2, 2))
        ball(0.1, 0.02, 0.11, 0.055, cloth(BERRY), 12)


def tufted_pouffe():
    lathe(0, 0, 0, smooth([(0, 0), (0.2, 0), (0.24, 0.07), (0.24, 0.26), (0.2, 0.33), (0, 0.34)]), cloth(MUSTARD), 36)
    for i in range(6):
        ball(0.12 * cos(i * pi / 3), 0.12 * sin(i * pi / 3), 0.325, 0.013, BRASS, 8)
    ball(0, 0, 0.34, 0.015, BRASS, 8)


def knitted_pouffe():
    lathe(0, 0, 0, smooth([(0, 0), (0.19, 0), (0.23, 0.1), (0.23, 0.21), (0.19, 0.3), (0, 0.31)]), cloth(CORAL), ribs=14,
          rib_depth=0.06)
    hoop(0, 0, 0.3, 0.1, 0.018, cloth(CREAM), 24)


def padded_footstool():
    legs(0.42, 0.28, 0.2, WALNUT, 0.022, 0.04)
    box(0, 0, 0.18, 0.54, 0.4, 0.06, WALNUT, 0.02)
    box(0, 0, 0.23, 0.52, 0.38, 0.12, gingham(CREAM, TEAL, 0.08), 0.055)
    for x in (-0.13, 0.13):
        ball(x, 0, 0.35, 0.014, DEEP_TEAL, 8)


ROOM = Room(
    name="LivingRoom", folder="assets/rooms/LivingRoom",
    camera=Camera((7.5, -8.7, 4.35), (1.72, -1.62, 0.9), 46.5), sunbeam=(0.86, -0.16, -0.44), windows=WINDOWS, shabby=as_found,
    groups=[("A Fresh Start", "It smells of fresh paint in here. Now for the soft things!"),
            ("Warm and Bright", "So cosy! All it needs is a quiet corner and a fire."),
            ("Home at Last", "We did it! This is a real home again.")],
    items=[
        Item("floor", "Floor", 0, 1, [honey_planks, walnut_herringbone, cream_diamonds], "Not a single creak!",
             (1.15, -1.6, 0), kind="floor", size=(3.2, 2.9, 0), centre=(2.7, -2.75, 0), swatch=(3.0, -1.5, 0), needs=["sofa"]),
        Item("walls", "Walls", 0, 1, [mint_stripes, peach_blossom, blue_fans], "Goodbye, cracks. Hello, colour!",
             (1.15, 0, 1.95), kind="walls", size=(3.0, 0, 1.3), centre=(1.9, 0, 1.15), swatch=(4.1, 0, 1.15), needs=["sofa"]),
        Item("rug", "Rug", 1, 1, [round_sunburst, fringed_kilim, daisy_meadow], "Boots off, everyone!",
             (-1.0, -0.05, 0), litter, "rug", (2.45, -2.3, 0), (2.8, 2.3, 0)),
        Item("curtains", "Curtains", 1, 1, [tied_drapes, daisy_valance, striped_blinds], "Just look at that sunshine!",
             (0, -0.2, 1.65), boarded_window, "hanging", (0, -2.1, 90), (2.5, 0.25, 1.9), (0, -0.13, 0.72)),
        Item("radio", "Radio", 1, 1, [walnut_radiogram, teal_wireless, cathedral_radio], "Grandma's favourite song!",
             (0.1, -0.3, 0.45), spot=(0, -2.1, 90), size=(0.9, 0.44, 0.82), centre=(0, -0.24, 0)),
        Item("photos", "Photos", 2, 1, [gallery_frames, oval_portrait, picture_ledge], "The whole family, together again.",
             (0, -0.05, 2.22), kind="hanging", spot=(0.5, 0, 0), size=(0.72, 0.12, 0.5), centre=(0, -0.04, 1.98)),
        Item("lamp", "Lamp", 1, 1, [fringed_lamp, tripod_lamp, globe_lamp], "What a lovely glow.",
             (0, 0, 1.1), forgotten_corner, spot=(0.5, -0.45, 0), size=(0.62, 0.62, 1.9),
             extras={"isVisualObjectOverriden": True, "objectOverride": {
                 "isSettingSaved": True, "visualObjectName": "lamp", "iconHandlePositionOffset": [10, 20, 0]}}),
        Item("plant", "Houseplant", 1, 1, [fiddle_fig, snake_plant, kentia_palm], "It's good to have something growing.",
             (0, 0, 1.3), spot=(3.44, -0.26, 0), size=(0.42, 0.42, 1.6)),
        Item("sofa", "Sofa", 0, 1, [coral_rolled, teal_teak, golden_shell], "No more springs in the back!",
             (0, -0.1, 0.6), sagging_sofa, spot=(2.15, -0.58, 0), size=(2.35, 0.95, 1.05), extras={"autoSelect": True}),
        Item("bookcase", "Bookcase", 2, 1, [arched_bookcase, ladder_shelves, cubby_cabinet], "Every book has a home again.",
             (0, -0.3, 1.1), broken_shelves, spot=(0, -4.06, 90), size=(1.18, 0.42, 2.0), centre=(0, -0.24, 0)),
        Item("fireplace", "Fireplace", 2, 1, [brick_hearth, tiled_mantel, enamel_stove], "Hear it crackle?",
             (0, -0.3, 0.8), cold_hearth, spot=(4.25, 0, 0), size=(1.42, 0.6, 1.3), centre=(0, -0.33, 0)),
        Item("bed", "Cat Bed", 2, 1, [wicker_bed, round_cushion_bed, crate_bed], "Sprocket will still pick the armchair.",
             (0, 0, 0.2), spot=(3.98, -1.08, -10), size=(0.66, 0.56, 0.26), needs=["armchair"]),
        Item("table", "Coffee Table", 1, 1, [tea_table, travel_trunk, wheel_table], "Just in time for tea.",
             (0, 0, 0.4), crate, spot=(2.45, -2.15, 0), size=(1.16, 1.0, 0.8), needs=["rug"]),
        Item("armchair", "Armchair", 2, 1, [wing_chair, rocking_chair, wicker_nest], "Sprocket has claimed it already!",
             (0, 0, 0.8), moving_boxes, spot=(1.75, -4.0, 76), size=(0.95, 0.9, 1.15)),
        Item("footstool", "Footstool", 2, 1, [tufted_pouffe, knitted_pouffe, padded_footstool], "Feet up, Grandpa!",
             (0, 0, 0.32), spot=(2.62, -3.3, 12), size=(0.5, 0.46, 0.36), needs=["armchair"]),
    ])
