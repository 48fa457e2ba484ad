"""Shapes, paints and lighting that every board picture shares.

Shapes are path data and everything else is SVG markup. Paints and filters register themselves, and
`save` writes those that a picture refers to. The light comes from the top left.
"""

import math
import re
from collections import namedtuple
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

Material = namedtuple("Material", "light base shade ink")

CHIP_COLOURS = {
    "red": Material("#ff8f86", "#f5303f", "#b30c2e", "#5e0620"),
    "green": Material("#c4f968", "#4cc83c", "#168a2e", "#094a1e"),
    "blue": Material("#8fe0ff", "#2e8ff5", "#1249c8", "#0a2470"),
    "yellow": Material("#fffaa0", "#ffd828", "#f09c08", "#824204"),
    "purple": Material("#e6b4ff", "#a555f0", "#6322bd", "#320e6a"),
    "orange": Material("#ffc470", "#ff821a", "#d94a06", "#702404"),
    "white": Material("#ffffff", "#f6f0e0", "#c4b2b4", "#5c4a62"),
    "turquoise": Material("#b4fff0", "#22d3c5", "#078a9c", "#044452"),
    "brown": Material("#dca56c", "#a5683a", "#6e3a1c", "#381a0c"),
    "magenta": Material("#ffb4ec", "#f550c0", "#bc1a8c", "#620a50"),
    "gray": Material("#e8eef6", "#9aa5b4", "#5c687e", "#262e42"),
}
RED, GREEN, BLUE, YELLOW, PURPLE, ORANGE, CREAM, TEAL, BROWN, PINK, IRON = CHIP_COLOURS.values()
GOLD = Material("#fff4a4", "#ffc62e", "#dd7f10", "#6e3406")
CORAL = Material("#ffb094", "#fa6450", "#c82f38", "#68141e")
STEEL = Material("#ffffff", "#ccd8e6", "#7486a4", "#28324c")
WOOD = Material("#f8cc84", "#e0a050", "#ac6428", "#542a10")
NIGHT = Material("#7c84c4", "#3a3a72", "#1a1840", "#0c0a22")
SNOW = Material("#ffffff", "#f4f8ff", "#aebce0", "#46507c")
TINTABLE = Material("#ffffff", "#ececec", "#a4a4a4", "#505050")

_definitions = {}


def number(value):
    return f"{round(value, 2) + 0:g}"


