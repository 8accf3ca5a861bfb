"""Idle life: what moves in a level while nobody taps. Chimney smoke, glints on the water, flags in
the wind, washing on a line, birds perched on roofs that take off when tapped. The game animates each element on its
clock from a few frames drawn here (content/art/idle/<kind>-<frame>.svg, each square, 100 user
units to its size), drawn over the painted level as cached sprites.

    drawings()                                    -> (file name, Svg) for every frame
    place(setting, rng, bounds, art, surfaces, cats, taken) -> the level file's "idle" list
"""

import math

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


def _entry(kind, x, y, size, on=None):
    out = {"kind": kind, "position": [round(x, 2), round(y, 2)], "size": round(size, 2)}
    if on is not None:
        out["_on"] = on
    return out


def _clear(x, y, size, cats):
    """Away from every cat: idle life must not hide or point at one."""
    return all(math.hypot(c["position"][0] - x, c["position"][1] - y) > c["size"] / 2 + size / 2 + 0.3 for c in cats)


def _inside(x, y, size, bounds):
    return bounds[0] + size <= x <= bounds[1] - size and bounds[2] + size <= y <= bounds[3] - size


def _overlaps(a, b):
    return a[0] < b[1] and a[1] > b[0] and a[2] < b[3] and a[3] > b[2]


def _fits(thing, box):
    fits = thing.get("fits")
    return fits is None or fits(box)


# Where each builder draws its chimney's top: (across its width, down from its top), as shares of
# the drawing. A house's chimney stands on its roof's slope; a roof piece's beside its ridge; a
# chimney drawn on its own has two pots at its top.
CHIMNEY_TOPS = {"house": (0.745, 0.01), "roof": (None, 0.01), "chimney": (0.37, 0.13)}

# What flags, birds and washing stand on: ridges and roof tops, towers' ledges, gutters and fences
# for the birds; yards, gardens, quays and terraces for a washing line.
FLAGS_ON = ("ridge", "roof", "ledge", "terrace")
BIRDS_ON = ("ridge", "roof", "gutter", "fence", "branch", "ledge")
WASHING_ON = ("yard", "garden", "lawn", "meadow", "quay", "terrace", "square")
# How far below a drawing's box its feet stand (the frames leave a margin under the poles and feet).
FOOT = {"flag": 0.02, "birds": 0.08, "laundry": 0.02}


def _chimney_top(builder, w, h, kwargs):
    if builder not in CHIMNEY_TOPS or not kwargs.get("chimney", True) or kwargs.get("flat", False):
        return None
    across, down = CHIMNEY_TOPS[builder]
    if across is None:
        across = 0.72 + 26 / w  # the middle of the roof piece's 52-unit chimney
    return across, down


def _chimney_smoke(setting, rng, art, bounds, cats, taken, out):
    """A puff over chimneys that show (houses and roof pieces that draw one, and chimneys), taken
    in a random order so the few there are spread over the level."""
    props = {e[0]: e for e in setting["props"]}
    for item in rng.sample(art, len(art)):
        if len(out) >= MOST["smoke"]:
            return
        prop = props.get(item["id"].split("/", 1)[1])
        if not prop:
            continue
        _, builder, w, h, _, kwargs = prop
        top = _chimney_top(builder.__name__, w, h, kwargs)
        if top is None:
            continue
        sx, sy = item["scale"] if isinstance(item["scale"], list) else (item["scale"], item["scale"])
        x, y = item["position"]
        offset = (top[0] - 0.5) * w / 100 * sx
        cx, cy = x + (-offset if item.get("flip") else offset), y + h / 100 * sy * (1 - top[1])
        size = 1.2 * sx
        box = (cx - size / 2, cx + size / 2, cy, cy + size)
        if not (_inside(cx, cy + size / 2, size, bounds) and _clear(cx, cy, size * 2, cats)):
            continue
        if any(_overlaps(box, t) for t in taken) or not _fits(item, box):
            continue
        out.append(_entry("smoke", cx, cy + size * 0.4, size))


