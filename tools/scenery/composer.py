"""Lays out one level of a setting from a seed: terraces (or floors, indoors) of ground lines,
the big props along the back of each, furniture and carts in front of them, shelves and sills and
roofs above, and cats only where a cat could be, most of them partly behind a front prop.

Everything rests on something: a prop's anchor is its bottom centre and is put on a ground line,
a shelf board, a sill, a roof or a lid. Nothing is hung on a wall but clocks and pictures indoors.
"""

import math
import random

import candidates
from catalogue import catalogue

# The HUD's top band at the closest zoom, in world units, with room to spare: a cat is kept below it
# by at least this much, so the camera can always bring it clear.
TOP_MARGIN = 3.0

# Gentle multiplies near white (warm, bleached, cool, shaded, rose, leafy): a tinted prop keeps its
# setting's palette, yet two copies side by side no longer look stamped.
TINTS = ["#ffe4c4", "#ece6d6", "#d9e2f0", "#d8d0c4", "#f6d8d0", "#e0ebcc"]
TINTED_SHARE = 0.5

# How far each pose's drawing reaches above what the cat stands on, over the cat's size.
CAT_HEIGHT = {"sitting": 0.86, "peeking": 0.95, "curled": 0.5, "stretching": 0.6, "draped": 0.36, "leaning": 0.82}


def _r(v):
    return round(v, 2)


