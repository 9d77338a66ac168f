#!/usr/bin/env python3
"""Prints a scene file for resortera-svgsheet: a mock level that shows the sprites together at
their intended world sizes (background, grass, terrain, slingshot, characters, a tower, enemies).

    python3 tools/artgen/mock_level.py MAP [PPM LEFT BOTTOM] [CANVAS_WIDTH] > scene.txt
    resortera-svgsheet scene scene.txt mock.png      (run from the repository root)
"""
import math
import os
import sys

from tint import tinted

P = "assets/sprites/"
# the level tint of the grass tufts per map; the renderer multiplies it into their near-white picture
GRASS_TINT = dict(pradera="8ee05a", bosque_otono="f0a040", montana_nevada="dff0ff", canon_desierto="e8c890",
                  puerto_noche="6fae7a")


def grass_file(m, kind):
    """A tinted copy of the tuft under $ARTCHECK_OUT (the scene tool cannot tint), else the plain one."""
    src = f"{P}cesped/cesped_{kind}.svg"
    out_dir = os.environ.get("ARTCHECK_OUT")
    if not out_dir:
        return src
    dst = os.path.join(out_dir, f"cesped_{kind}_{m}.svg")
    with open(src, encoding="utf-8") as f, open(dst, "w", encoding="utf-8") as g:
        g.write(tinted(f.read(), GRASS_TINT[m]))
    return dst


