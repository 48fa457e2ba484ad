"""What describes a room: its camera, its windows and the objects that the player buys."""

from dataclasses import dataclass, field
from math import radians, tan

import numpy as np

from shapes import Mesh, at, rotation

WIDTH, HEIGHT = 1600, 900


class Camera:
    def __init__(self, eye, target, across_degrees):
        self.eye = np.array(eye, float)
        forward = (target - self.eye) / np.linalg.norm(target - self.eye)
        right = np.cross(forward, (0, 0, 1))
        right /= np.linalg.norm(right)
        self.axes = np.array([right, np.cross(right, forward), forward])
        self.focal_pixels = WIDTH / 2 / tan(radians(across_degrees) / 2)

    def project(self, points):
        """Columns and rows of the picture."""
        seen = (np.asarray(points, float) - self.eye) @ self.axes.T
        return seen[..., :2] / np.maximum(seen[..., 2:], 0.1) * (1, -1) * self.focal_pixels + (WIDTH / 2, HEIGHT / 2)

    def frame(self, points, margin):
        """The even-sided rectangle that holds the points, within the picture."""
        pixels = self.project(points)
        edges = np.concatenate([pixels.min(0) - margin, pixels.max(0) + margin])
        return [int(edge) // 2 * 2 for edge in np.clip(edges, 0, (WIDTH, HEIGHT) * 2)]


@dataclass
class Item:
    """One object. Items are listed from the back to the front; lengths are in the item's own space."""

    name: str
    title: str
    group: int
    price: int
    looks: list  # Three functions that build a variation each.
    line: str
    handle: tuple
    shabby: object = None
    kind: str = "standing"  # Or hanging, rug, walls, floor.
    spot: tuple = (0, 0, 0)  # x, y and turn.
    size: tuple = (1, 1, 1)
    centre: tuple = (0, 0, 0)  # Of the underside of the box of that size.
    needs: list = field(default_factory=list)
    extras: dict = field(default_factory=dict)  # Further fields of the object's settings.
    is_hit_by_outline: bool = False
    thumbnail_rows: int = 0  # Keeps only so many rows, from the bottom, of a tall object.
    swatch: tuple = None  # For a surface: the point that its thumbnails show.

    def build(self, look):
        with Mesh() as mesh, at(self.spot[0], self.spot[1], 0, self.spot[2]):
            look()
        return mesh

    def in_room(self, points):
        return np.asarray(points, float) @ rotation(turn=self.spot[2]).T + (*self.spot[:2], 0)


@dataclass
class Room:
    name: str
    folder: str
    camera: Camera
    sunbeam: tuple
    windows: list
    groups: list  # Title and closing line of each.
    shabby: object  # Builds the walls and floor as they are found.
    items: list
