#!/usr/bin/env python3
"""Writes level JSON from a map's palette, a list of archetypes and a difficulty target (docs/levels.md).

    tools/levelgen/levelgen.py --game 1 --map 1 --slot 12 --seed 3 [--out FILE]

A level is a few structures standing in the play zone to the right of the slingshot: each archetype is a
small function that places terrain, blocks and enemies on a `Nivel` and returns the x it reached. The
palette of a map says which archetypes, block families, enemies and characters it uses; the difficulty
target (0 easy .. 1 hard) picks harder families, more sheltered enemies and fewer spare characters.
Standard library only.
"""

import argparse
import json
import math
import random
import sys

import adornar

import kit
from medidas import (AGUA_BAJO, ANCHO_MINIMO, BORDE, CIRCULO, CORTO, CORTO_X, CUADRADO, GLOBO_CIMA, GLOBO_TECHO, GROSOR,
                     HONDA_X, LADO, LARGO, LARGO_X, MADERA, MAX_ENEMIGOS, OTERO, PIEDRA, RADIO_ENEMIGO, SUELO,
                     TANQUE_ALTO, TANQUE_X, TERCIO, TRIANGULO, VIDRIO)


def Tipo(familia, forma):
    return 5 * familia + forma


class Nivel:
    """The level being written: the fields of a level file, plus the ground and its pits."""

    def __init__(self, perfil):
        self.perfil = perfil
        self.bloques, self.enemigos, self.formas, self.bordes = [], [], [], []
        self.fosos = []  # (x0, x1, depth) dips in the ground line
        self.tanques, self.globos, self.aguas = [], [], []
        self.cima = SUELO  # highest point reached by anything, for the framing
        self.derecha = 0.0

    def Bloque(self, x, y, familia, forma, rot=0, pegado=-1, fijo=False):
        b = {"posicionesBloques": [round(x, 3), round(y, 3), 0], "tipoDeBloque": Tipo(familia, forma)}
        if rot:
            b["rotacionesObjectosZ"] = rot
        if pegado >= 0:
            b["hingeFrictionRigibodyBloque"] = pegado
        if fijo:
            b["isKinematic"] = True
        self.bloques.append(b)
        media = {CUADRADO: LADO, TRIANGULO: LADO, CIRCULO: LADO}.get(forma, GROSOR if rot == 0 else
                                                                        (LARGO_X if forma == LARGO else CORTO_X))
        self.cima = max(self.cima, y + media / 2)
        return len(self.bloques) - 1

    def Enemigo(self, x, apoyo, tipo, escala):
        """An enemy resting on the surface at height `apoyo`."""
        r = RADIO_ENEMIGO[tipo] * escala
        self.enemigos.append({"posicionesEnemigos": [round(x, 3), round(apoyo + r, 3), 0],
                              "sizeEnemigos": [escala, escala, 1], "tipoDeEnemigo": tipo})
        self.cima = max(self.cima, apoyo + 2 * r)

    def Tanque(self, x, apoyo):
        """A tank standing on the surface at height `apoyo`."""
        self.tanques.append({"posicionesTanques": [round(x, 3), round(apoyo + TANQUE_ALTO / 2 + 0.02, 3), 0]})
        self.cima = max(self.cima, apoyo + TANQUE_ALTO)

    def Globo(self, x, y, tipo):
        self.globos.append({"posicionesGlobos": [round(x, 3), round(y, 3), 0], "tipoDeGlobo": tipo})
        self.cima = max(self.cima, y + GLOBO_CIMA)

    def Agua(self, x0, x1, hondo):
        """Water filling the pit x0..x1 from its floor to just under the ground line; its box reaches a
        little into the sloped walls at the bottom, where the ground is drawn over it."""
        alto = hondo - AGUA_BAJO
        self.aguas.append({"posicionAgua": [round((x0 + x1) / 2, 3), round(SUELO - AGUA_BAJO - alto / 2, 3), 0],
                           "tamanoAgua": [round(x1 - x0 - 0.4, 3), round(alto, 3)]})

    def Cima(self, bloques, enemigos):
        """The top of what was placed since there were `bloques` blocks and `enemigos` enemies."""
        tops = [b["posicionesBloques"][1] + (0.6 if b["tipoDeBloque"] % 5 in (CUADRADO, TRIANGULO, CIRCULO) else
                                             GROSOR / 2 if not b.get("rotacionesObjectosZ") else CORTO_X / 2)
                for b in self.bloques[bloques:]]
        tops += [e["posicionesEnemigos"][1] + RADIO_ENEMIGO[e["tipoDeEnemigo"]] * e["sizeEnemigos"][1]
                 for e in self.enemigos[enemigos:]]
        return max(tops)

    def Forma(self, puntos, indices, orden=1):
        n = len(puntos)
        self.formas.append({"terrainShapeRender": self.perfil, "sortingOrder": orden, "shapeTangentMode": [0] * n,
                            "posiciones": [[round(x, 3), round(y, 3), 0] for x, y in puntos],
                            "leftTangent": [[0, 0, 0]] * n, "rightTangent": [[0, 0, 0]] * n,
                            "indexSprite": indices})

    def Colina(self, x0, x1, alto, talud=0.4):
        """A flat-topped bank from x0 to x1, its top `alto` above the ground."""
        top = SUELO + alto
        self.bordes.append([[x0, SUELO], [x0 + talud, top], [x1 - talud, top], [x1, SUELO]])
        self.Forma([(x0, SUELO), (x0 + talud, top), (x1 - talud, top), (x1, SUELO), (x1, SUELO - 1),
                    (x0, SUELO - 1)], [0, 1, 0, 1, 0, 0])
        return top + BORDE

    def Foso(self, x0, x1, hondo):
        self.fosos.append((x0, x1, hondo))

    def Suelo(self):
        """The ground line with its pits (sloped walls, a filled floor), as collider and terrain."""
        linea = [(-40.0, SUELO)]
        for x0, x1, h in sorted(self.fosos):
            linea += [(x0, SUELO), (x0 + 0.5, SUELO - h), (x1 - 0.5, SUELO - h), (x1, SUELO)]
        linea.append((40.0, SUELO))
        self.bordes.insert(0, [list(p) for p in linea])
        contorno = linea + [(40.0, -20.0), (-40.0, -20.0)]
        indices = [k % 2 for k in range(len(linea) - 1)] + [0, 0, 0]
        self.formas.insert(0, {"terrainShapeRender": self.perfil, "sortingOrder": 0,
                               "shapeTangentMode": [0] * len(contorno),
                               "posiciones": [[round(x, 3), round(y, 3), 0] for x, y in contorno],
                               "leftTangent": [[0, 0, 0]] * len(contorno),
                               "rightTangent": [[0, 0, 0]] * len(contorno), "indexSprite": indices})


