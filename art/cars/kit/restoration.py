"""The steps that every restoration takes, from the wreck to the paint, made with the machinery of `Car`."""

from .body import lining, with_edges
from .car import Car, Panel, replaces, variation
from .mesh import X


def both_sides(at):
    """Handles at a point on the right-hand side and at its mirror image, each facing out."""
    return [((side * at[0], at[1], at[2]), X * side) for side in (1, -1)]


class Restoration(Car):
    """A car's script sets `doors`, `bonnet`, `panels` with their `old_looks`, `wheel_styles` with their choice
    `wheels`, `paint` and `rusty_body` before the steps that use them."""

    def door_panels(self, door, card, offset):
        """The right-hand door with its lining and `card` inside, and its mirror image. `offset` is the way it comes off."""
        skin, inside = with_edges(door), lining(door, "Lining") + card
        return (
            Panel("RightDoor", skin, offset, inside, self.doors[0]),
            Panel("LeftDoor", skin.mirrored(), -offset, inside.mirrored(), self.doors[1]),
        )

    def wreck_body(self, structure, missing, relics, note_at, note_facing, story):
        """The bare chassis, and the rusty body with every panel but `missing` and some loose `relics` on it."""
        self.piece(self.found("Chassis", suspendExploding=True), "Structure", structure)
        body = self.found("RustyBody")
        for name in self.panels:
            if name != missing:
                self.add_panel(body, self.panels[name], self.old_looks[name])
        self.info_box(self.piece(body, "Relics", relics), note_at, note_facing, story)
        return body

    def paintwork(self, paint, handle, colors):
        return self.customization("Paintwork", "paint", "Choosing", both_sides(handle), paint_choices(paint, colors))

    def wheel_choice(self, handle, sprites):
        """One variation for each of `wheel_styles`, in the same order."""
        return self.customization("WheelStyle", "wheel", "Choosing", both_sides(handle), [variation(name) for name in sprites])

    def upholstery(self, view, handle, cover, colors):
        """Chosen with the driver's door open."""
        return self.customization(
            "Upholstery", "seat", view, [(handle, X)], seat_choices(cover, colors), openHingesWhileChoosing=[self.doors[0]]
        )

    def wheel_change(self, name, corner, price, button, praise, replaced, before=(), hints=False, **info):
        """The first wheel, changed by hand: see `change_wheel`."""
        part = self.task(name, "Change the wheel", price, "Wheel", button, X, praise, before, sign="wheel", **info)
        self.change_wheel(part, corner, self.wheel_styles, self.wheels, hints=hints)
        replaces(part, replaced)
        return part

    def other_wheels(self, button, praise, corners, *replaced):
        """The rest of the new wheels, which simply appear."""
        part = self.task(
            "Wheels",
            "Three more wheels",
            1,
            "Side",
            button,
            X,
            praise,
            by_hand=False,
            customizationToShowAfterPurchase=self.wheels,
            sign="wheel",
        )
        for corner in corners:
            self.new_wheel(part, corner, self.wheel_styles, self.wheels)
        replaces(part, *replaced)
        return part

    def engine_task(self, price, button, praise):
        """The bonnet opens while it is bought."""
        return self.task(
            "Engine", "Fit the engine", price, "Engine", button, (0, 0.6, 0.8), praise,
            hingesToTurnOnDuringPurchase=[self.bonnet],
            sign="motor",
        )

    def dragged_panel(self, part, name, title):
        """A panel that the wreck lacks, in its old look, dragged into place."""
        return self.add_panel(
            part,
            self.panels[name],
            self.old_looks[name],
            displayName=title,
            showAtStart=True,
            directControl=True,
            stopGoingUnderZero=True,
        )

    def blast_task(self, price, button, praise, replaced, before=()):
        """Takes every panel from its old look to bare steel, and so ends the rusty body and the repairs made on it."""
        part = self.task("SandBlast", "Blast off the rust", price, "Spray", button, X, praise, before, sign="blaster")
        self.sand_blast(part, self.panels.values(), self.old_looks)
        replaces(part, self.rusty_body, *replaced)
        return part

    def primer_task(self, button, praise, replaced, before=(), **info):
        """Takes every panel from bare steel to grey primer, the coat that the paint goes on."""
        part = self.task("Primer", "Prime the body", 1, "Spray", button, X, praise, before, sign="primer", **info)
        self.prime(part, self.panels.values())
        replaces(part, replaced)
        return part

    def paint_task(self, price, button, praise, paint, replaced, before=(), under="BareSteel"):
        """`under` is what the panels are when the spraying starts."""
        part = self.task(
            "Paint", "Spray the paint", price, "Spray", button, X, praise, before, customizationToShowAfterPurchase=self.paint,
            sign="paint",
        )
        self.spray_paint(part, self.panels.values(), paint, self.paint, under)
        replaces(part, replaced)
        return part


def paint_choices(paint, colors):
    return [
        variation("two_tone", colors, ["paint"], paint=paint, roof="RoofPaint"),
        variation("solid", colors, ["paint", "roof"], paint=paint, roof=paint),
        variation("metallic", colors, ["paint"], paint="MetallicPaint", roof="RoofPaint"),
    ]


def seat_choices(cover, colors):
    return [
        variation("seat", colors, ["cover"], pleats="Cloth"),
        variation("seat_plain", colors, ["cover", "pleats"], pleats=cover),
    ]
