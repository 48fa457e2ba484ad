"""Bramble: a farm pickup with a tall nose, big round wings and a wooden bed."""

import random

import numpy as np

from kit import fittings
from kit.body import Body, blend, common, lining, oblong, pebble, split, with_edges
from kit.car import Panel, bricks, icon, replaces, variation
from kit.light import occluded
from kit.materials import aged
from kit.mesh import X, Y, Z, ball, block, box, disc, join, lathe, lettering, rod, spline, tube, unit
from kit.restoration import Restoration

FRONT, REAR, AXLE, ARCH, FLOOR = 1.32, -1.22, 0.36, 0.425, 0.34
LAMP = np.array([0.63, 0.81, 1.95])
BED_FRONT, BED_BACK, BED_FLOOR, BED_TOP, BED_SIDE = -0.56, -2.06, 0.78, 1.16, 0.66
BED_MIDDLE, BED_LENGTH = (BED_FRONT + BED_BACK) / 2, BED_FRONT - BED_BACK


def cab_side(x, y, z):
    return np.abs(x) - (0.755 - 0.09 * (y - 1.1) - 0.17 * (y - 1.1) ** 2 - 0.13 * z * z)


def cab_front(x, y, z):
    return 0.9 * (z - (0.76 - 0.3 * (y - 1.2) - 0.3 * x * x - 0.2 * (y - 1.2) ** 2))


def cab_back(x, y, z):
    return -z - (0.54 - 0.14 * x * x - 0.04 * (y - 1.1) - 0.13 * (y - 1.1) ** 2)


def cab_top(x, y, z):
    return y - (1.84 - 0.17 * x * x - 0.16 * z * z)


def shape(x, y, z):
    point = (np.abs(x), y, z)
    cab = common(0.22, cab_side(x, y, z), cab_front(x, y, z), cab_back(x, y, z), cab_top(x, y, z), 0.1 - y)
    nose = pebble((x * (1 + 0.24 * (z - 0.7)), y + 0.04 * (z - 0.7), z), (0, 0.74, 0.85), (0.66, 0.54, 1.17), (3.4, 3.6, 5.5))
    wing = pebble(point, (0.64, 0.44, 1.3), (0.28, 0.54, 0.69), (3.2, 2.8, 3.2))
    apron = pebble(point, (0, 0.46, 1.5), (0.75, 0.26, 0.5), (4, 3, 4))
    lamp_pod = common(0.03, pebble(point, (LAMP[0], LAMP[1], 1.78), (0.15, 0.15, 0.6), (2, 2, 2.6)), z - LAMP[2] + 0.004)
    return blend(0.06, blend(0.13, cab, nose), blend(0.1, wing, apron, lamp_pod))


def rear_wing_shape(x, y, z):
    return pebble((x, y, z), (0.68, 0.42, REAR - 0.03), (0.245, 0.54, 0.64), (3.4, 2.8, 2.8))


def door(x, y, z):
    return np.maximum(common(0.09, cab_front(x, y, z) + 0.07, cab_top(x, y, z) + 0.1, z - 0.52, -0.3 - z, 0.46 - y), 0.3 - x)


def side_glass(x, y, z):
    return common(0.1, cab_front(x, y, z) + 0.115, cab_top(x, y, z) + 0.14, -0.25 - z, 1.24 - y)


def end_glass(x, y, z, pillar, sill):
    return common(0.12, cab_side(x, y, z) + pillar, cab_top(x, y, z) + 0.135, sill - y)


