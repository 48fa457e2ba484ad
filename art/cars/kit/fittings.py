"""What both cars are fitted with. Round things are modelled about z and face +z."""

import numpy as np

from .mesh import X, Y, Z, ball, block, box, circle, disc, hoop, join, lathe, lettering, rod, spline, tube

WHEEL_RADIUS = 0.3
NUT_POINTS = circle(0.078, 4, 45, 405) + (0, 0, 0.046)


def tyre(wall="White"):
    return lathe(
        [
            (0.17, -0.07),
            (0.265, -0.088),
            (0.298, -0.058),
            (0.3, -0.024, "Tread"),
            (0.299, -0.014, "Rubber"),
            (0.3, 0.018, "Tread"),
            (0.299, 0.028, "Rubber"),
            (0.297, 0.058),
            (0.278, 0.083),
            (0.25, 0.094, wall),
            (0.215, 0.094),
            (0.182, 0.078),
        ],
        "Rubber",
        28,
    )


def _rim(lip, dish):
    return lathe([(0.19, 0.074), (0.184, 0.089), (0.168, 0.082, dish), (0.15, 0.03), (0.11, 0.046), (0, 0.046)], lip, 28)


def _hub_cap(material="Chrome"):
    return lathe([(0.052, 0.046), (0.05, 0.075), (0.032, 0.097), (0, 0.105)], material, 12)


def steel_wheel(color="Cream", wall="White"):
    vents = disc(0.013, "Black", 8).scaled(0.9, 2, 1).turned(Y, 20).moved(0.131, 0, 0.041).around(8)
    return tyre(wall) + _rim("Chrome", color) + vents + _hub_cap()


def wire_wheel():
    spokes = join(
        tube([(0.1, side * 0.03, 0.056), (0.168, -side * 0.03, 0.074)], 0.004, "Chrome", 3).shaded(1) for side in (-1, 1)
    )
    centre = lathe([(0.108, 0.04), (0.104, 0.058), (0.098, 0.048), (0, 0.048)], "Chrome", 16)
    return tyre() + _rim("Chrome", "Black") + spokes.around(14) + centre + _hub_cap("Brass")


def sports_wheel():
    spoke = box((0.1, 0.036, 0.03), (0.135, 0, 0.056), "Brass", 0.012)
    return (
        tyre("Rubber")
        + _rim("Chrome", "Black")
        + spoke.around(8)
        + disc(0.105, "Brass", 16).moved(0, 0, 0.05)
        + _hub_cap("Coral")
    )


def nut(material="Chrome"):
    return lathe([(0.02, 0), (0.02, 0.018), (0.012, 0.029), (0, 0.031)], material, 6)


def weld_bead(start, end):
    length = np.linalg.norm(end - start)
    ripples = [((0.013, 0.018)[i % 2], z) for i, z in enumerate(np.linspace(0.005, length - 0.005, round(length / 0.012)))]
    return lathe([(0, 0), *ripples, (0, length)], "Steel", 6).aimed(end - start, start)


def brake_drum():
    drum = [
        (0.03, -0.3),
        (0.03, -0.06),
        (0.14, -0.06),
        (0.14, 0.0),
        (0.125, 0.014, "Primer"),
        (0.04, 0.02, "Steel"),
        (0.03, 0.04),
    ]
    studs = join(rod((x, y, 0.01), (x, y, z - 0.002), 0.009, "Steel", 4) for x, y, z in NUT_POINTS)
    return lathe(drum + [(0, 0.04)], "Iron", 14) + studs.shaded(1)


def lamp_socket(radius):
    return lathe([(radius, 0), (radius * 0.7, -0.06), (0, -0.08)], "Underbody", 16).shaded(0.7)


def headlamp(radius):
    return (
        lathe(
            [
                (1.06, -0.2),
                (1.09, 0.02),
                (1, 0.18),
                (0.86, 0.18),
                (0.8, 0.08, "Lens"),
                (0.66, 0.25),
                (0.36, 0.4, "Bulb"),
                (0, 0.45),
            ],
            "Chrome",
            20,
        )
        .scaled(radius)
        .shaded(1)
    )


def small_lamp(radius, lens):
    return lathe([(1.2, -0.6), (1.2, 0.15), (0.95, 0.32, lens), (0.65, 0.7), (0, 0.9)], "Chrome", 12).scaled(radius).shaded(1)


def bumper(half_width, sweep, height=0.045):
    """Along x, with its ends swept back, two overriders and the irons that carry it."""
    half = [(half_width, 0, -sweep), (half_width * 0.9, 0, -sweep * 0.42), (half_width * 0.58, 0, -sweep * 0.1)]
    path = spline(half + [(0, 0, 0)] + [(-x, y, z) for x, y, z in half[::-1]], 3)
    overrider = ball(1, (0, 0, 0), "Chrome").scaled(0.032, height * 2.1, 0.04).moved(half_width * 0.45, 0.015, 0.01)
    irons = block((0.04, 0.04, 0.22), (half_width * 0.45, 0, -0.13), "Black")
    return tube(path, 0.028, "Chrome", 8, up=Y, height=height).shaded(1) + (overrider.shaded(1) + irons).paired()


