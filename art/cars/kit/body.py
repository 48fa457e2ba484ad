"""A car body as one smooth surface, and the panels cut out of it.

Shapes are functions of (x, y, z) that are negative inside and roughly a distance near their surface. Every panel
takes its normals from the whole body, so reflections run across the shut lines however few its triangles are.
"""

from functools import reduce

import bpy
import numpy as np

from . import fittings
from .mesh import X, Z, Mesh, circle, from_blender, grid, join, ramp, tube, unit

SHUT_LINE = 0.004  # half the gap between two panels
THICKNESS = 0.028


def blend(softness, *shapes):
    """The union, with fillets."""

    def pair(a, b):
        overlap = np.maximum(softness - np.abs(a - b), 0) / softness
        return np.minimum(a, b) - overlap**3 * softness / 6

    return reduce(pair, shapes)


def common(softness, *shapes):
    """The intersection, with rounded edges."""
    return -blend(softness, *(-shape for shape in shapes))


def pebble(point, centre, radii, squareness):
    """An ellipsoid that grows squarer along each axis whose exponent is above 2."""
    scaled = [np.abs(p - c) / r + 1e-6 for p, c, r in zip(point, centre, radii)]
    total = sum(u**e for u, e in zip(scaled, squareness))
    slope = np.sqrt(sum((e * u ** (e - 1) / r) ** 2 for u, e, r in zip(scaled, squareness, radii)))
    mean = np.mean(squareness)
    return np.maximum(mean * total * (1 - total ** (-1 / mean)) / slope, -min(radii))


def oblong(u, v, half_width, half_height, radius):
    du, dv = np.abs(u) - half_width + radius, np.abs(v) - half_height + radius
    return np.hypot(np.maximum(du, 0), np.maximum(dv, 0)) + np.minimum(np.maximum(du, dv), 0) - radius


def _slope(shape, points, reach=0.002):
    return np.stack([shape(*(points + d).T) - shape(*(points - d).T) for d in np.eye(3) * reach], -1) / (2 * reach)


def _net(shape, low, high, cell):
    """The surface as a fine mesh, with one vertex in each grid cell that it crosses."""
    axes = [np.arange(a, b, cell) + cell * 0.37 for a, b in zip(low, high)]
    values = shape(*np.meshgrid(*axes, indexing="ij", sparse=True))
    origin, quads, crossings = np.array([axis[0] for axis in axes]), [], []
    for axis in range(3):
        step, u, v = np.roll(np.eye(3, dtype=int), -axis, 0)
        at = np.argwhere(np.diff(values < 0, axis=axis))
        near, far = values[tuple(at.T)], values[tuple((at + step).T)]
        cells = np.stack([np.ravel_multi_index((at - d).T, values.shape) for d in (0 * u, u, u + v, v)], 1)
        quads.append(np.where(near[:, None] < 0, cells, cells[:, ::-1]))
        crossings.append(origin + cell * (at + step * (near / (near - far))[:, None]))
    quads = np.unique(np.concatenate(quads), return_inverse=True)[1].reshape(-1, 4)
    points = np.zeros((quads.max() + 1, 3))
    np.add.at(points, quads, np.concatenate(crossings)[:, None])
    return Mesh(points / np.bincount(quads.ravel())[:, None], np.vstack([quads[:, :3], quads[:, [0, 2, 3]]]))


def _clip(mesh, values):
    """The part of the mesh where the values, one a vertex, are negative."""
    inside = values[mesh.faces] < 0
    points, faces, made = list(mesh.points), list(mesh.faces[inside.all(axis=1)]), {}

    def crossing(a, b):
        if (a, b) not in made:
            made[a, b] = len(points)
            points.append(points[a] + (points[b] - points[a]) * values[a] / (values[a] - values[b]))
        return made[a, b]

    for face in mesh.faces[inside.any(axis=1) & ~inside.all(axis=1)]:
        outline = []
        for a, b in zip(face, np.roll(face, -1)):
            if values[a] < 0:
                outline.append(a)
            if (values[a] < 0) != (values[b] < 0):
                outline.append(crossing(min(a, b), max(a, b)))
        faces += [(outline[0], b, c) for b, c in zip(outline[1:], outline[2:])]
    return Mesh(points, faces).only(slice(None))


def _decimate(mesh, triangles):
    data = bpy.data.meshes.new("panel")
    data.from_pydata(mesh.points.tolist(), [], mesh.faces.tolist())
    panel = bpy.data.objects.new("panel", data)
    panel.modifiers.new("weld", "WELD").merge_threshold = 0.002
    panel.modifiers.new("triangulate", "TRIANGULATE")
    panel.modifiers.new("decimate", "DECIMATE").ratio = min(triangles / len(mesh.faces), 1)
    return from_blender(panel, "")