class Level:
    def __init__(self, setting, seed, cats, width, height, difficulty, plain_share):
        self.setting = setting
        self.items = catalogue(setting)
        self.rng = random.Random(seed)
        # Tints draw from a sequence of their own, so they leave the layout as it was.
        self.tint_rng = random.Random(f"tint-{seed}")
        self.n_cats = cats
        self.w = width
        self.h = height
        self.left = -width / 2
        self.bottom = -height / 2
        self.difficulty = difficulty  # 0 easy .. 1 hard
        self.plain_share = plain_share
        self.art = []  # (layer, order, entry)
        self.cats = []
        self.surfaces = []  # dicts: x0, x1, y, kind
        self.front_boxes = []  # (x0, x1, y0, y1, hides)
        self.order = 0

    # Props by role, in a stable order.
    def role(self, *roles):
        return [v for v in self.items.values() if v["role"] in roles]

    def place(self, item, x, y, layer, scale=1.0, flip=None, tint=None, rotation=0.0, depth=0.0):
        flip = self.rng.random() < 0.5 if flip is None else flip
        entry = {"id": f"{self.setting['name']}/{item['name']}", "position": [_r(x), _r(y)]}
        if isinstance(scale, (list, tuple)):
            entry["scale"] = [_r(scale[0]), _r(scale[1])]
            sx, sy = scale
        else:
            entry["scale"] = _r(scale)
            sx = sy = scale
        if rotation:
            entry["rotation"] = _r(rotation)
        entry["flip"] = bool(flip)
        entry["layer"] = layer
        if tint:
            entry["tint"] = tint
        # Within a layer, farther things (higher up, or marked deeper) paint first.
        self.art.append((layer, -y + depth * 100, self.order, entry))
        self.order += 1
        surfaces = []
        for x0, x1, hgt in item["surfaces"]:
            a, b = (-x1, -x0) if flip else (x0, x1)
            surfaces.append((x + a * sx, x + b * sx, y + hgt * sy))
        return surfaces, (x - item["w"] * sx / 2, x + item["w"] * sx / 2, y, y + item["h"] * sy)

    def variation(self):
        """Never the same prop twice unchanged: a little scale, a tint on about half of them (and a
        flip, in place())."""
        tint = self.tint_rng.choice(TINTS) if self.tint_rng.random() < TINTED_SHARE else None
        return self.rng.uniform(0.85, 1.15), tint

    # --- The frame: sky or wall, terraces or floors.
    def frame(self):
        s = self.setting
        backdrop = self.role("backdrop")[0]
        self.place(backdrop, 0, self.bottom, "sky", scale=[self.w / backdrop["w"], self.h / backdrop["h"]], flip=False)
        top = self.bottom + self.h
        if s["indoor"]:
            floor_h = 10.5
            n = max(2, round((self.h - 1.5) / floor_h))
            floor_h = (self.h - 1.5) / n
            self.lines = [self.bottom + 1.2 + i * floor_h for i in range(n)]
            self.band_h = floor_h
            self.sky_from = None
        else:
            sky = 9.0 if s["water"] is False else 8.0
            water = 5.0 if s["water"] else 0.0
            base = self.bottom + 1.5 + water
            usable = top - sky - base
            n = max(2, round(usable / 9.0) + 1)
            self.band_h = usable / (n - 1)
            self.lines = [base + i * self.band_h for i in range(n)]
            self.sky_from = self.lines[-1] + 4.5
        strip = self.role("strip")[0]
        for i, y in enumerate(self.lines):
            if s["indoor"]:
                # Floor boards: the floor of this room and, seen edge-on, the ceiling of the one below.
                sy = 1.5 / strip["h"]
                self.place(strip, 0, y - 1.5, "ground", scale=[self.w / strip["w"] * 1.02, sy], flip=False)
            else:
                upto = (self.lines[i + 1] - 0.6) if i + 1 < len(self.lines) else y + 4.5
                height = upto - (y - 1.2)
                self.place(strip, 0, y - 1.2, "ground", scale=[self.w / strip["w"] * 1.02, height / strip["h"]],
                           flip=self.rng.random() < 0.5, depth=-i * 0.01)
        if s["indoor"]:
            self.place(strip, 0, top - 0.9, "ground", scale=[self.w / strip["w"] * 1.02, 0.9 / strip["h"]], flip=False)
        if s["water"]:
            sea = self.role("water")[0]
            self.place(sea, 0, self.bottom, "ground", scale=[self.w / sea["w"] * 1.02, (water + 0.4) / sea["h"]], flip=False, depth=-5)
            self.water_y = self.bottom + water
        if self.sky_from is not None:
            self.sky()

    def sky(self):
        top = self.bottom + self.h
        fars = self.role("far")
        x = self.left - 4
        while x < self.left + self.w + 2:
            item = self.rng.choice(fars)
            sc = self.rng.uniform(0.7, 1.0)
            self.place(item, x + item["w"] * sc / 2, self.lines[-1] + 3.2, "far", scale=sc)
            x += item["w"] * sc * 0.8
        skies = self.role("sky")
        suns = [i for i in skies if i["name"] in ("sun", "moon")]
        others = [i for i in skies if i not in suns]
        if suns:
            self.place(suns[0], self.rng.uniform(self.left + 4, self.left + self.w - 4), top - 5.5, "sky", scale=1.0, flip=False)
        for k in range(int(self.w / 7) + 2):
            item = others[k % len(others)]
            x = self.left + (k + self.rng.uniform(0.1, 0.9)) * self.w / (int(self.w / 7) + 2)
            y = self.rng.uniform(self.sky_from + 0.5, top - 2.6)
            self.place(item, x, y, "sky", scale=self.rng.uniform(0.8, 1.2))

    # --- Along each ground line.
    def backs(self):
        bigs = self.role("big")
        for i, y in enumerate(self.lines):
            limit = self.band_h - (1.2 if self.setting["indoor"] else 1.0)
            if i == len(self.lines) - 1 and not self.setting["indoor"]:
                limit = 11.5
            x = self.left + self.rng.uniform(-1.5, 0.5)
            last = None
            while x < self.left + self.w:
                choices = [b for b in bigs if b["h"] * 0.85 <= limit and b is not last]
                item = self.rng.choice(choices)
                last = item
                sc, tint = self.variation()
                sc = min(sc, limit / item["h"])
                width = item["w"] * sc
                surfaces, _ = self.place(item, x + width / 2, y, "back", scale=sc, tint=tint)
                for x0, x1, sy in surfaces:
                    if x0 > self.left + 0.6 and x1 < self.left + self.w - 0.6:
                        self.surfaces.append({"x0": x0, "x1": x1, "y": sy, "kind": "high"})
                x += width + self.rng.uniform(0.2, 2.4)
            self.surfaces.append({"x0": self.left + 1.2, "x1": self.left + self.w - 1.2, "y": y, "kind": "ground"})
        if self.setting["indoor"]:
            self.shelves_and_walls()
        if self.setting["water"]:
            self.waterfront()

    def shelves_and_walls(self):
        shelf = self.role("shelf")[0]
        walls = self.role("wall")
        for y in self.lines:
            x = self.left + self.rng.uniform(0.5, 3)
            while x < self.left + self.w - 4:
                length = self.rng.uniform(5, 9)
                length = min(length, self.left + self.w - 1 - x)
                hy = y + self.rng.uniform(5.6, 6.4)
                self.place(shelf, x + length / 2, hy - shelf["h"], "back", scale=[length / shelf["w"], 1.0], flip=False, depth=1)
                self.surfaces.append({"x0": x + 0.3, "x1": x + length - 0.3, "y": hy, "kind": "shelf"})
                gap = self.rng.uniform(2.5, 5)
                # On the wall between shelves: a clock, a picture or a window, at eye height.
                item = self.rng.choice(walls)
                if gap > item["w"] + 0.6:
                    self.place(item, x + length + gap / 2, hy + self.rng.uniform(0.6, 1.6), "back", scale=1.0, flip=False, depth=1)
                x += length + gap

    def waterfront(self):
        boats = self.role("boat")
        pier = self.role("pier")[0]
        x = self.left + self.rng.uniform(0, 4)
        py = self.water_y - 2.2
        length = self.rng.uniform(9, 14)
        surfaces, _ = self.place(pier, x + length / 2, py, "middle", scale=[length / pier["w"], 1.0], flip=False, depth=-4)
        for x0, x1, sy in surfaces:
            self.surfaces.append({"x0": x0 + 0.4, "x1": x1 - 0.4, "y": sy, "kind": "ground"})
        bx = x + length + 0.5
        while bx < self.left + self.w:
            item = self.rng.choice(boats)
            sc = self.rng.uniform(0.85, 1.1)
            surfaces, _ = self.place(item, bx + item["w"] * sc / 2, self.water_y - 0.9, "middle", scale=sc, depth=-4)
            for x0, x1, sy in surfaces:
                self.surfaces.append({"x0": x0, "x1": x1, "y": sy, "kind": "deck"})
            bx += item["w"] * sc + self.rng.uniform(0.3, 2)

    def mids(self):
        mids = self.role("mid")
        for y in self.lines:
            n = int(self.w / 6) + self.rng.randint(0, 1)
            for k in range(n):
                item = self.rng.choice(mids)
                sc, tint = self.variation()
                x = self.left + (k + self.rng.uniform(0.15, 0.85)) * self.w / n
                surfaces, _ = self.place(item, x, y - 0.1, "middle", scale=sc, tint=tint)
                for x0, x1, sy in surfaces:
                    self.surfaces.append({"x0": x0, "x1": x1, "y": sy, "kind": "low"})

    # --- Cats, each with what hides it.
    def cat_size(self):
        return _r(self.rng.uniform(2.15, 2.45) - 0.75 * self.difficulty)

    def free(self, x, y, size):
        for c in self.cats:
            if math.hypot(c["position"][0] - x, c["position"][1] - y) < (c["size"] + size) * 0.7 + 0.05:
                return False
        return True

    def place_cats(self):
        covers = self.role("cover")
        tinies = self.role("tiny")
        roofs = self.role("roof")
        coats = self.setting["coats"]
        top = self.bottom + self.h
        tries = 0
        plain = int(self.n_cats * self.plain_share)
        while len(self.cats) < self.n_cats and tries < 4000:
            tries += 1
            surface = self.rng.choice(self.surfaces)
            size = self.cat_size()
            width = surface["x1"] - surface["x0"]
            kind = surface["kind"]
            if kind == "high" and width < 0.8:
                continue
            x = self.rng.uniform(surface["x0"], surface["x1"]) if width > size * 0.5 else (surface["x0"] + surface["x1"]) / 2
            x = min(max(x, self.left + size * 0.75), self.left + self.w - size * 0.75)
            sill = kind == "high" and width < 2.2
            if sill:
                pose, lift = "peeking", 0.45
            elif kind in ("high", "shelf", "low", "deck"):
                # On a roof, branch or shelf: curled up, sitting, or draped over its edge.
                pose, lift = self.rng.choice([("curled", 0.36), ("sitting", 0.48), ("draped", 0.18)])
            else:
                pose, lift = self.rng.choice([("sitting", 0.48), ("stretching", 0.4), ("curled", 0.36), ("leaning", 0.48)])
            y = surface["y"] + lift * size
            if y + size * 0.75 > top - TOP_MARGIN or y - size * 0.7 < self.bottom:
                continue
            if not self.free(x, y, size):
                continue
            # Camouflage: coats of the setting's own colours come first, harder levels lean on them.
            k = min(len(coats) - 1, int(self.rng.random() ** (1 + 2 * self.difficulty) * len(coats)))
            coat = coats[k]
            cat = {"position": [_r(x), _r(y)], "radius": _r(size * 0.7), "size": size, "pose": pose, "coat": coat}
            if any(self._overlaps(b[:4], cat, 0.0) for b in self.front_boxes):
                continue
            hidden = len(self.cats) >= plain
            if hidden:
                # A cover on the same surface over the cat's lower part: higher on harder levels.
                cover_h = size * CAT_HEIGHT[pose] * (0.36 + 0.3 * self.difficulty + self.rng.uniform(-0.06, 0.06))
                boxes = [t for t in tinies if "window-box" in t["name"]]
                pool = [t for t in tinies if t not in boxes] if kind in ("high", "shelf") else covers + tinies
                if kind == "high" and not sill and roofs and self.rng.random() < 0.5:
                    pool = roofs
                wide = [t for t in pool if t["w"] >= 0.9 * t["h"]]
                item = self.rng.choice(wide or pool)
                if sill and boxes:
                    item = self.rng.choice(boxes)
                sc = cover_h / item["h"]
                if sill:
                    sc = max(sc, width / item["w"] * 0.9)
                w_cover = item["w"] * sc
                # Wide enough to cross the cat's body, never much wider than the cat.
                if w_cover < 0.6 * size and not sill:
                    continue
                if w_cover > size * 1.6:
                    continue
                if sill:
                    offset = 0
                elif pose == "leaning":
                    # Over its body and tail: the cat leans out from behind the cover's edge.
                    offset = self.rng.uniform(0.15, 0.3) * size
                else:
                    offset = self.rng.uniform(-0.18, 0.18) * size
                box = (x + offset - w_cover / 2, x + offset + w_cover / 2, surface["y"], surface["y"] + item["h"] * sc)
                if any(self._overlaps(box, c, 0.0) for c in self.cats):
                    continue
                self.cats.append(cat)
                self.place(item, x + offset, surface["y"] - 0.02, "front", scale=sc, tint=self.variation()[1])
                self.front_boxes.append(box + (True,))
            else:
                self.cats.append(cat)

    @staticmethod
    def _overlaps(box, cat, pad):
        x0, x1, y0, y1 = box
        cx, cy = cat["position"]
        half = cat["size"] / 2 + pad
        return x0 < cx + half and x1 > cx - half and y0 < cy + half and y1 > cy - half

    def decoys(self):
        """Front props that hide nothing, and look-alikes, until they outnumber the covers."""
        covers = self.role("cover", "decoy")
        tinies = self.role("tiny")
        hides = sum(1 for b in self.front_boxes if b[4])
        wanted = int(hides * 1.3) + 4
        tries = 0
        while sum(1 for b in self.front_boxes if not b[4]) < wanted and tries < 3000:
            tries += 1
            surface = self.rng.choice(self.surfaces)
            pool = covers if surface["kind"] in ("ground", "deck", "low") else tinies
            item = self.rng.choice(pool)
            sc, tint = self.variation()
            if surface["kind"] == "high" or surface["kind"] == "shelf":
                sc *= 0.8
            w = item["w"] * sc
            if surface["x1"] - surface["x0"] < w * 0.8:
                continue
            x = self.rng.uniform(surface["x0"] + w * 0.3, max(surface["x0"] + w * 0.3, surface["x1"] - w * 0.3))
            box = (x - w / 2, x + w / 2, surface["y"], surface["y"] + item["h"] * sc)
            if any(self._overlaps(box, c, 0.25) for c in self.cats):
                continue
            if any(b[0] < box[1] and b[1] > box[0] and abs(b[2] - box[2]) < 0.3 for b in self.front_boxes):
                continue
            layer = "front"
            self.place(item, x, surface["y"] - 0.02, layer, scale=sc, tint=tint)
            self.front_boxes.append(box + (False,))

    def dress_shelves(self):
        """Jars, loaves and books along every shelf, behind the cats: a bare board reads as empty
        wall. Last, so they go only where no cat sits and no front prop stands."""
        tinies = self.role("tiny")
        for surface in [s for s in self.surfaces if s["kind"] == "shelf"]:
            x = surface["x0"] + self.rng.uniform(0.1, 0.8)
            while x < surface["x1"]:
                item = self.rng.choice(tinies)
                sc, tint = self.variation()
                sc *= 0.8
                w = item["w"] * sc
                if x + w > surface["x1"]:
                    break
                box = (x, x + w, surface["y"], surface["y"] + item["h"] * sc)
                clear = not any(self._overlaps(box, c, 0.1) for c in self.cats) and not any(
                    b[0] < box[1] and b[1] > box[0] and abs(b[2] - box[2]) < 0.3 for b in self.front_boxes)
                if clear and self.rng.random() < 0.85:
                    self.place(item, x + w / 2, surface["y"] - 0.02, "middle", scale=sc, tint=tint)
                x += w + self.rng.uniform(0.1, 0.8)

    def compose(self):
        self.frame()
        self.backs()
        self.mids()
        self.place_cats()
        self.decoys()
        if self.setting["indoor"]:
            self.dress_shelves()
        layers = ["sky", "far", "ground", "back", "middle", "front"]
        ordered = sorted(self.art, key=lambda a: (layers.index(a[0]), a[1], a[2]))
        return [a[3] for a in ordered], self.cats


