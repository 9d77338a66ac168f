#!/usr/bin/env python3
"""Candies and grass tufts for a level that has none (docs/levels.md).

    tools/levelgen/adornar.py FILE...        adds them in place; a level that has them is left as it is

Both are triggers (nothing collides with them), so a level's physics and its stored solutions stay as
they were. Two candies: one on the launch path a few metres out of the pouch, taken by most shots, and
one over the first structure, taken by a shot lobbed onto its roof. The tufts stand on flat free ground,
in the map's grass colour: in front of the slingshot and between and beyond the structures.
Standard library only.
"""

import json
import random
import sys

SOBRE_SUPERFICIE = (0.45, 0.3)  # a tuft's height over the ground, tall and short type
HUECO = 1.6  # no tuft this close to a block or an enemy standing on the ground
MAX_CESPED = 8

# A tint per terrain profile: the colour of the map's own grass strip.
COLOR_CESPED = {
    "pradera": [0.49, 0.85, 0.34, 1],
    "bosque_otono": [0.68, 0.7, 0.25, 1],
    "montana_nevada": [0.55, 0.78, 0.6, 1],
    "canon_desierto": [0.93, 0.78, 0.5, 1],
    "puerto_noche": [0.27, 0.5, 0.42, 1],
}


def Superficie(nivel, x):
    """The top of the ground at x (the highest collider edge over it), or None past the edges."""
    alto = None
    for borde in nivel["edgeCollider2DPoints"]:
        p = borde["colliderEdges"]
        for (x0, y0), (x1, y1) in zip(p, p[1:]):
            if min(x0, x1) <= x <= max(x0, x1) and x0 != x1:
                y = y0 + (y1 - y0) * (x - x0) / (x1 - x0)
                alto = y if alto is None else max(alto, y)
    return alto


def Plano(nivel, x):
    """The ground at x is level over a tuft's width and is the ground line, not a pit floor."""
    y = Superficie(nivel, x)
    suelo = Superficie(nivel, -30.0)
    return y is not None and all(abs(Superficie(nivel, x + dx) - y) < 0.02 for dx in (-0.5, 0.5)) and y >= suelo


def Posiciones(nivel):
    """Where the blocks, enemies and tanks stand."""
    return ([b["posicionesBloques"] for b in nivel["posicionesBloques"]] +
            [e["posicionesEnemigos"] for e in nivel["posicionesEnemigos"]] +
            [t["posicionesTanques"] for t in nivel.get("posicionesTanques", [])])


def Ocupado(nivel, x):
    cosas = Posiciones(nivel)
    agua = [(a["posicionAgua"][0], a["tamanoAgua"][0]) for a in nivel.get("areasAgua", [])]
    return any(abs(c[0] - x) < HUECO for c in cosas) or any(abs(ax - x) < w / 2 + 0.5 for ax, w in agua)


def Caramelos(nivel):
    hx, hy = nivel["posicionHonda"][:2]
    bloques = [b["posicionesBloques"] for b in nivel["posicionesBloques"]] or \
              [e["posicionesEnemigos"] for e in nivel["posicionesEnemigos"]]
    primera = min(p[0] for p in bloques)
    estructura = [p for p in bloques if p[0] < primera + 5.0]
    cima = max(p[1] for p in estructura)
    centro = sum(p[0] for p in estructura) / len(estructura)
    return [{"posicionesObjectosExtras": [round(hx + 2.4, 2), round(hy + 2.4, 2), 0], "tipoDeObjectosExtras": 0},
            {"posicionesObjectosExtras": [round(centro, 2), round(cima + 1.9, 2), 0], "tipoDeObjectosExtras": 1}]


def Cesped(nivel, color, r):
    derecha = max(p[0] for p in Posiciones(nivel))
    xs = [-5.0, -3.6, -1.2] + [x + r.uniform(-0.3, 0.3) for x in range(1, int(derecha) + 4, 3)]
    tufts = []
    for x in xs:
        if len(tufts) >= MAX_CESPED or not Plano(nivel, x) and x > 0 or Ocupado(nivel, x):
            continue
        y = Superficie(nivel, x)
        if y is None:
            continue
        tipo = len(tufts) % 2
        tufts.append({"posicionesGrassInteractive": [round(x, 2), round(y + SOBRE_SUPERFICIE[tipo], 2), 0],
                      "tipoGrassInteractive": tipo, "colorSpriteRender": color})
    return tufts


def Adornar(nivel):
    """Adds what the level lacks; returns whether it changed."""
    cambio = False
    if not nivel.get("posicionesObjectosExtras"):
        nivel["posicionesObjectosExtras"] = Caramelos(nivel)
        cambio = True
    if not nivel.get("posicionesGrassInteractives"):
        perfil = nivel["posicionesTerrainShapes"][0]["terrainShapeRender"]
        nivel["posicionesGrassInteractives"] = Cesped(nivel, COLOR_CESPED[perfil], random.Random(nivel["nivelMapa"]))
        cambio = True
    return cambio


def main(rutas):
    import levelgen  # the level files' own layout, one object a line
    for ruta in rutas:
        with open(ruta) as f:
            nivel = json.load(f)
        if Adornar(nivel):
            with open(ruta, "w") as f:
                levelgen.Escribir(nivel, f)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
