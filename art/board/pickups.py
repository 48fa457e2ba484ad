"""Things to collect, feed and grow."""

from kit import *
from obstacles import bow

FUR = Material("#ffffff", "#fff6f4", "#d8b4cc", "#643458")
DOUGH = Material("#ffe4a4", "#eeb060", "#b86c28", "#582a0c")
COCOA = Material("#a86c48", "#643420", "#3c1c10", "#240e08")
CLAY = Material("#ffb484", "#e8763c", "#ac4420", "#58200e")
FELT = Material("#9c88e4", "#54409c", "#2a1c5c", "#140c30")
PUPIL = "#30182c"


def eye(x, y, radius):
    return [fill(oval(x, y, radius, radius * 1.25), PUPIL), fill(oval(x - radius * .3, y - radius * .45, radius * .42), "#ffffff")]


def ears():
    return [solid(oval(49, 32, 12, 26), FUR, fill(oval(49, 34, 5.5, 18), linear("#ffb4cc", "#f87ca8")), depth=3,
                  transform=f"{side} {turned(-13, 52, 56)}".strip()) for side in ("", mirrored())]


def bunny_head():
    return [ears(), solid("M64 41C88 41 98 58 98 72C98 88 82 94 64 94S30 88 30 72C30 58 40 41 64 41Z", FUR,
                          glow(40, 77, 10, "#ff88a8", .9), glow(88, 77, 10, "#ff88a8", .9)),
            eye(50, 66, 5), eye(78, 66, 5), fill("M59 72H69Q68 78 64 78T59 72Z", "#f4608c"),
            line("M55 81Q60 86 64 79Q68 86 73 81", FUR.ink, 1.8)]


def bunny(layers):
    if layers == 1:
        return [solid(oval(64, 101, 26, 20), FUR),
                [solid(oval(x, 112, 13, 10), FUR, fill(oval(x, 113, 6, 4.5), "#ffa4c0"), depth=3) for x in (40, 88)],
                bunny_head(), bow(64, 97, .52, TEAL)]
    paper, ribbon, top = (TEAL, CORAL, 88) if layers == 2 else (PURPLE, GOLD, 58)
    dots = fill("".join(oval(x + row % 2 * 9, y, 3) for row, y in enumerate(range(top + 8, 122, 12))
                        for x in range(18, 112, 18)), "#ffffff", opacity=.55)
    return [bunny_head() if layers == 2 else ears(),
            solid(box(18, top, 92, 122 - top, 8), paper, dots, fill(box(55, top, 18, 70), ribbon.base)),
            layers == 3 and shadowed(solid(box(11, 50, 106, 22, 7), paper, fill(box(54, 48, 20, 30), ribbon.base), depth=4)),
            bow(64, 99 if layers == 2 else 55, .72 if layers == 2 else .9, ribbon)]


def biscuit(y, rx, ry):
    return scallops([(64 + px * rx, y + py * ry) for px, py in ring_of(0, 0, 1, 11)], 1.1)


def cookie(layers):
    def chunks(y, squash):
        return [solid(polygon(ring_of(x, y + dy * squash, r, 5, x * 7), 3), COCOA, depth=2, edge=0) for x, dy, r in
                ((46, -24, 9), (80, -26, 7), (66, 0, 9), (34, 6, 7), (94, 4, 8), (52, 28, 8), (80, 28, 6.5))]

    if layers == 1:
        return [solid(biscuit(64, 49, 49), DOUGH, depth=8, edge=2.8), chunks(63, 1), glint("M27 48Q33 31 48 25", 3, .6)]
    if layers == 2:
        return [solid(biscuit(82, 53, 35), DOUGH, depth=6), solid(oval(64, 69, 52, 34), CREAM, depth=4, edge=1.6),
                solid(biscuit(51, 53, 36), DOUGH, depth=7), chunks(49, .68)]
    icing = "M14 42C14 10 114 10 114 42Q114 54 104 56Q102 72 92 62Q84 60 78 66Q70 80 62 66Q50 60 44 66Q34 72 30 58Q14 56 14 42Z"
    sprinkles = zip(((32, 38), (46, 50), (84, 50), (94, 36), (64, 54), (44, 30)), (YELLOW, SNOW, TEAL, SNOW, YELLOW, TEAL))
    return [solid(biscuit(94, 55, 28), COCOA), solid(oval(64, 83, 53, 27), CREAM, depth=3, edge=1.6),
            solid(biscuit(72, 55, 28), DOUGH), solid(oval(64, 60, 53, 27), CREAM, depth=3, edge=1.6),
            solid(biscuit(48, 55, 29), DOUGH), solid(icing, PINK._replace(base="#ff8cc8"), depth=4, edge=1.6),
            [line(f"M{x - 3} {y}h6", m.base, 3.4, transform=turned(x * 9, x, y)) for (x, y), m in sprinkles],
            solid(oval(66, 24, 13), RED, depth=3, edge=2), gloss(62, 19, 4.5, 3)]


