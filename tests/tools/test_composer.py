#!/usr/bin/env python3
"""The level composer: deterministic per seed, only known art, cats where the rules allow, and
most props hiding nothing. The last check reads the shipped levels on purpose."""

import json
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "scenery"))

from catalogue import catalogue  # noqa: E402
from composer import compose  # noqa: E402
from settings import SETTINGS  # noqa: E402

SIZES = {f"{s['name']}/{n}": (v["w"], v["h"]) for s in SETTINGS for n, v in catalogue(s).items()}


def props_hiding_something(level):
    """Of the standing props, how many cover part of a cat, and how many there are."""
    cats = level["cats"]

    def hides(item):
        # The prop's box against each cat's picture square.
        x, y = item["position"]
        sx, sy = (item["scale"], item["scale"]) if not isinstance(item["scale"], list) else item["scale"]
        w, h = SIZES[item["id"]]
        return any(abs(c["position"][0] - x) < (w * sx + c["size"]) / 2 and y < c["position"][1] + c["size"] / 2
                   and y + h * sy > c["position"][1] - c["size"] / 2 for c in cats)

    standing = [a for a in level["art"] if not a.get("fixed")]
    return sum(1 for a in standing if a["layer"] == "front" and hides(a)), len(standing)


def composed(setting, seed, cats, difficulty, **more):
    """As the tool does, a seed with no room for every cat gives way to the next."""
    for attempt in range(8):
        try:
            return compose(setting, seed + attempt, "L", cats, difficulty, **more)
        except ValueError:
            continue
    raise AssertionError(f"no room for {cats} cats in {setting['name']} from seed {seed}")


