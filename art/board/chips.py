"""The eleven chips, each with a silhouette of its own, and the sweets that monsters eat."""

from kit import *

EDGE = 3


def heart(m):
    shape = "M64 31C72 12 101 9 113 30C127 56 100 93 70 112Q64 116 58 112C28 93 1 56 15 30C27 9 56 12 64 31Z"
    return [solid(shape, m, glow(66, 84, 30, "#ff7a5c", .7, 20), depth=10, edge=EDGE),
            gloss(35, 36, 16, 10), gloss(87, 30, 9, 5, -12, .7), fill(oval(21, 55, 2.8), "#ffffff", opacity=.7)]


def leaf(m):
    shape = "M108 13Q114 13 114 20C118 76 98 113 56 113C30 113 14 97 14 71C14 30 52 11 108 13Z"
    veins = "M26 101Q58 72 95 32M46 82Q40 66 43 51M46 82Q62 88 78 85M67 61Q63 49 66 37M67 61Q80 66 93 62"
    return [tube("M30 97 16 112", m, 9, EDGE),
            solid(shape, m, fill("M20 108Q62 70 112 14H130V130H20Z", m.shade, opacity=.25),
                  line(veins, m.shade, 4.5, transform="translate(1 1.8)"), line(veins, "#d4fc8c", 3.6),
                  depth=9, edge=EDGE),
            fill("M23 62C27 38 50 24 78 21C52 30 36 42 29 63Q25 68 23 62Z", "#ffffff", opacity=.85)]


def drop(m):
    shape = "M59 11Q64 6 69 11C84 29 110 47 110 75C110 101 89 117 64 117C39 117 18 101 18 75C18 47 44 29 59 11Z"
    return [solid(shape, m, glow(69, 92, 34, "#6ff0ff", .95, 22), depth=9, edge=EDGE),
            gloss(44, 53, 21, 9, -54), fill(oval(31, 78, 3.6), "#ffffff", opacity=.8),
            glint("M97 80Q94 99 76 105", 3.5, .55)]


def puffy_star(m):
    points = star_points(64, 68, 68, 35)
    creases = [fill(polygon([(64, 66), points[i], points[i + 1]]), m.shade, opacity=.3) for i in range(0, 10, 2)]
    return [solid(polygon(points, 15), m, creases, glow(60, 60, 30, "#fffcc8", .9), depth=8, edge=EDGE),
            gloss(57, 33, 13, 4.5, -60), gloss(30, 53, 11, 4, -8)]


def cut_gem(m, outer, inner, rounding, twinkle):
    shape, table = polygon(outer, rounding), polygon(inner)
    return [line(shape, m.ink, 2 * EDGE), inside(shape, fill(shape, m.base), facets(outer, inner, m)),
            fill(table, linear(m.shade, m.base, m.light, to=(.6, 1)), stroke=m.light, stroke_width=1.6),
            inside(table, fill("M0 108 108 0H128L0 128ZM0 134 134 0H140L0 140Z", "#ffffff", opacity=.33)),
            sparkle(*twinkle, 14)]


def amethyst(m):
    outer = [(38, 13), (90, 13), (109, 33), (109, 95), (90, 115), (38, 115), (19, 95), (19, 33)]
    inner = [(64 + (x - 64) * .58, 63 + (y - 64) * .62) for x, y in outer]
    return cut_gem(m, outer, inner, 6, (41, 36))


def trillion(m):
    outer = [(55, 13), (73, 13), (119, 94), (109, 111), (19, 111), (9, 94)]
    inner = [(64 + (x - 64) * .52, 72 + (y - 73) * .52) for x, y in outer]
    return cut_gem(m, outer, inner, 7, (54, 43))


def nut(m):
    outer, inner = ring_of(64, 64, 57, 6, 30), ring_of(64, 62, 44, 6, 30)
    shape = polygon(outer, 9)
    return [line(shape, m.ink, 2 * EDGE), inside(shape, fill(shape, m.base), facets(outer, inner, m)),
            solid(polygon(inner, 5), m, depth=3, edge=0),
            fill(oval(64, 62, 23), linear(m.shade, "#ffdc98")),
            fill(oval(64, 62, 17.5), linear(m.ink, "#b43c06")),
            inside(oval(64, 62, 17.5), [line(oval(64, y, 19, 14), m.base, 2.2, opacity=.7) for y in (74, 81, 88)]),
            glint("M29 56 45 29H62", 4), sparkle(44, 27, 10)]


