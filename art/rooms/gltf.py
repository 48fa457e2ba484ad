"""Writes binary glTF: nodes, meshes with vertex colours, a camera and clips. The same input gives the same bytes."""

import json
import struct

import numpy as np
from mathutils import Matrix

Y_UP = np.array([[1, 0, 0], [0, 0, 1], [0, -1, 0]], float)
COMPONENT_TYPES = {np.dtype("float32"): 5126, np.dtype("uint16"): 5123}


def _quaternion(matrix):
    w, x, y, z = Matrix(matrix.tolist()).to_quaternion()
    return [x, y, z, w]


class Gltf:
    """Takes z-up coordinates, like everything else here."""

    def __init__(self):
        self.bytes = bytearray()
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}], "materials": [
            {"name": "painted", "pbrMetallicRoughness": {"metallicFactor": 0, "roughnessFactor": 0.72}}]}

    def _append(self, table, entry):
        self.json.setdefault(table, []).append(entry)
        return len(self.json[table]) - 1

    def _accessor(self, values, kind=np.float32):
        values = np.asarray(values, kind).reshape(len(values), -1)
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self.bytes), "byteLength": values.nbytes})
        self.bytes += values.tobytes() + bytes(-values.nbytes % 4)
        return self._append("accessors", {
            "bufferView": view, "componentType": COMPONENT_TYPES[values.dtype], "count": len(values),
            "type": ("SCALAR", "VEC2", "VEC3", "VEC4")[values.shape[1] - 1],
            "min": values.min(0).tolist(), "max": values.max(0).tolist()})

    def node(self, name, parent=None, position=(0, 0, 0), **fields):
        index = self._append("nodes", {"name": name, "translation": (Y_UP @ position).tolist(), **fields})
        siblings = self.json["scenes"][0]["nodes"] if parent is None else self.json["nodes"][parent].setdefault("children", [])
        siblings.append(index)
        return index

    def mesh(self, points, faces, normals=None, colors=None):
        attributes = {"POSITION": self._accessor(points @ Y_UP.T)}
        if normals is not None:
            attributes |= {"NORMAL": self._accessor(normals @ Y_UP.T), "COLOR_0": self._accessor(colors)}
        corners = [i for face in faces for k in range(1, len(face) - 1) for i in (face[0], face[k], face[k + 1])]
        primitive = {"attributes": attributes, "indices": self._accessor(corners, np.uint16), "material": 0}
        return self._append("meshes", {"primitives": [primitive]})

    def camera(self, camera, width, height):
        lens = {"yfov": 2 * np.arctan(height / 2 / camera.focal_pixels), "aspectRatio": width / height, "znear": 1, "zfar": 40}
        index = self._append("cameras", {"type": "perspective", "perspective": lens})
        self.node("camera", None, camera.eye, camera=index, rotation=_quaternion(Y_UP @ camera.axes.T * (1, 1, -1)))

    def clip(self, name, times, tracks):
        """`tracks` maps (node, path) to a value for each time: positions, scales or rotation matrices."""
        converters = {"translation": lambda position: Y_UP @ position, "scale": lambda scale: np.abs(Y_UP) @ scale,
                      "rotation": lambda matrix: _quaternion(Y_UP @ matrix @ Y_UP.T)}
        clock, samplers, channels = self._accessor(times), [], []
        for (node, path), values in tracks.items():
            channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
            samplers.append({"input": clock, "output": self._accessor([converters[path](value) for value in values])})
        self._append("animations", {"name": name, "samplers": samplers, "channels": channels})

    def save(self, file):
        text = json.dumps({**self.json, "buffers": [{"byteLength": len(self.bytes)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.bytes), b"BIN\0") + self.bytes
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
