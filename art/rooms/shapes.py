"""Soft, toy-like solids, gathered into one mesh.

Metres, z up; a piece of furniture stands on z = 0 and faces -y. Build inside `with Mesh() as mesh:` and place
things with `with at(...):`. A paint is a Paint or a colour such as "#f0564a".
"""

from contextlib import contextmanager
from dataclasses import dataclass
from functools import lru_cache
from math import cos, pi, radians, sin

import numpy as np


@dataclass(frozen=True)
class Paint:
    color: str = "#ffffff"
    gloss: float = 0
    metal: bool = False
    glow: float = 0
    picture: str = ""  # The body of a 100 x 100 SVG.
    tile: float = 0  # Metres that one copy of the picture covers; 0 follows the shape's own coordinates.
    grain: tuple = ()  # Frequency of mottling along x, y and z.
    mottle: float = 0.2


def linear(color):
    shown = np.array([int(color[i : i + 2], 16) for i in (1, 3, 5)]) / 255
    return np.where(shown < 0.04045, shown / 12.92, ((shown + 0.055) / 1.055) ** 2.4)


def mix(a, b, share):
    channels = (int(a[i : i + 2], 16) * (1 - share) + int(b[i : i + 2], 16) * share for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


@dataclass
class Patch:
    points: np.ndarray
    normals: np.ndarray  # Zero where they follow from the faces.
    uvs: np.ndarray
    faces: list
    paint: Paint


class Mesh:
    current = None

    def __init__(self, detail=1.0):
        self.detail = detail
        self.patches = []
        self.lamps = []
        self.placement = np.eye(4)

    def __enter__(self):
        self.outer, Mesh.current = Mesh.current, self
        return self

    def __exit__(self, *_):
        Mesh.current = self.outer

    def points(self):
        return np.concatenate([patch.points for patch in self.patches])


def rotation(tilt=0, roll=0, turn=0):
    """Degrees about x, then y, then z."""
    (a, b), (c, d), (e, f) = ((cos(radians(angle)), sin(radians(angle))) for angle in (tilt, roll, turn))
    about_x = np.array([[1, 0, 0], [0, a, -b], [0, b, a]])
    about_y = np.array([[c, 0, d], [0, 1, 0], [-d, 0, c]])
    return np.array([[e, -f, 0], [f, e, 0], [0, 0, 1]]) @ about_y @ about_x


@contextmanager
def at(x=0, y=0, z=0, turn=0, tilt=0, roll=0, scale=1):
    mesh, step = Mesh.current, np.eye(4)
    step[:3, :3], step[:3, 3] = rotation(tilt, roll, turn) * scale, (x, y, z)
    outer, mesh.placement = mesh.placement, mesh.placement @ step
    yield
    mesh.placement = outer


def _placed(points):
    placement = Mesh.current.placement
    return np.asarray(points, float) @ placement[:3, :3].T + placement[:3, 3]


def _unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def _steps(count):
    return max(4, round(count * Mesh.current.detail))


def add(points, faces, paint, normals=None, uvs=None):
    mesh = Mesh.current
    normals = np.zeros((len(points), 3)) if normals is None else normals
    normals = _unit(normals @ np.linalg.inv(mesh.placement[:3, :3]))
    uvs = np.zeros((len(points), 2)) if uvs is None else np.asarray(uvs, float)
    paint = Paint(paint) if isinstance(paint, str) else paint
    mesh.patches.append(Patch(_placed(points), normals, uvs, faces, paint))


def _quads(rows, columns, is_closed=False):
    def corner(row, column):
        return row * columns + column % columns

    return [(corner(r, c), corner(r, c + 1), corner(r + 1, c + 1), corner(r + 1, c))
            for r in range(rows - 1) for c in range(columns if is_closed else columns - 1)]


@lru_cache
def _rounded_cube(steps):
    """The corner that each vertex belongs to, and its normal."""
    quarter = np.linspace(0, pi / 2, steps + 1)
    around = [(angle + q * pi / 2, signs) for q, signs in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)])
              for angle in quarter]
    up = [(angle - pi / 2, -1) for angle in quarter] + [(angle, 1) for angle in quarter]
    corners = np.array([(*signs, z) for _, z in up for _, signs in around], float)
    normals = np.array([(cos(a) * cos(b), sin(a) * cos(b), sin(b)) for b, _ in up for a, _ in around])
    columns = len(around)
    faces = [face for face in _quads(len(up), columns, True)]
    lid = [q * (steps + 1) for q in range(4)]
    faces += [tuple(reversed(lid)), tuple(i + (len(up) - 1) * columns for i in lid)]
    keys = [tuple(key) for key in np.round(np.hstack([corners, normals]), 5) + 0.0]
    distinct = list(dict.fromkeys(keys))
    faces = [tuple(dict.fromkeys(distinct.index(keys[i]) for i in face)) for face in faces]
    table = np.array(distinct)
    return table[:, :3], table[:, 3:], [face for face in faces if len(face) > 2]


def box(x, y, z, width, depth, height, paint, r=0.012):
    """Centred on (x, y), standing on z, with edges rounded by r."""
    half = np.array([width, depth, height]) / 2
    r = min(r, half.min() * 0.98)
    corners, normals, faces = _rounded_cube(1 if r < 0.011 else 2 if r < 0.03 or Mesh.current.detail < 1 else 5)
    add(corners * (half - r) + normals * r + (x, y, z + half[2]), faces, paint, normals)


