"""Turns noisy render passes into clean layers, shadows and thumbnails."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from room import HEIGHT, WIDTH

LUMA = np.array([0.3, 0.55, 0.15], np.float32)
SHADOW_FILL = np.array([0.115, 0.085, 0.085], np.float32)  # Stands for the bounces that are not traced.
SHADOW_COLOR, GLOW_COLOR = (46, 22, 30), (255, 232, 160)
THUMBNAIL_SIZE = 160


def _smooth_light(light, passes, tolerances):
    """Ever wider blurs that stop at creases, at steps in depth and at the edges of sunbeams."""
    height, width = light.shape[:2]
    normal = np.moveaxis(passes["Normal"][..., :3], 2, 0)
    guide = np.concatenate([normal * 4.5, np.minimum(passes["Depth"][None, ..., 0], 40) * 9])
    light, cover = np.moveaxis(light, 2, 0).copy(), passes["Image"][..., 3] + 1e-4
    for level, tolerance in enumerate(tolerances):
        step = 2**level
        features = np.concatenate([guide, np.sqrt(np.tensordot(LUMA, light, 1) + 1e-4)[None] / tolerance])
        border = ((0, 0), (step, step), (step, step))
        wide_features = np.pad(features, border, "edge")
        wide_light = np.pad(np.concatenate([light * cover, cover[None]]), border, "edge")
        total = np.zeros((4, height, width), np.float32)
        for row in range(3):
            for column in range(3):
                window = np.s_[:, row * step : row * step + height, column * step : column * step + width]
                difference = wide_features[window] - features
                distance = np.einsum("ijk,ijk->jk", difference, difference)
                total += wide_light[window] * np.exp(-distance - 0.5 * (abs(row - 1) + abs(column - 1)))
        light = total[:3] / total[3]
    return np.moveaxis(light, 0, 2)


def light_of(passes):
    """The light that falls on each pixel, and the colour that it falls on."""
    color = passes["DiffCol"][..., :3] + passes["GlossCol"][..., :3] + 0.004
    light = np.maximum(passes["Image"][..., :3] - passes["Emit"][..., :3], 0) / color
    return _smooth_light(light, passes, (0.4, 0.14, 0.07, 0.035)), color


def develop(passes, rectangle):
    light, color = light_of(passes)
    alpha = np.clip(passes["Image"][..., 3:], 0, 1)
    exposed = ((light + SHADOW_FILL) * color + passes["Emit"][..., :3]) / np.maximum(alpha, 0.02)
    left, upper, right, lower = rectangle
    x = np.linspace(left, right, alpha.shape[1]) / WIDTH - 0.5
    y = np.linspace(upper, lower, alpha.shape[0]) / HEIGHT - 0.5
    exposed *= (1.04 - 0.42 * (x[None] ** 2 + y[:, None] ** 2))[..., None]
    exposed = np.where(exposed < 0.7, exposed, 0.7 + 0.3 * np.tanh((exposed - 0.7) / 0.36))
    shown = np.where(exposed < 0.0031, exposed * 12.92, 1.055 * np.maximum(exposed, 0) ** (1 / 2.4) - 0.055)
    return Image.fromarray((np.clip(np.dstack([shown, alpha]), 0, 1) * 255 + 0.5).astype(np.uint8))


def shadow(light, bare_light, is_indoors):
    """What an object does to the light on the bare room, to be laid over any wall and floor."""
    fill = SHADOW_FILL @ LUMA
    change = ((light @ LUMA + fill) / (bare_light @ LUMA + fill)) ** (1 / 2.2) - 1
    alpha = np.clip(np.abs(change) * np.where(change < 0, 1.5, 1.7) - 0.06, 0, 0.8) * is_indoors
    for axis, size in enumerate(alpha.shape):
        inward = np.minimum(np.arange(size), np.arange(size)[::-1])
        alpha *= np.expand_dims(np.clip(inward / 16, 0, 1), 1 - axis)
    color = np.where(change[..., None] < 0, SHADOW_COLOR, GLOW_COLOR)
    return Image.fromarray(np.dstack([color, alpha * 255]).astype(np.uint8))


def trimmed(image, rectangle, faintest=2):
    """The picture without its empty margins, and the rectangle that is left."""
    zoom = (rectangle[2] - rectangle[0]) // image.width
    box = image.getchannel("A").point(lambda alpha: alpha > faintest).getbbox()
    return image.crop(box), [rectangle[i % 2] + edge * zoom for i, edge in enumerate(box)]


def thumbnail(image):
    """With a soft dark edge, so that pale things stand out on a cream button."""
    image = image.crop(image.getchannel("A").getbbox())
    zoom = (THUMBNAIL_SIZE - 10) / max(image.size)
    small = image.resize((round(image.width * zoom), round(image.height * zoom)), Image.LANCZOS)
    square = Image.new("RGBA", (THUMBNAIL_SIZE, THUMBNAIL_SIZE))
    square.paste(small, ((THUMBNAIL_SIZE - small.width) // 2, (THUMBNAIL_SIZE - small.height) // 2))
    edge = Image.new("RGBA", square.size, (90, 52, 25))
    edge.putalpha(square.getchannel("A").filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(1.1))
                  .point(lambda alpha: alpha * 0.7))
    return Image.alpha_composite(edge, square)


def swatch(image, x, y, reach=105):
    piece = image.crop((x - reach, y - reach, x + reach, y + reach)).resize((640, 640), Image.LANCZOS)
    mask = Image.new("L", piece.size)
    ImageDraw.Draw(mask).rounded_rectangle((24, 24, 616, 616), 110, 255)
    piece.putalpha(mask)
    return piece


def save(image, file):
    image.save(file, quality=93, method=4)
