"""The figure kit: the structures levels are composed of (docs/levels.md).

Each figure is a function (level, foot x, surface height, block family, difficulty 0..1, random) that
places terrain, blocks and enemies on a `levelgen.Nivel` and returns the x it reached. Sizes are drawn
from the random source (stories, spans, widths), so two levels rarely share a layout. Everything rests
where it is put: blocks stand on the surface below them (`BORDE` over a ground line), blocks
marked `fijo` are pinned to the world (piles, ledges, crane jibs), tall thin columns get braces or a cap
wider than their foot.
"""

from medidas import (BORDE, CIRCULO, CORTO, CORTO_X, CUADRADO, GROSOR, LADO, LARGO, LARGO_X, MADERA, PIEDRA,
                     SUELO, TANQUE_X, TRIANGULO, VIDRIO)



def Duro(fam, d):
    return max(fam, PIEDRA if d > 0.6 else MADERA)


def Pilar(n, x, y, pisos, fam):
    """A column of squares standing on y; returns its top."""
    for k in range(pisos):
        n.Bloque(x, y + 0.6 + LADO * k, fam, CUADRADO)
    return y + LADO * pisos


def Poste(n, x, y, fam, largo=False, fijo=False):
    """An upright plank standing on y; returns its top."""
    alto = LARGO_X if largo else CORTO_X
    n.Bloque(x, y + alto / 2, fam, LARGO if largo else CORTO, rot=90, fijo=fijo)
    return y + alto


def Tabla(n, x, y, fam, largo=True, fijo=False, pegado=-1):
    """A lying plank resting on y, centred at x; returns its top."""
    return n.Bloque(x, y + GROSOR / 2, fam, LARGO if largo else CORTO, fijo=fijo, pegado=pegado), y + GROSOR


def Enemigo(n, x, y, r, d, grande=False):
    tipo = 2 if grande else r.choice((0, 1))
    n.Enemigo(x, y, tipo, round(1.0 + 0.25 * r.random() * (1 - d), 2))


def Nido(n, x, y, fam, r, d):
    """An enemy high up between two squares, so that a tower's slow lean cannot roll it off."""
    for dx in (-1.35, 1.35):
        n.Bloque(x + dx, y + 0.6, fam, CUADRADO)
    Enemigo(n, x, y, r, d)


def Remate(n, x, y, fam, r):
    """What may crown a roof: triangles, a small enemy or nothing."""
    c = r.random()
    if c < 0.35:
        for dx in (-1.2, 1.2):
            n.Bloque(x + dx, y + 0.6, fam, TRIANGULO)
    elif c < 0.65:
        n.Bloque(x, y + 0.6, fam, CIRCULO if r.random() < 0.5 else CUADRADO)


# ---- shared figures ----

def Choza(n, x, apoyo, fam, d, r):
    """A hut: pillars under a long plank, an enemy inside, maybe one on the roof."""
    pisos = 1 + (r.random() < 0.3 + 0.5 * d)
    for dx in (0.6, 4.2):
        Pilar(n, x + dx, apoyo, pisos, fam)
    _, techo = Tabla(n, x + 2.4, apoyo + LADO * pisos, fam)
    Enemigo(n, x + 2.4, apoyo, r, d)
    if r.random() < 0.5:
        Enemigo(n, x + 2.4, techo, r, d)
    else:
        Remate(n, x + 2.4, techo, fam, r)
    return x + 4.8


def Piramide(n, x, apoyo, fam, d, r):
    """Rows of squares, each one shorter, topped by a triangle, enemies sheltering on both sides."""
    filas = 2 + (d > 0.4) + (r.random() < 0.5)
    base = filas + (r.random() < 0.5)
    for f in range(filas):
        for k in range(base - f):
            n.Bloque(x + 2.0 + 0.6 * f + LADO * k, apoyo + 0.6 + LADO * f, fam if f else Duro(fam, d), CUADRADO)
    arriba = base - filas + 1
    n.Bloque(x + 2.0 + 0.6 * (filas - 1) + 0.6 * (arriba - 1), apoyo + LADO * filas + 0.6, fam, TRIANGULO)
    Enemigo(n, x + 0.8, apoyo, r, d)
    Enemigo(n, x + 2.0 + LADO * base + 0.6, apoyo, r, d)
    return x + LADO * base + 3.4


def Arco(n, x, apoyo, fam, d, r):
    """An arch: two pillars, a lintel and a keystone on it, an enemy under it and one beside the keystone."""
    pisos = 2 + (r.random() < 0.5)
    for dx in (0.6, 4.2):
        Pilar(n, x + dx, apoyo, pisos, Duro(fam, d))
    cima = apoyo + LADO * pisos
    _, techo = Tabla(n, x + 2.4, cima, fam)
    Enemigo(n, x + 2.4, apoyo, r, d, grande=r.random() < 0.3)
    n.Bloque(x + 2.4, techo + 0.6, fam, TRIANGULO)
    Enemigo(n, x + 0.9, techo, r, d)
    return x + 4.8


