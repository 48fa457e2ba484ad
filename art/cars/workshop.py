"""The workshop that both cars stand in. All its light is in its vertex colours; here a material is just a colour.

Each wall is modelled as the one behind the origin, facing +z with its foot at z = 0, and then turned into place.
"""

import random

import numpy as np

from kit.light import obstacle, openness
from kit.materials import MATERIALS
from kit.mesh import X, Y, Z, ball, block, box, circle, disc, grid, join, lathe, lettering, ramp, sheet, unit
from kit.scene import Node, save

HALF, HEIGHT, DADO = 5.6, 5.6, 1.0
CREAM, TEAL, CORAL, BRASS, WOOD, DARK_WOOD = "#fbe9c8", "#44808e", "#ea5f48", "#f4bd4a", "#d99a58", "#96603a"
STEEL, IRON, WHITE, LEAF = "#cdd5dc", "#454c58", "#fffaf0", "#62ac4c"
PAINTS = [CORAL, BRASS, "#4b8fdc", WHITE, "#7cc47a", "#27b5bb"]
SUN = unit((0.72, -0.72, -0.24))
WINDOW_WIDTH, WINDOW_SILL, WINDOW_TOP = 1.7, 1.2, 3.0


def rgb(color):
    return np.array([int(color[i : i + 2], 16) for i in (1, 3, 5)]) / 255


def tinted(color, factor):
    return "#" + "".join(f"{min(round(c * factor * 255), 255):02x}" for c in rgb(color))


def panel(xs, ys, color, z=0.0):
    return grid([[(x, y, z) for x in xs] for y in ys], color, np.tile(Z, (len(ys), len(xs), 1)))


def glowing(mesh, bottom, top=None):
    """Coloured from bottom to top, and untouched by the room's light."""
    height = mesh.points[:, 1:2]
    blend = (height - height.min()) / max(np.ptp(height), 1e-6)
    return mesh.but(colors=np.column_stack([rgb(bottom) * (1 - blend) + rgb(top or bottom) * blend, np.ones(len(blend))]))


def bare_wall(chance):
    edges = np.linspace(-HALF, HALF, 33)
    boards = join(
        panel((a, b), (0.12, 0.45, DADO), tinted(TEAL, chance.uniform(0.97, 1.03) - 0.06 * (i % 2)))
        for i, (a, b) in enumerate(zip(edges, edges[1:]))
    )
    plaster = panel(np.linspace(-HALF, HALF, 21), (DADO, 1.35, 1.8, 2.3, 3, 3.7, HEIGHT), CREAM)
    rails = join(
        grid([[(x, y, z) for x in edges[::4]] for y, z in profile], color)
        for color, profile in (
            (DARK_WOOD, ((0, 0.03), (0.12, 0.03), (0.13, 0))),
            (WHITE, ((DADO - 0.04, 0), (DADO - 0.02, 0.04), (DADO + 0.04, 0.04), (DADO + 0.05, 0))),
        )
    )
    return boards + plaster + rails + block((0.3, HEIGHT, 0.3), (HALF - 0.1, HEIGHT / 2, 0.1), WOOD)


def outdoors(width, bottom, top):
    half = width / 2
    sky = glowing(panel((-half, half), (bottom, top), WHITE, 0.05), "#eefaff", "#7cc8f5")

    def hills(rise, phase, low, high, z):
        crest = [(x, bottom + rise + 0.12 * np.sin(x * 2.6 + phase)) for x in np.linspace(half, -half, 9)]
        return glowing(sheet([(-half, bottom), (half, bottom)] + crest, WHITE).moved(0, 0, z), low, high)

    return sky + hills(0.42, 1, "#9fd6a4", "#b9e3c0", 0.056) + hills(0.2, 3.5, "#7dc25e", "#a6da72", 0.062)