def tag(name, *children, **attributes):
    """An element. Underscores in attribute names become hyphens, and None leaves one out."""
    text = "".join(
        f' {key.rstrip("_").replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for key, value in attributes.items() if value is not None)
    lines = "\n".join(_flatten(children)).splitlines()
    if not lines:
        return f"<{name}{text}/>"
    return "\n".join([f"<{name}{text}>", *("  " + line for line in lines), f"</{name}>"])


def _flatten(children):
    for child in children:
        if isinstance(child, str):
            yield child
        elif child:
            yield from _flatten(child)


def define(kind, name, *children, **attributes):
    markup = tag(name, *children, id="?", **attributes)
    key = _definitions.setdefault(markup, f"{kind}@{len(_definitions)}@")
    return f"url(#{key})"


def save(path, *children, size=(128, 128), view=None, **data):
    """Writes assets/<path>.svg. `data` holds the build's attributes, such as data_pivot."""
    body = list(_flatten(children))
    used = {}
    for markup, key in reversed(_definitions.items()):
        if any(key in text for text in [*body, *used.values()]):
            used[key] = markup.replace('id="?"', f'id="{key}"', 1)
    order = list(dict.fromkeys(re.findall(r"[a-z]+@\d+@", "".join([*body, *used.values()]))))
    text = tag("svg", used and tag("defs", [used[key] for key in order]), body,
               xmlns="http://www.w3.org/2000/svg", width=size[0], height=size[1],
               viewBox=" ".join(map(number, view or (0, 0, *size))),
               stroke_linejoin="round", stroke_linecap="round", **data)
    for index, key in enumerate(order, 1):
        text = text.replace(key, f"{key.split('@')[0]}{index}")
    file = ASSETS / f"{path}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text + "\n")


def sprite(name, *children, **options):
    save(f"art/board/{name}", *children, **options)


# Shapes

def _pair(point):
    return f"{number(point[0])} {number(point[1])}"


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def ring_of(x, y, radius, count, start=0):
    return [polar(x, y, radius, start + 360 * i / count) for i in range(count)]


def oval(x, y, rx, ry=None):
    radii = _pair((rx, ry or rx))
    left, right = _pair((x - rx, y)), _pair((x + rx, y))
    return f"M{left}A{radii} 0 1 1 {right}A{radii} 0 1 1 {left}Z"


def box(x, y, width, height, radius=0):
    return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def polygon(points, rounding=0):
    if not rounding:
        return "M" + " ".join(map(_pair, points)) + "Z"

    def towards(a, b, share):
        t = min(rounding / math.dist(a, b), 0.5) * share
        return _pair((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))

    corners = zip(points[-1:] + points, points, points[1:] + points[:1])
    return "M" + "L".join(
        f"{towards(p, a, 1)}C{towards(p, a, .4)} {towards(p, b, .4)} {towards(p, b, 1)}"
        for a, p, b in corners) + "Z"


def star_points(x, y, outer, inner, count=5, start=0):
    return [polar(x, y, inner if i % 2 else outer, start + 180 * i / count) for i in range(2 * count)]


def star(x, y, radius):
    return polygon(star_points(x, y, radius, radius * .5), radius * .14)


def scallops(points, bulge=.6):
    """A closed outline that bows outward between clockwise points."""
    return f"M{_pair(points[0])}" + "".join(
        f"A{_pair([math.dist(a, b) * bulge] * 2)} 0 0 1 {_pair(b)}"
        for a, b in zip(points, points[1:] + points[:1])) + "Z"


def turned(degrees, x=64, y=64):
    return f"rotate({number(degrees)} {_pair((x, y))})"


def mirrored(x=64):
    return f"matrix(-1 0 0 1 {number(2 * x)} 0)"


def placed(x, y, scale, *children, centre=(64, 64)):
    """Draws a picture smaller or larger, with its centre on (x, y)."""
    offset = (x - centre[0] * scale, y - centre[1] * scale)
    return group(*children, transform=f"translate({_pair(offset)}) scale({number(scale)})")


# Paints

def mix(a, b, t):
    channels = (int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def stops(colours):
    """A stop is "colour", "colour/opacity" or (offset, either); bare ones are spread evenly."""
    for index, stop in enumerate(colours):
        offset, colour = stop if isinstance(stop, tuple) else (index / (len(colours) - 1), stop)
        colour, _, opacity = colour.partition("/")
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity or None)


def linear(*colours, to=(0, 1)):
    return define("paint", "linearGradient", stops(colours), x2=to[0], y2=to[1])


def radial(*colours, at=(.5, .5), radius=.5):
    return define("paint", "radialGradient", stops(colours), cx=at[0], cy=at[1], r=radius)


def domed(material):
    return radial((0, material.light), (.5, material.base), (1, mix(material.base, material.shade, .7)),
                  at=(.38, .28), radius=.8)


def barrel(material, to=(1, 0)):
    """The shading of a cylinder, across the direction `to`."""
    return linear((0, material.base), (.25, material.light), (.55, material.base), (1, material.shade), to=to)


# Filters. The rasteriser blurs wrongly inside a rotated group, so shapes turn beneath their filter.

def _filter(kind, *steps, margin=30):
    return define(kind, "filter", *steps, x=f"-{margin}%", y=f"-{margin}%", width=f"{100 + 2 * margin}%",
                  height=f"{100 + 2 * margin}%", color_interpolation_filters="sRGB")


def _rim(name, colour, opacity, dx, dy, softness):
    return [tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness),
            tag("feOffset", dx=dx, dy=dy, result="moved"),
            tag("feFlood", flood_color=colour, flood_opacity=opacity),
            tag("feComposite", in2="moved", operator="out"),
            tag("feComposite", in2=name, operator="atop", result="lit")]