def MuroVentanas(n, x, apoyo, fam, d, r):
    """A wall of columns with windows between them under short lintels, enemies looking out."""
    columnas = 3 + (r.random() < 0.5)
    pisos = 2 + (d > 0.6)
    for c in range(columnas):
        Pilar(n, x + 0.6 + 2.4 * c, apoyo, pisos, fam)
    y = apoyo + LADO * pisos
    for c in range(columnas - 1):
        Tabla(n, x + 1.8 + 2.4 * c, y, fam, largo=False)
        if c % 2 == 0 or r.random() < 0.4:
            Enemigo(n, x + 1.8 + 2.4 * c, apoyo, r, d)
    Enemigo(n, x + 1.8 + 2.4 * r.randrange(columnas - 1), y + GROSOR, r, d)
    return x + 2.4 * columnas - 1.2


def Plataformas(n, x, apoyo, fam, d, r):
    """Stacked platforms: stories of upright short planks under long planks, narrower upwards."""
    pisos = 2 + (d > 0.5)
    y = apoyo
    for k in range(pisos):
        ancho = LARGO_X - 1.2 * k
        for dx in (-ancho / 2 + 0.5, ancho / 2 - 0.5):
            Poste(n, x + 2.4 + dx, y, fam)
        if k < 2:
            Enemigo(n, x + 2.4, y, r, d)
        _, y = Tabla(n, x + 2.4, y + CORTO_X, fam, largo=ancho > 3)
    Enemigo(n, x + 2.4, y, r, d)
    return x + 4.8


def TorreArriostrada(n, x, apoyo, fam, d, r):
    """A tall tower two squares wide, tied by a short plank every two stories, buttressed at its foot by
    triangles and capped by a long plank wider than it, its enemy on top between two squares."""
    pisos = 2 + (r.random() < 0.3 + 0.6 * d)
    for dx in (0.6, 4.2):
        n.Bloque(x + dx, apoyo + 0.6, Duro(fam, d), TRIANGULO)
    y = apoyo
    for k in range(pisos):
        for dx in (1.8, 3.0):
            n.Bloque(x + dx, y + 0.6, fam if k else Duro(fam, d), CUADRADO)
        y += LADO
        if k % 2 == 1 and k < pisos - 1:
            _, y = Tabla(n, x + 2.4, y, fam, largo=False)
    _, y = Tabla(n, x + 2.4, y, fam)
    Nido(n, x + 2.4, y, fam, r, d)
    return x + 4.8


def Zancos(n, x, apoyo, fam, d, r):
    """A hut on stilts: pinned upright planks under a floor, a hut on the floor, an enemy beneath."""
    largo = r.random() < 0.4
    top = 0
    for dx in (0.5, 2.4, 4.3):
        top = Poste(n, x + dx, apoyo, MADERA, largo=largo, fijo=True)
    _, piso = Tabla(n, x + 2.4, top, fam)
    Enemigo(n, x + 1.45, apoyo, r, d)
    for dx in (0.6, 4.2):
        Pilar(n, x + dx, piso, 1, fam)
    _, techo = Tabla(n, x + 2.4, piso + LADO, fam)
    Enemigo(n, x + 2.4, piso, r, d)
    return x + 4.8


def Voladizo(n, x, apoyo, fam, d, r):
    """A bank with a plank pinned into it that sticks out over the ground, an enemy at its tip and a
    hut at its root."""
    alto = 2.2 + 1.0 * r.random()
    cima = n.Colina(x + 3.0, x + 11.0, alto)
    n.Bloque(x + 2.6, cima + GROSOR / 2, Duro(fam, d), LARGO, fijo=True)
    n.Enemigo(x + 1.0, cima + GROSOR, 0, 1.0)
    Choza(n, x + 5.4, cima, fam, d * 0.7, r)
    n.Enemigo(x + 1.4, apoyo, 0, 1.0)
    return x + 11.0


def Cueva(n, x, apoyo, fam, d, r):
    """A bank with a cave in its face: an enemy deep inside behind a small wall, a structure on top."""
    boca = 3.6 + 1.2 * r.random()
    techo = 2.0 + 0.4 * r.random()
    alto = techo + 1.4 + r.random()
    fin = x + boca + 3.0 + 2.0 * r.random()
    c = [(x + boca, SUELO), (x + boca, SUELO + techo), (x, SUELO + techo), (x + 0.3, SUELO + alto),
         (fin - 0.4, SUELO + alto), (fin, SUELO)]
    n.bordes.append([list(p) for p in c])
    n.Forma(c + [(fin, SUELO - 1), (x + boca, SUELO - 1)], [0, 1, 0, 1, 0, 0, 0, 0])
    Enemigo(n, x + boca - 1.2, apoyo, r, d, grande=True)
    Pilar(n, x + 0.7, apoyo, 1, Duro(fam, d))
    top = SUELO + alto + BORDE
    (Choza if r.random() < 0.5 else TorreArriostrada)(n, x + 1.0, top, fam, d, r)
    return fin


