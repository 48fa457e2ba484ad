"""The small things that make a room lived in, and the clutter of one that is not."""

from math import cos, pi, sin
from random import Random

from paints import *
from shapes import *

BOOK_COLORS = (CORAL, TEAL, MUSTARD, NAVY, CREAM, SAGE, BERRY, SKY)


def legs(width, depth, height, paint, radius=0.03, splay=0.04, y=0):
    for a in (-1, 1):
        for b in (-1, 1):
            top = (a * width / 2, y + b * depth / 2, height)
            tube([(top[0] + a * splay, top[1] + b * splay, radius * 0.6), top], (radius * 0.6, radius), paint)


def leaf(length, width, droop, color):
    """Grows from the origin along +x."""
    def place(u, v):
        across = (u - 0.5) * width * sin(pi * v**0.75) ** 0.8 if v < 1 else 0
        return v * length, across, abs(across) * 0.35 - droop * length * v * v

    sheet(place, 5, 9, Paint(color, gloss=0.04))


def pot(radius, paint):
    r = radius
    lathe(0, 0, 0, [(0, 0), (r * 0.7, 0), (r * 0.92, r * 0.7), (r, r * 1.4), (r * 1.1, r * 1.42), (r * 1.1, r * 1.65),
                    (r * 0.9, r * 1.65), (r * 0.9, r * 1.4)], paint)
    disc(0, 0, r * 1.3, r * 0.92, r * 0.15, "#5a3a28", 14)


def plant(x, y, z, size, pot_paint, kind="bush", seed=1):
    """About `size` tall. The kinds are bush, broad, spiky, trailing and wilted."""
    chance = Random(seed)

    def green():
        return mix("#2f8f4a", "#8fd14f", chance.random())

    with at(x, y, z, scale=size):
        pot(0.17 if kind in ("broad", "spiky", "wilted") else 0.27, pot_paint)
        for i in range({"bush": 46, "broad": 15, "spiky": 14, "trailing": 30, "wilted": 5}[kind]):
            with at(turn=i * 137.5):
                if kind in ("broad", "wilted"):
                    top, reach = 0.95 - i * 0.033, 0.04 + i * 0.009
                    is_dry = kind == "wilted"
                    stem = smooth([(0, 0, 0.2), (reach * 0.2, 0, top * 0.8), (reach, 0, top)])
                    tube(stem, 0.007, "#7d6a3c" if is_dry else LEAF, 5)
                    with at(reach, 0, top, roll=55 if is_dry else -48 + i * 4):
                        leaf(0.28, 0.1 if is_dry else 0.2, 0.45, "#a08a48" if is_dry else green())
                elif kind == "spiky":
                    with at(0.02 + i * 0.004, 0, 0.22, roll=-88 + i * 1.8):
                        leaf(0.85 - i * 0.028, 0.11, 0.08, green())
                else:
                    rise = 85 - i * 1.8
                    with at(0, 0, 0.44, roll=-rise), at(chance.uniform(0.08, 0.3), roll=15):
                        leaf(0.25, 0.19, 0.4, green())
        for vine in range(4 if kind == "trailing" else 0):
            with at(turn=-150 + vine * 38):
                for i in range(chance.randint(6, 12)):
                    with at(0.35, 0, 0.45 - i * 0.11, turn=(-65, 65)[i % 2], roll=45):
                        leaf(0.21, 0.17, 0.3, green())


def vase(x, y, z, size, paint, petals=(CORAL, WHITE, MUSTARD)):
    with at(x, y, z, scale=size):
        lathe(0, 0, 0, smooth([(0, 0), (0.13, 0), (0.24, 0.2), (0.07, 0.4), (0.13, 0.5)]), paint)
        for i in range(10):
            with at(0, 0, 0.35, turn=i * 137.5, roll=6 + i * 4.2):
                tube([(0, 0, 0), (0, 0, 0.55)], 0.009, LEAF, 4)
                ball(0, 0, 0.58, 0.04, MUSTARD if petals[i % len(petals)] != MUSTARD else "#7a4520", 8)
                for p in range(6):
                    ball(0.07 * cos(p * pi / 3), 0.07 * sin(p * pi / 3), 0.56, (0.05, 0.05, 0.025), petals[i % len(petals)], 8)
                with at(0, 0, 0.24, roll=-25):
                    leaf(0.24, 0.11, 0.4, LEAF)


