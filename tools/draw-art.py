#!/usr/bin/env python3
"""Writes the scenery SVGs of every setting into content/art/<setting>/."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "scenery"))

import idle  # noqa: E402
import interactive  # noqa: E402
from catalogue import draw  # noqa: E402
from settings import SETTINGS  # noqa: E402


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1] / "content")
    for setting in SETTINGS:
        folder = root / "art" / setting["name"]
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.glob("*.svg"):
            old.unlink()
        for entry in setting["props"]:
            svg, _ = draw(setting, entry)
            (folder / f"{entry[0]}.svg").write_text(svg.text())
        for name, svg in interactive.drawings(setting):
            (folder / f"{name}.svg").write_text(svg.text())
        print(f"{setting['name']}: {len(setting['props'])} props")
    folder = root / "art" / "idle"
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.svg"):
        old.unlink()
    for name, svg in idle.drawings():
        (folder / f"{name}.svg").write_text(svg.text())


if __name__ == "__main__":
    main()
