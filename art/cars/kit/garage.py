"""The mechanic's own things, which stand beside a car while she works on it."""

from .light import shadow_pool
from .mesh import X, Y, Z, block, box, join, lathe, rod, tube


def chest(size, color):
    """The box, its lid and the line along z that the lid turns about; the lid opens from +x."""
    width, height, length = size
    tray = block((width - 0.03, 0.004, length - 0.03), (0, height + 0.002, 0), "Black")
    spanners = join(
        tube(
            [(x * width, height + 0.008, -length * reach), (x * width, height + 0.008, length * reach)],
            0.012,
            material,
            4,
            up=Y,
            height=0.006,
        )
        for x, reach, material in ((-0.25, 0.35, "Chrome"), (0, 0.28, "Yellow"), (0.25, 0.22, "Chrome"))
    )
    grip = tube(
        [(0, height + y, z) for y, z in ((0.05, -0.08), (0.095, -0.06), (0.095, 0.06), (0.05, 0.08))], 0.009, "Chrome", 5, up=X
    )
    catches = join(block((0.01, 0.05, 0.035), (width / 2 + 0.006, height + 0.005, z * length), "Chrome") for z in (-0.3, 0.3))
    lid = box((width + 0.01, 0.06, length + 0.01), (0, height + 0.03, 0), color, 0.022, 2) + grip + catches
    return box(size, (0, height / 2, 0), color, 0.012) + tray + spanners.shaded(1), lid, (-width / 2, height, 0)


def add_chest(car, part, size, color, at):
    base, lid, pivot = chest(size, color)
    car.piece(part, "Chest", base.moved(at))
    piece = car.piece(
        part,
        "Lid",
        lid.moved(at),
        at=[a + b for a, b in zip(at, pivot)],
        rotateSettings=dict(enabled=True, axis=Z, initialAngle=0, outAngle=105),
    )
    piece.add("Button_rotate", at=piece.position, facing=(0.8, 0.6, 0))


def trolley_jack():
    wheels = join(rod((0.085, 0.04, z), (0.12, 0.04, z), 0.04, "Black") for z in (-0.18, 0.2))
    frame = box((0.025, 0.09, 0.52), (0.07, 0.075, 0), "Yellow") + wheels
    arm = box((0.1, 0.04, 0.34), (0, 0, 0), "Iron").turned(X, -24).moved(0, 0.14, 0.06) + rod(
        (0, 0.2, 0.2), (0, 0.235, 0.2), 0.055, "Steel"
    )
    return (
        frame.paired()
        + arm
        + rod((0, 0.08, -0.2), (0, 0.5, -0.48), 0.013, "Chrome", 6)
        + rod((0, 0.5, -0.48), (0, 0.62, -0.56), 0.02, "Coral", 8)
    )


def oil_can():
    can = lathe([(0.075, 0), (0.075, 0.1), (0.055, 0.135), (0.02, 0.15, "Brass"), (0.018, 0.175), (0, 0.175)], "Teal", 12).aimed(
        Y
    )
    return can + tube([(0, 0.17, 0), (0, 0.24, 0.04), (0, 0.28, 0.14)], 0.007, "Brass", 4)


def lay_out_tools(car, part, chest_at, jack_at, jack_part=None):
    """`jack_part`, if given, holds the jack instead, so that it can leave the floor while it is in use."""
    add_chest(car, part, (0.24, 0.18, 0.5), "Coral", chest_at)
    can_at = (chest_at[0] + 0.32, 0, chest_at[2] + 0.1)
    car.piece(part, "OilCan", oil_can().moved(can_at))
    car.piece(jack_part or part, "Jack", trolley_jack().turned(Y, 120).moved(jack_at))
    shadows = (
        shadow_pool(0.13, 0.26, 0.14, 0.55, sides=12).moved(chest_at)
        + shadow_pool(0.06, 0.06, 0.07, 0.5, sides=12).moved(can_at)
        + shadow_pool(0.11, 0.26, 0.14, 0.45, sides=12).turned(Y, 120).moved(jack_at)
    )
    car.piece(part, "Shadows", shadows)