class Bodywork:
    """The cab, nose and wings, cut up."""

    def __init__(self):
        body = self.body = Body(shape, (-0.98, -0.16, -0.62), (0.98, 1.9, 2.12), 0.02)
        body.cut(lambda x, y, z: y - FLOOR, 0)
        body.cut_lamp_holes(LAMP, 0.126)
        body.cut_arches((AXLE, FRONT), ARCH)
        self.mouth = body.cut(
            lambda x, y, z: np.maximum(oblong(x * (1 + 0.5 * (y - 0.5)), y - 0.7, 0.37, 0.23, 0.11), 1.6 - z), 0
        )
        self.windscreen = body.cut(lambda x, y, z: np.maximum(end_glass(x, y, z, 0.1, 1.33), -z), 0)
        self.rear_window = body.cut(lambda x, y, z: np.maximum(end_glass(x, y, z, 0.24, 1.36), z), 0)
        self.door_glass, door_skin = split(body.cut_pair(door), side_glass)
        self.door = body.skin(door_skin, 700, "RedPaint")
        self.bonnet = body.skin(body.cut(lambda x, y, z: common(0.06, 1.02 - y, 0.88 - z)), 700, "RedPaint")
        self.roof = body.skin(body.cut(lambda x, y, z: -cab_top(x, y, z) - 0.078, 0.001), 560, "RedPaint")
        self.shell = body.skin(body.rest, 5000, "RedPaint")

        wing = self.wing = Body(rear_wing_shape, (0.38, -0.16, -1.95), (0.98, 1.02, -0.55), 0.02)
        wing.cut(lambda x, y, z: y - FLOOR, 0)
        wing.cut(lambda x, y, z: x - BED_SIDE + 0.01, 0)
        wing.cut_arches((AXLE, REAR), ARCH)
        rear_wing = wing.skin(wing.rest, 560, "RedPaint")
        self.rear_wings = with_edges(rear_wing).paired()
        self.rear_wing_linings = lining(rear_wing, "Underbody").paired()

    def inner_structure(self):
        body = self.body
        well = body.wheel_well((AXLE, FRONT), ARCH + 0.012, 0.44, FLOOR) + fittings.lamp_socket(0.13).moved(LAMP - Z * 0.005)
        rail = block((0.08, 0.1, 4.0), (0.42, 0.37, -0.08), "Underbody") + block(
            (0.06, 0.42, 1.4), (0.56, 0.55, BED_MIDDLE), "Underbody"
        )
        bay = block((0.02, 0.6, 0.9), (0.42, 0.68, 1.25), "Primer")
        floors = (
            block((1.32, 0.06, 1.0), (0, FLOOR + 0.06, 0.05), "Carpet")
            + block((0.86, 0.04, 1.4), (0, FLOOR + 0.04, 1.2), "Underbody")
            + block((1.26, 0.04, BED_LENGTH - 0.04), (0, BED_FLOOR - 0.05, BED_MIDDLE), "Underbody")
        )
        walls = body.bulkhead(0.76, FLOOR + 0.02, 1.22, "Primer", 0.58) + body.bulkhead(
            1.84, FLOOR + 0.06, 0.95, "Underbody", 0.42
        )
        step = box((0.26, 0.05, 1.4), (0.78, FLOOR + 0.025, 0.02), "Rubber", 0.02)
        return (well + (rail + bay + step).shaded(0.75)).paired() + floors.shaded(0.7) + walls

    def grille(self):
        def bar(x):
            drop = 0.06 * (x / 0.3) ** 4
            return self.body.strip(
                [(x / (1 + 0.5 * (y - 0.5)), y, 1.5) for y in np.linspace(0.48 + drop, 0.92 - drop, 5)], Z, 0.015, "Chrome"
            )

        return self.body.beading(self.mouth, 0.024, "Chrome") + join(bar(x) for x in np.linspace(-0.3, 0.3, 9))


def bed():
    third = BED_LENGTH / 3
    walls = join(
        box((0.04, 0.23, third + 0.02), (BED_SIDE - 0.02, y, BED_MIDDLE + i * third), "RedPaint", 0.008)
        for i in (-1, 0, 1)
        for y in (0.835, 1.05)
    )
    skirt = box((0.04, 0.3, 0.34), (BED_SIDE - 0.02, 0.58, BED_BACK + 0.16), "RedPaint", 0.008) + box(
        (0.04, 0.36, 0.2), (BED_SIDE - 0.02, 0.55, BED_FRONT - 0.09), "RedPaint", 0.008
    )
    posts = join(
        box((0.075, BED_TOP - low, 0.08), (BED_SIDE, (BED_TOP + low) / 2, z), "RedPaint", 0.022, 2)
        for z, low in ((BED_FRONT - 0.04, 0.4), (BED_BACK + 0.02, 0.44))
    )
    rail = tube(
        [(BED_SIDE, BED_TOP, z) for z in np.linspace(BED_BACK, BED_FRONT - 0.02, 4)], 0.052, "RedPaint", 10, up=Y, height=0.036
    )
    head = box((BED_SIDE * 2, 0.44, 0.04), (0, BED_TOP - 0.21, BED_FRONT - 0.02), "RedPaint", 0.015)
    valance = box((BED_SIDE * 2 - 0.06, 0.27, 0.03), (0, 0.585, BED_BACK + 0.02), "RedPaint")
    mesh = occluded((walls + skirt + posts + rail).paired() + head + valance, reach=0.06)
    # Flat steel mirrors one dull colour; a crown in the normals alone lets the horizon run along it.
    crown = (mesh.points - (0, 0.86, BED_MIDDLE)) * (0.15, 1.1, 0.18) * (1 - np.abs(mesh.normals))
    return mesh.but(normals=unit(mesh.normals + crown))


