#!/usr/bin/env python3
"""Fairness of the shipped levels: what they do with no shot, and how chaotic their wins are.

    tools/levelgen/justicia.py [--game G] [--parallel 6] [--write]

For every level: with no shot for 120 s nothing dies and nothing breaks (score stays 0), and the world is
at rest by 5 s; and of the ±0.1° neighbours of its sampled winning sequences (`Muestras`) at most 20 %
lose. Prints the figures per map; `--write` stores each level's samples as
tests/e2e/soluciones/juegoG_LLL_muestras.json, which the CI check (`NivelesJustos`) replays.
Standard library only.
"""

import argparse
import concurrent.futures
import importlib.util
import json
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
_spec = importlib.util.spec_from_file_location("solver", os.path.join(RAIZ, "tools", "solver", "solver.py"))
solver = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(solver)

SOLUCIONES = os.path.join(RAIZ, "tests", "e2e", "soluciones")
QUIETO = 120.0  # seconds with no shot in which nothing may die or break
REPOSO = 5.0  # the level is at rest by this game-loop time
PASO = 0.1  # degrees: a neighbour of a winning sequence has one shot's aim off by this much
PERDIDAS = 0.2  # at most this share of the neighbours may lose
MUESTRAS_REJILLA = 4  # grid first shots that win, spread over the winners, sampled besides the solutions


def Quieto(juego, nivel):
    return {"game": juego, "level": nivel, "shots": [], "seconds": QUIETO}


def Vecinos(tiros):
    """The neighbours of a winning sequence: each shot in turn aimed 0.1° lower and higher."""
    return [[dict(t, angle=round(t["angle"] + d, 4)) if i == k else t for i, t in enumerate(tiros)]
            for k in range(len(tiros)) for d in (-PASO, PASO)]


def QuietoBien(r):
    """Nothing died, nothing broke and the world came to rest in time."""
    return not r["kills"] and r["score"] == 0 and r["settledAt"] is not None and r["settledAt"] <= REPOSO


def Muestras(guardadas, rejilla):
    """The winning sequences a level is judged on: its stored solutions and up to four winning first
    shots of the difficulty grid, spread evenly over the grid's winners (`rejilla`: batch shots)."""
    paso = max(1, len(rejilla) // MUESTRAS_REJILLA)
    return [list(g) for g in guardadas] + [[t] for t in rejilla[::paso][:MUESTRAS_REJILLA]]


def Guardadas(juego, indice):
    """The stored scripts of a level as batch shots."""
    guiones = []
    for sufijo in ("", "_tres_estrellas"):
        tiros = []
        with open(os.path.join(SOLUCIONES, f"juego{juego}_{indice:03d}{sufijo}.txt")) as f:
            for linea in f:
                c = linea.split()
                if len(c) == 4 and c[1] == "shoot":
                    tiros.append({"t": float(c[0]), "angle": float(c[2]), "pull": float(c[3])})
                elif len(c) == 2 and c[1] == "tap" and tiros:
                    tiros[-1]["tap"] = round(float(c[0]) - tiros[-1]["t"], 4)
        guiones.append(tiros)
    return guiones


def Lote(ev, trabajos):
    """Runs batch jobs on the evaluator's processes, results in job order."""
    n = max(1, min(ev.trabajadores, len(trabajos)))
    with concurrent.futures.ThreadPoolExecutor(n) as pool:
        partes = list(pool.map(ev._lote, range(n), [trabajos[i::n] for i in range(n)]))
    r = [None] * len(trabajos)
    for i, parte in enumerate(partes):
        for j, x in enumerate(parte):
            r[i + j * n] = x
    return r


def Juzgar(ev, juego, nivel, muestras):
    """(quiet run result, neighbours played, neighbours lost) of one level."""
    vecinos = [v for m in muestras for v in Vecinos(m)]
    trabajos = [Quieto(juego, nivel)] + [{"game": juego, "level": nivel, "seconds": solver.SEGUNDOS,
                                          "hondaLevel": 1, "shots": v} for v in vecinos]
    r = Lote(ev, trabajos)
    return r[0], len(vecinos), sum(not solver.Gana(x) for x in r[1:])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", type=int, choices=(1, 2))
    ap.add_argument("--parallel", type=int, default=6)
    ap.add_argument("--write", action="store_true")
    a = ap.parse_args()
    ev = solver.Evaluador(os.path.join(RAIZ, "build", "release", "resortera"), a.parallel, 1,
                          os.path.join(RAIZ, "content"))
    rejilla = [solver.Tiro(0, s) for s in solver.Opciones(0, solver.ANGULOS_FIJOS, solver.TIRONES_FIJOS)]
    for juego in ([a.game] if a.game else [1, 2]):
        carpeta = os.path.join(RAIZ, "content", f"juego{juego}", "niveles")
        niveles = sorted(int(f[:3]) for f in os.listdir(carpeta) if f.endswith(".json"))
        trabajos = [{"game": juego, "level": n, "seconds": solver.SEGUNDOS, "hondaLevel": 1, "shots": [t]}
                    for n in niveles for t in rejilla]
        r = Lote(ev, trabajos)
        por_mapa = {}
        for k, n in enumerate(niveles):
            ganan = [t for t, x in zip(rejilla, r[k * len(rejilla):(k + 1) * len(rejilla)]) if solver.Gana(x)]
            muestras = Muestras(Guardadas(juego, n), ganan)
            quieto, jugados, perdidos = Juzgar(ev, juego, n, muestras)
            m = por_mapa.setdefault(n // 42, {"levels": 0, "quietFails": 0, "restFails": 0, "chaotic": 0,
                                               "neighbours": 0, "lost": 0, "fails": []})
            m["levels"] += 1
            etiqueta = f"{n // 42 + 1}-{n % 42 + 1}"
            if quieto["kills"] or quieto["score"]:
                m["quietFails"] += 1
                m["fails"].append(etiqueta + " quiet")
            elif quieto["settledAt"] is None or quieto["settledAt"] > REPOSO:
                m["restFails"] += 1
                m["fails"].append(etiqueta + " rest")
            if perdidos > PERDIDAS * jugados:
                m["chaotic"] += 1
                m["fails"].append(f"{etiqueta} {perdidos}/{jugados}")
            m["neighbours"] += jugados
            m["lost"] += perdidos
            if a.write:
                with open(os.path.join(SOLUCIONES, f"juego{juego}_{n:03d}_muestras.json"), "w") as f:
                    json.dump(muestras, f)
                    f.write("\n")
        for mapa, m in sorted(por_mapa.items()):
            print(json.dumps({"game": juego, "map": mapa + 1, **m}), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
