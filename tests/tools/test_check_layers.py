#!/usr/bin/env python3
"""The layer check: an include up the layer order fails it, and one down or sideways within a
layer passes. Each case builds a small tree with one include in it."""

import importlib.util
import pathlib
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
module_file = importlib.util.spec_from_file_location("check_layers", ROOT / "tools" / "check-layers.py")
check_layers = importlib.util.module_from_spec(module_file)
module_file.loader.exec_module(check_layers)

# (including file, included header, whether the check must reject it)
CASES = [
    ("engine/core/A.cpp", "engine/core/B.h", False),
    ("engine/core/A.cpp", "extensions/Math.h", True),
    ("extensions/A.h", "engine/core/Log.h", False),
    ("kit/A.cpp", "sdk/Vantorell/B.h", True),
    ("sdk/A.cpp", "kit/B.h", False),
    ("sdk/A.cpp", "game/B.h", True),
    ("sdk/A.cpp", "outside/B.h", True),
    ("game/A.cpp", "frontend/sdl/B.h", True),
    ("game/A.cpp", "outside/B.h", True),
    ("game/A.cpp", "tests/support/B.h", True),
    ("frontend/sdl/A.cpp", "game/B.h", False),
    ("frontend/sdl/A.cpp", "app/B.h", True),
    ("app/A.cpp", "outside/B.h", False),
    ("app/A.cpp", "frontend/sdl/B.h", False),
    ("outside/A.cpp", "sdk/B.h", False),
    ("outside/A.cpp", "engine/B.h", False),
    ("outside/A.cpp", "kit/B.h", True),
    ("outside/A.cpp", "game/B.h", True),
    ("engine/time/AppVersion.h.in", "sdk/B.h", True),
]


class LayerCheckTest(unittest.TestCase):
    def test_each_include_is_judged_by_its_layers(self):
        for source, header, rejected in CASES:
            with self.subTest(source=source, header=header), tempfile.TemporaryDirectory() as tmp:
                root = pathlib.Path(tmp)
                for folder in check_layers.ALLOWED:
                    (root / folder).mkdir()
                (root / "tests").mkdir()
                path = root / source
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(f'// a file\n#include <vector>\n  #  include "{header}"\n')
                found = list(check_layers.violations(root))
                if rejected:
                    self.assertEqual([(pathlib.Path(source), 3, header)], found)
                else:
                    self.assertEqual([], found)

    def test_the_tree_itself_passes(self):
        self.assertEqual([], list(check_layers.violations(ROOT)))


if __name__ == "__main__":
    unittest.main()