def outlines(mesh):
    """The closed borders of a mesh as lists of vertices, longest first."""
    edges = {(a, b) for face in mesh.faces.tolist() for a, b in zip(face, face[1:] + face[:1])}
    following = {a: b for a, b in sorted(edges) if (b, a) not in edges}
    loops = []
    while following:
        loop = [next(iter(following))]
        while loop[-1] in following:
            loop.append(following.pop(loop[-1]))
        loops.append(loop[:-1])
    return sorted((loop for loop in loops if len(loop) > 2), key=len, reverse=True)


def _simplified(path, tolerance):
    away = np.linalg.norm(np.cross(path - path[0], unit(path[-1] - path[0])), axis=1)
    worst = away.argmax()
    if away[worst] < tolerance:
        return path[:1]
    return np.vstack([_simplified(path[: worst + 1], tolerance), _simplified(path[worst:], tolerance)])


class Body:
    """`rest` is what has not been cut away yet."""

    def __init__(self, shape, low, high, cell=0.018):
        self.shape = shape
        net = _net(shape, low, high, cell)
        self.rest = net.but(points=self.nearest(net.points))

    def normals(self, points):
        return unit(_slope(self.shape, np.asarray(points, float), 0.012))

    def nearest(self, points):
        for _ in range(3):
            slope = _slope(self.shape, points)
            points = points - slope * (self.shape(*points.T) / np.sum(slope * slope, axis=-1))[..., None]
        return points

    def hit(self, inside, direction, lift=0.0):
        """Where rays from points inside the body leave it, raised by `lift`."""
        inside, direction = np.asarray(inside, float), unit(direction)
        near = np.zeros(np.broadcast(inside, direction).shape[:-1])
        for step in [0.04] * 50 + [0.02 / 2**i for i in range(10)]:
            near = near + step * (self.shape(*(inside + direction * (near + step)[..., None]).T) < 0)
        points = inside + direction * near[..., None]
        return points + self.normals(points) * lift

    def cut(self, region, gap=SHUT_LINE):
        """Takes the region out of the body and returns it, still finely meshed."""
        points = self.rest.points
        # Measured along the surface, so that the gap is even where the region meets it at a slant.
        steepness = np.linalg.norm(np.cross(_slope(region, points), self.rest.normals), axis=1)
        values = region(*points.T) / np.maximum(steepness, 0.2)
        piece, self.rest = _clip(self.rest, values + gap), _clip(self.rest, gap - values)
        return piece

    def cut_pair(self, region, gap=SHUT_LINE):
        """Takes the region out of both sides, and returns the right-hand piece."""
        self.cut(lambda x, y, z: region(-x, y, z), gap)
        return self.cut(region, gap)

    def cut_arches(self, axle, radius):
        self.cut(lambda x, y, z: np.maximum(np.hypot(np.maximum(y - axle[0], 0), z - axle[1]) - radius, 0.3 - np.abs(x)), 0)

    def cut_lamp_holes(self, lamp, radius):
        self.cut(lambda x, y, z: np.maximum(np.hypot(np.abs(x) - lamp[0], y - lamp[1]) - radius, lamp[2] - 0.1 - z), 0)

    def skin(self, piece, triangles, material):
        """The piece in about that many triangles, with its shading and its proneness to rust."""
        coarse = _decimate(piece, triangles)
        points = self.nearest(coarse.points)
        normals = self.normals(points)
        openness = np.mean([np.clip(self.shape(*(points + normals * d).T) / d, 0, 1) for d in (0.08, 0.2)], axis=0)
        height = points[:, 1]
        light = (0.55 + 0.45 * openness) * (0.7 + 0.3 * ramp(height + normals[:, 1] * 0.2, 0.05, 0.6))
        wear = 0.22 + 0.55 * ramp(height, 0.75, 0.25) + 0.5 * (1 - openness)
        for loop in outlines(coarse):
            wear[loop] += 0.25
        return Mesh(points, coarse.faces, material, normals).shaded(light, np.clip(wear, 0, 1))

    def beading(self, piece, radius, material):
        """A moulding round the edge of a finely meshed piece."""
        edge = piece.points[outlines(piece)[0]]
        half = len(edge) // 2
        path = np.vstack([_simplified(edge[: half + 1], 0.0025), _simplified(np.vstack([edge[half:], edge[:1]]), 0.0025)])
        return tube(path, radius, material, 5, closed=True, up=self.normals(path)).shaded(1)

    def glazed(self, opening):
        return self.skin(opening, 90, "Glass").shaded(1) + self.beading(opening, 0.012, "Chrome")

    def on_side(self, y, z, lift=0.0):
        return self.hit((0.2, y, z), (1, 0, 0), lift)

    def mounted(self, mesh, inside, direction):
        at = self.hit(inside, direction)
        return mesh.aimed(self.normals(at) + np.multiply(direction, 0.7), at)

    def strip(self, inside, direction, radius, material, height=None):
        """A moulding along the line where rays from inside leave the body."""
        path = self.hit(inside, direction)
        return tube(path, radius, material, 6, up=self.normals(path), height=height).shaded(1)

    def decal(self, outline, direction, material, lift=0.004):
        """A small star-shaped patch that lies on the body, given by points inside it."""
        outline = np.array(outline, float)
        rings = [self.hit(outline + (outline.mean(axis=0) - outline) * t, direction, lift) for t in (0, 0.5, 1)]
        return grid(rings, material, [self.normals(ring) for ring in rings], closed=True).shaded(0.9)

    def rust_hole(self, middle, half_height, raggedness, half_length, count):
        """A hole in the right-hand side: `middle` is its (y, z), and its top and bottom edges are ragged."""
        outline = [
            (0.2, middle[0] + y * (half_height + raggedness * np.sin(i * 2.4)), middle[1] + z * half_length)
            for i, (z, y, _) in enumerate(circle(1, count))
        ]
        return self.decal(outline, X, "Tread")

    def wipers(self, spindles, low, high):
        """A blade on the windscreen from each spindle's x at height `low`, across to 0.24 further at `high`."""
        return join(
            fittings.wiper(self.hit((x, low, 0), Z, 0.018), self.hit((x + 0.24, high, 0), Z, 0.016)) for x in spindles
        )

    def repair_plate(self, bottom, top, back, front):
        """Bright steel that lies on the right-hand side."""
        rows = [
            self.hit([(0.2, y, z) for z in np.linspace(back, front, 11)], (1, 0, 0), 0.01) for y in np.linspace(bottom, top, 4)
        ]
        return with_edges(grid(rows, "Steel", [unit(self.normals(row) + (0, 0.55, 0)) for row in rows]).shaded(1), 0.01)

    def wheel_well(self, axle, radius, inner, floor):
        """The dark housing behind the right-hand arch round `axle`, a (y, z) pair."""
        angles = np.linspace(0, np.pi, 11)
        arch = np.column_stack([np.full(11, inner), axle[0] + radius * np.sin(angles), axle[1] + radius * np.cos(angles)])
        arch = np.vstack([(inner, floor, arch[0, 2]), arch, (inner, floor, arch[-1, 2])])
        hub = np.tile((inner, floor, axle[1]), (len(arch), 1))
        return grid([self.hit(arch, (1, 0, 0), -0.014), arch, hub], "Underbody").two_sided().shaded(0.6)

    def bulkhead(self, z, bottom, top, material, half_width=9.0):
        """A wall across the inside of the body."""
        side = self.hit([(0, y, z) for y in np.linspace(bottom, top, 7)], (1, 0, 0), -0.02)
        side[:, 0], side[:, 2] = np.minimum(side[:, 0], half_width), z
        return grid([side, side * (-1, 1, 1)], material).two_sided().shaded(0.6)


def split(piece, region):
    """A finely meshed piece as the part within the region and the part outside it."""
    values = region(*piece.points.T)
    return _clip(piece, values), _clip(piece, -values)


def with_edges(skin, depth=THICKNESS):
    """The skin with its borders folded inwards, so that it reads as a panel with some thickness."""
    folds = []
    for loop in outlines(skin):
        points, normals = skin.points[loop], skin.normals[loop]
        outward = unit(np.cross(np.roll(points, -1, 0) - np.roll(points, 1, 0), normals))
        # Neighbouring folds lean together, so that no daylight shows through a shut line.
        fold = grid(
            [points, points - normals * depth + outward * SHUT_LINE * 2],
            skin.materials[0],
            [outward + normals * 0.4, outward],
            True,
        )
        folds.append(fold.shaded(0.5, 1))
    return skin + join(folds)


def lining(skin, material, where=None):
    """The inner face of a skin, where the function of (x, y, z) says that it can be seen."""
    seen = skin if where is None else skin.only(where(*skin.face_centres().T))
    return seen.but(points=seen.points - seen.normals * THICKNESS).inside_out().made_of(material).shaded(0.8)