def Ladera(n, x, apoyo, fam, d, r):
    """A bank sloping up to a flat top, pinned stakes on the slope with enemies behind, a hut on top."""
    alto = 2.2 + r.random()
    largo = 4.0 + r.random()
    top = SUELO + alto
    c = [(x, SUELO), (x + largo, top), (x + largo + 5.6, top), (x + largo + 6.2, SUELO)]
    n.bordes.append([list(p) for p in c])
    n.Forma(c + [(x + largo + 6.2, SUELO - 1), (x, SUELO - 1)], [0, 1, 0, 1, 0, 0])
    sx = x + largo * 0.55
    sy = SUELO + alto * 0.55
    n.Bloque(sx, sy + 0.4, Duro(fam, d), CUADRADO, fijo=True)
    Choza(n, x + largo + 0.4, top + BORDE, fam, d, r)
    return x + largo + 6.2


def Colina(n, x, apoyo, fam, d, r):
    """A bank raised out of the ground with a hut or an arch on it."""
    ancho = 6.4 + 1.2 * r.random()
    cima = n.Colina(x, x + ancho, 1.2 + 1.6 * r.random())
    (Choza if r.random() < 0.6 else Arco)(n, x + 0.8, cima, fam, d, r)
    return x + ancho


def Puente(n, x, apoyo, fam, d, r):
    """A long plank over a pit, a hut glued onto it: a hit that loosens the glue drops it all in."""
    n.Foso(x + 0.6, x + 4.2, 2.4)
    piso, sobre = Tabla(n, x + 2.4, apoyo, Duro(fam, d))
    pilares = [n.Bloque(x + dx, sobre + 0.6, fam, CUADRADO, pegado=piso) for dx in (0.6, 4.2)]
    Enemigo(n, x + 2.4, sobre, r, d)
    Tabla(n, x + 2.4, sobre + LADO, fam, pegado=pilares[0])
    if d > 0.4:
        Enemigo(n, x + 2.4, sobre + LADO + GROSOR, r, d)
    return x + 4.8


def Bunker(n, x, apoyo, fam, d, r):
    """Stone walls, a roof and a crown: two enemies deep inside."""
    piedra = Duro(fam, d)
    pisos = 2 if r.random() < 0.6 else 1
    for dx in (0.6, 4.2):
        Pilar(n, x + dx, apoyo, pisos, piedra)
    _, techo = Tabla(n, x + 2.4, apoyo + pisos * LADO, piedra)
    n.Enemigo(x + 1.85, apoyo, 0, 0.9)
    n.Enemigo(x + 2.95, apoyo, 0, 0.85)
    Remate(n, x + 2.4, techo, fam, r)
    return x + 4.8


# ---- the forest: logs and tree houses ----

def PilaTroncos(n, x, apoyo, fam, d, r):
    """Logs piled between two stops, an enemy before the pile and one behind it."""
    base = 3 + (r.random() < 0.5)
    n.Bloque(x + 2.1, apoyo + 0.6, MADERA, CUADRADO)
    for f in range(min(base, 2 + (r.random() < 0.5))):
        for k in range(base - f):
            n.Bloque(x + 3.3 + LADO * k + 0.6 * f, apoyo + 0.6 + 1.04 * f, MADERA, CIRCULO)
    n.Bloque(x + 3.3 + LADO * base, apoyo + 0.6, MADERA, CUADRADO)
    n.Enemigo(x + 0.7, apoyo + 0.0, 1, 1.0)
    Enemigo(n, x + 5.0 + LADO * base, apoyo, r, d)
    return x + 5.8 + LADO * base


def CasaArbol(n, x, apoyo, fam, d, r):
    """A tree house: a trunk of two tall planks rooted in the ground, a floor and a hut on top."""
    for dx in (1.6, 3.2):
        top = Poste(n, x + dx, apoyo, MADERA, largo=True, fijo=True)
    _, piso = Tabla(n, x + 2.4, top, MADERA)
    for dx in (0.6, 4.2):
        Pilar(n, x + dx, piso, 1, fam)
    _, techo = Tabla(n, x + 2.4, piso + LADO, fam)
    Enemigo(n, x + 2.4, piso, r, d)
    Remate(n, x + 2.4, techo, fam, r)
    Enemigo(n, x + 2.4, apoyo, r, d)
    return x + 4.8


def CabanaTroncos(n, x, apoyo, fam, d, r):
    """A log cabin: walls of lying short planks, a long roof across them, its enemy in the gap and one
    waiting beside it."""
    capas = 3 + (r.random() < 0.4)
    for cx in (1.2, 6.0):
        y = apoyo
        for _ in range(capas):
            _, y = Tabla(n, x + cx, y, MADERA, largo=False)
    _, techo = Tabla(n, x + 3.6, apoyo + GROSOR * capas, fam)
    Enemigo(n, x + 3.6, apoyo, r, d)
    Remate(n, x + 3.6, techo, fam, r)
    Enemigo(n, x + 8.2, apoyo, r, d)
    return x + 9.0


