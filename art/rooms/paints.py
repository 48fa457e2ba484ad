"""The house's palette, its finishes, and the patterns and pictures, which are drawn as 100 x 100 SVGs."""

from math import cos, pi, sin
from random import Random

from shapes import Paint, mix

CREAM, WHITE, INK = "#fff1d6", "#fffaf0", "#3a3340"
TEAL, DEEP_TEAL, MINT, SKY, NAVY = "#1fa3a8", "#136b78", "#a5dcc6", "#9ad2ea", "#35568c"
CORAL, BLUSH, BERRY, PEACH = "#f2685a", "#f9b9a8", "#c23e5c", "#fbd0a2"
MUSTARD, BUTTER, LEAF, SAGE, CLAY = "#f7b733", "#ffe39a", "#4fa83d", "#8fbc86", "#d9774a"
BRASS = Paint("#ffc85a", metal=True)
STEEL = Paint("#e2e8ee", metal=True)
COPPER = Paint("#f59a62", metal=True)
IRON = Paint(INK, gloss=0.06)


def wood(color, grain=(3, 34, 34)):
    return Paint(color, gloss=0.035, grain=grain, mottle=0.3)


def cloth(color):
    return Paint(color, grain=(70, 70, 70), mottle=0.16)


def glaze(color):
    return Paint(color, gloss=0.09)


def grimy(color):
    return Paint(color, grain=(4, 4, 3), mottle=0.55)


OAK, WALNUT, PINE = wood("#d89a55"), wood("#8f5633"), wood("#efc58a")
OLD_WOOD, CARDBOARD = wood("#917a62"), grimy("#c29d6e")


def rect(x, y, width, height, fill, extra=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}" {extra}/>'


def dot(x, y, r, fill):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r}" fill="{fill}"/>'


def path(steps, fill="none", stroke="none", width=1):
    return f'<path d="{steps}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linecap="round"/>'


def ground(color):
    return rect(0, 0, 100, 100, color)


def blade(x, y, length, angle, fill):
    return (f'<path transform="translate({x:.2f} {y:.2f}) rotate({angle:.1f}) scale({length})" '
            f'd="M0 0Q.5 -.42 1 0Q.5 .42 0 0" fill="{fill}"/>')


def bloom(x, y, r, petal, heart, count=5):
    angles = [2 * pi * i / count for i in range(count)]
    return "".join(dot(x + r * cos(a), y + r * sin(a), r * 3.4 / count, petal) for a in angles) + dot(
        x, y, r * 0.55, heart)


def diamond(x, y, across, up, fill):
    return path(f"M{x - across} {y}L{x} {y - up}L{x + across} {y}L{x} {y + up}Z", fill)


def stripes(base, line, tile=0):
    return Paint(picture=ground(base) + rect(10, 0, 36, 100, line) + rect(70, 0, 6, 100, line), tile=tile)


def dots(base, spot, tile=0):
    return Paint(picture=ground(base) + dot(25, 25, 11, spot) + dot(75, 75, 11, spot), tile=tile)


def gingham(base, check, tile=0):
    half = 'opacity=".55"'
    return Paint(picture=ground(base) + rect(0, 0, 50, 100, check, half) + rect(0, 0, 100, 50, check, half), tile=tile)


def zigzag(base, a, b, tile=0):
    lines = (path(f"M-25 {y + 16}l25 -16 25 16 25 -16 25 16 25 -16 25 16", stroke=c, width=12)
             for y, c in ((14, a), (64, b)))
    return Paint(picture=ground(base) + "".join(lines), tile=tile)


def floral(base, petal, leaf, tile=0, heart=MUSTARD):
    sprigs = (blade(x, y, 23, turn, leaf) + blade(x, y, 21, turn + 135, leaf) + bloom(x, y, 7, petal, heart)
              for x, y, turn in ((25, 25, 20), (75, 75, -70)))
    return Paint(picture=ground(base) + "".join(sprigs) + dot(75, 25, 2.5, petal) + dot(25, 75, 2.5, petal), tile=tile)


def lemons(base, tile=0):
    fruit = (blade(x, y - 8, 17, -150, LEAF) + blade(x, y - 8, 15, -40, SAGE) + blade(x - 15, y - 3, 31, 14, MUSTARD)
             + dot(x, y + 1, 9.5, MUSTARD) + dot(x - 3, y - 2, 2.5, BUTTER) for x, y in ((25, 28), (75, 78)))
    return Paint(picture=ground(base) + "".join(fruit) + bloom(75, 25, 3, WHITE, MUSTARD), tile=tile)


def scallops(base, line, tile=0):
    fans = (path(f"M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0", base, line, 1.6) + rect(x - r + 1, y, 2 * r - 2, 50, base)
            for y, xs in ((0, (0, 100)), (50, (50,)), (100, (0, 100)), (150, (50,))) for x in xs for r in (50, 36, 22))
    return Paint(picture=ground(base) + "".join(fans), tile=tile)


