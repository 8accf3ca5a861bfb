"""Props that answer a tap: their kinds, their two looks, and the pass that places them in a level.

A kind has a closed and an open look, drawn as two SVGs of the same size (content/art/<setting>/
<kind>-closed.svg and -open.svg), a sound the game synthesizes, and whether it stays open once
tapped or swings back after a few seconds. Only kinds that stay open may hide a cat: the open look
leaves an opening (transparent) where the cat sits, so the cat shows once the prop is open.

The game reads the same kinds (game/Systems/InteractiveSystem/InteractiveKind.cpp); a kind added
here needs its row there.

    place(setting, rng, bounds, surfaces, cats, taken, count, hide, view)  -> list of level-file entries
"""

import zlib

from svg import Svg, shade, tint

# name: (width, height in user units, sound, stays open, hides a cat, opening box as fractions of the
# drawing (x0, x1, y0 from the top, y1): where a hidden cat shows once open).
KINDS = {
    "door": (220, 280, "creak", True, True, (0.16, 0.84, 0.12, 0.97)),
    "shutters": (260, 210, "creak", True, True, (0.12, 0.88, 0.14, 0.9)),
    "crate": (250, 200, "thud", True, True, (0.1, 0.9, 0.16, 0.92)),
    "curtain": (250, 270, "rustle", True, True, (0.1, 0.9, 0.1, 1.0)),
    "pile": (280, 190, "rustle", True, True, (0.14, 0.86, 0.2, 0.82)),
    "bush": (240, 200, "rustle", False, False, None),
    "awning": (260, 230, "flap", False, False, None),
    "laundry": (320, 240, "flap", False, False, None),
}

# The kinds each setting uses, and the colours they are drawn in (its palette).
SETTING_KINDS = {
    "meadow": (["door", "crate", "pile", "bush", "laundry", "shutters"],
               dict(wood="#a0703f", cloth="#e0483e", leaf="#5a9a3f", pile="#c98a3a", frame="#8a6a4a")),
    "harbour": (["door", "crate", "shutters", "awning", "laundry", "curtain"],
                dict(wood="#8a7a62", cloth="#e8833a", leaf="#6a8a5a", pile="#c9b48a", frame="#5f6f7a")),
    "oldtown": (["door", "shutters", "awning", "laundry", "crate", "bush"],
                dict(wood="#7a5a3a", cloth="#c9603a", leaf="#5a8a4a", pile="#b9a27a", frame="#b9b0a2")),
    "kitchen": (["door", "curtain", "crate", "laundry", "shutters"],
                dict(wood="#b07a48", cloth="#d9604a", leaf="#6aa84a", pile="#e8d6a8", frame="#8a5a3a")),
    "attic": (["door", "curtain", "crate", "pile", "shutters"],
              dict(wood="#7a5232", cloth="#8a4a5a", leaf="#6a7a4a", pile="#9a8a7a", frame="#5a4232")),
    "winter": (["door", "crate", "pile", "awning", "shutters", "bush"],
               dict(wood="#8a5a3a", cloth="#c93a3a", leaf="#3f6a4a", pile="#eef2f6", frame="#6b4a32")),
}

# How high a cat of each pose is drawn above what it stands on, and how far its centre is lifted,
# over its size (as the composer places them).
CAT_REACH = {"sitting": 0.86, "peeking": 0.95, "curled": 0.5, "stretching": 0.6, "draped": 0.36, "leaning": 0.82}
CAT_LIFT = {"sitting": 0.48, "peeking": 0.45, "curled": 0.36, "stretching": 0.4, "draped": 0.18, "leaning": 0.48}

# At most this share of a level's cats is hidden behind a prop.
MAX_HIDDEN_SHARE = 0.2


def kinds_of(setting):
    return SETTING_KINDS[setting["name"]][0]


def art_id(setting, kind):
    return f"{setting['name']}/{kind}"


# --- The looks. Each builder draws one look into an Svg of the kind's size.