def lathe(x, y, z, profile, paint, sides=28, ribs=0, rib_depth=0.05):
    """Turns (radius, height) pairs, listed from the bottom up, about the vertical."""
    angles = np.linspace(0, 2 * pi, ribs * 6 or _steps(sides), endpoint=False)
    swell = 1 + rib_depth * np.abs(np.sin(angles * ribs / 2))
    points = np.array([(r * s * cos(a), r * s * sin(a), h) for r, h in profile for a, s in zip(angles, swell)])
    uvs = points[:, :2] / (2 * max(r for r, _ in profile)) + 0.5
    add(points + (x, y, z), _quads(len(profile), len(angles), True), paint, uvs=uvs)


def disc(x, y, z, radius, height, paint, sides=36):
    r = min(height / 2.5, radius / 3, 0.02)
    lathe(x, y, z, [(0, 0), (radius - r, 0), (radius - r * 0.3, r * 0.3), (radius, r), (radius, height - r),
                    (radius - r * 0.3, height - r * 0.3), (radius - r, height), (radius - r * 1.3, height),
                    (0, height)], paint, sides)


def ball(x, y, z, size, paint, sides=16):
    """`size` is one radius or three."""
    size = np.ones(3) * size
    around = np.linspace(0, 2 * pi, _steps(sides), endpoint=False)
    up = np.linspace(-pi / 2, pi / 2, len(around) * 2 // 3 + 1)
    unit = np.array([(cos(a) * cos(b), sin(a) * cos(b), sin(b)) for b in up for a in around])
    add(unit * size + (x, y, z), _quads(len(up), len(around), True), paint, unit / size)


def smooth(points, rounds=2):
    """Cuts the corners of a path, keeping its ends."""
    points = np.asarray(points, float)
    for _ in range(rounds):
        a, b = points[:-1], points[1:]
        cuts = np.stack([a * 0.75 + b * 0.25, a * 0.25 + b * 0.75], 1).reshape(-1, points.shape[1])
        points = np.vstack([points[:1], cuts[1:-1], points[-1:]])
    return points


def tube(path, radius, paint, sides=10):
    """Follows a path, with round ends. `radius` is one value, or several that are spread along it."""
    path, radius = np.asarray(path, float), np.atleast_1d(radius)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(radius)), radius)
    ahead = _unit(np.gradient(path, axis=0))
    rings = [(p, t, r, 0) for p, t, r in zip(path, ahead, radii)]
    rings = [(*rings[0][:3], lean) for lean in (-pi / 2, -0.8)] + rings
    rings += [(*rings[-1][:3], lean) for lean in (0.8, pi / 2)]
    angles = np.linspace(0, 2 * pi, _steps(sides), endpoint=False)[:, None]
    side, points, normals = np.array([0.53, 0.31, 0.79]), [], []
    for centre, along, r, lean in rings:
        side = _unit(side - along * (side @ along))
        outward = (np.cos(angles) * side + np.sin(angles) * np.cross(along, side)) * cos(lean) + along * sin(lean)
        points.append(centre + outward * r)
        normals.append(outward)
    add(np.vstack(points), _quads(len(rings), len(angles), True), paint, np.vstack(normals))


def arc(x, y, z, radius, start=0, end=360, steps=24):
    """An upright path, counter-clockwise as seen from the front."""
    return [(x + radius * cos(a), y, z + radius * sin(a)) for a in np.radians(np.linspace(start, end, steps))]


def hoop(x, y, z, radius, thickness, paint, steps=32):
    tube([(x + radius * cos(a), y + radius * sin(a), z) for a in np.linspace(0, 2 * pi, _steps(steps))],
         thickness, paint, 8)


def sheet(place, columns, rows, paint, repeat=(1, 1)):
    """The surface place(u, v), for u and v from 0 to 1."""
    uvs = np.array([(u, v) for v in np.linspace(0, 1, rows) for u in np.linspace(0, 1, columns)])
    add([place(u, v) for u, v in uvs], _quads(rows, columns), paint, uvs=uvs * repeat)


def card(x, y, z, width, height, paint):
    sheet(lambda u, v: (x + (u - 0.5) * width, y, z + v * height), 2, 2, paint)


def slab(outline, y, depth, paint):
    """An upright (x, z) outline, from y forwards."""
    count = len(outline)
    points = [(x, side, z) for side in (y, y - depth) for x, z in outline]
    add(points, _quads(2, count, True), paint)
    add(points[count:], [tuple(range(count))], paint)


def pillow(x, y, z, size, paint, turn=0, tilt=-18, roll=0):
    """A plump square cushion, centred on the point and facing the front."""
    def side(facing):
        def place(u, v):
            a, b = sin((u - 0.5) * pi), sin((v - 0.5) * pi)
            puff = max((1 - a * a) * (1 - b * b), 0) ** 0.42
            return a * (0.45 + 0.05 * b * b), facing * 0.19 * puff, b * (0.45 + 0.05 * a * a)
        return place

    with at(x, y, z, turn, tilt, roll, size):
        sheet(side(-1), 15, 15, paint)
        sheet(side(1), 9, 9, paint)


def lamp_light(x, y, z, watts, color="#ffc878"):
    Mesh.current.lamps.append((tuple(_placed([(x, y, z)])[0]), watts, color))
