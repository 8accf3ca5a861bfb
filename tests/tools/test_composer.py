#!/usr/bin/env python3
"""The level composer: deterministic per seed, only known art, cats where the rules allow, and
more decoys than covers. The last check reads the shipped levels on purpose."""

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


def front_props_hiding_nothing(level):
    cats = level["cats"]

    def hides(item):
        # The prop's box against each cat's picture square.
        x, y = item["position"]
        sx, sy = (item["scale"], item["scale"]) if not isinstance(item["scale"], list) else item["scale"]
        w, h = SIZES[item["id"]]
        return any(abs(c["position"][0] - x) < (w * sx + c["size"]) / 2 and y < c["position"][1] + c["size"] / 2
                   and y + h * sy > c["position"][1] - c["size"] / 2 for c in cats)

    front = [a for a in level["art"] if a["layer"] == "front"]
    return sum(1 for a in front if not hides(a)), len(front)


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
                level = compose(setting, 7, "L", 30, 0.8)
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

    def test_shipped_levels_have_more_decoys_than_covers(self):
        for file in sorted((ROOT / "content" / "levels").glob("*.json")):
            with self.subTest(level=file.stem):
                decoys, front = front_props_hiding_nothing(json.loads(file.read_text()))
                self.assertGreaterEqual(decoys * 2, front)


if __name__ == "__main__":
    unittest.main()