def shell(m):
    rim = [polar(64, 72, 53, degrees) for degrees in (-100, -60, -20, 20, 60, 100)]
    shape = f"M58 108L{scallops(rim, .66)[1:].rsplit('A', 1)[0]}L70 108Z"
    ribs = "".join(f"M64 106Q{number(64 + (x - 64) * .7)} {number(y * .5 + 44)} {number(x)} {number(y)}"
                   for x, y in rim[1:-1])
    return [solid(box(39, 92, 50, 22, 9), m, depth=4, edge=EDGE),
            solid(shape, m, glow(64, 102, 44, "#ffc8b8", .7), line(ribs, m.shade, 3.4),
                  line(ribs, "#ffffff", 2, transform="translate(2.6 0)"), depth=7, edge=EDGE),
            sparkle(36, 40, 10)]


def acorn(m):
    cap = Material("#b07c4c", "#7c4826", "#4e2812", m.ink)
    scales = "".join(f"M{x + row % 2 * 9} {26 + row * 10}q9 13 18 0" for row in range(3) for x in range(1, 112, 18))
    return [tube("M64 26Q63 15 73 11", cap, 8, EDGE),
            solid("M23 54H105C107 88 88 106 70 113Q64 120 58 113C40 106 21 88 23 54Z", m,
                  glow(64, 58, 60, m.ink, .6, 16), depth=9, edge=EDGE),
            solid("M14 54C14 14 114 14 114 54Q114 64 100 64Q64 68 28 64Q14 64 14 54Z", cap,
                  line(scales, cap.ink, 2, opacity=.55), depth=6, edge=EDGE),
            gloss(40, 83, 12, 5, 58, .75), glint("M24 44Q31 32 48 29", 3.5, .55)]


def button(m):
    holes = ring_of(64, 63, 17, 4, 45)
    return [solid(oval(64, 64, 52), m, depth=8, edge=EDGE),
            fill(oval(64, 63, 36), linear(m.shade, m.base, "#ff8ade"), stroke=linear(m.ink + "/.6", m.light),
                 stroke_width=3),
            [fill(oval(x, y, 7), m.ink) for x, y in holes],
            tube("M52 51 76 75M76 51 52 75", CREAM._replace(ink=m.shade), 6, 1), glint("M21 54Q27 27 53 20", 5)]


def gear(m):
    teeth = [polar(64, 64, radius, 45 * tooth + offset) for tooth in range(8)
             for radius, offset in ((41, -15), (55, -10), (55, 10), (41, 15))]
    return [solid(polygon(teeth, 4), m, depth=5, edge=EDGE), fill(oval(64, 63, 28), linear(m.shade, m.light)),
            solid(oval(64, 63, 20), m, depth=3, edge=1.2), fill(oval(64, 63, 10), m.ink),
            glint("M31 54Q36 36 54 30", 3.5)]


def sweet(m):
    end = "M38 64 10 42Q4 50 9 56Q3 64 9 72Q4 78 10 86Z"
    tilt = turned(-35)
    stripes = line("M42 30Q62 60 40 96M70 28Q90 62 68 100", "#ffffff", 9, opacity=.7)
    return [[solid(end, m, line("M36 64 12 56M36 64 12 72", m.shade, 2), depth=3, edge=EDGE, transform=t)
             for t in (tilt, turned(145))],
            solid(oval(64, 64, 38, 34), m, stripes, depth=9, edge=EDGE, transform=tilt), gloss(50, 46, 14, 7)]


CHIPS = dict(zip(CHIP_COLOURS, (heart, leaf, drop, puffy_star, amethyst, nut, shell, trillion, acorn, button, gear)))


def chip(colour):
    return CHIPS[colour](CHIP_COLOURS[colour])


def draw():
    for colour, material in CHIP_COLOURS.items():
        sprite(f"chip_{colour}", chip(colour))
        sprite(f"chip_{colour}_shadow", silhouette(placed(64, 64, .97, chip(colour))))
        sprite(f"monster_chip_{colour}", sweet(material))
    sprite("monster_chip_shadow", silhouette(placed(64, 64, .97, sweet(RED))))
    corners = {"green": (90, 38), "yellow": (38, 38), "blue": (90, 88), "red": (40, 90)}
    sprite("chip_any", [placed(*at, .6, chip(colour)) for colour, at in corners.items()])
    sprite("monster_chip_any", placed(46, 40, .68, sweet(BLUE)), placed(84, 62, .68, sweet(YELLOW)),
           placed(52, 88, .68, sweet(RED)))
    sprite("chip_box", solid(box(6, 6, 116, 116, 22), TINTABLE, depth=5, edge=2))
    sprite("feather",
           solid("M102 20C108 52 92 74 78 82L66 80 70 88C58 96 46 98 36 94C30 78 34 62 44 50L50 58 51 43C64 30 82 22 102 20Z",
                 TINTABLE, line("M52 76 48 64M64 62 62 46M78 46 77 34M58 70 76 72M72 54 90 54", "#bcbcbc", 2), depth=4),
           tube("M25 107Q52 74 84 40", TINTABLE, 3, 1.2))