def window():
    middle, height = (WINDOW_SILL + WINDOW_TOP) / 2, WINDOW_TOP - WINDOW_SILL
    uprights = join(
        block((0.09 if abs(x) > 0.4 else 0.04, height, 0.06), (x * WINDOW_WIDTH, middle, 0.08), WHITE)
        for x in (-1 / 2, -1 / 6, 1 / 6, 1 / 2)
    )
    bars = join(block((WINDOW_WIDTH + 0.08, 0.04, 0.05), (0, WINDOW_SILL + height * t, 0.08), WHITE) for t in (1 / 3, 2 / 3, 1))
    return (
        outdoors(WINDOW_WIDTH, WINDOW_SILL, WINDOW_TOP)
        + uprights
        + bars
        + block((WINDOW_WIDTH + 0.26, 0.07, 0.24), (0, WINDOW_SILL, 0.12), WHITE)
    )


def tin(radius, height, color):
    return lathe(
        [(radius, 0), (radius, height * 0.2, color), (radius, height * 0.85, STEEL), (radius, height), (0, height)], STEEL, 8
    ).aimed(Y)


def plant(size):
    pot = lathe([(0.3, 0), (0.42, 0.62), (0, 0.62)], "#d4744a", 8).aimed(Y)
    leaves = join(
        ball(0.4, (0.26 * np.cos(i * 2.2), 0.9 + 0.17 * i, 0.2 * np.sin(i * 2.2)), tinted(LEAF, 0.85 + 0.08 * i), 7)
        for i in range(4)
    )
    return (pot + leaves).scaled(size)


def spanner(length):
    jaw = sheet([point[:2] for point in circle(0.05, 6, 125, 415)] + [(0.02, 0), (-0.02, 0)], STEEL)
    return jaw + panel((-0.017, 0.017), (-length, -0.03), STEEL) + disc(0.034, STEEL, 6).moved(0, -length, 0)


def workbench():
    top = box((2.7, 0.09, 0.75), (0, 0.88, 0.4), WOOD, 0.02) + block((2.5, 0.04, 0.6), (0, 0.22, 0.38), DARK_WOOD)
    legs = join(block((0.09, 0.85, 0.09), (1.24, 0.425, z), DARK_WOOD) for z in (0.1, 0.68)).paired()
    drawers = join(
        block((0.72, 0.17, 0.6), (x, 0.74, 0.42), CREAM) + block((0.16, 0.03, 0.03), (x, 0.74, 0.73), IRON)
        for x in (-0.78, 0, 0.78)
    )
    board = block((2.5, 1.0, 0.03), (0, 1.68, 0.03), DARK_WOOD) + panel((-1.2, 0, 1.2), (1.23, 2.13), "#e3b479", 0.05)
    spanners = join(spanner(0.24 + 0.05 * i).moved(1.05 - 0.15 * i, 1.98, 0.06) for i in range(6))
    drivers = join(
        panel((x - 0.025, x + 0.025), (1.84, 2.02), color, 0.06) + panel((x - 0.008, x + 0.008), (1.62, 1.84), STEEL, 0.06)
        for x, color in zip((0.05, -0.07, -0.19), PAINTS)
    )
    hammer = panel((-0.47, -0.43), (1.5, 1.95), DARK_WOOD, 0.06) + block((0.22, 0.08, 0.05), (-0.45, 1.97, 0.08), IRON)
    saw = sheet([(-0.98, 1.85), (-0.76, 1.85), (-0.88, 1.32), (-0.98, 1.32)], STEEL).moved(0, 0, 0.06) + block(
        (0.22, 0.17, 0.03), (-0.87, 1.93, 0.07), CORAL
    )
    vice = (
        block((0.2, 0.12, 0.3), (1.0, 0.98, 0.62), "#4b8fdc")
        + block((0.24, 0.09, 0.06), (1.0, 1.08, 0.72), IRON)
        + block((0.24, 0.09, 0.06), (1.0, 1.08, 0.58), IRON)
    )
    wireless = (
        box((0.44, 0.27, 0.18), (-0.7, 1.06, 0.3), CORAL, 0.05)
        + disc(0.09, CREAM).moved(-0.61, 1.06, 0.395)
        + disc(0.035, BRASS, 8).moved(-0.82, 1.06, 0.395)
    )
    stores = block((0.6, 0.3, 0.45), (0.7, 0.39, 0.4), "#c9a06a") + box((0.55, 0.24, 0.3), (-0.5, 0.36, 0.48), BRASS, 0.03)
    return (
        top
        + legs
        + drawers
        + board
        + spanners
        + drivers
        + hammer
        + saw
        + vice
        + wireless
        + stores
        + tin(0.07, 0.16, PAINTS[2]).moved(0.2, 0.925, 0.4)
    )


