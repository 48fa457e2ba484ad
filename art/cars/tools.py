"""The hand tools, each with its tip at the origin and pointing +z, and the nut and the weld bead."""

from kit import fittings
from kit.light import occluded
from kit.materials import MATERIALS, surface
from kit.mesh import X, Y, ball, box, lathe, rod, spline, tube
from kit.scene import Node, save


def grip(z, material):
    handle = box((0.04, 0.13, 0.05), (0, -0.075, 0), material, 0.018, 2).turned(X, 14).moved(0, 0, z)
    return handle + box((0.016, 0.035, 0.03), (0, -0.052, z + 0.024), "Coral", 0.007)


def hose(start, material):
    x, y, z = start
    return tube(
        spline([start, (x, y - 0.08, z - 0.03), (x + 0.02, y - 0.3, z - 0.16), (x + 0.05, y - 1.0, z - 0.3)]),
        0.011,
        material,
        up=X,
    )


def tool():
    root = Node("")
    held = root.add("Held")
    root.entry["DrillModel"] = dict(localOffset=held)
    return root, held, root.entry["DrillModel"]


def emitter(parent, name, effect, **components):
    return parent.add(name, ParticleSystem=dict(effect="cars/" + effect), **components)


def drill():
    root, held, model = tool()
    housing = lathe(
        [
            (0, -0.31),
            (0.032, -0.305),
            (0.044, -0.28, "Yellow"),
            (0.046, -0.2),
            (0.044, -0.15, "Black"),
            (0.044, -0.135, "Steel"),
            (0.036, -0.105),
            (0.02, -0.085),
            (0, -0.085),
        ],
        "Black",
        14,
    )
    battery = box((0.062, 0.045, 0.1), (0, -0.16, -0.255), "Yellow", 0.012)
    held.add("Body", occluded(housing + grip(-0.235, "Rubber") + battery, reach=0.04))
    socket = lathe(
        [(0.011, -0.09), (0.011, -0.06), (0.027, -0.05), (0.027, -0.004), (0.02, -0.004, "Black"), (0, -0.03)], "Chrome", 12
    )
    model["turnerTransform"] = held.add("Socket", socket)
    save(root, "drill")


def welder():
    root, held, model = tool()
    nozzle = lathe(
        [(0.012, -0.075), (0.016, -0.065), (0.014, -0.03), (0.008, -0.012), (0.002, -0.012, "Steel"), (0.002, 0)], "Brass", 10
    )
    neck = tube(spline([(0, 0, -0.07), (0, -0.005, -0.11), (0, -0.045, -0.16)]), 0.009, "Chrome", 8, up=X)
    handle = tube([(0, -0.045, -0.16), (0, -0.15, -0.25)], 0.023, "Coral", 10, up=X) + box(
        (0.014, 0.05, 0.02), (0, -0.095, -0.17), "Black", 0.006
    )
    held.add("Torch", (nozzle + neck + handle + hose((0, -0.15, -0.25), "Rubber")).turned(X, -12).turned(Y, -30))
    model["activeParts"] = [emitter(held, "Arc", "weld_arc", active=False)]
    save(root, "welder")


def blaster():
    root, held, model = tool()
    barrel = lathe(
        [
            (0, -0.25),
            (0.026, -0.245),
            (0.03, -0.22),
            (0.03, -0.13, "Brass"),
            (0.022, -0.12),
            (0.022, -0.09, "Cream"),
            (0.02, -0.07),
            (0.011, 0),
            (0.007, 0, "Black"),
            (0, -0.01),
        ],
        "Yellow",
        12,
    )
    sand = held.add(
        "SandGun",
        occluded(
            barrel + grip(-0.21, "Rubber") + hose((0, -0.13, -0.225), "Rubber") + hose((0, -0.02, -0.11), "Teal"), reach=0.04
        ),
    )
    gun = lathe(
        [
            (0, -0.19),
            (0.014, -0.19),
            (0.014, -0.165, "Chrome"),
            (0.024, -0.16),
            (0.024, -0.045, "Brass"),
            (0.029, -0.04),
            (0.029, -0.018),
            (0.012, -0.008),
            (0, 0),
        ],
        "Brass",
        12,
    )
    cup = lathe(
        [
            (0.009, 0),
            (0.009, 0.04, "Cream"),
            (0.042, 0.075),
            (0.046, 0.14, "PaintInCup"),
            (0.05, 0.14),
            (0.05, 0.158),
            (0, 0.166),
        ],
        "Chrome",
        14,
    )
    spray = held.add(
        "SprayGun",
        occluded(
            gun
            + cup.aimed((0, 1, -0.3), (0, 0.01, -0.08))
            + grip(-0.14, "Steel")
            + hose((0, -0.13, -0.155), "Coral")
            + rod((-0.036, 0, -0.12), (0.036, 0, -0.12), 0.009, "Brass", 6),
            reach=0.04,
        ),
    )
    stream = emitter(held, "Stream", "spray_stream", active=False, BlasterParticleCollision={})
    model.update(
        activeParts=[stream],
        blasterParticleCollisions=[stream],
        colorChanges=[dict(material="PaintInCup", propertyName="_Color")],
        variants=[dict(variantName=gun.name, variantTransform=gun) for gun in (sand, spray)],
    )
    save(root, "blaster", materials={"PaintInCup": MATERIALS["Paint"]})


def nut():
    root = Node("", RigidBody=dict(restingHeight=0.02, bounciness=0.35))
    turning = root.add("Turning")
    head = turning.add("Nut", fittings.nut().aimed(Y))
    turning.add("Stud", rod((0, -0.03, 0), (0, 0, 0), 0.009, "Steel", 8))
    root.entry["CarNut"] = dict(
        screwInTransform=turning,
        headTransfrom=root.add("Head", at=Y * 0.03),
        tailTransfrom=root.add("Tail", at=Y * -0.02),
        rotationsTillLength=3,
        materialChanges=[dict(renderer=head, outline="Highlighted", normal="Chrome")],
    )
    save(root, "nut", materials={"Highlighted": surface("#ffc62e", 0.9, 0.4, _EmissionColor="#402800")})


def bead():
    root = Node("")
    sphere = root.add("Sphere", ball(0.36, (0, 0, 0), "Weld", 8))
    root.entry["WeldSphere"] = dict(meshRenderer=sphere, scalerTransform=sphere, colorFrom=(3.0, 1.7, 0.35, 1), colorTo="#aeb4c2")
    save(root, "bead", materials={"Weld": surface("#aeb4c2", 0.7, 0.4)})


def build():
    for make in (drill, welder, blaster, nut, bead):
        make()