def _door(s, c, open_):
    w, h = s.w, s.h
    s.shadow()
    x0, x1, y0 = w * 0.16, w * 0.84, h * 0.12
    frame = c["frame"]
    s.rect(w * 0.06, y0 - h * 0.08, w * 0.88, h * 0.09, frame, r=3)
    s.tiles(w * 0.06, y0 - h * 0.08, w * 0.88, h * 0.06, shade(frame, 0.1))
    for px in (w * 0.06, x1):
        s.rect(px, y0, w * 0.1, h - y0 - 4, frame)
        s.grain(px, y0, w * 0.1, h - y0, frame, count=2, horizontal=False)
    s.rect(x0 - 4, h - 10, x1 - x0 + 8, 8, shade(frame, 0.15))
    wood = c["wood"]
    if not open_:
        s.rect(x0, y0, x1 - x0, h - y0 - 8, wood)
        planks = 4
        for i in range(1, planks):
            xx = x0 + (x1 - x0) * i / planks
            s.line_(xx, y0 + 4, xx, h - 12, shade(wood, 0.35), s.line * 0.6)
        s.grain(x0, y0, x1 - x0, h - y0, wood, count=5, horizontal=False)
        s.line_(x0 + 6, y0 + (h - y0) * 0.3, x1 - 6, y0 + (h - y0) * 0.3, shade(wood, 0.3), s.line * 1.4)
        s.line_(x0 + 6, y0 + (h - y0) * 0.75, x1 - 6, y0 + (h - y0) * 0.75, shade(wood, 0.3), s.line * 1.4)
        s.circle(x1 - 16, y0 + (h - y0) * 0.55, 6, "#c9a84a")
    else:
        # Swung in towards the viewer against the left post: a narrow panel in perspective.
        s.poly([(x0, y0), (x0 - w * 0.1, y0 + 12), (x0 - w * 0.1, h - 14), (x0, h - 8)], shade(wood, 0.12))
        s.line_(x0 - w * 0.05, y0 + 16, x0 - w * 0.05, h - 16, shade(wood, 0.4), s.line * 0.5)


def _shutters(s, c, open_):
    w, h = s.w, s.h
    s.shadow()
    frame, wood = c["frame"], c["wood"]
    x0, x1, y0, y1 = w * 0.12, w * 0.88, h * 0.14, h * 0.9
    # A hatch in a low wall: stones around an opening, a sill at its foot.
    s.rect(w * 0.02, y0 - h * 0.1, w * 0.96, h * 0.1, frame, r=2)
    s.rect(w * 0.02, y0, w * 0.1, h - y0 - 4, frame)
    s.rect(x1, y0, w * 0.1, h - y0 - 4, frame)
    s.rect(w * 0.02, y1, w * 0.96, h - y1 - 4, tint(frame, 0.1))
    s.bricks(w * 0.02, y1, w * 0.96, h - y1 - 4, frame, bw=34, bh=14)
    half = (x1 - x0) / 2
    if not open_:
        for sx in (x0, x0 + half):
            s.rect(sx + 1, y0, half - 2, y1 - y0, wood)
            for k in range(1, 6):
                yy = y0 + (y1 - y0) * k / 6
                s.line_(sx + 6, yy, sx + half - 8, yy, shade(wood, 0.35), s.line * 0.5)
        s.circle(x0 + half - 10, (y0 + y1) / 2, 4, "#4a4a52", outline="", plain=True)
        s.circle(x0 + half + 10, (y0 + y1) / 2, 4, "#4a4a52", outline="", plain=True)
    else:
        # Folded back flat against the wall on either side.
        for sx, dx in ((x0, -1), (x1, 1)):
            s.poly([(sx, y0), (sx + dx * w * 0.1, y0 - 6), (sx + dx * w * 0.1, y1 + 6), (sx, y1)], shade(wood, 0.1))


def _crate(s, c, open_):
    w, h = s.w, s.h
    s.shadow()
    wood = c["wood"]
    x0, x1, y0 = w * 0.1, w * 0.9, h * 0.16
    # The lid and the corner posts stay; the front is a flap on hinges at the bottom.
    s.rect(w * 0.04, y0 - h * 0.1, w * 0.92, h * 0.1, tint(wood, 0.08), r=3)
    s.grain(w * 0.04, y0 - h * 0.1, w * 0.92, h * 0.1, wood, count=2)
    s.rect(w * 0.04, y0, w * 0.06, h - y0 - 6, shade(wood, 0.05))
    s.rect(x1, y0, w * 0.06, h - y0 - 6, shade(wood, 0.1))
    if not open_:
        s.rect(x0, y0, x1 - x0, h - y0 - 6, wood)
        for i in range(1, 4):
            yy = y0 + (h - y0) * i / 4
            s.line_(x0 + 3, yy, x1 - 3, yy, shade(wood, 0.4), s.line * 0.6)
        s.grain(x0, y0, x1 - x0, h - y0, wood, count=5)
        s.line_(x0 + 8, y0 + 8, x1 - 8, h - 14, shade(wood, 0.3), s.line * 1.4)
    else:
        s.poly([(x0, h - 8), (x1, h - 8), (x1 + w * 0.04, h - 2), (x0 - w * 0.04, h - 2)], shade(wood, 0.05))


