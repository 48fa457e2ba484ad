"""Powerups and tools. Gold trim and a pale halo set them apart from the chips."""

import random

from kit import *


def halo():
    light = radial((.4, "#ffffff"), (.72, "#8ff0ff/.75"), (1, "#40c8ff/0"))
    return [fill(oval(64, 64, 64), light, opacity=.75), fill(polygon(star_points(64, 64, 66, 44, 12, 15)), light)]


def _nose(transform=None):
    return solid("M42 38C43 22 54 11 64 5C74 11 85 22 86 38Q64 43 42 38Z", RED,
                 glint("M50 31Q53 21 61 14", 3.5), paint=barrel(RED), depth=3, transform=transform)


def _fins(shape, transform=""):
    return [solid(shape, BLUE, depth=3, transform=f"{transform} {side}".strip() or None) for side in ("", mirrored())]


def _porthole(x, y, radius=13):
    return [solid(oval(x, y, radius), GOLD, depth=2.5, edge=1.8),
            fill(oval(x, y, radius * .64), linear(BLUE.shade, "#6ff0ff"), stroke=GOLD.ink, stroke_width=1.2),
            gloss(x - radius * .2, y - radius * .25, radius * .3, radius * .2)]


def _band(x, y, width, height, transform=None):
    return solid(box(x, y, width, height, 3), GOLD, paint=barrel(GOLD), depth=1.5, edge=1.6, transform=transform)


def rocket(degrees=0):
    t = f"{turned(degrees)} translate(-10.24 0) scale(1.16 1)"
    far = f"{t} matrix(1 0 0 -1 0 128)"
    return [_fins("M44 50 33 45Q29 44 30 49L36 64 30 79Q29 84 33 83L44 78Z", t),
            solid("M43 38H85Q90 64 85 90H43Q38 64 43 38Z", SNOW, paint=barrel(SNOW), depth=4, transform=t),
            _nose(t), _nose(far), _band(40, 36, 48, 8, t), _band(40, 36, 48, 8, far), _porthole(64, 64, 15)]


def rocket_half():
    t = "matrix(1 0 0 -1 0 128)"
    return [_fins("M44 70C28 78 21 94 23 116Q25 120 29 116L46 102Z", t),
            solid("M51 100H77L81 114H47Z", IRON, depth=2, transform=t),
            solid("M43 38H85Q91 72 81 104H47Q37 72 43 38Z", SNOW, fill(box(30, 92, 70, 14), barrel(RED)),
                  paint=barrel(SNOW), depth=4, transform=t),
            _nose(t), _band(40, 36, 48, 8, t), _porthole(64, 60)]


def bomb():
    casing = Material("#a4acf4", "#4c48b0", "#221c64", NIGHT.ink)
    ball = oval(60, 73, 47)
    belt = "M6 58Q44 112 112 92"
    return [tube("M85 35Q87 20 98 16", WOOD, 6),
            solid(box(45, 17, 30, 18, 5), GOLD, paint=barrel(GOLD), depth=2, transform=turned(33, 60, 73)),
            solid(ball, casing, glow(78, 108, 40, "#e070ff", .9, 24), line(belt, GOLD.ink, 24),
                  line(belt, GOLD.base, 21), line(belt, RED.base, 13), depth=8, edge=3),
            [stud(x, y, 2.8) for x, y in ((24, 76), (80, 96), (95, 95))],
            solid(star(52, 88, 23), GOLD, depth=3, edge=2), gloss(43, 46, 17, 9), sparkle(86, 58, 7)]


def disco_ball():
    dice = random.Random(4)
    colours = [RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK]

    def point(latitude, longitude):
        a, b = math.radians(latitude), math.radians(longitude)
        return 64 + 55 * math.cos(a) * math.sin(b), 64 + 55 * math.sin(a) + 9 * math.cos(a) * math.cos(b)

    def mirrors():
        for row in range(7):
            for column in range(7):
                a, b, step = -98 + row * 26.5, -91 + column * 26, 26
                m = colours[(2 * row + column + 7) % 8]
                corners = [point(a, b), point(a, b + step), point(a + 26.5, b + step), point(a + 26.5, b)]
                yield fill(polygon(corners, 2.5), linear(mix(m.light, m.base, dice.random() * .4), m.base, to=(.7, .7)),
                           stroke="#3c1670", stroke_width=1.3)

    ball = oval(64, 64, 52)
    return [solid(oval(64, 64, 56), GOLD, depth=3),
            inside(ball, fill(ball, PURPLE.base), group(mirrors(), transform=turned(-16)),
                   fill(ball, radial((0, "#ffffff/.55"), (.35, "#ffffff/0"), (.7, "#28085c/0"), (1, "#28085c/.7"),
                                     at=(.38, .32), radius=.72))),
            line(ball, GOLD.ink, 1.5), glint("M21 54Q27 28 52 20", 3.5), sparkle(41, 39, 19), sparkle(98, 88, 12),
            sparkle(104, 22, 10)]