def Tocones(n, x, apoyo, fam, d, r):
    """Stumps: pinned squares stepping up, an enemy on some, a log resting on the last."""
    cuantos = 3 + (r.random() < 0.6)
    for k in range(cuantos):
        alto = 1 + k
        for j in range(alto):
            n.Bloque(x + 0.6 + 1.8 * k, apoyo + 0.6 + LADO * j, MADERA, CUADRADO, fijo=True)
        top = apoyo + LADO * alto
        if k % 2 == cuantos % 2:
            Enemigo(n, x + 0.6 + 1.8 * k, top, r, d)
    n.Bloque(x + 0.6 + 1.8 * (cuantos - 1), apoyo + LADO * cuantos + 0.6, fam, CIRCULO)
    return x + 1.8 * cuantos


def Empalizada(n, x, apoyo, fam, d, r):
    """A palisade of pinned stakes with a walkway on top, enemies sheltered behind it."""
    estacas = 3 + (r.random() < 0.5)
    for k in range(estacas):
        top = Poste(n, x + 0.3 + 1.2 * k, apoyo, MADERA, fijo=True)
    Tabla(n, x + 0.3 + 0.6 * (estacas - 1), top, fam, largo=estacas > 2)
    Enemigo(n, x + 1.2 * estacas + 0.8, apoyo, r, d)
    Enemigo(n, x + 1.2 * estacas + 2.2, apoyo, r, d)
    Pilar(n, x + 1.2 * estacas + 3.4, apoyo, 1 + (d > 0.5), fam)
    return x + 1.2 * estacas + 4.0


def PuenteColgante(n, x, apoyo, fam, d, r):
    """A walkway of pinned short planks between two trunks, enemies on it and one under it."""
    tramos = 2 + (r.random() < 0.5)
    alto = 1 + (r.random() < 0.5)
    for dx in (0.36, 0.84 + CORTO_X * tramos):
        top = apoyo
        for _ in range(alto):
            top = Poste(n, x + dx, top, MADERA, fijo=True)
    for k in range(tramos):
        _, sobre = Tabla(n, x + 0.6 + CORTO_X * (k + 0.5), top - GROSOR, fam, largo=False, fijo=True)
        if k % 2 == 0:
            Enemigo(n, x + 0.6 + CORTO_X * (k + 0.5), sobre, r, d)
    if alto > 1:
        Enemigo(n, x + 0.6 + CORTO_X * 0.5, apoyo, r, d)
    return x + CORTO_X * tramos + 1.2


# ---- the mountain: ice and cliffs ----

def Iglu(n, x, apoyo, fam, d, r):
    """An igloo of ice: glass squares, triangles at the roof's ends, an enemy inside and one on top."""
    pisos = 1 + (r.random() < 0.4)
    for dx in (0.6, 4.2):
        Pilar(n, x + dx, apoyo, pisos, VIDRIO)
    _, techo = Tabla(n, x + 2.4, apoyo + LADO * pisos, VIDRIO)
    for dx in (0.6, 4.2):
        n.Bloque(x + dx, techo + 0.6, VIDRIO, TRIANGULO)
    Enemigo(n, x + 2.4, apoyo, r, d)
    Enemigo(n, x + 2.4, techo, r, d)
    return x + 4.8


def Acantilado(n, x, apoyo, fam, d, r):
    """A cliff: a tall bank with a hut on its rim and an enemy at its foot."""
    alto = 3.5 + 1.5 * r.random()
    cima = n.Colina(x + 2.0, x + 8.8, alto)
    n.Enemigo(x + 0.6, apoyo, 0, 1.0)
    (Iglu if r.random() < 0.5 else Choza)(n, x + 2.8, cima, fam, d, r)
    return x + 8.8


def Cornisa(n, x, apoyo, fam, d, r):
    """A cliff face with two pinned ice ledges out of it, an enemy on each, one on the top."""
    alto = 4.6 + r.random()
    cima = n.Colina(x + 3.4, x + 7.8, alto)
    for k, y in enumerate((SUELO + 1.6, SUELO + 3.4)):
        n.Bloque(x + 2.1, y, VIDRIO, CORTO, fijo=True)
        n.Enemigo(x + 1.6 + 0.6 * k, y + GROSOR / 2, 0, 0.9)
    Pilar(n, x + 5.4, cima, 1, fam)
    Enemigo(n, x + 6.6, cima, r, d)
    return x + 7.8


def Refugio(n, x, apoyo, fam, d, r):
    """A stone mountain hut on a bank under a roof of ice."""
    cima = n.Colina(x, x + 7.2, 1.0 + r.random())
    Pilar(n, x + 1.4, cima, 2, Duro(fam, d))
    Pilar(n, x + 5.0, cima, 2, Duro(fam, d))
    _, techo = Tabla(n, x + 3.2, cima + 2 * LADO, VIDRIO)
    n.Bloque(x + 3.2, techo + 0.6, VIDRIO, TRIANGULO)
    Enemigo(n, x + 3.2, cima, r, d)
    return x + 7.2