def books(x, y, z, width, seed=1, height=0.26):
    """A row that starts at x."""
    chance, end = Random(seed), x + width
    while x < end - 0.04:
        thick, tall, color = chance.uniform(0.04, 0.07), height * chance.uniform(0.72, 1), chance.choice(BOOK_COLORS)
        box(x + thick / 2, y, z, thick - 0.003, 0.19, tall, color, 0.008)
        for band in (0.2, 0.75):
            box(x + thick / 2, y - 0.094, z + tall * band, thick * 0.7, 0.006, 0.016, BUTTER, 0.002)
        x += thick


def book_pile(x, y, z, count=3, seed=0):
    for i in range(count):
        with at(x, y, z + i * 0.046, turn=(i * 23 + seed * 9) % 34 - 17):
            box(0, 0, 0, 0.27 - i * 0.02, 0.19, 0.045, BOOK_COLORS[(i + seed) % 8], 0.006)
            box(0.004, -0.004, 0.009, 0.268 - i * 0.02, 0.188, 0.027, WHITE, 0.002)


def cup(x, y, z, color, size=1):
    with at(x, y, z, scale=size):
        disc(0, 0, 0, 0.075, 0.012, glaze(WHITE), 18)
        lathe(0, 0, 0.01, [(0.025, 0), (0.045, 0.025), (0.052, 0.075), (0.045, 0.075), (0.044, 0.06)], glaze(color), 16)
        disc(0, 0, 0.06, 0.045, 0.012, "#8a4a22", 12)
        tube(arc(0.055, 0, 0.05, 0.022, -100, 100, 7), 0.007, glaze(color), 6)


def teapot(x, y, z, paint, size=1):
    with at(x, y, z, scale=size, turn=30):
        ball(0, 0, 0.085, (0.105, 0.105, 0.09), paint, 22)
        disc(0, 0, 0.162, 0.05, 0.016, glaze(WHITE), 16)
        ball(0, 0, 0.19, 0.017, BRASS, 8)
        tube(smooth([(-0.08, 0, 0.06), (-0.15, 0, 0.07), (-0.14, 0, 0.14), (-0.18, 0, 0.16)]), (0.026, 0.012), paint)
        tube(arc(0.11, 0, 0.095, 0.052, -110, 110, 10), 0.011, paint)


def fruit_bowl(x, y, z, paint, fruit=(CORAL, MUSTARD, "#9ccf45")):
    lathe(x, y, z, smooth([(0, 0), (0.08, 0), (0.15, 0.04), (0.18, 0.11), (0.15, 0.07), (0, 0.03)]), paint)
    for i in range(6):
        reach = 0.085 * (i < 5)
        ball(x + reach * cos(i * 1.26), y + reach * sin(i * 1.26), z + 0.11 + 0.06 * (i == 5), 0.052, glaze(fruit[i % len(fruit)]))


def candle(x, y, z, height=0.2):
    lathe(x, y, z, [(0, 0), (0.045, 0), (0.012, 0.03), (0.02, height * 0.4), (0.01, height * 0.5), (0.03, height * 0.6)], BRASS, 14)
    tube([(x, y, z + height * 0.6), (x, y, z + height * 1.3)], 0.015, WHITE)
    ball(x, y, z + height * 1.3 + 0.04, (0.012, 0.012, 0.026), Paint("#ffc94a", glow=2), 8)


def jar(x, y, z, height, filling, lid=OAK):
    disc(x, y, z, 0.062, height, glaze(filling), 18)
    disc(x, y, z + height * 0.3, 0.064, height * 0.35, WHITE, 18)
    disc(x, y, z + height, 0.056, 0.03, lid, 18)


