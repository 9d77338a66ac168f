#!/usr/bin/env python3
"""Puts the proven levels of a game into the tree, ordered along each map's difficulty curve.

    tools/levelgen/instalar.py --game 1 [--stage DIR]
    tools/levelgen/instalar.py --game 1 --reemplazar [--stage DIR]

Reads what tools/levelgen/probar.py kept in STAGE and writes content/juegoG/niveles/NNN.json, their two
scripts and sampled wins in tests/e2e/soluciones, content/juegoG/mapas.json (one map per 42 levels present) and
tools/levelgen/figuras/juegoG.json (the figures docs/levels.md is drawn from). Within a map, hand-made
levels keep their places; the generated ones are sorted by the solver's figure, easiest first, and every
fifth place takes an easier one (a breather). Only levels proven for a map's first nine places (taps
that still work 0.1 s early or late) or whose scripts never tap go there; where there are more levels than places, the kept ones
spread evenly over the range of difficulty.

With --reemplazar the stage holds a few levels only: each replaces the level in its own place (42·M +
K % 42) of a map's second or last third, and the generated levels of those two thirds are ordered along
the curve again, each moving with its two scripts, its sampled wins and its figures; the first third stays as it is,
and so do the places listed in --quietos (neither replaced nor moved).
With --en-su-lugar as well, nothing is re-sorted: each staged level takes its own place and every other
level stays where it is (places kept for levels built round one figure, such as game 2's mechanisms).
"""

import argparse
import json
import os
import re
import shutil
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, AQUI)
import mapas  # noqa: E402


def Facilidad(f):
    """Higher is easier: the share of grid first shots that kill, then that win."""
    return f["firstShotKills"] + 2 * f["firstShotWins"] - 0.05 * f.get("enemies", 1)


def Curva(niveles, desde):
    """Easiest first; in each run of five places ending on a fifth place of the map, the easiest of the
    five goes last: a breather after four rising levels."""
    orden = sorted(niveles, key=Facilidad, reverse=True)
    salida, k = [], 0
    while k < len(orden):
        largo = 5 - (desde + len(salida)) % 5  # places up to and including the next fifth one
        tramo = orden[k:k + largo]
        if len(tramo) == largo and largo > 1:
            tramo = tramo[1:] + tramo[:1]
        salida += tramo
        k += largo
    return salida


def Espaciados(niveles, cuantos):
    """`cuantos` of the levels, spread evenly over their range of difficulty."""
    orden = sorted(niveles, key=Facilidad, reverse=True)
    if len(orden) <= cuantos:
        return orden
    return [orden[round(i * (len(orden) - 1) / max(1, cuantos - 1))] for i in range(cuantos)]


def Ordenar(figuras):
    """Places of one map: {place: figures}; hand-made levels keep theirs."""
    fijos = {f["cand"]: f for f in figuras if f["handMade"]}
    libres = [f for f in figuras if not f["handMade"]]
    huecos_primeros = [s for s in range(9) if s not in fijos]
    huecos_resto = [s for s in range(9, 42) if s not in fijos]
    # The latest candidates for the first places come first (they pair the map's idea with a companion).
    primeros = sorted([f for f in libres if f["tapsChecked"] or not f["taps"]],
                      key=lambda f: (f["cand"] >= 126 and f["tapsChecked"], Facilidad(f)), reverse=True)
    elegidos = primeros[:len(huecos_primeros)]
    resto = Espaciados([f for f in libres if f not in elegidos], len(huecos_resto))
    plan = dict(fijos)
    for huecos, grupo in ((huecos_primeros, elegidos), (huecos_resto, resto)):
        for s, f in zip(huecos, Curva(grupo, huecos[0] if huecos else 0)):
            plan[s] = f
    return plan


def Toques(base):
    """Whether either stored script of a staged level taps (a level whose scripts never tap may take
    one of a map's first nine places: it needs no timed tap)."""
    for sufijo in ("", "_tres_estrellas"):
        if os.path.exists(base + sufijo + ".txt"):
            with open(base + sufijo + ".txt") as h:
                if any(linea.split()[1:2] == ["tap"] for linea in h):
                    return True
    return False