def tailgate():
    width = BED_SIDE * 2 - 0.09
    edges = join(
        tube([(-width / 2 + 0.03, y, BED_BACK), (width / 2 - 0.03, y, BED_BACK)], 0.032, "RedPaint", 10, up=Y)
        for y in (BED_FLOOR - 0.02, BED_TOP - 0.02)
    )
    stiles = box((0.07, 0.38, 0.06), (width / 2 - 0.035, 0.95, BED_BACK), "RedPaint", 0.02).paired()
    return (box((width, 0.38, 0.03), (0, 0.95, BED_BACK), "RedPaint") + edges + stiles).shaded(0.95, 0.7)


def planks(material, lanes=range(6)):
    return join(
        box((0.19, 0.03, BED_LENGTH - 0.08), (-0.51 + 0.204 * lane, BED_FLOOR - 0.012, BED_MIDDLE), material, 0.006)
        for lane in lanes
    ).shaded(0.85)


def side_rails():
    stakes = join(
        box((0.035, 0.3, 0.06), (BED_SIDE - 0.02, BED_TOP + 0.14, z), "Wood", 0.006)
        for z in (BED_FRONT - 0.14, BED_MIDDLE, BED_BACK + 0.14)
    )
    boards = join(
        box((0.025, 0.085, BED_LENGTH - 0.08), (BED_SIDE + 0.01, BED_TOP + y, BED_MIDDLE), "Wood", 0.008) for y in (0.115, 0.24)
    )
    return (stakes + boards).shaded(0.95).paired()


def pumpkin(radius):
    lobe = ball(1, (0, 0, 0), "Orange", 8).scaled(0.62, 0.5, 0.8).moved(0.42, 0, 0)
    return (lobe.around(7) + rod((0, 0, 0.6), (0.08, 0, 1.05), 0.11, "Green", 5)).scaled(radius).aimed(Y, (0, radius * 0.8, 0))


def churn():
    return lathe(
        [
            (0.16, 0),
            (0.16, 0.05),
            (0.15, 0.06),
            (0.15, 0.42),
            (0.135, 0.48),
            (0.085, 0.55),
            (0.085, 0.6, "Coral"),
            (0.11, 0.61),
            (0.11, 0.65),
            (0, 0.68),
        ],
        "Steel",
        14,
    ).aimed(Y)


def loads():
    apples = join(
        ball(0.068, (x, 0.3 + 0.02 * np.sin(x * 40 + z * 23), z), "Coral" if (x + z) * 100 % 3 < 2 else "Green", 6)
        for x in (-0.14, 0, 0.14)
        for z in (-0.14, 0, 0.14)
    )
    crate = fittings.crate((0.46, 0.3, 0.46))
    harvest = (
        (crate + (crate + apples).turned(Y, 6).moved(0, 0.3, 0)).moved(0.27, 0, 0.36)
        + (crate + pumpkin(0.23).moved(0, 0.26, 0)).moved(-0.27, 0, 0.36)
        + pumpkin(0.27).moved(0.2, 0, -0.3)
        + pumpkin(0.18).moved(-0.3, 0, -0.36)
    )
    dairy = join(
        churn().moved(x, 0, z) for x, z in ((-0.35, 0.42), (0, 0.42), (0.35, 0.42), (-0.2, 0.05), (0.2, 0.02), (0.3, -0.36))
    )
    boards = join(
        fittings.surfboard(1.75, color).turned(X, 15).moved(x, 0.33, -0.2) for x, color in ((0.26, "Yellow"), (-0.24, "Teal"))
    )
    return [
        load.moved(0, BED_FLOOR + 0.035, BED_MIDDLE)
        for load in (harvest, dairy, boards + fittings.suitcase((0.5, 0.2, 0.4), "TanLeather").moved(0, 0, -0.4))
    ]