def _curtain(s, c, open_):
    w, h = s.w, s.h
    s.shadow()
    cloth, frame = c["cloth"], c["frame"]
    s.rect(w * 0.02, 6, w * 0.96, 10, frame, r=4)
    for px in (w * 0.03, w * 0.93):
        s.rect(px, 12, w * 0.04, h - 16, frame)
    if not open_:
        folds = 7
        for i in range(folds):
            x = w * 0.07 + (w * 0.86) * i / folds
            fw = w * 0.86 / folds
            colour = tint(cloth, 0.08) if i % 2 == 0 else shade(cloth, 0.06)
            s.path(f"M{x:.1f},14 L{x + fw:.1f},14 Q{x + fw * 1.08:.1f},{h * 0.6:.1f} {x + fw:.1f},{h - 6:.1f} "
                   f"L{x:.1f},{h - 6:.1f} Q{x - fw * 0.08:.1f},{h * 0.6:.1f} {x:.1f},14 Z", fill=colour)
        s.line_(w * 0.08, h - 20, w * 0.92, h - 20, tint(cloth, 0.3), s.line * 0.8)
    else:
        for x, dx in ((w * 0.07, 1), (w * 0.93, -1)):
            s.path(f"M{x:.1f},14 L{x + dx * w * 0.08:.1f},14 Q{x + dx * w * 0.02:.1f},{h * 0.5:.1f} "
                   f"{x + dx * w * 0.06:.1f},{h - 6:.1f} L{x:.1f},{h - 6:.1f} Z", fill=cloth)
            s.line_(x, h * 0.5, x + dx * w * 0.05, h * 0.5, c["frame"], s.line)


def _pile(s, c, open_):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.48)
    pile = c["pile"]
    top = 10 if not open_ else h * 0.78
    s.path(f"M{w * 0.02:.1f},{h - 4:.1f} Q{w * 0.08:.1f},{top + (h - top) * 0.3:.1f} {w * 0.3:.1f},{top + 6:.1f} "
           f"Q{w * 0.5:.1f},{top - 8:.1f} {w * 0.7:.1f},{top + 6:.1f} Q{w * 0.92:.1f},{top + (h - top) * 0.3:.1f} "
           f"{w * 0.98:.1f},{h - 4:.1f} Z", fill=pile)
    count = 26 if not open_ else 9
    for _ in range(count):
        x = s.rng.uniform(w * 0.12, w * 0.88)
        y = s.rng.uniform(top + 10, h - 10)
        if c["pile"] == "#eef2f6":
            s.circle(x, y, s.rng.uniform(3, 6), tint(pile, 0.5), outline="", plain=True, opacity=0.8)
        else:
            colour = s.rng.choice([pile, c["cloth"], shade(pile, 0.2), "#d8b04a"])
            s.ellipse(x, y, 9, 5, colour, width=s.line * 0.4)
    if open_:
        # Scattered on either side, where the tap threw them.
        for x in (w * 0.06, w * 0.9, w * 0.16, w * 0.8):
            s.ellipse(x, h - 12, 10, 5, shade(pile, 0.1), width=s.line * 0.4)


def _bush(s, c, open_):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.45)
    leaf = c["leaf"]
    if not open_:
        s.leaves(w / 2, h * 0.55, w * 0.46, h * 0.42, leaf, count=16)
    else:
        # Parted in the middle, each half leaning away.
        s.leaves(w * 0.27, h * 0.6, w * 0.24, h * 0.38, leaf, count=9)
        s.leaves(w * 0.73, h * 0.6, w * 0.24, h * 0.38, leaf, count=9)