def TorreHielo(n, x, apoyo, fam, d, r):
    """Stories of ice: glass pillars under long planks, an enemy in each story and on top."""
    pisos = 2 + (d > 0.4) + (r.random() < 0.5)
    y = apoyo
    for k in range(pisos):
        for dx in (0.6, 4.2):
            Pilar(n, x + dx, y, 1, VIDRIO)
        if k < 2:
            Enemigo(n, x + 2.4, y, r, d)
        _, y = Tabla(n, x + 2.4, y + LADO, VIDRIO if k % 2 else Duro(fam, d))
    Enemigo(n, x + 2.4, y, r, d)
    return x + 4.8


def Carambanos(n, x, apoyo, fam, d, r):
    """A pinned ice shelf with icicles hanging from it over a sheltered enemy, a pillar beside."""
    alto = 2.6 + 0.6 * r.random()
    n.Bloque(x + 2.4, SUELO + alto, VIDRIO, LARGO, fijo=True)
    for dx in (1.2, 3.6):
        n.Bloque(x + dx, SUELO + alto - GROSOR / 2 - 0.6, VIDRIO, TRIANGULO, rot=180, fijo=True)
    Enemigo(n, x + 2.4, apoyo, r, d, grande=True)
    Enemigo(n, x + 2.4, SUELO + alto + GROSOR / 2, r, d)
    Pilar(n, x + 5.4, apoyo, 2, Duro(fam, d))
    return x + 6.0


# ---- the canyon: rock arches and ledges ----

def ArcoRoca(n, x, apoyo, fam, d, r):
    """A rock arch: an enemy under it, a hut on it."""
    ancho = 7.0 + 1.5 * r.random()
    alto = 3.4 + r.random()
    c = [(x, SUELO), (x + 0.5, SUELO + alto), (x + ancho - 0.5, SUELO + alto), (x + ancho, SUELO),
         (x + ancho - 1.6, SUELO), (x + ancho - 1.8, SUELO + alto - 1.3), (x + 1.8, SUELO + alto - 1.3),
         (x + 1.6, SUELO)]
    n.bordes.append([list(p) for p in c])
    n.Forma(c, [0, 1, 0, 1, 0, 1, 0, 0])
    n.Enemigo(x + ancho / 2, apoyo, 1, 1.0)
    Choza(n, x + 0.9, SUELO + alto + BORDE, fam, d, r)
    return x + ancho


def Mesa(n, x, apoyo, fam, d, r):
    """A mesa: a tall flat bank with a small stone fort on it."""
    ancho = 7.0 + r.random()
    cima = n.Colina(x, x + ancho, 3.0 + 1.5 * r.random())
    Bunker(n, x + 1.0, cima, fam, d, r)
    return x + ancho


def Repisas(n, x, apoyo, fam, d, r):
    """A canyon wall with stone ledges pinned in its face at two heights, an enemy on each."""
    alto = 5.5 + r.random()
    cima = n.Colina(x + 3.2, x + 7.2, alto)
    for k, y in enumerate((SUELO + 1.8 + 0.4 * r.random(), SUELO + 3.8 + 0.4 * r.random())):
        n.Bloque(x + 1.9, y, PIEDRA, CORTO, fijo=True)
        n.Enemigo(x + 1.3, y + GROSOR / 2, 0, 0.9)
        n.Bloque(x + 2.5, y + GROSOR / 2 + 0.6, fam, CUADRADO)
    Enemigo(n, x + 5.2, cima, r, d)
    return x + 7.2


def Hoodoos(n, x, apoyo, fam, d, r):
    """Two rock pillars with a plank across their tops, a hut on the plank."""
    alto = 2.5 + 1.5 * r.random()
    hueco = 2.4 + 0.8 * r.random()
    a = n.Colina(x, x + 1.6, alto, talud=0.2)
    n.Colina(x + 1.6 + hueco, x + 3.2 + hueco, alto, talud=0.2)
    medio = x + 1.6 + hueco / 2
    _, piso = Tabla(n, medio, a, Duro(fam, d))
    for dx in (-1.8, 1.8):
        Pilar(n, medio + dx, piso, 1, fam)
    Tabla(n, medio, piso + LADO, fam)
    Enemigo(n, medio, piso, r, d)
    Enemigo(n, medio, apoyo, r, d)
    return x + 3.2 + hueco


def PuenteCanon(n, x, apoyo, fam, d, r):
    """Two mesas and a deck of short planks across the gorge between them (the middle one glued to the
    first), enemies on it and a pillar at its far end."""
    alto = 2.0 + r.random()
    a = n.Colina(x, x + 2.4, alto)
    n.Colina(x + 7.0, x + 9.4, alto)
    n.Foso(x + 2.5, x + 6.9, 2.4)
    prev = -1
    for k in range(3):
        prev, sobre = Tabla(n, x + 3.0 + CORTO_X * k, a, fam, largo=False, fijo=k != 1, pegado=prev)
    Enemigo(n, x + 5.4, sobre, r, d)
    pisos = 1 + (d > 0.5)
    Pilar(n, x + 7.8, sobre, pisos, Duro(fam, d))
    n.Enemigo(x + 7.8, sobre + LADO * pisos, 0, 0.9)
    return x + 9.4


