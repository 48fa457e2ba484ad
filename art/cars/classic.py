"""Pippin: a round little saloon with a smile, and the first car that the player restores."""

import numpy as np

from kit import fittings, garage
from kit.body import Body, blend, common, lining, oblong, pebble, split, with_edges
from kit.car import Panel, bricks, replaces, variation
from kit.materials import aged
from kit.mesh import X, Y, Z, ball, block, box, circle, join, lathe, rod, tube
from kit.restoration import Restoration

FRONT, REAR, AXLE, ARCH, FLOOR = 1.02, -1.0, 0.3, 0.355, 0.22
LAMP = np.array([0.51, 0.715, 1.56])
BELT = 0.965


def cabin_side(x, y, z):
    return np.abs(x) - (0.645 - 0.2 * (y - 0.9) - 0.075 * (z + 0.2) ** 2 - 0.12 * (y - 0.9) ** 2)


def cabin_front(x, y, z):
    return 0.85 * (z - (0.68 - 0.5 * (y - 0.9) - 0.36 * x * x - 0.18 * (y - 0.9) ** 2))


def cabin_back(x, y, z):
    return 0.8 * (-z - (1.2 - 0.5 * (y - 0.9) - 0.36 * x * x - 0.4 * (y - 0.9) ** 2))


def cabin_top(x, y, z):
    return y - (1.5 - 0.2 * x * x - 0.1 * (z + 0.22) ** 2)


def shape(x, y, z):
    point = (np.abs(x), y, z)
    hull = pebble(point, (0, 0.52, 0), (0.72, 0.46, 1.6), (3.8, 3.2, 4.6))
    cabin = common(0.2, cabin_side(x, y, z), cabin_front(x, y, z), cabin_back(x, y, z), cabin_top(x, y, z), 0.6 - y)
    front_wing = pebble(point, (0.52, 0.43, 0.98), (0.25, 0.37, 0.56), (2.8, 2.6, 3))
    rear_wing = pebble(point, (0.53, 0.4, -1.0), (0.24, 0.38, 0.56), (2.8, 2.5, 2.6))
    lamp_pod = pebble(point, (LAMP[0], LAMP[1], 1.3), (0.142, 0.142, 0.75), (2, 2, 2.6))
    wings = blend(0.1, blend(0.2, hull, front_wing, rear_wing), common(0.03, lamp_pod, z - LAMP[2] + 0.004))
    return blend(0.09, wings, cabin)


def side_glass(x, y, z):
    return common(0.08, cabin_front(x, y, z) + 0.095, cabin_back(x, y, z) + 0.17, cabin_top(x, y, z) + 0.115, BELT + 0.02 - y)


def end_glass(x, y, z, pillar, sill):
    return common(0.1, cabin_side(x, y, z) + pillar, cabin_top(x, y, z) + 0.105, sill - y)


def door(x, y, z):
    return np.maximum(
        common(0.09, cabin_front(x, y, z) + 0.055, cabin_top(x, y, z) + 0.08, z - 0.47, -0.43 - z, 0.35 - y), 0.3 - x
    )


def grille(x, y, z):
    return np.maximum(oblong(x, y - 0.515 - 0.3 * x * x, 0.32, 0.105, 0.1), 1.2 - z)


def roof(x, y, z):
    return -cabin_top(x, y, z) - 0.062


def in_cabin(x, y, z):
    return (z > -1.25) & (z < 0.7)