def main(argv):
    m = argv[0] if argv else "pradera"
    ppm, left, bottom = (float(v) for v in argv[1:4]) if len(argv) >= 4 else (96.0, -3.0, -1.2)
    cw = int(argv[4]) if len(argv) > 4 else 1920
    out = [f"canvas {cw} 1080 128 128 128", f"view {ppm} {left} {bottom}"]

    def sp(f, x, y, w, h, deg=0.0, a=1.0):
        path = f if f.startswith(("/", ".", "build", P)) else P + f
        out.append(f"sprite {path} {x:.3f} {y:.3f} {w:.3f} {h:.3f} {deg:.1f} {a}")

    # the backdrop covers the view, bottom-anchored
    bw = cw / ppm
    sp(f"fondos/{m}.svg", left + bw / 2, bottom + bw * 9 / 32, bw, bw * 9 / 16)
    for k in range(6):
        sp(f"fondos/{m}_cesped.svg", -10 + 5 + k * 10, 0.3, 10, 1.0)
    out.append(f"tile {P}terreno/{m}_relleno.svg -10 -3 40 0 2.56 2.56")
    x, i = -10.0, 0
    while x < 40:
        sp(f"terreno/{m}_borde{1 if i % 3 == 2 else 0}.svg", x + 1.28, 0, 2.56, 0.64)
        x, i = x + 2.56, i + 1

    # slingshot pulled back, drawn in the game's layer order
    sx, sy = 0.0, 0.8
    tie_l, tie_r = (sx - 0.25, sy + 0.55), (sx + 0.25, sy + 0.55)
    pull = (sx - 0.9, sy + 0.2)

    def band(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        sp("honda/banda.svg", (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, math.hypot(dx, dy), 0.08, math.degrees(math.atan2(dy, dx)))

    sp("honda/marco_atras.svg", sx, sy, 0.8, 1.6)
    band(tie_r, (pull[0] + 0.05, pull[1]))
    sp("honda/bolsa.svg", pull[0] - 0.05, pull[1] - 0.05, 0.48, 0.24, -20)
    sp("personajes/0_cuerpo.svg", pull[0], pull[1] + 0.1, 0.62, 0.62)
    sp("personajes/0_ojos_vuelo.svg", pull[0], pull[1] + 0.1, 0.62, 0.62)
    band(tie_l, (pull[0] - 0.1, pull[1] - 0.05))
    sp("honda/marco_delante.svg", sx, sy, 0.8, 1.6)
    for k, t in enumerate((2, 3, 5)):
        qx = sx - 1.2 - k * 0.75
        sp(f"personajes/{t}_cuerpo.svg", qx, 0.27, 0.62, 0.62)
        sp(f"personajes/{t}_ojos_idle.svg", qx, 0.27, 0.62, 0.62)
    # preview dots and a character in flight
    for k in range(14):
        t = k * 0.07
        sp("honda/punto_trayectoria.svg", sx + 0.4 + 10 * t, sy + 0.7 + 11 * t - 9 * t * t, 0.14, 0.14)
    sp("personajes/4_cuerpo.svg", 5.2, 4.6, 0.62, 0.62, -15)
    sp("personajes/4_ojos_vuelo.svg", 5.2, 4.6, 0.62, 0.62, -15)

    def blk(f, bx, by, w, h, deg=0.0):
        sp(f"bloques/{f}.svg", bx, by, w, h, deg)

    blk("piedra_tablon_largo", 12, 0.12, 2.4, 0.24)
    blk("madera_tablon_corto", 11.0, 0.84, 1.2, 0.24, 90)
    blk("madera_tablon_corto", 13.0, 0.84, 1.2, 0.24, 90)
    blk("vidrio_cuadrado", 12, 0.54, 0.6, 0.6)
    blk("madera_tablon_largo", 12, 1.56, 2.4, 0.24)
    blk("vidrio_cuadrado_roto", 11.3, 1.98, 0.6, 0.6)
    blk("piedra_cuadrado", 12.7, 1.98, 0.6, 0.6)
    blk("vidrio_tablon_corto", 12, 2.4, 1.2, 0.24)
    blk("madera_triangulo", 12, 2.82, 0.6, 0.6)
    blk("piedra_triangulo", 9.6, 0.3, 0.6, 0.6)
    blk("madera_circulo", 14.8, 0.3, 0.6, 0.6)
    blk("madera_cuadrado", 15.8, 0.3, 0.6, 0.6)
    blk("piedra_circulo_roto", 15.8, 0.9, 0.6, 0.6)

    def enemy(n, ex, ybottom):
        d = (0.45, 0.55, 0.70)[n]
        box = d + 0.12
        cy = ybottom + d / 2
        sp(f"enemigos/enemigo{n}_cuerpo.svg", ex, cy, box, box)
        sp(f"enemigos/enemigo{n}_ojos_abiertos.svg", ex, cy, box, box)
        r = d / 2 - 0.0125
        sp("enemigos/ramo.svg", ex + 0.72 * r, cy - 0.5 * r + 0.115, 0.28, 0.38, -10)

    enemy(1, 12, 0.84)
    enemy(0, 12, 3.12)
    enemy(2, 16.7, 0.0)
    # props, at half their world size like the rest of this mock
    for gx, kind in ((2.6, "alto"), (3.3, "bajo"), (8.6, "bajo"), (18.6, "alto")):
        sp(grass_file(m, kind), gx, 0.2 if kind == "alto" else 0.125, 0.6, 0.4 if kind == "alto" else 0.25)
    sp("globos/globo_rojo.svg", 9.9, 3.6, 0.45, 0.6, 6)
    sp("globos/globo_azul.svg", 10.5, 3.9, 0.45, 0.6, -5)
    sp("tanques/tanque.svg", 14.0, 0.325, 0.5, 0.65)
    sp("tanques/tanque_hinchado.svg", 17.9, 0.325, 0.5, 0.65)
    sp("coleccionables/brillo.svg", 7.6, 3.2, 0.8, 0.8, 15)
    sp("coleccionables/caramelo_rosa.svg", 7.6, 3.2, 0.4, 0.4)
    sp("coleccionables/brillo.svg", 15.9, 3.9, 0.8, 0.8, 40)
    sp("coleccionables/caramelo_azul.svg", 15.9, 3.9, 0.4, 0.4)
    sp("particulas/humo.svg", 14.6, 2.2, 0.8, 0.8, 0, 0.9)
    sp("particulas/estrella_chispa.svg", 14.2, 2.7, 0.35, 0.35)
    sp("particulas/estrella_chispa.svg", 15.1, 2.9, 0.25, 0.25)
    print("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1:])
