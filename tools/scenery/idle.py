"""Idle life: what moves in a level while nobody taps. Out of doors chimney smoke, glints on the
sea, the pond and the ice, flags in the wind, washing on a line, birds perched on roofs that take
off when tapped; indoors steam from the teapots and the oven, flames flickering in the lanterns,
the candle jars and the oven's mouth, a grandfather clock's pendulum, the clocks' second hands,
dust motes in the light under a window, and mice that scurry off when tapped. The game animates
each element on its clock from a few frames drawn here (content/art/idle/<kind>-<frame>.svg, each
square, 100 user units to its size), drawn over the painted level as cached sprites.

    drawings()                                    -> (file name, Svg) for every frame
    place(setting, rng, bounds, art, surfaces, cats, taken) -> the level file's "idle" list
"""

import math

from svg import Svg, shade, tint

# kind: frames. The game knows the same kinds (LevelFile::IdleKinds) and counts; a pendulum's first
# frame is its clock's window, the others the pendulum swinging over it.
FRAMES = {"smoke": 4, "shimmer": 4, "flag": 4, "laundry": 4, "bird-sit": 2, "bird-fly": 2, "steam": 4, "flame": 4,
          "pendulum": 17, "clock": 15, "motes": 8, "mouse-sit": 2, "mouse-run": 2}

# At most this many of each kind in a level: the still frame must stay cheap to draw.
MOST = {"smoke": 8, "shimmer": 10, "flag": 4, "laundry": 2, "birds": 4, "steam": 5, "flame": 8, "pendulum": 3,
        "clock": 3, "motes": 2, "mouse": 2}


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


def _steam(s, k):
    # A thin white wisp, fainter than chimney smoke, curling as it rises.
    opacity = 0.6 - 0.13 * k
    for dx, dy, rx, ry in ((-6, 10, 14, 18), (8, -6, 12, 16), (-2, -20, 10, 13)):
        s.ellipse(50 + dx + 4 * math.sin(k + dy), 55 + dy, rx * (0.8 + 0.12 * k), ry * (0.8 + 0.12 * k), "#ffffff",
                  outline="", opacity=opacity, plain=True)


def _flame(s, k):
    # A small flame on its wick, its base at 80 units down: each frame leans and stretches a little
    # differently, and the warm halo round it breathes.
    lean, tall = ((-3, 50), (4, 58), (-1, 45), (6, 54))[k]
    s.circle(50, 62, 30 + 4 * (k % 2), "#f6d27a", outline="", opacity=0.22, plain=True)
    s.path(f"M40,80 Q35,{80 - tall * 0.45:.1f} {50 + lean},{80 - tall} Q65,{80 - tall * 0.45:.1f} 60,80 "
           f"Q50,88 40,80 Z", fill="#f08a2c", outline="", plain=True)
    s.path(f"M45,80 Q43,{80 - tall * 0.35:.1f} {50 + lean * 0.6:.1f},{80 - tall * 0.7:.1f} "
           f"Q57,{80 - tall * 0.35:.1f} 55,80 Q50,84 45,80 Z", fill="#fff3b0", outline="", plain=True)


# The grandfather clock's pendulum, in the clock's own drawing units (props.clock): its window,
# the pivot at the top of the rod, the rod's end and the bob. Both frames are a square of
# PENDULUM_SPAN of the clock's height centred on the window, which the pendulum never leaves: no
# wider, as every pixel of a sprite is blended each frame.
CLOCK_WINDOW = (0.32, 0.45, 0.36, 0.4)
CLOCK_PIVOT, CLOCK_ROD_END, CLOCK_BOB, CLOCK_BOB_R = 0.46, 0.72, 0.74, 0.08
WINDOW_MIDDLE = CLOCK_WINDOW[1] + CLOCK_WINDOW[3] / 2
PENDULUM_SPAN = 0.42
# Its widest angle either way (degrees), and the frames of one swing there and back.
PENDULUM_ANGLE = 5.0
PENDULUM_STEPS = 16


