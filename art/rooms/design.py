"""Describes a room for `rivetta-tool bake-room` and `build-room`: design.json and the 3-D set-up."""

import json

import numpy as np

import script
from gltf import Gltf
from records import write_json
from room import HEIGHT, WIDTH

SURFACES = ("walls", "floor")
BOX_FACES = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
QUAD = np.array([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)])
# Below the depth of any hit triangle, which is a distance in millimetres, negated.
DRAWN_HIT_DEPTHS = {"walls": -90002, "floor": -90001, "rug": -90000}


def read_rectangles(file):
    """The layers of an earlier design, by name, so that only some need rendering again."""
    found = {}

    def note(record):
        if "spritePath" in record:
            found[record["spriteName"]] = [record[edge] for edge in ("left", "bottom", "right", "top")]
        return record

    if file.exists():
        json.loads(file.read_text(), object_hook=note)
    return found


def looks_of(item):
    """The name and builder of each variation, then of the shabby look."""
    return [(f"{item.name}_{look.__name__}", look) for look in item.looks + [item.shabby] if look]


def _layout_points(room, points):
    return (np.round(room.camera.project(points)) * (1, -1)).astype(int).tolist()


def _outline(item):
    """On what the object stands on, or on the wall behind it."""
    width, depth, height = item.size
    if item.kind in ("walls", "hanging"):
        return item.in_room([(item.centre[0] + x * width, 0, item.centre[2] + (z + 0.5) * height) for x, z in QUAD])
    return item.in_room([(item.centre[0] + x * (width + 0.14), item.centre[1] + y * (depth + 0.14), item.centre[2])
                         for x, y in QUAD])


def _foot(item):
    return item.in_room(np.add(item.centre, (0, 0, item.size[2] * (item.kind == "hanging"))))


def _box(item):
    corners = np.array([(x, y, z) for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (0, 1)])
    return item.in_room(corners * item.size + item.centre)


def _drawn_shapes(room, item):
    if item.kind == "walls":
        return [[[0, 0], [WIDTH, 0], [WIDTH, -HEIGHT], [0, -HEIGHT]]]
    if item.kind == "floor":
        return [_layout_points(room, [(0, 0, 0), (7, 0, 0), (7, -6, 0), (0, -6, 0)])]
    return [_layout_points(room, _outline(item))]


def _layer(name, rectangles, depth, pivot):
    left, upper, right, lower = rectangles[name]
    return {"spriteName": name, "spritePath": f"layers/{name}.webp", "left": left, "right": right, "top": lower,
            "bottom": upper, "depth": depth, "isShadow": name.endswith("_shadow"), "pivotPosition": [*pivot, 0]}


def _object(room, item, order, rectangles):
    # Every shadow lies over the rug and under all the furniture.
    depth = {"floor": 10, "walls": 20, "rug": 40}.get(item.kind, 100 + order * 10)
    shadow_depth = 30 if item.kind == "rug" else 50 + order * 2
    pivot = _layout_points(room, _foot(item))

    def variation(name, look):
        sprites = [_layer(name, rectangles, depth, pivot)]
        if item.kind not in SURFACES:
            sprites.append(_layer(name + "_shadow", rectangles, shadow_depth, pivot))
        return {"name": look.__name__, "sprites": sprites}

    looks = looks_of(item)
    record = {"name": item.name, "sceneObjectInfo": {
        "displayName": item.title, "price": {"cost": item.price}, "groupIndex": item.group,
        "backwardDependencies": item.needs, "toSayAfterOpen": [item.line], "isMarkersAbove": item.kind in SURFACES,
        **item.extras}}
    record["variations"] = [variation(name, look) | {"thumbnailName": f"thumbs/{name}.webp"} for name, look in looks[:3]]
    if item.shabby:
        record |= {"hasDefaultVariation": True, "defaultVariation": variation(*looks[3])}
    if item.kind in DRAWN_HIT_DEPTHS:
        record["hitboxesList"] = [{"depth": DRAWN_HIT_DEPTHS[item.kind], "shape": {"points": points}}
                                  for points in _drawn_shapes(room, item)]
    elif item.is_hit_by_outline:
        record["hitboxes"] = [{"points": _layout_points(room, _outline(item))}]
    return record


def write_design(room, rectangles, file):
    background = {"name": "background", "hasDefaultVariation": True, "defaultVariation": {
        "name": "as_found", "sprites": [_layer("background", rectangles, 0, (WIDTH // 2, -HEIGHT // 2))]}}
    objects = [background] + [_object(room, item, order, rectangles) for order, item in enumerate(room.items)]
    write_json({
        "name": room.name, "backgroundColor": "#4a3528",
        "groupDefinitions": [{"groupIndex": index, "title": title, "toSayAfterGroupCompletes": [line]}
                             for index, (title, line) in enumerate(room.groups)],
        "config": {"width": WIDTH, "height": HEIGHT, "objects": objects},
        "setup": {"model": "setup.glb"}, **script.stage(room)}, file)


def write_setup(room, file):
    model = Gltf()
    model.camera(room.camera, WIDTH, HEIGHT)
    for item in room.items:
        root = model.node(item.name)
        data = model.node("data", root)
        if item.kind not in DRAWN_HIT_DEPTHS:
            model.node(item.name + "_collision", data, mesh=model.mesh(_box(item), BOX_FACES))
        model.node(item.name + "_dashbox", data, mesh=model.mesh(_outline(item), [(0, 1, 2, 3)]))
        pivots = model.node(item.name + "_pivot", data)
        model.node("handle", pivots, item.in_room(item.handle))
        model.node("foot", pivots, _foot(item))
    model.save(file)
