"""Lights and photographs meshes with Cycles. Few samples suffice, since darkroom.py smooths the light."""

import hashlib
import subprocess
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector

from room import HEIGHT, WIDTH
from shapes import linear
from shell import GARDEN

GARDEN_PICTURE = Path(__file__).resolve().parents[2] / "assets/textures/board/backdrop.svg"
PASSES = ("Image", "DiffCol", "GlossCol", "Emit", "Normal", "Depth")


class Studio:
    def __init__(self, room, threads):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.scene = bpy.context.scene
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = Path(self.scratch.name)
        self.materials = {}
        self._set_up_renderer(threads)
        self._set_up_passes()
        self._set_up_camera(room.camera)
        self._set_up_daylight(room.sunbeam)

    def _set_up_renderer(self, threads):
        render, cycles = self.scene.render, self.scene.cycles
        render.engine, render.film_transparent = "CYCLES", True
        render.threads_mode, render.threads = "FIXED", threads
        render.resolution_x, render.resolution_y = WIDTH, HEIGHT
        render.use_border = render.use_crop_to_border = True
        cycles.use_denoising = cycles.use_adaptive_sampling = False
        cycles.caustics_reflective = cycles.caustics_refractive = False
        cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 2, 1, 1
        cycles.sample_clamp_indirect, cycles.filter_width = 2.5, 1.3

    def _set_up_passes(self):
        layer = self.scene.view_layers[0]
        layer.use_pass_diffuse_color = layer.use_pass_glossy_color = layer.use_pass_emit = True
        layer.use_pass_normal = layer.use_pass_z = True
        self.scene.use_nodes = True
        tree = self.scene.node_tree
        files = tree.nodes.new("CompositorNodeOutputFile")
        files.base_path = str(self.folder)
        files.format.file_format, files.format.color_mode, files.format.exr_codec = "OPEN_EXR", "RGBA", "NONE"
        files.file_slots.clear()
        for name in PASSES:
            files.file_slots.new(name)
            tree.links.new(tree.nodes["Render Layers"].outputs[name], files.inputs[-1])

    def _link(self, data, position=(0, 0, 0), direction=None):
        thing = bpy.data.objects.new(data.name, data)
        thing.location = position
        if direction is not None:
            thing.rotation_euler = Vector(direction).to_track_quat("-Z", "Y").to_euler()
        self.scene.collection.objects.link(thing)
        return thing

    def _set_up_camera(self, camera):
        data = bpy.data.cameras.new("camera")
        data.lens = data.sensor_width * camera.focal_pixels / WIDTH
        self.scene.camera = self._link(data, camera.eye, camera.axes[2])

    def _set_up_daylight(self, sunbeam):
        world = self.scene.world = bpy.data.worlds.new("sky")
        world.use_nodes = True
        world.node_tree.nodes["Background"].inputs[0].default_value = (0.6, 0.63, 0.7, 1)
        world.cycles.sampling_method = "NONE"
        self.sunbeam = self._sun(sunbeam, 5.0, "#ffe2b0", 0.014)
        self.sunbeam.visible_glossy = False  # It shines towards the camera, and polished floors would glare.
        self._sun((-0.4, 0.56, -0.75), 2.1, "#fff3e2", 0.5)

    def _sun(self, direction, strength, color, spread):
        sun = bpy.data.lights.new("sun", "SUN")
        sun.energy, sun.color, sun.angle = strength, linear(color), spread
        return self._link(sun, direction=direction)

    def _image(self, picture, is_tile):
        file = self.folder / (hashlib.sha1(picture.encode()).hexdigest() + ".png")
        size = 256 if is_tile else 768
        drawing = GARDEN_PICTURE.read_text() if picture == GARDEN else (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 100 100">{picture}</svg>')
        subprocess.run(["rsvg-convert", "-o", str(file)], input=drawing.encode(), check=True)
        return bpy.data.images.load(str(file))

    def _material(self, paint):
        if paint not in self.materials:
            material = self.materials[paint] = bpy.data.materials.new("paint")
            material.use_nodes, material.cycles.sample_as_light = True, False
            self._build_shader(material.node_tree, paint)
        return self.materials[paint]

    def _build_shader(self, tree, paint):
        def node(kind, inputs, **settings):
            made = tree.nodes.new("ShaderNode" + kind)
            for name, value in settings.items():
                setattr(made, name, value)
            for key, value in inputs.items():
                if isinstance(value, bpy.types.NodeSocket):
                    tree.links.new(value, made.inputs[key])
                else:
                    made.inputs[key].default_value = value
            return made.outputs[0]

        def position(scale):
            return node("VectorMath", {0: node("NewGeometry", {}), 1: scale}, operation="MULTIPLY")

        color = (*linear(paint.color), 1)
        if paint.picture and paint.tile:
            color = node("TexImage", {0: self._wrapped(node, position((1 / paint.tile,) * 3))},
                         image=self._image(paint.picture, True))
        elif paint.picture:
            color = node("TexImage", {}, image=self._image(paint.picture, False))
        if paint.grain:
            noise = node("TexNoise", {"Vector": position(paint.grain), "Scale": 1, "Detail": 2, "Roughness": 0.65})
            shade = node("MapRange", {0: noise, 1: 0.3, 2: 0.7, 3: 1 - paint.mottle * 0.8, 4: 1 + paint.mottle * 0.2})
            color = node("MixRGB", {0: 1, 1: color, 2: shade}, blend_type="MULTIPLY")
        shader = node("BsdfDiffuse", {0: color})
        if paint.glow:
            shader = node("Emission", {0: color, 1: paint.glow})
        elif paint.metal:
            shader = node("MixShader", {0: 0.62, 1: shader, 2: node("BsdfGlossy", {0: color, 1: 0.33})})
        elif paint.gloss:
            shader = node("MixShader", {0: paint.gloss, 1: shader, 2: node("BsdfGlossy", {0: (1, 1, 1, 1), 1: 0.25})})
        tree.links.new(shader, tree.nodes["Material Output"].inputs[0])

    @staticmethod
    def _wrapped(node, position):
        """Picture coordinates that stay upright on upright surfaces and lie flat on level ones."""
        def along(vector, axis):
            return node("VectorMath", {0: vector, 1: axis}, operation="DOT_PRODUCT").node.outputs[1]

        def faces(axis, limit):
            share = node("Math", {0: along(node("NewGeometry", {}).node.outputs["Normal"], axis)}, operation="ABSOLUTE")
            return node("Math", {0: share, 1: limit}, operation="GREATER_THAN")

        x, y, z = (along(position, axis) for axis in ((1, 0, 0), (0, 1, 0), (0, 0, 1)))
        upright = node("MixRGB", {0: faces((1, 0, 0), 0.72), 1: node("CombineXYZ", {0: x, 1: z}),
                                  2: node("CombineXYZ", {0: y, 1: z})})
        return node("MixRGB", {0: faces((0, 0, 1), 0.72), 1: upright, 2: position})

    def place(self, mesh, is_seen=True):
        """Returns the objects made. An unseen mesh still casts shadows and bounces light."""
        outside = [patch for patch in mesh.patches if patch.paint.picture == GARDEN]
        things = [self._place_patches([patch for patch in mesh.patches if patch.paint.picture != GARDEN])]
        things[0].visible_camera = is_seen
        if outside and is_seen:
            things.append(self._place_patches(outside))
            things[1].visible_shadow = things[1].visible_diffuse = False
        for position, watts, color in mesh.lamps:
            lamp = bpy.data.lights.new("lamp", "POINT")
            lamp.energy, lamp.color, lamp.shadow_soft_size = watts, linear(color), 0.05
            things.append(self._link(lamp, position))
        return things

    def _place_patches(self, patches):
        paints = list(dict.fromkeys(patch.paint for patch in patches))
        faces, slots, first = [], [], 0
        for patch in patches:
            faces += [[i + first for i in face] for face in patch.faces]
            slots += [paints.index(patch.paint)] * len(patch.faces)
            first += len(patch.points)
        data = bpy.data.meshes.new("look")
        data.from_pydata(np.concatenate([patch.points for patch in patches]).tolist(), [], faces)
        for paint in paints:
            data.materials.append(self._material(paint))
        data.polygons.foreach_set("material_index", slots)
        data.polygons.foreach_set("use_smooth", [True] * len(faces))
        uvs = np.concatenate([patch.uvs for patch in patches])
        data.uv_layers.new().data.foreach_set("uv", uvs[[i for face in faces for i in face]].ravel())
        data.use_auto_smooth, data.auto_smooth_angle = True, 0.8
        derived = np.empty(len(data.loops) * 3, np.float32)
        data.calc_normals_split()
        data.loops.foreach_get("normal", derived)
        given = np.concatenate([patch.normals for patch in patches])[[i for face in faces for i in face]]
        data.normals_split_custom_set(np.where(given.any(1)[:, None], given, derived.reshape(-1, 3)).tolist())
        return self._link(data)

    def remove(self, things):
        for thing in things:
            bpy.data.objects.remove(thing)

    def shoot(self, rectangle, samples, shrink=1):
        """The passes inside (left, upper row, right, lower row), top row first."""
        left, upper, right, lower = (edge + 0.25 for edge in rectangle)
        render = self.scene.render
        render.resolution_percentage, self.scene.cycles.samples = 100 // shrink, samples
        render.border_min_x, render.border_max_x = left / WIDTH, right / WIDTH
        render.border_min_y, render.border_max_y = 1 - (lower - 0.5) / HEIGHT, 1 - (upper - 0.5) / HEIGHT
        bpy.ops.render.render()
        return {name: self._read(name) for name in PASSES}

    def _read(self, name):
        image = bpy.data.images.load(str(self.folder / f"{name}0001.exr"))
        pixels = np.empty((image.size[1], image.size[0], 4), np.float32)
        image.pixels.foreach_get(pixels.ravel())
        bpy.data.images.remove(image)
        return pixels[::-1]