def _clock():
    """(case colour, width, height) of the clocks that have a pendulum: the frames redraw their
    window in its shade."""
    from settings import SETTINGS

    clocks = {(e[5]["case"], e[2], e[3]) for st in SETTINGS for e in st["props"] if e[5].get("pendulum")}
    if len(clocks) != 1:
        raise ValueError(f"the pendulum's frames are drawn for one clock, not {sorted(clocks)}")
    return clocks.pop()


def _pendulum(s, k, clock):
    """Frame 0 is the clock's window; frames 1 on are the pendulum through one swing there and
    back, drawn at each angle (a thin rod turned at run time would break up into steps)."""
    case, w, h = clock
    # Clock units to frame units, with the window's middle at the frame's.
    unit = 100 / (PENDULUM_SPAN * h)
    line = 4.0 * unit
    s.line = line
    if k == 0:
        x, y, ww, wh = CLOCK_WINDOW
        s.rect(50 + (x - 0.5) * w * unit, 50 + (y - WINDOW_MIDDLE) * h * unit, ww * w * unit, wh * h * unit,
               shade(case, 0.3))
        return
    angle = math.radians(PENDULUM_ANGLE) * math.sin(2 * math.pi * (k - 1) / PENDULUM_STEPS)
    gold = "#d9b24a"
    px, py = 50, 50 + (CLOCK_PIVOT - WINDOW_MIDDLE) * h * unit
    rod, bob = (CLOCK_ROD_END - CLOCK_PIVOT) * h * unit, (CLOCK_BOB - CLOCK_PIVOT) * h * unit
    s.line_(px, py, px + rod * math.sin(angle), py + rod * math.cos(angle), gold, line * 0.8)
    s.circle(px + bob * math.sin(angle), py + bob * math.cos(angle), CLOCK_BOB_R * w * unit, gold)


def _second_hand(s, k):
    # A thin red second hand from the face's middle (the frame's), at each of a quarter turn's
    # fifteen seconds; the game turns these by whole quarters, which keeps the line whole.
    a = 2 * math.pi * k / 60
    s.line_(50 - 12 * math.sin(a), 50 + 12 * math.cos(a), 50 + 44 * math.sin(a), 50 - 44 * math.cos(a), "#c23b3b", 2.2)
    s.circle(50, 50, 3.5, "#c23b3b", outline="", plain=True)


def _motes(s, k):
    # Sunlight falling from a window at the top left, down to the right, with specks of dust
    # turning slowly in it: over the eight frames each speck goes once round its small circle.
    key = "beam"
    s.defs[key] = (f'<linearGradient id="{key}" x1="0" y1="0" x2="0.5" y2="1">'
                   '<stop offset="0" stop-color="#fff4d6" stop-opacity="0.32"/>'
                   '<stop offset="1" stop-color="#fff4d6" stop-opacity="0"/></linearGradient>')
    s.poly([(0, 0), (MOTES_TOP, 0), (100, 100), (100 - MOTES_TOP, 100)], f"url(#{key})", outline="", plain=True)
    specks = Svg(1, 1, seed=11).rng
    for i in range(9):
        t = specks.uniform(0.05, 0.85)
        across = specks.uniform(0.15, 0.85)
        x = t * (100 - MOTES_TOP) + across * MOTES_TOP
        y = t * 100
        a = 2 * math.pi * (k / FRAMES["motes"] + specks.random())
        s.circle(x + 3 * math.cos(a), y + 3 * math.sin(a), 1.2 + 0.6 * (i % 3), "#fffbea", outline="",
                 opacity=0.75 * (1 - t * 0.7), plain=True)


# How much of a motes frame's top edge the window's width takes.
MOTES_TOP = 50