def tool_cabinet(color):
    drawers = join(
        block((0.86, 0.13, 0.02), (0, y, 0.62), tinted(color, 1.1)) + block((0.6, 0.025, 0.03), (0, y + 0.025, 0.64), WHITE)
        for y in np.linspace(0.26, 0.9, 5)
    )
    castors = block((0.06, 0.14, 0.12), (0.38, 0.07, 0.5), IRON).paired()
    return (
        box((1, 0.9, 0.56), (0, 0.58, 0.33), tinted(color, 0.88), 0.03)
        + drawers
        + castors
        + block((1.02, 0.03, 0.58), (0, 1.04, 0.33), IRON)
        + box((0.6, 0.22, 0.3), (0.05, 1.16, 0.3), color, 0.04)
    )


def shelves(chance):
    levels = (0.15, 0.7, 1.25, 1.8)
    frame = block((0.06, 2.2, 0.46), (0.9, 1.1, 0.26), DARK_WOOD).paired() + join(
        block((1.8, 0.05, 0.46), (0, y, 0.26), WOOD) for y in levels
    )
    tins = join(
        tin(0.11, chance.uniform(0.2, 0.32), chance.choice(PAINTS)).moved(x + chance.uniform(-0.04, 0.04), y + 0.025, 0.33)
        for y in levels[1:]
        for x in np.linspace(-0.66, 0.66, 5)
        if chance.random() < 0.8
    )
    return (
        frame
        + tins
        + block((0.6, 0.36, 0.38), (0.42, 0.355, 0.28), "#c9a06a")
        + block((0.5, 0.28, 0.38), (-0.35, 0.315, 0.28), "#dbb57e")
    )


def tyres(count):
    tyre = lathe(
        [(0.28, 0), (0.35, 0.05), (0.35, 0.15), (0.28, 0.2), (0.2, 0.19, "#22242a"), (0.18, 0.1), (0, 0.1)], "#4a4d56", 12
    ).aimed(Y)
    return join(tyre.moved(0.04 * np.sin(i * 2.5), 0.2 * i, 0.42) for i in range(count))


def drum(color):
    return lathe(
        [(0.29, 0), (0.29, 0.3, WHITE), (0.29, 0.58, color), (0.29, 0.88), (0.26, 0.88), (0.26, 0.85), (0, 0.85)], color, 12
    ).aimed(Y, (0, 0, 0.38))


def sign(text, width, color):
    board = box((width, 0.6, 0.06), (0, 0, 0.03), BRASS, 0.03) + panel(
        (0.06 - width / 2, width / 2 - 0.06), (-0.24, 0.24), color, 0.065
    )
    return board + glowing(lettering(text, 0.52, WHITE).moved(0, 0, 0.072), "#ffeec4", WHITE)


def clock():
    hands = panel((-0.014, 0.014), (0, 0.19), IRON, 0.07).turned(Z, 55) + panel((-0.018, 0.018), (0, 0.13), IRON, 0.07).turned(
        Z, -60
    )
    return lathe([(0.3, 0), (0.28, 0.06), (0.24, 0.06, WHITE), (0, 0.06)], CORAL, 16) + hands


def bunting(start, end):
    count = round((end - start) / 0.3)
    line = [(start + (end - start) * t, 2.72 - 1.0 * t * (1 - t), 0.2) for t in np.linspace(0, 1, count + 1)]
    return join(
        sheet([a[:2], b[:2], ((a[0] + b[0]) / 2, a[1] - 0.27)], PAINTS[i % len(PAINTS)]).moved(0, 0, 0.2)
        for i, (a, b) in enumerate(zip(line, line[1:]))
    )