def gingerbread():
    ginger = Material("#f8c078", "#d88438", "#9c4c18", "#4c2008")
    body = ("M45 52A26 25 0 1 1 83 52L104 52C120 54 119 75 104 76L86 78Q87 88 97 102C106 118 84 129 75 115L64 100 53 115"
            "C44 129 22 118 31 102Q41 88 42 78L24 76C9 75 8 54 24 52Z")
    icing = "M26 56l-3 4 4 4-4 4 3 4M36 100l2 5 5-1 2 5 5 0"
    return [solid(body, ginger, glow(47, 42, 8, "#ff6858"), glow(81, 42, 8, "#ff6858"), depth=6, edge=2.8),
            [line(icing, "#ffffff", 3.2, transform=t) for t in (None, mirrored())], eye(54, 31, 4), eye(74, 31, 4),
            line("M55 42Q64 51 73 42", "#ffffff", 3.4), bow(64, 60, .42, RED), stud(64, 78, 4.6, GREEN), stud(64, 90, 4.2, BLUE)]


def emblem(x, y, scale):
    """A winged wheel, as on a radiator badge."""
    feathers = [solid(box(6 + i * 9, 44 + i * 12, 50, 13, 6), GOLD, depth=3, edge=2, transform=t)
                for i in (2, 1, 0) for t in (None, mirrored())]
    return placed(x, y, scale, feathers, solid(oval(64, 62, 28), GOLD, depth=4), solid(oval(64, 62, 20), RED, depth=3, edge=1.4),
                  solid(star(64, 63, 16), CREAM, depth=2, edge=0))


def little_car(x, y, scale):
    return placed(x, y, scale,
                  solid("M10 84C8 68 20 64 32 62C40 36 82 34 94 60C112 62 120 70 118 84Z", RED),
                  fill("M41 61Q46 48 60 47V61ZM66 47Q80 48 85 61H66Z", "#c4f0ff", stroke=RED.ink, stroke_width=1.6),
                  [[solid(oval(wheel, 85, 13), NIGHT, depth=2, edge=2), stud(wheel, 85, 6.5, STEEL)] for wheel in (35, 93)],
                  stud(113, 72, 4))


def buried():
    return [solid(box(7, 7, 114, 114, 20), GOLD),
            fill(box(19, 19, 90, 90, 11), radial("#fffce0", "#7ce4e0", "#18a8b8", radius=.7), stroke=GOLD.ink, stroke_width=2),
            shadowed(little_car(64, 62, .76)), [stud(x, y, 3.4) for x in (16, 112) for y in (16, 112)], sparkle(96, 33, 10)]


def buried_tall():
    cup = "M27 48H101C103 100 92 128 72 136V160Q72 174 90 180V190H38V180Q56 174 56 160V136C36 128 25 100 27 48Z"
    return [[tube("M30 66C2 58 6 112 42 116", GOLD, 8, 2.4, t) for t in (None, mirrored())],
            solid(cup, GOLD, paint=barrel(GOLD), depth=6), solid(box(20, 38, 88, 15, 7), GOLD, depth=3),
            solid(box(49, 140, 30, 11, 5), GOLD, depth=3), solid(box(26, 188, 76, 46, 6), COCOA),
            solid(box(15, 228, 98, 19, 7), COCOA), emblem(64, 210, .5), solid(star(64, 90, 25), RED, depth=3, edge=2),
            little_car(64, 19, .56), glint("M37 62Q37 92 45 108", 4), sparkle(97, 58, 12)]


def monster_body(material):
    rim = []
    for i in range(44):
        angle = math.radians(i * 360 / 44)
        squareness = (abs(math.sin(angle)) ** 3.4 + abs(math.cos(angle)) ** 3.4) ** (1 / 3.4)
        rim.append(polar(128, 131, (121 if i % 2 else 109) / squareness, math.degrees(angle) + 2.5 * (i % 2)))
    fur = "".join(f"M{x} {y}q3 10 9 13q3 -5 3 -11" for x, y in ((32, 150), (50, 196), (206, 140), (118, 216), (184, 200), (120, 30)))
    return solid(polygon(rim, 7), material, glow(128, 186, 76, material.light, .8, 50),
                 line(fur, material.shade, 3, opacity=.7), depth=16, edge=4)


def monster_face(eating):
    horns = [solid("M58 52C38 46 28 28 34 8C46 22 62 24 78 30Q78 48 58 52Z", CREAM, edge=3.4, transform=t)
             for t in (None, mirrored(128))]
    cheeks = [glow(x, 136, 30 if eating else 22, "#ff6890", .85) for x in (58, 198)]
    if eating:
        return [horns, cheeks, line("M68 98Q92 70 116 98M140 98Q164 70 188 98", PUPIL, 9),
                line("M86 150Q107 172 128 156Q149 172 170 150M84 134Q74 150 84 166M172 134Q182 150 172 166", PUPIL, 7)]
    mouth = "M76 134Q128 146 180 134C184 176 156 200 126 200S72 176 76 134Z"
    return [horns, cheeks, [[solid(oval(x, 88, 31, 34), SNOW._replace(ink=PUPIL), edge=3), eye(x + look, 93, 15)]
                            for x, look in ((93, 5), (163, -5))],
            fill(mouth, linear("#3c0c28", "#841c40")),
            inside(mouth, solid(oval(127, 196, 36, 24), CORAL, edge=0),
                   fill("M88 130H112L104 158Q100 164 96 158ZM144 130H168L160 158Q156 164 152 158Z", "#ffffff")),
            line(mouth, PUPIL, 5)]


