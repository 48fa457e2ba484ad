"""Writes a tree of nodes as binary glTF. Equal data is stored once, and equal input gives equal bytes."""

import json
import struct

import numpy as np
from mathutils import Matrix

MIRROR = np.array([1, 1, -1])  # glTF is right-handed
COMPONENT_TYPES = {"uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}


def _linear(displayed):
    return np.where(displayed <= 0.04045, displayed / 12.92, ((displayed + 0.055) / 1.055) ** 2.4)


def _grain_uvs(mesh):
    """Projected so that the grain of wood runs along the car, or across it on faces that look that way."""
    x, y, z = mesh.points.T
    across = np.abs(mesh.normals[:, 2]) > 0.7
    return np.column_stack([np.where(across, x, z), np.where(across, y, x + y) * 2])


def _in_drawing_order(faces, centres):
    """Neighbouring faces follow one another and vertices come as they are first used, so that each is shaded once."""
    cells = ((centres - centres.min(axis=0)) * 30).astype(int)
    along_z_curve = sum(((cells[:, axis] >> bit) & 1) << (3 * bit + axis) for bit in range(10) for axis in range(3))
    corners = faces[np.argsort(along_z_curve, kind="stable")].ravel()
    used = np.array(list(dict.fromkeys(corners.tolist())))
    return used, np.argsort(used)[corners]


class _Writer:
    def __init__(self, materials):
        self.materials = materials
        self.bytes = b""
        self.known = {}
        self.file = {name: [] for name in ("nodes", "meshes", "accessors", "bufferViews", "animations")}

    def index(self, kind, item):
        if item not in self.file[kind]:
            self.file[kind].append(item)
        return self.file[kind].index(item)

    def accessor(self, values, kind="float32", **fields):
        values = np.asarray(values).astype(kind).reshape(len(values), -1)
        data = values.tobytes()
        if data not in self.known:
            self.known[data] = self.index("bufferViews", dict(buffer=0, byteOffset=len(self.bytes), byteLength=len(data)))
            self.bytes += data + b"\0" * (-len(data) % 4)
        if fields.pop("bounded", False):
            fields.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self.index(
            "accessors",
            dict(
                bufferView=self.known[data],
                componentType=COMPONENT_TYPES[kind],
                type=ELEMENT_TYPES[values.shape[1]],
                count=len(values),
                **fields
            ),
        )

    def primitive(self, mesh, material):
        colors = np.clip(np.nan_to_num(mesh.colors, nan=1), 0, 1)
        colors[:, :3] = _linear(colors[:, :3])
        is_lit = self.materials[material]["shader"] != "Baked"
        # The lathe makes each ring twice, and every vertex costs the software renderer time.
        keys = [mesh.points * 2e4, colors * 50, mesh.normals * 50 * is_lit]
        keys += [] if mesh.mask_uvs is None else [mesh.mask_uvs * 1e3]
        _, kept, merged = np.unique(np.hstack(keys).round().astype(int), axis=0, return_index=True, return_inverse=True)
        used, corners = _in_drawing_order(merged[mesh.faces[:, ::-1]], mesh.face_centres())
        kept = kept[used]
        attributes = {
            "POSITION": self.accessor(np.round(mesh.points[kept] * MIRROR * 8192) / 8192, bounded=True),
            "COLOR_0": self.accessor(np.round(colors[kept] * 255 * 16) * 257 // 16, "uint16", normalized=True),
        }
        if is_lit:
            attributes["NORMAL"] = self.accessor(np.round(mesh.normals[kept] * MIRROR * 2048) / 2048)
        if "_AlbedoTexture" in self.materials[material]:
            attributes["TEXCOORD_0"] = self.accessor(_grain_uvs(mesh)[kept])
        if mesh.mask_uvs is not None:
            attributes["TEXCOORD_1"] = self.accessor(mesh.mask_uvs[kept] * (1, -1) + (0, 1))
        return dict(
            attributes=attributes, indices=self.accessor(corners, "uint16"), material=list(self.materials).index(material)
        )

    def mesh(self, mesh):
        primitives = [self.primitive(mesh.only(mesh.materials == name), name) for name in dict.fromkeys(mesh.materials)]
        return self.index("meshes", dict(primitives=primitives))

    def node(self, node):
        def local(position):
            return (position - node.parent.position) @ node.parent.rotation * MIRROR

        entry = dict(name=node.name)
        if local(node.position).any():
            entry["translation"] = local(node.position).round(5).tolist()
        if not np.allclose(node.rotation, node.parent.rotation):
            w, x, y, z = Matrix(node.parent.rotation.T @ node.rotation).to_quaternion()
            entry["rotation"] = [-x, -y, z, w]
        if node.mesh:
            entry["mesh"] = self.mesh(node.mesh)
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        self.file["nodes"].append(entry)
        index = len(self.file["nodes"]) - 1
        if node.flight:
            times, positions = zip(*node.flight)
            sampler = dict(input=self.accessor(times, bounded=True), output=self.accessor([local(p) for p in positions]))
            channel = dict(sampler=0, target=dict(node=index, path="translation"))
            self.index("animations", dict(name=node.name, samplers=[sampler], channels=[channel]))
        return index


def write_glb(path, root, materials):
    writer = _Writer(materials)
    scene = dict(nodes=[writer.node(child) for child in root.children])
    file = dict(
        asset=dict(version="2.0"),
        scene=0,
        scenes=[scene],
        buffers=[dict(byteLength=len(writer.bytes))],
        materials=[dict(name=name) for name in materials],
        **{key: items for key, items in writer.file.items() if items}
    )
    text = json.dumps(file, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(writer.bytes), b"BIN") + writer.bytes
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, len(chunks) + 12) + chunks)