def relief(material, depth):
    """Inflates a flat shape: shade inside its lower edge, light inside its upper one."""
    return _filter("relief",
                   _rim("SourceGraphic", material.shade, 1, -depth * .45, -depth, depth * .55),
                   _rim("lit", material.light, .95, depth * .2, depth * .45, depth * .2),
                   _rim("lit", material.light, .4, -depth * .08, -depth * .24, depth * .1))


def blur(amount, margin=60):
    return _filter("blur", tag("feGaussianBlur", stdDeviation=amount), margin=margin)


def shadowed(*children, drop=2, softness=1.5, colour="#1a0c10", opacity=.45):
    return group(*children, filter=_filter(
        "shadow", tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness), tag("feOffset", dy=drop, result="moved"),
        tag("feFlood", flood_color=colour, flood_opacity=opacity),
        tag("feComposite", in2="moved", operator="in", result="shadow"),
        tag("feComposite", in_="SourceGraphic", in2="shadow")))


def silhouette(*children):
    return group(*children, filter=_filter(
        "silhouette", tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=2.6)))


# Marks

def group(*children, **attributes):
    return tag("g", *children, **attributes)


def fill(shape, paint, **attributes):
    return tag("path", d=shape, fill=paint, **attributes)


def line(shape, paint, width, **attributes):
    return tag("path", d=shape, fill="none", stroke=paint, stroke_width=width, **attributes)


def inside(shape, *children, transform=None):
    return group(*children, clip_path=define("clip", "clipPath", tag("path", d=shape, transform=transform)))


def solid(shape, material, *decor, depth=5, edge=2.4, paint=None, transform=None):
    """An outlined, inflated shape. `decor` is painted on it, under the same light."""
    face = [fill(shape, paint or domed(material), fill_rule="evenodd"), decor and inside(shape, decor)]
    return [edge and line(shape, material.ink, 2 * edge, transform=transform),
            group(group(face, transform=transform) if transform else face, filter=relief(material, depth))]


def tube(shape, material, width, edge=2, transform=None):
    """A rope, rod or handle along an open path."""
    return [line(shape, material.ink, width + 2 * edge, transform=transform),
            line(shape, material.shade, width, transform=transform),
            group(line(shape, material.base, width * .7, transform=transform),
                  transform=f"translate({_pair((-width * .06, -width * .12))})"),
            group(line(shape, material.light, width * .24, transform=transform),
                  transform=f"translate({_pair((-width * .12, -width * .2))})")]


def gloss(x, y, rx, ry, degrees=-35, opacity=.9):
    return fill(oval(x, y, rx, ry), linear("#ffffff", "#ffffff/.3"), opacity=opacity,
                transform=turned(degrees, x, y))


def glint(shape, width=3, opacity=.85):
    return line(shape, "#ffffff", width, opacity=opacity)


def glow(x, y, rx, colour, opacity=1, ry=None):
    return fill(oval(x, y, rx, ry), radial(colour, f"{colour}/.4", f"{colour}/0"), opacity=opacity)


def sparkle(x, y, radius, colour="#ffffff"):
    points = star_points(x, y, radius, radius * .16, 4)
    return fill(f"M{_pair(points[0])}" + "".join(
        f"Q{_pair(points[i])} {_pair(points[(i + 1) % 8])}" for i in (1, 3, 5, 7)) + "Z", colour)


def stud(x, y, radius=3, material=GOLD):
    return fill(oval(x, y, radius), radial("#ffffff", material.base, material.shade, at=(.35, .3), radius=.7),
                stroke=material.ink, stroke_width=radius * .33)


def facets(outer, inner, material):
    """The bevel between two clockwise polygons, each face lit by the way that it looks."""
    for i in range(len(outer)):
        a, b, c, d = outer[i - 1], outer[i], inner[i], inner[i - 1]
        light = (-.5 * (b[1] - a[1]) + .86 * (b[0] - a[0])) / math.dist(a, b)
        colour = mix(material.base, material.light if light > 0 else material.shade, min(abs(light), 1))
        yield fill(polygon([a, b, c, d]), linear(mix(colour, material.light, .25), colour, to=(1, 1)),
                   stroke=mix(colour, material.light, .5), stroke_width=.8)
