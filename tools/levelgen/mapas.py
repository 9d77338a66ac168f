"""The maps of each game: terrain profile, scenery, grass strip and weather (written to mapas.json)."""

import json
import os

# (profile, weather: 0 leaves / 1 rain / 2 snow, drifting sprite, its start size)
MAPAS = {
    1: [("pradera", 0, "sprites/clima/petalo.svg", (0.15, 0.3)),
        ("bosque_otono", 0, "sprites/clima/hoja.svg", (0.25, 0.5)),
        ("montana_nevada", 2, "", (0.15, 0.35))],
    # The canyon has no trees: its wind carries small puffs of dust on the leaves' system.
    2: [("canon_desierto", 0, "sprites/particulas/humo.svg", (0.08, 0.2)),
        ("puerto_noche", 1, "", (0.15, 0.35))],
}

# Each map's other looks, in the order its levels take them (docs/art.md): (name, weather, drifting sprite,
# its start size, tint over the grass strips). The picture is sprites/fondos/<profile>_<name>.svg.
VARIANTES = {
    "pradera": [("atardecer", 0, "sprites/clima/petalo.svg", (0.15, 0.3), [1, 0.82, 0.72, 1]),
                ("tormenta", 1, "", (0.15, 0.35), [0.72, 0.78, 0.8, 1])],
    "bosque_otono": [("niebla", 0, "sprites/clima/hoja.svg", (0.25, 0.5), [0.9, 0.9, 0.92, 1]),
                     ("tormenta", 1, "", (0.15, 0.35), [0.72, 0.74, 0.78, 1])],
    "montana_nevada": [("atardecer", 2, "", (0.15, 0.35), [1, 0.84, 0.82, 1]),
                       ("noche", 2, "", (0.15, 0.35), [0.55, 0.62, 0.85, 1])],
    "canon_desierto": [("noche", 0, "sprites/particulas/humo.svg", (0.06, 0.14), [0.5, 0.52, 0.75, 1]),
                       ("polvo", 0, "sprites/particulas/humo.svg", (0.2, 0.45), [1, 0.9, 0.76, 1])],
    "puerto_noche": [("niebla_noche", 0, "sprites/particulas/humo.svg", (0.3, 0.6), [0.8, 0.82, 0.9, 1]),
                     ("tormenta", 1, "", (0.15, 0.35), [0.7, 0.72, 0.78, 1])],
}


def Variantes(p):
    return [{"nombre": n, "fondos": f"sprites/fondos/{p}_{n}.svg", "tipoDeParticulas": t, "_spriteParticula": s,
             "minMaxCurve": {"min": a, "max": b}, "tinte": tinte} for n, t, s, (a, b), tinte in VARIANTES[p]]


def Mapas(juego, cuantos=None, ruta=None):
    """The mapas.json object of a game holding its first `cuantos` maps (all by default). The map cards
    of the map menu (`botonesMenuMapas`: star requirements, art) are authored: they come from the file at
    `ruta` as it is."""
    mapas = MAPAS[juego][:cuantos]
    botones = []
    if ruta and os.path.exists(ruta):
        with open(ruta) as f:
            botones = json.load(f).get("botonesMenuMapas", [])[:len(mapas)]
    return {
        "perfilesTerreno": [{"nombre": p, "relleno": f"sprites/terreno/{p}_relleno.svg",
                             "bordes": [f"sprites/terreno/{p}_borde0.svg", f"sprites/terreno/{p}_borde1.svg"],
                             "alturaBorde": 1.1} for p, *_ in MAPAS[juego]],
        "terrainShapes": [p for p, *_ in mapas],
        "fondosSpritesSO": [{"fondos": f"sprites/fondos/{p}.svg", "alturaOffset": 0,
                             "grass": f"sprites/fondos/{p}_cesped.svg", "posicionY": -3.3, "tipoDeParticulas": t,
                             "_spriteParticula": s, "minMaxCurve": {"min": a, "max": b}, "variantes": Variantes(p)}
                            for p, t, s, (a, b) in mapas],
        "botonesMenuMapas": botones,
    }


def EscribirMapas(ruta, juego, cuantos=None):
    m = Mapas(juego, cuantos, ruta)
    with open(ruta, "w") as f:
        f.write("{\n")
        for i, k in enumerate(m):
            filas = ",\n".join("    " + json.dumps(e) for e in m[k])
            f.write(f'  "{k}": [\n{filas}\n  ]' + (",\n" if i + 1 < len(m) else "\n"))
        f.write("}\n")