def number_plate(text):
    return (box((0.34, 0.1, 0.014), (0, 0, 0), "Yellow", 0.007) + lettering(text, 0.11, "Black").moved(0, 0, 0.009)).shaded(0.95)


def door_handle():
    """For a right-hand door."""
    return tube([(0, 0, 0.06), (0.028, 0, 0.045), (0.03, 0, -0.03), (0.02, 0, -0.075)], 0.011, "Chrome", up=Y).shaded(1)


def door_card(body, bottom, top, back, front):
    """The trim inside a right-hand door, with its armrest and window winder."""
    x = body.on_side(top, front)[0] - 0.05
    y, z = (top + bottom) / 2, (back + front) / 2
    card = box((0.05, top - bottom, front - back), (x, y, z), "Carpet", 0.02) + box(
        (0.06, 0.05, 0.3), (x - 0.04, y, z - 0.1), "Lining", 0.02
    )
    return (card + tube([(x - 0.035, y + 0.1, z + 0.16), (x - 0.04, y + 0.04, z + 0.22)], 0.011, "Chrome", 4)).shaded(0.9)


def mirror():
    head = lathe([(0, -0.022), (0.052, -0.01), (0.056, 0), (0.04, 0.022), (0, 0.034)], "Chrome", 12).moved(0.085, 0.09, 0)
    return (tube([(0, 0, 0), (0.05, 0.02, 0.005), (0.08, 0.06, 0.01)], 0.008, "Chrome", 5) + head).shaded(1)


def wiper(start, end):
    return tube([start, end], 0.006, "Chrome", 4, up=Z).shaded(1)


def seat(width, cover, height=0.46):
    """The cover and its contrasting pleats, with the origin under the middle of the cushion."""
    count = round(width / 0.12) - 1
    lanes = (np.arange(count) - (count - 1) / 2) * 0.095

    def leaning(mesh):
        return mesh.turned(X, -14).moved(0, 0.1, -0.22)

    frame = box((width, 0.15, 0.46), (0, 0.075, 0), cover, 0.06, 2) + leaning(
        box((width, height, 0.12), (0, height / 2, 0), cover, 0.056, 2)
    )
    pleats = join(
        tube([(x, 0.145, -0.13), (x, 0.145, 0.18)], 0.05, "Cloth", up=Y, height=0.022)
        + leaning(tube([(x, 0.08, 0.055), (x, height - 0.08, 0.055)], 0.05, "Cloth", up=Z, height=0.022))
        for x in lanes
    )
    return frame, pleats


def sprung_seat(width):
    """A seat that its springs have come through."""
    turns = np.linspace(0, 6 * np.pi, 20)
    spring = tube(np.column_stack([0.04 * np.cos(turns), 0.14 + turns * 0.009, 0.04 * np.sin(turns)]), 0.005, "Rust", 3, up=Y)
    return seat(width, "OldLeather")[0] + spring.moved(width * 0.15, 0, 0.05)


def steering_wheel():
    spokes = tube([(0, 0, -0.03), (0, -0.15, 0)], 0.009, "Chrome", 4, up=Z).around(3)
    boss = lathe([(0.02, -0.34), (0.022, -0.06, "Chrome"), (0.045, -0.03), (0.04, -0.01, "Coral"), (0, 0)], "Black", 10)
    return hoop(0.155, 0.015, "Cream") + spokes + boss


def dial(radius):
    face = lathe([(1.15, -0.3), (1.12, 0.15), (0.95, 0.15), (0.92, 0.05, "White"), (0, 0.05)], "Chrome", 14)
    marks = join(disc(0.07, "Black", 4).moved(point + (0, 0, 0.08)) for point in circle(0.72, 7, -30, 210))
    return (face + marks + disc(0.08, "Coral", 4).scaled(5, 1, 1).moved(0.3, 0, 0.1).turned(Z, 50)).scaled(radius).shaded(1)


def dashboard(width):
    """Faces +z; the driver sits at +x."""
    dials = dial(0.058).moved(width * 0.24, 0.005, 0.088) + join(
        dial(0.032).moved(width * 0.24 + x, 0, 0.086) for x in (-0.12, 0.12)
    )
    radio = box((0.17, 0.06, 0.02), (-0.02, 0, 0.082), "Chrome") + block((0.08, 0.025, 0.004), (-0.02, 0, 0.093), "Black")
    glovebox = box((width * 0.26, 0.1, 0.02), (-width * 0.28, 0, 0.078), "Cream") + ball(
        0.012, (-width * 0.28, 0.02, 0.092), "Chrome", 6
    )
    return (
        box((width, 0.16, 0.16), (0, 0, 0), "Wood", 0.03, 2)
        + box((width, 0.04, 0.2), (0, 0.085, 0), "Black", 0.02)
        + dials
        + radio
        + glovebox
    )


