"""Lays a car's panels out in a paint mask.

The mask holds three views to one scale: from the right, from above and from the front. A face counts towards the
gauge when the spraying camera sees it, and goes to the view that it faces most, so counted faces never overlap. The
others take no part in painting, but change with the nearest that do, or with their mirror images.
"""

import numpy as np
from mathutils.kdtree import KDTree

from .light import obstacle
from .mesh import join, unit

MARGIN = 3 / 128
VIEW_AXES = [(2, 1), (2, 0), (0, 1)]  # what runs across and up each view


def _is_clear(tree, origins, directions):
    directions = np.broadcast_to(directions, origins.shape)
    return np.array([tree.ray_cast(o, d)[0] is None for o, d in zip(origins.tolist(), directions.tolist())])


def _following(mesh, leader, is_mirrored):
    tree = KDTree(len(leader.points))
    for index, point in enumerate(leader.points):
        tree.insert(point, index)
    tree.balance()
    nearest = [tree.find((abs(x) if is_mirrored else x, y, z))[1] for x, y, z in mesh.points]
    return mesh.but(mask_uvs=leader.mask_uvs[nearest])


class MaskLayout:
    def __init__(self, skin, eye):
        self.skin = skin
        self.tree, self.eye, self.low = obstacle(skin), np.array(eye), skin.points.min(axis=0)
        width, height, length = np.ptp(skin.points, axis=0)
        self.scale = min((1 - 2 * MARGIN) / length, (1 - 4 * MARGIN) / (2 * height + width))
        self.bottoms = np.array([0, height, height + width]) * self.scale + MARGIN * np.arange(1, 4)

    def _in_view(self, mesh, view):
        uvs = (mesh.points - self.low)[:, VIEW_AXES[view]] * self.scale + (MARGIN, self.bottoms[view])
        return mesh.but(mask_uvs=uvs)

    def _counts(self, skin, views):
        normals = unit(skin.face_normals())
        origins = skin.face_centres() + normals * 0.01
        to_eye = unit(self.eye - origins)
        is_facing = (np.sum(normals * to_eye, axis=1) > 0.02) & (normals[np.arange(len(views)), views] > 0.4)
        return is_facing & _is_clear(self.tree, origins, np.eye(3)[views]) & (_is_clear(self.tree, origins, to_eye) | (views > 0))

    def divide(self):
        """The counted faces and the others, each with UVs."""
        normals = self.skin.face_normals()
        views = np.column_stack([np.abs(normals[:, 0]), normals[:, 1:]]).argmax(axis=1)
        counts = self._counts(self.skin, views)
        counted = [self._in_view(self.skin.only(counts & (views == view)), view) for view in range(3)]
        others = [_following(self.skin.only(~counts & (views == view)), counted[view], view == 0) for view in range(3)]
        return join(counted), join(others)