def _glints(rng, surfaces, bounds, cats, taken, out):
    """Glints spread over the water, where no boat nearer than them is in the way."""
    count = 0
    for water in (s for s in surfaces if s["kind"] == "water"):
        left, right = water["x0"], water["x1"]
        n = min(MOST["shimmer"] - count, max(2, int((right - left) / 5)))
        for i in range(n):
            gx = left + (i + rng.uniform(0.2, 0.8)) * (right - left) / n
            gy = rng.uniform(water["y"] + 0.6, water["y"] + water.get("depth", 0) - 0.6)
            box = (gx - 0.7, gx + 0.7, gy - 0.7, gy + 0.7)
            if not (_inside(gx, gy, 1.2, bounds) and _clear(gx, gy, 1.2, cats)):
                continue
            if any(_overlaps(box, t) for t in taken) or not _fits(water, box):
                continue
            out.append(_entry("shimmer", gx, gy, 1.4, water))
            count += 1


def _standing(rng, kind, wanted, size, where, bounds, cats, taken, out):
    """Up to `wanted` elements of `kind` with their feet on supports of `where`."""
    placed = 0
    tries = 0
    while placed < min(wanted, MOST[kind]) and where and tries < 120:
        tries += 1
        surface = rng.choice(where)
        depth = surface.get("depth", 0)
        foot = surface["y"] + (rng.uniform(0, depth) if depth > 0 else 0)
        scale = surface.get("scale", 1.0)
        k = size * (scale(foot) if callable(scale) else scale)
        if surface["x1"] - surface["x0"] < k * (1.0 if depth > 0 else 0.5):
            continue
        margin = k / 2 if depth > 0 else 0
        x = rng.uniform(surface["x0"] + margin, surface["x1"] - margin)
        y = foot - FOOT[kind] * k + k / 2
        box = (x - k / 2, x + k / 2, y - k / 2, y + k / 2)
        if not (_inside(x, y, k, bounds) and _clear(x, y, k, cats)):
            continue
        if any(math.hypot(e["position"][0] - x, e["position"][1] - y) < max(k, e["size"]) * 1.5 for e in out):
            continue
        if any(_overlaps(box, t) for t in taken) or not _fits(surface, box):
            continue
        out.append(_entry(kind, x, y, k, surface))
        placed += 1


def place(setting, rng, bounds, art, surfaces, cats, taken=()):
    """The level's idle elements, from its art and its supports.

    art       the level's art entries (id, position, scale, flip): the houses, roof pieces and
              chimneys that draw a chimney smoke from it.
    surfaces  its supports: dicts {x0, x1, y, kind} in world units, with optionally depth (a patch
              reaching from y to y + depth), scale (a number or a function of y: the perspective's
              scale there) and fits (a function of a box: whether something drawn over it there
              hides nothing nearer). Entries of `art` may carry fits too. The sea ("water")
              glints; flags, perched birds and washing stand on what suits them.
    cats      the level's cats: every element keeps clear of them.
    taken     boxes (x0, x1, y0, y1) nothing may overlap: the props that answer a tap.

    `rng` is seeded by the caller per level. Indoors there is none. Returns [{kind, position
    (centre), size}]; glints and standing elements carry "_on": their surface (for the caller; not
    a field of the file)."""
    if setting["indoor"]:
        return []
    out = []
    _chimney_smoke(setting, rng, art, bounds, cats, taken, out)
    _glints(rng, surfaces, bounds, cats, taken, out)
    for kind, wanted, size, on in (("flag", 3, 1.3, FLAGS_ON), ("birds", 3, 0.9, BIRDS_ON),
                                   ("laundry", 2, 2.2, WASHING_ON)):
        where = [s for s in surfaces if s["kind"] in on]
        _standing(rng, kind, wanted, size, where, bounds, cats, taken, out)
    return out
