"""The icons of a car's world buttons and variations, in the style of the board. Run with plain python3."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[0] = str(Path(__file__).resolve().parents[1] / "board")

from kit import (
    BROWN,
    CORAL,
    CREAM,
    GOLD,
    GREEN,
    IRON,
    ORANGE,
    STEEL,
    TEAL,
    WOOD,
    YELLOW,
    Material,
    box,
    fill,
    glint,
    gloss,
    glow,
    group,
    line,
    linear,
    oval,
    polar,
    polygon,
    ring_of,
    save,
    shadowed,
    solid,
    sparkle,
    stud,
    tube,
    turned,
)

RUBBER = Material("#70747e", "#3c3e46", "#22232a", "#101116")
SIDE_VIEW = "M8 84C6 70 14 63 26 61 33 41 42 33 60 33 78 33 84 42 92 58 110 60 121 66 120 84Q120 91 113 91H15Q8 91 8 84Z"


def wrench():
    shape = "M55 13V33L64 39 73 33V13C94 22 94 50 73 59V108A9 9 0 0 1 55 108V59C34 50 34 22 55 13Z"
    return solid(shape, STEEL, fill(box(55, 70, 18, 50), CORAL.base), transform=turned(45))


def spray_can():
    mist = [
        solid(oval(x, y, r), TEAL, depth=2, edge=1.6)
        for x, y, r in ((82, 22, 5), (98, 12, 5), (100, 30, 7), (116, 20, 4), (113, 44, 5))
    ]
    can = [
        solid(box(44, 16, 18, 20, 4), CREAM, depth=2),
        solid(oval(53, 48, 24, 17), STEEL, depth=3),
        solid(box(27, 46, 52, 72, 8), TEAL, fill(box(27, 68, 52, 26), CREAM.base)),
    ]
    return [group(can, transform=turned(-10)), mist]


def car(*decor):
    windows = [
        fill(shape, "#cdeffb", stroke=TEAL.ink, stroke_width=2)
        for shape in ("M36 61Q41 48 48 46H56V61Z", "M62 46H73Q79 50 83 61H62Z")
    ]
    wheels = [[solid(oval(x, 90, 14), RUBBER, depth=2), solid(oval(x, 90, 7), CREAM, depth=2, edge=0)] for x in (33, 96)]
    return [solid(SIDE_VIEW, TEAL, *decor), windows, wheels]


def wheel(wall, dish, *decor):
    return [
        solid(oval(64, 64, 54), RUBBER),
        fill(oval(64, 64, 43), wall),
        solid(oval(64, 64, 33), dish, depth=3, edge=1.6),
        decor,
        solid(oval(64, 64, 11), STEEL, depth=3, edge=1.4),
    ]


def vents():
    return [fill(oval(x, y, 4), RUBBER.ink) for x, y in ring_of(64, 64, 23, 8)]


def spokes(count, color, width, lean=0):
    def spoke(angle, way):
        return "M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(64, 64, 10, angle + lean * way), *polar(64, 64, 30, angle))

    return [
        line("".join(spoke(360 * i / count, way) for i in range(count) for way in (-1, 1)), color, width),
        line(oval(64, 64, 32), STEEL.base, 4),
    ]


def seat(pleats):
    stripes = [fill(box(x, 24, 13, 70, 6), pleats) for x in (42, 57.5, 73)]
    return [
        solid(box(30, 10, 68, 80, 22), CORAL, stripes),
        solid(box(20, 80, 88, 34, 16), CORAL, fill(box(40, 82, 48, 14, 6), pleats)),
    ]


def suitcase():
    straps = [fill(box(x, 36, 10, 76), BROWN.shade) for x in (30, 88)]
    return [
        tube("M48 40V28Q48 22 54 22H74Q80 22 80 28V40", GOLD, 7),
        solid(box(10, 38, 108, 72, 12), WOOD, straps, fill(oval(64, 76, 12), TEAL.base)),
    ]


def surfboard():
    return solid(
        "M64 0C90 28 88 92 74 126H54C40 92 38 28 64 0Z", YELLOW, fill(box(58, 0, 12, 128), CORAL.base), transform=turned(42)
    )


def tree():
    tiers = [
        solid(polygon([(64, top), (64 + half, top + 48), (64 - half, top + 48)], 7), GREEN)
        for top, half in ((54, 50), (30, 40), (6, 30))
    ]
    return [solid(box(55, 96, 18, 24, 3), BROWN, depth=2), tiers]


def pumpkin():
    return [
        tube("M63 38Q63 22 74 16", GREEN, 9),
        [solid(oval(x, 74, rx, ry), ORANGE) for x, rx, ry in ((38, 28, 37), (90, 28, 37), (64, 24, 41))],
    ]


def churn():
    return [
        solid(
            "M48 24H80V40Q96 50 96 62V112Q96 118 90 118H38Q32 118 32 112V62Q32 50 48 40Z",
            STEEL,
            line("M32 66H96M32 104H96", STEEL.shade, 4),
        ),
        solid(box(42, 10, 44, 18, 7), CORAL, depth=3),
    ]


def swing(**attributes):
    return group(solid("M20 106C14 62 38 36 74 34V14L118 49 74 84V63C48 63 30 76 20 106Z", TEAL), **attributes)


def slide():
    return solid(
        polygon([(4, 64), (42, 28), (42, 50), (86, 50), (86, 28), (124, 64), (86, 100), (86, 78), (42, 78), (42, 100)], 4), TEAL
    )


def key():
    blade = "M56 52H72V116L64 124 56 116V108L48 102 56 96 48 88 56 82Z"
    return [
        solid(blade, GOLD, depth=3, transform=turned(-45)),
        solid(oval(64, 34, 28) + oval(64, 26, 9), GOLD, transform=turned(-45)),
    ]


def drill():
    chuck = [solid(box(10, 30, 22, 22, 5), IRON, depth=3), tube("M11 41H0", STEEL, 5)]
    body = solid(box(28, 20, 78, 38, 16), YELLOW, fill(box(90, 26, 8, 26, 3), RUBBER.base))
    grip = solid(polygon([(58, 50), (88, 50), (84, 104), (58, 104)], 8), RUBBER, line("M66 62V94", RUBBER.light, 3))
    return [grip, solid(box(44, 98, 54, 22, 7), YELLOW), body, chuck]


def welder():
    tip = polar(64, 68, 54, 40)
    torch = group(
        tube("M64 118V104", RUBBER, 12),
        solid(box(46, 56, 36, 52, 14), CORAL, line("M52 70H76M52 82H76M52 94H76", CORAL.shade, 4)),
        solid(box(55, 22, 18, 38, 5), STEEL, depth=3),
        solid(box(52, 10, 24, 16, 6), GOLD, depth=3),
        transform=turned(40, 64, 68),
    )
    rays = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(*tip, 14, a), *polar(*tip, 30, a)) for a in (0, 60, 120, 200, 260, 320))
    return [torch, glow(*tip, 34, "#fff4a4"), line(rays, GOLD.base, 5), sparkle(*tip, 20)]


def blaster():
    grains = [solid(oval(x, y, r), WOOD, depth=1, edge=1.2) for x, y, r in ((14, 60, 5), (8, 78, 4), (22, 84, 4), (6, 46, 3), (24, 70, 3))]
    return [
        tube("M92 104Q110 118 124 112", CORAL, 8),
        solid(polygon([(70, 66), (92, 66), (96, 108), (76, 108)], 6), STEEL),
        solid(box(32, 50, 74, 24, 10), STEEL, line("M48 56H96", STEEL.light, 3)),
        solid(box(26, 55, 12, 14, 3), IRON, depth=2),
        solid("M56 50L50 18Q50 10 58 10H90Q98 10 98 18L92 50Z", WOOD, fill(box(52, 22, 44, 8), WOOD.shade)),
        grains,
    ]


def motor():
    ribs = line("M52 62V96M72 62V96M92 62V96", CORAL.shade, 4)
    return [
        solid(oval(70, 30, 30, 10), IRON, depth=3),
        solid(box(28, 36, 90, 24, 10), STEEL, stud(42, 48), stud(104, 48), depth=3),
        solid(box(34, 56, 78, 48, 8), CORAL, ribs),
        tube("M24 66L24 100", RUBBER, 8),
        solid(oval(24, 64, 12), STEEL, depth=2, edge=1.6),
        solid(oval(24, 100, 16), IRON, depth=3),
        solid(oval(24, 100, 6), STEEL, depth=2, edge=1.4),
    ]


def door():
    glass = fill("M30 30H86Q98 30 98 44V60H30Z", "#cdeffb", stroke=TEAL.ink, stroke_width=2)
    return solid(
        "M26 18H90Q112 18 112 42V104Q112 114 102 114H26Q16 114 16 104V28Q16 18 26 18Z",
        TEAL,
        glass,
        gloss(88, 40, 8, 3),
        line("M30 74H98", TEAL.shade, 3),
        tube("M80 84H98", STEEL, 5),
    )


def battery():
    plus = line("M38 70H50M44 64V76", "#ffffff", 4)
    minus = line("M78 70H90", "#ffffff", 4)
    return [
        solid(box(28, 20, 18, 16, 4), CORAL, depth=3),
        solid(box(82, 20, 18, 16, 4), STEEL, depth=3),
        solid(box(14, 32, 100, 80, 12), IRON, fill(box(14, 32, 100, 18), TEAL.base), plus, minus),
    ]


def steering():
    return [
        tube("M64 64L22 76M64 64L106 76M64 64V108", STEEL, 9),
        tube(oval(64, 64, 46), WOOD, 14),
        solid(oval(64, 64, 15), CREAM, depth=3),
        solid(oval(64, 64, 6), GOLD, depth=2, edge=1.4),
    ]


GLASS = Material("#ffffff", "#bfe9f7", "#6fb8d6", "#1d5a74")


def windscreen():
    shape = "M30 26Q64 16 98 26L116 94Q64 108 12 94Z"
    return [
        solid(shape, GLASS, glint("M40 38L30 80", 5), glint("M54 34L48 56", 4), depth=3),
        tube("M40 96L86 58", IRON, 5),
        solid(oval(40, 96, 6), IRON, depth=2, edge=1.4),
    ]


def lamp():
    beams = [fill(polygon([(84, y0), (126, y1), (126, y2), (84, y3)], 3), GOLD.base, stroke=GOLD.shade, stroke_width=2)
             for y0, y1, y2, y3 in ((46, 26, 38, 54), (60, 58, 70, 68), (74, 90, 102, 82))]
    return [
        beams,
        solid(oval(52, 64, 44), STEEL),
        solid(oval(52, 64, 33), GOLD._replace(base="#fff8d8", light="#ffffff"), gloss(40, 50, 12, 7), depth=3, edge=1.6),
    ]


def grille():
    bars = line("".join(f"M24 {y}H104" for y in (52, 64, 76, 88)), IRON.base, 5)
    return [
        solid(box(12, 36, 104, 68, 28), STEEL, fill(box(22, 46, 84, 48, 20), IRON.shade), bars),
        solid(oval(64, 30, 14, 10), CORAL, depth=3),
        sparkle(100, 30, 12),
    ]


def shears():
    blade = "M66 66L28 10Q20 6 22 16L58 72Z"
    return [
        tube("M62 70Q42 92 26 116", CORAL, 14),
        tube("M66 70Q86 92 102 116", CORAL, 14),
        solid(blade, STEEL, depth=3),
        solid("M62 66L100 10Q108 6 106 16L70 72Z", STEEL, depth=3),
        solid(oval(64, 68, 7), GOLD, depth=2, edge=1.4),
    ]


def timber():
    def plank(x, y):
        grain = line(f"M{x + 16} {y + 8}Q{x + 50} {y + 3} {x + 90} {y + 10}", WOOD.shade, 2.5)
        return solid(box(x, y, 100, 24, 6), WOOD, grain, fill(oval(x + 94, y + 12, 5, 9), WOOD.light))
    return [plank(4, 78), plank(20, 50), plank(10, 22)]


def jack():
    handle = tube("M88 96L122 36", STEEL, 7)
    return [
        handle,
        tube("M118 42L124 31", CORAL, 11),
        solid(polygon([(30, 92), (44, 58), (56, 62), (50, 92)], 4), IRON, depth=3),
        solid(polygon([(28, 56), (78, 78), (72, 92), (22, 70)], 6), YELLOW),
        solid(box(16, 44, 34, 12, 4), STEEL, depth=3),
        solid(box(8, 86, 96, 18, 8), YELLOW, line("M20 95H92", YELLOW.shade, 3)),
        [solid(oval(x, 108, 10), RUBBER, depth=2) for x in (24, 86)],
    ]


def grinder():
    sparks = "".join(f"M{x0} {y0}L{x1} {y1}" for x0, y0, x1, y1 in ((40, 84, 14, 100), (44, 90, 26, 118), (34, 80, 6, 82), (48, 92, 46, 122)))
    return [
        line(sparks, GOLD.base, 4),
        solid(oval(40, 74, 30, 10), STEEL, fill(oval(40, 74, 8, 3), IRON.shade), depth=3, transform=turned(-30, 40, 74)),
        solid(box(46, 42, 30, 30, 8), IRON, depth=3),
        solid(box(64, 34, 60, 34, 16), YELLOW, line("M84 42V60M96 42V60", YELLOW.shade, 3)),
        tube("M62 34L50 16", RUBBER, 10),
        sparkle(16, 98, 12),
    ]


def exhaust():
    puffs = [solid(oval(x, y, r), STEEL._replace(base="#e8eef4"), depth=1, edge=1) for x, y, r in ((112, 44, 9), (120, 26, 7), (102, 24, 6))]
    return [
        tube("M10 40Q14 78 34 80", IRON, 12),
        solid(box(30, 64, 60, 34, 16), STEEL, line("M42 70V92M78 70V92", STEEL.shade, 3), gloss(52, 72, 10, 3, 0)),
        tube("M88 82H100", IRON, 12),
        solid(box(96, 70, 20, 22, 6), STEEL, fill(oval(112, 81, 4, 7), RUBBER.ink), depth=3),
        puffs,
    ]


def spray_gun(mist_colour):
    mist = [
        solid(oval(x, y, r), mist_colour, depth=2, edge=1.6)
        for x, y, r in ((96, 62, 6), (112, 52, 6), (114, 72, 8), (124, 60, 4))
    ]
    return [
        solid(box(44, 4, 34, 30, 8), STEEL, fill(box(44, 4, 34, 8, 4), mist_colour.base), depth=3),
        tube("M60 32V44", STEEL, 8),
        solid(box(20, 40, 66, 22, 10), STEEL, line("M30 48H74", STEEL.light, 3)),
        solid(box(84, 44, 12, 14, 3), IRON, depth=2),
        solid(polygon([(30, 58), (50, 58), (44, 112), (24, 112)], 7), IRON),
        tube("M52 66Q60 72 56 84", STEEL, 5),
        mist,
    ]


def coachline():
    return [
        solid(box(4, 30, 120, 72, 18), TEAL, fill(box(4, 58, 120, 6), CREAM.base), gloss(96, 44, 10, 3)),
        group(
            tube("M66 20L82 -6", WOOD, 9),
            solid(box(60, 20, 12, 14, 3), STEEL, depth=2),
            solid("M60 34H72L68 62Q66 66 64 62Z", BROWN, depth=2),
            transform=turned(36, 66, 60),
        ),
    ]


def radiator():
    fins = line("".join(f"M{x} 44V112" for x in range(28, 104, 10)), IRON.light, 3)
    return [
        tube("M112 58Q126 76 110 100", RUBBER, 10),
        solid(box(18, 38, 92, 80, 6), IRON, fill(box(24, 44, 80, 68, 3), IRON.shade), fins),
        solid(box(12, 22, 104, 22, 9), GOLD),
        solid(box(52, 8, 24, 16, 5), STEEL, depth=3),
    ]


def lettering():
    letter = "M40 104L64 24 88 104H72L67 86H61L56 104ZM64 50L59 72H69Z"
    return [
        solid(box(8, 12, 112, 104, 18), CORAL, gloss(28, 30, 10, 3)),
        solid(letter, CREAM, depth=3, edge=1.6),
        group(
            tube("M100 60L120 28", WOOD, 7),
            solid("M94 62L104 68 98 86Q94 90 92 84Z", BROWN, depth=2),
        ),
    ]


ICONS = dict(
    wrench=wrench(),
    paint=spray_can(),
    cargo=suitcase(),
    surfboard=surfboard(),
    tree=tree(),
    pumpkin=pumpkin(),
    churn=churn(),
    two_tone=car(fill(box(0, 20, 128, 46), "#fff3d0")),
    solid=car(gloss(100, 68, 12, 3, 12)),
    metallic=[
        car(fill(SIDE_VIEW, linear("#ffffff/.9", (0.52, "#ffffff/.3"), (0.54, "#08454f/.5"), "#ffffff/.3"))),
        sparkle(104, 46, 17),
        sparkle(22, 44, 11),
    ],
    wheel=wheel(RUBBER.base, STEEL, vents()),
    wheel_steel=wheel("#ffffff", CREAM, vents()),
    wheel_farm=wheel(RUBBER.base, CORAL, vents()),
    wheel_wire=wheel("#ffffff", IRON._replace(light="#454c58", base="#30343c"), spokes(12, "#f2f6fa", 1.4, 50)),
    wheel_sport=wheel(RUBBER.base, RUBBER, spokes(8, GOLD.base, 7)),
    seat=seat(CREAM.base),
    seat_plain=seat(CORAL.shade),
    open=swing(),
    close=swing(transform="translate(128 0) scale(-1 1)"),
    slide=slide(),
    engine=key(),
    stop=solid(box(24, 24, 80, 80, 16), CORAL),
    info=[solid(oval(64, 24, 13), TEAL, depth=3), solid(box(52, 46, 24, 70, 10), TEAL)],
    drill=drill(),
    welder=welder(),
    blaster=blaster(),
    motor=motor(),
    door=door(),
    battery=battery(),
    steering=steering(),
    windscreen=windscreen(),
    lamp=lamp(),
    grille=grille(),
    shears=shears(),
    timber=timber(),
    jack=jack(),
    grinder=grinder(),
    exhaust=exhaust(),
    primer=spray_gun(STEEL._replace(light="#eef0f2", base="#a9adb2", shade="#70757c")),
    coachline=coachline(),
    radiator=radiator(),
    lettering=lettering(),
)

for name, picture in ICONS.items():
    save(f"art/cars/icons/{name}", shadowed(picture), size=(96, 96), view=(-4, -4, 136, 136))