def _awning(s, c, open_):
    w, h = s.w, s.h
    s.shadow()
    wood, cloth = c["wood"], c["cloth"]
    # A counter on two posts with a striped flap above it.
    s.rect(w * 0.08, h * 0.62, w * 0.84, h * 0.34, wood)
    s.grain(w * 0.08, h * 0.62, w * 0.84, h * 0.34, wood, count=3)
    for px in (w * 0.08, w * 0.88):
        s.rect(px, h * 0.12, w * 0.04, h * 0.5, shade(wood, 0.1))
    lift = 0 if not open_ else h * 0.12
    stripes = 6
    for i in range(stripes):
        x = w * 0.04 + w * 0.92 * i / stripes
        sw = w * 0.92 / stripes
        colour = cloth if i % 2 == 0 else "#f4efe4"
        s.path(f"M{x:.1f},{h * 0.1:.1f} L{x + sw:.1f},{h * 0.1:.1f} L{x + sw:.1f},{h * 0.3 - lift:.1f} "
               f"Q{x + sw / 2:.1f},{h * 0.36 - lift * 1.4:.1f} {x:.1f},{h * 0.3 - lift:.1f} Z", fill=colour)


def _laundry(s, c, open_):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.46)
    frame = c["frame"]
    for px in (w * 0.04, w * 0.93):
        s.rect(px, h * 0.06, w * 0.03, h * 0.92, frame)
    s.path(f"M{w * 0.06:.1f},{h * 0.1:.1f} Q{w / 2:.1f},{h * 0.18:.1f} {w * 0.94:.1f},{h * 0.1:.1f}", outline=shade(frame, 0.3), width=s.line * 0.5)
    colours = [c["cloth"], "#f4efe4", "#9cc3d9", tint(c["cloth"], 0.4)]
    blow = 0 if not open_ else w * 0.06
    for i, colour in enumerate(colours):
        x = w * (0.12 + 0.2 * i)
        y = h * 0.14
        gw, gh = w * 0.15, h * (0.42 + 0.06 * (i % 2))
        s.path(f"M{x:.1f},{y:.1f} L{x + gw:.1f},{y:.1f} L{x + gw + blow:.1f},{y + gh:.1f} L{x + blow:.1f},{y + gh:.1f} Z", fill=colour)
        s.circle(x + 3, y, 3, "#c9a84a", outline="", plain=True)
        s.circle(x + gw - 3, y, 3, "#c9a84a", outline="", plain=True)


BUILDERS = {"door": _door, "shutters": _shutters, "crate": _crate, "curtain": _curtain, "pile": _pile,
            "bush": _bush, "awning": _awning, "laundry": _laundry}


def draw(setting, kind, open_):
    """One look of a kind in the setting's colours; the same seed for both looks, so the parts that
    do not move are drawn the same."""
    w, h = KINDS[kind][0], KINDS[kind][1]
    svg = Svg(w, h, line=4.0, seed=zlib.crc32(f"{setting['name']}/{kind}".encode()))
    BUILDERS[kind](svg, SETTING_KINDS[setting["name"]][1], open_)
    return svg


def drawings(setting):
    """(file name, Svg) for every look of the setting's kinds."""
    for kind in kinds_of(setting):
        for look in ("closed", "open"):
            yield f"{kind}-{look}", draw(setting, kind, look == "open")


# --- Placement.

# Where each kind may stand, by what its support is: a door, a bush or an awning stands on the
# ground (a door, the stair's, and a bush in its tub also on a roof terrace); a crate, a pile or a
# curtain (a cupboard's) also on a deck, a lid, a shelf or a counter; shutters close a window;
# washing hangs on a yard, a terrace or a deck.
RAISED = ("deck", "lid", "shelf", "counter", "table", "top", "terrace", "bench", "cart", "bale", "seat")
WINDOWS = ("sill", "dormer")
STANDS = {
    "door": ("ground", "terrace"), "bush": ("ground", "terrace"), "awning": ("ground",),
    "crate": ("ground",) + RAISED, "pile": ("ground",) + RAISED, "curtain": ("ground", "shelf", "counter"),
    "shutters": ("ground",) + WINDOWS, "laundry": ("ground", "terrace", "deck"),
}
# Smaller than this a prop is too fiddly to tap.
LEAST_WIDTH = 1.1
# At most this many props of one kind (one closed look) in the start view.
MAX_COPIES = 3


def _category(surface):
    return "ground" if surface.get("depth", 0) > 0 else surface["kind"]


def stands_on(kind, surface):
    return _category(surface) in STANDS[kind]


def _overlaps(a, b):
    return a[0] < b[1] and a[1] > b[0] and a[2] < b[3] and a[3] > b[2]


def _inside(box, bounds):
    return box[0] >= bounds[0] and box[1] <= bounds[1] and box[2] >= bounds[2] and box[3] <= bounds[3]


def _cat_box(cat, pad=0.0):
    x, y = cat["position"]
    half = cat["size"] / 2 + pad
    return (x - half, x + half, y - half, y + half)