def _mouse(s, running, k):
    grey = "#8a8290"
    if running:
        # Stretched low, legs out, tail streaming behind.
        s.path(f"M14,70 Q{6 if k else 2},{60 if k else 74} 0,{64 if k else 70}", outline=shade(grey, 0.2), width=2.5)
        s.ellipse(42, 72, 28, 10, grey)
        s.ellipse(70, 70, 12, 8, grey)
        s.circle(64, 62, 5, tint(grey, 0.4))
        s.circle(79, 69, 1.8, "#3a3038", outline="", plain=True)
        for x in ((30, 56) if k else (36, 48)):
            s.line_(x, 80, x + (6 if k else -6), 88, shade(grey, 0.3), 2.5)
    else:
        # Sat up, its nose twitching, tail curled round.
        s.path("M28,84 Q8,84 12,70 Q16,60 24,66", outline=shade(grey, 0.2), width=2.5)
        s.ellipse(42, 74, 20, 14, grey)
        nose = 1.5 if k else 0
        s.ellipse(62, 64 - nose, 12, 9, grey)
        s.circle(56, 54 - nose, 6, tint(grey, 0.4))
        s.circle(67, 62 - nose, 1.8, "#3a3038", outline="", plain=True)
        s.circle(74, 66 - nose, 2, "#e0a0a8", outline="", plain=True)
        s.line_(36, 86, 40, 88, shade(grey, 0.3), 2.5)
        s.line_(48, 86, 52, 88, shade(grey, 0.3), 2.5)


def drawings():
    clock = _clock()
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
            elif kind == "steam":
                _steam(s, k)
            elif kind == "flame":
                _flame(s, k)
            elif kind == "pendulum":
                _pendulum(s, k, clock)
            elif kind == "clock":
                _second_hand(s, k)
            elif kind == "motes":
                _motes(s, k)
            elif kind.startswith("mouse"):
                _mouse(s, kind == "mouse-run", k)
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
# What a place has not: no washing hangs out over the snow of the winter market.
NOT_IN = {"winter": ("laundry",)}
# How far below a drawing's box its feet stand (the frames leave a margin under the poles and feet).
FOOT = {"flag": 0.02, "birds": 0.08, "laundry": 0.02, "mouse": 0.1}
# Glints on the sea and on a skating pond's ice.
GLINTS_ON = ("water", "ice")
# Mice run about the floor.
MICE_ON = ("floor",)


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
    """Glints spread over the sea and the ice, where no boat nearer than them is in the way."""
    count = 0
    for water in (s for s in surfaces if s["kind"] in GLINTS_ON):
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


# A pond's water in its drawing (structures.pond): an ellipse's centre and radii, as shares of the
# drawing, y down from its top. Glints keep to the inner part of it, clear of the bank.
POND_WATER = (0.5, 0.52, 0.44, 0.4)
POND_INNER = 0.7


def _pond_glints(rng, art, bounds, cats, taken, out):
    """Glints on the ponds' water (not a skating pond's: that is ice, and glints as ice), where
    nothing stands over it: the ducks on it and what grows in front."""
    standing = [a["_box"] for a in art if not a.get("fixed") and "_box" in a]
    for pond in (a for a in art if a["id"].split("/", 1)[1] == "pond"):
        sx, sy = _scales(pond)
        w, h = _drawing(pond)[2:4]
        cx, cy, rx, ry = POND_WATER
        x0, y0 = pond["position"]
        rx, ry = rx * w / 100 * sx * POND_INNER, ry * h / 100 * sy * POND_INNER
        cx, cy = x0, y0 + h / 100 * sy * (1 - cy)
        wanted = min(MOST["shimmer"], max(3, int(2 * rx / 3)))
        placed = 0
        for _ in range(wanted * 8):
            if placed >= wanted:
                break
            a = rng.uniform(0, 2 * math.pi)
            r = math.sqrt(rng.random())
            gx, gy = cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)
            box = (gx - 0.7, gx + 0.7, gy - 0.7, gy + 0.7)
            if not (_inside(gx, gy, 1.2, bounds) and _clear(gx, gy, 1.2, cats)):
                continue
            if any(_overlaps(box, t) for t in list(taken) + standing):
                continue
            if any(e["kind"] == "shimmer" and math.hypot(e["position"][0] - gx, e["position"][1] - gy) < 1.6 for e in out):
                continue
            out.append(_entry("shimmer", gx, gy, 1.4))
            placed += 1


