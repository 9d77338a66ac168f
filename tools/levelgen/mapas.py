"""The maps of each game: terrain profile, scenery, grass strip and weather (written to mapas.json)."""

import json
import os

# (profile, weather: 0 leaves / 1 rain / 2 snow, drifting sprite, its start size)
MAPAS = {
    1: [("pradera", 0, "sprites/clima/hoja.svg", (0.15, 0.35)),
        ("bosque_otono", 0, "sprites/clima/hoja.svg", (0.25, 0.5)),
        ("montana_nevada", 2, "", (0.15, 0.35))],
    # The canyon has no trees: its wind carries small puffs of dust on the leaves' system.
    2: [("canon_desierto", 0, "sprites/particulas/humo.svg", (0.08, 0.2)),
        ("puerto_noche", 1, "", (0.15, 0.35))],
}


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
                             "_spriteParticula": s, "minMaxCurve": {"min": a, "max": b}}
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
