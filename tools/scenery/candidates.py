"""Candidate spots for a composed level's replays with the cats in new spots: two to three times as
many as the level has cats, drawn from afresh by the game with a seed.

A candidate is a cat's position, pose and coat, and its perch: the cover it hides behind, painted
only when the candidate is drawn. The level's own cats are candidates too; their covers are already
in the level's art. Every candidate keeps clear of every other by the sum of their hit radii and of
the HUD's band, and no cover crosses another cat, so any draw the game makes passes the level's
rules. Runs after the level is laid out, on its own random sequence, so the layout stays as it was.
"""

import json
import math
import random
import re

import composer  # the layout's rules; read at call time, composer imports this module

# Candidates per cat: the game draws the level's number of cats out of them.
SHARE = 2.5

# The HUD's band at the closest zoom (a view 11 units high each way, the band 300 of 1920 pixels),
# with a little room: a candidate's whole hit circle stays below it.
HUD_BAND = 2 * 11 * 300 / 1920 + 0.2


def _clear(spot, taken):
    x, y = spot["position"]
    return all(math.hypot(x - t["position"][0], y - t["position"][1]) >= spot["radius"] + t["radius"] + 0.05
               for t in taken)


def spots(level, seed):
    """The level's candidates, its own cats first: a list of level-file entries."""
    wanted = math.ceil(len(level.cats) * SHARE)
    taken = [dict(cat, id=f"own{i}") for i, cat in enumerate(level.cats)]
    rng = random.Random(f"candidates-{seed}")
    # place() draws flips and tints from the level's sequences: give it this module's own.
    level.rng, level.tint_rng = rng, random.Random(f"candidate-tints-{seed}")
    covers = level.role("cover") + level.role("tiny")
    wide = [c for c in covers if c["w"] >= 0.9 * c["h"]] or covers
    top = level.bottom + level.h
    surfaces = [s for s in level.surfaces if s["x1"] - s["x0"] >= 1.2]
    boxes = [b[:4] for b in level.front_boxes]
    tries = 0
    while len(taken) < wanted and tries < 6000 and surfaces and wide:
        tries += 1
        surface = rng.choice(surfaces)
        size = level.cat_size()
        x = rng.uniform(surface["x0"] + size * 0.4, surface["x1"] - size * 0.4)
        x = min(max(x, level.left + size * 0.75), level.left + level.w - size * 0.75)
        pose, lift = rng.choice([("sitting", 0.48), ("curled", 0.36), ("stretching", 0.4)])
        y = surface["y"] + lift * size
        if y + size * 0.75 > top - max(composer.TOP_MARGIN, HUD_BAND) or y - size * 0.7 < level.bottom:
            continue
        coats = level.setting["coats"]
        spot = {"id": f"spot{len(taken)}", "position": [composer._r(x), composer._r(y)], "radius": composer._r(size * 0.7), "size": size,
                "pose": pose, "coat": coats[min(len(coats) - 1, int(rng.random() ** (1 + 2 * level.difficulty) * len(coats)))]}
        if not _clear(spot, taken) or any(level._overlaps(b, spot, 0.0) for b in boxes):
            continue
        item = rng.choice(wide)
        sc = size * composer.CAT_HEIGHT[pose] * (0.42 + 0.3 * level.difficulty + rng.uniform(-0.04, 0.06)) / item["h"]
        w_cover = item["w"] * sc
        if w_cover < 0.6 * size or w_cover > size * 1.6:
            continue
        offset = rng.uniform(-0.18, 0.18) * size
        box = (x + offset - w_cover / 2, x + offset + w_cover / 2, surface["y"], surface["y"] + item["h"] * sc)
        if any(level._overlaps(box, t, 0.0) for t in taken):
            continue
        level.place(item, x + offset, surface["y"] - 0.02, "front", scale=sc, tint=level.variation()[1])
        spot["perch"] = level.art.pop()[3]
        taken.append(spot)
        boxes.append(box)
    return taken


def drop_failing(levels, validator_output, dump):
    """Takes out of the level files in `levels` the candidates the content check refused; the rest
    still keep every rule. Returns how many went."""
    failing = {}
    for level_id, index in re.findall(r"^levels/(\w+)\.json: candidates\[(\d+)\]", validator_output, re.M):
        failing.setdefault(level_id, set()).add(int(index))
    for level_id, indices in failing.items():
        path = levels / f"{level_id}.json"
        data = json.loads(path.read_text())
        data["candidates"] = [c for i, c in enumerate(data["candidates"]) if i not in indices]
        dump(path, data)
    return sum(len(i) for i in failing.values())