# ---- the meadow's stories and keep, and the figures built round the world's objects (tools/levelgen/kit.py
# holds the rest): each places one structure with its left foot at x and returns the x it reached ----

def Torre(n, x, apoyo, fam, d, r):
    """A tower of stories: upright short planks under a short plank, an enemy in each story."""
    pisos = 2 + (d > 0.45) + (d > 0.8 and r.random() < 0.5)
    y = apoyo
    for k in range(pisos):
        for dx in (0.24, 2.16):
            n.Bloque(x + dx, y + CORTO_X / 2, fam if k else max(fam, MADERA), CORTO, rot=90)
        if k == 0 or (k == 1 and r.random() < 0.4):
            n.Enemigo(x + 1.2, y, 0, 0.95)
        y += CORTO_X
        n.Bloque(x + 1.2, y + GROSOR / 2, fam, CORTO)
        y += GROSOR
    n.Enemigo(x + 1.2, y, r.choice((0, 1)), 0.9)
    return x + 2.4


def Castillo(n, x, apoyo, fam, d, r):
    """Two towers under one long plank, a keep on top: enemies in the hall and on the battlement."""
    for k in range(2):
        for dx in (0.6, 4.2):
            n.Bloque(x + dx, apoyo + 0.6 + LADO * k, PIEDRA if k == 0 else fam, CUADRADO)
    techo = apoyo + 2 * LADO
    n.Bloque(x + 2.4, techo + GROSOR / 2, fam, LARGO)
    n.Enemigo(x + 2.4, apoyo, 2, 0.85)
    y = techo + GROSOR
    for dx in (1.44, 3.36):
        n.Bloque(x + dx, y + CORTO_X / 2, fam, CORTO, rot=90)
    n.Enemigo(x + 2.4, y, 0, 0.9)
    n.Bloque(x + 2.4, y + CORTO_X + GROSOR / 2, fam, CORTO)
    n.Bloque(x + 2.4, y + CORTO_X + GROSOR + 0.6, fam, TRIANGULO)
    return x + 4.8


