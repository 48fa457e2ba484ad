"""A tree of named objects with their components, written as a model and the scene file that goes with it."""

from pathlib import Path

import numpy as np
from records import write_json

from .glb import write_glb
from .materials import MATERIALS
from .mesh import look

ASSETS = Path(__file__).resolve().parents[3] / "assets"


class Node:
    """Placed in the scene's space, whatever its parent. Keyword arguments are its entry in the scene file."""

    def __init__(self, name, parent=None, at=(0, 0, 0), facing=None, mesh=None, **entry):
        self.name, self.parent, self.mesh, self.entry = name, parent, mesh, entry
        self.position = np.array(at, float)
        self.rotation = np.eye(3) if facing is None else look(facing)
        self.children = []
        self.flight = None  # (time, position) keys

    def add(self, name, mesh=None, **placing):
        self.children.append(Node(name, self, mesh=mesh, **placing))
        return self.children[-1]

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def path(self):
        return f"{self.parent.path().rstrip('/')}/{self.name}" if self.parent else "/"


def _plain(value):
    if isinstance(value, Node):
        return value.path()
    if isinstance(value, dict):
        return {key: _plain(member) for key, member in value.items()}
    if isinstance(value, (list, tuple, np.ndarray)):
        return [_plain(element) for element in value]
    return round(float(value), 4) + 0 if isinstance(value, float) else value


def save(root, folder, file="scene.json", materials=None):
    """`materials` are the scene's own, and spares that no mesh starts with."""
    directory = ASSETS / "cars" / folder
    directory.mkdir(parents=True, exist_ok=True)
    used = sorted({name for node in root.walk() if node.mesh for name in node.mesh.materials})
    table = {name: MATERIALS.get(name) for name in used} | (materials or {})
    write_glb(directory / "model.glb", root, table)
    objects = {node.path(): _plain(node.entry) for node in root.walk() if node.entry}
    write_json({"materials": table, "objects": objects}, directory / file, width=120)
