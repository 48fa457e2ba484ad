"""Renders a room's layers. Each look is lit alone in a plain room, so that any mixture of them fits together."""

from functools import cached_property

import numpy as np
from PIL import Image

import darkroom
import shell
from room import HEIGHT, WIDTH
from shapes import Mesh
from studio import Studio

WHOLE = [0, 0, WIDTH, HEIGHT]
SURFACE_SAMPLES, FURNITURE_SAMPLES, SHADOW_SAMPLES = 18, 44, 28
SHADOW_REACH = {"standing": 76, "hanging": 50, "rug": 30}


class Photographer:
    def __init__(self, room, threads):
        self.room, self.studio = room, Studio(room, threads)
        with Mesh() as self.plain_walls:
            shell.plaster(room.windows, "#e6dcc8")
            shell.joinery(room.windows, "#e6dcc8")
        with Mesh() as self.plain_floor:
            shell.subfloor("#dcbf9c", -0.001)

    def _shoot(self, seen, unseen, rectangle, samples, shrink=1, has_sunbeam=True):
        self.studio.sunbeam.hide_render = not has_sunbeam
        things = [thing for mesh in seen + unseen for thing in self.studio.place(mesh, mesh in seen)]
        passes = self.studio.shoot(rectangle, samples, shrink)
        self.studio.remove(things)
        return passes

    def background(self):
        with Mesh() as mesh:
            self.room.shabby()
        return darkroom.develop(self._shoot([mesh], [], WHOLE, SURFACE_SAMPLES), WHOLE).convert("RGB"), WHOLE

    def look(self, item, mesh):
        surroundings = {"walls": [self.plain_floor], "floor": [self.plain_walls]}.get(item.kind)
        if item.kind == "floor":
            rectangle = [0, int(self.room.camera.project((0, 0, 0))[1]) - 4, WIDTH, HEIGHT]
        else:
            rectangle = WHOLE if item.kind == "walls" else self.room.camera.frame(mesh.points(), 4)
        passes = self._shoot([mesh], surroundings or [self.plain_walls, self.plain_floor], rectangle,
                             SURFACE_SAMPLES if surroundings else FURNITURE_SAMPLES)
        picture = darkroom.develop(passes, rectangle)
        if item.kind == "floor":
            picture.putalpha(self._in_front_of_skirting(rectangle))
        return darkroom.trimmed(picture, rectangle)

    def _in_front_of_skirting(self, rectangle):
        """Boards run on under the walls, where the picture must not show them."""
        camera, (left, upper, right, lower) = self.room.camera, rectangle
        edge = camera.project([(0.04, -6, 0), (0.04, -0.04, 0), (7, -0.04, 0)])
        below = np.arange(upper, lower)[:, None] + 0.5 - np.interp(np.arange(left, right) + 0.5, *edge.T)
        return Image.fromarray((np.clip(below + 1, 0, 1) * 255).astype(np.uint8))

    @cached_property
    def _bare_light(self):
        return darkroom.light_of(self._shoot_shadows([], WHOLE))[0]

    def _shoot_shadows(self, casters, rectangle):
        # Without the sunbeam: two layers that each took it away would darken the floor twice.
        return self._shoot([self.plain_walls, self.plain_floor], casters, rectangle, SHADOW_SAMPLES, 2, False)

    def shadow(self, item, mesh):
        """At half the resolution."""
        rectangle = self.room.camera.frame(mesh.points(), SHADOW_REACH[item.kind] + 30 * bool(mesh.lamps))
        passes = self._shoot_shadows([mesh], rectangle)
        left, upper, right, lower = (edge // 2 for edge in rectangle)
        picture = darkroom.shadow(darkroom.light_of(passes)[0], self._bare_light[upper:lower, left:right],
                                  passes["Image"][..., 3] > 0.98)
        return darkroom.trimmed(picture, rectangle, 7)