def painted_tile(base, a, b, tile=0):
    corners = "".join(dot(x, y, 24, a) + dot(x, y, 17, base) + dot(x, y, 9, b) for x in (0, 100) for y in (0, 100))
    petals = "".join(blade(50, 50, 36 - 14 * (i % 2), i * 45, (a, b)[i % 2]) for i in range(8))
    joint = path("M0 0H100V100H0Z", stroke=mix(base, INK, 0.25), width=2.5)
    return Paint(picture=ground(base) + corners + petals + dot(50, 50, 5, MUSTARD) + joint, tile=tile, gloss=0.04)


def neglected(base, line, tile):
    return Paint(picture=stripes(base, line).picture, tile=tile, grain=(1.3, 1.3, 0.7), mottle=0.5)


def road_picture():
    car = (path("M36 78v-8q0 -4 6 -5l5 -9h14l7 9q8 1 8 6v7Z", CORAL) + path("M49 58h5v7h-9ZM56 58h4l5 7h-9Z", SKY)
           + "".join(dot(x, 78, 5, INK) + dot(x, 78, 2.2, CREAM) for x in (45, 67)))
    return Paint(picture=ground("#8fd6ee") + dot(76, 24, 11, BUTTER) + path("M0 55Q25 22 55 52T100 44V100H0Z", "#62b7a0")
                 + path("M0 66Q50 48 100 68V100H0Z", "#86c94f") + rect(0, 79, 100, 11, PEACH) + car)


def sea_picture():
    return Paint(picture=ground(PEACH) + dot(30, 50, 19, CORAL) + rect(0, 60, 100, 40, TEAL) + rect(0, 82, 100, 18, DEEP_TEAL)
                 + path("M62 20V66H40ZM65 30V66H82Z", WHITE) + path("M42 69H82L75 78H49Z", BERRY))


def fern_picture(base=CREAM, color=LEAF):
    leaves = (blade(50, y, 12 + y * 0.24, angle, color) for y in range(28, 84, 13) for angle in (-35, -145))
    return Paint(picture=ground(base) + path("M50 90V20", stroke=color, width=2) + blade(50, 28, 20, -90, color)
                 + "".join(leaves))


def flower_picture(base=BUTTER, petal=CORAL):
    return Paint(picture=ground(base) + path("M50 95V40", stroke=LEAF, width=3) + blade(50, 84, 30, -35, LEAF)
                 + blade(50, 80, 28, -150, LEAF) + bloom(50, 38, 17, petal, WHITE, 7))


def sunburst_rug():
    rings = "".join(dot(50, 50, r, c) for r, c in ((51, DEEP_TEAL), (47.5, CREAM), (45.5, TEAL), (35, CREAM)))
    beads = "".join(dot(50 + 40.3 * cos(i * pi / 16), 50 + 40.3 * sin(i * pi / 16), 1.7, BUTTER) for i in range(32))
    rays = "".join(blade(50 + 15 * cos(i * pi / 12), 50 + 15 * sin(i * pi / 12), 18, i * 15, (CORAL, MUSTARD)[i % 2])
                   for i in range(24))
    return rings + beads + rays + dot(50, 50, 14, TEAL) + bloom(50, 50, 7, CREAM, MUSTARD, 8)


def kilim_rug():
    field = ground(BERRY) + rect(3, 4, 94, 92, CREAM) + rect(10, 14, 80, 72, CORAL)
    edge = "".join(diamond(x, y, 3, 3.6, (NAVY, MUSTARD)[x // 7 % 2]) for x in range(8, 96, 7) for y in (9, 91))
    edge += "".join(diamond(x, y, 2.6, 4, (NAVY, MUSTARD)[y // 9 % 2]) for y in range(18, 86, 9) for x in (6.5, 93.5))
    medals = "".join(diamond(x, 50, 13 * s, 32 * s, c) for x in (24, 50, 76)
                     for s, c in ((1, CREAM), (0.85, NAVY), (0.55, MUSTARD), (0.28, BERRY)))
    return field + edge + medals + "".join(diamond(x, y, 4, 7, BUTTER) for x in (37, 63) for y in (25, 75))


def meadow_rug():
    chance, picture = Random(4), ground(CREAM) + dot(50, 50, 44, "#7dbb78") + dot(50, 50, 42.5, "#a9d694")
    for radius, count in ((34, 14), (19, 8), (0, 1)):
        for i in range(count):
            x, y = 50 + radius * cos(2 * pi * i / count), 50 + radius * sin(2 * pi * i / count)
            picture += "".join(blade(x, y, 8, chance.uniform(0, 360), "#4f9a55") for _ in range(3))
            picture += bloom(x, y, 2.7, (WHITE, BLUSH)[i % 2], MUSTARD, 6)
    return picture
