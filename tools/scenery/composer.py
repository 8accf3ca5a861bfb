"""Lays out one level of a setting from a seed, as one place seen from one raised viewpoint.

The ground (fields, a quay and its water, a market square, a kitchen's floor) recedes from the
bottom of the level to a horizon line: things farther up stand smaller, and those in the far third
sit under a thin veil of the sky's colour. Above the horizon stand the far layers and the sky; an
interior has its back wall there instead. Each setting's own layout (layouts.py) says where its
fields, quay, roofs, counters or stalls go.

Everything rests on something: each prop names the support it stands on, a patch of ground or a
surface another prop offers (a sill, a shelf, a crate's lid, a ridge, a beam), or is fixed (the
ground itself, the sky, what hangs on a wall). Each cat names its perch the same way. The file
lists the supports so the content check can test both.
"""

import math
import random

from catalogue import catalogue

import candidates  # noqa: E402  (it imports this module at call time only)
import idle
import interactive

# The HUD's top band at the closest zoom, in world units, with room to spare.
TOP_MARGIN = 3.0

# Gentle multiplies near white: a tinted prop keeps its setting's palette, and two copies of one
# drawing side by side no longer look stamped. None is the drawing as drawn.
TINTS = [None, "#ffe4c4", "#ece6d6", "#d9e2f0", "#d8d0c4", "#f6d8d0", "#e0ebcc", "#f0e0f0", "#e8f4f4", "#fff0d0"]
# The opening zooms the view in to this share of the start size.
INTRO_ZOOM = 0.85
# At most this many copies of one look (drawing and tint) in the start view.
MAX_COPIES = 3

# How far each pose's drawing reaches above what the cat stands on, over the cat's size, and how
# far its centre sits above it.
CAT_HEIGHT = {"sitting": 0.86, "peeking": 0.95, "curled": 0.5, "stretching": 0.6, "draped": 0.36, "leaning": 0.82}
LIFT = {"sitting": 0.48, "peeking": 0.45, "curled": 0.36, "stretching": 0.4, "draped": 0.18, "leaning": 0.48}
# Poses a perch allows: a cat drapes over a beam or a ridge, peeks over a sill, sits on a shelf.
POSES = {
    "sill": ["peeking", "sitting", "curled"], "dormer": ["peeking", "sitting", "curled"],
    "ridge": ["draped", "curled", "stretching", "sitting"], "beam": ["draped", "curled", "stretching"],
    "branch": ["draped", "curled", "sitting"], "gutter": ["draped", "curled", "peeking"],
    "fence": ["draped", "sitting", "curled"],
}
GROUND_POSES = ["sitting", "stretching", "curled", "leaning", "peeking"]
SURFACE_POSES = ["sitting", "curled", "peeking", "stretching", "leaning"]
MAX_KIND_SHARE = 0.25
MAX_POSE_SHARE = 0.40
# Surfaces too cramped for anything but their own small things.
CRAMPED = ("shelf", "plates", "under")


def _r(v):
    return round(v, 2)


