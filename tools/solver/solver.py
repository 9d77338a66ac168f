#!/usr/bin/env python3
"""Searches shots that win a level, with the game's own search (resortera --solve, docs/solver.md).

    tools/solver/solver.py --game 1 --level 5 [--out OUT] [--workers N] [--binary PATH] [--content DIR]

Writes OUT/juegoG_LLL.txt (a winning solution) and OUT/juegoG_LLL_tres_estrellas.txt (a solution that
scores at least 50000) as script files, and prints the level's figures as one JSON object. With
--content, the level is read from that content folder and played from it.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TRES_ESTRELLAS = 50000
PRIMER_TIRO = 2.0  # the first character sits in the pouch at 1.4 s and physics runs from 1.6 s
ENTRE_TIROS = 4.0  # the next character is in the pouch 2.2 s after a launch; let the world settle
SEGUNDOS = 24.0
# The fixed grid of the difficulty figures: every launch elevation of the cone, every useful pull.
ANGULOS_FIJOS = [a * 5.0 for a in range(14)]  # 0..65
TIRONES_FIJOS = [1.6 + 0.1 * i for i in range(12)]  # 1.6..2.7
TOQUES = [0.3, 0.6, 0.9, 1.2, 1.6]  # tap delays tried for characters with an ability
ROBUSTEZ = [(da, dp) for da in (-0.25, 0.0, 0.25) for dp in (-0.02, 0.0, 0.02) if da or dp]


class Evaluador:
    """Runs jobs through `resortera --batch`, one process per worker, each with its own world."""

    def __init__(self, binario, trabajadores, nivel_honda, contenido):
        self.binario = binario
        self.contenido = contenido  # the levels are played from the folder whose queue was read
        self.trabajadores = trabajadores
        self.nivel_honda = nivel_honda
        self.carpeta = tempfile.TemporaryDirectory(prefix="resortera-solver-")
        self.evaluados = 0

    def _lote(self, indice, trabajos):
        base = os.path.join(self.carpeta.name, f"lote{indice}")
        with open(base + ".jsonl", "w") as f:
            for t in trabajos:
                f.write(json.dumps(t) + "\n")
        datos = base + "-datos"
        os.makedirs(datos, exist_ok=True)
        subprocess.run([self.binario, "--headless", "--batch", base + ".jsonl", "--results",
                        base + ".out", "--data-dir", datos, "--content-dir", self.contenido], check=True)
        with open(base + ".out") as f:
            return [json.loads(linea) for linea in f]

    def evaluar(self, juego, nivel, secuencias):
        """One result per shot sequence (a list of (angle, pull, tap or None))."""
        trabajos = [{"game": juego, "level": nivel, "seconds": SEGUNDOS, "hondaLevel": self.nivel_honda,
                     "shots": [Tiro(i, s) for i, s in enumerate(sec)]} for sec in secuencias]
        if not trabajos:
            return []
        n = max(1, min(self.trabajadores, len(trabajos)))
        trozos = [trabajos[i::n] for i in range(n)]
        with concurrent.futures.ThreadPoolExecutor(n) as pool:
            partes = list(pool.map(self._lote, range(n), trozos))
        resultados = [None] * len(trabajos)
        for i, parte in enumerate(partes):
            for j, r in enumerate(parte):
                resultados[i + j * n] = r
        self.evaluados += len(trabajos)
        return resultados


def Tiro(i, s):
    angulo, tiron, toque = s
    t = {"t": PRIMER_TIRO + ENTRE_TIROS * i, "angle": angulo, "pull": tiron}
    if toque is not None:
        t["tap"] = toque
    return t


def Gana(r):
    return r["result"] == "won"


def Clave(r):
    """Ranks partial results: kills first, then score."""
    return (len(r["kills"]), r["score"])


def Script(secuencia, comentario):
    lineas = [f"# {comentario}"]
    for i, s in enumerate(secuencia):
        t = Tiro(i, s)
        lineas.append(f"{t['t']!r} shoot {t['angle']!r} {t['pull']!r}")
        if "tap" in t:
            lineas.append(f"{t['t'] + t['tap']!r} tap")
    return "\n".join(lineas) + "\n"


def Opciones(tipo, angulos, tirones):
    toques = [None] + (TOQUES if tipo != 0 else [])
    return [(round(a, 4), round(p, 4), k) for a in angulos for p in tirones for k in toques]


def Refinar(tipo, s):
    a0, p0, k0 = s
    angulos = [a0 + d * 0.5 for d in range(-4, 5)]
    tirones = [p0 + d * 0.03 for d in range(-3, 4)]
    toques = [k0] if k0 is None else [max(0.05, k0 + d) for d in (-0.15, 0.0, 0.15)]
    return [(round(min(65, max(0, a)), 4), round(min(2.7, max(1.45, p)), 4), k)
            for a in angulos for p in tirones for k in toques]


def Robusta(ev, juego, nivel, secuencia):
    """Still wins with every shot's aim off by 0.25 degrees and its pull by 0.02, one way or another."""
    variantes = [[(a + da, p + dp, k) for (a, p, k) in secuencia] for da, dp in ROBUSTEZ]
    return all(Gana(r) for r in ev.evaluar(juego, nivel, variantes))