def plate(x, y, z, radius, color):
    """Stands on its rim."""
    with at(x, y, z + radius, tilt=80):
        for i, (share, shade) in enumerate(((1, color), (0.74, WHITE), (0.3, color))):
            disc(0, 0, i * 0.003, radius * share, 0.012, glaze(shade), 24)


def clock(x, y, z, radius, rim):
    with at(x, y, z, tilt=90):
        disc(0, 0, 0, radius, 0.05, WHITE)
        hoop(0, 0, 0.04, radius, radius * 0.14, rim)
        for hour in range(12):
            ball(radius * 0.7 * cos(hour * pi / 6), radius * 0.7 * sin(hour * pi / 6), 0.05, radius * 0.05, INK, 6)
        tube([(0, 0, 0.055), (radius * 0.45, radius * 0.4, 0.055)], radius * 0.04, INK, 5)
        tube([(0, 0, 0.055), (-radius * 0.35, radius * 0.25, 0.055)], radius * 0.05, CORAL, 5)


def framed(x, z, width, height, picture, frame=OAK, y=0, roll=0):
    """Centred on (x, z) of a wall."""
    with at(x, y, z, roll=roll):
        box(0, -0.015, -height / 2, width, 0.02, height, WHITE, 0.002)
        card(0, -0.028, -height / 2 + 0.06, width - 0.12, height - 0.12, picture)
        for side in (-1, 1):
            box(side * width / 2, -0.025, -height / 2, 0.05, 0.05, height, frame)
            box(0, -0.026, side * height / 2 - 0.025, width + 0.05, 0.052, 0.05, frame)


def bunting(start, end, z):
    count = round((end - start) / 0.24)
    cord = [(start + (end - start) * t, -0.03, z - 0.36 * (end - start) * t * (1 - t)) for t in np.linspace(0, 1, count + 1)]
    tube(cord, 0.007, WHITE, 5)
    for i, ((x0, _, z0), (x1, _, z1)) in enumerate(zip(cord, cord[1:])):
        tip = ((x0 + x1) / 2 + (z1 - z0) * 0.6, (z0 + z1) / 2 - 0.22)
        slab([(x0 + 0.015, z0), tip, (x1 - 0.015, z1)], -0.03, 0.003, (CORAL, BUTTER, TEAL, WHITE, MUSTARD)[i % 5])


def toy_car(x, y, z, color, size=1):
    with at(x, y, z, scale=size):
        box(0, 0, 0.025, 0.3, 0.12, 0.07, glaze(color), 0.034)
        box(-0.02, 0, 0.06, 0.16, 0.105, 0.09, glaze(color), 0.04)
        box(-0.02, 0, 0.098, 0.11, 0.11, 0.032, glaze(SKY))
        for wheel in (-0.09, 0.09):
            ball(wheel, -0.055, 0.033, (0.034, 0.018, 0.034), INK, 12)
            ball(wheel, -0.068, 0.033, (0.017, 0.008, 0.017), WHITE, 8)


def cat(x, y, z, turn=0, fur="#f2a04a"):
    """Curled up and asleep."""
    coat = Paint(picture=ground(fur) + rect(0, 0, 34, 100, mix(fur, "#8a3c14", 0.4)), tile=0.08)
    with at(x, y, z, turn, scale=1.2):
        ball(0.02, 0.02, 0.08, (0.18, 0.14, 0.1), coat, 22)
        tube(smooth([(0.17, 0.04, 0.04), (0.23, -0.1, 0.04), (0.1, -0.17, 0.035), (0, -0.16, 0.035)]), (0.035, 0.028), coat)
        ball(-0.01, -0.16, 0.035, 0.031, WHITE)
        with at(-0.11, -0.09, 0.1, roll=-10, tilt=-15):
            ball(0, 0, 0, (0.092, 0.078, 0.072), fur, 20)
            ball(0, -0.058, -0.022, (0.042, 0.028, 0.027), WHITE)
            ball(0, -0.084, -0.008, 0.009, CORAL, 8)
            for side in (-1, 1):
                with at(side * 0.05, 0, 0.045, roll=side * 22):
                    lathe(0, 0, 0, [(0.036, 0), (0.02, 0.04), (0, 0.065)], fur, 10)
                tube(arc(side * 0.039, -0.071, 0.022, 0.016, 200, 340, 6), 0.004, INK, 4)
                ball(side * 0.04, -0.06, -0.07, (0.028, 0.04, 0.022), WHITE, 10)


