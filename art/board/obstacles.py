"""Things in the way. Layer 1 is the last before it breaks; each further one adds a material."""

from kit import *

OAK = Material("#dc9c5c", "#b46c34", "#7c4018", "#40200c")
ICE = Material("#ffffff", "#a8e8ff", "#4aa8e8", "#2a74b8")
ROPE = Material("#fff4d0", "#ecc888", "#b4843c", "#4c2c10")
STONE = Material("#dcd4dc", "#9c92a8", "#5c5474", "#282238")


def plank(x, y, width, height, material=WOOD, transform=None):
    grain = (f"M{x + 8} {number(y + height * .4)}q{number(width * .2)} -3 {number(width * .42)} 0"
             f"M{x + width - 9} {number(y + height * .64)}q{number(-width * .2)} 3 {number(-width * .45)} 0")
    return solid(box(x, y, width, height, 4), material, line(grain, material.shade, 1.3, opacity=.55), depth=3, edge=1.7,
                 paint=linear(mix(material.base, material.light, .6), material.base), transform=transform)


def crate(layers, closed):
    slats = closed and [plank(12, y, 104, 26, OAK if layers > 1 else WOOD) for y in (24, 51, 78)]
    if not closed and layers == 1:
        slats = [plank(12, y, 104, 11) for y in (42, 75)]
    braces = [plank(-2, 64 - (9 if closed else 6), 132, 18 if closed else 12, transform=turned(degrees))
              for degrees in (45, -45)[:layers - 1]]
    side = 18 if closed else 15
    frame = [[plank(5, 5, 118, side, transform=turned(degrees)) for degrees in (90, -90)],
             plank(5, 5, 118, side), plank(5, 123 - side, 118, side)]
    if layers == 3:
        frame = [solid(box(4, 4, 120, 120, 9) + box(side + 4, side + 4, 120 - 2 * side, 120 - 2 * side, 3), IRON,
                       depth=3, edge=2, paint=linear(IRON.light, IRON.base, IRON.shade, to=(.4, 1))),
                 solid(oval(64, 64, 14 if closed else 9), STEEL, depth=3, edge=2), stud(64, 64, 5, IRON),
                 [stud(x, y, 3.4, STEEL) for x, y in ring_of(64, 64, 51, 4)]]
    plates = layers > 1 and [solid("M8 4H36Q39 4 39 8V20H26Q20 20 20 26V39H8Q4 39 4 36V8Q4 4 8 4Z",
                                   TEAL if layers == 2 else STEEL, depth=2.5, edge=1.7, transform=turned(degrees))
                             for degrees in (0, 90, 180, 270)]
    return [slats, shadowed(inside(box(8, 8, 112, 112), braces), frame, drop=1.5, softness=1.3), plates,
            [stud(x, y, 3.2, IRON) for x in (13, 115) for y in (13, 115)]]


def tuft(x, y, scale=1, material=GREEN):
    blades = "M-11 0Q-12 -9 -18 -16Q-8 -14 -5 -7Q-5 -18 1 -26Q6 -17 5 -7Q9 -15 18 -17Q12 -9 11 0Q0 4 -11 0Z"
    return placed(x, y, scale, fill(blades, linear(material.light, material.base), stroke=material.shade,
                                    stroke_width=1.6), centre=(0, 0))


def daisy(x, y, radius, colour="#ffffff"):
    return [fill("".join(oval(*p, radius * .42) for p in ring_of(x, y, radius * .62, 5)), colour),
            fill(oval(x, y, radius * .33), GOLD.base)]


def chain(degrees):
    t = turned(degrees)
    rings = [solid(box(x - 14, 54, 28, 20, 10) + box(x - 8, 60, 16, 8, 4), STEEL, depth=2, edge=1.8, transform=t)
             for x in (4, 44, 84, 124)]
    return shadowed(rings, [tube(f"M{x - 9} 64h18", STEEL, 7, 1.8, t) for x in (24, 64, 104)])


