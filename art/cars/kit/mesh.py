"""Triangle meshes as values, and the primitives that everything is modelled from.

All coordinates are the game's: x right, y up, z towards the nose, in metres.
"""

import copy
from math import cos, pi, radians, sin

import bpy
import numpy as np
from mathutils import Matrix, Vector
from mathutils.geometry import tessellate_polygon

X, Y, Z = np.eye(3)
FONT = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def ramp(values, low, high):
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def rotation(axis, degrees):
    return np.array(Matrix.Rotation(radians(degrees), 3, Vector(axis)))


def look(direction):
    """The rotation that takes +z to `direction` and keeps +y up."""
    forward = unit(direction)
    right = unit(np.cross(Y, forward)) if abs(forward[1]) < 0.999 else X
    return np.column_stack([right, np.cross(forward, right), forward])


class Mesh:
    """Every operation gives a new mesh, and `+` joins two. A colour of NaN is still to be baked."""

    def __init__(self, points=(), faces=(), material="", normals=None):
        self.points = np.array(points, float).reshape(-1, 3)
        self.faces = np.array(faces, int).reshape(-1, 3)
        self.materials = np.full(len(self.faces), material, object)
        self.colors = np.full((len(self.points), 4), np.nan)
        self.mask_uvs = None
        if normals is None:
            normals = np.zeros_like(self.points)
            for corner in self.faces.T:
                np.add.at(normals, corner, self.face_normals())
        self.normals = unit(np.reshape(normals, (-1, 3)))

    def face_normals(self):
        """As long as twice the face's area."""
        a, b, c = (self.points[corner] for corner in self.faces.T)
        return np.cross(b - a, c - a)

    def face_centres(self):
        return self.points[self.faces].mean(axis=1)

    def centre(self):
        return (self.points.min(axis=0) + self.points.max(axis=0)) / 2

    def but(self, **changes):
        other = copy.copy(self)
        vars(other).update(changes)
        return other

    def __add__(self, other):
        joined = {
            name: np.concatenate([vars(self)[name], vars(other)[name]]) for name in ("points", "normals", "colors", "materials")
        }
        if other.mask_uvs is not None:
            joined["mask_uvs"] = np.vstack([self.mask_uvs, other.mask_uvs]) if len(self.points) else other.mask_uvs
        return self.but(faces=np.concatenate([self.faces, other.faces + len(self.points)]), **joined)

    def moved(self, *offset):
        return self.but(points=self.points + np.ravel(offset))

    def transformed(self, matrix):
        faces = self.faces if np.linalg.det(matrix) > 0 else self.faces[:, ::-1]
        return self.but(points=self.points @ matrix.T, normals=unit(self.normals @ np.linalg.inv(matrix)), faces=faces)

    def turned(self, axis, degrees, about=(0, 0, 0)):
        return self.moved(np.negative(about)).transformed(rotation(axis, degrees)).moved(about)

    def scaled(self, *factors):
        return self.transformed(np.eye(3) * factors)

    def aimed(self, direction, at=(0, 0, 0)):
        return self.transformed(look(direction)).moved(at)

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def paired(self):
        return self + self.mirrored()

    def around(self, count):
        """Repeated about the z axis."""
        return join(self.turned(Z, 360 * i / count) for i in range(count))

    def inside_out(self):
        return self.but(faces=self.faces[:, ::-1], normals=-self.normals)

    def two_sided(self):
        return self + self.inside_out()

    def made_of(self, material=None, **swaps):
        return self.but(materials=np.array([material or swaps.get(m, m) for m in self.materials], object))

    def shaded(self, light, wear=0.5):
        """With its occlusion given rather than baked."""
        colors = np.ones_like(self.colors)
        colors[:, 0], colors[:, 1] = light, wear
        return self.but(colors=colors)

    def only(self, kept):
        """The faces that `kept` selects, and their vertices."""
        used, faces = np.unique(self.faces[kept], return_inverse=True)
        return self.but(
            points=self.points[used],
            normals=self.normals[used],
            colors=self.colors[used],
            faces=faces.reshape(-1, 3),
            materials=self.materials[kept],
            mask_uvs=None if self.mask_uvs is None else self.mask_uvs[used],
        )

    def wound_by_normals(self):
        """Without faces that have no area, and with the others facing as their normals do."""
        facing = np.sum(self.face_normals() * self.normals[self.faces].sum(axis=1), axis=1)
        faces = np.where(facing[:, None] < 0, self.faces[:, ::-1], self.faces)
        return self.but(faces=faces).only(np.abs(facing) > 1e-11)


def join(meshes):
    return sum(meshes, Mesh())


def grid(rows, material, normals=None, closed=False):
    """A sheet through rows of points; `closed` joins the ends of each row."""
    height, width = np.shape(rows)[:2]
    faces = []
    for i in range(height - 1):
        for j in range(width if closed else width - 1):
            a, b = i * width + j, i * width + (j + 1) % width
            faces += [(a, b, b + width), (a, b + width, a + width)]
    mesh = Mesh(rows, faces, material, normals)
    return mesh if normals is None else mesh.wound_by_normals()