def compose(setting, seed, level_id, cats, difficulty, plain_share=0.0, music=None):
    """One level file's JSON object."""
    width = round(36 + 20 * min(1.0, (cats - 8) / 32), 1)
    height = round(44 + 44 * min(1.0, (cats - 8) / 32), 1)
    level = Level(setting, seed, cats, width, height, difficulty, plain_share)
    art, placed = level.compose()
    # Replays: the candidate spots the game draws new cats from (after the layout, which it keeps).
    spots = candidates.spots(level, seed)
    max_size = round(min(19 + 4 * (cats - 8) / 32, height / 2 - 0.5, width * 16 / 9 / 2 - 0.5), 1)
    return {
        "id": level_id,
        "bounds": {"x": -width / 2, "y": -height / 2, "width": width, "height": height},
        "camera": {"minSize": 11, "maxSize": max_size, "startSize": max_size, "start": [0, 0],
                   "moveSpeed": -1.2, "zoomSpeed": -1.5},
        "intro": {"delay": 0.5, "zoomStartScale": max_size, "zoomEndScale": round(max_size * 0.85, 1)},
        "play": {"lives": 5, "comboLifetime": 5, "clickMaxDelta": 10},
        "music": [music or setting["music"]],
        "collectSounds": ["Collect1", "Collect2", "Collect3"],
        "cats": placed,
        "art": art,
        "candidates": spots,
    }