def hat_back():
    return [solid(oval(64, 61, 55, 17), FELT, depth=3), fill(oval(64, 60, 36, 9), linear("#08041c", "#1c1040"))]


def hat_front(band, starred=False):
    brim = "M9 61A55 17 0 0 0 119 61L100 60A36 9 0 0 1 28 60Z"
    return [solid("M29 70H99L100 113C100 126 28 126 28 113Z", FELT,
                  fill("M20 78Q64 92 108 78V96Q64 110 20 96Z", barrel(band)), paint=barrel(FELT), depth=4),
            line("M9 61A55 17 0 0 0 119 61", FELT.ink, 4.8), fill(brim, linear(FELT.base, FELT.light, FELT.base, FELT.base, to=(1, 0))),
            line("M28 60A36 9 0 0 0 100 60", FELT.light, 1.6), glint("M19 67Q30 73 48 75", 2, .6),
            starred and solid(star(64, 98, 18), GOLD, depth=2, edge=1.8)]


def pot(x):
    return [solid(polygon([(x - 15, 80), (x + 15, 80), (x + 11, 112), (x - 11, 112)], 4), CLAY, paint=barrel(CLAY), depth=3, edge=2),
            solid(box(x - 17, 70, 34, 17, 6), CLAY, depth=3, edge=2), fill(oval(x, 74.5, 13, 3.6), COCOA.shade)]


def flower():
    return [[solid("M64 64C30 44 36 9 64 9S98 44 64 64Z", PINK._replace(light="#ffffff", base="#ff9cd0"),
                   glow(64, 54, 24, PINK.shade, .8), depth=4, edge=3.4, transform=f"translate(0 3) {turned(degrees)}")
             for degrees in range(0, 360, 72)], solid(oval(64, 67, 19), GOLD, edge=3), gloss(58, 60, 7, 4)]


def coin():
    nut = fill(polygon(ring_of(64, 62, 23, 6, 30), 3) + oval(64, 62, 9), "#ffe96e", fill_rule="evenodd")
    return [solid(oval(64, 64, 43), GOLD), fill(oval(64, 63, 31), linear("#e88a10", "#ffc93a"), stroke="#d67f10", stroke_width=2),
            shadowed(nut, softness=.4, colour="#b05c08", opacity=1), glint("M29 54Q34 35 53 28"), sparkle(93, 35, 11)]


def draw():
    for layers in (1, 2, 3):
        sprite(f"bunny_{layers}", bunny(layers))
        sprite(f"cookie_{layers}", cookie(layers))
    sprite("more_moves", solid(scallops(ring_of(64, 64, 52, 12), .62), GOLD, depth=4),
           solid(oval(64, 64, 43), TEAL._replace(light="#48e0d4", base="#12acb0"), edge=2), glint("M29 54Q35 33 55 28"),
           sparkle(103, 27, 12))
    sprite("gingerbread", gingerbread())
    sprite("buried", buried())
    sprite("buried_tall", buried_tall(), size=(128, 256))
    sprite("monster_body", monster_body(TINTABLE), size=(256, 256))
    sprite("monster_face", monster_face(False), size=(256, 256))
    sprite("monster_face_eating", monster_face(True), size=(256, 256))
    sprite("monster", monster_body(PURPLE), monster_face(False), view=(-4, -2, 264, 264))
    sprite("badge", solid(oval(32, 32, 28), GOLD, depth=3, edge=2),
           fill(oval(32, 32, 22), linear("#0c2838", "#1c5068"), stroke=GOLD.ink, stroke_width=1.4), size=(64, 64))
    sprite("hat_back", hat_back())
    sprite("hat_front", hat_front(TEAL))
    sprite("hat_front_powerup", hat_front(CORAL, True))
    sprite("hat", hat_back(), placed(64, 63, .9, ears(), solid(oval(64, 64, 29, 22), FUR), eye(53, 59, 4), eye(75, 59, 4)),
           hat_front(TEAL))
    sprite("pots", [pot(x) for x in (26, 64, 102)], solid(box(5, 102, 118, 20, 6), TEAL, depth=4, edge=2),
           stud(14, 112), stud(114, 112))
    sprite("stem", tube("M16 45Q13 24 16 5", GREEN, 4, 1.4),
           [solid(shape, GREEN, depth=1.5, edge=1.2)
            for shape in ("M15 37Q2 37 2 23Q14 23 15 37Z", "M16 30Q30 30 30 15Q17 16 16 30Z")], size=(32, 48))
    sprite("flower", flower())
    sprite("coin", coin())
