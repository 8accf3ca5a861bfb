#!/usr/bin/env python3
"""Composes the campaign and the daily levels from seeds and writes them into content/:
levels/LevelNN.json (eight per setting, cats rising from 8 to 40), levels/DailyN.json (one per
weekday), campaign.json, collection.json and daily.json.

    python3 tools/compose-levels.py [CONTENT_DIR] [--check CATNOOK]
    python3 tools/compose-levels.py --one SETTING SEED CATS DIFFICULTY   # one level on stdout
"""

import json
import math
import pathlib
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "scenery"))

import candidates  # noqa: E402
import interactive  # noqa: E402
from composer import compose  # noqa: E402
from settings import SETTINGS  # noqa: E402

# Levels the findability check turned down once are composed again from another seed; the
# attempt that passed is kept here so a run without the check writes the same files.
RESEEDS = pathlib.Path(__file__).resolve().parent / "scenery" / "reseeds.json"
RESEED_STEP = 7919
# How many more seeds a level tries, past its best so far, for one that hides all the cats it wants
# behind props.
HIDING_TRIES = 6

LEVELS_PER_SETTING = 8
DAILY_LEVELS = 7

COLLECTABLES = [
    ("meadow-hare", "Meadow Hare", "Races the wind through the clover and always loses on purpose."),
    ("harbour-otter", "Harbour Otter", "Floats on its back between the fishing boats, counting the gulls."),
    ("rooftop-owl", "Rooftop Owl", "Keeps watch over the chimneys and knows where every cat sleeps."),
    ("bakery-mouse", "Bakery Mouse", "Takes one crumb a night and leaves a thank-you note in the flour."),
    ("attic-bat", "Attic Bat", "Hangs behind the round window and reads the map upside down."),
    ("winter-fox", "Winter Fox", "Warms its paws by the brazier and never pays for the chestnuts."),
]


def dump(path, data):
    """One art item or cat per line: small diffs, still plain JSON."""
    lines = ["{"]
    keys = list(data)
    for k, key in enumerate(keys):
        value = data[key]
        comma = "," if k + 1 < len(keys) else ""
        if isinstance(value, list) and value and isinstance(value[0], dict):
            lines.append(f'  "{key}": [')
            for i, item in enumerate(value):
                lines.append("    " + json.dumps(item) + ("," if i + 1 < len(value) else ""))
            lines.append("  ]" + comma)
        else:
            lines.append(f'  "{key}": {json.dumps(value)}{comma}')
    lines.append("}")
    path.write_text("\n".join(lines) + "\n")


def decoys_of(level_id, cats):
    """From the second level on, look-alikes: at least 3, and at least 15% of the cats (one more,
    so a decoy the composer finds no room for leaves the level within the rule)."""
    return 2 if level_id == "Level01" else max(3, math.ceil(0.15 * cats)) + 1


def campaign_plan():
    """(setting, level id, seed, cats, difficulty, plain share) for the 48 campaign levels."""
    total = len(SETTINGS) * LEVELS_PER_SETTING
    plan = []
    for s, setting in enumerate(SETTINGS):
        for k in range(LEVELS_PER_SETTING):
            n = s * LEVELS_PER_SETTING + k
            cats = round(8 + 32 * n / (total - 1))
            # Difficulty rises through each setting, and each setting starts a little harder.
            difficulty = min(1.0, 0.08 * s + 0.5 * k / (LEVELS_PER_SETTING - 1))
            # The first setting keeps some cats in plain view; after it every cat is partly hidden.
            plain = (0.5 - 0.4 * k / (LEVELS_PER_SETTING - 1)) if s == 0 else 0.0
            plan.append((setting, f"Level{n + 1:02d}", 1000 + n * 17, cats, difficulty, plain))
    return plan


def daily_plan():
    plan = []
    for d in range(DAILY_LEVELS):
        setting = SETTINGS[(d + 1) % len(SETTINGS)]
        plan.append((setting, f"Daily{d + 1}", 5000 + d * 31, 14 + 2 * d, 0.45 + 0.05 * d, 0.0))
    return plan


def interactive_plan(level_id):
    """(props that answer a tap, cats behind them) for a level."""
    campaign = [p[1] for p in campaign_plan()]
    if level_id in campaign:
        n = campaign.index(level_id)
        return interactive.wanted(n, n % LEVELS_PER_SETTING)
    return interactive.wanted(1, 2)


def easier_than_before(report):
    """Campaign levels whose cats show more, on the mean, than the level before them in their
    setting: the difficulty is to rise through each setting, so such a level is composed again."""
    easier = []
    for line in report.splitlines():
        if not line.startswith("- setting "):
            continue
        shares = [(m.group(1), int(m.group(2))) for m in re.finditer(r"(Level\d+) (\d+)%", line)]
        # A point of noise either way is level.
        easier += [b[0] for a, b in zip(shares, shares[1:]) if b[1] > a[1] + 1]
    return easier


