#!/usr/bin/env python3
"""Redraws the level screen's pictures into assets/. Name families to draw only those: draw.py chips"""

import importlib
import sys

FAMILIES = ["chips", "powerups", "obstacles", "pickups", "features", "floors", "backdrop", "mechanic"]

if __name__ == "__main__":
    for family in sys.argv[1:] or FAMILIES:
        importlib.import_module(family).draw()