def garage_door():
    slats = join(
        panel((-1.9, 1.9), (y, y + 0.2), tinted(CORAL, 1 - 0.08 * (i % 2)), 0.1) for i, y in enumerate(np.arange(2.1, 3.5, 0.2))
    )
    drive = glowing(sheet([(-1.9, 0), (1.9, 0), (1.9, 0.55), (-1.9, 0.55)], WHITE).moved(0, 0, 0.056), "#6db552", "#7dc25e")
    lane = glowing(
        sheet([(-1.5, 0), (1.5, 0), (0.45, 0.45), (0.4, 0.7), (0.15, 0.7), (-0.3, 0.45)], WHITE).moved(0, 0, 0.07),
        "#fbe6bd",
        "#f5e6c4",
    )
    trees = join(
        glowing(panel((x - 0.03, x + 0.03), (0.6, 1.0), WHITE, 0.072), DARK_WOOD)
        + glowing(disc(r, WHITE).moved(x, 0.9 + r, 0.078), "#4f9f4a", "#93d068")
        for x, r in ((-1.25, 0.34), (-0.75, 0.2), (1.3, 0.27))
    )
    return outdoors(3.8, 0.55, 2.1) + drive + lane + trees + slats + block((0.2, 3.6, 0.2), (2, 1.8, 0.1), WHITE).paired()


def walls():
    """By the direction in which each lies from the middle of the room."""
    chance = random.Random(8)

    def along(*placed):
        return bare_wall(chance) + join(mesh.moved(x, 0, 0) for x, mesh in placed) + bunting(-5.4, -2.1) + bunting(2.1, 5.4)

    potted_window = window() + plant(0.24).moved(0.5, WINDOW_SILL + 0.03, 0.17)
    return {
        "Back": (
            -Z,
            along(
                (-1.0, workbench()),
                (-3.3, tool_cabinet(CORAL)),
                (-4.7, tyres(4)),
                (-3.7, clock().moved(0, 1.85, 0)),
                (2.0, potted_window),
                (1.1, drum("#4b8fdc")),
                (4.2, shelves(chance)),
            ),
        ),
        "Left": (
            -X,
            along(
                (-0.6, potted_window),
                (-3.1, window()),
                (4.0, shelves(chance)),
                (1.75, sign("RIVETTA", 1.9, CORAL).moved(0, 1.85, 0)),
                (1.2, drum(BRASS)),
                (0.55, drum(CORAL)),
                (2.4, tyres(2)),
                (-4.4, plant(0.85).moved(0, 0, 0.55)),
            ),
        ),
        "Front": (
            Z,
            along(
                (0, garage_door()),
                (2.8, plant(0.8).moved(0, 0, 0.5)),
                (-2.9, tyres(3)),
                (-4.2, tool_cabinet("#4b8fdc")),
                (4.0, window()),
            ),
        ),
        "Right": (
            X,
            along(
                (2.6, window()),
                (-2.8, window()),
                (0, workbench()),
                (4.5, drum(CORAL)),
                (-2.4, tyres(2)),
                (-4.5, tool_cabinet(BRASS)),
            ),
        ),
    }


def floor():
    chance, size, tiles = random.Random(2), 0.7, []
    for i in range(-8, 8):
        for j in range(-8, 8):
            corners = np.hypot(*np.meshgrid([i * size, (i + 1) * size], [j * size, (j + 1) * size]))
            cuts = 3 if max(abs(i + 0.5), abs(j + 0.5)) > 6 else 2
            color = tinted("#f0d9b4" if (i + j) % 2 else "#dfbb92", chance.uniform(0.985, 1.015))
            if corners.max() > 2.75:
                tiles.append(panel(np.linspace(i, i + 1, cuts) * size, np.linspace(j, j + 1, cuts) * size, color))
    apron = panel((-9, HALF), (HALF, 9), "#e7caa3").around(4)
    return (join(tiles) + apron + turntable()).aimed(Y)


