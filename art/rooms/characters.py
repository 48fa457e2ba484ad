"""Makes Rivetta and her grandfather Gus, as rigid parts with the clips idle, talk and cheer.

    blender -b -P art/rooms/characters.py

Both are modelled upright with hanging arms, facing -y like the furniture, and are turned round when written.
"""

import sys
from contextlib import contextmanager
from dataclasses import dataclass
from math import cos, exp, pi, radians, sin
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import numpy as np

from gltf import Gltf
from shapes import Mesh, arc, at, ball, box, lathe, linear, mix, rotation, sheet, smooth, tube

FOLDER = Path(__file__).resolve().parents[2] / "assets/characters"
SIDES = (("right", -1), ("left", 1))
HEAD_CENTRE, HEAD_RADII = np.array([0, 0, 1.42]), np.array([0.235, 0.215, 0.225])
WHITE, DARK, GOLD, CORAL, TEAL = "#fffaf0", "#38201a", "#ffc93f", "#f4604f", "#1cadb4"


@dataclass
class Part:
    parent: str
    pivot: np.ndarray
    mesh: Mesh


class Figure(dict):
    @contextmanager
    def part(self, name, parent, *pivot):
        with Mesh(detail=0.8) as mesh:
            self[name] = Part(parent, np.array(pivot, float), mesh)
            yield


def on_head(around, up, lift=1.0):
    """The point so many degrees from the middle of the face."""
    a, b = radians(around), radians(up)
    return HEAD_CENTRE + HEAD_RADII * lift * (sin(a) * cos(b), -cos(a) * cos(b), sin(b))


def on_face(around, up, lift=1.0):
    return at(*on_head(around, up, lift), turn=around, tilt=-up)


def spot(x, z, across, up, color, lift=0.0, sides=12):
    """A low dome on the face."""
    with at(x, -lift, z, tilt=90, scale=(across, up, 1)):
        lathe(0, 0, 0, [(1, -0.006), (0.75, 0.003), (0, 0.006)], color, sides)


def face(figure, skin, iris, brow, brow_size, has_lashes):
    ball(*HEAD_CENTRE, HEAD_RADII, skin, 24)
    ball(*on_head(0, -8), (0.026, 0.024, 0.021) if has_lashes else (0.046, 0.044, 0.04), mix(skin, CORAL, 0.22), 10)
    for _, side in SIDES:
        ball(*on_head(side * 88, -6), (0.03, 0.03, 0.048), mix(skin, CORAL, 0.1), 8)
        with on_face(side * 41, -15):
            spot(0, 0, 0.038, 0.027, mix(skin, CORAL, 0.4), 0.001)
        tube([on_head(side * a, b, 1.01) for a, b in ((13, 29), (23, 32), (34, 27))], (brow_size, brow_size * 0.7), brow, 5)
    with figure.part("eyes", "head", *on_head(0, 5)):
        for _, side in SIDES:
            with on_face(side * 24, 7), at(scale=1 if has_lashes else 0.8):
                spot(0, 0, 0.05, 0.058, WHITE, 0.003, 16)
                spot(-side * 0.005, 0, 0.04, 0.051, iris, 0.008, 14)
                spot(-side * 0.005, 0, 0.026, 0.034, DARK, 0.012)
                spot(-0.014, 0.019, 0.012, 0.013, "#ffffff", 0.018, 8)
                lid = [(x * side, -0.006, z * 1.14) for x, _, z in arc(0, 0, 0, 0.05, 165, 25, 6)]
                tube(lid + [(side * 0.066, 0, 0.032)] * has_lashes, (0.004, 0.008, 0.006), DARK, 5)
    with figure.part("mouth", "head", *on_head(0, -22, 1.012)), on_face(0, -22, 1.012):
        def lips(width, top, bottom, forward, color):
            def place(u, v):
                x, z = -cos(u * pi) * width, top + (bottom - top) * (1 - v) * sin(u * pi) + 0.01 * cos(u * pi) ** 2
                return x, (x * x + z * z) * 1.8 - forward, z
            sheet(place, 9, 3, color)

        lips(0.056, 0, -0.058, 0.002, "#8f2430")
        lips(0.042, -0.003, -0.018, 0.004, "#ffffff")
        spot(0, -0.044, 0.022, 0.011, "#f2796f", -0.001, 8)


