"""Makes assets/cars. Run as `blender -b -P art/cars/build.py -- [classic pickup workshop tools]`."""

import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[:0] = [str(Path(__file__).parent), str(Path(__file__).resolve().parents[1])]

chosen = sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else []
for name in chosen or ["classic", "pickup", "workshop", "tools"]:
    importlib.import_module(name).build()