def CuevaCanon(n, x, apoyo, fam, d, r):
    """A canyon cave with a stone door and a lookout tower on its roof."""
    return Cueva(n, x, apoyo, Duro(fam, d), d, r)


# ---- the harbour: piers, boats, cranes ----

def Muelle(n, x, apoyo, fam, d, r):
    """A pier over water: pinned piles in a pit of water, a deck on them and a shed on the deck."""
    ancho = 7.2
    n.Foso(x, x + ancho, 2.4)
    n.Agua(x, x + ancho, 2.4)
    for dx in (1.6, 3.6, 5.6):
        n.Bloque(x + dx, SUELO - 0.6, MADERA, CUADRADO, fijo=True)
    _, sobre = Tabla(n, x + 3.6, SUELO, MADERA, fijo=True)
    Choza(n, x + 1.2, sobre, fam, d, r)
    return x + ancho


def Barco(n, x, apoyo, fam, d, r):
    """A boat on water: a hull of triangles and a deck held up on pinned chocks, a mast and a crew."""
    ancho = 8.4
    n.Foso(x, x + ancho, 2.4)
    n.Agua(x, x + ancho, 2.4)
    y = SUELO - 0.15
    _, cubierta = Tabla(n, x + 4.2, y, MADERA, fijo=True)
    n.Bloque(x + 1.2, y - 0.36, MADERA, TRIANGULO, rot=90, fijo=True)
    n.Bloque(x + 7.2, y - 0.36, MADERA, TRIANGULO, rot=270, fijo=True)
    Poste(n, x + 4.2, cubierta, MADERA, largo=r.random() < 0.5)
    Enemigo(n, x + 2.6, cubierta, r, d)
    Enemigo(n, x + 5.8, cubierta, r, d)
    return x + ancho


def Grua(n, x, apoyo, fam, d, r):
    """A crane: a pinned tower, a jib pinned out from its top, an enemy on the jib's end and a crate."""
    pisos = 3 + (r.random() < 0.5)
    for k in range(pisos):
        n.Bloque(x + 4.2, apoyo + 0.6 + LADO * k, PIEDRA, CUADRADO, fijo=True)
    top = apoyo + LADO * pisos
    n.Bloque(x + 2.4 + 0.6, top + GROSOR / 2, MADERA, LARGO, fijo=True)
    Enemigo(n, x + 1.0, top + GROSOR, r, d)
    n.Bloque(x + 2.6, top + GROSOR + 0.6, fam, CUADRADO)
    Enemigo(n, x + 2.4, apoyo, r, d)
    return x + 4.8


def Contenedores(n, x, apoyo, fam, d, r):
    """Stacked containers: columns of squares of uneven height, enemies in the alleys between them."""
    columnas = 3 + (r.random() < 0.5)
    for c in range(columnas):
        alto = 1 + r.randrange(3)
        Pilar(n, x + 0.6 + 2.8 * c, apoyo, alto, fam if c % 2 else Duro(fam, d))
        if c < columnas - 1 and (c % 2 == 0 or r.random() < 0.5):
            Enemigo(n, x + 2.0 + 2.8 * c, apoyo, r, d)
        elif c == columnas - 1:
            n.Enemigo(x + 0.6 + 2.8 * c, apoyo + LADO * alto, 0, 0.9)
    return x + 2.8 * columnas - 1.6


def Faro(n, x, apoyo, fam, d, r):
    """A lighthouse: a braced stone tower on a jetty bank, a lantern of glass with its keeper."""
    cima = n.Colina(x, x + 5.0, 0.8 + 0.6 * r.random())
    TorreArriostrada(n, x + 0.7, cima, Duro(fam, d), d, r)
    return x + 5.0


def Almacen(n, x, apoyo, fam, d, r):
    """A warehouse: two bays side by side under long planks, an enemy in each."""
    pisos = 1 + (d > 0.4) + (r.random() < 0.3)
    for dx in (0.6, 4.2, 5.4, 9.0):
        Pilar(n, x + dx, apoyo, pisos, Duro(fam, d))
    y = apoyo + LADO * pisos
    for cx in (2.4, 7.2):
        _, techo = Tabla(n, x + cx, y, fam)
        Enemigo(n, x + cx, apoyo, r, d)
        Remate(n, x + cx, techo, fam, r)
    return x + 9.6