class Bodywork:
    """The surface, cut up."""

    def __init__(self):
        body = self.body = Body(shape, (-0.85, -0.02, -1.7), (0.85, 1.56, 1.74))
        body.cut(lambda x, y, z: y - FLOOR, 0)
        body.cut_lamp_holes(LAMP, 0.118)
        for axle in (FRONT, REAR):
            body.cut_arches((AXLE, axle), ARCH)
        self.mouth = body.cut(grille, 0)
        self.windscreen = body.cut(lambda x, y, z: np.maximum(end_glass(x, y, z, 0.085, 1.02), -z), 0)
        self.rear_window = body.cut(lambda x, y, z: np.maximum(end_glass(x, y, z, 0.15, 1.06), z + 0.3), 0)
        self.quarter = body.cut_pair(lambda x, y, z: np.maximum(common(0.07, side_glass(x, y, z), z + 0.485), 0.3 - x), 0)
        self.door_glass, door_skin = split(body.cut_pair(door), lambda x, y, z: common(0.07, side_glass(x, y, z), -0.385 - z))
        self.door = body.skin(door_skin, 620, "Paint")
        self.bonnet = body.skin(
            body.cut(lambda x, y, z: np.maximum(oblong(x * (1 + 0.2 * (z - 0.8)), z - 1.3, 0.39, 0.52, 0.09), 0.715 - y)),
            520,
            "Paint",
        )
        self.boot = body.skin(body.cut(lambda x, y, z: np.maximum(oblong(x, y - 0.67, 0.36, 0.2, 0.08), z + 1.2)), 360, "Paint")
        self.roof = body.skin(body.cut(roof, 0.001), 700, "Paint")
        self.shell = body.skin(body.rest, 6400, "Paint")

    def inner_structure(self):
        body = self.body
        wells = join(body.wheel_well((AXLE, z), ARCH + 0.012, 0.42, FLOOR) for z in (FRONT, REAR))
        pan = block((0.84, 0.05, 2.76), (0, FLOOR + 0.03, 0), "Underbody").shaded(0.7) + block(
            (1.26, 0.06, 1.3), (0, FLOOR + 0.04, 0), "Carpet"
        ).shaded(0.7)
        walls = (
            body.bulkhead(0.64, FLOOR + 0.02, 0.93, "Primer")
            + body.bulkhead(-1.08, 0.66, 0.9, "Carpet")
            + body.bulkhead(1.43, FLOOR + 0.06, 0.64, "Underbody", 0.42)
        )
        bay = block((0.02, 0.46, 0.72), (0.4, 0.6, 1.0), "Primer").shaded(0.7)
        shelf = block((0.9, 0.02, 0.22), (0, 0.9, -0.97), "Carpet").shaded(0.8) + block(
            (0.84, 0.45, 0.02), (0, 0.46, -1.12), "Carpet"
        ).shaded(0.5)
        return (
            (wells + bay + fittings.lamp_socket(0.122).moved(LAMP - Z * 0.005)).paired()
            + pan
            + walls
            + shelf
            + block((0.34, 0.1, 0.34), (0.29, 0.33, -0.08), "Black").shaded(0.7).paired()
        )

    def grille(self):
        def bar(y, half):
            return self.body.strip([(x, y + 0.3 * x * x, 1.2) for x in np.linspace(-half, half, 7)], Z, 0.011, "Chrome")

        bars = join(bar(0.515 + rise, half) for rise, half in ((-0.058, 0.28), (-0.02, 0.31), (0.02, 0.31), (0.058, 0.28)))
        return self.body.beading(self.mouth, 0.02, "Chrome") + bars

    def waistline(self, start, end):
        return self.body.strip([(0.2, 0.875, z) for z in np.linspace(start, end, 7)], X, 0.011, "Chrome", 0.008)

    def coachline(self, start, end):
        """A thin painted line along the flank, below the chrome."""
        path = self.body.hit([(0.2, 0.7, z) for z in np.linspace(start, end, 9)], X, 0.002)
        return tube(path, 0.014, "Cream", 4, up=self.body.normals(path), height=0.002)


def sill_outline(half_height, half_length, raggedness=0.0):
    """Points inside the sill round a patch at its middle, ragged at the top and bottom edges when rotten."""
    square = [np.clip(1.25 * np.array((np.cos(a), np.sin(a))), -1, 1) for a in np.radians(np.arange(0, 360, 360 / 28))]
    return [
        (0.2, 0.285 + y * half_height + raggedness * np.sin(i * 2.4) * (abs(y) > 0.9), z * half_length)
        for i, (z, y) in enumerate(square)
    ]


def bumper(z):
    blade = fittings.bumper(0.69, 0.23) + fittings.number_plate("PIP 58").moved(0, -0.012, 0.036)
    return blade.aimed(Z * z, (0, 0.33, z))


def roof_rack():
    outline = [
        (sx * 0.34 + x, 1.6, -0.26 + sz * 0.38 + z)
        for i, (sx, sz) in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)])
        for x, z, _ in circle(0.07, 3, 90 * i, 90 * i + 90)
    ]
    legs = join(tube([(0.41, 1.6, z), (0.41, 1.53, z), (0.45, 1.41, z)], 0.01, "Chrome", 5, up=Z) for z in (0.06, -0.58))
    bars = join(rod((-0.41, 1.52, z), (0.41, 1.52, z), 0.01, "Chrome", 5) for z in (0.06, -0.58))
    slats = join(box((0.085, 0.016, 0.84), (x, 1.535, -0.26), "Wood", 0.005) for x in np.linspace(-0.3, 0.3, 5))
    return (tube(outline, 0.011, "Chrome", 5, closed=True, up=Y) + legs.paired() + bars).shaded(1) + slats