def padlock():
    return shadowed(tube("M54 62V53A10 10 0 0 1 74 53V62", STEEL, 5), solid(box(46, 59, 36, 29, 8), GOLD, depth=4, edge=2),
                    fill(oval(64, 70, 4.2) + box(62, 70, 4, 11, 2), GOLD.ink))


def net():
    ropes = "M10 42 42 10M10 96 96 10M32 118 118 32M86 118 118 86M86 10 118 42M32 10 118 96M10 32 96 118M10 86 42 118"
    rim = box(9, 9, 110, 110, 16)
    knots = [(64, 42), (42, 64), (86, 64), (64, 86)]
    return shadowed(tube(ropes, ROPE, 3.6, 1.3), tube(rim, ROPE, 7, 1.6),
                    line(rim, ROPE.shade, 6.5, stroke_dasharray="1.6 6", stroke_linecap="butt"),
                    [stud(x, y, 4.4, ROPE) for x, y in knots], drop=1.5, softness=1)


def ice(layers):
    bevel = (7, 13, 20)[layers - 1]
    shape = box(4, 4, 120, 120, 16)

    def octagon(inset, cut):
        a, b = inset, 128 - inset
        return [(a + cut, a), (b - cut, a), (b, a + cut), (b, b - cut), (b - cut, b), (a + cut, b), (a, b - cut), (a, a + cut)]

    inner = octagon(4 + bevel, 9)
    cracks = ("M98 6 86 30 94 42 76 58 80 72M86 30 70 26M94 42 112 50M8 92 30 86 40 98 56 92M30 86 34 70M40 98 38 118",
              "M100 6 92 24 100 36M8 98 24 92 32 102", None)[layers - 1]
    cap = ("M4 22Q4 3 22 3H106Q124 3 124 22Q124 34 117 27L111 45 104 26Q96 31 90 24L84 36 78 23Q64 30 52 23L45 41 38 24"
           "Q30 30 23 25L16 48 10 28Q4 32 4 22Z")
    return [inside(shape, fill(shape, radial("#a0e4ff/.25", "#88dcff", radius=.62), opacity=.3 + .1 * layers),
                   group(facets(octagon(3, 6), inner, ICE), opacity=.5 + .15 * layers),
                   fill("M0 84 84 0H104L0 104ZM0 114 114 0H120L0 120Z", "#ffffff", opacity=.17)),
            line(polygon(inner), "#ffffff", 1.6, opacity=.8),
            cracks and [line(cracks, ICE.ink, 2.4, opacity=.6, transform="translate(1 1)"), glint(cracks, 2, .95)],
            line(shape, ICE.ink, 3.6), line(box(6, 6, 116, 116, 14), "#eaffff", 2),
            layers == 3 and solid(cap, SNOW._replace(shade="#a0d4f4", ink=ICE.ink), depth=3, edge=1.3),
            sparkle(106, 104, 8 + layers)]


def bow(x, y, scale, material):
    loop = "M64 64C50 42 30 46 32 62S52 76 64 64Z"
    tail = "M62 66 44 88 54 87 58 94Z"
    return placed(x, y, scale, [[solid(tail, material, depth=2, transform=t),
                                 solid(loop, material, fill("M64 64Q50 54 43 59Q48 67 64 64Z", material.shade), depth=3,
                                       transform=t)] for t in (None, mirrored())],
                  solid(box(56, 55, 16, 18, 7), material, depth=3))


