#!/usr/bin/env python3
"""A model player: how many tries a typical player needs per level, and with how many stars it wins.

    tools/levelgen/jugador.py [--game G] [--players 64] [--parallel 6] [--out FILE] [--svg FILE]

The player knows the good shots (the level's stored winning solution, which needs at most three
launches) and aims at them with an error: Gaussian, 3° and 0.12 of pull at its first level, shrinking
by 2 % with every level it has played in the game and by a quarter with every try of the same level
(practice). A tap is late or early by a spread of its own per character (an ability that acts at
once asks for a finer tap than one that acts late). Past the solution's shots it shoots its remaining
characters at the solution's last shot, aimed the same way. A try ends when the level is won or the
queue is spent; after six failed tries the level counts six. Each player has its own random source,
seeded by its number and the level, so the figures are the same run after run.

Prints one JSON object per map (mean tries per level, the share of players that win within six tries,
the share of the wins with fewer than three stars) and writes the figures per level to FILE; --svg
draws the mean tries per level, one panel per map. Standard library only.
"""

import argparse
import importlib.util
import json
import os
import random
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, AQUI)
import justicia  # noqa: E402

_spec = importlib.util.spec_from_file_location("solver", os.path.join(RAIZ, "tools", "solver", "solver.py"))
solver = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(solver)

ERROR_ANGULO = 3.0  # degrees, at the first level of a game
ERROR_TIRON = 0.12
POR_NIVEL = 0.98  # the error left after each level played
POR_INTENTO = 0.75  # the error left after each try of the same level
INTENTOS = 6
JUGADORES = 64  # players per level
# The spread of a tap's timing per character type (seconds): the faster the ability acts, the finer.
TOQUE = {1: 0.10, 2: 0.08, 3: 0.12, 4: 0.06, 5: 0.10, 6: 0.08}


def Intento(r, solucion, tipos, error):
    """The shots of one try: the solution's, then the rest of the queue at its last one, all aimed
    with the error (a factor of the first level's)."""
    tiros = []
    for i, tipo in enumerate(tipos):
        s = solucion[min(i, len(solucion) - 1)]
        t = {"t": solver.PRIMER_TIRO + solver.ENTRE_TIROS * i,
             "angle": round(min(65.0, max(0.0, s["angle"] + r.gauss(0, ERROR_ANGULO * error))), 3),
             "pull": round(min(2.7, max(1.45, s["pull"] + r.gauss(0, ERROR_TIRON * error))), 3)}
        if "tap" in s and tipo in TOQUE:
            t["tap"] = round(max(0.05, s["tap"] + r.gauss(0, TOQUE[tipo])), 3)
        tiros.append(t)
    return tiros


def Nivel(ev, juego, nivel, orden, jugadores):
    """Figures of one shipped level: mean tries, share of players that win, wins and wins below three
    stars."""
    with open(os.path.join(RAIZ, "content", f"juego{juego}", "niveles", f"{nivel:03d}.json")) as f:
        tipos = [p["tipoPersonaje"] for p in reversed(json.load(f)["posicionesPersonajes"])]
    return Jugar(ev, juego, nivel, tipos, justicia.Guardadas(juego, nivel)[0], orden, jugadores)


def Jugar(ev, juego, nivel, tipos, solucion, orden, jugadores, semilla=None):
    """The figures of `Nivel` for level `nivel` of the evaluator's content, its queue `tipos` (in
    shooting order) and its winning solution (batch shots), played as the `orden`-th level of the game.
    The players' random sources are seeded by `semilla` (the level by default)."""
    semilla = nivel if semilla is None else semilla
    rs = [random.Random(juego * 1000003 + semilla * 1009 + p) for p in range(jugadores)]
    intentos = [INTENTOS] * jugadores
    estrellas = [0] * jugadores
    pendientes = list(range(jugadores))
    for k in range(INTENTOS):
        if not pendientes:
            break
        error = POR_NIVEL ** orden * POR_INTENTO ** k
        trabajos = [{"game": juego, "level": nivel, "hondaLevel": 1, "seconds": solver.SEGUNDOS + 4 * len(tipos),
                     "shots": Intento(rs[p], solucion, tipos, error)} for p in pendientes]
        resultados = justicia.Lote(ev, trabajos)
        siguen = []
        for p, x in zip(pendientes, resultados):
            if solver.Gana(x):
                intentos[p], estrellas[p] = k + 1, x["stars"]
            else:
                siguen.append(p)
        pendientes = siguen
    ganan = [e for e in estrellas if e > 0]
    return {"game": juego, "level": nivel, "label": f"{nivel // 42 + 1}-{nivel % 42 + 1}",
            "meanTries": sum(intentos) / jugadores, "wins": len(ganan) / jugadores,
            "firstTry": sum(i == 1 and e > 0 for i, e in zip(intentos, estrellas)) / jugadores,
            "winners": len(ganan), "belowThreeStars": sum(e < 3 for e in ganan)}