def brambles(body):
    """Runners that have climbed over the right-hand wing and the bonnet."""
    chance = random.Random(3)
    growth = []
    for z, drift, reach in ((0.95, 0.25, 125), (1.35, 0.3, 105), (1.75, -0.55, 85)):
        angles = np.radians(np.linspace(5, reach, 9))
        inside = [(0.2, 0.62, z + drift * i / 8 + 0.06 * np.sin(i * 1.9)) for i in range(9)]
        climb = body.hit(inside, np.column_stack([np.cos(angles), np.sin(angles), np.zeros(9)]), 0.03)
        stem = spline([(1.05, 0, z + 0.1), (0.99, 0.35, z), *climb], 2)
        growth.append(tube(stem, 0.011, "Carpet", 4, up=Z))
        for point, normal in zip(stem, body.normals(stem)):
            for side in (-1, 1):
                leaf = (
                    disc(0.04, chance.choice(["Green", "DarkGreen"]), 6)
                    .scaled(1.7, 1, 1)
                    .moved(0.07 * side, 0, 0)
                    .turned(Z, chance.uniform(-50, 50))
                )
                growth.append(
                    leaf.two_sided().aimed(normal + [chance.uniform(-0.4, 0.4) for _ in range(3)], point + normal * 0.02)
                )
            if chance.random() < 0.3:
                growth.append(ball(0.024, point + normal * 0.045, "Berry", 6))
    return join(growth).shaded(0.95)


