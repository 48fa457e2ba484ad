"""The valley behind the board. Detail keeps to the edges, and the middle is haze and sky."""

import random

from kit import *
from obstacles import daisy, tuft
from pickups import little_car

LEAVES = Material("#c8ec6c", "#62b848", "#287c48", "#185438")
BLOSSOM = Material("#fff0f0", "#ffb4c4", "#dc7498", "#a04c78")
HAZE = "#c4e8e0"


def hazy(material, distance):
    return Material(*(mix(colour, HAZE, distance) for colour in material))


def cloud(x, y, scale):
    puffs = ((-95, 8, 30), (-52, -14, 44), (6, -34, 56), (62, -8, 42), (104, 10, 28))
    shape = "".join(oval(x + dx * scale, y + dy * scale, r * scale) for dx, dy, r in puffs) + oval(x, y + 16 * scale, 122 * scale, 24 * scale)
    return group(fill(shape, linear("#ffffff", "#ffffff", "#d8ecfc")), opacity=.92,
                 filter=relief(Material("#ffffff", "#ffffff", "#c4dcf8", None), 13 * scale))


def hill(ridge, top, bottom):
    return [fill(f"{ridge}V730H-10Z", linear((0, top), (.45, bottom))), line(ridge, mix(top, "#ffffe0", .45), 3, opacity=.7)]


def foliage(dice, x, y, radius, material):
    def clump(cx, cy, r, m):
        rim = [polar(cx, cy, r * dice.uniform(.9, 1.05), degrees) for degrees in range(0, 360, 36)]
        return fill(scallops(rim, .62), radial(m.light, m.base, m.shade, at=(.35, .15), radius=.95))

    deep = Material(material.base, mix(material.base, material.shade, .6), material.shade, None)
    return [[clump(x + dx * radius, y + dy * radius, r * radius, m) for dx, dy, r, m in (
        (.5, .25, .52, deep), (-.05, .38, .5, deep), (.38, -.28, .52, material), (-.52, .18, .5, material),
        (-.15, -.42, .55, material), (.08, .08, .42, material))],
        radius > 60 and [fill(oval(*polar(x - radius * .15, y - radius * .15, radius * dice.uniform(.1, .8), dice.uniform(0, 360)),
                                   radius * .04, radius * .024), material.light, opacity=.7) for _ in range(26)]]


def tree(dice, x, y, radius, material, distance=0):
    bark = hazy(BROWN, distance)
    trunk = placed(x, y, radius / 100, fill("M-20 0Q-8 -20 -10 -120H10Q8 -20 22 0Q0 8 -20 0Z", barrel(bark)), centre=(0, 0))
    return [glow(x + radius * .3, y, radius * 1.1, LEAVES.ink, .4 * (1 - distance), radius * .2), trunk,
            foliage(dice, x, y - radius * 1.45, radius, hazy(material, distance))]


def workshop():
    roof = "M-92 -78 -58 -134H58L92 -78Z"
    return [glow(16, 2, 130, LEAVES.ink, .5, 16), fill(box(34, -152, 18, 40, 2), "#c87858"),
            fill(box(-78, -84, 156, 84), linear("#d8b488", (.25, "#fff0d0"), "#fce0b0")),
            fill(roof, linear("#ff9478", "#e05448"), stroke="#c84440", stroke_width=3),
            inside(roof, line("M-90 -116H90M-90 -97H90", "#c84440", 2, opacity=.5)),
            fill("M-60 0V-40Q-60 -64 -26 -64T8 -40V0Z", linear("#38c4c0", "#14909c"), stroke="#b87840", stroke_width=4),
            line("M-58 -14H6M-58 -28H6M-58 -42H6", "#0c7484", 1.6),
            fill(box(28, -58, 34, 30, 3), "#a8e0f8", stroke="#b87840", stroke_width=4), line("M45 -58V-28", "#b87840", 2.5),
            stud(0, -106, 13)]


def balloon():
    envelope = "M0 -50C52 -50 48 10 12 40H-12C-48 10 -52 -50 0 -50Z"
    return [line("M-11 40 -7 54M11 40 7 54", BROWN.base, 1.4), fill(box(-9, 53, 18, 12, 3), BROWN.base),
            solid(envelope, CORAL, fill(oval(0, -5, 25, 52), CREAM.base), fill(oval(0, -5, 9, 52), TEAL.base), edge=0, depth=7)]


