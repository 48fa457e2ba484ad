"""Light that is worked out once, by casting rays, and kept in vertex colours."""

import numpy as np
from mathutils.bvhtree import BVHTree

from .mesh import circle, grid, join, ramp, unit


def obstacle(mesh):
    return BVHTree.FromPolygons(mesh.points.tolist(), mesh.faces.tolist())


def _spread(count):
    height = np.linspace(-1, 1, count + 2)[1:-1]
    angle = np.arange(count) * np.pi * (3 - 5**0.5)
    return np.column_stack([np.cos(angle) * np.sqrt(1 - height**2), height, np.sin(angle) * np.sqrt(1 - height**2)])


def openness(points, normals, obstacles, reach, rays=48):
    """How much of its surroundings each point sees, 0..1. All use the same directions, so there is no noise."""
    directions = _spread(rays)
    places, slots = np.unique(np.hstack([points + normals * 0.008, normals]).round(4), axis=0, return_inverse=True)
    weights = np.maximum(places[:, 3:] @ directions.T - 0.1, 0)
    clear = np.ones_like(weights)
    origins, ways = places[:, :3].tolist(), directions.tolist()
    for i, j in np.argwhere(weights > 0).tolist():
        distances = [tree.ray_cast(origins[i], ways[j], reach)[3] for tree in obstacles]
        clear[i, j] = min((d / reach for d in distances if d is not None), default=1)
    return ((clear * weights).sum(axis=1) / weights.sum(axis=1))[slots]


def occluded(mesh, surroundings=(), reach=0.3):
    """The mesh with occlusion, and rust in its corners, wherever it has no colours yet."""
    missing = np.isnan(mesh.colors[:, 0])
    if not missing.any():
        return mesh
    light = openness(mesh.points[missing], mesh.normals[missing], [obstacle(mesh), *surroundings], reach)
    colors = mesh.colors.copy()
    colors[missing] = np.column_stack([0.45 + 0.55 * ramp(light, -0.1, 0.9), 0.9 - 0.5 * light, np.ones((len(light), 2))])
    return mesh.but(colors=colors)


def shadow_pool(half_width, half_length, spread, darkness, at=(0, 0.004, 0), sides=24):
    """A soft dark patch on the floor."""
    ring = circle(1, sides)[:, [0, 2, 1]]
    squared = np.sign(ring) * np.abs(ring) ** 0.5 * (half_width, 0, half_length)
    falloff = [(-0.6, 1), (-0.2, 0.8), (0.15, 0.42), (0.5, 0.14), (1, 0)]
    rings = [squared * 0] + [squared + unit(ring) * spread * distance for distance, _ in falloff]
    pool = grid(rings, "Shadow", np.tile((0, 1, 0), (len(rings), sides, 1)), closed=True)
    alphas = np.repeat([1] + [alpha for _, alpha in falloff], sides) * darkness
    return pool.but(colors=np.column_stack([np.ones((len(alphas), 3)), alphas])).moved(at)


def contact_shadow(half_width, half_length, wheels, middle=0.0):
    tyres = (shadow_pool(0.11, 0.2, 0.12, 0.7, (x, 0.006, z), 12) for x, _, z in wheels)
    return shadow_pool(half_width, half_length, 0.5, 0.74, (0, 0.004, middle)) + join(tyres)