class Pickup(Restoration):
    def __init__(self):
        self.work = Bodywork()
        self.body, self.structure, self.box_bed = self.work.body, self.work.inner_structure(), bed()
        super().__init__("Pickup", self.work.shell + self.work.roof + self.structure + self.box_bed)
        self.add_views()
        self.set_axles(0.765, FRONT, REAR, 1.2, (0.85, 1.95, -0.03))
        self.add_hinges()
        self.list_panels()
        self.add_customizations()
        self.add_wreck()
        self.add_start()
        self.add_mechanics()
        self.add_metalwork()
        self.add_stripping()
        self.add_painting()
        self.add_cab()
        self.add_chrome()
        self.add_timber()
        self.add_market()

    def add_views(self):
        self.main_view((0, 0.8, 0.25), 50, 7.2)
        self.view("Wing", (0.6, 0.55, 1.1), 38, 14, 5.4)
        self.view("Wheel", (1.1, 0.3, REAR), 135, 12, 3.2)
        self.view("Side", (0.3, 0.7, 0), 72, 10, 6.4)
        self.view("Choosing", (0, 0.4, 0.1), 62, 11, 7.8)
        self.view("Door", (0.75, 0.62, 0.1), 70, 12, 2.6)
        self.view("Engine", (0, 1.15, 1.3), 35, 26, 4.0)
        self.view("Radiator", (0, 1.0, 1.65), 18, 34, 3.1)
        self.view("Spray", (0, 0.9, 0.1), 66, 24, 6.3, swing=22)
        self.view("Cab", (0.4, 0.72, 0), 90, 10, 4.2)
        self.view("Signs", (0.75, 0.9, 0.1), 84, 6, 3.3)
        self.view("Nose", (0, 0.75, 1.8), 40, 12, 4.4)
        self.view("Bumper", (0.08, 0.5, 2.1), 28, 12, 2.5)
        self.view("Bed", (0, 1.0, -1.5), 138, 28, 4.8)

    def add_hinges(self):
        self.doors = self.door_hinges((0.74, 0.8, 0.52), (0.78, 0.9, -0.1))
        self.bonnet = self.swinging("BonnetHinge", (0, 1.27, 0.88), X, -48, (0, 1.12, 1.9), (0, 0.5, 0.86), sound="bonnet")
        self.mount = self.engine_mount((0, 0.6, 1.28), (0, 1.12, 1.3), self.bonnet)
        self.gate = self.swinging(
            "TailgateHinge", (0, BED_FLOOR - 0.02, BED_BACK), X, -90, (0.4, 1.05, BED_BACK - 0.05), -Z, sound="bonnet"
        )
        self.slide = self.hinge(
            "TraySlide",
            (0, BED_FLOOR, BED_MIDDLE),
            (-0.3, 0.9, BED_BACK + 0.1),
            -Z,
            movementType="Move",
            moveSettings=dict(offset=Z * -0.6),
            onSprite=icon("slide"),
            offSprite=icon("slide"),
            visibleConditions=[dict(hinge=self.gate, isOnWhenVisible=True)],
        )
        self.gate.entry["PartHinge"]["partsToCloseWhenClosing"] = [self.slide]

    def list_panels(self):
        self.panels = {
            panel.name: panel
            for panel in (
                Panel(
                    "Shell",
                    with_edges(self.work.shell),
                    Y,
                    lining(self.work.shell, "Lining", lambda x, y, z: (z < 0.9) | (y > 0.85) & (np.abs(x) < 0.56)),
                ),
                Panel("Roof", self.work.roof, Y, lining(self.work.roof, "Lining"), tag="roof"),
                Panel("Bonnet", with_edges(self.work.bonnet), (0, 0.7, 0.5), lining(self.work.bonnet, "Primer"), self.bonnet),
                Panel("Bed", self.box_bed, (0, 0.6, -0.4)),
                Panel("RearWings", self.work.rear_wings, (0, 0.2, -0.6), self.work.rear_wing_linings),
                Panel("Tailgate", tailgate(), (0, 0.2, -0.7), hinge=self.gate),
                *self.door_panels(self.work.door, fittings.door_card(self.body, 0.62, 1.12, -0.22, 0.44), X),
            )
        }
        self.old_looks = dict.fromkeys(self.panels, "FadedGreen") | dict(Roof="FadedCream", Tailgate="FadedBlue")

    def add_customizations(self):
        self.wheel_styles = [fittings.steel_wheel(), fittings.steel_wheel("Coral", "Rubber"), fittings.sports_wheel()]
        self.paint = self.paintwork(
            "RedPaint", (0.7, 1.1, -1.0), ["#e83f31", "#f7a823", "#2f8f5b", "#5db4e6", "#2c4a8f", "#3b3d45"]
        )
        self.wheels = self.wheel_choice((0.92, AXLE, FRONT), ["wheel_steel", "wheel_farm", "wheel_sport"])
        self.trim = self.upholstery("Cab", (0.7, 1.42, 0.1), "TanLeather", ["#b9783f", "#c9503a", "#4c8a58", "#3a3a42"])
        self.load = self.customization(
            "BedLoad",
            "cargo",
            "Bed",
            [((0, 1.6, BED_MIDDLE), Y)],
            [variation("pumpkin"), variation("churn"), variation("surfboard")],
            alwaysShowHandle=True,
            closeHingesWhileChoosing=[self.gate],
        )

    def add_wreck(self):
        relics = aged(
            fittings.headlamp(0.14).moved(LAMP)
            + self.body.beading(self.work.mouth, 0.024, "Chrome")
            + self.body.glazed(self.work.windscreen)
            + fittings.bumper(0.86, 0.26, 0.06).turned(Z, 10).moved(0, 0.27, 2.1)
        )
        self.rusty_body = self.wreck_body(
            self.structure,
            "Tailgate",
            relics,
            (0.7, 1.25, -1.4),
            (0.9, 0.4, 0),
            "She carried apples to market until the hedge swallowed her.",
        )
        self.weeds, self.old_rear, self.old_others, self.old_seat, self.old_planks, self.rust_hole = (
            self.found(name) for name in ("Weeds", "OldRearWheel", "OldWheels", "OldSeat", "OldPlanks", "RustHole")
        )
        self.thicket = brambles(self.body)
        self.piece(self.weeds, "Runners", self.thicket)
        self.old_wheel(self.old_rear, "RearRight")
        for corner in ("FrontRight", "RearLeft"):
            self.old_wheel(self.old_others, corner)
        self.piece(self.old_others, "Bricks", bricks(-0.73, FRONT, 0.24))
        self.piece(self.old_seat, "Bench", fittings.sprung_seat(1.2).moved(0, 0.58, -0.04))
        self.piece(self.old_planks, "Planks", planks("OldWood", (0, 1, 3, 5)))
        self.piece(self.rust_hole, "Hole", self.body.rust_hole((0.59, 0.1), 0.06, 0.025, 0.25, 18), hinge=self.doors[0])

    def add_start(self):
        self.next_step("Start")
        clearing = self.task(
            "Clearing", "Clear the brambles", 1, "Wing", (0.8, 1.05, 1.3), X, "So there is a truck under there!", sign="shears"
        )
        self.piece(
            clearing,
            "Runners",
            self.thicket,
            (1.0, 0.5, 0),
            displayName="Brambles",
            removing=True,
            directControl=True,
            toSayBeforeWork=["Give them a good pull. Mind the thorns!"],
        )
        replaces(clearing, self.weeds)
        self.wheel_change("RearWheel", "RearRight", 1, (0.92, AXLE, REAR), "Those nuts put up a fight.", self.old_rear)

    def add_mechanics(self):
        self.next_step("Mechanics")
        self.other_wheels((0.92, AXLE, FRONT), "Now she stands tall.", ("FrontRight", "FrontLeft", "RearLeft"), self.old_others)
        engine = self.engine_task(1, (0, 1.28, 1.4), "That will pull a barn down.")
        motor = (fittings.engine("Teal") + fittings.air_cleaner().moved(-0.17, 0.33, -0.1)).scaled(1.3).moved(0, 0.62, 1.22)
        self.bolt(
            self.dragged(engine, "Motor", motor, (0, 0.4, 0.5), "Engine", hinge=self.mount),
            [(0, 1.075, z) for z in (1.05, 1.15, 1.25)],
            Y,
            "Brass",
        )
        self.piece(engine, "Battery", fittings.battery().moved(0.33, 0.93, 0.92), skipAnimation=True)
        cooling = self.task(
            "Radiator",
            "Fit the radiator",
            1,
            "Radiator",
            (0, 1.22, 1.7),
            (0, 0.6, 0.8),
            "Cool as a cucumber. Start her up!",
            ["She'll boil over without one. In it goes."],
            hingesToTurnOnDuringPurchase=[self.bonnet],
            mustBuildFirst=[engine],
            sign="radiator",
        )
        self.dragged(cooling, "Radiator", fittings.radiator(0.5, 0.42).moved(0, 0.76, 1.76), (0, 0.5, 0.3), "Radiator")
        hoses = tube([(-0.1, 0.6, 1.72), (-0.12, 0.58, 1.6), (-0.18, 0.7, 1.48), (-0.16, 0.78, 1.42)], 0.022, "Rubber", 6)
        self.piece(cooling, "Hoses", hoses.shaded(0.8), skipAnimation=True)
        self.mount.entry["PartHinge"]["onlyShowWhenActive"] = [cooling]

    def add_metalwork(self):
        self.next_step("Metalwork")
        self.patch = self.task(
            "DoorPatch", "Patch the door", 1, "Door", (0.78, 0.6, 0.1), X, "Two neat seams. You're a natural!", sign="welder"
        )
        plate = self.body.repair_plate(0.49, 0.7, -0.2, 0.4)
        patch_plate = self.dragged(self.patch, "Patch", plate, (0.5, 0.1, 0), "Steel patch", hinge=self.doors[0])
        seams = [[self.body.on_side(y, z, 0.014) for z in ends] for y, ends in ((0.7, (-0.2, 0.4)), (0.49, (0.4, -0.2)))]
        self.weld(patch_plate, seams, X, "Door")
        self.new_gate = self.task(
            "Tailgate", "Hang a tailgate", 1, "Bed", (0, 1.0, BED_BACK), (0.6, 0.3, -0.7), "No more apples on the road.",
            sign="door",
        )
        hung = self.dragged_panel(self.new_gate, "Tailgate", "Tailgate")
        self.bolt(hung, [(x, BED_FLOOR - 0.02, BED_BACK - 0.03) for x in (0.5, 0.17, -0.17, -0.5)], -Z)

    def add_stripping(self):
        self.next_step("Stripping")
        self.blast = self.blast_task(
            1, (0.8, 1.05, 0.7), "Good thick steel under all that.", (self.patch, self.new_gate, self.rust_hole)
        )

    def add_painting(self):
        self.next_step("Painting")
        paint = self.paint_task(1, (0.8, 1.05, 0.7), "They'll see her coming three fields away!", "RedPaint", self.blast)
        signs = self.task(
            "Signs",
            "Sign-write the doors",
            1,
            "Signs",
            (0.82, 0.95, 0.1),
            X,
            "Now the whole market knows what she carries.",
            by_hand=False,
            mustBuildFirst=[paint],
            sign="lettering",
        )
        for name, side in (("Right", 1), ("Left", -1)):
            self.piece(signs, name + "Sign", self.door_sign(side), X * side, hinge=self.doors[side < 0])

    def add_cab(self):
        self.next_step("Fitting")
        cab = self.task(
            "Cab",
            "Fit out the cab",
            1,
            "Cab",
            (0.7, 1.42, 0.1),
            X,
            "Room for two and a dog.",
            by_hand=False,
            delaySubpartAnimation=0.08,
            hingesToTurnOnDuringPurchase=[self.doors[0]],
            customizationToShowAfterPurchase=self.trim,
            sign="seat",
        )
        self.upholster(cab, "Bench", [mesh.moved(0, 0.6, -0.02) for mesh in fittings.seat(1.24, "TanLeather", 0.56)], self.trim)
        self.piece(cab, "SeatBox", block((1.16, 0.2, 0.4), (0, 0.52, -0.03), "Black"))
        self.piece(cab, "Fascia", fittings.dashboard(1.22).aimed(-Z, (0, 1.14, 0.55)))
        self.piece(cab, "SteeringWheel", fittings.steering_wheel().scaled(1.15).aimed((0, 0.6, -1), (-0.3, 1.19, 0.3)))
        wipers = self.body.wipers((-0.4, 0.12), 1.31, 1.41)
        divider = self.body.strip([(0, y, 0) for y in np.linspace(1.33, 1.62, 3)], Z, 0.012, "Chrome")
        self.piece(cab, "Windscreen", self.body.glazed(self.work.windscreen) + wipers + divider, (0, 0.35, 0.6))
        self.piece(cab, "RearWindow", self.body.glazed(self.work.rear_window), (0, 0.5, -0.6))
        replaces(cab, self.old_seat)

    def add_chrome(self):
        chrome = self.task(
            "Chrome", "Lamps and chrome", 1, "Nose", (0, 0.7, 2.08), (0.3, 0, 1), "What a handsome face.", sign="grille"
        )
        self.dragged(chrome, "Grille", self.work.grille(), Z * 0.6, "Grille")
        markers = self.body.mounted(fittings.small_lamp(0.042, "AmberLens"), (0.63, 0.56, 1.6), Z)
        self.dragged(
            chrome,
            "Headlamps",
            (fittings.headlamp(0.135).moved(LAMP) + markers).paired(),
            Z * 0.6,
            "Headlamps",
            showChangeAnimAfterIn=True,
        )
        blade = fittings.bumper(0.86, 0.26, 0.06) + fittings.number_plate("BRM 49").moved(0, 0, 0.036)
        self.bolt(
            self.dragged(chrome, "FrontBumper", blade.moved(0, 0.39, 2.1), Z * 0.6, "Bumper"),
            [(x, 0.39, 2.122) for x in (0.27, -0.27)],
            Z,
            "Brass",
            1.3,
            "Bumper",
        )
        tail_lamps = fittings.small_lamp(0.05, "RedLens").aimed(-Z, (BED_SIDE, 0.9, BED_BACK - 0.04)) + fittings.small_lamp(
            0.034, "AmberLens"
        ).aimed(-Z, (BED_SIDE, 0.77, BED_BACK - 0.035))
        step_edge = tube([(0.912, FLOOR + 0.025, z) for z in (-0.62, 0.66)], 0.012, "Chrome", up=Y, height=0.026).shaded(1)
        self.piece(
            chrome, "RearBumper", blade.aimed(-Z, (0, 0.42, BED_BACK - 0.14)) + tail_lamps.paired(), -Z, skipAnimation=True
        )
        self.piece(
            chrome, "Mouldings", step_edge.paired() + self.body.beading(self.work.roof, 0.011, "Chrome"), Y, skipAnimation=True
        )
        spear = self.body.strip(
            [(0, 0.9, 1.4)], [(0, np.sin(a), np.cos(a)) for a in np.radians(np.linspace(15, 138, 11))], 0.012, "Chrome"
        )
        louvres = join(
            self.body.strip([(0.1, y, z) for z in np.linspace(1.0, end, 4)], X, 0.008, "Chrome")
            for y, end in ((1.06, 1.55), (1.1, 1.45), (1.14, 1.35))
        )
        self.piece(chrome, "BonnetTrim", spear + louvres.paired(), (0, 0.8, 0.5), hinge=self.bonnet, skipAnimation=True)
        self.piece(
            chrome,
            "Name",
            lettering("BRAMBLE", 0.27, "Cream").aimed(-Z, (0, 0.95, BED_BACK - 0.018)).shaded(1),
            -Z,
            hinge=self.gate,
            skipAnimation=True,
        )
        furniture = fittings.door_handle().moved(self.body.on_side(1.1, -0.17)) + fittings.mirror().scaled(1.25).moved(
            self.body.on_side(1.2, 0.44)
        )
        self.add_to_doors(chrome, "Window", self.body.glazed(self.work.door_glass), self.doors, skipAnimation=True)
        self.add_to_doors(chrome, "DoorTrim", furniture, self.doors, skipAnimation=True)

    def add_timber(self):
        timber = self.task(
            "Timber",
            "Oak for the bed",
            1,
            "Bed",
            (0.4, 1.3, BED_MIDDLE),
            (0.8, 0.6, 0),
            "Mmm, fresh varnish.",
            by_hand=False,
            animType="MoveOffset",
            sign="timber",
        )
        for lane in range(6):
            self.piece(timber, f"Plank{lane}", planks("Wood", [lane]), (0, 0.9, -0.3), stopGoingUnderZero=True)
        self.piece(timber, "Rails", side_rails(), Y, stopGoingUnderZero=True)
        replaces(timber, self.old_planks)

    def add_market(self):
        self.next_step("Market")
        cargo = self.task(
            "Cargo",
            "Load up for market",
            1,
            "Bed",
            (0, 1.4, BED_MIDDLE),
            (0.7, 0.7, 0),
            "Bramble is back in business!",
            by_hand=False,
            customizationToShowAfterPurchase=self.load,
            sign="churn",
        )
        self.piece(
            cargo,
            "Tray",
            box((1.14, 0.03, BED_LENGTH - 0.16), (0, BED_FLOOR + 0.02, BED_MIDDLE), "PaleWood").shaded(0.85),
            hinge=self.slide,
        )
        goods = self.piece(cargo, "Load", at=(0, BED_FLOOR, BED_MIDDLE), hinge=self.slide)
        for mesh in loads():
            self.add_mesh(self.variant(goods, self.load), "Mesh", mesh, BoxCollider={})


    def door_sign(self, side):
        """Two lines in cream, laid on the door of that side, readable from outside it."""
        words = []
        for text, size, y in (("FRESH", 0.11, 0.97), ("APPLES", 0.18, 0.82)):
            letters = lettering(text, size, "Cream")
            inside = np.column_stack([np.full(len(letters.points), 0.2 * side), y + letters.points[:, 1], 0.1 - side * letters.points[:, 0]])
            on_door = self.body.hit(inside, (side, 0, 0), 0.004)
            words.append(letters.but(points=on_door, normals=self.body.normals(on_door)).wound_by_normals())
        return join(words).shaded(1)


def build():
    Pickup().save("pickup")