def limbs(figure, shoulder, sleeve, forearm, hand, cuff, trousers, turn_up, shoe):
    for name, side in SIDES:
        x, hip = side * shoulder, side * 0.088
        with figure.part(f"{name}_arm", "chest", x, 0, 1.08):
            tube([(x, 0, 1.07), (x, 0, 0.96)], (0.064, 0.06), sleeve)
            tube([(x, 0, 0.96), (x, 0, 0.88)], 0.045, forearm)
        with figure.part(f"{name}_forearm", f"{name}_arm", x, 0, 0.88):
            tube([(x, 0, 0.88), (x, 0, 0.74)], (0.045, 0.04), forearm)
            lathe(x, 0, 0.71, [(0.04, 0), (0.056, 0.01), (0.058, 0.045), (0.04, 0.05)], cuff, 12)
            ball(x, 0, 0.66, (0.046, 0.058, 0.068), hand, 12)
            tube([(x - side * 0.01, -0.035, 0.69), (x - side * 0.018, -0.07, 0.66)], 0.02, hand, 6)
        with figure.part(f"{name}_leg", "hips", hip, 0, 0.66):
            tube([(hip, 0, 0.64), (hip * 1.08, 0, 0.4), (hip * 1.15, 0, 0.2)], (0.094, 0.076, 0.066), trousers, 12)
            lathe(hip * 1.15, 0, 0.14, [(0.06, 0), (0.08, 0.005), (0.082, 0.055), (0.06, 0.06)], turn_up, 12)
            with at(hip * 1.15, 0, 0, turn=side * 12):
                ball(0, -0.04, 0.07, (0.074, 0.125, 0.072), shoe, 12)
                tube([(0, 0, 0.08), (0, 0, 0.14)], 0.058, shoe, 8)
                with at(0, -0.04, 0, scale=(0.076, 0.128, 1)):
                    lathe(0, 0, 0, [(0.95, 0), (1, 0.035), (0.8, 0.04)], mix(shoe, DARK, 0.6), 14)


def trunk(profile, color, depth=0.78):
    with at(scale=(1, depth, 1)):
        lathe(0, 0, 0, profile, color, 20)


def cap_of(color, hairline, lift, rows=6):
    """Covers the head above hairline(degrees around)."""
    def place(u, v):
        around = u * 360 - 180
        edge = hairline(abs(around))
        return on_head(around, edge + (90 - edge) * max(v * rows - 1, 0) / (rows - 1), lift if v else 0.97)

    sheet(place, 21, rows + 1, color)


def collar(color):
    for _, side in SIDES:
        with at(side * 0.052, -0.075, 1.14, roll=-side * 38, tilt=-30):
            ball(0, 0, 0, (0.055, 0.016, 0.032), color, 8)