class Level:
    """The level being composed. A layout function, and the interactive pass, use: `put` to stand
    a prop on a support or fix it, `area` to declare ground, `scale_at` for the perspective, `rng`
    for every draw, and the fields w, h, left, bottom, horizon, near_top, far_bottom."""

    def __init__(self, setting, seed, cats, width, height, difficulty, plain_share, decoys, view):
        self.setting = setting
        self.items = catalogue(setting)
        self.rng = random.Random(seed)
        self.n_cats = cats
        self.w, self.h = width, height
        self.left, self.bottom = -width / 2, -height / 2
        self.top = self.bottom + height
        self.difficulty = difficulty
        self.plain_share = plain_share
        self.decoys_wanted = decoys
        self.view = view  # (x0, x1, y0, y1): the start camera's view
        self.art = []
        self.supports = []
        self.cats = []
        self.looks = {}
        self.seq = 0
        self.far_scale = 0.5
        self.near_scale = 1.0
        self.horizon = self.top - 12
        self.set_planes()

    def set_planes(self):
        """The near plane ends a little below the middle; the far third reaches to the horizon."""
        self.near_top = self.bottom + self.h * 0.32
        self.far_bottom = self.near_top + (self.horizon - self.near_top) * 0.55

    # --- Perspective and planes.
    def scale_at(self, y):
        t = min(1.0, max(0.0, (y - self.bottom) / max(1.0, self.horizon - self.bottom)))
        return self.near_scale - (self.near_scale - self.far_scale) * t

    def plane_at(self, y):
        return "near" if y < self.near_top else ("mid" if y < self.far_bottom else "far")

    def in_view(self, x, y):
        # A little wider than the view, so rounding never lets a fourth copy in at its edge.
        x0, x1, y0, y1 = self.view
        return x0 - 0.5 <= x <= x1 + 0.5 and y0 - 0.5 <= y <= y1 + 0.5

    # --- Supports.
    def area(self, x0, x1, y0, y1, kind, owner=None):
        """Ground: anything may stand anywhere on it, smaller the farther up."""
        s = {"x0": x0, "x1": x1, "y": y0, "depth": y1 - y0, "kind": kind, "owner": owner, "area": True}
        self.supports.append(s)
        return s

    def line(self, x0, x1, y, kind, owner, room=None):
        s = {"x0": x0, "x1": x1, "y": y, "kind": kind, "owner": owner, "area": False, "room": room}
        self.supports.append(s)
        return s

    # --- Props.
    def look(self, item, x, y, tint=None):
        """A tint that keeps this look below its copy limit in the start view, or False."""
        if not self.in_view(x, y):
            return tint if tint is not None else self.rng.choice(TINTS)
        options = [tint] if tint is not None else TINTS[:]
        if tint is None:
            self.rng.shuffle(options)
        for t in options:
            if self.looks.get((item["name"], t), 0) < MAX_COPIES:
                return t
        return False

    def put(self, name, x, y, layer="middle", on=None, scale=1.0, flip=None, tint=None, rotation=0.0,
            decoy=False, plane=None, depth=None, fixed=False, surfaces=True, check_look=True):
        """Stands a prop with its anchor at (x, y) on the support `on` (or fixes it) and declares
        its surfaces. Returns the entry, or None when its look is used up in the start view."""
        item = self.items[name]
        if check_look and not fixed:
            tint = self.look(item, x, y, tint)
            if tint is False:
                return None
        flip = self.rng.random() < 0.5 if flip is None else flip
        sx, sy = scale if isinstance(scale, (list, tuple)) else (scale, scale)
        entry = {"id": f"{self.setting['name']}/{name}", "position": [_r(x), _r(y)],
                 "scale": [_r(sx), _r(sy)] if sx != sy else _r(sx), "flip": bool(flip), "layer": layer}
        if rotation:
            entry["rotation"] = _r(rotation)
        if tint:
            entry["tint"] = tint
        # A plain fill under the whole ground ("") belongs to no plane, like the sky.
        if plane != "" and (plane or layer != "sky"):
            entry["plane"] = plane or self.plane_at(y)
        if layer == "sky" or fixed:
            entry["fixed"] = True
        if decoy:
            entry["decoy"] = True
        if on is not None:
            entry["_on"] = on
        if depth is None:
            depth = on["owner"]["_depth"] - 0.001 if on is not None and on.get("owner") is not None else y
        entry["_depth"] = depth
        entry["_seq"] = self.seq
        entry["_box"] = (x - item["w"] * sx / 2, x + item["w"] * sx / 2, y, y + item["h"] * sy)
        entry["_name"] = name
        self.seq += 1
        self.art.append(entry)
        if self.in_view(x, y) and "plane" in entry:
            key = (name, tint)
            self.looks[key] = self.looks.get(key, 0) + 1
        if surfaces:
            for x0, x1, hgt, kind, room in item["surfaces"]:
                a, b = (-x1, -x0) if flip else (x0, x1)
                self.line(x + a * sx, x + b * sx, y + hgt * sy, kind, entry, room * sy if room else None)
        return entry

    def stretch(self, name, x0, x1, y0, y1, layer, plane=None, depth=None, flip=False):
        """A fixed drawing stretched over a rectangle: the sky, a wall, a patch of ground, water."""
        item = self.items[name]
        return self.put(name, (x0 + x1) / 2, y0, layer, scale=[(x1 - x0) / item["w"], (y1 - y0) / item["h"]],
                        flip=flip, plane=plane, depth=depth, fixed=True, surfaces=False, check_look=False)

    def role(self, *roles):
        return [v["name"] for v in self.items.values() if v["role"] in roles]

    # --- Scattering props over ground.
    def scatter(self, names, x0, x1, y0, y1, ground, count, size=1.0, gap=0.4, layer="middle", tries=40):
        placed = []
        for _ in range(count):
            for _ in range(tries):
                name = self.rng.choice(names)
                y = self.rng.uniform(y0, y1)
                sc = self.scale_at(y) * size * self.rng.uniform(0.85, 1.15)
                item = self.items[name]
                half = item["w"] * sc / 2
                if x1 - x0 < 2 * half:
                    continue
                x = self.rng.uniform(x0 + half, x1 - half)
                if self.crowded(x - half - gap, x + half + gap, y, item["h"] * sc):
                    continue
                on = ground or self.ground_at(x, y)
                if on is None:
                    continue
                e = self.put(name, x, y, layer, on=on, scale=sc)
                if e is not None:
                    placed.append(e)
                    break
        return placed

    def ground_at(self, x, y, kinds=None):
        """The last declared patch of ground under (x, y): patches laid later lie on top."""
        for s in reversed(self.supports):
            if s["area"] and s["x0"] <= x <= s["x1"] and s["y"] <= y <= s["y"] + s["depth"] and (
                    kinds is None or s["kind"] in kinds):
                return s
        return None

    def crowded(self, x0, x1, y, h):
        """Whether a prop standing at y over [x0, x1] would stand in another's footprint."""
        for e in self.art:
            if e.get("fixed") or "_on" not in e or not e["_on"]["area"]:
                continue
            bx0, bx1, by, by1 = e["_box"]
            if bx0 < x1 and bx1 > x0 and abs(by - y) < max(0.6, min(h, by1 - by) * 0.35):
                return True
        return False

    def veil(self, y1=None):
        """The far plane under a veil of the sky's colour: lighter and bluer with distance."""
        item = self.items["haze"]
        y0 = self.far_bottom
        y1 = self.horizon + 6 if y1 is None else y1
        self.put("haze", 0, y0, "middle", scale=[self.w * 1.02 / item["w"], (y1 - y0) / item["h"]],
                 fixed=True, surfaces=False, plane="far", depth=y0 - 0.01, check_look=False)

    # --- Cats.
    def cat_size(self, scale):
        return _r((self.rng.uniform(2.15, 2.45) - 0.75 * self.difficulty) * min(1.0, max(0.62, scale)))

    def under_hud(self, x, y, r):
        """Whether the view after the opening zoom shows the cat's circle under the HUD or a daily
        level's time label (400 of the screen's 1920 pixels from its top): a tap there hits the HUD."""
        x0, x1, y0, y1 = (v * INTRO_ZOOM for v in self.view)
        band = (y1 - y0) * 400 / 1920
        return x0 - r < x < x1 + r and y + r > y1 - band and y - r < y1

    def free(self, x, y, size):
        return all(math.hypot(c["position"][0] - x, c["position"][1] - y) >= (c["size"] + size) * 0.7 + 0.05
                   for c in self.cats)

    @staticmethod
    def _hit(a, b):
        return a[0] < b[1] and a[1] > b[0] and a[2] < b[3] and a[3] > b[2]

    def ancestors(self, entry):
        out = set()
        while entry is not None:
            out.add(id(entry))
            on = entry.get("_on")
            entry = on.get("owner") if on else None
        return out

    def clear_for(self, box, depth, owner, skip=None):
        """Whether a cat or its cover painted over this box would paint over something nearer
        than it (or beside it on the same support) that should be in front; `skip` may be
        painted over (a hidden cat's cover, under the prop that hides it)."""
        mine = self.ancestors(owner)
        for e in self.art:
            if e.get("fixed") or id(e) in mine or e["layer"] == "sky" or e is skip:
                continue
            if e["_depth"] > depth + 1e-6 and e["layer"] != "front":
                continue
            if self._hit(box, e["_box"]):
                return False
        return True

    def place_cats(self, coats):
        plain = int(self.n_cats * self.plain_share)
        kinds = {}
        poses = {}
        cap_kind = max(1, int(MAX_KIND_SHARE * self.n_cats + 1e-9))
        cap_pose = max(1, int(MAX_POSE_SHARE * self.n_cats + 1e-9))
        perches = [s for s in self.supports if s["x1"] - s["x0"] > 0.4 and s["kind"] not in ("water", "street")]
        by_kind = {}
        for s in perches:
            by_kind.setdefault(s["kind"], []).append(s)
        tries = 0
        while len(self.cats) < self.n_cats and tries < 6000:
            tries += 1
            open_kinds = [k for k in by_kind if kinds.get(k, 0) < cap_kind]
            if not open_kinds:
                break
            least = min(kinds.get(k, 0) for k in open_kinds)
            kind = self.rng.choice([k for k in open_kinds if kinds.get(k, 0) == least] if tries % 3 else open_kinds)
            s = self.rng.choice(by_kind[kind])
            if s["area"]:
                y0 = s["y"] + self.rng.uniform(0, s["depth"])
            else:
                y0 = s["y"]
            scale = self.scale_at(y0) if s["area"] or s["owner"] is None else self.scale_at(s["owner"]["position"][1])
            size = self.cat_size(scale)
            width = s["x1"] - s["x0"]
            x = self.rng.uniform(s["x0"] + size * 0.3, s["x1"] - size * 0.3) if width > size * 0.6 else (s["x0"] + s["x1"]) / 2
            if not self.left + size * 0.75 <= x <= self.left + self.w - size * 0.75:
                continue
            allowed = POSES.get(kind, GROUND_POSES if s["area"] else SURFACE_POSES)
            open_poses = [p for p in allowed if poses.get(p, 0) < cap_pose] or allowed
            least = min(poses.get(p, 0) for p in open_poses)
            pose = self.rng.choice([p for p in open_poses if poses.get(p, 0) == least])
            if s.get("room") is not None and kind in CRAMPED and s["room"] < size * CAT_HEIGHT[pose] + 0.05:
                continue
            y = y0 + LIFT[pose] * size
            if y + size * 0.75 > self.top - TOP_MARGIN or y - size * 0.7 < self.bottom:
                continue
            if not self.free(x, y, size) or self.under_hud(x, y, size * 0.7):
                continue
            depth = y0 if s["area"] else (s["owner"]["_depth"] - 0.0015 if s["owner"] else y0)
            owner = s["owner"]
            cat_box = (x - size * 0.45, x + size * 0.45, y0, y0 + size * CAT_HEIGHT[pose])
            if not self.clear_for(cat_box, depth, owner):
                continue
            # Camouflage: coats of the setting's own colours come first, harder levels lean on them.
            k = min(len(coats) - 1, int(self.rng.random() ** (1 + 2 * self.difficulty) * len(coats)))
            cat = {"position": [_r(x), _r(y)], "radius": _r(size * 0.7), "size": size, "pose": pose,
                   "coat": coats[k], "_perch": s}
            if len(self.cats) >= plain and not self.cover(cat, s, x, y0, size, pose, depth, scale):
                continue
            self.cats.append(cat)
            kinds[kind] = kinds.get(kind, 0) + 1
            poses[pose] = poses.get(pose, 0) + 1

    def cover(self, cat, s, x, y0, size, pose, depth, scale):
        """A prop on the cat's own support over its lower part: higher on harder levels."""
        kind = s["kind"]
        # A stretching cat is long and low: its cover stands taller against its height, and wider.
        long_ = pose == "stretching"
        cover_h = size * CAT_HEIGHT[pose] * ((0.55 if long_ else 0.36) + 0.3 * self.difficulty + self.rng.uniform(-0.06, 0.06))
        if kind in ("sill", "dormer"):
            pool = self.role("sillbox") or [n for n in self.role("tiny") if "window-box" in n]
        elif kind in ("ridge", "gutter", "terrace"):
            pool = self.role("roof") + self.role("tiny")
        elif s["area"]:
            pool = self.role("cover")
        else:
            pool = [n for n in self.role("tiny") if "window-box" not in n]
        pool = [n for n in pool if self.items[n]["w"] >= 0.8 * self.items[n]["h"]] or pool
        if not pool:
            return False
        name = self.rng.choice(pool)
        item = self.items[name]
        sc = cover_h / item["h"]
        w_cover = item["w"] * sc
        if kind in ("sill", "dormer"):
            sc = max(sc, (s["x1"] - s["x0"]) / item["w"] * 0.9, 0.9 * size / item["w"])
            w_cover = item["w"] * sc
        least = (0.95 if long_ else 0.6) * size
        if w_cover < least and kind not in ("sill", "dormer"):
            sc *= least / w_cover
            w_cover = least
        if w_cover > size * 1.6 or item["h"] * sc > size * CAT_HEIGHT[pose] * (0.95 if kind in ("sill", "dormer") or long_ else 0.8):
            return False
        offset = self.rng.uniform(0.15, 0.3) * size if pose == "leaning" else self.rng.uniform(-0.18, 0.18) * size
        cx = x + offset
        box = (cx - w_cover / 2, cx + w_cover / 2, y0, y0 + item["h"] * sc)
        if any(self._hit(box, (c["position"][0] - c["size"] / 2, c["position"][0] + c["size"] / 2,
                               c["position"][1] - c["size"] / 2, c["position"][1] + c["size"] / 2)) for c in self.cats):
            return False
        if not self.clear_for(box, depth, s["owner"]):
            return False
        e = self.put(name, cx, y0 - 0.02, "front", on=s, scale=sc, depth=depth - 0.0001, surfaces=False)
        if e is None:
            return False
        cat["_cover"] = e
        return True

    def place_decoys(self):
        """Look-alikes on the ground and on surfaces, some of them near cats."""
        names = self.role("decoy")
        placed = 0
        tries = 0
        while placed < self.decoys_wanted and tries < 3000 and names:
            tries += 1
            s = self.rng.choice(self.supports)
            if s["kind"] in ("water", "street") or s["x1"] - s["x0"] < 0.8:
                continue
            y = s["y"] + (self.rng.uniform(0, s["depth"]) if s["area"] else 0)
            scale = self.scale_at(y if s["area"] or not s["owner"] else s["owner"]["position"][1])
            name = self.rng.choice(names)
            item = self.items[name]
            sc = min(1.0, scale) * self.rng.uniform(0.8, 1.0) * (2.0 / max(item["w"], item["h"]))
            half = item["w"] * sc / 2
            if s["x1"] - s["x0"] < 2 * half:
                continue
            x = self.rng.uniform(s["x0"] + half, s["x1"] - half)
            box = (x - half, x + half, y, y + item["h"] * sc)
            depth = y if s["area"] else s["owner"]["_depth"] - 0.001
            if not self.clear_for(box, depth, s["owner"]):
                continue
            if any(self._hit(box, (c["position"][0] - c["size"], c["position"][0] + c["size"],
                                   c["position"][1] - c["size"], c["position"][1] + c["size"])) for c in self.cats):
                continue
            if self.put(name, x, y, "middle", on=s, scale=sc, decoy=True, depth=depth) is not None:
                placed += 1

    # --- Props that answer a tap, and idle life: both are drawn over the painted level.
    def shown_from(self, s, skip=None):
        """The pass-side view of a support: its extent, the perspective's scale on it, and whether
        a thing drawn over a box standing on it would hide nothing nearer than the support."""
        owner = s["owner"]

        def depth(y):
            return y if s["area"] or owner is None else owner["_depth"] - 0.001

        def scale(y):
            return min(1.0, self.scale_at(y if s["area"] or owner is None else owner["position"][1]))

        out = {"x0": s["x0"], "x1": s["x1"], "y": s["y"], "kind": s["kind"], "scale": scale,
               "fits": lambda box: self.clear_for(box, depth(box[2]), owner, skip), "support": s}
        if s["area"]:
            out["depth"] = s["depth"]
        return out

    def interactive(self, seed, wanted):
        """Runs the interactive pass over this level's supports (not the water, nor a street the
        next row of houses hides); a hidden cat's prop stands on the cat's own perch."""
        count, hide = wanted
        if not count:
            return []
        surfaces = [self.shown_from(s) for s in self.supports if s["kind"] not in ("water", "street")]
        taken = [c["_cover"]["_box"] for c in self.cats if "_cover" in c]
        cats = []
        for c in self.cats:
            out = {k: v for k, v in c.items() if not k.startswith("_")}
            out["on"] = self.shown_from(c["_perch"], c.get("_cover"))
            cats.append(out)
        bounds = (self.left, self.left + self.w, self.bottom, self.top)
        placed = interactive.place(self.setting, random.Random(f"interactive-{seed}"), bounds, surfaces, cats, taken,
                                   count, hide, view=self.view)
        for c, out in zip(self.cats, cats):
            if "behind" in out:
                c["behind"] = out["behind"]
        return placed

    def idle(self, seed, tapped):
        """Runs the idle-life pass over the art and the supports (out of doors smoke, glints,
        flags, birds and washing; indoors steam, flames, pendulums, motes and mice), clear of the
        cats and of the props that answer a tap."""
        art = [dict(e, fits=lambda box, e=e: self.clear_for(box, e["_depth"] - 0.001, e)) for e in self.art]
        surfaces = [self.shown_from(s) for s in self.supports]
        cats = [{k: v for k, v in c.items() if not k.startswith("_")} for c in self.cats]
        bounds = (self.left, self.left + self.w, self.bottom, self.top)
        taken = [(p["position"][0] - p["size"][0] / 2, p["position"][0] + p["size"][0] / 2, p["position"][1],
                  p["position"][1] + p["size"][1]) for p in tapped]
        return idle.place(self.setting, random.Random(f"idle-{seed}"), bounds, art, surfaces, cats, taken)

    # --- Output.
    def finish(self, standing=(), spots=()):
        """The file's art, cats, supports and replay candidates; `standing` (props that answer a
        tap, idle life) lists the support each stands on too, so the content tests can find it;
        `spots` are the new candidates, each with its perch and its cover."""
        layers = ["sky", "far", "ground", "back", "middle", "front"]
        ordered = sorted(self.art, key=lambda a: (layers.index(a["layer"]), -a["_depth"], a["_seq"]))
        index = {id(e): i for i, e in enumerate(ordered)}
        used = []
        support_index = {}

        def sup(s):
            if id(s) not in support_index:
                support_index[id(s)] = len(used)
                out = {"x0": _r(s["x0"]), "x1": _r(s["x1"]), "y": _r(s["y"]), "kind": s["kind"]}
                if s["area"]:
                    out["depth"] = _r(s["depth"])
                if s["owner"] is not None and id(s["owner"]) in index:
                    out["of"] = index[id(s["owner"])]
                used.append(out)
            return support_index[id(s)]

        art = []
        for e in ordered:
            out = {k: v for k, v in e.items() if not k.startswith("_")}
            if "_on" in e:
                out["rests"] = sup(e["_on"])
            art.append(out)
        cats = []
        for c in self.cats:
            out = {k: v for k, v in c.items() if not k.startswith("_")}
            out["perch"] = sup(c["_perch"])
            cats.append(out)
        for entry in standing:
            if entry.get("_on") is not None:
                sup(entry["_on"]["support"])
        candidates = [dict(c, id=f"own{i}") for i, c in enumerate(cats)]
        for spot in spots:
            out = {k: v for k, v in spot.items() if not k.startswith("_")}
            out["perch"] = sup(spot["_perch"])
            cover = {k: v for k, v in spot["_cover"].items() if not k.startswith("_")}
            cover["rests"] = sup(spot["_cover"]["_on"])
            out["cover"] = cover
            candidates.append(out)
        return art, cats, used, candidates