def Resolver(ev, juego, nivel, tipos, haz):
    """Beam search over shot sequences, up to the queue's length. Returns (wins, three-star wins)."""
    ganadoras, tres = [], []
    frente = [[]]
    for profundidad, tipo in enumerate(tipos):
        candidatas = []
        for prefijo in frente:
            candidatas += [prefijo + [s] for s in Opciones(tipo, ANGULOS_FIJOS, TIRONES_FIJOS)]
        resultados = ev.evaluar(juego, nivel, candidatas)
        # Refinement around the most promising shots of this depth.
        mejores = sorted(zip(candidatas, resultados), key=lambda cr: Clave(cr[1]), reverse=True)[:haz]
        finas = [sec[:-1] + [s] for sec, _ in mejores for s in Refinar(tipo, sec[-1])]
        candidatas += finas
        resultados += ev.evaluar(juego, nivel, finas)
        for sec, r in zip(candidatas, resultados):
            if Gana(r):
                ganadoras.append((r["score"], sec))
                if r["score"] >= TRES_ESTRELLAS:
                    tres.append((r["score"], sec))
        if tres:
            break
        frente = [sec for sec, r in sorted(zip(candidatas, resultados), key=lambda cr: Clave(cr[1]),
                                           reverse=True) if not Gana(r)][:haz]
        if profundidad + 1 < len(tipos) and not frente:
            break
    ganadoras.sort(key=lambda x: (len(x[1]), -x[0]))
    tres.sort(key=lambda x: (len(x[1]), -x[0]))
    return ganadoras, tres


def Elegir(ev, juego, nivel, soluciones):
    """The first robust solution, else the first one; with its robustness."""
    for _, sec in soluciones[:12]:
        if Robusta(ev, juego, nivel, sec):
            return sec, True
    return (soluciones[0][1], False) if soluciones else (None, False)


def Dificultad(ev, juego, nivel, tipo):
    primeros = [[s] for s in Opciones(0, ANGULOS_FIJOS, TIRONES_FIJOS)]
    r = ev.evaluar(juego, nivel, primeros)
    return {"firstShotWins": sum(Gana(x) for x in r) / len(r),
            "firstShotKills": sum(len(x["kills"]) > 0 for x in r) / len(r),
            "grid": len(r)}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", type=int, choices=(1, 2), required=True)
    ap.add_argument("--level", type=int, required=True)
    ap.add_argument("--out", default=".")
    ap.add_argument("--workers", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--binary", default=os.path.join(RAIZ, "build", "release", "resortera"))
    ap.add_argument("--content", default=os.path.join(RAIZ, "content"))
    ap.add_argument("--honda-level", type=int, default=1, choices=(1, 2, 3, 4))
    a = ap.parse_args()

    # The search itself is the game's (resortera --solve, the same one --check-level and the editor
    # use); the functions above stay for tools/levelgen, which searches deeper on folders of its own.
    r = subprocess.run([a.binary, "--solve", "--game", str(a.game), "--level", str(a.level),
                        "--solutions", a.out, "--workers", str(a.workers), "--honda-level",
                        str(a.honda_level), "--content-dir", a.content], stdout=subprocess.PIPE, text=True)
    if r.returncode == 2:
        return 2
    figuras = {"game": a.game, "level": a.level}
    figuras.update(json.loads(r.stdout))
    print(json.dumps(figuras))
    return r.returncode


if __name__ == "__main__":
    sys.exit(main())