# A map's own figures, by its terrain profile (the meadow's are levelgen.py's PROPIAS_PRADERA).
PROPIAS = {
    "bosque_otono": {"pila_troncos": PilaTroncos, "casa_arbol": CasaArbol, "cabana_troncos": CabanaTroncos,
                     "tocones": Tocones, "empalizada": Empalizada, "puente_colgante": PuenteColgante},
    "montana_nevada": {"iglu": Iglu, "acantilado": Acantilado, "cornisa": Cornisa, "refugio": Refugio,
                       "torre_hielo": TorreHielo, "carambanos": Carambanos},
    "canon_desierto": {"arco_roca": ArcoRoca, "mesa": Mesa, "repisas": Repisas, "hoodoos": Hoodoos,
                       "puente_canon": PuenteCanon, "cueva_canon": CuevaCanon},
    "puerto_noche": {"muelle": Muelle, "barco": Barco, "grua": Grua, "contenedores": Contenedores,
                     "faro": Faro, "almacen": Almacen},
}


# ---- game 2's mechanics: hinges (pendulums, swings, drawbridges) and paths (platforms, tanks) ----
# A hinged block turns about its pin (`bisagra`, to the world or to another block); a block or tank on a
# path (`camino`) moves to its points and back for ever, kinematic. Everything hinged hangs or rests still
# at the start, and no dynamic body stands where a path can reach, so the level is at rest by 5 s.

def Bisagra(n, i, ancla, bloque=-1, limites=None):
    """Hinges block i at the point `ancla`, to the world or to block `bloque`."""
    b = {"ancla": [round(ancla[0], 3), round(ancla[1], 3)]}
    if bloque >= 0:
        b["bloque"] = bloque
    if limites:
        b["limites"] = list(limites)
    n.bloques[i]["bisagra"] = b
    return i


def Camino(registro, puntos, velocidad):
    """Puts a block's or a tank's record on a path through `puntos` (after its own position)."""
    registro["camino"] = {"puntos": [[round(x, 3), round(y, 3)] for x, y in puntos],
                          "velocidad": round(velocidad, 2)}


def Varilla(n, x, arriba, fam, colgado_de=-1):
    """An upright short plank hanging from a pin at its top (x, arriba); returns its index and its foot."""
    i = n.Bloque(x, arriba - CORTO_X / 2, fam, CORTO, rot=90)
    Bisagra(n, i, (x, arriba), colgado_de)
    return i, arriba - CORTO_X


def Pendulo(n, x, apoyo, fam, d, r, torre=None):
    """A boulder on a rod swinging from a pinned beam beside a hut: a shot that swings it drives it
    through the hut's near pillar. The beam stands on a pinned post (the canyon's rock ledge) or a
    pinned stone tower (the harbour's wrecking-ball crane)."""
    alto = 4.8
    if torre == "grua":
        for k in range(4):
            n.Bloque(x + 0.6, apoyo + 0.6 + LADO * k, PIEDRA, CUADRADO, fijo=True)
    else:
        Poste(n, x + 0.3, apoyo, MADERA if fam == MADERA else PIEDRA, largo=True, fijo=True)
    brazo, sobre = Tabla(n, x + 1.6, apoyo + alto, MADERA, largo=False, fijo=True)
    eje = x + 2.5
    varilla, pie = Varilla(n, eje, apoyo + alto, MADERA, colgado_de=brazo)
    bola = n.Bloque(eje, pie - 0.6, PIEDRA, CIRCULO)
    Bisagra(n, bola, (eje, pie), varilla)
    if r.random() < 0.5:
        n.Enemigo(x + 1.3, sobre, 0, 0.9)
    return Choza(n, eje + 0.9, apoyo, fam, d, r)


def Columpio(n, x, apoyo, fam, d, r, agua=False):
    """A swing: a pallet hanging on a rod from a pinned jib over a pit (water in the harbour), an enemy
    standing on it under the rod's foot; its pin is above the enemy, so it hangs steady. Swung hard it
    throws the enemy off, or swings into the tower beside it."""
    for k in range(4):
        n.Bloque(x + 0.6, apoyo + 0.6 + LADO * k, PIEDRA, CUADRADO, fijo=True)
    top = apoyo + 4 * LADO
    brazo, sobre = Tabla(n, x + 2.6, top, MADERA, fijo=True)
    eje = x + 3.8
    varilla, pie = Varilla(n, eje, top, MADERA, colgado_de=brazo)
    piso = pie - 1.2  # the pallet's top: the enemy stands between it and the rod's foot
    pale = n.Bloque(eje, piso - GROSOR / 2, fam, CORTO)
    Bisagra(n, pale, (eje, pie), varilla, limites=(-15, 15))
    n.Enemigo(eje, piso, 0, 0.9)
    if r.random() < 0.5:
        n.Enemigo(x + 0.6, sobre, 0, 0.9)
    n.Foso(eje - 2.0, eje + 2.0, 2.4)
    if agua:
        n.Agua(eje - 2.0, eje + 2.0, 2.4)
    Pilar(n, eje + 2.8, apoyo, 2 + (d > 0.6), Duro(fam, d))
    return eje + 3.4


