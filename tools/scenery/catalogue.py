"""Draws every setting's props, and tells the composer their sizes and surfaces."""

import zlib

from svg import Svg

# What a surface is, by the builder that drew it, when the builder does not say: the perch kinds
# the composer spreads a level's cats over.
KIND_OF_BUILDER = {
    "crate": "lid", "barrel": "lid", "tree": "branch", "fence": "fence", "bench": "bench",
    "stall": "counter", "cart": "cart", "jar": "lid", "chair": "seat", "table": "table",
    "boat": "deck", "tower": "ledge", "pilings": "pier", "gift": "lid", "haybale": "bale",
    "rock": "rock", "well": "rim", "trunk": "lid", "armchair": "seat", "shelf": "shelf",
}


def draw(setting, entry):
    name, builder, w, h, role, kwargs = entry
    svg = Svg(w, h, line=2.5 if role in ("far", "sky") else 4.0,
              seed=zlib.crc32(f"{setting['name']}/{name}".encode()))
    surfaces = builder(svg, **kwargs) or []
    return svg, surfaces


def _kind(builder, surface, h):
    if len(surface) > 3:
        return surface[3]
    if builder.__name__ == "house":
        # The door's lintel and the windows' sills, and the ridge of the roof.
        return "roof" if surface[2] < h * 0.1 else "sill"
    return KIND_OF_BUILDER.get(builder.__name__, "top")


def catalogue(setting):
    """name -> {w, h, role, surfaces}; sizes and surfaces in world units, y up from the anchor.
    Each surface is (x0, x1, height, kind, headroom): headroom is how far up the prop leaves free
    above it (to the next board of a shelf unit, say), or None when nothing of the prop is above."""
    items = {}
    for entry in setting["props"]:
        name, builder, w, h, role, _ = entry
        _, raw = draw(setting, entry)
        surfaces = [((x0 - w / 2) / 100, (x1 - w / 2) / 100, (h - y) / 100, _kind(builder, s, h))
                    for s in raw for x0, x1, y in [s[:3]]]
        with_room = []
        for x0, x1, y, kind in surfaces:
            above = [oy - y for ox0, ox1, oy, _ in surfaces if oy > y + 0.05 and ox0 < x1 and ox1 > x0]
            with_room.append((x0, x1, y, kind, min(above) if above else None))
        items[name] = {"name": name, "w": w / 100, "h": h / 100, "role": role, "surfaces": with_room}
    return items
