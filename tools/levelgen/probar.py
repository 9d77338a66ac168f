#!/usr/bin/env python3
"""Generates the levels of a map and keeps those the solver proves (docs/levels.md).

    tools/levelgen/probar.py G:M:K0-K1 ... [--tries 3] [--parallel 8] [--stage DIR]

For each candidate K of game G's map M it generates levels for place K % 42 (seed 0, 1, ...) and keeps
the first one that
  - fills a seventh of its view (`LlenaLaVista`), loads, rests by 5 s, and where nothing dies or breaks
    in 120 s without a shot;
  - the solver wins within three launches with a robust solution, and three-stars robustly;
  - before the map's tenth level: still wins with every tap 0.1 s early or late;
  - of the 0.1-degree neighbours of its sampled wins (tools/levelgen/justicia.py) at most a fifth lose.
The hand-made levels that open a game's first map are proven the same way and never replaced (their
stored scripts are kept when the search finds nothing better). Each solve runs one batch process, so
--parallel is the number of cores used. Kept levels go to STAGE/juegoG/M_KKK.json, their scripts to
STAGE/soluciones (with the sampled wins, `_muestras.json`) and their figures to STAGE/figuras/juegoG_M_KKK.json; tools/levelgen/instalar.py puts
them into the tree. A kept candidate is also played by the model player (tools/levelgen/jugador.py) and
the run ends with a line per map: the share of the model's wins on the stage's levels that have fewer
than three stars.
"""

import argparse
import concurrent.futures
import importlib.util
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, AQUI)
import jugador  # noqa: E402
import justicia  # noqa: E402
import levelgen  # noqa: E402
import mapas  # noqa: E402

_spec = importlib.util.spec_from_file_location("solver", os.path.join(RAIZ, "tools", "solver", "solver.py"))
solver = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(solver)

# RESORTERA_BINARIO: a copy of the release build, so that a rebuild during a long run changes nothing.
BINARIO = os.environ.get("RESORTERA_BINARIO", os.path.join(RAIZ, "build", "release", "resortera"))
CONTENIDO = os.path.join(RAIZ, "content")