def CampoGlobos(n, x, apoyo, fam, d, r):
    """A hut under a field of balloons: they float over its roof and shelter its front, and on harder
    places two of them carry a plank with an enemy on it beside the hut, which drops when they pop."""
    b0, e0 = len(n.bloques), len(n.enemigos)
    fin = kit.Choza(n, x, apoyo, fam, d, r)
    cima = n.Cima(b0, e0)
    # Clear of the candy over the roof's middle (adornar.py) and of each other.
    for k, (dx, dy) in enumerate(((0.6, 1.5), (4.2, 2.4), (-1.2, 2.6 + r.random()))):
        n.Globo(x + dx, cima + dy if dx >= 0 else apoyo + dy, k % 2)
    if d > 0.6 and len(n.enemigos) < 3:
        # The plank rests on the tops of two balloons standing 3.6 apart, its enemy in the middle.
        px = fin + 1.6 + 2.4
        gy = apoyo + 2.2 + 1.2 * r.random()
        for dx in (-1.8, 1.8):
            n.Globo(px + dx, gy, 1)
        tabla = gy + GLOBO_TECHO + GROSOR / 2
        n.Bloque(px, tabla, fam, LARGO)
        n.Enemigo(px, tabla + GROSOR / 2, 0, 0.9)
        fin = px + 2.4
    return fin


def CadenaTanques(n, x, apoyo, fam, d, r):
    """Tanks that set one another off: one in front of a two-storey hut, one inside it beside its enemy,
    on harder places one more on its roof. The first blast throws the hut's pillar against the second
    tank, whose blast kills the enemy inside and lifts the roof with what stands on it."""
    n.Tanque(x + 0.5, apoyo)
    h = x + 1.2  # the hut's left foot: its pillar stands within the first blast
    for k in range(2):
        for dx in (0.6, 4.2):
            n.Bloque(h + dx, apoyo + 0.6 + LADO * k, fam, CUADRADO)
    techo = apoyo + 2 * LADO
    n.Bloque(h + 2.4, techo + GROSOR / 2, fam, LARGO)
    n.Tanque(h + 1.2 + 0.15 + TANQUE_X / 2, apoyo)
    n.Enemigo(h + 3.0, apoyo, 0, 0.9)
    sobre = techo + GROSOR
    if d > 0.5:
        n.Tanque(h + 1.2, sobre)
        n.Enemigo(h + 3.3, sobre, 0, 0.85)
    else:
        n.Enemigo(h + 2.4, sobre, r.choice((0, 1)), 0.9)
    return h + 4.8


def FosoAgua(n, x, apoyo, fam, d, r):
    """A moat between two structures: a pit with water in it, a spire or a hut on its near rim and a
    tower or a hut on its far rim, so what is knocked off the near one falls in (an enemy in the water
    dies, blocks splash) and a shot that falls short of the far one sinks."""
    x = (kit.TorreArriostrada if r.random() < 0.6 else kit.Choza)(n, x, apoyo, fam, d * 0.6, r) + 0.3
    ancho = 3.6 + 1.4 * r.random()
    hondo = 2.4
    n.Foso(x, x + ancho, hondo)
    n.Agua(x, x + ancho, hondo)
    return (kit.Plataformas if r.random() < 0.5 else kit.Choza)(n, x + ancho + 0.3, apoyo, fam, d, r)


OBJETOS = {"globos": CampoGlobos, "tanques": CadenaTanques, "agua": FosoAgua}
PROPIAS_PRADERA = {"piramide": kit.Piramide, "arco": kit.Arco, "muro_ventanas": kit.MuroVentanas,
                   "plataformas": kit.Plataformas, "zancos": kit.Zancos, "castillo": Castillo, "torre": Torre}
COMPARTIDAS = {"choza": kit.Choza, "colina": kit.Colina, "torre_arriostrada": kit.TorreArriostrada,
               "voladizo": kit.Voladizo, "cueva": kit.Cueva, "ladera": kit.Ladera, "puente": kit.Puente,
               "bunker": kit.Bunker}


def Figuras(perfil):
    """A map's own figures (in the order it introduces them), then the shared ones it may use."""
    return dict(PROPIAS_PRADERA if perfil == "pradera" else kit.PROPIAS[perfil]), COMPARTIDAS


