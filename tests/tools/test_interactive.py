#!/usr/bin/env python3
"""Props that answer a tap and idle life, as the composer places them: the same per seed, inside
the level, a hidden cat wholly inside its prop's opening and only behind a prop that stays open,
at most a fifth of the cats hidden, and the campaign's counts rising through each setting."""

import json
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "scenery"))

import idle  # noqa: E402
import interactive  # noqa: E402
from composer import compose  # noqa: E402
from settings import SETTINGS  # noqa: E402


def square(cat):
    x, y = cat["position"]
    h = cat["size"] / 2
    return x - h, x + h, y - h, y + h


def box(prop):
    x, y = prop["position"]
    w, h = prop["size"]
    return x - w / 2, x + w / 2, y, y + h


def overlaps(a, b):
    return a[0] < b[1] and a[1] > b[0] and a[2] < b[3] and a[3] > b[2]


def levels():
    return sorted((ROOT / "content" / "levels").glob("Level*.json"))


def shipped():
    """(file, level, setting) for every shipped level, campaign and daily."""
    by_name = {s["name"]: s for s in SETTINGS}
    for f in sorted((ROOT / "content" / "levels").glob("*.json")):
        level = json.loads(f.read_text())
        yield f, level, by_name[level["art"][0]["id"].split("/", 1)[0]]


def on(support, x, y):
    """Whether the point (x, y) lies on the support: a line at its height, or a patch of ground."""
    if not support["x0"] - 0.01 <= x <= support["x1"] + 0.01:
        return False
    if "depth" in support:
        return support["y"] - 0.01 <= y <= support["y"] + support["depth"] + 0.01
    return abs(y - support["y"]) <= 0.02


INDOOR = {"steam", "flame", "pendulum", "clock", "motes", "mouse"}
OUTDOOR = {"smoke", "shimmer", "flag", "birds", "laundry"}


def extent(item, drawings):
    """An art item's box (x0, x1, y0, y1) in world units."""
    sx, sy = item["scale"] if isinstance(item["scale"], list) else (item["scale"], item["scale"])
    _, _, w, h, _, _ = drawings[item["id"].split("/", 1)[1]]
    x, y = item["position"]
    return x - w * sx / 200, x + w * sx / 200, y, y + h * sy / 100


def inside(item, drawings, x, y, margin=0.0):
    x0, x1, y0, y1 = extent(item, drawings)
    return x0 - margin <= x <= x1 + margin and y0 - margin <= y <= y1 + margin


def in_pond(item, drawings, x, y):
    """Whether (x, y) lies on the water of a pond drawing."""
    if item["id"].split("/", 1)[1] != "pond":
        return False
    x0, x1, y0, y1 = extent(item, drawings)
    cx, cy, rx, ry = idle.POND_WATER
    dx = (x - (x0 + (x1 - x0) * cx)) / ((x1 - x0) * rx)
    dy = (y - (y1 - (y1 - y0) * cy)) / ((y1 - y0) * ry)
    return dx * dx + dy * dy <= 1


def glass_corner(item, drawings):
    """The bottom left corner of a window's glass, or None."""
    name = item["id"].split("/", 1)[1]
    if name not in idle.WINDOWS:
        return None
    left, _, _, bottom = idle.WINDOWS[name]
    x0, x1, y0, y1 = extent(item, drawings)
    return round(x0 + (x1 - x0) * left, 1), round(y1 - (y1 - y0) * bottom, 1)


def approx(point):
    return round(point[0], 1), round(point[1], 1)


def start_view(level):
    camera = level["camera"]
    half_w, half_h = camera["startSize"] * 1080 / 1920, camera["startSize"]
    return (camera["start"][0] - half_w, camera["start"][0] + half_w, camera["start"][1] - half_h,
            camera["start"][1] + half_h)


