"""Draws every setting's props, and tells the composer their sizes and surfaces."""

import zlib

from settings import SETTINGS
from svg import Svg


def draw(setting, entry):
    name, builder, w, h, role, kwargs = entry
    svg = Svg(w, h, line=2.5 if role in ("far", "sky") else 4.0,
              seed=zlib.crc32(f"{setting['name']}/{name}".encode()))
    surfaces = builder(svg, **kwargs) or []
    return svg, surfaces


def catalogue(setting):
    """name -> {w, h, role, surfaces}; sizes and surfaces in world units, y up from the anchor."""
    items = {}
    for entry in setting["props"]:
        name, _, w, h, role, _ = entry
        _, surfaces = draw(setting, entry)
        items[name] = {
            "name": name, "w": w / 100, "h": h / 100, "role": role,
            # x from the anchor (bottom centre), height above the ground.
            "surfaces": [((x0 - w / 2) / 100, (x1 - w / 2) / 100, (h - y) / 100) for x0, x1, y in surfaces],
        }
    return items