class ComposerTest(unittest.TestCase):
    def test_same_seed_same_level_other_seed_other_level(self):
        for setting in (SETTINGS[0], SETTINGS[3]):
            with self.subTest(setting=setting["name"]):
                a = compose(setting, 42, "L", 16, 0.5)
                b = compose(setting, 42, "L", 16, 0.5)
                c = compose(setting, 43, "L", 16, 0.5)
                self.assertEqual(json.dumps(a), json.dumps(b))
                self.assertNotEqual(json.dumps(a), json.dumps(c))

    def test_levels_use_their_settings_art_and_keep_cats_apart_and_inside(self):
        for setting in SETTINGS:
            with self.subTest(setting=setting["name"]):
                level = composed(setting, 7, 30, 0.8)
                self.assertEqual(len(level["cats"]), 30)
                art = ROOT / "content" / "art"
                for item in level["art"]:
                    self.assertTrue(item["id"].startswith(setting["name"] + "/"), item["id"])
                    self.assertTrue((art / f"{item['id']}.svg").is_file(), item["id"])
                b = level["bounds"]
                cats = level["cats"]
                for i, c in enumerate(cats):
                    x, y = c["position"]
                    r = c["radius"]
                    self.assertTrue(b["x"] + r <= x <= b["x"] + b["width"] - r, c)
                    self.assertTrue(b["y"] + r <= y <= b["y"] + b["height"] - r, c)
                    for d in cats[i + 1:]:
                        dx = d["position"][0] - x
                        dy = d["position"][1] - y
                        self.assertGreaterEqual((dx * dx + dy * dy) ** 0.5, r + d["radius"], (c, d))

    def test_shipped_levels_have_most_props_hiding_nothing(self):
        # A player who taps every prop should not find the cats that way: few props hide one.
        for file in sorted((ROOT / "content" / "levels").glob("*.json")):
            with self.subTest(level=file.stem):
                hiding, standing = props_hiding_something(json.loads(file.read_text()))
                self.assertLessEqual(hiding * 4, standing)

    def test_a_composed_level_is_one_place_with_its_three_planes_and_its_decoys(self):
        for setting in SETTINGS:
            with self.subTest(setting=setting["name"]):
                level = composed(setting, 11, 20, 0.6, decoys=4)
                planes = {a.get("plane") for a in level["art"]}
                self.assertTrue({"far", "mid", "near"} <= planes, planes)
                self.assertGreaterEqual(sum(1 for a in level["art"] if a.get("decoy")), 4)
                supports = level["supports"]
                for a in level["art"]:
                    self.assertTrue(a.get("fixed") or "rests" in a, a)
                    if "rests" in a:
                        s = supports[a["rests"]]
                        x, y = a["position"]
                        self.assertTrue(s["x0"] - 0.3 <= x <= s["x1"] + 0.3 and s["y"] - 0.3 <= y <= s["y"] + s.get("depth", 0) + 0.3, (a, s))
                # No perch kind over a quarter of the cats, no pose over 40%.
                kinds, poses = {}, {}
                for c in level["cats"]:
                    kinds[supports[c["perch"]]["kind"]] = kinds.get(supports[c["perch"]]["kind"], 0) + 1
                    poses[c["pose"]] = poses.get(c["pose"], 0) + 1
                self.assertLessEqual(max(kinds.values()), 20 // 4, kinds)
                self.assertLessEqual(max(poses.values()), 20 * 2 // 5, poses)

    def test_nothing_stands_on_a_pond_but_what_floats(self):
        # Ducks swim on the meadow's pond; nothing stands on it nor on the skating pond's ice: no
        # prop, no cover, no decoy, no prop that answers a tap, no replay spot's cover.
        afloat = ("duck",)
        for setting in (SETTINGS[0], SETTINGS[5]):
            for seed in (3, 4, 5):
                with self.subTest(setting=setting["name"], seed=seed):
                    level = composed(setting, seed, 24, 0.7, decoys=5, interactive_props=(8, 2))
                    ponds = []
                    for a in level["art"]:
                        if a["id"].split("/")[1] in ("pond", "skating-pond"):
                            w, h = SIZES[a["id"]]
                            sx, sy = a["scale"]
                            ponds.append((a["position"][0], a["position"][1] + h * sy / 2, w * sx * 0.49, h * sy * 0.47))
                    self.assertEqual(len(ponds), 1)
                    supports = level["supports"]
                    standing = [(a["id"], a["position"], supports[a["rests"]]) for a in level["art"] if "rests" in a]
                    standing += [(c["cover"]["id"], c["cover"]["position"], supports[c["cover"]["rests"]])
                                 for c in level["candidates"] if "cover" in c]
                    standing += [(p["art"], p["position"], None) for p in level.get("interactive", [])]
                    for name, (x, y), on in standing:
                        if name.split("/")[1] in afloat:
                            continue
                        if on is not None and on["kind"] not in ("ground", "floor") and "depth" not in on:
                            continue  # on a counter or a sill, high above the pond
                        for cx, cy, rx, ry in ponds:
                            self.assertGreaterEqual(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2, 1, (name, x, y))
                        self.assertNotIn(on and on["kind"], ("ice", "water"), name)

    def test_props_on_the_ground_cast_a_shadow_to_their_right_painted_before_them(self):
        for setting in SETTINGS:
            with self.subTest(setting=setting["name"]):
                level = composed(setting, 11, 20, 0.6, decoys=4)
                art = level["art"]
                supports = level["supports"]
                shadows = [(i, a) for i, a in enumerate(art) if a["id"].endswith("/cast-shadow")]
                self.assertTrue(all(a.get("fixed") for _, a in shadows))
                on_ground = [(i, a) for i, a in enumerate(art) if "rests" in a and "depth" in supports[a["rests"]]]
                self.assertGreater(len(on_ground), 20)
                for i, a in on_ground:
                    x, y = a["position"]
                    sx = a["scale"] if not isinstance(a["scale"], list) else a["scale"][0]
                    left, right = x - SIZES[a["id"]][0] * sx / 2, x + SIZES[a["id"]][0] * sx / 2
                    # Under the prop's foot from its left, reaching out past its right.
                    mine = [s for j, s in shadows if j < i
                            and left - 0.01 <= s["position"][0] - SIZES[s["id"]][0] * s["scale"][0] / 2 <= x
                            and s["position"][0] + SIZES[s["id"]][0] * s["scale"][0] / 2 > right
                            and s["position"][1] <= y <= s["position"][1] + SIZES[s["id"]][1] * s["scale"][1]]
                    if supports[a["rests"]]["kind"] in ("water", "ice"):
                        self.assertFalse(mine, a)  # afloat: no shadow on the water
                    else:
                        self.assertTrue(mine, a)

    def test_far_cats_are_marked_for_the_veil_over_the_far_plane(self):
        for setting in SETTINGS:
            with self.subTest(setting=setting["name"]):
                level = composed(setting, 11, 20, 0.6, decoys=4)
                veils = [a for a in level["art"] if a.get("veil")]
                self.assertEqual(len(veils), 1)
                self.assertEqual(veils[0]["plane"], "far")
                supports = level["supports"]
                for c in level["candidates"]:
                    self.assertIn(c["plane"], ("far", "mid", "near"))
                    of = supports[c["perch"]].get("of")
                    if of is not None and "depth" not in supports[c["perch"]] and "plane" in level["art"][of]:
                        self.assertEqual(c["plane"], level["art"][of]["plane"], c)


if __name__ == "__main__":
    unittest.main()
