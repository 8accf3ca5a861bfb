#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer above its own.

The layers, lowest first: engine <- extensions <- kit <- sdk <- game <- frontend <- app. The desktop
stand-ins in outside/ sit beside the game: they use only the sdk and the engine, and only the app
wires them in. The build links the same graph; this check keeps a stray include from making an
upward dependency that the linker happens to resolve.

Usage: check-layers.py [ROOT]   (ROOT defaults to the repository holding this script)
"""

import pathlib
import re
import sys

ORDER = ["engine", "extensions", "kit", "sdk", "game", "frontend", "app"]

# What each layer may include: itself and everything below it, with outside only for the app.
ALLOWED = {layer: set(ORDER[: i + 1]) for i, layer in enumerate(ORDER)}
ALLOWED["app"].add("outside")
ALLOWED["outside"] = {"outside", "sdk", "engine"}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def violations(root):
    """Yields (file, line number, included path) for every include that runs up the layers."""
    known = set(ALLOWED)
    for layer in sorted(ALLOWED):
        folder = root / layer
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            for number, text in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(text)
                if not match:
                    continue
                target = match.group(1).split("/", 1)[0]
                # Includes of a folder beside the including file name no layer; only layer
                # roots and other project roots (tests/, tools/) are judged.
                if target in known or (root / target).is_dir():
                    if target not in ALLOWED[layer]:
                        yield path.relative_to(root), number, match.group(1)


def main(argv):
    root = pathlib.Path(argv[1]).resolve() if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[1]
    found = list(violations(root))
    for path, number, included in found:
        print(f"{path}:{number}: includes {included}, above its layer", file=sys.stderr)
    if found:
        print(f"layer check: {len(found)} upward include(s); the order is " + " <- ".join(ORDER) +
              ", with outside -> sdk, engine", file=sys.stderr)
        return 1
    print("layer check: no upward includes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