def _scales(item):
    return item["scale"] if isinstance(item["scale"], list) else (item["scale"], item["scale"])


def _drawing(item):
    """The setting's entry of an art item's drawing: (name, builder, w, h, role, kwargs)."""
    return item["_drawing"]


# Indoors, what lives on which drawing, by its name: where on the drawing (across its width, down
# from its top, as shares of it; mirrored with the drawing) and the element's size as a share of
# the drawing's width. Steam leaves the teapots' spouts and the oven's mouth, a flame burns in the
# lanterns, the candle jars and on the oven's fire, a pendulum swings in the grandfather clock,
# a second hand ticks round the clocks' faces.
ON_ART = {
    "steam": {"teapot": (0.96, 0.18, 0.5), "teapot-red": (0.96, 0.18, 0.5), "bread-oven": (0.5, 0.4, 0.26)},
    "flame": {"lantern": (0.5, 0.8, 0.8), "bread-oven": (0.5, 0.61, 0.2), "candle-jar": (0.5, 0.42, 0.45)},
    "pendulum": {"grandfather-clock": (0.5, WINDOW_MIDDLE, None)},
    "clock": {"clock": (0.5, 0.5, 0.76), "grandfather-clock": (0.5, 0.15, 0.48)},
}
# A window's glass (its left and right, its top and its bottom down from the top, as shares of
# the drawing): a beam of motes falls from its bottom edge. "wall" is a room's back wall with a
# window in it (structures.room).
WINDOWS = {"window": (0.12, 0.88, 0.12, 0.88), "round-window": (0.22, 0.78, 0.2, 0.8), "wall": (0.63, 0.75, 0.13, 0.27)}


def _window(item):
    """The box (x0, x1, y0, y1) of a window's glass in world units, or None when the drawing has
    none."""
    name = item["id"].split("/", 1)[1]
    if name not in WINDOWS or (name == "wall" and not _drawing(item)[5].get("window")):
        return None
    left, right, top, bottom = WINDOWS[name]
    sx, sy = _scales(item)
    w, h = _drawing(item)[2] / 100 * sx, _drawing(item)[3] / 100 * sy
    x, y = item["position"]
    return x + (left - 0.5) * w, x + (right - 0.5) * w, y + h * (1 - bottom), y + h * (1 - top)


def _shown_windows(art):
    """The windows whose glass nothing covers: no shelf or beam on the wall, nothing in front."""
    boxes = [(a, a["_box"]) for a in art if a["layer"] != "sky" and _drawing(a)[4] != "veil" and "_box" in a]
    windows = [a for a in art if _window(a) is not None]
    return [a for a in windows if not any(b is not a and _overlaps(_window(a), box) for b, box in boxes)]


def _on_art(rng, kind, art, bounds, cats, taken, out):
    """Up to MOST[kind] elements of `kind` on the drawings ON_ART names, in a random order."""
    places = ON_ART[kind]
    mine = [a for a in art if a["id"].split("/", 1)[1] in places]
    placed = 0
    for item in rng.sample(mine, len(mine)):
        if placed >= MOST[kind]:
            return
        across, down, share = places[item["id"].split("/", 1)[1]]
        sx, sy = _scales(item)
        w, h = _drawing(item)[2:4]
        w, h = w / 100 * sx, h / 100 * sy
        x, y = item["position"]
        offset = (across - 0.5) * w
        ax, ay = x + (-offset if item.get("flip") else offset), y + h * (1 - down)
        # A pendulum's square is a share of its clock's height.
        size = PENDULUM_SPAN * h if kind == "pendulum" else share * w
        clear = size
        extra = {}
        if kind == "steam":
            # Puffs start at their source and rise from it.
            cx, cy = ax, ay + size * 0.15
            box = (ax - size / 2, ax + size / 2, ay, ay + size)
        elif kind == "clock":
            # A second hand turning about the face's middle.
            cx, cy = ax, ay
            box = (cx - size / 2, cx + size / 2, cy - size / 2, cy + size / 2)
        elif kind == "flame":
            # The flame's base (80 of the frame's 100 units down) on the wick.
            cx, cy = ax, ay + size * 0.3
            box = (cx - size / 2, cx + size / 2, cy - size / 2, cy + size / 2)
        else:
            # Centred on the window it redraws (its box), so it takes the clock's tint.
            cx, cy = ax, ay
            wx, wy, ww, wh = CLOCK_WINDOW
            box = (x + (wx - 0.5) * w, x + (wx + ww - 0.5) * w, y + h * (1 - wy - wh), y + h * (1 - wy))
            clear = wh * h
            if item.get("tint"):
                extra["tint"] = item["tint"]
        if not (_inside(cx, cy, size / 2, bounds) and _clear(cx, cy, clear, cats)):
            continue
        if any(_overlaps(box, t) for t in taken):
            continue
        # A flame, steam or a pendulum must not paint over anything nearer than its drawing.
        if not _fits(item, box):
            continue
        out.append(dict(_entry(kind, cx, cy, size), **extra))
        placed += 1