def engine(color):
    """Four cylinders in line, standing on the origin."""
    block_ = box((0.24, 0.24, 0.42), (0, 0.12, 0), color, 0.03) + box((0.2, 0.05, 0.4), (0, 0.26, 0), "Iron")
    cover = box((0.15, 0.08, 0.38), (0, 0.31, 0), "Chrome", 0.035, 2) + rod((0, 0.34, 0.1), (0, 0.368, 0.1), 0.026, "Brass", 8)
    cylinders = np.linspace(-0.14, 0.14, 4)
    pipes = join(
        tube([(0.09, 0.25, z), (0.16, 0.25, z * 0.9), (0.2, 0.19, z * 0.6), (0.2, 0.04, z * 0.3)], 0.018, "Brass", 5, up=Z)
        for z in cylinders
    )
    leads = join(tube([(-0.09, 0.27, z), (-0.14, 0.29, z * 0.7), (-0.18, 0.23, 0.08)], 0.006, "Yellow", 3) for z in cylinders)
    pulleys = rod((0, 0.2, 0.21), (0, 0.2, 0.235), 0.06, "Steel") + rod(
        (-0.18, 0.1, 0.08), (-0.18, 0.23, 0.08), 0.034, "Black", 8
    )
    return block_ + cover + pipes + leads + pulleys


def air_cleaner():
    return lathe(
        [(0.025, -0.08), (0.025, 0), (0.085, 0), (0.085, 0.012, "Coral"), (0.084, 0.036, "Chrome"), (0.08, 0.046), (0, 0.058)],
        "Chrome",
        14,
    ).aimed(Y)


def radiator(width, height):
    core = block((width, height, 0.04), (0, 0, 0), "Black")
    tank = box((width + 0.02, 0.055, 0.07), (0, height / 2, 0), "Brass", 0.022) + rod(
        (0, height / 2, 0), (0, height / 2 + 0.045, 0), 0.022, "Chrome", 8
    )
    return (
        core
        + tank
        + tube([(0.08, height / 2, -0.02), (0.08, height / 2, -0.08), (0.03, height / 2 - 0.03, -0.14)], 0.018, "Rubber", 5)
    )


def battery():
    terminals = join(rod((0, 0.07, z), (0, 0.1, z), 0.015, color, 6) for z, color in ((-0.055, "Coral"), (0.055, "Steel")))
    return box((0.12, 0.13, 0.18), (0, 0, 0), "Black") + box((0.126, 0.03, 0.186), (0, 0.06, 0), "Yellow") + terminals


def crate(size, material="PaleWood"):
    width, height, length = size
    slats = [
        block((0.014, height * 0.38, length), (width / 2, y, 0), material).paired()
        + join(block((width, height * 0.38, 0.014), (0, y, z), material) for z in (-length / 2, length / 2))
        for y in (height * 0.24, height * 0.78)
    ]
    return join(slats) + block((width - 0.02, height * 0.85, length - 0.02), (0, height * 0.425, 0), "Carpet")


def suitcase(size, color):
    width, height, length = size
    straps = join(
        box((width + 0.012, height + 0.012, 0.035), (0, height / 2, z * length), "Carpet", 0.034, 2) for z in (-0.28, 0.28)
    )
    grip = tube(
        [(width / 2 + x, height / 2, z) for x, z in ((0, -0.06), (0.03, -0.04), (0.03, 0.04), (0, 0.06))], 0.009, "Brass", 4, up=Y
    )
    return box(size, (0, height / 2, 0), color, 0.03, 2) + straps + grip


def surfboard(length, color):
    profile = [(np.sin(a) ** 0.75, -np.cos(a)) for a in np.linspace(0, np.pi, 13)]
    board = lathe(profile, color, 12).scaled(0.22, 0.028, length / 2)
    stripe = lathe(profile, "Cream", 6).scaled(0.06, 0.036, length / 2 + 0.003)
    return board + stripe + ball(1, (0, 0, 0), "Cream", 8).scaled(0.008, 0.1, 0.06).turned(X, -30).moved(0, 0.075, -length * 0.39)


def exhaust(path, silencer_at, silencer_length):
    """A pipe along `path`, with a silencer along z and a chrome tail at the path's end, pointing -z."""
    pipe = tube(path, 0.022, "Iron", 6)
    can = lathe([(0, -silencer_length / 2), (0.06, -silencer_length / 2), (0.07, -silencer_length / 2 + 0.03),
                 (0.07, silencer_length / 2 - 0.03), (0.06, silencer_length / 2), (0, silencer_length / 2)], "Steel", 12)
    tail = lathe([(0.026, -0.12), (0.03, 0), (0.022, 0, "Black"), (0.02, -0.03), (0, -0.03)], "Chrome", 10)
    return pipe + can.moved(silencer_at) + tail.aimed(-Z, path[-1])