# Per game, per map: the terrain profile, the world's objects it shows from its second third on (in the
# order it introduces them), its block families by difficulty, and the characters it hands out.
PALETAS = {
    1: [{"perfil": "pradera", "objetos": ["globos", "tanques", "agua"],
         "familias": [VIDRIO, MADERA, MADERA, PIEDRA], "personajes": [1, 2, 3, 4, 5, 6]},
        {"perfil": "bosque_otono", "objetos": ["tanques", "agua", "globos"],
         "familias": [MADERA, MADERA, PIEDRA, PIEDRA], "personajes": [1, 2, 3, 4, 5, 6]},
        {"perfil": "montana_nevada", "objetos": ["agua", "globos", "tanques"],
         "familias": [VIDRIO, MADERA, PIEDRA, PIEDRA], "personajes": [1, 2, 3, 4, 5, 6]}],
    2: [{"perfil": "canon_desierto", "objetos": ["tanques", "globos", "agua"],
         "familias": [MADERA, PIEDRA, PIEDRA, PIEDRA], "personajes": [1, 2, 3, 4, 5, 6]},
        {"perfil": "puerto_noche", "objetos": ["agua", "tanques", "globos"],
         "familias": [MADERA, PIEDRA, PIEDRA, PIEDRA], "personajes": [1, 2, 3, 4, 5, 6]}],
}


def Dificultad(juego, mapa, slot):
    """The game's target curve: rising over each map from about the previous map's middle, game 2 a
    little harder throughout, with a breather every fifth level."""
    d = 0.75 * slot / 41.0 + 0.2 * mapa + 0.1 * (juego == 2)
    if slot % 5 == 4:
        d -= 0.25
    return min(1.0, max(0.0, d))


def Encuadre(n, izquierda):
    """The narrowest view (fov) that shows the whole playfield at 16:9 with the HUD clear above it."""
    for fov in range(100, 119):
        alto = 10 * math.tan(math.radians(fov / 2))
        ancho = alto * 16 / 9
        cam_y = 2.9 + (fov - 100) / 18 * 2.55
        if ancho * 2 - 1.5 >= n.derecha + 1.5 - izquierda and n.cima + 2.5 <= cam_y + alto:
            return fov, round((izquierda + n.derecha + 1.5) / 2 - 0.75, 2)
    return 118, round((izquierda + n.derecha) / 2, 2)


def BajoLosPoderes(fov, cam_x):
    """The stretch of world x that the powers bar (620 of the HUD's 1920 units, centred at the bottom)
    hides near the ground line: the same at every screen shape, as the HUD scales with the height."""
    mitad = 10 * math.tan(math.radians(fov / 2)) * 16 / 9 * 310 / 960
    return cam_x - mitad, cam_x + mitad


# Per game, the places (0-based, in every map that has mechanics) whose levels open with a hinged or moving
# figure of kit.MECANISMOS.
PLAZAS_MECANISMOS = {2: (21, 27, 33, 39)}


