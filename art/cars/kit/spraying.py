"""Lays a car's panels out in a paint mask.

The mask holds three views to one scale: from the right, from above and from the front. A face counts towards the
gauge when the spraying camera sees it, and goes to the view that it faces most, so counted faces never overlap. The
others borrow the side view: they take no part in painting, but change with their counterparts.
"""

import numpy as np

from .light import obstacle
from .mesh import join, unit

MARGIN = 3 / 128
VIEW_AXES = [(2, 1), (2, 0), (0, 1)]  # what runs across and up each view


def _is_clear(tree, origins, directions):
    directions = np.broadcast_to(directions, origins.shape)
    return np.array([tree.ray_cast(o, d)[0] is None for o, d in zip(origins.tolist(), directions.tolist())])


class MaskLayout:
    def __init__(self, panels, eye):
        whole = join(panels)
        self.tree, self.eye, self.low = obstacle(whole), np.array(eye), whole.points.min(axis=0)
        width, height, length = np.ptp(whole.points, axis=0)
        self.scale = min((1 - 2 * MARGIN) / length, (1 - 4 * MARGIN) / (2 * height + width))
        self.bottoms = np.array([0, height, height + width]) * self.scale + MARGIN * np.arange(1, 4)

    def _in_view(self, mesh, view):
        uvs = (mesh.points - self.low)[:, VIEW_AXES[view]] * self.scale + (MARGIN, self.bottoms[view])
        return mesh.but(mask_uvs=uvs)

    def divide(self, panel):
        """The counted faces and the others, each with UVs."""
        normals = unit(panel.face_normals())
        origins = panel.face_centres() + normals * 0.01
        to_eye = unit(self.eye - origins)
        views = normals.argmax(axis=1)
        counts = (np.sum(normals * to_eye, axis=1) > 0.02) & (normals.max(axis=1) > 0.4)
        counts &= _is_clear(self.tree, origins, np.eye(3)[views])
        counts &= _is_clear(self.tree, origins, to_eye) | (views > 0)
        counted = join(self._in_view(panel.only(counts & (views == view)), view) for view in range(3))
        return counted, self._in_view(panel.only(~counts), 0)