def PuenteLevadizo(n, x, apoyo, fam, d, r, agua=False):
    """A drawbridge: a long plank hinged at the rim of a bank, across a pit (water in the harbour) to a
    stone post standing in it; knock the post away and the bridge swings down with its enemies."""
    cima = n.Colina(x, x + 2.6, 2.4)  # its top is the post's: a long plank up from the pit's floor
    foso = x + 2.7
    ancho = 5.6
    n.Foso(foso, foso + ancho, 2.4)
    if agua:
        n.Agua(foso, foso + ancho, 2.4)
    fondo = SUELO - 2.4 + BORDE
    # The bridge starts past the bank's rim, so that it rests on its hinge and the post alone and stands
    # still from the start; its enemy sits between two squares.
    Poste(n, foso + 4.0, fondo, PIEDRA, largo=True)  # as tall as the bank; clear of the pit's far wall
    izquierda = foso
    puente, sobre = Tabla(n, izquierda + LARGO_X / 2, cima, MADERA)
    Bisagra(n, puente, (izquierda + 0.1, cima + GROSOR / 2), limites=(-85, 5))
    Nido(n, izquierda + 2.4, sobre, fam, r, d)
    return Choza(n, foso + ancho + 0.4, apoyo, fam, d, r)


def Compuerta(n, x, apoyo, fam, d, r):
    """A stone slab sliding up and down before a bunker, on a path: it shields the bunker's front while
    it is down, and a flat shot passes under it while it is up."""
    alto = 2.2 + r.random()
    losa = n.Bloque(x + 0.4, apoyo + 0.15 + LARGO_X / 2, PIEDRA, LARGO, rot=90)
    b = n.bloques[losa]["posicionesBloques"]
    Camino(n.bloques[losa], [(b[0], b[1] + alto)], 1.0 + 0.8 * r.random())
    n.cima = max(n.cima, b[1] + alto + LARGO_X / 2)
    return Bunker(n, x + 1.2, apoyo, fam, d, r)


def Plataforma(n, x, apoyo, fam, d, r, agua=False):
    """A platform going back and forth high over a pit (a barge over water in the harbour) between two
    huts: it catches high shots and carries a character that lands on it across."""
    ancho = 6.0
    fin = Choza(n, x, apoyo, fam, d * 0.8, r)
    foso = fin + 0.6
    n.Foso(foso, foso + ancho, 2.4)
    if agua:
        n.Agua(foso, foso + ancho, 2.4)
    y = (SUELO + 0.5) if agua else (apoyo + 3.2 + r.random())
    tabla = n.Bloque(foso + 1.6, y, PIEDRA, CORTO)
    Camino(n.bloques[tabla], [(foso + ancho - 1.6, y)], 1.0 + 0.6 * r.random())
    n.cima = max(n.cima, y + GROSOR)
    return Choza(n, foso + ancho + 0.6, apoyo, fam, d, r)


def TanqueRuta(n, x, apoyo, fam, d, r, balsa=False):
    """A tank going back and forth between two huts (on a raft across water in the harbour): burst
    near one hut it throws it down, in the middle it only rocks both."""
    fin = Choza(n, x, apoyo, fam, d * 0.8, r)
    hueco = 5.2 + r.random()
    ida, vuelta = fin + 0.35 + TANQUE_X / 2, fin + hueco - 0.35 - TANQUE_X / 2
    velocidad = 1.0 + 0.6 * r.random()
    if balsa:
        # The raft is wider than the tank: both keep the raft's clearance from the huts.
        ida, vuelta = fin + 0.35 + CORTO_X / 2, fin + hueco - 0.35 - CORTO_X / 2
        n.Foso(fin + 0.2, fin + hueco - 0.2, 2.4)
        n.Agua(fin + 0.2, fin + hueco - 0.2, 2.4)
        raft = n.Bloque(ida, SUELO + 0.1 + GROSOR / 2, MADERA, CORTO)
        Camino(n.bloques[raft], [(vuelta, SUELO + 0.1 + GROSOR / 2)], velocidad)
        suelo_tanque = SUELO + 0.1 + GROSOR
    else:
        suelo_tanque = apoyo
    n.Tanque(ida, suelo_tanque)
    t = n.tanques[-1]["posicionesTanques"]
    Camino(n.tanques[-1], [(vuelta, t[1])], velocidad)
    return Choza(n, fin + hueco, apoyo, fam, d, r)


MECANISMOS = {
    "canon_desierto": {"pendulo_roca": Pendulo, "puente_levadizo": PuenteLevadizo, "compuerta": Compuerta,
                       "tanque_ruta": TanqueRuta, "plataforma_movil": Plataforma, "columpio": Columpio},
    "puerto_noche": {"bola_demolicion": lambda n, x, a, f, d, r: Pendulo(n, x, a, f, d, r, torre="grua"),
                     "carga_colgante": lambda n, x, a, f, d, r: Columpio(n, x, a, f, d, r, agua=True),
                     "puente_levadizo_muelle": lambda n, x, a, f, d, r: PuenteLevadizo(n, x, a, f, d, r, agua=True),
                     "barcaza": lambda n, x, a, f, d, r: Plataforma(n, x, a, f, d, r, agua=True),
                     "tanque_balsa": lambda n, x, a, f, d, r: TanqueRuta(n, x, a, f, d, r, balsa=True)},
}
