#!/usr/bin/env python3
"""Writes the game's SVG sprites into assets/ (deterministic: same code, same files).

    python3 tools/artgen/artgen.py [--only PREFIX] [ASSETS_DIR]

The SVG files are the product; this script is how they were drawn and how to redraw them
consistently (shared palette, outline weight and scale). Standard library only.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import blocks  # noqa: E402
import characters  # noqa: E402
import enemies  # noqa: E402
import menus  # noqa: E402
import misc  # noqa: E402
import ui  # noqa: E402
import scenery  # noqa: E402
import props  # noqa: E402
import progression  # noqa: E402

MODULES = [blocks, characters, enemies, misc, ui, scenery, props, menus, progression]


def main(argv):
    only = ""
    args = list(argv)
    if "--only" in args:
        i = args.index("--only")
        only = args[i + 1]
        del args[i:i + 2]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    written = []

    def out(rel, svg):
        if not rel.startswith(only):
            return
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg.text())
        written.append(rel)

    for m in MODULES:
        m.generate(out)
    print(f"{len(written)} sprites written under {os.path.normpath(root)}")


if __name__ == "__main__":
    main(sys.argv[1:])