def rivetta():
    figure, skin, hair, shirt = Figure(), "#ffd0ac", "#b9571f", "#fff4de"
    with figure.part("hips", None, 0, 0, 0.7):
        trunk([(0, 0.55), (0.09, 0.565), (0.16, 0.62), (0.184, 0.68), (0.17, 0.75), (0.145, 0.82)], TEAL)
        trunk([(0.16, 0.745), (0.18, 0.75), (0.168, 0.805), (0.14, 0.81)], "#96582c")
        box(0, -0.138, 0.742, 0.08, 0.02, 0.07, GOLD, 0.01)
        box(0, -0.146, 0.76, 0.04, 0.01, 0.034, "#96582c", 0.003)
        with at(0.125, -0.112, 0.76, turn=35, tilt=-8):
            box(0, 0, -0.17, 0.07, 0.016, 0.18, CORAL, 0.007)
    with figure.part("chest", "hips", 0, 0, 0.8):
        trunk([(0.14, 0.78), (0.145, 0.88)], TEAL)
        trunk([(0.14, 0.87), (0.158, 0.98), (0.162, 1.07), (0.12, 1.135), (0.04, 1.16)], shirt)
        sheet(lambda u, v: ((0.149 + 0.02 * v) * sin((u - 0.5) * 1.5), -(0.118 + 0.015 * v) * cos((u - 0.5) * 1.5), 0.86 + v * 0.17), 7, 3, TEAL)
        box(0, -0.13, 0.9, 0.095, 0.014, 0.08, "#128d99", 0.006)
        ball(0, -0.139, 0.94, (0.02, 0.006, 0.02), GOLD, 8)
        for _, side in SIDES:
            x = side * 0.085
            tube([(x, -0.108, 1.02), (x, -0.085, 1.11), (x * 1.1, 0, 1.15), (x, 0.09, 1.1), (x * 0.6, 0.11, 0.88)], 0.019, TEAL, 6)
            ball(x, -0.128, 1.015, 0.019, GOLD, 8)
        tube([(0, 0, 1.14), (0, 0, 1.22)], 0.048, mix(skin, CORAL, 0.12), 8)
        collar("#ffffff")
    with figure.part("head", "chest", 0, 0, 1.2):
        face(figure, skin, "#17a79f", "#7d3412", 0.009, True)
        cap_of(hair, lambda a: np.interp(a, (0, 40, 70, 95, 130, 180), (52, 42, 8, 4, -38, -48)), 1.08)
        for points, radii in ((((14, 54), (-14, 50), (-48, 36), (-68, 2)), (0.03, 0.052, 0.042, 0.012)),
                              (((18, 54), (42, 46), (62, 28), (70, 0)), (0.028, 0.044, 0.034, 0.012))):
            tube([on_head(*point, 1.02) for point in smooth(points, 1)], radii, mix(hair, "#e98a3a", 0.3), 8)
        with at(*HEAD_CENTRE, tilt=-52):
            with at(0, 0, 0.055, scale=(1, 0.98, 1)):
                lathe(0, 0, 0, [(0.24, -0.055), (0.268, -0.04), (0.262, 0.01), (0.238, 0.06), (0.21, 0.07)], CORAL, 22)
            for i in range(-4, 5):
                with at(turn=i * 23), at(0, -0.259 + i % 2 * 0.011, 0.05 + i % 2 * 0.035, tilt=-20):
                    spot(0, 0, 0.014, 0.014, WHITE, 0.002, 7)
        with at(-0.1, -0.13, 1.665):
            ball(0, 0, 0, 0.036, "#e5483d", 8)
            for roll in (-68, 22):
                with at(roll=roll):
                    ball(0, 0, 0.08, (0.042, 0.022, 0.075), CORAL, 10)
        for _, side in SIDES:
            ball(*on_head(side * 86, -20, 1.09), 0.016, GOLD, 6)
    with figure.part("ponytail", "head", 0.1, 0.17, 1.58):
        tube(smooth([(0.1, 0.16, 1.58), (0.24, 0.26, 1.68), (0.34, 0.26, 1.46), (0.29, 0.22, 1.28), (0.39, 0.2, 1.18)]),
             (0.04, 0.088, 0.095, 0.06, 0.008), hair)
    limbs(figure, 0.188, shirt, skin, GOLD, "#f2ab26", TEAL, "#7fd8d6", "#a5622f")
    return figure