def Generar(juego, mapa, slot, semilla, adelante=0.0, usadas=None):
    """A level for place `slot` of a map. A moat the powers bar would hide moves the structures further
    out (`adelante` metres) until it is clear. The names of the figures used go to `usadas`."""
    paleta = PALETAS[juego][mapa]
    r = random.Random(semilla * 1000 + juego * 100 + mapa * 10 + slot)
    d = Dificultad(juego, mapa, slot)
    n = Nivel(paleta["perfil"])
    propias, compartidas = Figuras(paleta["perfil"])
    # A map's own figures come in one by one over its first third (the newest opens the level); from
    # then on any of them, and the shared ones, may stand beside it.
    nuevas = list(propias)[:max(1, min(len(propias), 1 + slot // 2))]
    familias = paleta["familias"]
    nombres = []
    inicio = x = 8.0 + 2 * r.random() + adelante  # clear of the powers bar, which hides the ground nearer
    for k in range(3):
        if k == 0:
            nombre = nuevas[-1] if slot < 2 * len(propias) and slot % 2 == 0 else r.choice(nuevas)
            if slot >= TERCIO and slot % 2 == 0:
                # From the second third on every other level opens with one of the world's objects, in turn.
                nombre = paleta["objetos"][(slot // 2) % len(paleta["objetos"])]
        else:
            nombre = r.choice(nuevas + list(compartidas)[:2 + slot // 5])
        mecanismos = kit.MECANISMOS.get(paleta["perfil"], {})
        if k == 0 and mecanismos and slot in PLAZAS_MECANISMOS.get(juego, ()):
            # Each such place of a map its own mechanism, the seed moving on to the next.
            nombre = list(mecanismos)[(PLAZAS_MECANISMOS[juego].index(slot) + semilla) % len(mecanismos)]
        figura = mecanismos.get(nombre) or OBJETOS.get(nombre) or propias.get(nombre) or compartidas[nombre]
        nombres.append(nombre)
        fam = familias[min(len(familias) - 1, int(d * len(familias) + r.random() * 0.8))]
        x = figura(n, x, SUELO + BORDE, fam, d, r) + 1.2 + 1.5 * r.random()
        if x > 27 or len(n.enemigos) >= MAX_ENEMIGOS or (x > inicio + ANCHO_MINIMO and r.random() < 0.6):
            break
    n.derecha = x
    n.Suelo()
    # Characters: enough to win within three launches precisely; from the eighth place on every level
    # hands out four or five, so that a typical player who needs a fourth launch still wins (with fewer
    # than three stars: kills from the fourth launch on count half).
    con_poderes = slot >= 3 or mapa > 0
    cuantos = 3 + (slot >= 7) + (slot >= 7 and r.random() < 0.45)
    if slot < 7:
        cuantos = 4 if d < 0.45 else 3
    tipos = [0] * cuantos
    if con_poderes:
        for i in range(cuantos):
            if r.random() < 0.35 + 0.4 * d:
                tipos[i] = r.choice(paleta["personajes"])
    honda_y = OTERO if con_poderes else SUELO
    if con_poderes:
        n.bordes.insert(1, [[HONDA_X, SUELO], [HONDA_X, OTERO], [-5.5, OTERO], [-2.5, SUELO]])
        n.Forma([(HONDA_X, SUELO), (HONDA_X, OTERO), (-5.5, OTERO), (-2.5, SUELO), (-2.5, SUELO - 1),
                 (HONDA_X, SUELO - 1)], [0, 1, 1, 0, 0, 0])
    personajes = [{"posicionPersonaje": [round(-10.0 - 1.1 * (cuantos - 1 - i), 2), -3.0],
                   "tipoPersonaje": t} for i, t in enumerate(tipos)]
    fov, cam_x = Encuadre(n, -10.0 - 1.1 * cuantos - 0.5)
    if any(a["posicionAgua"][0] - a["tamanoAgua"][0] / 2 < BajoLosPoderes(fov, cam_x)[1] + 0.5 for a in n.aguas):
        return Generar(juego, mapa, slot, semilla, adelante + 1.0, usadas)
    if usadas is not None:
        usadas += nombres
    nivel = {
        "posicionesBloques": n.bloques, "posicionesEnemigos": n.enemigos, "posicionesTanques": n.tanques,
        "posicionesGlobos": n.globos, "posicionesObjectosExtras": [], "posicionesGrassInteractives": [],
        "areasAgua": n.aguas,
        "posicionCamara": [cam_x, 0], "sizeCamera": fov, "posicionHonda": [HONDA_X, honda_y, 0],
        "posicionesPersonajes": personajes,
        "edgeCollider2DPoints": [{"colliderEdges": [[round(a, 3), round(b, 3)] for a, b in e]} for e in n.bordes],
        "posicionesTerrainShapes": n.formas, "nivelMapa": f"{mapa + 1}-{slot + 1}",
    }
    adornar.Adornar(nivel)
    return nivel


def Escribir(nivel, f):
    """One object per line for the lists, as the hand-made levels are written."""
    partes = []
    for k, v in nivel.items():
        if isinstance(v, list) and v and isinstance(v[0], dict):
            filas = ",\n".join("    " + json.dumps(e) for e in v)
            partes.append(f'  "{k}": [\n{filas}\n  ]')
        else:
            partes.append(f'  "{k}": {json.dumps(v)}')
    f.write("{\n" + ",\n".join(partes) + "\n}\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", type=int, choices=(1, 2), required=True)
    ap.add_argument("--map", type=int, required=True)
    ap.add_argument("--slot", type=int, required=True, help="0-based level within the map")
    ap.add_argument("--seed", type=int, default=0)
    ap.add_argument("--out")
    a = ap.parse_args()
    nivel = Generar(a.game, a.map, a.slot, a.seed)
    if a.out:
        with open(a.out, "w") as f:
            Escribir(nivel, f)
    else:
        Escribir(nivel, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