class Evaluador(solver.Evaluador):
    """The solver's evaluator on a content folder of its own (the candidate is its game's only level)."""

    def __init__(self, contenido):
        super().__init__(BINARIO, 1, 1, contenido)

    def _lote(self, indice, trabajos):
        base = os.path.join(self.carpeta.name, f"lote{indice}")
        with open(base + ".jsonl", "w") as f:
            for t in trabajos:
                f.write(json.dumps(t) + "\n")
        datos = base + "-datos"
        os.makedirs(datos, exist_ok=True)
        subprocess.run([self.binario, "--headless", "--batch", base + ".jsonl", "--results", base + ".out",
                        "--data-dir", datos, "--content-dir", self.contenido], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(base + ".out") as f:
            return [json.loads(linea) for linea in f]


def Contenido(carpeta, juego, mapa, nivel):
    """A content folder whose game `juego` holds one map and the one level."""
    os.makedirs(carpeta)
    for nombre in os.listdir(CONTENIDO):
        if not nombre.startswith("juego"):
            os.symlink(os.path.join(CONTENIDO, nombre), os.path.join(carpeta, nombre))
    otro = 3 - juego
    os.symlink(os.path.join(CONTENIDO, f"juego{otro}"), os.path.join(carpeta, f"juego{otro}"))
    propio = os.path.join(carpeta, f"juego{juego}")
    os.makedirs(os.path.join(propio, "niveles"))
    for nombre in ("misiones.json", "paseDeBatalla.json"):
        os.symlink(os.path.join(CONTENIDO, f"juego{juego}", nombre), os.path.join(propio, nombre))
    m = mapas.Mapas(juego, ruta=os.path.join(CONTENIDO, f"juego{juego}", "mapas.json"))
    for campo in ("terrainShapes", "fondosSpritesSO", "botonesMenuMapas"):
        m[campo] = [m[campo][mapa]]
    with open(os.path.join(propio, "mapas.json"), "w") as f:
        json.dump(m, f)
    with open(os.path.join(propio, "niveles", "000.json"), "w") as f:
        levelgen.Escribir(nivel, f)


def ConToques(secuencia, delta):
    return [(a, p, None if k is None else max(0.05, k + delta)) for a, p, k in secuencia]


def Variantes(secuencia, toques):
    """The robustness variants of a sequence, and its taps 0.1 s early and late where asked."""
    v = [[(a + da, p + dp, k) for (a, p, k) in secuencia] for da, dp in solver.ROBUSTEZ]
    if toques and any(k is not None for _, _, k in secuencia):
        v += [ConToques(secuencia, -0.1), ConToques(secuencia, 0.1)]
    return v


def Desplazada(secuencia, da, dp):
    return [(round(a + da, 4), round(p + dp, 4), k) for a, p, k in secuencia]


def Centrar(ev, juego, secuencia, toques):
    """A win found on the edge of its region is often robust a little further in: plays the sequence
    shifted over a 5 x 5 grid of the robustness steps (every shot by the same angle and pull) and takes
    a shift whose eight neighbours all win (they are the robustness variants of that shift)."""
    pasos_a = [-0.5, -0.25, 0.0, 0.25, 0.5]
    pasos_p = [-0.04, -0.02, 0.0, 0.02, 0.04]
    r = ev.evaluar(juego, 0, [Desplazada(secuencia, da, dp) for da in pasos_a for dp in pasos_p])
    gana = [[solver.Gana(r[i * 5 + j]) for j in range(5)] for i in range(5)]
    centros = sorted(((i, j) for i in range(1, 4) for j in range(1, 4)), key=lambda c: abs(c[0] - 2) + abs(c[1] - 2))
    for i, j in centros:
        if all(gana[i + di][j + dj] for di in (-1, 0, 1) for dj in (-1, 0, 1)):
            sec = Desplazada(secuencia, pasos_a[i], pasos_p[j])
            if not toques or all(solver.Gana(x) for x in ev.evaluar(juego, 0, Variantes(sec, True)[8:])):
                return sec
    return None


def Elegir(ev, juego, soluciones, toques):
    """The first of the solutions (best first) that is robust, and tap-tolerant where asked. Up to 48
    are tried, eight at a time: the twelve best, then a spread over the rest; failing that, the twelve
    best are moved inward (Centrar)."""
    if not soluciones:
        return None
    paso = max(1, (len(soluciones) - 12) // 36)
    orden = soluciones[:12] + soluciones[12::paso][:36]
    for i in range(0, len(orden), 8):
        tanda = [sec for _, sec in orden[i:i + 8]]
        variantes = [Variantes(sec, toques) for sec in tanda]
        r = ev.evaluar(juego, 0, [v for vs in variantes for v in vs])
        k = 0
        for sec, vs in zip(tanda, variantes):
            if all(solver.Gana(x) for x in r[k:k + len(vs)]):
                return sec
            k += len(vs)
    for _, sec in orden[:12]:
        centrada = Centrar(ev, juego, sec, toques)
        if centrada:
            return centrada
    return None


def ResolverHondo(ev, juego, tipos, haz):
    """The solver's beam search without its stop at the first depth with a three-star win: a level won
    by one lucky shot is often won robustly by two safe ones."""
    ganadoras, tres = [], []
    frente = [[]]
    for tipo in tipos:
        candidatas = [prefijo + [s] for prefijo in frente
                      for s in solver.Opciones(tipo, solver.ANGULOS_FIJOS, solver.TIRONES_FIJOS)]
        resultados = ev.evaluar(juego, 0, candidatas)
        mejores = sorted(zip(candidatas, resultados), key=lambda cr: solver.Clave(cr[1]), reverse=True)[:haz]
        finas = [sec[:-1] + [s] for sec, _ in mejores for s in solver.Refinar(tipo, sec[-1])]
        candidatas += finas
        resultados += ev.evaluar(juego, 0, finas)
        for sec, r in zip(candidatas, resultados):
            if solver.Gana(r):
                ganadoras.append((r["score"], sec))
                if r["score"] >= solver.TRES_ESTRELLAS:
                    tres.append((r["score"], sec))
        frente = [sec for sec, r in sorted(zip(candidatas, resultados), key=lambda cr: solver.Clave(cr[1]),
                                           reverse=True) if not solver.Gana(r)][:haz]
        if not frente:
            break
    # Longer wins first among equals would hide the robust ones: here the deepest come first.
    ganadoras.sort(key=lambda x: (-len(x[1]), -x[0]))
    tres.sort(key=lambda x: (-len(x[1]), -x[0]))
    return ganadoras, tres


def Guardadas(juego, indice):
    """The stored scripts of a level as batch shots (time, angle, pull, tap delay), or None."""
    for sufijo in ("", "_tres_estrellas"):
        if not os.path.exists(os.path.join(justicia.SOLUCIONES, f"juego{juego}_{indice:03d}{sufijo}.txt")):
            return None
    return justicia.Guardadas(juego, indice)


CUOTA_VISTA = 1 / 7  # the least share of its view a level's structures fill (VistaNiveles in CI)


def LlenaLaVista(nivel):
    """Whether the box around the level's blocks, enemies, tanks and balloons (centres grown by half a
    square) spans a seventh of its framed view's width at 16:9 or rises a seventh of its height above
    the ground line."""
    puntos = [c[campo][:2] for lista, campo in (("posicionesBloques", "posicionesBloques"),
                                                ("posicionesEnemigos", "posicionesEnemigos"),
                                                ("posicionesTanques", "posicionesTanques"),
                                                ("posicionesGlobos", "posicionesGlobos"))
              for c in nivel.get(lista, [])]
    if not puntos:
        return False
    alto = 20 * math.tan(math.radians(nivel["sizeCamera"] / 2))
    suelo = nivel["edgeCollider2DPoints"][0]["colliderEdges"][0][1]
    ancho = max(x for x, _ in puntos) - min(x for x, _ in puntos) + 1.2
    cima = max(y for _, y in puntos) + 0.6
    return ancho >= CUOTA_VISTA * alto * 16 / 9 or cima - suelo >= CUOTA_VISTA * alto


def Probar(juego, mapa, slot, nivel, guiones=None):
    """Proves one candidate; returns (figures, winning sequence, three-star sequence, sampled wins) or a
    reason. With `guiones` (a hand-made level's stored scripts), see `HechoAMano`."""
    if not guiones and not LlenaLaVista(nivel):
        return "its structures fill less than a seventh of the view"
    with tempfile.TemporaryDirectory(prefix="resortera-levelgen-") as tmp:
        contenido = os.path.join(tmp, "content")
        Contenido(contenido, juego, mapa, nivel)
        ev = Evaluador(contenido)
        try:
            quieto = ev._lote(98, [justicia.Quieto(juego, 0)])[0]
        except subprocess.CalledProcessError:
            return "does not load"
        if quieto["kills"] or quieto["score"]:
            return "dies or breaks by itself"
        if not justicia.QuietoBien(quieto):
            return "not at rest by 5 s"
        tipos = [p["tipoPersonaje"] for p in reversed(nivel["posicionesPersonajes"])]
        figuras = {"game": juego, "queue": tipos}
        rejilla = [[s] for s in solver.Opciones(0, solver.ANGULOS_FIJOS, solver.TIRONES_FIJOS)]
        primeros = ev.evaluar(juego, 0, rejilla)
        figuras.update({"firstShotWins": sum(map(solver.Gana, primeros)) / len(rejilla),
                        "firstShotKills": sum(len(x["kills"]) > 0 for x in primeros) / len(rejilla),
                        "grid": len(rejilla)})
        ganan = [solver.Tiro(0, sec[0]) for sec, x in zip(rejilla, primeros) if solver.Gana(x)]
        # The grid's wins are judged before the costly search: a level they show to be chaotic even if
        # every neighbour of its two solutions (at least four) won is dropped at once.
        _, jugados, perdidos = justicia.Juzgar(ev, juego, 0, justicia.Muestras([], ganan))
        if perdidos > justicia.PERDIDAS * (jugados + 4):
            return f"wins on a hair ({perdidos} of {jugados} neighbours of grid wins lose)"
        # Wins need at most three launches: the search stops at the third character.
        ganadoras, tres = solver.Resolver(ev, juego, 0, tipos[:3], 6)
        figuras.update({"bestScore": max([s for s, _ in ganadoras + tres], default=0),
                        "minShotsToWin": min([len(g[1]) for g in ganadoras], default=0),
                        "enemies": len(nivel["posicionesEnemigos"]), "blocks": len(nivel["posicionesBloques"])})
        ganadoras = [g for g in ganadoras if len(g[1]) <= 3]
        ganadora = Elegir(ev, juego, ganadoras, slot < 9)
        tres_sec = Elegir(ev, juego, tres, slot < 9)
        if not (ganadora and tres_sec) and len(tipos) > 1:
            hondas, tres_hondas = ResolverHondo(ev, juego, tipos[:3], 6)
            ganadora = ganadora or Elegir(ev, juego, hondas, slot < 9)
            tres_sec = tres_sec or Elegir(ev, juego, tres_hondas, slot < 9)
        figuras["jobs"] = ev.evaluados
        if guiones:
            return HechoAMano(ev, juego, slot, nivel, figuras, guiones, ganadora, tres_sec, ganan)
        if not (ganadora and tres_sec):
            return "no robust win within three launches" if not ganadora else "no robust three stars"
        muestras = justicia.Muestras([Tiros(ganadora), Tiros(tres_sec)], ganan)
        _, jugados, perdidos = justicia.Juzgar(ev, juego, 0, muestras)
        figuras.update({"neighbours": jugados, "neighboursLost": perdidos})
        if perdidos > justicia.PERDIDAS * jugados:
            return f"wins on a hair ({perdidos} of {jugados} neighbours lose)"
        figuras.update({"shotsToWin": len(ganadora), "threeStarsShots": len(tres_sec), "stored": "solver"})
        figuras.update(Modelo(ev, juego, 42 * mapa + slot, tipos, Tiros(ganadora)))
        return figuras, ganadora, tres_sec, muestras


def Modelo(ev, juego, indice, tipos, solucion):
    """The model player (tools/levelgen/jugador.py) on the candidate, as the level of place `indice`:
    its mean tries, its winners and how many of their wins have fewer than three stars."""
    m = jugador.Jugar(ev, juego, 0, tipos, solucion, indice, jugador.JUGADORES, semilla=indice)
    return {"modelTries": round(m["meanTries"], 2), "modelWinners": m["winners"],
            "modelBelowThreeStars": m["belowThreeStars"]}


def Informe(etapa):
    """Per map, the kept candidates of the stage and the share of the model player's wins on them that
    have fewer than three stars."""
    por_mapa = {}
    carpeta = os.path.join(etapa, "figuras")
    for nombre in sorted(os.listdir(carpeta)):
        with open(os.path.join(carpeta, nombre)) as h:
            f = json.load(h)
        if "modelWinners" in f:
            por_mapa.setdefault((f["game"], f["map"]), []).append(f)
    for (juego, mapa), fs in sorted(por_mapa.items()):
        ganan = sum(f["modelWinners"] for f in fs)
        bajo = sum(f["modelBelowThreeStars"] for f in fs)
        print(f"game {juego} map {mapa + 1}: {len(fs)} kept; model player wins below three stars "
              f"{bajo} of {ganan} ({100 * bajo / max(1, ganan):.0f} %)", flush=True)


def Tiros(secuencia):
    return [solver.Tiro(i, s) for i, s in enumerate(secuencia)]


def HechoAMano(ev, juego, slot, nivel, figuras, guiones, ganadora, tres_sec, ganan):
    """A hand-made level keeps each stored script unless the judgement of its wins fails with it and
    passes with the search's solution in its place; a new winning script must take every candy, as the
    stored one does (its candies were placed on its flight)."""
    caramelos = len(nivel.get("posicionesObjectosExtras", []))
    gana = [(None, guiones[0])]
    if ganadora:
        r = ev._lote(97, [{"game": juego, "level": 0, "seconds": solver.SEGUNDOS, "hondaLevel": 1,
                           "shots": Tiros(ganadora)}])[0]
        if len(r["collectibles"]) == caramelos:
            gana.append((ganadora, Tiros(ganadora)))
    tres = [(None, guiones[1])] + ([(tres_sec, Tiros(tres_sec))] if tres_sec else [])
    for nueva_g, tiros_g in gana:
        for nueva_t, tiros_t in tres:
            muestras = justicia.Muestras([tiros_g, tiros_t], ganan)
            _, jugados, perdidos = justicia.Juzgar(ev, juego, 0, muestras)
            if perdidos <= justicia.PERDIDAS * jugados:
                figuras.update({"neighbours": jugados, "neighboursLost": perdidos,
                                "shotsToWin": len(tiros_g), "threeStarsShots": len(tiros_t),
                                "stored": "solver" if nueva_g or nueva_t else "hand-made"})
                return figuras, nueva_g, nueva_t, muestras
    return f"wins on a hair ({perdidos} of {jugados} neighbours lose)"


HECHOS_A_MANO = {1: 14, 2: 5}  # the hand-made levels opening each game's first map


def Candidato(juego, mapa, k, intentos, etapa):
    """Candidate k of a map (its difficulty target is that of place k % 42): the first seed proven."""
    slot = k % 42
    indice = 42 * mapa + k
    hecho_a_mano = mapa == 0 and k < HECHOS_A_MANO[juego]
    motivos = []
    for semilla in range(1 if hecho_a_mano else intentos):
        if hecho_a_mano:
            with open(os.path.join(CONTENIDO, f"juego{juego}", "niveles", f"{indice:03d}.json")) as f:
                nivel = json.load(f)
        else:
            usadas = []
            nivel = levelgen.Generar(juego, mapa, slot, semilla + 10 * (k // 42), usadas=usadas)
        r = Probar(juego, mapa, slot, nivel, Guardadas(juego, indice) if hecho_a_mano else None)
        if isinstance(r, str):
            motivos.append(r)
            continue
        figuras, ganadora, tres, muestras = r
        if not hecho_a_mano:
            figuras["figures"] = usadas
        figuras.update({"map": mapa, "cand": k, "label": nivel["nivelMapa"], "handMade": hecho_a_mano,
                        "tapsChecked": slot < 9, "seed": None if hecho_a_mano else semilla})
        nombre = f"juego{juego}_{mapa}_{k:03d}"
        with open(os.path.join(etapa, f"juego{juego}", f"{mapa}_{k:03d}.json"), "w") as f:
            levelgen.Escribir(nivel, f)
        etiqueta = nivel["nivelMapa"]
        # A hand-made level stages only the scripts that replace its stored ones.
        if ganadora:
            with open(os.path.join(etapa, "soluciones", nombre + ".txt"), "w") as f:
                f.write(solver.Script(ganadora, f"{etiqueta}: found by tools/solver (robust)"))
        if tres:
            with open(os.path.join(etapa, "soluciones", nombre + "_tres_estrellas.txt"), "w") as f:
                f.write(solver.Script(tres, f"{etiqueta}: three stars, found by tools/solver (robust)"))
        with open(os.path.join(etapa, "soluciones", nombre + "_muestras.json"), "w") as f:
            json.dump(muestras, f)
            f.write("\n")
        with open(os.path.join(etapa, "figuras", nombre + ".json"), "w") as f:
            json.dump(figuras, f)
        return f"{juego}:{mapa}:{k} {etiqueta} kept (seed {semilla}, {figuras['firstShotWins']:.2f} wins, {figuras['stored']})"
    return f"{juego}:{mapa}:{k} FAILED: {', '.join(motivos)}"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("plan", nargs="+", help="G:M:K0-K1: candidates K0..K1 of game G's map M (places K % 42)")
    ap.add_argument("--tries", type=int, default=3)
    ap.add_argument("--parallel", type=int, default=8)
    ap.add_argument("--stage", default=os.path.join(RAIZ, "build", "levelgen"))
    a = ap.parse_args()
    tareas = []
    for p in a.plan:
        juego, mapa, rango = p.split(":")
        desde, hasta = (int(x) for x in rango.split("-"))
        tareas += [(int(juego), int(mapa), k) for k in range(desde, hasta + 1)]
    for sub in ("juego1", "juego2", "soluciones", "figuras"):
        os.makedirs(os.path.join(a.stage, sub), exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(a.parallel) as pool:
        trabajos = [pool.submit(Candidato, j, m, k, a.tries, a.stage) for j, m, k in tareas]
        for t in concurrent.futures.as_completed(trabajos):
            print(t.result(), flush=True)
    Informe(a.stage)
    return 0


if __name__ == "__main__":
    sys.exit(main())