def gus():
    figure, skin, hair, wool, tweed = Figure(), "#f8c59e", "#f3f0ea", "#f2ae33", "#40639c"
    with figure.part("hips", None, 0, 0, 0.7):
        trunk([(0, 0.55), (0.09, 0.565), (0.16, 0.61), (0.2, 0.67), (0.205, 0.74)], "#7c5a44", 0.88)
    with figure.part("chest", "hips", 0, 0, 0.76):
        belly = [(0.19, 0.66), (0.222, 0.68), (0.238, 0.8), (0.225, 0.93), (0.19, 1.06), (0.13, 1.135), (0.04, 1.16)]
        trunk(belly, wool, 0.9)
        trunk([(0.21, 0.65), (0.229, 0.66), (0.232, 0.71), (0.22, 0.715)], "#d98f22", 0.9)

        def front(x, z):
            radius = np.interp(z, *np.array(belly).T[::-1])
            return x, -0.9 * max(radius**2 - x * x, 0) ** 0.5 - 0.005, z

        sheet(lambda u, v: front((u - 0.5) * 0.2 * v, 0.93 + v * 0.205), 5, 7, WHITE)
        for z in (0.74, 0.82, 0.9):
            ball(*front(0, z), 0.016, "#7c4a28", 6)
        for _, side in SIDES:
            with at(*front(side * 0.135, 0.75), turn=side * 33):
                box(0, 0, 0, 0.085, 0.014, 0.08, "#d98f22", 0.006)
            ball(side * 0.042, -0.152, 1.1, (0.042, 0.018, 0.03), CORAL, 8)
        ball(0, -0.162, 1.1, 0.018, "#d9453a", 6)
        tube([(0, 0, 1.14), (0, 0, 1.22)], 0.06, skin, 8)
    with figure.part("head", "chest", 0, 0, 1.2):
        face(figure, skin, "#6f8fb8", hair, 0.019, False)
        tube([on_head(a, 10 - 16 * sin(radians(a - 72) / 1.2), 0.96) for a in range(72, 289, 24)], (0.04, 0.075, 0.08, 0.075, 0.04), hair, 8)
        for _, side in SIDES:
            tube([on_head(side * a, b, 1.05) for a, b in ((5, -17), (15, -20), (26, -20), (35, -13))], (0.022, 0.031, 0.022, 0.007), hair, 8)
            with on_face(side * 22, 6, 1.09):
                tube(arc(0, 0, 0, 0.064, steps=15), 0.0065, "#9a5f24", 5)
            tube([on_head(side * 38, 8, 1.12), on_head(side * 62, 10, 1.04), on_head(side * 82, 8, 1.02)], 0.006, "#9a5f24", 4)
        tube([on_head(-6, 9, 1.11), on_head(6, 9, 1.11)], 0.006, "#9a5f24", 4)
        with at(0, 0.025, 1.565, tilt=-17, roll=5):
            lathe(0, 0, 0, [(0.19, -0.03), (0.21, 0), (0.25, 0.035), (0.235, 0.08), (0.14, 0.125), (0, 0.135)], tweed, 20)
            ball(0, -0.18, 0.005, (0.17, 0.125, 0.018), "#314e80", 14)
            ball(0, 0, 0.137, (0.026, 0.026, 0.014), "#314e80", 8)
    limbs(figure, 0.222, wool, wool, skin, WHITE, "#7c5a44", "#96735a", "#b8483c")
    return figure


def _blink(phase, *moments):
    return (1, 1, 1 - 0.92 * max(exp(-(((phase - moment) / 0.018) ** 2)) for moment in moments))


def _mouth(width, opening):
    """Depth shrinks with height, which keeps the mouth on the slope of the chin."""
    return width, opening, opening


def _arm(name, side, out, forward, bend, fold=0):
    return {(f"{name}_arm", "rotation"): rotation(-forward, -side * out),
            (f"{name}_forearm", "rotation"): rotation(-bend, -side * fold)}


def idle(phase, stoutness):
    sway, breath = sin(2 * pi * phase), sin(4 * pi * phase)
    pose = {("hips", "translation"): (0.012 * sway, 0, 0), ("chest", "rotation"): rotation(-1.2 * breath, -1.8 * sway, 3 * sway),
            ("head", "rotation"): rotation(-11 + 1.5 * breath, 3.5 * sway), ("eyes", "scale"): _blink(phase, 0.3, 0.8),
            ("mouth", "scale"): _mouth(1, 0.62), ("ponytail", "rotation"): rotation(3 * breath, -5 * sway)}
    for name, side in SIDES:
        pose |= _arm(name, side, 12 + stoutness + 1.5 * breath, 2, 16 + 3 * breath)
        pose[f"{name}_leg", "rotation"] = rotation(0, 1.05 * sway)
    if not stoutness:
        pose |= _arm("left", 1, 44 + breath, -8, 14, -92)
    return pose