def Dibujo(figuras):
    """One panel per map: mean tries per level (1 at the bottom, six at the top), thirds dashed."""
    mapas = sorted({(f["game"], f["level"] // 42) for f in figuras})
    ancho, alto_panel, margen = 1200, 180, 40
    partes = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{ancho}" height="{alto_panel * len(mapas)}" '
              f'viewBox="0 0 {ancho} {alto_panel * len(mapas)}"><rect width="100%" height="100%" fill="white"/>']
    for i, (juego, mapa) in enumerate(mapas):
        y0 = i * alto_panel
        puntos = sorted((f["level"] % 42, f["meanTries"]) for f in figuras
                        if f["game"] == juego and f["level"] // 42 == mapa)

        def X(k):
            return margen + k * (ancho - 2 * margen) / 41

        def Y(v):
            return y0 + alto_panel - 25 - (v - 1) * (alto_panel - 50) / (INTENTOS - 1)

        partes.append(f'<text x="{margen}" y="{y0 + 18}" font-family="sans-serif" font-size="15">game {juego}, '
                      f'map {mapa + 1}: mean tries of the model player per level (1 to {INTENTOS})</text>')
        for v in range(1, INTENTOS + 1):
            partes.append(f'<line x1="{margen}" x2="{ancho - margen}" y1="{Y(v):.1f}" y2="{Y(v):.1f}" '
                          f'stroke="#ddd"/>')
        for k in (14, 28):
            partes.append(f'<line x1="{X(k - 0.5):.1f}" x2="{X(k - 0.5):.1f}" y1="{Y(INTENTOS):.1f}" '
                          f'y2="{Y(1):.1f}" stroke="#888" stroke-dasharray="4 4"/>')
        camino = " ".join(f"{X(k):.1f},{Y(v):.1f}" for k, v in puntos)
        partes.append(f'<polyline points="{camino}" fill="none" stroke="#c0392b" stroke-width="2"/>')
        partes += [f'<circle cx="{X(k):.1f}" cy="{Y(v):.1f}" r="3" fill="#c0392b"/>' for k, v in puntos]
    partes.append("</svg>")
    return "\n".join(partes) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", type=int, choices=(1, 2))
    ap.add_argument("--players", type=int, default=JUGADORES)
    ap.add_argument("--parallel", type=int, default=6)
    ap.add_argument("--out", default=os.path.join(AQUI, "figuras", "jugador.json"))
    ap.add_argument("--svg")
    a = ap.parse_args()
    ev = solver.Evaluador(os.path.join(RAIZ, "build", "release", "resortera"), a.parallel, 1,
                          os.path.join(RAIZ, "content"))
    figuras = []
    for juego in ([a.game] if a.game else [1, 2]):
        carpeta = os.path.join(RAIZ, "content", f"juego{juego}", "niveles")
        niveles = sorted(int(f[:3]) for f in os.listdir(carpeta) if f.endswith(".json"))
        propias = [Nivel(ev, juego, n, orden, a.players) for orden, n in enumerate(niveles)]
        figuras += propias
        for mapa in sorted({n // 42 for n in niveles}):
            m = [f for f in propias if f["level"] // 42 == mapa]
            print(json.dumps({"game": juego, "map": mapa + 1,
                              "meanTries": [round(f["meanTries"], 2) for f in m],
                              "byThirds": [round(sum(f["meanTries"] for f in m[t * 14:(t + 1) * 14]) /
                                                 max(1, len(m[t * 14:(t + 1) * 14])), 2) for t in range(3)],
                              "under25": [f["label"] for f in m if f["wins"] < 0.25],
                              "belowThreeStars": round(sum(f["belowThreeStars"] for f in m) /
                                                       max(1, sum(f["winners"] for f in m)), 3)}),
                  flush=True)
    with open(a.out, "w") as f:
        f.write("[\n" + ",\n".join(json.dumps(x, sort_keys=True) for x in figuras) + "\n]\n")
    if a.svg:
        with open(a.svg, "w") as f:
            f.write(Dibujo(figuras))
    return 0


if __name__ == "__main__":
    sys.exit(main())