def _entry(setting, kind, x, y, w, h, flip, surface):
    return {"kind": kind, "art": art_id(setting, kind), "position": [round(x, 2), round(y, 2)],
            "size": [round(w, 2), round(h, 2)], "flip": bool(flip), "_on": surface}


def _fits(surface, box):
    fits = surface.get("fits")
    return fits is None or fits(box)


def _on_support(box, surface):
    """A prop keeps its middle on its support. On a board or a lid it overhangs by at most a fifth
    a side; on a window it may be wider than the sill, as shutters are wider than the glass; on a
    patch of ground it may reach over the next patch, as the ground goes on there."""
    middle = (box[0] + box[1]) / 2
    if not surface["x0"] <= middle <= surface["x1"]:
        return False
    if surface["kind"] in WINDOWS or surface.get("depth", 0) > 0:
        return True
    over = 0.2 * (box[1] - box[0])
    return box[0] >= surface["x0"] - over and box[1] <= surface["x1"] + over


class _Copies:
    """Counts the closed looks in the start view."""

    def __init__(self, view):
        self.view = view
        self.seen = {}

    def shown(self, box):
        if self.view is None:
            return False
        x0, x1, y0, y1 = self.view
        return box[0] < x1 and box[1] > x0 and box[2] < y1 and box[3] > y0

    def allows(self, kind, box):
        return not self.shown(box) or self.seen.get(kind, 0) < MAX_COPIES

    def add(self, kind, box):
        if self.shown(box):
            self.seen[kind] = self.seen.get(kind, 0) + 1


def _hide(setting, rng, cat, cats, taken, bounds, copies):
    """A closed prop over `cat`, its opening around the cat's drawing, standing on the cat's own
    perch; None where none fits."""
    perch = cat.get("on")
    hiders = [k for k in kinds_of(setting) if KINDS[k][4] and (perch is None or stands_on(k, perch))]
    rng.shuffle(hiders)
    size = cat["size"]
    cx, cy = cat["position"]
    stand = cy - CAT_LIFT.get(cat.get("pose"), 0.45) * size
    reach = CAT_REACH.get(cat.get("pose"), 0.9) * size
    if perch is not None and perch.get("depth", 0) > 0:
        # On the ground the prop stands a little nearer than the cat, its foot below the cat's
        # paws, so none shows under it while it is closed.
        lower = min(stand, cy - size / 2) - 0.05
        reach += stand - max(lower, perch["y"])
        stand = max(lower, perch["y"])
    for kind in hiders:
        w0, h0, _, _, _, (ox0, ox1, oy0, oy1) = KINDS[kind]
        # World size of the drawing at scale 1, and the scale at which its opening takes the cat
        # (a margin on each side, so no whisker shows past the closed look).
        w1, h1 = w0 / 100, h0 / 100
        scale = max(size * 1.12 / ((ox1 - ox0) * w1), (reach + 0.25 * size) / ((1 - oy0) * h1))
        w, h = w1 * scale, h1 * scale
        if w > size * 2.6:
            continue
        box = (cx - w / 2, cx + w / 2, stand, stand + h)
        if not _inside(box, bounds) or not copies.allows(kind, box):
            continue
        if perch is not None and not (_on_support(box, perch) and _fits(perch, box)):
            continue
        # The opening, in world units: the cat's square must lie inside it to show whole once open.
        opening = (cx - w / 2 + ox0 * w, cx - w / 2 + ox1 * w, stand + (1 - oy1) * h, stand + (1 - oy0) * h)
        square = _cat_box(cat)
        # The paws may stand behind a sill; the rest of the cat must show once open.
        if not (opening[0] <= square[0] and opening[1] >= square[1] and opening[3] >= stand + reach
                and opening[2] <= square[2] + 0.2 * size):
            continue
        if any(_overlaps(box, _cat_box(other, 0.05)) for other in cats if other is not cat):
            continue
        # The cat's own cover may stay under the prop; anything else may not.
        if any(_overlaps(box, t) and not _overlaps(t, square) for t in taken):
            continue
        return kind, box
    return None