def lathe(profile, material, sides=16):
    """Turns (radius, z) points about z, from the back round the outside to the front.

    Corners sharper than 60 degrees stay sharp. A third value changes the material from that point on.
    """
    flat = np.array([point[:2] for point in profile], float)
    steps = unit(np.diff(flat, axis=0))
    angles = np.linspace(0, 2 * pi, sides, endpoint=False)

    def ring(radius, z):
        return np.column_stack([radius * np.cos(angles), radius * np.sin(angles), np.full(sides, z)])

    def normals(step, neighbour):
        blends = 0 <= neighbour < len(steps) and steps[step] @ steps[neighbour] > 0.5
        along = steps[step] + blends * steps[neighbour % len(steps)]
        return ring(along[1], -along[0])

    bands = []
    for i, point in enumerate(profile[:-1]):
        material = point[2] if len(point) > 2 else material
        bands.append(grid([ring(*flat[i]), ring(*flat[i + 1])], material, [normals(i, i - 1), normals(i, i + 1)], True))
    return join(bands)


def rod(start, end, radius, material, sides=10):
    length = np.linalg.norm(np.subtract(end, start))
    profile = [(0, 0), (radius, 0), (radius, length), (0, length)]
    return lathe(profile, material, sides).aimed(np.subtract(end, start), start)


def ball(radius, at, material, sides=10):
    arc = np.linspace(0, pi, sides // 2 + 1)
    return lathe([(radius * sin(a), -radius * cos(a)) for a in arc], material, sides).moved(at)


def box(size, at, material, radius=0.01, steps=1):
    """A box whose edges are rounded in `steps` steps."""
    core = np.maximum(np.array(size) / 2 - radius, 0)
    quarter = np.linspace(0, pi / 2, steps + 1)
    around = [(a + i * pi / 2, signs) for i, signs in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)]) for a in quarter]
    rising = [(a - pi / 2, -1) for a in quarter] + [(a, 1) for a in quarter]
    normals = np.array([[(cos(a) * cos(b), sin(b), sin(a) * cos(b)) for a, _ in around] for b, _ in rising])
    corners = np.array([[(sx, sy, sz) for _, (sx, sz) in around] for _, sy in rising])
    rows = corners * core + normals * radius
    caps = [Mesh(rows[i, :: steps + 1], [(0, 1, 2), (0, 2, 3)], material, normals[i, :4]) for i in (0, -1)]
    return (grid(rows, material, normals, True) + join(caps).wound_by_normals()).moved(at)


def block(size, at, material):
    """A box with sharp edges, in twelve triangles."""
    side = sheet([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)], material).moved(0, 0, 0.5)
    return join(side.aimed(way) for way in (X, -X, Y, -Y, Z, -Z)).scaled(*size).moved(at)


def sheet(outline, material):
    """A flat polygon that faces +z."""
    points = [(x, y, 0) for x, y in outline]
    return Mesh(points, tessellate_polygon([points]), material, [Z] * len(points)).wound_by_normals()


def disc(radius, material, sides=12):
    return sheet(circle(radius, sides)[:, :2], material)


def circle(radius, count, start=0, end=360):
    angles = np.radians(np.linspace(start, end, count, endpoint=end - start < 360))
    return np.column_stack([radius * np.cos(angles), radius * np.sin(angles), np.zeros(count)])


def spline(points, steps=4):
    """A smooth path through the points."""
    p = np.array(points, float)
    p = np.vstack([2 * p[0] - p[1], p, 2 * p[-1] - p[-2]])
    path = [
        b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
        for a, b, c, d in zip(p, p[1:], p[2:], p[3:])
        for t in np.arange(steps) / steps
    ]
    return np.array(path + [p[-2]])


def tube(path, radius, material, sides=6, closed=False, up=None, height=None):
    """Sweeps an ellipse, `height` along `up` (one vector, or one a point) and `radius` across; ends are rounded."""
    path = np.array(path, float)
    ahead, behind = unit(np.roll(path, -1, 0) - path), unit(path - np.roll(path, 1, 0))
    if not closed:
        ahead[-1], behind[0] = behind[-1], ahead[0]
    along = unit(ahead + behind)
    if up is None:
        up = np.linalg.svd(along)[2][-1]
    across = unit(np.cross(along, up))
    upward = np.cross(across, along)
    height = height or radius
    x, y = circle(1, sides).T[:2, None, :, None]
    spokes = across[:, None] * x * radius + upward[:, None] * y * height
    rows, normals = list(path[:, None] + spokes), list(unit(across[:, None] * x / radius + upward[:, None] * y / height))
    if closed:
        return grid(rows + rows[:1], material, normals + normals[:1], True)
    reach = min(radius, height)
    for tip in (0.7, 1) if reach > 0.015 else (1,):
        rest = (1 - tip * tip) ** 0.5
        for end, way in ((0, -along[0]), (-1, along[-1])):
            place = len(rows) if end else 0
            rows.insert(place, path[end] + way * reach * tip + spokes[end] * rest)
            normals.insert(place, way * tip + unit(spokes[end]) * rest)
    return grid(rows, material, normals, True)


def hoop(radius, thickness, material, count=20, sides=6):
    return tube(circle(radius, count), thickness, material, sides, closed=True, up=Z)


def from_blender(blender_object, material):
    """The object's triangles after its modifiers; the object is removed."""
    bpy.context.collection.objects.link(blender_object)
    data = blender_object.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh()
    data.calc_loop_triangles()
    mesh = Mesh([v.co[:] for v in data.vertices], [t.vertices[:] for t in data.loop_triangles], material)
    bpy.data.objects.remove(blender_object)
    return mesh


def lettering(text, size, material):
    """Centred, flat, and readable from +z."""
    curve = bpy.data.curves.new("lettering", "FONT")
    curve.body, curve.size, curve.resolution_u = text, size, 1
    curve.font = bpy.data.fonts.load(FONT, check_existing=True)
    mesh = from_blender(bpy.data.objects.new("lettering", curve), material)
    return mesh.moved(-mesh.centre()).mirrored()