class InteractiveTest(unittest.TestCase):
    def composed(self, setting, seed=7, cats=20):
        return compose(setting, seed, "L", cats, 0.6, interactive_props=(10, 4))

    def test_the_pass_honours_what_each_support_suits_and_what_hides_it(self):
        # A fixture: a patch of ground whose left half a nearer wall hides, a window, and a lid.
        # Shutters alone close the window, only crates and piles stand on the lid, nothing stands
        # where the wall is nearer, and no more than three of one kind show in the view.
        import random
        setting = SETTINGS[0]
        ground = {"x0": -20, "x1": 20, "y": -10, "depth": 8, "kind": "field", "scale": 1.0,
                  "fits": lambda b: b[0] >= 0}
        window = {"x0": -6.6, "x1": -5.0, "y": 6, "kind": "sill", "scale": 0.8}
        lid = {"x0": 8, "x1": 11, "y": 4, "kind": "lid", "scale": 0.8}
        for seed in range(6):
            with self.subTest(seed=seed):
                props = interactive.place(setting, random.Random(seed), (-25, 25, -12, 20), [ground, window, lid],
                                          [], [], 12, 0, view=(-25, 25, -12, 20))
                self.assertGreaterEqual(len(props), 6)
                counts = {}
                for p in props:
                    counts[p["kind"]] = counts.get(p["kind"], 0) + 1
                    x, y = p["position"]
                    if p["_on"] is window:
                        self.assertEqual(p["kind"], "shutters")
                    elif p["_on"] is lid:
                        self.assertIn(p["kind"], ("crate", "pile"))
                    else:
                        self.assertIs(p["_on"], ground)
                        self.assertGreaterEqual(box(p)[0], 0, p)
                self.assertLessEqual(max(counts.values()), interactive.MAX_COPIES, counts)
                self.assertTrue(any(p["_on"] is window for p in props) and any(p["_on"] is lid for p in props))

    def test_same_seed_same_props_and_idle_life(self):
        for setting in (SETTINGS[1], SETTINGS[4]):
            with self.subTest(setting=setting["name"]):
                a, b = self.composed(setting), self.composed(setting)
                self.assertEqual(a.get("interactive"), b.get("interactive"))
                self.assertEqual(a.get("idle"), b.get("idle"))
                self.assertNotEqual(a.get("interactive"), self.composed(setting, seed=8).get("interactive"))

    def test_hidden_cats_sit_inside_a_prop_that_stays_open_and_nothing_else_is_covered(self):
        for setting in SETTINGS:
            with self.subTest(setting=setting["name"]):
                level = self.composed(setting)
                props, cats, b = level.get("interactive", []), level["cats"], level["bounds"]
                self.assertGreaterEqual(len(props), 6)
                hidden = [c for c in cats if "behind" in c]
                self.assertGreaterEqual(len(hidden), 1)
                self.assertLessEqual(len(hidden) * 5, len(cats))
                for p in props:
                    x0, x1, y0, y1 = box(p)
                    self.assertTrue(b["x"] <= x0 and x1 <= b["x"] + b["width"], p)
                    self.assertTrue(b["y"] <= y0 and y1 <= b["y"] + b["height"], p)
                    self.assertIn(p["kind"], interactive.kinds_of(setting))
                for c in cats:
                    for i, p in enumerate(props):
                        covered = overlaps(box(p), square(c))
                        if c.get("behind") != i:
                            self.assertFalse(covered, (c, p))
                            continue
                        _, _, _, stays, hides, (ox0, ox1, oy0, oy1) = interactive.KINDS[p["kind"]]
                        self.assertTrue(stays and hides, p)
                        x0, x1, y0, y1 = box(p)
                        w, h = p["size"]
                        s = square(c)
                        # Wholly inside the opening, so it shows whole once the prop is open.
                        self.assertLessEqual(x0 + ox0 * w, s[0])
                        self.assertGreaterEqual(x0 + ox1 * w, s[1])
                        self.assertLessEqual(y0 + (1 - oy1) * h, s[2] + c["size"] * 0.2)

    def test_idle_life_stays_inside_and_clear_of_the_cats(self):
        for setting in SETTINGS:
            with self.subTest(setting=setting["name"]):
                level = self.composed(setting)
                b = level["bounds"]
                for e in level.get("idle", []):
                    x, y = e["position"]
                    self.assertTrue(b["x"] < x < b["x"] + b["width"] and b["y"] < y < b["y"] + b["height"], e)
                    for c in level["cats"]:
                        d = ((c["position"][0] - x) ** 2 + (c["position"][1] - y) ** 2) ** 0.5
                        self.assertGreater(d, (c["size"] + e["size"]) / 2, (e, c))

    def test_a_composed_level_has_the_idle_life_of_its_setting(self):
        # Smoke and standing life out of doors, glints on the sea, the pond and the ice; indoors
        # the room's own life, and nothing of the other kind either way.
        cases = {"meadow": {"smoke", "shimmer", "flag", "birds"}, "harbour": {"smoke", "shimmer", "flag", "birds"},
                 "oldtown": {"smoke", "flag", "birds"}, "kitchen": {"steam", "mouse"},
                 "attic": {"flame", "pendulum", "mouse"}, "winter": {"smoke", "flag", "birds"}}
        for setting in SETTINGS:
            with self.subTest(setting=setting["name"]):
                kinds = {e["kind"] for e in self.composed(setting).get("idle", [])}
                self.assertTrue(cases[setting["name"]] <= kinds, kinds)
                self.assertFalse(kinds & (OUTDOOR if setting["indoor"] else INDOOR), kinds)
                if setting["name"] == "oldtown":
                    self.assertNotIn("shimmer", kinds)

    def test_shipped_props_stand_on_a_support_that_suits_them(self):
        # A door on the ground or a roof terrace, shutters on a window, a crate on a lid...; a
        # hidden cat's prop on the cat's own perch; no more than three of one look at the start.
        for f, level, _ in shipped():
            with self.subTest(level=f.stem):
                props = level.get("interactive", [])
                shown = {}
                for i, p in enumerate(props):
                    x, y = p["position"]
                    perch = [level["supports"][c["perch"]] for c in level["cats"] if c.get("behind") == i]
                    under = perch or [s for s in level["supports"] if on(s, x, y)]
                    self.assertTrue(any(on(s, x, y) and interactive.stands_on(p["kind"], s) for s in under), p)
                    if overlaps(box(p), start_view(level)):
                        shown[p["kind"]] = shown.get(p["kind"], 0) + 1
                self.assertLessEqual(max(shown.values(), default=0), interactive.MAX_COPIES, shown)

    def test_shipped_idle_life_stands_on_something(self):
        # Every level lives as its place does. Glints on the sea, the ice or a pond's water; flags
        # and birds on roofs and ledges, washing in yards and on terraces, mice on the floor;
        # smoke somewhere out of doors; steam, flames, pendulums and second hands on the drawings
        # that make them, a pendulum in its clock's tint; motes under a window's glass.
        suits = {"flag": idle.FLAGS_ON, "birds": idle.BIRDS_ON, "laundry": idle.WASHING_ON, "mouse": idle.MICE_ON}
        for f, level, setting in shipped():
            with self.subTest(level=f.stem):
                life = level.get("idle", [])
                kinds = {e["kind"] for e in life}
                self.assertGreaterEqual(len(kinds), 2, kinds)
                self.assertFalse(kinds & (OUTDOOR if setting["indoor"] else INDOOR), kinds)
                if not setting["indoor"]:
                    self.assertIn("smoke", kinds)
                if setting["name"] in ("meadow", "harbour"):
                    self.assertIn("shimmer", kinds)
                drawings = {e[0]: e for e in setting["props"]}
                for e in life:
                    x, y = e["position"]
                    if e["kind"] == "shimmer":
                        self.assertTrue(any(on(s, x, y) and s["kind"] in idle.GLINTS_ON for s in level["supports"])
                                        or any(in_pond(a, drawings, x, y) for a in level["art"]), e)
                    elif e["kind"] in suits:
                        y += (idle.FOOT[e["kind"]] - 0.5) * e["size"]
                        self.assertTrue(any(on(s, x, y) and s["kind"] in suits[e["kind"]] for s in level["supports"]), e)
                    elif e["kind"] == "motes":
                        # Its top left corner at the bottom left of a window's glass.
                        corner = (x - e["size"] / 2, y + e["size"] / 2)
                        self.assertTrue(any(glass_corner(a, drawings) == approx(corner) for a in level["art"]), e)
                    elif e["kind"] in idle.ON_ART:
                        by = [a for a in level["art"] if a["id"].split("/", 1)[1] in idle.ON_ART[e["kind"]]
                              and inside(a, drawings, x, y, e["size"] / 2)]
                        self.assertTrue(by, e)
                        if e["kind"] == "pendulum":
                            self.assertTrue(any(a.get("tint") == e.get("tint") for a in by), e)

    def test_shipped_campaign_has_more_props_through_each_setting(self):
        files = levels()
        counts = [len(json.loads(f.read_text()).get("interactive", [])) for f in files]
        hidden = [sum(1 for c in json.loads(f.read_text())["cats"] if "behind" in c) for f in files]
        self.assertEqual(counts[0], 0, "the first level is the tutorial's")
        self.assertGreater(hidden[1], 0, "the second level is the first to hide a cat behind a prop")
        for n in range(1, len(files)):
            with self.subTest(level=files[n].stem):
                self.assertGreaterEqual(counts[n], 6)
                cats = len(json.loads(files[n].read_text())["cats"])
                self.assertGreaterEqual(hidden[n], min(1 + (n % 8) // 2, int(cats * interactive.MAX_HIDDEN_SHARE)))
                if n % 8:
                    self.assertGreaterEqual(counts[n], counts[n - 1])


if __name__ == "__main__":
    unittest.main()