def basket(x, y, z, radius, height, color="#d9a864"):
    disc(x, y, z, radius * 0.9, height * 0.8, mix(color, INK, 0.4))
    rows = round(height / 0.034)
    for i in range(rows):
        hoop(x, y, z + 0.02 + i * 0.034, radius * (0.9 + 0.1 * i / rows), 0.02, mix(color, WHITE, 0.22 * (i % 2)), 22)


def carton(x, y, z, size, turn=0, is_open=False):
    with at(x, y, z, turn, scale=size):
        box(0, 0, 0, 1, 0.8, 0.72, CARDBOARD, 0.02)
        box(0.22, -0.4, 0.16, 0.3, 0.01, 0.2, "#e9dfc8", 0.002)
        if not is_open:
            box(0, 0, 0.5, 0.16, 0.81, 0.225, "#dcc49a", 0.004)
            return
        box(0, 0, 0.715, 0.92, 0.72, 0.01, "#54402c", 0.002)
        for angle, reach, width in ((0, 0.4, 1), (90, 0.5, 0.8), (180, 0.4, 1), (270, 0.5, 0.8)):
            with at(turn=angle), at(0, -reach, 0.72, tilt=50 + angle / 9):
                box(0, 0, 0, width, 0.02, 0.32, CARDBOARD, 0.005)


def bucket(x, y, z=0):
    tin = Paint("#a9b2b5", metal=True)
    lathe(x, y, z, [(0, 0), (0.13, 0), (0.17, 0.3), (0.16, 0.3), (0.14, 0.2)], tin)
    disc(x, y, z + 0.19, 0.15, 0.02, glaze("#6e97a3"))
    hoop(x, y, z + 0.3, 0.17, 0.012, tin)
    tube(arc(x, y, z + 0.29, 0.175, 0, 180, 12), 0.007, IRON, 5)


def newspapers(x, y, count=3):
    lines = "".join(rect(c, r, 38, 3, "#9a948a") for r in range(30, 92, 8) for c in (8, 54))
    page = Paint(picture=ground("#e3dccb") + rect(8, 8, 84, 13, "#6c665f") + lines)
    for i in range(count):
        with at(x + 0.2 * sin(i * 2.4), y + 0.17 * cos(i * 2.4), 0.022 + i * 0.004, turn=i * 67 + 20):
            sheet(lambda u, v: ((u - 0.5) * 0.32, (v - 0.5) * 0.42, 0.025 * abs(u - 0.5)), 3, 2, page)


def cobweb(x, y, z, size, start=180):
    """A quarter of a web, spreading from the point."""
    spokes = arc(0, 0, 0, size, start, start + 90, 5)
    with at(x, y, z):
        for spoke in spokes:
            tube([(0, 0, 0), spoke], 0.004, "#efece4", 4)
        for share in (0.3, 0.58, 0.86):
            for a, b in zip(np.array(spokes), np.array(spokes[1:])):
                tube([a * share, (a + b) * share * 0.45, b * share], 0.0035, "#efece4", 4)


def blotch(x, y, z, size, paint, seed):
    """A ragged patch on a wall."""
    chance = Random(seed)
    reach = [(i * pi / 8, size * chance.uniform(0.68, 1)) for i in range(16)]
    slab([(x + r * cos(a), z + 0.75 * r * sin(a)) for a, r in reach], y, 0.003, paint)