def plane(degrees):
    t = turned(degrees)
    wing = Material("#a8fff0", "#1ccfc8", "#08849c", "#053c52")
    tips = [fill(box(x, 30, 8, 50), "#ffffff") for x in (19, 101)]
    return [solid("M64 94 88 102Q95 114 84 116H44Q33 114 40 102Z", wing, depth=3, transform=t),
            solid("M64 39 110 45C123 48 123 69 110 71L64 76 18 71C5 69 5 48 18 45Z", wing, tips, depth=5, transform=t),
            solid("M64 18C90 18 87 56 80 80L70 114Q64 122 58 114L48 80C41 56 38 18 64 18Z", YELLOW,
                  fill("M30 10H98V34Q64 42 30 34ZM40 92H88V100H40Z", RED.base), depth=6, transform=t),
            solid(oval(64, 61, 11, 16), BLUE, glint("M59 60Q59 53 63 51"), depth=3, edge=2, transform=t),
            solid("M64 15C50 7 33 8 33 15S50 22 64 15C78 7 95 8 95 15S78 22 64 15Z", SNOW, depth=2, edge=2, transform=t),
            solid(oval(64, 14, 7, 8), RED, depth=2, edge=2, transform=t)]


def saucer():
    lamps = zip((30, 58, 96, 134, 162), (116, 128, 133, 128, 116), (PINK, YELLOW, GREEN, YELLOW, PINK))
    return [glow(96, 152, 56, "#8ffff0", .9, 28), solid(oval(96, 138, 42, 17), GOLD, depth=4),
            solid(oval(96, 116, 86, 31), PURPLE, depth=6, edge=3), solid(oval(96, 103, 76, 21), STEEL, depth=4),
            [[glow(x, y + 2, 13, m.light), stud(x, y + 2, 6, m)] for x, y, m in lamps],
            solid(oval(96, 99, 45, 13), GOLD, depth=3),
            fill("M57 96C44 14 148 14 135 96Q96 114 57 96Z", radial("#f0ffff", "#bdf0ff", "#62c0f0", radius=.62),
                 stroke=BLUE.ink, stroke_width=2.6),
            glint("M65 68Q69 48 86 43", 4), glint("M30 102Q36 96 46 93", 3)]


def hammer(charged, degrees=0):
    t = turned(degrees, 128, 136)
    head, cheek, grip = (GOLD, PURPLE, PURPLE) if charged else (CORAL, STEEL, TEAL)
    wraps = line("".join(f"M108 {y}l40 -10" for y in range(184, 244, 13)), grip.ink, 2.4, opacity=.5)
    emblem = polygon([(136, 34), (110, 69), (125, 69), (119, 95), (147, 58), (131, 58)], 2) if charged else star(128, 66, 25)
    shaft = GOLD if charged else WOOD
    return [solid(box(115, 14, 26, 200, 9), shaft, paint=barrel(shaft), edge=4, transform=t),
            solid(box(110, 168, 36, 74, 13), grip, wraps, paint=barrel(grip), edge=4, transform=t),
            solid(box(107, 160, 42, 14, 6), GOLD, depth=3, edge=3, transform=t),
            solid(box(108, 100, 40, 18, 6), GOLD, depth=3, edge=3, transform=t),
            solid("M70 30Q128 18 186 30V98Q128 110 70 98Z", head, glint("M90 39Q128 32 166 39", 6, .7),
                  paint=barrel(head, (0, 1)), depth=8, edge=4, transform=t),
            [solid(box(x, 22, 30, 84, 12), cheek, glint(f"M{x + 10} 35V56", 5), paint=barrel(cheek, (0, 1)), edge=4,
                   transform=t) for x in (50, 176)],
            solid(emblem, SNOW._replace(ink=PURPLE.shade) if charged else GOLD, depth=3, edge=3, transform=t),
            charged and group(sparkle(60, 24, 20), sparkle(204, 112, 15), sparkle(84, 128, 10, "#fff4a4"), transform=t)]


def draw():
    resting = {"rocket": rocket(), "rocket_horizontal": rocket(-90), "bomb": bomb(), "disco_ball": disco_ball(),
               "missile": plane(45)}
    for name, picture in resting.items():
        sprite(name, halo(), picture)
    sprite("rocket_half", rocket_half())
    sprite("missile_flying", plane(180))
    sprite("saucer", saucer(), size=(192, 192))
    sprite("hammer", hammer(False), size=(256, 256))
    sprite("power_hammer", glow(128, 66, 112, "#ffe070", .8, 66), hammer(True), size=(256, 256))

    icons = {"bomb": [bomb(), glow(99, 16, 16, "#ffb030"), sparkle(99, 16, 13, "#fff8c0")], "rocket": rocket(45),
             "disco_ball": disco_ball(), "missile": plane(45),
             "hammer": placed(71, 72, .5, hammer(False, -35), centre=(128, 136)),
             "power_hammer": placed(71, 72, .5, hammer(True, -35), centre=(128, 136))}
    for name, picture in icons.items():
        save(f"art/ui/boosters/{name}", picture)
