"""Puts a car's meshes into the parts, hinges, views and customizations that the game plays with."""

from dataclasses import dataclass
from math import cos, radians, sin

import numpy as np

from . import fittings
from .light import contact_shadow, obstacle, occluded
from .materials import MATERIALS, aged, repainting
from .mesh import X, Y, Z, Mesh, box, join, ramp
from .scene import Node, save
from .spraying import MaskLayout

CORNERS = {"FrontRight": (1, 0), "FrontLeft": (-1, 0), "RearRight": (1, 1), "RearLeft": (-1, 1)}


@dataclass
class Panel:
    """A piece of bodywork. It is rusty, then bare, then painted, and keeps its shape throughout."""

    name: str
    skin: Mesh
    offset: tuple  # the way it comes off
    lining: Mesh = Mesh()
    hinge: Node = None
    tag: str = "paint"


def icon(name):
    return f"cars/icons/{name}"


def recolor(*tags):
    return [dict(tagName=tag, change="ReplaceColor", colorPropertyName="color") for tag in tags]


def variation(sprite, colors=(), recolors=(), tint="#ffffff", **materials):
    """One choice of a customization: it gives some tags a material, then some the chosen colour."""
    changes = [dict(tagName=tag, change="ReplaceMaterialKeepAO", material=name) for tag, name in materials.items()]
    presets = [dict(colorName="color", presetColors=[dict(color=color) for color in colors])] if colors else []
    return dict(itemSprite=icon(sprite), uiSpriteColor=tint, changesByTag=changes + recolor(*recolors), changeColor=presets)


def orbit(centre, around, above, distance):
    """`around` is in degrees from the nose towards the right-hand side."""
    around, above = radians(around), radians(above)
    return np.add(centre, distance * np.array([sin(around) * cos(above), sin(above), cos(around) * cos(above)]))


def _lines(character, *texts):
    return [dict(character=character, say=text) for text in texts]