def _motes_under(rng, windows, bounds, cats, taken, out):
    """A beam of motes under windows, its top edge along the glass's bottom, falling to the right
    (walls and windows hang unmirrored). Light falls over whatever stands in front."""
    placed = 0
    for item in rng.sample(windows, len(windows)):
        if placed >= MOST["motes"]:
            return
        left, right, bottom, _ = _window(item)
        size = (right - left) / MOTES_TOP * 100
        cx, cy = left + size / 2, bottom - size / 2
        box = (cx - size / 2, cx + size / 2, cy - size / 2, cy + size / 2)
        if not (_inside(cx, cy, size / 2, bounds) and _clear(cx, cy, size, cats)):
            continue
        if any(_overlaps(box, t) for t in taken):
            continue
        out.append(_entry("motes", cx, cy, size))
        placed += 1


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

    art       the level's art entries (id, position, scale, flip, fixed, and tint): the houses,
              roof pieces and chimneys that draw a chimney smoke from it, the ponds, and indoors
              the teapots, lanterns, ovens, clocks and windows (ON_ART, WINDOWS).
    surfaces  its supports: dicts {x0, x1, y, kind} in world units, with optionally depth (a patch
              reaching from y to y + depth), scale (a number or a function of y: the perspective's
              scale there) and fits (a function of a box: whether something drawn over it there
              hides nothing nearer). Entries of `art` may carry fits too. The sea ("water")
              glints; flags, perched birds and washing stand on what suits them.
    cats      the level's cats: every element keeps clear of them.
    taken     boxes (x0, x1, y0, y1) nothing may overlap: the props that answer a tap.

    `rng` is seeded by the caller per level. Returns [{kind, position (centre), size}, and tint
    for a pendulum on a tinted clock]; glints on the sea and the ice and standing elements carry
    "_on": their surface (for the caller; not a field of the file)."""
    drawings = {e[0]: e for e in setting["props"]}
    art = [dict(a, _drawing=drawings[a["id"].split("/", 1)[1]]) for a in art]
    out = []
    if setting["indoor"]:
        for kind in ("steam", "flame", "pendulum", "clock"):
            _on_art(rng, kind, art, bounds, cats, taken, out)
        _motes_under(rng, _shown_windows(art), bounds, cats, taken, out)
        where = [s for s in surfaces if s["kind"] in MICE_ON]
        _standing(rng, "mouse", 2, 0.8, where, bounds, cats, taken, out)
        return out
    _chimney_smoke(setting, rng, [a for a in art if not a.get("fixed")], bounds, cats, taken, out)
    _glints(rng, surfaces, bounds, cats, taken, out)
    _pond_glints(rng, art, bounds, cats, taken, out)
    for kind, wanted, size, on in (("flag", 3, 1.3, FLAGS_ON), ("birds", 3, 0.9, BIRDS_ON),
                                   ("laundry", 2, 2.2, WASHING_ON)):
        if kind in NOT_IN.get(setting["name"], ()):
            continue
        where = [s for s in surfaces if s["kind"] in on]
        _standing(rng, kind, wanted, size, where, bounds, cats, taken, out)
    return out
