"""Idle life: what moves in a level while nobody taps. Chimney smoke, glints on the water, flags in
the wind, washing on a line, birds perched on roofs that take off when tapped. The game animates each element on its
clock from a few frames drawn here (content/art/idle/<kind>-<frame>.svg, each square, 100 user
units to its size), drawn over the painted level as cached sprites.

    drawings()                                    -> (file name, Svg) for every frame
    place(setting, rng, bounds, art, surfaces, cats) -> the level file's "idle" list
"""

import math

from settings import SETTINGS
from svg import Svg, shade, tint

# kind: frames. The game knows the same kinds (game/Systems/IdleSystem/IdleKind.cpp).
FRAMES = {"smoke": 4, "shimmer": 4, "flag": 4, "laundry": 4, "bird-sit": 2, "bird-fly": 2}

# At most this many of each kind in a level: the still frame must stay cheap to draw.
MOST = {"smoke": 8, "shimmer": 10, "flag": 4, "laundry": 2, "birds": 4}


def _smoke(s, k):
    # A puff that grows paler as it rises.
    grey = "#e8e6ea"
    opacity = 0.85 - 0.2 * k
    for dx, dy, r in ((-12, 6, 22), (10, -4, 26), (0, -16, 20)):
        s.circle(50 + dx, 55 + dy, r * (0.8 + 0.1 * k), tint(grey, 0.1 * k), outline="", opacity=opacity, plain=True)


def _shimmer(s, k):
    # Short bright strokes on the water, in a different place each frame.
    for i in range(3):
        a = (k * 3 + i) * 2.39996
        x = 50 + 30 * math.cos(a)
        y = 50 + 14 * math.sin(a)
        s.line_(x - 9, y, x + 9, y, "#ffffff", 5, opacity=0.75 - 0.15 * i)


def _flag(s, k):
    # A pennant on a short pole: its free end waves.
    s.rect(18, 8, 5, 90, "#6b5a52", outline="")
    wave = math.sin(k * math.pi / 2) * 8
    s.path(f"M23,12 Q50,{8 + wave:.1f} 86,{24 + wave:.1f} Q52,{36 - wave:.1f} 23,44 Z", fill="#e0483e")


def _laundry(s, k):
    # A short line between two posts, its washing swinging on the wind.
    s.rect(6, 20, 5, 78, "#8a6a4a", outline="")
    s.rect(89, 20, 5, 78, "#8a6a4a", outline="")
    s.path("M10,24 Q50,32 90,24", outline="#6b5a52", width=2)
    swing = math.sin(k * math.pi / 2) * 6
    for i, colour in enumerate(("#f4efe4", "#9cc3d9", "#e0483e")):
        x = 18 + 24 * i
        s.path(f"M{x},27 L{x + 18},28 L{x + 18 + swing:.1f},62 L{x + swing:.1f},61 Z", fill=colour)


def _bird(s, flying, k):
    body = "#5a6270"
    if flying:
        up = k == 0
        s.path(f"M20,{40 if up else 60} Q35,{45 if up else 58} 50,55 Q65,{45 if up else 58} 80,{40 if up else 60}",
               outline=body, width=6)
        s.ellipse(50, 56, 8, 5, body, outline="")
    else:
        s.ellipse(48, 68, 18, 12, body)
        head_y = 52 if k == 0 else 60
        s.circle(64, head_y, 8, tint(body, 0.1))
        s.poly([(71, head_y), (80, head_y + 2), (71, head_y + 4)], "#e8a33a", outline="")
        s.line_(44, 80, 42, 92, shade(body, 0.3), 3)
        s.line_(52, 80, 54, 92, shade(body, 0.3), 3)


def drawings():
    for kind, frames in FRAMES.items():
        for k in range(frames):
            s = Svg(100, 100, line=3.0, seed=k)
            if kind == "smoke":
                _smoke(s, k)
            elif kind == "shimmer":
                _shimmer(s, k)
            elif kind == "flag":
                _flag(s, k)
            elif kind == "laundry":
                _laundry(s, k)
            else:
                _bird(s, kind == "bird-fly", k)
            yield f"{kind}-{k}", s


def _entry(kind, x, y, size):
    return {"kind": kind, "position": [round(x, 2), round(y, 2)], "size": round(size, 2)}


def _clear(x, y, size, cats):
    """Away from every cat: idle life must not hide or point at one."""
    return all(math.hypot(c["position"][0] - x, c["position"][1] - y) > c["size"] / 2 + size / 2 + 0.3 for c in cats)


def _inside(x, y, size, bounds):
    return bounds[0] + size <= x <= bounds[1] - size and bounds[2] + size <= y <= bounds[3] - size


def place(setting, rng, bounds, art, surfaces, cats):
    """The level's idle elements, from its art (the level file's "art" list: houses with chimneys
    smoke, the sea glints) and its surfaces (flags and perched birds stand on roofs and ground).
    `rng` is seeded by the caller per level. Returns [{kind, position (centre), size}]."""
    props = {e[0]: e for e in next(s for s in SETTINGS if s["name"] == setting["name"])["props"]}
    out = []
    count = {k: 0 for k in MOST}
    for item in art:
        name = item["id"].split("/", 1)[1]
        prop = props.get(name)
        if not prop:
            continue
        _, builder, w, h, role, kwargs = prop
        sx, sy = (item["scale"], item["scale"]) if not isinstance(item["scale"], list) else item["scale"]
        x, y = item["position"]
        if builder.__name__ == "house" and kwargs.get("chimney", True) and not kwargs.get("flat", False):
            # The house drawing's chimney: from 0.7 to 0.79 of its width, its top at the very top.
            offset = (0.745 - 0.5) * w / 100 * sx
            cx, top = x + (-offset if item.get("flip") else offset), y + h / 100 * sy
            size = 1.2 * sx
            if count["smoke"] < MOST["smoke"] and _inside(cx, top + size / 2, size, bounds) and _clear(cx, top, size * 2, cats):
                out.append(_entry("smoke", cx, top + size * 0.4, size))
                count["smoke"] += 1
        elif role == "water":
            water_top = y + h / 100 * sy
            left, right = x - w / 200 * sx, x + w / 200 * sx
            n = min(MOST["shimmer"], max(2, int((right - left) / 5)))
            for i in range(n):
                gx = left + (i + rng.uniform(0.2, 0.8)) * (right - left) / n
                gy = rng.uniform(y + 0.6, water_top - 0.6)
                if _inside(gx, gy, 1.2, bounds) and _clear(gx, gy, 1.2, cats):
                    out.append(_entry("shimmer", gx, gy, 1.4))
    if not setting["indoor"]:
        high = [s for s in surfaces if s["kind"] == "high" and s["x1"] - s["x0"] > 1.0]
        ground = [s for s in surfaces if s["kind"] == "ground" and s["x1"] - s["x0"] > 3.0]
        for kind, wanted, size, where in (("flag", 3, 1.3, high), ("birds", 3, 0.9, high),
                                          ("laundry", 2, 2.2, ground)):
            tries = 0
            while count.get(kind, 0) < min(wanted, MOST[kind]) and where and tries < 60:
                tries += 1
                surface = rng.choice(where)
                x = rng.uniform(surface["x0"] + 0.4, surface["x1"] - 0.4)
                y = surface["y"] + size / 2
                if not (_inside(x, y, size, bounds) and _clear(x, y, size, cats)):
                    continue
                if any(math.hypot(e["position"][0] - x, e["position"][1] - y) < size * 1.5 for e in out):
                    continue
                out.append(_entry(kind, x, y, size))
                count[kind] = count.get(kind, 0) + 1
    return out