def turntable():
    rim = lathe([(2.85, 0.002), (2.78, 0.002, BRASS), (2.66, 0.002, "#7d959e"), (2.62, 0.002)], "#5b7078", 72)
    rivets = disc(0.028, "#b9822c", 6).moved(2.72, 0, 0.004).around(36)
    leaves = join(
        grid(
            [circle(radius, 7, 30 * i, 30 * i + 30) + Z * 0.002 for radius in (2.62, 2.2, 1.2, 0)],
            tinted("#c2d0d6", 1 - 0.035 * (i % 2)),
            np.tile(Z, (4, 7, 1)),
        )
        for i in range(12)
    )
    return rim + rivets + leaves


def sunlight():
    """The panes of the left-hand wall's windows, as they fall on the floor."""

    def pane(z, y):
        rings = [
            [(-HALF, y + b * (0.3 - inset), z + a * (WINDOW_WIDTH / 6 - inset)) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
            for inset in (0, 0.05, WINDOW_WIDTH / 6)
        ]
        on_floor = np.array(rings) - SUN * np.array(rings)[..., 1:2] / SUN[1] + Y * 0.003
        alphas = np.repeat([0, 0.42, 0.42], 4)
        return grid(on_floor, "Sunlight", np.tile(Y, (3, 4, 1)), closed=True).but(
            colors=np.column_stack([np.ones((12, 3)), alphas])
        )

    return join(pane(z + column * WINDOW_WIDTH / 3, y) for z in (0.6, 3.1) for column in (-1, 0, 1) for y in (1.5, 2.1, 2.7))


def lit(mesh, room, material):
    albedo = np.ones((len(mesh.points), 3))
    albedo[mesh.faces] = np.array([rgb(color) for color in mesh.materials])[:, None]
    nudged = mesh.points - unit(mesh.points - (0, 2, 0)) * 0.02
    open_ = openness(nudged, mesh.normals, [room], 0.8, 96)[:, None]
    # Walls and props have too few vertices to carry deep shadows without blotches.
    open_ = open_ if material == "Baked" else 0.4 + 0.6 * np.maximum(open_, 0.45)
    x, y, z = mesh.points.T
    pool = 1.08 - 0.11 * ramp(np.hypot(x, z), 1.2, 2.8) - 0.08 * ramp(np.hypot(x, z), 2.8, 7.5) - 0.12 * ramp(y, 2.2, 5)
    facing = 0.95 + 0.09 * mesh.normals[:, 1] + 0.07 * mesh.normals @ (0.3, 0, 0.95)
    light = (np.array([0.46, 0.42, 0.5]) * (1 - open_) + np.array([1.03, 1.0, 0.96]) * open_) * (pool * facing)[:, None]
    haze = 0.12 * ramp(np.maximum(np.abs(x), np.abs(z)), 3, 5)[:, None]  # the walls keep behind the car
    baked = np.column_stack([albedo * light * (1 - haze) + rgb(CREAM) * haze, np.ones(len(light))])
    return mesh.but(colors=np.where(np.isnan(mesh.colors), baked, mesh.colors)).made_of(material)


def build():
    placed = {name: (outward, mesh.aimed(-outward, outward * HALF)) for name, (outward, mesh) in walls().items()}
    ground = floor()
    room = obstacle(ground + join(mesh for _, mesh in placed.values()))
    root = Node("", layer=8, CarLocation={})
    materials = {"Sunlight": dict(shader="Baked", _Color="#fff8d8", transparent=True, renderQueue=2800)}
    for name, (outward, mesh) in placed.items():
        materials[name] = {**MATERIALS["Baked"], "_Cutaway": [*(outward + 0).tolist(), 3.7]}
        root.add(name, lit(mesh, room, name))
    root.add("Floor", lit(ground, room, "Baked"))
    root.add("Sunlight", sunlight())
    save(root, "workshop", materials=materials)