def basket(layers, ribbon):
    top = (76, 63, 50)[layers - 1]
    wicker = (Material("#fff0b8", "#f0c468", "#c08430", WOOD.ink), WOOD, OAK)[layers - 1]
    hoops = ((), ((104, TEAL),), ((78, STEEL), (104, STEEL)))[layers - 1]
    body = f"M11 {top}H117C116 104 108 122 92 122H36C20 122 12 104 11 {top}Z"
    weave = [fill(box(x + row % 2 * 12, y, 23, 11, 5), linear(wicker.light, wicker.base), stroke=wicker.shade)
             for row, y in enumerate(range(top + 5, 122, 12)) for x in range(-8, 120, 24)]
    arch = 10 - (top - 10) // 3
    return [tube(f"M15 {top}C8 {arch} 120 {arch} 113 {top}", wicker, 7),
            solid(body, wicker, weave, [line(f"M0 {y - 4}Q64 {y + 6} 128 {y - 4}", paint, width) for y, m in hoops
                                        for paint, width in ((m.ink, 11), (m.base, 8), (m.light, 2))],
                  paint=wicker.shade, depth=6),
            solid(box(6, top - 6, 116, 14, 7), wicker,
                  line("".join(f"M{x} {top + 8}l8 -14" for x in range(8, 120, 11)), wicker.shade, 2), depth=3, edge=2),
            ribbon and bow(64, top + 8, .8, PINK)]


def crystal(x, y, height, degrees):
    w, t = height * .26, turned(degrees, x, y)
    outline = [(x - w * .7, y), (x - w, y - height * .68), (x, y - height), (x + w, y - height * .68), (x + w * .7, y)]
    return [fill(polygon(outline), linear(TEAL.base, TEAL.shade), stroke=TEAL.ink, stroke_width=2.4, transform=t),
            fill(polygon([(x - w * .5, y - 1), (x - w + 1.4, y - height * .67), (x, y - height + 2), (x, y - 1)]),
                 linear("#ffffff", TEAL.base), transform=t)]


def rock(layers):
    stone = Material(*(mix(colour, "#2c2848", (layers - 1) * .13) for colour in STONE))
    outer = [(38, 14), (82, 10), (112, 36), (122, 82), (104, 118), (28, 119), (6, 88), (12, 42)]
    inner = [(44, 30), (78, 26), (96, 44), (100, 74), (86, 92), (42, 94), (26, 76), (29, 48)]
    cracks = "M70 11 62 36 74 52 58 70 64 92 56 118M74 52 98 58M58 70 34 66"
    moss = "M10 44Q20 54 30 42 38 50 48 36 60 42 66 28 80 30 84 8L30 4Z"
    pits = [fill(oval(x, y, r, r * .7), linear(stone.shade, stone.light), opacity=.7)
            for x, y, r in ((46, 52, 6), (82, 74, 5), (44, 80, 3.5), (84, 40, 3))]
    body = solid(polygon(outer, 12), stone, facets(outer, inner, stone), pits,
                 layers == 1 and [line(cracks, stone.light, 3, transform="translate(2 1.5)"), line(cracks, stone.ink, 4)],
                 layers == 2 and fill(moss, linear(GREEN.light, GREEN.base), stroke=GREEN.shade, stroke_width=2), edge=3)
    if layers == 1:
        return [placed(62, 68, .8, body), [solid(polygon(ring_of(x, y, r, 5, x), 4), stone, depth=3, edge=2)
                                           for x, y, r in ((107, 108, 13), (18, 112, 9))]]
    gems = [crystal(72, 74, 42, -32), crystal(86, 76, 44, 34), crystal(79, 78, 62, 2), crystal(34, 102, 30, -24),
            crystal(44, 104, 24, 20), sparkle(74, 30, 10)]
    return [placed(64, 66, .93, body)] if layers == 2 else [body, shadowed(gems)]


def soap_bubble(x, y, radius):
    film = radial((0, "#ffffff/.05"), (.62, "#ffd8f8/.2"), (.86, "#ffb0ec/.75"), (1, "#ffffff/.95"))
    return [fill(oval(x, y, radius), film, stroke=linear("#ffffff", "#a0e8ff", "#e888e0", to=(1, 1)), stroke_width=1.8),
            gloss(x - radius * .38, y - radius * .48, radius * .3, radius * .16),
            line(f"M{number(x + radius * .72)} {number(y + radius * .2)}q{number(-radius * .1)} {number(radius * .42)} "
                 f"{number(-radius * .5)} {number(radius * .52)}", "#b0ffff", radius * .08)]


