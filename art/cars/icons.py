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
    gloss,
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
)

for name, picture in ICONS.items():
    save(f"art/cars/icons/{name}", shadowed(picture), size=(96, 96), view=(-4, -4, 136, 136))
