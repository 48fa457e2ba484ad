"""Makes a room's pictures, card, design and 3-D set-up.

    blender -b -P art/rooms/make.py -- living_room [--only PREFIX ...] [--threads N]
"""

import argparse
import importlib
import sys
from pathlib import Path

sys.path[:0] = [str(Path(__file__).resolve().parent), str(Path(__file__).resolve().parents[1])]

from PIL import Image

import darkroom
import design
from layers import Photographer

PROJECT = Path(__file__).resolve().parents[2]
CARD_SIZE, CARD_CROP = (720, 480), (140, 10, 1460, 890)


def render(room, folder, rectangles, prefixes, threads):
    photographer = Photographer(room, threads)

    def keep(name, picture, rectangle):
        darkroom.save(picture, folder / "layers" / f"{name}.webp")
        rectangles[name] = rectangle

    if "background".startswith(prefixes):
        keep("background", *photographer.background())
    for item in room.items:
        for name, look in design.looks_of(item):
            if not name.startswith(prefixes):
                continue
            mesh = item.build(look)
            keep(name, *photographer.look(item, mesh))
            if item.kind not in design.SURFACES:
                keep(name + "_shadow", *photographer.shadow(item, mesh))


def make_thumbnails(room, folder, rectangles):
    for item in room.items:
        for name, _ in design.looks_of(item)[:3]:
            picture = Image.open(folder / "layers" / f"{name}.webp").convert("RGBA")
            if item.swatch:
                picture = darkroom.swatch(picture, *(room.camera.project(item.swatch) - rectangles[name][:2]).astype(int))
            elif item.thumbnail_rows:
                picture = picture.crop((0, picture.height - item.thumbnail_rows, picture.width, picture.height))
            darkroom.save(darkroom.thumbnail(picture), folder / "thumbs" / f"{name}.webp")


def compose(room, folder, rectangles, choices):
    """The room with one look of each item: a variation's index, or 3 for the shabby one."""
    chosen = [(item, name) for item, choice in zip(room.items, choices) for name, _ in design.looks_of(item)[choice:][:1]]
    low = [name for item, name in chosen if item.kind in design.DRAWN_HIT_DEPTHS]
    high = [name for _, name in chosen if name not in low]
    picture = Image.open(folder / "layers/background.webp").convert("RGBA")
    for name in low + [name + "_shadow" for name in high] + high:
        left, upper, right, lower = rectangles[name]
        layer = Image.open(folder / "layers" / f"{name}.webp").convert("RGBA")
        picture.alpha_composite(layer.resize((right - left, lower - upper), Image.BILINEAR), (left, upper))
    return picture.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("room", choices=["living_room", "kitchen"])
    parser.add_argument("--only", nargs="*", default=[""], help="render only the layers whose names start so")
    parser.add_argument("--threads", type=int, default=3)
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1 :])

    room = importlib.import_module(options.room).ROOM
    folder, cards = PROJECT / room.folder, PROJECT / "assets/textures/rooms"
    for needed in (folder / "layers", folder / "thumbs", cards):
        needed.mkdir(parents=True, exist_ok=True)
    rectangles = design.read_rectangles(folder / "design.json")
    render(room, folder, rectangles, tuple(options.only), options.threads)
    make_thumbnails(room, folder, rectangles)
    design.write_design(room, rectangles, folder / "design.json")
    design.write_setup(room, folder / "setup.glb")
    finished = compose(room, folder, rectangles, [0] * len(room.items))
    finished.resize(CARD_SIZE, Image.LANCZOS, CARD_CROP).save(cards / f"{options.room}_card.png", optimize=True)


if __name__ == "__main__":
    main()