def wall():
    post = radial(GOLD.light, GOLD.base, GOLD.shade, radius=.7)
    return [fill(box(10, 7, 124, 18, 4), linear(STEEL.shade, STEEL.light, STEEL.shade), stroke=STEEL.ink, stroke_width=3),
            inside(box(10, 9, 124, 14), fill("".join(f"M{x} 24l10 -16h11l-10 16Z" for x in range(22, 120, 22)), CORAL.base)),
            [[fill(box(x, 3, 24, 26, 8), post, stroke=GOLD.ink, stroke_width=2.6), stud(x + 12, 16, 4.5, STEEL)]
             for x in (3, 117)]]


def draw():
    for layers in (1, 2, 3):
        sprite(f"box_{layers}", crate(layers, False))
        sprite(f"box_empty_{layers}", crate(layers, True))
        sprite(f"box_buried_{layers}", crate(layers, True),
               shadowed([tuft(x, 123, scale) for x, scale in ((42, .9), (86, 1), (21, 1.1), (64, 1.2), (107, 1.1))], drop=0),
               daisy(84, 113, 8))
        sprite(f"ice_{layers}", ice(layers))
        sprite(f"basket_{layers}", basket(layers, False))
        sprite(f"basket_bunny_{layers}", basket(layers, True))
        sprite(f"rock_{layers}", rock(layers))
    sprite("basket_empty", fill(oval(64, 58, 51, 22), linear(OAK.shade, OAK.ink, OAK.ink)),
           tube("M13 72V58A51 22 0 0 1 115 58V72", WOOD, 6))
    sprite("chain_1", chain(-45))
    sprite("chain_2", chain(-45), chain(45), padlock())
    sprite("net", net())
    sprite("lawn", solid(box(12, 12, 104, 104, 22), GREEN._replace(base="#a4d45c", light="#d4f08c"), depth=7),
           tuft(44, 98, 1.2), tuft(84, 60, 1.1), daisy(40, 40, 14), daisy(90, 88, 12))
    sprite("slate_1", tuft(20, 118, .7), tuft(108, 30, .6), daisy(18, 20, 8), daisy(110, 110, 7))
    dark = Material("#7cc840", "#54a430", "#2c7420", GREEN.ink)
    sprite("slate_2", [tuft(x, y, scale, dark) for x, y, scale in
                       ((20, 32, .85), (106, 30, .85), (64, 72, .9), (22, 120, .95), (106, 120, .95), (64, 122, .6))],
           daisy(113, 68, 8, "#ffa8d8"), daisy(14, 72, 8, "#ffa8d8"), daisy(62, 12, 7))
    sprite("bubble", [soap_bubble(*spot) for spot in ((22, 24, 19), (106, 104, 19), (64, 64, 55), (107, 22, 17), (21, 106, 18),
                                                      (46, 115, 10), (117, 50, 8), (46, 11, 8), (82, 117, 7))])
    sprite("wall", wall(), size=(144, 32))
    sprite("carpet", tube("".join(f"M{x} 11v106" for x in range(24, 108, 10)), GOLD, 4, 1.5),
           solid(box(14, 20, 100, 88, 8), RED, line(box(24, 30, 80, 68, 4), GOLD.base, 4), depth=4),
           solid(polygon([(64, 40), (92, 64), (64, 88), (36, 64)], 3), GOLD, fill(oval(64, 64, 8), RED.shade), depth=2, edge=1.4))
    sprite("snow", solid(scallops(ring_of(64, 64, 49, 9), .62), SNOW._replace(shade="#9cc8f0", ink=ICE.ink), depth=9),
           [line("M64 64V27M53 34 64 44 75 34", ICE.shade, 5.5, transform=turned(degrees)) for degrees in range(0, 360, 60)])