def _standing(setting, rng, surface, kind):
    """A box for `kind` on `surface` (its foot on the support, sized by the perspective there),
    or None."""
    depth = surface.get("depth", 0)
    y = surface["y"] + (rng.uniform(0, depth) if depth > 0 else 0)
    scale = surface.get("scale", 1.0)
    scale = scale(y) if callable(scale) else scale
    w0, h0 = KINDS[kind][0] / 100, KINDS[kind][1] / 100
    if surface["kind"] in WINDOWS:
        # Shutters as wide as the window they close, and a little more.
        scale = (surface["x1"] - surface["x0"]) * rng.uniform(1.0, 1.15) / w0
    else:
        scale *= rng.uniform(0.8, 1.1) * (0.7 if surface["kind"] == "shelf" else 1.0)
    w, h = w0 * scale, h0 * scale
    if w < LEAST_WIDTH:
        return None
    if surface["kind"] in WINDOWS:
        lo = hi = (surface["x0"] + surface["x1"]) / 2
    elif depth > 0:
        lo, hi = surface["x0"], surface["x1"]
    else:
        lo, hi = surface["x0"] + 0.3 * w, surface["x1"] - 0.3 * w
        if hi < lo:
            return None
    x = rng.uniform(lo, hi)
    return (x - w / 2, x + w / 2, y, y + h)


def place(setting, rng, bounds, surfaces, cats, taken, count, hide, view=None):
    """Places `count` interactive props in a level and hides up to `hide` of its cats behind them.

    setting   the setting (settings.SETTINGS entry): its name picks the kinds and their colours.
    rng       a random.Random the caller seeds per level: the pass draws only from it.
    bounds    the level's world box (x0, x1, y0, y1): every prop lies wholly inside it.
    surfaces  where a prop may stand: dicts {x0, x1, y, kind} in world units, with optionally
              depth (a patch of ground reaching from y to y + depth: a prop stands anywhere on
              it), scale (a number, or a function of y: the perspective's scale there) and fits
              (a function of a box (x0, x1, y0, y1): whether a prop drawn there hides nothing
              that is nearer than its support). Each kind stands only on what suits it (STANDS).
    cats      the level's cats (file entries: position, size, pose...), each optionally with "on":
              its perch, as a surface. A hidden cat gets "behind": the index of its prop in the
              returned list; its prop stands on the cat's perch.
    taken     world boxes (x0, x1, y0, y1) props may not overlap, besides the cats; the boxes of
              the placed props are appended to it.
    count     how many props to place (fewer only where the level has no room).
    hide      how many cats to hide; at most a fifth of the cats.
    view      the start camera's box: at most MAX_COPIES props of one kind show in it.

    Returns the level file's "interactive" list: {kind, art, position (bottom centre), size, flip},
    each with "_on": the surface it stands on (for the caller; not a field of the file).
    """
    props = []
    copies = _Copies(view)
    hide = min(hide, int(len(cats) * MAX_HIDDEN_SHARE), count)
    order = list(range(len(cats)))
    rng.shuffle(order)
    for index in order:
        if sum(1 for c in cats if "behind" in c) >= hide:
            break
        cat = cats[index]
        if "behind" in cat:
            continue
        found = _hide(setting, rng, cat, cats, taken, bounds, copies)
        if not found:
            continue
        kind, box = found
        props.append(_entry(setting, kind, cat["position"][0], box[2], box[1] - box[0], box[3] - box[2],
                            rng.random() < 0.5, cat.get("on")))
        cat["behind"] = len(props) - 1
        copies.add(kind, box)
        taken.append(box)
    kinds = kinds_of(setting)
    room = {k: [s for s in surfaces if stands_on(k, s)] for k in kinds}
    tries = 0
    while len(props) < count and tries < 3000:
        tries += 1
        kind = kinds[len(props) % len(kinds)] if rng.random() < 0.7 else rng.choice(kinds)
        if not room[kind]:
            continue
        surface = rng.choice(room[kind])
        box = _standing(setting, rng, surface, kind)
        if box is None or not _inside(box, bounds) or not copies.allows(kind, box):
            continue
        if not _on_support(box, surface):
            continue
        if any(_overlaps(box, _cat_box(c, 0.2)) for c in cats):
            continue
        if any(_overlaps(box, t) for t in taken) or not _fits(surface, box):
            continue
        props.append(_entry(setting, kind, (box[0] + box[1]) / 2, box[2], box[1] - box[0], box[3] - box[2],
                            rng.random() < 0.5, surface))
        copies.add(kind, box)
        taken.append(box)
    return props


def wanted(level_index, index_in_setting):
    """(props, hidden cats) for a campaign level: none on the first level (the tutorial's), then at
    least six, more through each setting; hidden cats from the second level on, more through each
    setting."""
    if level_index == 0:
        return 0, 0
    return 6 + index_in_setting, 1 + index_in_setting // 2
