#!/usr/bin/env python3
"""Writes a copy of an SVG with every colour multiplied by a tint, the way the renderer's colour
modulation will show a tinted sprite (the grass tufts are drawn near white for this).

    python3 tools/artgen/tint.py IN.svg OUT.svg RRGGBB
"""
import re
import sys


def tinted(text, tint):
    t = [int(tint[i:i + 2], 16) for i in (0, 2, 4)]

    def mul(m):
        c = [int(m.group(1)[i:i + 2], 16) for i in (0, 2, 4)]
        return "#" + "".join(f"{round(a * b / 255):02x}" for a, b in zip(c, t))

    return re.sub(r"#([0-9a-fA-F]{6})\b", mul, text)


if __name__ == "__main__":
    src, dst, tint = sys.argv[1:4]
    with open(src, encoding="utf-8") as f:
        text = f.read()
    with open(dst, "w", encoding="utf-8") as f:
        f.write(tinted(text, tint.lstrip("#")))
