#!/usr/bin/env python3
"""Lengthens the character queues of the shipped levels: from a map's eighth place on, a generated level
hands out four or five characters (docs/levels.md, "Stars").

    tools/levelgen/cola.py --game G [--salvo N,N,...]

The stored solutions win within three launches, so a precise player still three-stars a level; a
typical player who misses needs the fourth or fifth character, and a kill from the fourth launch on
counts half of its share, which brings the win under 50000 (two stars or one). The characters are put
at the end of the shooting order, 1.1 m further left in the queue, so the shots of the stored solutions
and their physics stay the same (CI replays them). The hand-made levels keep their queues (each teaches
with the characters it has), and so do the levels listed in --salvo (level numbers of the game).
"""

import argparse
import json
import math
import os
import random
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, AQUI)
import levelgen  # noqa: E402
import probar  # noqa: E402

DESDE = 7  # 0-based place within the map: the eighth level
ENTRE = 1.1  # metres between two waiting characters


def BordeIzquierdo(nivel):
    """World x of the left edge of the level's framed view at 16:9."""
    alto = 10 * math.tan(math.radians(nivel["sizeCamera"] / 2))
    return nivel["posicionCamara"][0] - alto * 16 / 9


def Alargar(nivel, juego, indice):
    """Adds characters at the end of the shooting order until the queue holds four or five; returns the
    types added (none where the queue is long enough or a new one would stand outside the view)."""
    cola = nivel["posicionesPersonajes"]
    r = random.Random(juego * 1000 + indice)
    objetivo = 5 if r.random() < 0.45 else 4
    tipos = levelgen.PALETAS[juego][indice // 42]["personajes"]
    nuevos = []
    while len(cola) < objetivo:
        x, y = cola[0]["posicionPersonaje"]
        x = round(x - ENTRE, 2)
        if x < BordeIzquierdo(nivel) + 0.8:
            break
        tipo = r.choice(tipos) if r.random() < 0.6 else 0
        # The queue is shot from the end of the list: the first entry is the last to fly.
        cola.insert(0, {"posicionPersonaje": [x, y], "tipoPersonaje": tipo})
        nuevos.append(tipo)
    return nuevos


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", type=int, choices=(1, 2), required=True)
    ap.add_argument("--salvo", default="", help="level numbers (0-based, of the game) left as they are")
    a = ap.parse_args()
    salvo = {int(x) for x in a.salvo.split(",") if x}
    carpeta = os.path.join(RAIZ, "content", f"juego{a.game}", "niveles")
    ruta_figuras = os.path.join(AQUI, "figuras", f"juego{a.game}.json")
    with open(ruta_figuras) as h:
        tabla = {f["level"]: f for f in json.load(h)}
    cambiados = 0
    for nombre in sorted(os.listdir(carpeta)):
        indice = int(nombre[:3])
        hecho_a_mano = indice < probar.HECHOS_A_MANO[a.game]
        if indice % 42 < DESDE or hecho_a_mano or indice in salvo:
            continue
        ruta = os.path.join(carpeta, nombre)
        with open(ruta) as h:
            nivel = json.load(h)
        if not Alargar(nivel, a.game, indice):
            continue
        with open(ruta, "w") as h:
            levelgen.Escribir(nivel, h)
        if indice in tabla:
            tabla[indice]["queue"] = [p["tipoPersonaje"] for p in reversed(nivel["posicionesPersonajes"])]
        cambiados += 1
    with open(ruta_figuras, "w") as h:
        h.write("[\n" + ",\n".join(json.dumps(tabla[n], sort_keys=True) for n in sorted(tabla)) + "\n]\n")
    print(f"game {a.game}: {cambiados} queues lengthened")
    return 0


if __name__ == "__main__":
    sys.exit(main())