def compose(setting, seed, level_id, cats, difficulty, plain_share=0.0, music=None, decoys=0,
            interactive_props=(0, 0)):
    """One level file's JSON object; `interactive_props` is (how many props answer a tap, how many
    cats hide behind them)."""
    import layouts

    width = round(36 + 20 * min(1.0, (cats - 8) / 32), 1)
    height = round(44 + 44 * min(1.0, (cats - 8) / 32), 1)
    max_size = round(min(19 + 4 * (cats - 8) / 32, height / 2 - 0.5, width * 16 / 9 / 2 - 0.5), 1)
    half_w = min(width / 2, max_size * 1080 / 1920)
    view = (-half_w, half_w, -max_size, max_size)
    level = Level(setting, seed, cats, width, height, difficulty, plain_share, decoys, view)
    layouts.LAYOUTS[setting["name"]](level)
    level.place_cats(setting["coats"])
    if len(level.cats) < cats:
        raise ValueError(f"{level_id}: room for {len(level.cats)} of {cats} cats")
    level.place_decoys()
    # The one point where props that answer a tap are placed: after the cats, so the pass can hide
    # some of them behind one, from a sequence of its own so the rest stays as it was.
    tapped = level.interactive(seed, interactive_props)
    # Then idle life, clear of both, from its own sequence too.
    living = level.idle(seed, tapped)
    # Replays: the candidate spots the game draws new cats from, clear of both, on their own
    # sequence too, so the layout stays as it was.
    spots = candidates.spots(level, seed, tapped, living)
    art, placed, supports, spots = level.finish(tapped + living, spots)
    tapped = [{k: v for k, v in p.items() if not k.startswith("_")} for p in tapped]
    living = [{k: v for k, v in e.items() if not k.startswith("_")} for e in living]
    return {
        "id": level_id,
        "bounds": {"x": -width / 2, "y": -height / 2, "width": width, "height": height},
        "camera": {"minSize": 11, "maxSize": max_size, "startSize": max_size, "start": [0, 0],
                   "moveSpeed": -1.2, "zoomSpeed": -1.5},
        "intro": {"delay": 0.5, "zoomStartScale": max_size, "zoomEndScale": round(max_size * INTRO_ZOOM, 1)},
        "play": {"lives": 5, "comboLifetime": 5, "clickMaxDelta": 10},
        "music": [music or setting["music"]],
        "collectSounds": ["Collect1", "Collect2", "Collect3"],
        "cats": placed,
        "supports": supports,
        "art": art,
        **({"interactive": tapped} if tapped else {}),
        **({"idle": living} if living else {}),
        "candidates": spots,
    }
