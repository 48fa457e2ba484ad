#!/usr/bin/env python3
"""Draws the shop's piles of coins, the win screen's star and cash, and the drop target into assets/art/ui/prizes."""

import math
import random
from pathlib import Path

UI = Path(__file__).resolve().parents[2] / "assets/art/ui"
INK = "#7a3c08"

PAINTS = """
<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#fff08a"/><stop offset=".45" stop-color="#ffc62e"/>
  <stop offset="1" stop-color="#f08f14"/></linearGradient>
<linearGradient id="rim"><stop stop-color="#e08a14"/><stop offset=".3" stop-color="#ffd24a"/>
  <stop offset="1" stop-color="#c96c0c"/></linearGradient>
<linearGradient id="wood" x2="0" y2="1"><stop stop-color="#d68f4c"/><stop offset="1" stop-color="#94521f"/></linearGradient>
<linearGradient id="steel" x2="0" y2="1"><stop stop-color="#4fd8cc"/><stop offset="1" stop-color="#0e8b95"/></linearGradient>
<radialGradient id="cloth" cx=".35" cy=".35" r=".8"><stop stop-color="#ff9378"/><stop offset="1" stop-color="#d63a38"/></radialGradient>
"""


def hexagon(radius):
    corners = (math.radians(60 * i) for i in range(6))
    return " ".join(f"{radius * math.cos(a):.1f},{radius * math.sin(a):.1f}" for a in corners)


def face(x, y, size, squash=1, turn=0):
    """A coin's face, stamped with a nut."""
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({size / 24:.2f} {size * squash / 24:.2f})">'
            f'<circle r="24" fill="url(#gold)" stroke="{INK}" stroke-width="2.6"/><circle r="17" fill="#f0a01c"/>'
            f'<polygon points="{hexagon(12)}" fill="#ffe96e" stroke="#ffe96e" stroke-width="2"/>'
            '<circle r="5" fill="#d67f10"/></g>')


def stack(x, y, count, size=25):
    """Coins lying on one another, the lowest at y."""
    sway = random.Random(x * 7 + count)
    parts = []
    for level in range(count):
        cx, cy = x + sway.uniform(-2, 2), y - level * 9
        parts.append(f'<path d="M{cx - size:.1f} {cy - 9}v9a{size} {size * .42:.1f} 0 0 0 {2 * size} 0v-9Z" '
                     f'fill="url(#rim)" stroke="{INK}" stroke-width="2"/>')
    return "".join(parts) + face(cx, cy - 9, size, .42)


def standing(x, y, size=26):
    return f'<circle cx="{x + 3}" cy="{y + 2}" r="{size}" fill="#cf7410" stroke="{INK}" stroke-width="2.6"/>' + face(x, y, size)


def heap(x, y, width, rows):
    scatter = random.Random(width)
    parts = []
    for row in range(rows):
        count = max(1, round(width / 22 * (row + 1) / rows))
        for i in range(count):
            parts.append(face(x + (i - (count - 1) / 2) * 21 + scatter.uniform(-2, 2), y - (rows - 1 - row) * 12,
                              15, scatter.uniform(.6, .9), scatter.uniform(-30, 30)))
    return "".join(parts)


def shape(path, fill):
    return f'<path d="{path}" fill="{fill}" stroke="{INK}" stroke-width="3"/>'


def sack():
    return (shape("M70 62C30 96 34 146 100 146S170 96 130 62Z", "url(#cloth)") + heap(100, 38, 66, 2)
            + shape("M60 40Q80 54 100 46Q120 54 140 40L128 66H72Z", "url(#cloth)")
            + shape("M70 60H130a5 5 0 0 1 0 11H70a5 5 0 0 1 0-11Z", "url(#gold)") + face(100, 108, 21))


def toolbox():
    return (shape("M44 66 50 26Q52 18 60 18H140Q148 18 150 26L156 66Z", "#0b6f79") + heap(100, 72, 110, 3)
            + shape("M38 76H162V134Q162 144 152 144H48Q38 144 38 134Z", "url(#steel)")
            + shape("M34 74H166V90H34Z", "url(#steel)") + shape("M88 82H112V106Q100 116 88 106Z", "url(#gold)"))


def chest():
    return (shape("M30 70Q26 8 62 8H138Q174 8 170 70Z", "url(#wood)")
            + shape("M42 70Q40 20 66 20H134Q160 20 158 70Z", "#5e3010") + heap(100, 74, 132, 4)
            + shape("M26 78H174L168 146H32Z", "url(#wood)")
            + f'<path d="M29 104H171M31 125H169" stroke="{INK}" stroke-width="2" opacity=".5"/>'
            + shape("M46 80H60V146H46ZM140 80H154V146H140Z", "url(#gold)")
            + shape("M22 74H178V88H22Z", "url(#gold)") + face(100, 98, 17))


def glint(x, y, r=9):
    return f'<path d="M{x} {y - r}q1 {r - 1} {r} {r}q{1 - r} 1 {-r} {r}q-1 {1 - r} {-r} {-r}q{r - 1} -1 {r} {-r}Z" fill="#fff"/>'


PILES = [
    stack(80, 126, 6, 31) + standing(124, 114, 31) + glint(142, 90),
    stack(102, 112, 9, 28) + stack(56, 130, 6, 28) + stack(148, 128, 4, 28) + standing(104, 122) + glint(122, 32),
    sack() + stack(40, 138, 3, 22) + standing(158, 126, 21) + glint(124, 24),
    toolbox() + stack(30, 140, 4, 22) + standing(168, 128, 20) + glint(126, 46),
    chest() + stack(26, 142, 3, 21) + stack(172, 142, 4, 21) + glint(132, 40) + glint(60, 52, 7),
]

DROP_TARGET = """
<circle cx="80" cy="82" r="66" fill="none" stroke="#260c14" stroke-width="16" opacity=".25"/>
<circle cx="80" cy="80" r="66" fill="#fff6e0" fill-opacity=".3" stroke="#8a4208" stroke-width="14"/>
<circle cx="80" cy="80" r="66" fill="none" stroke="url(#gold)" stroke-width="8.5"/>
<circle cx="80" cy="80" r="48" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" stroke-dasharray="12.1 13"/>
"""


def write(name, width, height, body):
    (UI / "prizes" / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
        f'stroke-linejoin="round">{PAINTS}{body}\n</svg>\n')


if __name__ == "__main__":
    (UI / "prizes").mkdir(exist_ok=True)
    for number, pile in enumerate(PILES, 1):
        write(f"coins_{number}", 200, 160, '<ellipse cx="100" cy="142" rx="80" ry="12" fill="#5a3419" opacity=".16"/>' + pile)
    write("drop_target", 160, 160, DROP_TARGET)
    for icon in ("star", "cash"):
        small = (UI / f"icons/{icon}.svg").read_text()
        (UI / f"prizes/{icon}.svg").write_text(small.replace('width="96" height="96" viewBox', 'width="256" height="256" viewBox', 1))