class Car:
    def __init__(self, name, surroundings):
        """`surroundings` is what shades the fittings."""
        self.root = Node("", layer=8)
        self.model = self.root.add("Holder").add(name, CarModel=dict(indexAsGroup=True))
        self.views = self.root.add("Views", CameraSetups=dict(roomName=name))
        camera = self.root.add("Orbit", at=(0, 0.7, 0))
        camera.entry["CarCamera"] = dict(
            camera=camera.add("Eye", Camera={}),
            cameraSetups=self.views,
            mainCameraSetupName="Main",
            inertiaSettings=dict(dragSpeed=1.6),
        )
        self.root.entry["CarScene"] = dict(carModel=self.model, camera=camera)
        self.surroundings = [obstacle(surroundings)]
        self.materials = {}
        self.eyes = {}
        self.wreck = self.step = self.model.add("_group_Wreck")

    def view(self, name, centre, around, above, distance, swing=None):
        limits = dict(useHorizontalAngleRange=True, horizontalAngleRange=(-swing, swing)) if swing else {}
        self.eyes[name] = orbit(centre, around, above, distance)
        marker = self.views.add(name)
        eye = marker.add("Eye", at=self.eyes[name], Camera=dict(enabled=False, fieldOfView=30))
        marker.entry["CameraSettings"] = dict(camera=eye, lookAtTransform=marker.add("Target", at=centre), **limits)

    def main_view(self, centre, around, distance):
        self.view("Main", centre, around, 13, distance)
        self._intro(centre, around, distance)

    def _intro(self, centre, around, distance, duration=4.5):
        """A low sweep along the far side and round the nose. The orbit keeps the angles that it ends at."""
        intro = self.root.add("Intro", ClipPlayer={})
        times = np.linspace(0, 1, 46)
        path = [orbit(centre, around - 170 * (1 - t), 5 + 8 * t, distance * (0.82 + 0.06 * t)) for t in ramp(times, -0.25, 1)]
        eye = intro.add(
            "Eye",
            at=path[0],
            facing=centre - path[0],
            Camera=dict(fieldOfView=30),
            CameraLookAt=dict(lookAt=intro.add("Target", at=centre)),
        )
        eye.flight = list(zip(times * duration, path))
        intro.entry.update(active=False, IntroSequence=dict(duration=duration, cameraToAnimateFrom=eye))
        self.root.entry["CarScene"]["introSequence"] = intro

    def hinge(self, name, at, button, facing, sound="door", **settings):
        hinge = self.model.add(name, at=at)
        hinge.entry["PartHinge"] = (
            dict(
                onSprite=icon("close"),
                offSprite=icon("open"),
                forwardDirection=facing,
                handleTransform=hinge.add("Button", at=button),
                onClip=f"car/{sound}_open",
                offAnimationFinishClip=f"car/{sound}_close",
            )
            | settings
        )
        return hinge

    def swinging(self, name, at, axis, angle, button, facing, **settings):
        swing = dict(axis=axis, initialAngle=0, outAngle=angle, forwardDirection=facing)
        return self.hinge(name, at, button, facing, movementType="Rotate", rotateSettings=swing, **settings)

    def door_hinges(self, pivot, button):
        """The hinges of the right-hand door and of its mirror image."""
        return [
            self.swinging(
                name + "DoorHinge", np.multiply(pivot, (side, 1, 1)), Y, -62 * side, np.multiply(button, (side, 1, 1)), X * side
            )
            for name, side in (("Right", 1), ("Left", -1))
        ]

    def add_to_doors(self, part, name, mesh, doors, **info):
        self.piece(part, "Right" + name, mesh, X, hinge=doors[0], **info)
        self.piece(part, "Left" + name, mesh.mirrored(), -X, hinge=doors[1], **info)

    def engine_mount(self, at, button, bonnet):
        """Starts the engine, while the bonnet is up."""
        shake = dict(startFrequency=4, startAngleAmplitude=4, durationToStart=0.9, frequency=11, angleAmplitude=1.1, axis=Z)
        mount = self.model.add("EngineMount", at=at)
        mount.entry["PartHinge"] = dict(
            movementType="Shake",
            shakeSettings=shake,
            onSprite=icon("stop"),
            offSprite=icon("engine"),
            forwardDirection=(0, 0.6, 0.8),
            handleTransform=mount.add("Button", at=button),
            visibleConditions=[dict(hinge=bonnet, isOnWhenVisible=True)],
        )
        bonnet.entry["PartHinge"]["partsToCloseWhenClosing"] = [mount]
        return mount

    def customization(self, name, sprite, view, handles, variations, **settings):
        group = dict(name=name, cameraName=view, variations=variations)
        node = self.model.add(name, CarModelCustomization=dict(variantGroup=group, sprite=icon(sprite), **settings))
        for index, (at, facing) in enumerate(handles):
            node.add(f"handle{index}", at=at, facing=facing)
        return node

    def next_step(self, name):
        """The tasks that follow open together, once all before them are done."""
        self.step = self.model.add("_group_" + name)

    def found(self, name, until=(), **info):
        """A part that the wreck comes with."""
        return self.wreck.add(name, CarModelPart=dict(partInfo=dict(isDefault=True, hideWhenAnyActive=list(until), **info)))

    def task(self, name, title, price, view, button, facing, praise, before=(), by_hand=True, sign="wrench", **info):
        """`sign` is the icon of its button and card: the tool the task takes, or else what it fits."""
        info = (
            dict(
                displayName_=title,
                price=price,
                rubyPrice=price * 100,
                cameraName=view,
                thingToSay=praise,
                toSayBefore=_lines("M_ToolInHand", *before),
                confirmEachSubpart=by_hand,
                delaySubpartAnimation=0.15,
                animType="MoveOffset" if by_hand else "ScaleBounce",
                explodeGroupIndex=self._explode_group(),
            )
            | info
        )
        part = self.step.add(name, CarModelPart=dict(partInfo=info))
        part.add(
            "Task_buttonHandle",
            at=button,
            facing=facing,
            WorldButtonHandle=dict(sprite=icon(sign), additionalAngleTolerance=35),
        )
        return part

    def _explode_group(self):
        """Three steps make a group, and the highest flies off first. The wreck is no step."""
        steps_before = sum(child.name.startswith("_group_") for child in self.model.children) - 2
        return steps_before // 3

    def piece(self, part, name, mesh=None, offset=(0, 0.6, 0), at=None, **info):
        """A subpart. Its mesh stays in the car's space, so that rust lies alike on every copy."""
        piece = part.add(
            name, at=mesh.centre() if at is None else at, CarModelSubpart=dict(subpartInfo=dict(offset=offset, **info))
        )
        if mesh:
            self.add_mesh(piece, "Mesh", mesh)
        return piece

    def dragged(self, part, name, mesh, offset, title, **info):
        return self.piece(
            part, name, mesh, offset, displayName=title, showAtStart=True, directControl=True, stopGoingUnderZero=True, **info
        )

    def add_mesh(self, parent, name, mesh, **entry):
        return parent.add(name, occluded(mesh, self.surroundings), **entry)

    def variant(self, piece, customization):
        index = sum("_variant" in child.name for child in piece.children)
        return piece.add(
            f"Look{index}_variant",
            MarkMeshMaterialsWithTag={},
            SubpartVariant=dict(info=dict(groupName=customization.name), partOfCustomization=customization),
        )

    def info_box(self, piece, at, facing, text):
        box_ = dict(handle=piece.add("Info", at=at, facing=facing), textToShow=text)
        piece.entry["CarModelSubpart"]["subpartInfo"].setdefault("infoBoxes", []).append(box_)

    def bolt(self, piece, points, facing, material="Chrome", scale=1.0, view=""):
        for index, point in enumerate(points):
            piece.add(
                f"Bolt{index}_nut",
                fittings.nut(material).scaled(scale).shaded(0.95),
                at=point,
                facing=facing,
                NutDefinition=dict(definition=dict(cameraPosition=view, toolDistanceFromCamera=1.7)),
            )
        piece.entry["CarModelSubpart"]["subpartInfo"].update(
            useForwardNutRotationForOffset=True,
            nutScale=scale,
            autoShowNuts=True,
            nutIndexAfterAutoshowBegins=0,
            nutDuration=0.45,
        )

    def weld(self, plate, seams, facing, view):
        """`seams` are pairs of points. The game clears its beads away, so a piece of their shape follows the plate."""
        for index, (start, end) in enumerate(seams):
            line = plate.add(f"Seam{index}")
            line.entry["WeldingLine"] = {
                "from": line.add("From", at=start, facing=np.negative(facing)),
                "to": line.add("To", at=end),
                "cameraPosition": view,
                "sphereSize": 0.05,
            }
        info = plate.entry["CarModelSubpart"]["subpartInfo"]
        mounting = {key: info[key] for key in ("offset", "hinge") if key in info}
        self.piece(plate.parent, "Welds", join(fittings.weld_bead(*seam) for seam in seams), skipAnimation=True, **mounting)

    def set_axles(self, track, front, rear, scale, shadow):
        """`shadow` is the half width, half length and middle of the car's footprint."""
        self.wheel_scale = scale
        self.hubs = {
            name: np.array([side * track, fittings.WHEEL_RADIUS * scale, (front, rear)[axle]])
            for name, (side, axle) in CORNERS.items()
        }
        self.drives = {
            name: self.model.add(name + "Drive", at=hub, DrivePart=dict(drivePartType=name + "Wheel"))
            for name, hub in self.hubs.items()
        }
        ground = self.found("Ground", suspendExploding=True)
        self.piece(
            ground,
            "Shadow",
            contact_shadow(*shadow[:2], self.hubs.values(), shadow[2]),
            drivePart=self.model.add("ShadowDrive", DrivePart=dict(drivePartType="Shadow")),
        )
        drums = join(fittings.brake_drum().aimed(X * np.sign(hub[0]), hub) for hub in self.hubs.values())
        self.piece(ground, "Brakes", drums)

    def _wheel_nuts(self, corner):
        side = np.sign(self.hubs[corner][0])
        return self.hubs[corner] + fittings.NUT_POINTS[:, ::-1] * (side, 1, 1) * self.wheel_scale

    def _with_nuts(self, wheel, material):
        return wheel + join(
            fittings.nut(material).scaled(self.wheel_scale).moved(p * self.wheel_scale).shaded(0.95) for p in fittings.NUT_POINTS
        )

    def old_wheel(self, part, corner, **info):
        """On a flat tyre. Its nuts can be undone when it is there to be removed."""
        hub, out = self.hubs[corner], X * np.sign(self.hubs[corner][0])
        wheel = aged(fittings.steel_wheel()).scaled(self.wheel_scale * 1.04)
        wheel = (wheel if info else self._with_nuts(wheel, "Rust")).aimed(out, hub)
        squash = ramp(wheel.points[:, 1], 0.1, -0.01)
        wheel.points[:, 0] += (wheel.points[:, 0] - hub[0]) * squash * 0.55
        piece = self.piece(part, "Old" + corner, wheel, out * 0.75, at=hub, **info)
        if info:
            self.bolt(piece, self._wheel_nuts(corner), out, "Rust", self.wheel_scale)

    def new_wheel(self, part, corner, styles, customization, bolted=False, **info):
        hub, out = self.hubs[corner], X * np.sign(self.hubs[corner][0])
        piece = self.piece(part, corner, None, out * 0.75, at=hub, drivePart=self.drives[corner], **info)
        for style in styles:
            wheel = occluded(style.scaled(self.wheel_scale), reach=0.06)
            self.variant(piece, customization).add(
                "Mesh", wheel if bolted else self._with_nuts(wheel, "Chrome"), at=hub, facing=out, BoxCollider={}
            )
        if bolted:
            self.bolt(piece, self._wheel_nuts(corner), out, scale=self.wheel_scale)

    def change_wheel(self, part, corner, styles, customization, hints):
        """Unscrew, drag off, drag on, screw on."""
        self.old_wheel(
            part,
            corner,
            displayName="Old wheel",
            removing=True,
            directControl=True,
            letNutsFall=True,
            showNutTutorialHand=hints,
            toSayBeforeWork=["Now pull that old thing off."] * hints,
        )
        self.new_wheel(
            part,
            corner,
            styles,
            customization,
            bolted=True,
            displayName="New wheel",
            showAtStart=True,
            directControl=True,
            stopGoingUnderZero=True,
            useNutOffseting=True,
            nutOffset=0.03,
            showNutTutorialHand=hints,
            toSayBefore=["Slide the new wheel onto the hub."] * hints,
            hideToSayWhenWorking=True,
        )

    def add_panel(self, part, panel, material, **info):
        hinge = dict(hinge=panel.hinge) if panel.hinge else {}
        return self.piece(part, panel.name, panel.skin.made_of(material) + panel.lining, panel.offset, **hinge, **info)

    def _spray_step(self, part, panels, before, after, **tool):
        """Stand-ins that turn from one look to the other; both map a panel's name to its material."""
        step = part.add("Spraying")
        skin = Mesh()
        for panel in panels:
            name = f"{before[panel.name]}To{after[panel.name]}"
            self.materials[name] = repainting(before[panel.name], after[panel.name])
            skin += panel.skin.made_of(name)
        counted, others = MaskLayout(skin, self.eyes["Spray"]).divide()
        meshes = [
            step.add(name, mesh, MeshCollider={}, NXPaintableMesh=dict(uvIndex="UV1", ignoreForRendering=mesh is others))
            for name, mesh in (("Near", counted), ("Far", others))
        ]
        step.add("Lining", join(panel.lining for panel in panels))
        step.entry.update(
            NXPaintableTexture=dict(meshes=meshes),
            PaintTransformation=dict(
                paintableTextures=[step],
                changeSphereSize=True,
                sphereSize=0.42,
                sprayCameraDistance=2.2,
                useParticleColor=True,
                **tool,
            ),
        )

    def sand_blast(self, part, panels, old_looks):
        self._spray_step(
            part, panels, old_looks, dict.fromkeys(old_looks, "BareSteel"), particleColor="#e6c78c", toolVariantIndex=0
        )
        for panel in panels:
            self.add_panel(part, panel, "BareSteel")

    def prime(self, part, panels):
        self._spray_step(
            part,
            panels,
            {panel.name: "BareSteel" for panel in panels},
            {panel.name: "PrimerCoat" for panel in panels},
            particleColor=MATERIALS["PrimerCoat"]["_Color"],
            toolVariantIndex=1,
        )
        for panel in panels:
            self.add_panel(part, panel, "PrimerCoat")

    def spray_paint(self, part, panels, paint, customization, under="BareSteel"):
        looks = {panel.name: "RoofPaint" if panel.tag == "roof" else paint for panel in panels}
        self._spray_step(
            part, panels, dict.fromkeys(looks, under), looks, particleColor=MATERIALS[paint]["_Color"], toolVariantIndex=1
        )
        self.materials["MetallicPaint"] = MATERIALS["MetallicPaint"]
        for panel in panels:
            hinge = dict(hinge=panel.hinge) if panel.hinge else {}
            piece = self.piece(
                part, panel.name, panel.lining if len(panel.lining.faces) else None, panel.offset, at=panel.skin.centre(), **hinge
            )
            self.add_mesh(
                self.variant(piece, customization),
                f"Mesh_tg_{panel.tag}_1",
                panel.skin.made_of(looks[panel.name]),
                MeshCollider={},
            )

    def upholster(self, part, name, seat, customization, **info):
        frame, pleats = seat
        shaded = occluded(frame + pleats, self.surroundings)
        piece = self.piece(part, name, at=frame.centre(), **info)
        variant = self.variant(piece, customization)
        variant.add("Mesh_tg_cover_1", shaded.only(shaded.materials != "Cloth"), BoxCollider={})
        variant.add("Mesh_tg_pleats_1", shaded.only(shaded.materials == "Cloth"))

    def save(self, folder):
        save(self.root, folder, "design.json", self.materials)


def replaces(new, *old):
    for part in old:
        part.entry["CarModelPart"]["partInfo"].setdefault("hideWhenAnyActive", []).append(new)


def bricks(x, z, height):
    courses = round(height / 0.08)
    pair = box((0.1, 0.076, 0.22), (0.056, 0.04, 0), "Brick", 0.006).paired()
    return join(pair.turned(Y, 90 * i + 7 * (i % 3)).moved(x, 0.08 * i, z) for i in range(courses))