def hidden_short(level_id, composed):
    """How many fewer cats the level hides behind props than it wants (at most a fifth of them)."""
    cats = composed["cats"]
    wanted = min(interactive_plan(level_id)[1], int(len(cats) * interactive.MAX_HIDDEN_SHARE))
    return max(0, wanted - sum(1 for c in cats if "behind" in c))


def main():
    args = sys.argv[1:]
    if args and args[0] == "--one":
        name, seed, cats, difficulty = args[1], int(args[2]), int(args[3]), float(args[4])
        setting = next(s for s in SETTINGS if s["name"] == name)
        print(json.dumps(compose(setting, seed, "One", cats, difficulty), sort_keys=True))
        return
    catnook = None
    if "--check" in args:
        at = args.index("--check")
        catnook = args[at + 1]
        del args[at:at + 2]
    root = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parents[1] / "content"
    levels = root / "levels"
    levels.mkdir(parents=True, exist_ok=True)
    for old in list(levels.glob("Level*.json")) + list(levels.glob("Daily*.json")):
        old.unlink()
    reseeds = json.loads(RESEEDS.read_text()) if RESEEDS.exists() else {}
    plan = {p[1]: p for p in campaign_plan() + daily_plan()}

    def write(level_id):
        setting, _, seed0, cats, difficulty, plain = plan[level_id]
        # A seed whose layout has no room for all the cats gives way to the next one; so does one
        # that hides fewer cats behind props than the level wants, a few times, keeping the best.
        best = None
        while True:
            seed = seed0 + RESEED_STEP * reseeds.get(level_id, 0)
            try:
                composed = compose(setting, seed, level_id, cats, difficulty, plain, decoys=decoys_of(level_id, cats),
                                   interactive_props=interactive_plan(level_id))
            except ValueError:
                reseeds[level_id] = reseeds.get(level_id, 0) + 1
                continue
            short = hidden_short(level_id, composed)
            if best is None or short < best[0]:
                best = (short, reseeds.get(level_id, 0), composed)
            if short == 0 or reseeds.get(level_id, 0) - best[1] >= HIDING_TRIES:
                break
            reseeds[level_id] = reseeds.get(level_id, 0) + 1
        _, reseeds[level_id], composed = best
        if not reseeds[level_id]:
            del reseeds[level_id]
        dump(levels / f"{level_id}.json", composed)

    for level_id in plan:
        write(level_id)
    campaign = {"allSetting": []}
    for s, setting in enumerate(SETTINGS):
        ids = [p[1] for p in campaign_plan() if p[0] is setting]
        campaign["allSetting"].append({
            "levels": [{"levelScene": i} for i in ids],
            "settingMainMenuIcon": setting["name"],
            "settingMainMenuName": setting["title"],
            "collectableReward": {"uniqueID": COLLECTABLES[s][0]},
        })
    (root / "campaign.json").write_text(json.dumps(campaign, indent=2) + "\n")
    collection = {"data": [{"uniqueID": u, "icon": f"animals/{u}", "name": n, "description": d} for u, n, d in COLLECTABLES]}
    (root / "collection.json").write_text(json.dumps(collection, indent=2) + "\n")
    daily = {"levels": [{"levelScene": p[1], "hintReward": 1 + d % 3} for d, p in enumerate(daily_plan())]}
    (root / "daily.json").write_text(json.dumps(daily, indent=2) + "\n")
    if catnook:
        for attempt in range(24):
            with tempfile.TemporaryDirectory() as report:
                run = subprocess.run([catnook, "--validate-content", "--content-dir", str(root), "--findability-report", report],
                                     capture_output=True, text=True)
                # A refused candidate spot is left out below: no reason to compose the level again,
                # nor to skip the look at the difficulty's rise.
                failing = sorted(set(re.findall(r"^levels/(\w+)\.json: (?!candidates\[)", run.stdout, re.M)))
                table = pathlib.Path(report) / "findability.md"
                if not failing and table.exists():
                    failing = easier_than_before(table.read_text())
            if not failing:
                break
            print(f"check {attempt + 1}: composing again {' '.join(failing)}")
            for level_id in failing:
                reseeds[level_id] = reseeds.get(level_id, 0) + 1
                write(level_id)
        RESEEDS.write_text(json.dumps(dict(sorted(reseeds.items())), indent=1) + "\n")
        # Replays: the candidate spots the check refuses are left out.
        run = subprocess.run([catnook, "--validate-content", "--content-dir", str(root)], capture_output=True, text=True)
        print(f"{candidates.drop_failing(levels, run.stdout, dump)} candidate spots left out")
    print(f"{len(campaign_plan())} campaign levels, {len(daily_plan())} daily levels in {root}")


if __name__ == "__main__":
    main()