def fence(x, y, count, slope):
    rails = "".join(f"M{x - 10} {y - h}l{count * 34} {number(count * 34 * slope)}" for h in (16, 38))
    posts = [(x + i * 34, y + i * 34 * slope) for i in range(count)]
    return shadowed(line(rails, "#e8d8c0", 7),
                    [fill(polygon([(px - 9, py), (px - 9, py - 50), (px, py - 62), (px + 9, py - 50), (px + 9, py)], 3),
                          linear("#ffffff", "#f0e0c8", to=(1, 0))) for px, py in posts], colour=LEAVES.ink, opacity=.35)


def draw():
    dice = random.Random(11)
    rays = [fill(polygon([(210, 110), polar(210, 110, 1100, a), polar(210, 110, 1100, a + 7)]),
                 linear("#fffbe0/.2", "#fffbe0/0", to=(1, 1))) for a in (96, 114, 133, 152)]
    road = "M858 428C760 450 1010 470 930 512C850 556 470 570 330 730H800C820 640 1090 590 1030 506C990 456 800 452 872 428Z"
    meadow = [(dice.choice((dice.uniform(0, 340), dice.uniform(900, 1280))), dice.uniform(630, 720)) for _ in range(70)]
    save("textures/board/backdrop",
         fill(box(0, 0, 1280, 720), linear((0, "#3ca4ec"), (.3, "#8cd4f8"), (.55, "#fff2d4"))),
         glow(210, 110, 380, "#f0ffff", .8), glow(210, 110, 150, "#fff8b8"), glow(210, 110, 70, "#ffffff"),
         cloud(420, 150, .8), cloud(900, 90, .6), cloud(1170, 230, .95), cloud(60, 270, .7), cloud(690, 280, .5),
         placed(1040, 130, .8, balloon(), centre=(0, 0)),
         hill("M-10 370Q70 300 140 322T300 300Q360 280 440 340T640 350Q740 290 820 316T1000 300Q1080 270 1160 330T1290 340",
              "#9cc4e8", "#d4ece8"),
         hill("M-10 400Q160 340 340 392T700 402T1020 384T1290 392", "#90d0b4", "#c0e8b8"),
         fill(oval(560, 440, 250, 26), linear("#d8f8ff", "#78ccf0")), glint("M430 436h70M540 446h110M620 431h50", 2, .7),
         [tree(dice, x, y, r, LEAVES, .5) for x, y, r in ((300, 404, 15), (332, 410, 11), (770, 424, 13), (800, 420, 17),
                                                           (960, 404, 14), (990, 400, 18), (120, 384, 14))],
         hill("M-10 450Q150 410 340 456T720 458Q860 410 1020 430T1290 420", "#a8dc70", "#68bc58"),
         hill("M-10 540Q200 480 460 548T900 560T1290 520", "#9cd858", "#4ca848"),
         fill(road, linear("#fcecc4", "#e8c088"), stroke="#c8dc78", stroke_width=5),
         line("M980 500C990 570 660 590 570 730", "#fff8e4", 5, stroke_dasharray="26 26", opacity=.8),
         tree(dice, 1215, 470, 44, LEAVES, .15), placed(1120, 482, .8, workshop(), centre=(0, 0)),
         glow(975, 545, 50, LEAVES.ink, .45, 8), little_car(972, 520, .72),
         tree(dice, 250, 500, 44, BLOSSOM, .12), tree(dice, 170, 486, 34, LEAVES, .2), rays,
         fence(20, 622, 9, .12), fence(1010, 660, 9, -.14),
         tree(dice, 34, 640, 150, LEAVES), tree(dice, 1270, 650, 124, BLOSSOM),
         [[tuft(x, y, .7), daisy(x + 6, y - 18, 5 + (y - 630) / 18, dice.choice(("#ffffff", "#ffffff", "#ffb4cc", "#ffe878")))]
          for x, y in sorted(meadow, key=lambda spot: spot[1])],
         foliage(dice, 30, 730, 100, LEAVES), foliage(dice, 1250, 740, 100, LEAVES),
         fill(box(0, 0, 1280, 720), linear((.72, "#0c3850/0"), (1, "#0c3850/.2"))), size=(1280, 720))