def luggage():
    cases = fittings.suitcase((0.56, 0.15, 0.66), "TanLeather") + fittings.suitcase((0.36, 0.11, 0.44), "Coral").turned(
        Y, 12
    ).moved(0, 0.155, -0.03)
    boards = fittings.surfboard(1.7, "Yellow").moved(0.17, 0.1, 0) + fittings.surfboard(1.5, "Coral").turned(Z, -8).moved(
        -0.2, 0.12, -0.05
    )
    tiers = join(
        lathe([(0, z), (radius, z), (radius * 0.5, z + 0.3), (0, z + 0.5)], "Green", 9).turned(Z, z * 90)
        for z, radius in ((-0.35, 0.24), (-0.12, 0.21), (0.1, 0.17), (0.3, 0.12))
    )
    tree = (tiers + rod((0, 0, -0.58), (0, 0, -0.3), 0.04, "Carpet", 7)).aimed(-Z, (0, 0.21, 0.08))
    return [load.moved(0, 1.545, -0.26) for load in (cases, boards, tree)]


class Classic(Restoration):
    def __init__(self):
        self.work = Bodywork()
        self.body, self.structure = self.work.body, self.work.inner_structure()
        super().__init__("Classic", self.work.shell + self.work.roof + self.structure)
        self.add_views()
        self.set_axles(0.655, FRONT, REAR, 1, (0.74, 1.55, 0))
        self.add_hinges()
        self.list_panels()
        self.add_customizations()
        self.add_wreck()
        self.add_start()
        self.add_first_repairs()
        self.add_mechanics()
        self.add_ancillaries()
        self.add_stripping()
        self.add_painting()
        self.add_cabin()
        self.add_glass()
        self.add_lamps()
        self.add_chrome()
        self.add_finishing()
        self.add_holiday()

    def add_views(self):
        self.main_view((0, 0.7, 0.15), 48, 6.1)
        self.view("Wheel", (1.0, 0.14, FRONT), 42, 11, 3.0)
        self.view("Side", (0.3, 0.55, 0), 68, 10, 5.2)
        self.view("Choosing", (0, 0.32, 0.1), 62, 11, 6.7)
        self.view("Jack", (0.7, 0.25, 0.7), 55, 10, 3.4)
        self.view("Sill", (0.75, 0.27, 0), 66, 12, 2.7)
        self.view("Rot", (0.75, 0.3, 0.05), 96, 6, 2.5)
        self.view("Engine", (0, 0.9, 1.1), 28, 30, 3.6)
        self.view("Exhaust", (0.4, 0.22, -0.85), 104, 8, 3.3)
        self.view("Coachline", (0.5, 0.7, 0.05), 74, 8, 4.3)
        self.view("Spray", (0, 0.72, 0.1), 62, 24, 5.2, swing=22)
        self.view("Cabin", (0.4, 0.42, -0.05), 88, 12, 3.9)
        self.view("Dashboard", (0, 0.82, 0.25), 125, 12, 2.8)
        self.view("Nose", (0, 0.7, 1.45), 38, 12, 3.7)
        self.view("Bumper", (0.08, 0.4, 1.7), 22, 12, 1.9)
        self.view("Tail", (0, 0.7, -1.45), 142, 14, 3.6)
        self.view("Roof", (0, 1.05, -0.1), 60, 20, 5.4)

    def add_hinges(self):
        self.doors = self.door_hinges((0.7, 0.6, 0.47), (0.74, 0.68, -0.25))
        self.bonnet = self.swinging("BonnetHinge", (0, 0.97, 0.78), X, -58, (0, 0.86, 1.42), (0, 0.6, 0.8), sound="bonnet")
        self.mount = self.engine_mount((0, 0.45, 1.02), (0, 0.85, 1.05), self.bonnet)

    def list_panels(self):
        self.panels = {
            panel.name: panel
            for panel in (
                Panel("Shell", with_edges(self.work.shell), (0, 0.3, 0), lining(self.work.shell, "Lining", in_cabin)),
                Panel("Roof", self.work.roof, Y, lining(self.work.roof, "Lining"), tag="roof"),
                Panel("Bonnet", with_edges(self.work.bonnet), (0, 0.7, 0.5), lining(self.work.bonnet, "Primer"), self.bonnet),
                Panel("Boot", with_edges(self.work.boot), (0, 0.4, -0.7)),
                *self.door_panels(self.work.door, fittings.door_card(self.body, 0.46, 0.88, -0.35, 0.39), X * 0.8),
            )
        }
        self.old_looks = dict.fromkeys(self.panels, "FadedBlue") | dict(Roof="FadedCream", RightDoor="FadedYellow")

    def add_customizations(self):
        self.wheel_styles = [fittings.steel_wheel(), fittings.wire_wheel(), fittings.sports_wheel()]
        self.paint = self.paintwork(
            "Paint", (0.76, 0.78, -0.95), ["#1fc4cc", "#ee5a47", "#ffc23d", "#8fd3a8", "#3f7fdb", "#f59ab5"]
        )
        self.wheels = self.wheel_choice((0.8, AXLE, FRONT), ["wheel_steel", "wheel_wire", "wheel_sport"])
        self.trim = self.upholstery("Cabin", (0.55, 1.12, -0.1), "Leather", ["#dc583e", "#b9783f", "#2a8f96", "#3a3a42"])
        self.load = self.customization(
            "RoofLoad",
            "cargo",
            "Roof",
            [((0, 1.8, -0.26), Y)],
            [variation("cargo"), variation("surfboard"), variation("tree")],
            alwaysShowHandle=True,
        )

    def add_wreck(self):
        relics = aged(
            fittings.headlamp(0.125).turned(X, 24).turned(Y, -14).moved(LAMP * (-1, 0.98, 1.01))
            + self.body.beading(self.work.mouth, 0.02, "Chrome")
            + fittings.bumper(0.69, 0.23).turned(Z, -11).moved(0, 0.2, 1.7)
            + self.body.glazed(self.work.rear_window)
            + self.body.glazed(self.work.quarter)
        )
        self.rusty_body = self.wreck_body(
            self.structure,
            "RightDoor",
            relics,
            (0, 1.15, 0.62),
            (0.3, 0.4, 0.9),
            "Forty years in a barn. The hens have moved out.",
        )
        self.old_front, self.old_others, self.old_seats, self.rust_hole = (
            self.found(name) for name in ("OldFrontWheel", "OldWheels", "OldSeats", "RustHole")
        )
        self.old_wheel(self.old_front, "FrontRight")
        for corner in ("FrontLeft", "RearLeft"):
            self.old_wheel(self.old_others, corner)
        self.piece(self.old_others, "Bricks", bricks(0.62, REAR, 0.15))
        self.piece(
            self.old_seats,
            "Seats",
            fittings.sprung_seat(0.46).moved(0.29, 0.34, -0.08)
            + fittings.sprung_seat(0.46).turned(Y, 9).moved(-0.29, 0.34, -0.08),
        )
        self.piece(self.rust_hole, "Hole", self.body.rust_hole((0.285, 0), 0.032, 0.014, 0.42, 22))

    def add_start(self):
        self.next_step("Start")
        self.tools = self.task(
            "Tools",
            "Lay out the tools",
            0,
            "Main",
            (1.2, 0.4, -0.3),
            X,
            "Tools out, sleeves up. Let's get Pippin back on the road!",
            by_hand=False,
            autoShow=True,
            suspendExploding=True,
            characterThatSays="M_ToolInHand",
        )
        self.floor_jack = self.found("FloorJack", hideWhenNotActive=[self.tools])
        garage.lay_out_tools(self, self.tools, (1.0, 0, -1.95), (-0.1, 0, -2.25), self.floor_jack)

    def add_first_repairs(self):
        self.next_step("FirstRepairs")
        self.jack = self.task(
            "Jack",
            "Jack her up",
            1,
            "Jack",
            (0.85, 0.35, 0.58),
            X,
            "Up she goes. Mind your toes!",
            ["That flat tyre has to come off. Slide the jack under her."],
            sign="jack",
        )
        self.dragged(self.jack, "TrolleyJack", garage.trolley_jack().turned(Y, -90).moved(0.62, 0, 0.6), X * 0.9, "Trolley jack")
        # She takes her own jack from beside the tool chest, and puts it back when all four wheels are on.
        self.floor_jack.entry["CarModelPart"]["partInfo"]["hideWhenAnyShowing"] = [self.jack]
        self.wheel_change(
            "FrontWheel",
            "FrontRight",
            1,
            (0.8, AXLE, FRONT),
            "One good wheel. It's a start!",
            self.old_front,
            ["That tyre gave up years ago. Hold to undo the nuts."],
            hints=True,
            mustBuildFirst=[self.jack],
        )
        self.rot = self.task(
            "Rot",
            "Cut out the rot",
            1,
            "Rot",
            (0.74, 0.3, 0.1),
            X,
            "The rot's out. Clean edges to weld to.",
            ["I can see the floor through this sill. The rotten bit has to go first."],
            sign="grinder",
        )
        self.piece(
            self.rot,
            "RottenSteel",
            self.body.decal(sill_outline(0.05, 0.46, 0.012), X, "Rust", 0.007)
            + self.body.rust_hole((0.285, 0), 0.032, 0.014, 0.42, 22).moved(0.004, 0, 0),
            (0.6, 0.05, 0),
            displayName="Rotten steel",
            removing=True,
            directControl=True,
            toSayBeforeWork=["It's cut round. Now pull it out."],
        )
        self.piece(self.rot, "Opening", self.body.decal(sill_outline(0.036, 0.43), X, "Tread", 0.003), skipAnimation=True)
        replaces(self.rot, self.rust_hole)
        self.sill = self.task(
            "Sill",
            "Weld the sill",
            1,
            "Sill",
            (0.72, 0.3, 0),
            X,
            "Solid as the day she was built.",
            mustBuildFirst=[self.rot],
            sign="welder",
        )
        hint = "Put the patch on, then hold to weld it."
        plate = self.body.repair_plate(0.232, 0.335, -0.5, 0.5)
        self.weld(
            self.dragged(self.sill, "Patch", plate, (0.5, 0.1, 0), "Steel patch", toSayBefore=[hint]),
            [[self.body.on_side(0.335, z, 0.012) for z in (-0.503, 0.503)]],
            X,
            "Sill",
        )

    def add_mechanics(self):
        self.next_step("Mechanics")
        self.other_wheels(
            (0.8, AXLE, REAR),
            "She's back on her own four feet!",
            ("RearRight", "FrontLeft", "RearLeft"),
            self.old_others,
            self.jack,
        )
        engine = self.engine_task(1, (0, 0.98, 1.1), "Thirty whole horsepower. Hold on to your hat!")
        motor = self.dragged(
            engine,
            "Motor",
            fittings.engine("Coral").moved(0, 0.44, 1.03),
            (0, 0.45, 0.4),
            "Engine",
            hinge=self.mount,
            toSayBefore=["Lower it in, nice and slow."],
        )
        self.bolt(motor, [(0, 0.79, 0.92), (0, 0.79, 1.03)], Y, "Brass", 0.8)
        exhaust = self.task(
            "Exhaust",
            "Fit the exhaust",
            1,
            "Exhaust",
            (0.62, 0.3, -1.35),
            (0.6, 0.2, -0.8),
            "No more fumes in the cabin.",
            ["A new pipe from the engine to the tail. Slide it in under her."],
            mustBuildFirst=[engine],
            sign="exhaust",
        )
        pipe = fittings.exhaust(
            [(0.12, 0.36, 0.74), (0.2, 0.19, 0.55), (0.3, 0.18, -0.55), (0.38, 0.18, -1.2), (0.4, 0.22, -1.5), (0.4, 0.22, -1.66)],
            (0.33, 0.18, -0.85),
            0.5,
        )
        self.dragged(exhaust, "Pipe", pipe, X * 0.8, "Exhaust pipe")
        self.new_door = self.task(
            "Door",
            "Hang a door",
            1,
            "Side",
            (0.7, 0.7, 0),
            X,
            "Wrong colour, perfect fit.",
            ["The scrapyard had just one door left."],
            sign="door",
        )
        self.dragged_panel(self.new_door, "RightDoor", "Door")

    def add_ancillaries(self):
        self.next_step("Ancillaries")
        extras = self.task(
            "Ancillaries",
            "Radiator and battery",
            1,
            "Engine",
            (0, 0.98, 1.1),
            (0, 0.6, 0.8),
            "Lift the bonnet and start her up!",
            by_hand=False,
            hingesToTurnOnDuringPurchase=[self.bonnet],
            sign="battery",
        )
        self.piece(extras, "Radiator", fittings.radiator(0.44, 0.32).moved(0, 0.56, 1.37), (0, 0.6, 0.5))
        self.piece(extras, "Battery", fittings.battery().moved(0.3, 0.72, 0.84))
        self.piece(extras, "AirCleaner", fittings.air_cleaner().moved(-0.2, 0.78, 0.92), hinge=self.mount)
        self.mount.entry["PartHinge"]["onlyShowWhenActive"] = [extras]

    def add_stripping(self):
        self.next_step("Stripping")
        self.blast = self.blast_task(
            1,
            (0.7, 0.85, 0.6),
            "Clean steel from nose to tail.",
            (self.sill, self.new_door, self.rust_hole, self.rot),
            ["Goggles on! Sweep the blaster over all that rust."],
        )
        self.primer = self.primer_task(
            (0.7, 0.85, 0.6),
            "Smooth and grey, like a pebble.",
            self.blast,
            ["Bare steel rusts overnight. A coat of primer keeps it safe."],
            mustBuildFirst=[self.blast],
        )

    def add_painting(self):
        self.next_step("Painting")
        paint = self.paint_task(
            1,
            (0.7, 0.85, 0.6),
            "Oh, look at that shine!",
            "Paint",
            self.primer,
            ["My favourite part. Long, even strokes."],
            under="PrimerCoat",
        )
        line = self.task(
            "Coachline",
            "Paint the coachline",
            1,
            "Coachline",
            (0.8, 0.72, 0.1),
            X,
            "One steady line, nose to tail. Just like the old days.",
            by_hand=False,
            mustBuildFirst=[paint],
            sign="coachline",
        )
        self.piece(line, "Flanks", (self.work.coachline(-1.2, -0.45) + self.work.coachline(0.49, 1.3)).paired(), X)
        self.add_to_doors(line, "DoorLine", self.work.coachline(-0.41, 0.45), self.doors)

    def add_cabin(self):
        self.next_step("Cabin")
        seats = self.task(
            "Seats",
            "New seats",
            1,
            "Cabin",
            (0.6, 1.1, -0.2),
            X,
            "No more springs in awkward places.",
            by_hand=False,
            hingesToTurnOnDuringPurchase=[self.doors[0]],
            customizationToShowAfterPurchase=self.trim,
            sign="seat",
        )
        for name, width, height, at in (
            ("Bench", 0.82, 0.42, (0, 0.42, -0.72)),
            ("Driver", 0.48, 0.56, (-0.29, 0.36, -0.06)),
            ("Passenger", 0.48, 0.56, (0.29, 0.36, -0.06)),
        ):
            self.upholster(seats, name, [mesh.moved(at) for mesh in fittings.seat(width, "Leather", height)], self.trim)
        replaces(seats, self.old_seats)
        dash = self.task(
            "Dashboard",
            "Walnut dashboard",
            1,
            "Dashboard",
            (0.3, 1.1, 0.6),
            (0.5, 0.3, 0.8),
            "Even the clock works!",
            by_hand=False,
            hingesToTurnOnDuringPurchase=[self.doors[0]],
            sign="steering",
        )
        self.piece(dash, "Fascia", fittings.dashboard(1.08).aimed(-Z, (0, 0.85, 0.47)))
        self.piece(dash, "SteeringWheel", fittings.steering_wheel().aimed((0, 0.5, -1), (-0.28, 0.9, 0.24)))
        self.piece(
            dash,
            "GearLever",
            rod((0, 0.28, 0.34), (0, 0.6, 0.24), 0.008, "Chrome", 5) + ball(0.026, (0, 0.61, 0.237), "Cream", 8),
        )

    def add_glass(self):
        self.next_step("Face")
        glass = self.task(
            "Glass", "Fit the glass", 1, "Main", (0, 1.2, 0.58), (0.2, 0.4, 0.9), "Crystal clear, and no more draughts.",
            sign="windscreen",
        )
        wipers = self.body.wipers((-0.32, 0.06), 1.0, 1.08)
        self.dragged(glass, "Windscreen", self.body.glazed(self.work.windscreen) + wipers, (0, 0.35, 0.6), "Windscreen")
        self.add_to_doors(glass, "Window", self.body.glazed(self.work.door_glass), self.doors, skipAnimation=True)
        quarter = self.body.glazed(self.work.quarter)
        for name, mesh, offset in (
            ("RightQuarter", quarter, X),
            ("LeftQuarter", quarter.mirrored(), -X),
            ("RearWindow", self.body.glazed(self.work.rear_window), (0, 0.6, -0.6)),
        ):
            self.piece(glass, name, mesh, offset, skipAnimation=True)

    def add_lamps(self):
        lamps = self.task(
            "Lamps", "Lamps all round", 1, "Nose", LAMP + (0, 0, 0.05), (0.3, 0, 1), "Look who's opened her eyes!", sign="lamp"
        )
        for name, side in (("Right", 1), ("Left", -1)):
            self.dragged(
                lamps,
                name + "Headlamp",
                fittings.headlamp(0.126).moved(LAMP * (side, 1, 1)),
                Z * 0.55,
                "Headlamp",
                showChangeAnimAfterIn=True,
            )
        self.piece(
            lamps,
            "Indicators",
            self.body.mounted(fittings.small_lamp(0.038, "AmberLens"), (0.53, 0.48, 1.2), Z).paired(),
            Z,
            skipAnimation=True,
        )
        tail_lamps = self.body.mounted(fittings.small_lamp(0.052, "RedLens"), (0.52, 0.65, -1.1), -Z) + self.body.mounted(
            fittings.small_lamp(0.034, "AmberLens"), (0.54, 0.52, -1.1), -Z
        )
        self.piece(lamps, "TailLamps", tail_lamps.paired(), -Z, skipAnimation=True)

    def add_chrome(self):
        chrome = self.task(
            "Chrome", "Grille and chrome", 1, "Main", (0, 0.52, 1.65), Z, "And there's her smile.", by_hand=False, sign="grille"
        )
        self.piece(chrome, "Grille", self.work.grille(), Z)
        spear = self.body.strip(
            [(0, 0.6, 1.0)], [(0, np.sin(a), np.cos(a)) for a in np.radians(np.linspace(24, 115, 9))], 0.009, "Chrome"
        )
        self.piece(
            chrome,
            "Badge",
            spear + self.body.mounted(fittings.small_lamp(0.03, "RedLens"), (0, 0.775, 1.2), Z),
            (0, 0.8, 0.5),
            hinge=self.bonnet,
        )
        self.piece(
            chrome,
            "Mouldings",
            (self.work.waistline(-1.1, -0.45) + self.work.waistline(0.49, 0.8)).paired()
            + self.body.beading(self.work.roof, 0.011, "Chrome"),
            Y,
        )
        self.piece(chrome, "BootLatch", fittings.door_handle().aimed(X, self.body.hit((0, 0.6, -1.2), -Z)), -Z)
        furniture = (
            self.work.waistline(-0.41, 0.45)
            + fittings.door_handle().moved(self.body.on_side(0.8, -0.29))
            + fittings.mirror().moved(self.body.on_side(0.93, 0.36))
        )
        self.add_to_doors(chrome, "DoorTrim", furniture, self.doors)

    def add_finishing(self):
        self.next_step("Finishing")
        bumpers = self.task(
            "Bumpers", "Bolt on the bumpers", 1, "Nose", (0.4, 0.33, 1.7), Z, "Bright enough to do your hair in.", sign="drill"
        )
        self.bolt(
            self.dragged(bumpers, "Front", bumper(1.67), Z * 0.55, "Front bumper", cameraName="Nose"),
            [(x, 0.33, 1.693) for x in (0.225, -0.225)],
            Z,
            "Brass",
            1.1,
            "Bumper",
        )
        self.dragged(bumpers, "Rear", bumper(-1.67), Z * -0.55, "Rear bumper", cameraName="Tail")

    def add_holiday(self):
        self.next_step("Holiday")
        rack = self.task(
            "RoofRack",
            "Pack for a trip",
            1,
            "Roof",
            (0, 1.6, -0.2),
            (0.5, 0.8, 0.3),
            "Pippin is ready for the seaside!",
            by_hand=False,
            customizationToShowAfterPurchase=self.load,
            sign="cargo",
        )
        self.piece(rack, "Rack", roof_rack())
        cargo = self.piece(rack, "Load", at=(0, 1.55, -0.26))
        for mesh in luggage():
            self.add_mesh(self.variant(cargo, self.load), "Mesh", mesh, BoxCollider={})
        replaces(rack, self.tools)


def build():
    Classic().save("classic")