def talk(phase, stoutness):
    turn, beat = 2 * pi * phase, sin(6 * pi * phase)
    pose = idle(phase, stoutness) | {
        ("head", "rotation"): rotation(-11 + 4 * beat, 5 * sin(turn), 4 * sin(2 * turn)),
        ("mouth", "scale"): _mouth(1 - 0.14 * sin(7 * turn), 0.85 + 0.34 * sin(9 * turn) + 0.1 * sin(4 * turn)),
        ("eyes", "scale"): _blink(phase, 0.55)}
    pose |= _arm("right", -1, 26 + 7 * sin(turn), 22 + 8 * beat, 72 + 18 * beat, 30 + 14 * sin(2 * turn))
    if stoutness:
        pose |= _arm("left", 1, 26, 12, 58 - 12 * beat, 22)
    return pose


def cheer(phase, stoutness):
    hop, wave = abs(sin(2 * pi * phase)), sin(2 * pi * phase)
    pose = idle(0, stoutness) | {
        ("hips", "translation"): (0, 0, hop * (0.14 - stoutness * 0.008)), ("chest", "rotation"): rotation(-4 * hop, 5 * wave),
        ("head", "rotation"): rotation(-14 - 4 * hop, 6 * wave), ("mouth", "scale"): _mouth(1.12, 1.2),
        ("eyes", "scale"): (1, 1, 0.9), ("ponytail", "rotation"): rotation(0, -14 + 16 * sin(4 * pi * phase))}
    for name, side in SIDES:
        pose |= _arm(name, side, 100 + 22 * hop, 14, 0, 48 - 26 * hop)
        pose[f"{name}_leg", "rotation"] = rotation(9 * hop * side * wave, -side * 6 * hop)
    return pose


CLIPS = ((idle, 4.0), (talk, 2.4), (cheer, 1.1))


def _shaded(patch):
    """Normals for every vertex, and colours that are darker and warmer underneath."""
    normals = patch.normals.copy()
    if not normals.any():
        for corners in patch.faces:
            a, b, c, d = patch.points[list(corners)]
            normals[list(corners)] += np.cross(c - a, d - b)
        for point in patch.points:
            same = np.linalg.norm(patch.points - point, axis=1) < 1e-6
            normals[same] = normals[same].mean(0)
        normals = (normals + (0, -1e-12, 0)) / np.linalg.norm(normals + (0, -1e-12, 0), axis=1, keepdims=True)
    underneath = np.clip(-normals[:, 2:] - 0.3, 0, 1)
    return normals, linear(patch.paint.color) * (1 - underneath * (0.12, 0.26, 0.28))


def write(figure, stoutness, file):
    model, nodes, about = Gltf(), {}, rotation(turn=180)

    def offset(name):
        part = figure[name]
        return part.pivot - (figure[part.parent].pivot if part.parent else 0)

    for name, part in figure.items():
        patches = part.mesh.patches
        firsts = np.cumsum([0] + [len(patch.points) for patch in patches])
        faces = [[i + first for i in corners] for patch, first in zip(patches, firsts) for corners in patch.faces]
        normals, colors = (np.vstack(column) for column in zip(*map(_shaded, patches)))
        mesh = model.mesh((part.mesh.points() - part.pivot) @ about, faces, normals @ about, colors)
        nodes[name] = model.node(name, nodes.get(part.parent), about @ offset(name), mesh=mesh)
    for clip, seconds in CLIPS:
        phases = np.linspace(0, 1, round(seconds * 24) + 1)
        poses = [clip(phase, stoutness) for phase in phases]
        turned = {"translation": lambda name, value: about @ (offset(name) + value), "scale": lambda _, value: value,
                  "rotation": lambda _, value: about @ value @ about}
        model.clip(clip.__name__, phases * seconds, {
            (nodes[name], path): [turned[path](name, pose[name, path]) for pose in poses]
            for name, path in poses[0] if name in nodes})
    model.save(file)


if __name__ == "__main__":
    write(rivetta(), 0, FOLDER / "Rivetta.glb")
    write(gus(), 9, FOLDER / "Gus.glb")