def Reetiquetar(texto, viejo, nuevo):
    return texto.replace(f"# {viejo}:", f"# {nuevo}:", 1)


TERCIO = 14  # a map's second third starts at this place


def Reemplazar(g, etapa, ordenar=True, quietos=frozenset()):
    """The staged levels into their places; the second and last thirds of each map re-sorted unless
    `ordenar` is false, but for the places in `quietos` (level numbers of the game), which keep their
    levels."""
    niveles = os.path.join(RAIZ, "content", f"juego{g}", "niveles")
    soluciones = os.path.join(RAIZ, "tests", "e2e", "soluciones")
    ruta_figuras = os.path.join(AQUI, "figuras", f"juego{g}.json")
    with open(ruta_figuras) as h:
        tabla = {f["level"]: f for f in json.load(h)}

    def Leer(ruta):
        with open(ruta) as h:
            return h.read()

    # Everything a place holds: its figures, its level file, its two scripts and sampled wins (all read before any write).
    plazas = {}
    for nivel, f in tabla.items():
        base = os.path.join(soluciones, f"juego{g}_{nivel:03d}")
        plazas[nivel] = (f, Leer(os.path.join(niveles, f"{nivel:03d}.json")),
                         [Leer(base + sufijo) for sufijo in (".txt", "_tres_estrellas.txt", "_muestras.json")])
    cambiados = set()
    carpeta = os.path.join(etapa, "figuras")
    for nombre in sorted(os.listdir(carpeta)):
        if not nombre.startswith(f"juego{g}_"):
            continue
        with open(os.path.join(carpeta, nombre)) as h:
            f = json.load(h)
        nivel = 42 * f["map"] + f["cand"] % 42
        if f["stored"] != "solver" or nivel not in plazas or nivel in quietos:
            continue  # a hand-made level whose search found nothing keeps its scripts
        base = os.path.join(etapa, "soluciones", f"juego{g}_{f['map']}_{f['cand']:03d}")
        f["taps"] = Toques(base)
        # A hand-made level stages only the scripts that replace its own.
        actuales = plazas[nivel][2]
        plazas[nivel] = (f, Leer(os.path.join(etapa, f"juego{g}", f"{f['map']}_{f['cand']:03d}.json")),
                         [Leer(base + sufijo) if os.path.exists(base + sufijo) else actual
                          for sufijo, actual in zip((".txt", "_tres_estrellas.txt", "_muestras.json"), actuales)])
        cambiados.add(nivel)
    for mapa in sorted({n // 42 for n in plazas}):
        primeros = sorted(n for n in plazas if n // 42 == mapa and (n % 42 < TERCIO or not ordenar))
        lugares = sorted(n for n in plazas
                         if n // 42 == mapa and n % 42 >= TERCIO and ordenar and n not in quietos)
        orden = Curva([dict(plazas[n][0], _de=n) for n in lugares], TERCIO)
        for nuevo, f in list(zip(primeros, [dict(plazas[n][0], _de=n) for n in primeros])) + list(zip(lugares, orden)):
            _, texto, guiones = plazas[f.pop("_de")]
            viejo, etiqueta = f["label"], f"{mapa + 1}-{nuevo % 42 + 1}"
            with open(os.path.join(niveles, f"{nuevo:03d}.json"), "w") as h:
                h.write(texto.replace(f'"nivelMapa": "{viejo}"', f'"nivelMapa": "{etiqueta}"'))
            for sufijo, guion in zip((".txt", "_tres_estrellas.txt", "_muestras.json"), guiones):
                with open(os.path.join(soluciones, f"juego{g}_{nuevo:03d}{sufijo}"), "w") as h:
                    # The first line names the level, whatever label it was stored under.
                    h.write(re.sub(r"^# [^:\n]*:", f"# {etiqueta}:", guion, count=1))
            f.update({"level": nuevo, "label": etiqueta})
            tabla[nuevo] = f
    with open(ruta_figuras, "w") as h:
        h.write("[\n" + ",\n".join(json.dumps(tabla[n], sort_keys=True) for n in sorted(tabla)) + "\n]\n")
    print(f"game {g}: {len(cambiados)} levels replaced" + (f", {len(plazas)} places re-sorted" if ordenar else ""))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", type=int, choices=(1, 2), required=True)
    ap.add_argument("--stage", default=os.path.join(RAIZ, "build", "levelgen"))
    ap.add_argument("--reemplazar", action="store_true",
                    help="the staged levels replace those in their places; the later two thirds are re-sorted")
    ap.add_argument("--en-su-lugar", action="store_true",
                    help="with --reemplazar: re-sort nothing, every other level keeps its place")
    ap.add_argument("--quietos", default="",
                    help="with --reemplazar: level numbers (0-based, of the game) that keep their places and levels")
    a = ap.parse_args()
    g = a.game
    if a.reemplazar:
        Reemplazar(g, a.stage, ordenar=not a.en_su_lugar,
                   quietos=frozenset(int(x) for x in a.quietos.split(",") if x))
        return 0
    figuras = []
    carpeta = os.path.join(a.stage, "figuras")
    for nombre in sorted(os.listdir(carpeta)):
        if nombre.startswith(f"juego{g}_"):
            with open(os.path.join(carpeta, nombre)) as f:
                figuras.append(json.load(f))
    por_mapa = {}
    for f in figuras:
        por_mapa.setdefault(f["map"], []).append(f)
    completos = 0
    while completos in por_mapa and len(por_mapa[completos]) >= 42:
        completos += 1
    niveles = os.path.join(RAIZ, "content", f"juego{g}", "niveles")
    soluciones = os.path.join(RAIZ, "tests", "e2e", "soluciones")
    leer = {}
    for f in figuras:
        with open(os.path.join(a.stage, f"juego{g}", f"{f['map']}_{f['cand']:03d}.json")) as h:
            leer[(f["map"], f["cand"])] = h.read()
        f["taps"] = Toques(os.path.join(a.stage, "soluciones", f"juego{g}_{f['map']}_{f['cand']:03d}"))
    tabla = []
    for mapa in range(completos):
        plan = Ordenar(por_mapa[mapa])
        for slot in sorted(plan):
            f = dict(plan[slot])
            nuevo = 42 * mapa + slot
            etiqueta = f"{mapa + 1}-{slot + 1}"
            texto = leer[(mapa, f["cand"])].replace(f'"nivelMapa": "{f["label"]}"', f'"nivelMapa": "{etiqueta}"')
            with open(os.path.join(niveles, f"{nuevo:03d}.json"), "w") as h:
                h.write(texto)
            for sufijo in ("", "_tres_estrellas", "_muestras"):
                ext = ".json" if sufijo == "_muestras" else ".txt"
                origen = os.path.join(a.stage, "soluciones", f"juego{g}_{mapa}_{f['cand']:03d}{sufijo}{ext}")
                destino = os.path.join(soluciones, f"juego{g}_{nuevo:03d}{sufijo}{ext}")
                if os.path.exists(origen):
                    with open(origen) as h:
                        guion = Reetiquetar(h.read(), f["label"], etiqueta)
                    with open(destino, "w") as h:
                        h.write(guion)
            f.update({"level": nuevo, "label": etiqueta})
            tabla.append(f)
    mapas.EscribirMapas(os.path.join(RAIZ, "content", f"juego{g}", "mapas.json"), g, max(1, completos))
    os.makedirs(os.path.join(AQUI, "figuras"), exist_ok=True)
    with open(os.path.join(AQUI, "figuras", f"juego{g}.json"), "w") as h:
        h.write("[\n" + ",\n".join(json.dumps(f, sort_keys=True) for f in tabla) + "\n]\n")
    print(f"game {g}: {completos} maps, {len(tabla)} levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
