"""Candidate spots for a composed level's replays with the cats in new spots: two to three times as
many as the level has cats, drawn from afresh by the game with a seed.

A candidate is a cat on a support of the layout (its perch, the support's index in the file) with
its cover, painted only when the candidate is drawn. The level's own cats are candidates too; their
covers are already in the level's art. Every candidate keeps clear of every other by the sum of their
hit radii, of the HUD's band, of the props that answer a tap and of the idle life, and no cover
crosses another cat, so any draw the game makes passes the level's rules. Runs after the level is
laid out, on its own random sequence, so the layout stays as it was.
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


def _apart(x, y, r, taken):
    return all(math.hypot(x - t["position"][0], y - t["position"][1]) >= r + t["radius"] + 0.05 for t in taken)


def _boxes(tapped, living):
    """What the props that answer a tap and the idle life take: boxes no candidate may reach."""
    out = []
    for p in tapped:
        (x, y), (w, h) = p["position"], p["size"]
        out.append((x - w / 2, x + w / 2, y, y + h))
    for e in living:
        (x, y), s = e["position"], e["size"]
        out.append((x - s, x + s, y - s, y + s))
    return out


def spots(level, seed, tapped, living):
    """The new candidates (the own cats come first in the file): dicts with their perch support
    in "_perch" and their cover's art entry in "_cover"; Level.finish writes them out."""
    wanted = math.ceil(len(level.cats) * SHARE)
    own = level.cats
    taken = list(own)
    rng = random.Random(f"candidates-{seed}")
    # The layout's passes are done: the cats' and covers' draws come from this module's sequence.
    level.rng = rng
    perches = [s for s in level.supports if s["x1"] - s["x0"] > 0.4 and s["kind"] not in ("water", "street")]
    avoid = _boxes(tapped, living)
    covers = []
    found = []
    top = level.top - max(composer.TOP_MARGIN, HUD_BAND)
    tries = 0
    while len(taken) < wanted and tries < 8000 and perches:
        tries += 1
        s = rng.choice(perches)
        y0 = s["y"] + rng.uniform(0, s["depth"]) if s["area"] else s["y"]
        scale = level.scale_at(y0) if s["area"] or s["owner"] is None else level.scale_at(s["owner"]["position"][1])
        size = level.cat_size(scale)
        width = s["x1"] - s["x0"]
        x = rng.uniform(s["x0"] + size * 0.3, s["x1"] - size * 0.3) if width > size * 0.6 else (s["x0"] + s["x1"]) / 2
        if not level.left + size * 0.75 <= x <= level.left + level.w - size * 0.75:
            continue
        pose = rng.choice(composer.POSES.get(s["kind"], composer.GROUND_POSES if s["area"] else composer.SURFACE_POSES))
        if s.get("room") is not None and s["kind"] in composer.CRAMPED and s["room"] < size * composer.CAT_HEIGHT[pose] + 0.05:
            continue
        y = y0 + composer.LIFT[pose] * size
        r = size * 0.7
        if y + r > top or y - r < level.bottom or level.under_hud(x, y, r):
            continue
        if not _apart(x, y, r, taken) or not level.free(x, y, size):
            continue
        circle = (x - r, x + r, y - r, y + r)
        if any(level._hit(circle, b) for b in avoid + covers):
            continue
        depth = y0 if s["area"] else (s["owner"]["_depth"] - 0.0015 if s["owner"] else y0)
        cat_box = (x - size * 0.45, x + size * 0.45, y0, y0 + size * composer.CAT_HEIGHT[pose])
        if not level.clear_for(cat_box, depth, s["owner"]):
            continue
        coats = level.setting["coats"]
        k = min(len(coats) - 1, int(rng.random() ** (1 + 2 * level.difficulty) * len(coats)))
        cat = {"id": f"spot{len(taken)}", "position": [composer._r(x), composer._r(y)], "radius": composer._r(r),
               "size": size, "pose": pose, "coat": coats[k], "_perch": s}
        # The cover must cross no cat of any draw: every candidate counts as a cat while it is laid.
        level.cats = taken
        try:
            covered = level.cover(cat, s, x, y0, size, pose, depth, scale)
        finally:
            level.cats = own
        if not covered:
            continue
        # Painted only when drawn: out of the level's own art.
        level.art = [e for e in level.art if e is not cat["_cover"]]
        box = cat["_cover"]["_box"]
        if any(level._hit(box, (t["position"][0] - t["radius"], t["position"][0] + t["radius"],
                                t["position"][1] - t["radius"], t["position"][1] + t["radius"])) for t in taken):
            continue
        covers.append(box)
        taken.append(cat)
        found.append(cat)
    return found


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
