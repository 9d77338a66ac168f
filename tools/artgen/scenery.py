"""Scenery per map: background picture, grass strip, terrain fill and terrain edge strips.

Backgrounds are 1920 x 1080 (16:9, drawn over 40 x 22.5 m). Grass strips are 1000 x 100 and
tile horizontally; terrain fills are 512 x 512 and tile both ways; edge strips are 512 x 128
and tile horizontally, the walking surface on their middle line.
"""
import math
import re

from svgkit import Svg, circle_poly, poly_d, rng, shade, smooth_closed, smooth_open, mix, star_points

W, H = 1920, 1080
MAPS = ["pradera", "bosque_otono", "montana_nevada", "canon_desierto", "puerto_noche"]


class Ridge:
    """A hill line: y(x) as a sum of sines, tiled so it can be sampled anywhere."""

    def __init__(self, r, base, waves):
        self.base = base
        self.waves = [(a, lam, r.uniform(0, 2 * math.pi)) for a, lam in waves]

    def y(self, x):
        return self.base + sum(a * math.sin(2 * math.pi * x / lam + ph) for a, lam, ph in self.waves)


def hill(svg, ridge, top, bottom, rim=None, rim_op=0.5, step=24, x0=-40, x1=W + 40, ybottom=H):
    pts = [(x, ridge.y(x)) for x in range(x0, x1 + step, step)]
    d = smooth_open(pts) + f" L{x1} {ybottom} L{x0} {ybottom} Z"
    ymin = min(p[1] for p in pts)
    svg.path(d, fill=svg.vlin([(0, top), (1, bottom)], ymin, ybottom))
    if rim:
        svg.path(smooth_open(pts), fill="none", stroke=rim, stroke_width=6, opacity=rim_op, stroke_linecap="round")


# --- looks: the other times of day and weathers a map's levels take in turn ---------------------
# A look redraws a map's picture under another light. sky() and sun() draw the look's own sky, light
# and sky props; every other colour of the picture is graded towards the look's light afterwards, and
# the look's weather props (fog, haze) go over the finished picture. Colours a look draws itself are
# written in upper case, which the grading leaves as they are.
_look = None  # the look being drawn; None: the map's own


def _rgb(c):
    return [int(c[i:i + 2], 16) for i in (1, 3, 5)]


def grading(mult, toward, amount, desat=0.0):
    """Colour c -> (c desaturated by desat) * mult, then mixed towards `toward` by amount."""
    t = _rgb(toward)

    def g(c):
        v = _rgb(c)
        grey = 0.3 * v[0] + 0.59 * v[1] + 0.11 * v[2]
        v = [(x + (grey - x) * desat) * m for x, m in zip(v, mult)]
        v = [x + (y - x) * amount for x, y in zip(v, t)]
        return "#" + "".join(f"{max(0, min(255, round(x))):02X}" for x in v)
    return g


LOOKS = {
    "atardecer": dict(sky=[(0, "#3A2A6E"), (0.42, "#C0507E"), (0.78, "#FF9A5A"), (1, "#FFD08A")], light="low_sun",
                      grade=grading((1.0, 0.8, 0.72), "#FF8A5A", 0.16), props="birds"),
    "noche": dict(sky=[(0, "#0A1030"), (0.6, "#1E2A66"), (1, "#3A4A8A")], light="moon",
                  grade=grading((0.36, 0.43, 0.68), "#141C48", 0.2), props="stars"),
    "tormenta": dict(sky=[(0, "#363E4E"), (0.6, "#646E7E"), (1, "#9098A4")], light=None,
                     grade=grading((0.7, 0.74, 0.8), "#4A5666", 0.18, desat=0.45), props="lightning", stars=False,
                     clouds=("#7A8494", "#59626F")),
    "niebla": dict(sky=[(0, "#AEBCC6"), (0.6, "#D4DCE2"), (1, "#ECF0F2")], light="pale_sun",
                   grade=grading((1, 1, 1), "#DCE4E8", 0.36, desat=0.2), props="fog", fog="#F2F5F6"),
    "niebla_noche": dict(sky=[(0, "#161C34"), (0.6, "#343C5C"), (1, "#565E7E")], light=None,
                         grade=grading((0.9, 0.9, 0.95), "#565E7E", 0.34, desat=0.25), props="fog", fog="#7A82A2"),
    "polvo": dict(sky=[(0, "#C08450"), (0.55, "#E4B478"), (1, "#F4D8A4")], light="pale_sun",
                  grade=grading((1, 0.95, 0.85), "#E0B080", 0.3, desat=0.25), props="dust"),
}

# Each map's looks besides its own, in the order its levels take them (sprites/fondos/<map>_<look>.svg).
MAP_LOOKS = {
    "pradera": ["atardecer", "tormenta"],
    "bosque_otono": ["niebla", "tormenta"],
    "montana_nevada": ["atardecer", "noche"],
    "canon_desierto": ["noche", "polvo"],
    "puerto_noche": ["niebla_noche", "tormenta"],
}


def sky(svg, stops):
    if _look:
        stops = _look["sky"]
    svg.rect(0, 0, W, H, fill=svg.vlin(stops, 0, H))
    props = _look and _look["props"]
    r = rng(97)
    if props == "stars":
        for i in range(140):
            svg.circle(r.uniform(0, W), r.uniform(0, 560), r.uniform(1.2, 3.0), fill="#FFFFFF", opacity=r.uniform(0.35, 0.9))
        for i in range(5):
            svg.path(poly_d(star_points(r.uniform(80, W - 80), r.uniform(60, 420), 11, 3, 4, -90)), fill="#FFF8E0", opacity=0.9)
    elif props == "birds":
        for i in range(7):
            x, y, s = 700 + r.uniform(-260, 260), 260 + r.uniform(-90, 90), r.uniform(0.7, 1.2)
            svg.path(f"M{x - 16 * s:.1f} {y - 6 * s:.1f} Q{x - 8 * s:.1f} {y - 12 * s:.1f} {x:.1f} {y:.1f} "
                     f"Q{x + 8 * s:.1f} {y - 12 * s:.1f} {x + 16 * s:.1f} {y - 6 * s:.1f}", fill="none", stroke="#3A2040",
                     stroke_width=3.5 * s, stroke_linecap="round", stroke_linejoin="round", opacity=0.8)
    elif props == "lightning":
        # a heavy cloud bank along the top, a bolt out of it far to the right, behind the hills
        for k in range(9):
            x = k * 240 + r.uniform(-40, 40)
            svg.ellipse(x, 60 + r.uniform(-20, 30), 230, 110, fill="#2A3240", opacity=0.55)
        bx, by, k = 1720, 110, 0.55  # small and high: the game's view is a crop of the middle
        bolt = [(bx + k * dx, by + k * dy) for dx, dy in ((0, 0), (-40, 150), (10, 150), (-50, 330), (50, 120), (2, 120), (40, 0))]
        svg.circle(bx, by + 90, 140, fill=svg.rad([(0, "#FFF6C8", 0.35), (1, "#FFF6C8", 0)], bx, by + 90, 140))
        svg.path(poly_d(bolt), fill="#FFF6B0", stroke="#FFFFFF", stroke_width=3, stroke_linejoin="round")


def sun(svg, x, y, r, core="#fffbe0", edge="#ffd84a", glow="#fff3b0"):
    light = _look["light"] if _look else "sun"
    if light is None:
        return
    if light == "low_sun":  # setting behind the far hills
        y, r, core, edge, glow = max(y, 480), r * 1.3, "#FFF0C0", "#FF7A3A", "#FFA060"
    elif light == "pale_sun":  # a disc behind the haze
        svg.circle(x, y, r * 2.4, fill=svg.rad([(0, "#FFFFF4", 0.4), (1, "#FFFFF4", 0)], x, y, r * 2.4))
        svg.circle(x, y, r, fill="#FFFCEE", opacity=0.85)
        return
    elif light == "moon":
        mr = r * 0.9
        svg.circle(x, y, mr * 3, fill=svg.rad([(0, "#FFF6D0", 0.35), (0.4, "#C8C0FF", 0.1), (1, "#C8C0FF", 0)], x, y, mr * 3))
        svg.circle(x, y, mr, fill=svg.rad([(0, "#FFFBEA"), (1, "#F0E2A8")], x - 20, y - 20, mr * 1.3))
        for dx, dy, rr in ((-0.3, -0.12, 0.17), (0.22, 0.3, 0.12), (0.32, -0.35, 0.1)):
            svg.circle(x + dx * mr, y + dy * mr, rr * mr, fill="#E2D090", opacity=0.6)
        return
    svg.circle(x, y, r * 3.2, fill=svg.rad([(0, glow, 0.55), (0.4, glow, 0.18), (1, glow, 0)], x, y, r * 3.2))
    svg.circle(x, y, r, fill=svg.rad([(0, core), (0.7, edge), (1, shade(edge, -0.05))], x, y, r))


def finish_look(svg, look):
    """Grades the picture towards the look's light and lays its weather props over it."""
    hexcol = re.compile(r"#[0-9a-f]{6}(?![0-9A-Za-z_])")
    g = look["grade"]
    svg.defs = [hexcol.sub(lambda m: g(m.group(0)), d) for d in svg.defs]
    svg.body = [hexcol.sub(lambda m: g(m.group(0)), b) for b in svg.body]
    r = rng(131)
    if look["props"] == "fog":
        col = look["fog"]
        for y, op in ((640, 0.45), (760, 0.5), (900, 0.55)):
            svg.rect(-40, y - 70, W + 80, 140, 70, fill=svg.vlin([(0, col, 0), (0.5, col, op), (1, col, 0)], y - 70, y + 70))
            for i in range(6):
                svg.ellipse(r.uniform(0, W), y + r.uniform(-30, 30), r.uniform(160, 300), r.uniform(24, 40), fill=col,
                            opacity=op * 0.6)
    elif look["props"] == "dust":
        svg.rect(0, 0, W, H, fill=svg.vlin([(0, "#E8C090", 0.1), (0.6, "#E8C090", 0.35), (1, "#D8A870", 0.55)], 0, H))
        for i in range(8):  # swirls of blown sand
            x, y = r.uniform(0, W), r.uniform(520, 900)
            svg.path(f"M{x - 120:.0f} {y:.0f} Q{x:.0f} {y - 40:.0f} {x + 120:.0f} {y:.0f}", fill="none", stroke="#FFF0D0",
                     stroke_width=5, opacity=0.4, stroke_linecap="round")


def background(m, look=None):
    """Map m's picture in its own look (None) or in another one of LOOKS."""
    global _look
    _look = LOOKS[look] if look else None
    try:
        svg = BACKGROUNDS[m]()
    finally:
        _look = None
    if look:
        finish_look(svg, LOOKS[look])
    return svg


def cloud(svg, x, y, s, col="#ffffff", shadow="#c9def0", op=0.95):
    if _look and "clouds" in _look:
        col, shadow = _look["clouds"]
    parts = [(-60, 0, 34), (-22, -22, 44), (24, -30, 50), (66, -6, 36), (0, 4, 40)]
    svg.group(opacity=op)
    for dx, dy, r in parts:
        svg.circle(x + dx * s, y + dy * s + 6 * s, r * s, fill=shadow)
    for dx, dy, r in parts:
        svg.circle(x + dx * s, y + dy * s, r * s, fill=col)
    svg.rect(x - 64 * s, y - 4 * s, 130 * s, 30 * s, 15 * s, fill=col)
    svg.end()


def round_tree(svg, x, y, s, leaf, leaf_dark, trunk="#7a4a22", out=None, highlight=True):
    ow = 3 * s if out else 0
    svg.rect(x - 7 * s, y - 38 * s, 14 * s, 40 * s, 4 * s, fill=trunk, stroke=out, stroke_width=ow if out else None)
    blobs = [(0, -70, 34), (-26, -52, 24), (26, -52, 26), (0, -44, 24)]
    if out:
        for dx, dy, r in blobs:
            svg.circle(x + dx * s, y + dy * s, r * s + ow, fill=out)
    for dx, dy, r in blobs:
        svg.circle(x + dx * s, y + dy * s, r * s, fill=svg.vlin([(0, leaf), (1, leaf_dark)], y - 104 * s, y - 20 * s))
    if highlight:
        svg.ellipse(x - 10 * s, y - 84 * s, 12 * s, 7 * s, fill="#ffffff", opacity=0.3, transform=f"rotate(-30 {x - 10 * s:.1f} {y - 84 * s:.1f})")


def pine(svg, x, y, s, col, col_dark, snow=None, trunk="#5a3a22"):
    svg.rect(x - 5 * s, y - 16 * s, 10 * s, 18 * s, 2 * s, fill=trunk)
    for k, (w, top, bot) in enumerate(((42, -62, -12), (34, -92, -44), (24, -118, -76))):
        pts = [(x - w * s, y + bot * s), (x, y + top * s), (x + w * s, y + bot * s)]
        svg.path(poly_d(pts), fill=svg.lin([(0, col), (1, col_dark)], x - w * s, 0, x + w * s, 0), stroke=col_dark,
                 stroke_width=2 * s, stroke_linejoin="round")
        if snow:
            sw = w * 0.55
            sn = [(x - sw * s, y + (top + (bot - top) * 0.5) * s), (x, y + top * s), (x + sw * s, y + (top + (bot - top) * 0.5) * s),
                  (x + sw * 0.4 * s, y + (top + (bot - top) * 0.42) * s), (x, y + (top + (bot - top) * 0.55) * s),
                  (x - sw * 0.45 * s, y + (top + (bot - top) * 0.4) * s)]
            svg.path(smooth_closed(sn, 0.3), fill=snow)


# --- backgrounds ----------------------------------------------------------------------------
def bg_pradera():
    svg = Svg(W, H)
    r = rng(11)
    sky(svg, [(0, "#3fa9f5"), (0.55, "#8fd3ff"), (1, "#dff4ff")])
    sun(svg, 1540, 200, 86)
    for x, y, s in ((260, 190, 1.3), (760, 120, 0.9), (1150, 260, 1.1), (1780, 360, 0.8), (520, 380, 0.7)):
        cloud(svg, x, y, s)
    far = Ridge(r, 600, [(70, 1000), (26, 430), (8, 210)])
    hill(svg, far, "#a9dcc8", "#8ccab5", rim="#ffffff", rim_op=0.35)
    mid = Ridge(r, 720, [(50, 1150), (24, 520), (9, 230)])
    hill(svg, mid, "#84d664", "#55ad47", rim="#d6ffb0", rim_op=0.5)
    # field rows following the mid hills
    for k in range(1, 7):
        pts = [(x, mid.y(x) + 26 * k + 6 * math.sin(x / 140 + k)) for x in range(-40, W + 80, 40)]
        svg.path(smooth_open(pts), fill="none", stroke="#4a9e3e" if k % 2 else "#b4ee86", stroke_width=5, opacity=0.22)
    for x in range(60, W, 170):
        xx = x + r.uniform(-50, 50)
        round_tree(svg, xx, mid.y(xx) + 8, r.uniform(0.5, 0.7), "#6fca5e", "#3f9a45", trunk="#6a5040", highlight=False)
    # a windmill on the mid hills, on the left where it stands behind the slingshot, clear of the structures
    wx = 250
    wy = mid.y(wx) + 10
    svg.path(f"M{wx - 26} {wy} L{wx - 16} {wy - 110} L{wx + 16} {wy - 110} L{wx + 26} {wy} Z", fill="#f4ead8", stroke="#8a6a4a",
             stroke_width=3, stroke_linejoin="round")
    svg.path(f"M{wx - 22} {wy - 108} L{wx} {wy - 134} L{wx + 22} {wy - 108} Z", fill="#d8503a", stroke="#8a3a2a", stroke_width=3,
             stroke_linejoin="round")
    svg.rect(wx - 8, wy - 30, 16, 30, 7, fill="#8a6a4a")
    for a in (20, 110, 200, 290):
        svg.group(transform=f"rotate({a} {wx} {wy - 112})")
        svg.rect(wx - 5, wy - 112 - 80, 10, 80, 3, fill="#fdf8ee", stroke="#8a6a4a", stroke_width=2.5)
        svg.rect(wx + 5, wy - 112 - 74, 14, 56, 2, fill="#e8dcc4", stroke="#8a6a4a", stroke_width=2)
        svg.end()
    svg.circle(wx, wy - 112, 7, fill="#8a6a4a")
    near = Ridge(r, 850, [(50, 1300), (20, 600), (8, 260)])
    hill(svg, near, "#66c844", "#3b9a34", rim="#c8ff8a", rim_op=0.55)
    for x in (150, 560, 1000, 1430, 1790):
        xx = x + r.uniform(-60, 60)
        round_tree(svg, xx, near.y(xx) + 10, r.uniform(1.0, 1.3), "#5fcf4a", "#2f8f34", out="#1f5a22")
    # flowers dotted on the near hill
    for i in range(70):
        x = r.uniform(0, W)
        y = near.y(x) + r.uniform(20, 200)
        col = r.choice(["#ffffff", "#ffe14a", "#ff8ab8", "#ffffff"])
        svg.circle(x, y, r.uniform(3, 6), fill=col, opacity=0.9)
    return svg


def bg_bosque_otono():
    svg = Svg(W, H)
    r = rng(23)
    sky(svg, [(0, "#ff9a6a"), (0.45, "#ffc48a"), (1, "#ffe9c4")])
    sun(svg, 420, 300, 96, core="#fffbe8", edge="#ffc45a", glow="#ffe0a0")
    for x, y, s in ((1200, 170, 1.2), (1650, 260, 0.9), (700, 130, 0.8)):
        cloud(svg, x, y, s, col="#fff3e6", shadow="#f5c4a4")
    far = Ridge(r, 600, [(50, 1000), (20, 380), (8, 170)])
    hill(svg, far, "#d9a0a6", "#c78a95", rim="#fff0e0", rim_op=0.3)
    mid = Ridge(r, 720, [(40, 1200), (22, 480), (8, 200)])
    leaves = [("#ffb347", "#e0742a"), ("#ff7a3a", "#c8441e"), ("#ffd24a", "#e09a1a"), ("#d8503a", "#9a2a1a")]
    for x in range(30, W, 95):
        xx = x + r.uniform(-30, 30)
        a, b = r.choice(leaves)
        round_tree(svg, xx, mid.y(xx) + 20, r.uniform(0.6, 0.85), mix(a, "#d9a0a6", 0.25), mix(b, "#c78a95", 0.25),
                   trunk="#7a5046", highlight=False)
    hill(svg, mid, "#c7904a", "#a8702e", rim="#ffe0a0", rim_op=0.45)
    near = Ridge(r, 860, [(44, 1400), (18, 640), (7, 250)])
    hill(svg, near, "#b8862e", "#8a5a1e", rim="#ffd890", rim_op=0.55)
    for x in (120, 430, 800, 1150, 1500, 1820):
        xx = x + r.uniform(-50, 50)
        a, b = r.choice(leaves)
        round_tree(svg, xx, near.y(xx) + 12, r.uniform(1.05, 1.4), a, b, trunk="#6a3a1a", out="#5a240e")
    for i in range(90):
        x = r.uniform(0, W)
        y = near.y(x) + r.uniform(16, 210)
        col = r.choice(["#ff8a2a", "#ffc23a", "#d8503a"])
        svg.ellipse(x, y, r.uniform(4, 8), r.uniform(2, 4), fill=col, opacity=0.8,
                    transform=f"rotate({r.uniform(0, 180):.0f} {x:.0f} {y:.0f})")
    return svg


def bg_montana_nevada():
    svg = Svg(W, H)
    r = rng(37)
    sky(svg, [(0, "#6aa8e8"), (0.55, "#b8dcf8"), (1, "#f0f8ff")])
    sun(svg, 1600, 170, 70, core="#ffffff", edge="#fff2c0", glow="#ffffff")
    for x, y, s in ((350, 160, 1.1), (980, 110, 0.8), (1300, 250, 0.7)):
        cloud(svg, x, y, s, shadow="#cfe0f0")
    # far mountains with snow caps
    for peaks, base, col, col2, op in (
        ([(-100, 720), (180, 330), (430, 600), (700, 280), (1000, 620), (1300, 350), (1560, 560), (1800, 300), (2050, 700)],
         720, "#a9bedb", "#8fa6c8", 1.0),
        ([(-60, 780), (260, 470), (540, 700), (860, 430), (1160, 720), (1460, 480), (1740, 690), (2000, 520)],
         790, "#8aa2c4", "#7088ae", 1.0)):
        pts = peaks + [(peaks[-1][0], H), (peaks[0][0], H)]
        svg.path(poly_d(pts), fill=svg.vlin([(0, col), (1, col2)], 280, H), stroke=col2, stroke_width=3, stroke_linejoin="round")
        # shadowed right faces
        for i in range(1, len(peaks) - 1, 2):
            px, py = peaks[i]
            nx, ny = peaks[i + 1]
            svg.path(poly_d([(px, py), (nx, ny), (px + (nx - px) * 0.25, ny + 40)]), fill="#5d7499", opacity=0.25)
        for i in range(1, len(peaks) - 1, 2):
            px, py = peaks[i]
            lx, ly = peaks[i - 1]
            nx, ny = peaks[i + 1]
            t = 0.28
            a = (px + (lx - px) * t, py + (ly - py) * t)
            b = (px + (nx - px) * t, py + (ny - py) * t)
            cap = [a, (px, py), b, (b[0] - 20, b[1] + 16), ((a[0] + b[0]) / 2 + 10, (a[1] + b[1]) / 2 - 4), (a[0] + 22, a[1] + 18)]
            svg.path(poly_d(cap), fill="#ffffff", stroke="#ffffff", stroke_width=2, stroke_linejoin="round")
    mid = Ridge(r, 800, [(36, 1100), (16, 420), (6, 190)])
    for x in range(20, W, 70):
        xx = x + r.uniform(-20, 20)
        pine(svg, xx, mid.y(xx) + 16, r.uniform(0.55, 0.75), "#5f9a8c", "#3f7468", snow="#f4fbff")
    hill(svg, mid, "#eaf4fc", "#cddff0", rim="#ffffff", rim_op=0.8)
    near = Ridge(r, 880, [(40, 1300), (18, 560), (6, 240)])
    for x in (150, 520, 900, 1260, 1640):
        xx = x + r.uniform(-60, 60)
        pine(svg, xx, near.y(xx) + 22, r.uniform(1.1, 1.5), "#3f8a6a", "#24584a", snow="#ffffff")
    hill(svg, near, "#ffffff", "#d6e6f5", rim="#ffffff", rim_op=0.9)
    for i in range(40):
        x = r.uniform(0, W)
        y = near.y(x) + r.uniform(20, 200)
        svg.ellipse(x, y, r.uniform(18, 40), r.uniform(3, 6), fill="#b8cfe6", opacity=0.5)
    return svg


def bg_canon_desierto():
    svg = Svg(W, H)
    r = rng(51)
    sky(svg, [(0, "#ff8a4a"), (0.5, "#ffc46a"), (1, "#fff0c4")])
    sun(svg, 960, 360, 120, core="#fffbe0", edge="#ffe07a", glow="#fff0b0")
    # far mesas
    def mesa(x, w, top, col, col2, strata):
        pts = [(x, H), (x + w * 0.06, top + 40), (x + w * 0.1, top), (x + w * 0.88, top), (x + w * 0.93, top + 36), (x + w, H)]
        svg.path(poly_d(pts), fill=svg.vlin([(0, col), (1, col2)], top, H), stroke=shade(col2, -0.1), stroke_width=3,
                 stroke_linejoin="round")
        for k in range(strata):
            y = top + 30 + k * 38
            svg.path(f"M{x + w * 0.08:.0f} {y:.0f} Q{x + w * 0.5:.0f} {y + 8:.0f} {x + w * 0.92:.0f} {y:.0f}", fill="none",
                     stroke=shade(col2, -0.15), stroke_width=4, opacity=0.35)
        # shaded right face
        svg.path(poly_d([(x + w * 0.88, top), (x + w * 0.93, top + 36), (x + w, H), (x + w * 0.8, H), (x + w * 0.84, top + 30)]),
                 fill="#7a2a10", opacity=0.18)
    mesa(-80, 520, 480, "#f0a070", "#d98458", 5)
    mesa(1320, 700, 430, "#f0a070", "#d98458", 6)
    mesa(560, 360, 560, "#e8946a", "#cf7a52", 3)
    mid = Ridge(r, 760, [(30, 1200), (16, 500), (6, 200)])
    hill(svg, mid, "#e07a42", "#c45e2e", rim="#ffd0a0", rim_op=0.5)
    # rock arch on the mid layer, on the left behind the slingshot, clear of the structures
    ax, ay = 300, mid.y(300) + 10
    svg.path(f"M{ax - 150} {ay + 20} L{ax - 130} {ay - 170} Q{ax} {ay - 260} {ax + 130} {ay - 170} L{ax + 150} {ay + 20} "
             f"L{ax + 80} {ay + 20} L{ax + 70} {ay - 110} Q{ax} {ay - 170} {ax - 70} {ay - 110} L{ax - 80} {ay + 20} Z",
             fill=svg.vlin([(0, "#e88a50"), (1, "#c4602e")], ay - 260, ay + 20), stroke="#9a4420", stroke_width=4,
             stroke_linejoin="round")
    near = Ridge(r, 870, [(34, 1400), (14, 600), (5, 240)])
    def cactus(x, y, s):
        col, dark = "#5aa845", "#3a7a30"
        svg.rect(x - 14 * s, y - 130 * s, 28 * s, 132 * s, 14 * s, fill=svg.lin([(0, col), (1, dark)], x - 14 * s, 0, x + 14 * s, 0),
                 stroke="#23501c", stroke_width=3 * s)
        for side, hgt, top in ((-1, 60, 96), (1, 40, 76)):
            ex = x + side * 38 * s
            svg.path(f"M{x + side * 12 * s:.1f} {y - hgt * s:.1f} L{ex:.1f} {y - hgt * s:.1f} L{ex:.1f} {y - top * s:.1f}",
                     fill="none", stroke="#23501c", stroke_width=26 * s, stroke_linecap="round", stroke_linejoin="round")
            svg.path(f"M{x + side * 12 * s:.1f} {y - hgt * s:.1f} L{ex:.1f} {y - hgt * s:.1f} L{ex:.1f} {y - top * s:.1f}",
                     fill="none", stroke=col, stroke_width=20 * s, stroke_linecap="round", stroke_linejoin="round")
        svg.line(x - 4 * s, y - 120 * s, x - 4 * s, y - 10 * s, stroke="#9ade7a", stroke_width=4 * s, opacity=0.6)
    for x in (240, 700, 1500, 1800):
        xx = x + r.uniform(-40, 40)
        cactus(xx, near.y(xx) + 26, r.uniform(0.8, 1.2))
    hill(svg, near, "#f2b060", "#d88c3e", rim="#fff0c0", rim_op=0.6)
    for i in range(60):
        x = r.uniform(0, W)
        y = near.y(x) + r.uniform(20, 200)
        svg.ellipse(x, y, r.uniform(4, 10), r.uniform(3, 6), fill=r.choice(["#b86a30", "#ffe0a0"]), opacity=0.6)
    return svg


def bg_puerto_noche():
    svg = Svg(W, H)
    r = rng(67)
    sky(svg, [(0, "#0f1640"), (0.5, "#2a2f7a"), (0.85, "#5a4a9a"), (1, "#8a6ab0")])
    stars = not _look or _look.get("stars", True)
    for i in range(120):
        x, y = r.uniform(0, W), r.uniform(0, 600)
        s = r.uniform(1.2, 3.2)
        o = r.uniform(0.4, 0.95)
        if stars:
            svg.circle(x, y, s, fill="#ffffff", opacity=o)
    for x, y in ((300, 140), (1180, 90), (1500, 300), (700, 260)):
        if stars:
            svg.path(poly_d(star_points(x, y, 12, 3, 4, -90)), fill="#ffffff", opacity=0.9)
    # moon (hidden by a storm's clouds, with its reflection)
    mx, my, mr = 1560, 190, 80
    if stars:
        svg.circle(mx, my, mr * 3, fill=svg.rad([(0, "#fff6d0", 0.4), (0.4, "#c8c0ff", 0.12), (1, "#c8c0ff", 0)], mx, my, mr * 3))
        svg.circle(mx, my, mr, fill=svg.rad([(0, "#fffbea"), (1, "#f0e2a8")], mx - 20, my - 20, mr * 1.3))
        for dx, dy, rr in ((-24, -10, 14), (18, 24, 10), (26, -28, 8)):
            svg.circle(mx + dx, my + dy, rr, fill="#e2d090", opacity=0.6)
    cloud(svg, 420, 300, 1.0, col="#6a5aa8", shadow="#4a3f88", op=0.6)
    cloud(svg, 1200, 380, 0.8, col="#6a5aa8", shadow="#4a3f88", op=0.5)
    # far hills with a town of lit windows
    far = Ridge(r, 640, [(40, 1000), (20, 420)])
    hill(svg, far, "#3a3a80", "#2c2c68")
    town = ["#3e3a7a", "#4a3468", "#2f4a72", "#5a3a5e", "#34506a"]
    x = 10
    while x < 1420:
        w, h = r.uniform(56, 96), r.uniform(44, 100)
        base = far.y(x + w / 2) + 40
        col = r.choice(town)
        svg.rect(x, base - h, w, h + 200, 3, fill=col, stroke="#1a1a40", stroke_width=2.5)
        svg.path(poly_d([(x - 8, base - h + 2), (x + w / 2, base - h - 30), (x + w + 8, base - h + 2)]), fill=shade(col, -0.35),
                 stroke="#1a1a40", stroke_width=2.5, stroke_linejoin="round")
        for wy in range(int(base - h + 14), int(base) + 10, 26):
            for wx in (x + 10, x + w / 2 - 6, x + w - 22):
                if wx + 12 < x + w and r.random() < 0.55:
                    svg.rect(wx, wy, 12, 14, 2, fill="#ffd86a", opacity=0.95)
        x += w + r.uniform(4, 20)
    # lighthouse on the left headland, behind the slingshot, clear of the structures
    head = Ridge(r, 700, [(20, 700)])
    svg.path(f"M110 {H} L150 720 Q290 640 450 700 L530 {H} Z", fill="#262660")
    lx, ly = 330, 680
    svg.path(f"M{lx} {ly - 282} L2000 {ly - 400} L2000 {ly - 200} Z", fill=svg.lin([(0, "#fff6c0", 0.45), (1, "#fff6c0", 0)], lx, 0, 2000, 0))
    svg.path(f"M{lx} {ly - 282} L-370 {ly - 430} L-370 {ly - 250} Z", fill=svg.lin([(0, "#fff6c0", 0.35), (1, "#fff6c0", 0)], lx, 0, -370, 0))
    svg.path(f"M{lx - 34} {ly} L{lx - 22} {ly - 260} L{lx + 22} {ly - 260} L{lx + 34} {ly} Z", fill="#f4f0ff",
             stroke="#1a1a40", stroke_width=4, stroke_linejoin="round")
    for k in range(3):
        y = ly - 60 - k * 70
        svg.path(f"M{lx - 31 + k * 3} {y} L{lx - 28 + k * 3} {y - 30} L{lx + 28 - k * 3} {y - 30} L{lx + 31 - k * 3} {y} Z",
                 fill="#e8403a")
    svg.rect(lx - 30, ly - 300, 60, 40, 6, fill="#ffe680", stroke="#1a1a40", stroke_width=4)
    svg.circle(lx, ly - 280, 50, fill=svg.rad([(0, "#fff6c0", 0.8), (1, "#fff6c0", 0)], lx, ly - 280, 50))
    svg.path(f"M{lx - 38} {ly - 300} L{lx} {ly - 336} L{lx + 38} {ly - 300} Z", fill="#e8403a", stroke="#1a1a40", stroke_width=4,
             stroke_linejoin="round")
    # harbour water with the moon's reflection
    wy = 800
    svg.rect(0, wy, W, H - wy, fill=svg.vlin([(0, "#3a4aa0"), (1, "#1a2260")], wy, H))
    for i in range(16):
        y = wy + 14 + i * 18
        w = 120 - i * 4
        dx = r.uniform(-20, 20)
        if stars:
            svg.rect(mx - w / 2 + dx, y, w, 5, 2.5, fill="#fff6c0", opacity=0.55 - i * 0.03)
    for i in range(60):
        x, y = r.uniform(0, W), r.uniform(wy + 10, H)
        svg.rect(x, y, r.uniform(30, 80), 3, 1.5, fill="#8fa0ff", opacity=0.35)
    # boats
    def boat(x, y, s, hull, sail):
        svg.path(f"M{x - 70 * s} {y - 20 * s} L{x + 70 * s} {y - 20 * s} L{x + 50 * s} {y + 10 * s} L{x - 50 * s} {y + 10 * s} Z",
                 fill=hull, stroke="#10102a", stroke_width=3, stroke_linejoin="round")
        svg.line(x, y - 20 * s, x, y - 130 * s, stroke="#10102a", stroke_width=4 * s)
        svg.path(f"M{x + 4 * s} {y - 125 * s} L{x + 60 * s} {y - 30 * s} L{x + 4 * s} {y - 30 * s} Z", fill=sail,
                 stroke="#10102a", stroke_width=3, stroke_linejoin="round")
        svg.circle(x, y - 134 * s, 5 * s, fill="#ff6a5a")
    boat(380, wy + 40, 1.0, "#c84a3a", "#f4f0ff")
    boat(900, wy + 30, 0.7, "#3a8ac8", "#e8e4ff")
    # near quay
    near = Ridge(r, 900, [(16, 1400), (8, 500)])
    hill(svg, near, "#2f4a5a", "#1c2c3a", rim="#6a8aa0", rim_op=0.5)
    for x in range(0, W, 140):
        y = near.y(x + 40)
        svg.rect(x + 30, y - 50, 14, 60, 5, fill="#5a3a2a", stroke="#1a1010", stroke_width=3)
        svg.circle(x + 37, y - 50, 9, fill="#6a4a3a", stroke="#1a1010", stroke_width=3)
    return svg


# --- tiles -------------------------------------------------------------------------------------
def wrapped(width, x, half, draw):
    """Draws an element at x and again one period away where it crosses the tile's side."""
    for off in (-width, 0, width):
        if x + off + half >= 0 and x + off - half <= width:
            draw(x + off)


def periodic(r, width, base, waves):
    """A wavy line that repeats exactly every `width`."""
    terms = [(a, width / n, r.uniform(0, 2 * math.pi)) for a, n in waves]
    return lambda x: base + sum(a * math.sin(2 * math.pi * x / lam + ph) for a, lam, ph in terms)


def blade(svg, x, ybase, h, w, lean, col):
    tip = (x + lean, ybase - h)
    svg.path(f"M{x - w / 2:.1f} {ybase:.1f} Q{x - w * 0.2 + lean * 0.3:.1f} {ybase - h * 0.55:.1f} {tip[0]:.1f} {tip[1]:.1f} "
             f"Q{x + w * 0.25 + lean * 0.4:.1f} {ybase - h * 0.5:.1f} {x + w / 2:.1f} {ybase:.1f} Z", fill=col)


GRASS = {
    # band top, band bottom, blade colours (back, front, tip light), extras
    "pradera": ("#6fd14a", "#3f9a34", ("#3f9a34", "#5cc23f", "#9be86a"), "flowers"),
    "bosque_otono": ("#a8b440", "#6e7a26", ("#6e7a26", "#98a436", "#d8d070"), "leaves"),
    "montana_nevada": ("#ffffff", "#d4e4f4", ("#5f9a6a", "#7ab884", "#b8e0c0"), "snow"),
    "canon_desierto": ("#e8c070", "#c8963e", ("#b89a3e", "#d8b850", "#f4e08a"), "pebbles"),
    "puerto_noche": ("#2f6a5a", "#1a3e3a", ("#1f4a44", "#2f6a5a", "#4f9a80"), "night"),
}


def grass_strip(m):
    """1000 x 100 strip laid edge to edge along the bottom of the scenery (tiles in x)."""
    Wd, Hd = 1000, 100
    svg = Svg(Wd, Hd)
    r = rng(sum(map(ord, m)))
    top, bottom, (back, front, light), extra = GRASS[m]
    edge = periodic(r, Wd, 52, [(5, 4), (2.5, 9), (1.5, 17)])
    # blades: a back row then a front row
    for row, (col, hmin, hmax, step) in enumerate(((back, 22, 38, 8), (front, 14, 28, 10))):
        if m == "montana_nevada" and row == 0:
            continue
        x = 0.0
        while x < Wd:
            h, w, lean = r.uniform(hmin, hmax), r.uniform(9, 15), r.uniform(-10, 10)
            yb = edge(x) + 8
            wrapped(Wd, x, w + abs(lean), lambda xx, h=h, w=w, lean=lean, yb=yb: blade(svg, xx, yb, h, w, lean, col))
            x += step * r.uniform(0.6, 1.3)
    pts = [(x, edge(x)) for x in range(0, Wd + 1, 20)]
    band = smooth_open(pts) + f" L{Wd} {Hd} L0 {Hd} Z"
    svg.path(band, fill=svg.vlin([(0, top), (1, bottom)], 45, Hd))
    svg.path(smooth_open([(x, y + 4) for x, y in pts]), fill="none", stroke="#ffffff", stroke_width=4,
             opacity=0.55 if m == "montana_nevada" else 0.3)
    if m == "montana_nevada":
        # a few blades poke through the snow, and lumps of snow on top
        for i in range(40):
            x = r.uniform(0, Wd)
            wrapped(Wd, x, 12, lambda xx: blade(svg, xx, edge(xx) + 8, r.uniform(10, 18), 8, r.uniform(-5, 5), front))
        for i in range(16):
            x = r.uniform(0, Wd)
            rr = r.uniform(10, 18)
            wrapped(Wd, x, rr, lambda xx, rr=rr: svg.ellipse(xx, edge(xx) + 4, rr, rr * 0.55, fill="#ffffff"))
    # texture in the band: short darker strokes
    for i in range(60):
        x, y = r.uniform(0, Wd), r.uniform(68, 96)
        wrapped(Wd, x, 10, lambda xx, y=y: svg.path(f"M{xx - 6:.1f} {y:.1f} Q{xx:.1f} {y - 8:.1f} {xx + 6:.1f} {y:.1f}", fill="none",
                                                   stroke=bottom if m != "montana_nevada" else "#b8cce0", stroke_width=3,
                                                   opacity=0.6, stroke_linecap="round"))
    for i in range(26 if extra in ("flowers", "leaves", "pebbles") else 0):
        x = r.uniform(0, Wd)
        y = edge(x) + r.uniform(-4, 18)
        if extra == "flowers":
            col = r.choice(["#ffffff", "#ffe14a", "#ff8ab8"])
            def fl(xx, y=y, col=col):
                for k in range(5):
                    a = 2 * math.pi * k / 5
                    svg.circle(xx + 5 * math.cos(a), y + 5 * math.sin(a), 4, fill=col)
                svg.circle(xx, y, 3, fill="#ffb020")
            wrapped(Wd, x, 10, fl)
        elif extra == "leaves":
            col = r.choice(["#ff8a2a", "#ffc23a", "#d8503a"])
            rot = r.uniform(0, 180)
            wrapped(Wd, x, 12, lambda xx, y=y, col=col, rot=rot: svg.ellipse(xx, y, 9, 4.5, fill=col,
                                                                         transform=f"rotate({rot:.0f} {xx:.1f} {y:.1f})"))
        else:
            rr = r.uniform(4, 8)
            wrapped(Wd, x, rr, lambda xx, y=y, rr=rr: svg.ellipse(xx, y + 10, rr, rr * 0.7, fill="#a87a4a", stroke="#7a5230",
                                                                 stroke_width=1.5))
    if extra == "night":
        for i in range(18):
            x, y = r.uniform(0, Wd), r.uniform(12, 40)
            wrapped(Wd, x, 10, lambda xx, y=y: (svg.circle(xx, y, 9, fill="#e8ff8a", opacity=0.18),
                                                svg.circle(xx, y, 3, fill="#f4ffb0", opacity=0.9)))
    return svg


FILL = {
    "pradera": ("#8a5a33", "#6e4424", "#a8744a"),
    "bosque_otono": ("#6e4527", "#553318", "#8a5a36"),
    "montana_nevada": ("#7f8ea3", "#627088", "#a8b6c8"),
    "canon_desierto": ("#d98a4a", "#b86a34", "#f0aa6a"),
    "puerto_noche": ("#48526e", "#343c54", "#626e8e"),
}


def terrain_fill(m):
    """512 x 512 ground texture, tiles in both directions."""
    T = 512
    svg = Svg(T, T)
    r = rng(sum(map(ord, m)) + 5)
    base, dark, light = FILL[m]
    svg.rect(0, 0, T, T, fill=base)

    def wrap2(x, y, half, draw):
        for ox in (-T, 0, T):
            for oy in (-T, 0, T):
                if x + ox + half >= 0 and x + ox - half <= T and y + oy + half >= 0 and y + oy - half <= T:
                    draw(x + ox, y + oy)

    if m == "canon_desierto":
        # strata: bands of the tile's own period
        for k, (y, hgt, col) in enumerate(((40, 60, "#e8995a"), (150, 30, "#c8783e"), (230, 80, "#eaa066"), (360, 40, "#c07036"),
                                           (440, 50, "#e29456"))):
            wave = periodic(r, T, y, [(6, 2), (3, 5)])
            pts = [(x, wave(x)) for x in range(0, T + 1, 32)]
            pts2 = [(x, wave(x) + hgt) for x in range(T, -1, -32)]
            svg.path(smooth_open(pts) + " L" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts2) + " Z", fill=col, opacity=0.8)
    if m == "puerto_noche":
        # cut stone blocks, four courses with staggered joints
        for row in range(4):
            y = row * 128
            off = 0 if row % 2 == 0 else 64
            for i in range(-1, 5):
                x = off + i * 128
                svg.rect(x + 4, y + 4, 120, 120, 14, fill=r.choice(["#4e587a", "#48526e", "#525c7e", "#444e68"]),
                         stroke="#2a3044", stroke_width=6)
                svg.path(f"M{x + 14} {y + 110} L{x + 14} {y + 18} Q{x + 14} {y + 14} {x + 18} {y + 14} L{x + 110} {y + 14}",
                         fill="none", stroke="#7a86a8", stroke_width=4, opacity=0.5, stroke_linecap="round")
    # pebbles
    n = 26 if m != "puerto_noche" else 0
    for i in range(n):
        x, y = r.uniform(0, T), r.uniform(0, T)
        rx, ry = r.uniform(8, 22), r.uniform(6, 15)
        col = r.choice([dark, light, shade(base, 0.1)])
        rot = r.uniform(-30, 30)

        def peb(xx, yy, rx=rx, ry=ry, col=col, rot=rot):
            svg.ellipse(xx, yy + 3, rx, ry, fill=dark, opacity=0.6, transform=f"rotate({rot:.0f} {xx:.1f} {yy:.1f})")
            svg.ellipse(xx, yy, rx, ry, fill=col, transform=f"rotate({rot:.0f} {xx:.1f} {yy:.1f})")
            svg.ellipse(xx - rx * 0.3, yy - ry * 0.35, rx * 0.35, ry * 0.25, fill="#ffffff", opacity=0.25,
                        transform=f"rotate({rot:.0f} {xx:.1f} {yy:.1f})")
        wrap2(x, y, max(rx, ry) + 4, peb)
    # speckles
    for i in range(160 if m != "puerto_noche" else 50):
        x, y = r.uniform(0, T), r.uniform(0, T)
        rr = r.uniform(2, 4.5)
        col = dark if r.random() < 0.6 else light
        wrap2(x, y, rr, lambda xx, yy, rr=rr, col=col: svg.circle(xx, yy, rr, fill=col, opacity=0.7))
    if m in ("pradera", "bosque_otono"):
        # little roots
        for i in range(8):
            x, y = r.uniform(0, T), r.uniform(0, T)
            wrap2(x, y, 30, lambda xx, yy: svg.path(f"M{xx - 24:.1f} {yy:.1f} Q{xx - 6:.1f} {yy - 10:.1f} {xx + 4:.1f} {yy + 2:.1f} "
                                                   f"Q{xx + 14:.1f} {yy + 10:.1f} {xx + 26:.1f} {yy + 4:.1f}", fill="none",
                                                   stroke=dark, stroke_width=3.5, stroke_linecap="round", opacity=0.8))
    if m == "montana_nevada":
        for i in range(10):
            x, y = r.uniform(0, T), r.uniform(0, T)
            wrap2(x, y, 40, lambda xx, yy: svg.path(f"M{xx - 30:.1f} {yy:.1f} L{xx - 8:.1f} {yy + 6:.1f} L{xx + 6:.1f} {yy - 4:.1f} "
                                                   f"L{xx + 30:.1f} {yy + 3:.1f}", fill="none", stroke=dark, stroke_width=3,
                                                   stroke_linejoin="round", opacity=0.8))
    return svg


EDGE = {
    # mat top, mat bottom, blade colours, under-shadow
    "pradera": ("#7ee052", "#45a83a", ("#3f9a34", "#6ad448", "#a8f070"), "#1f4a16"),
    "bosque_otono": ("#b8c048", "#7a8a2a", ("#6e7a26", "#a4b03a", "#dcd878"), "#2e300e"),
    "montana_nevada": ("#ffffff", "#cfe0f2", None, "#3a4e6a"),
    "canon_desierto": ("#f4d28a", "#d8a85a", ("#b89a3e", "#d8b850", "#f4e08a"), "#6a3a14"),
    "puerto_noche": ("#a8b0c4", "#7a84a0", None, "#141a2a"),
}


def terrain_edge(m, k):
    """512 x 128 strip along the top of the ground (tiles in x); the walking surface is y = 64."""
    T, Hh = 512, 128
    svg = Svg(T, Hh)
    # both variants of a map share one profile so they can follow each other in any order
    shape_r = rng(sum(map(ord, m)) * 3)
    surf = periodic(shape_r, T, 60, [(3, 2), (2, 5)])
    under = periodic(shape_r, T, 92, [(6, 4), (4, 7), (3, 13)])
    r = rng(sum(map(ord, m)) * 3 + k + 1)
    top, bottom, blades, shadow = EDGE[m]
    upper = [(x, surf(x)) for x in range(0, T + 1, 16)]
    lower = [(x, under(x)) for x in range(T, -1, -16)]
    # shadow cast on the fill below the lip
    svg.path(smooth_open([(x, y + 10) for x, y in lower[::-1]]) + f" L{T} {under(T) - 10} L0 {under(0) - 10} Z", fill=shadow,
             opacity=0.35)
    if m == "puerto_noche":
        # a kerb of cut stone (k = 0) or dock boards with bolts (k = 1)
        if k == 0:
            for i in range(4):
                x = i * 128
                svg.rect(x + 3, 54, 122, 44, 10, fill=svg.vlin([(0, "#b4bccf"), (1, "#7a84a0")], 54, 98), stroke="#2a3044",
                         stroke_width=5)
                svg.line(x + 16, 62, x + 112, 62, stroke="#ffffff", stroke_width=3.5, stroke_linecap="round", opacity=0.5)
                svg.circle(x + 40 + i * 13 % 50, 82, 3, fill="#5a6480")
        else:
            for i in range(8):
                x = i * 64
                svg.rect(x + 2, 54, 60, 30, 6, fill=svg.vlin([(0, "#b07a4a"), (1, "#7a4a26")], 54, 84), stroke="#3a200e",
                         stroke_width=4)
                svg.line(x + 10, 62, x + 52, 62, stroke="#ffd8a0", stroke_width=3, stroke_linecap="round", opacity=0.5)
                for bx in (x + 10, x + 54):
                    svg.circle(bx, 74, 3.2, fill="#c8ccd8", stroke="#3a3a48", stroke_width=1.5)
            svg.rect(0, 84, T, 12, fill="#3a200e", opacity=0.8)
        return svg
    if blades:
        back, front, light = blades
        for row, (col, hmin, hmax, step) in enumerate(((back, 20, 34, 10), (front, 14, 26, 12))):
            x = 0.0
            while x < T:
                h, w, lean = r.uniform(hmin, hmax), r.uniform(8, 13), r.uniform(-7, 7)
                yb = surf(x) + 6
                wrapped(T, x, w + abs(lean), lambda xx, h=h, w=w, lean=lean, yb=yb: blade(svg, xx, yb, h, w, lean, col))
                x += step * r.uniform(0.6, 1.3)
    mat = smooth_open(upper) + " L" + smooth_open(lower)[1:] + " Z"
    svg.path(mat, fill=svg.vlin([(0, top), (1, bottom)], 52, 100))
    # drips / tufts hanging below the mat
    for i in range(10):
        x = r.uniform(0, T)
        w, h = r.uniform(14, 26), r.uniform(8, 16)
        col = bottom
        wrapped(T, x, w, lambda xx, w=w, h=h, col=col: svg.path(
            f"M{xx - w:.1f} {under(xx) - 4:.1f} Q{xx:.1f} {under(xx) + h * 2:.1f} {xx + w:.1f} {under(xx) - 4:.1f} Z", fill=col))
    # darker line along the bottom, light line along the top
    svg.path(smooth_open(lower[::-1]), fill="none", stroke=shade(bottom, -0.25), stroke_width=3, opacity=0.6)
    svg.path(smooth_open([(x, y + 4) for x, y in upper]), fill="none", stroke="#ffffff", stroke_width=3.5,
             opacity=0.7 if m == "montana_nevada" else 0.35, stroke_linecap="round")
    if m == "montana_nevada":
        # icicles (k = 1: rocks peeking out of the snow instead)
        for i in range(12):
            x = r.uniform(0, T)
            if k == 0:
                L = r.uniform(10, 24)
                wrapped(T, x, 8, lambda xx, L=L: svg.path(poly_d([(xx - 5, under(xx) - 3), (xx + 5, under(xx) - 3), (xx, under(xx) + L)]),
                                                          fill="#e4f4ff", stroke="#9ac4e8", stroke_width=1.5, stroke_linejoin="round"))
            elif i % 3 == 0:
                rr = r.uniform(12, 20)
                wrapped(T, x, rr, lambda xx, rr=rr: (svg.ellipse(xx, surf(xx) + 16, rr, rr * 0.6, fill="#7f8ea3", stroke="#4a5870",
                                                                 stroke_width=2.5),
                                                     svg.ellipse(xx - rr * 0.2, surf(xx) + 8, rr * 0.8, rr * 0.3, fill="#ffffff")))
    extras = {("pradera", 1): "flowers", ("bosque_otono", 0): "leaves", ("bosque_otono", 1): "mushrooms",
              ("canon_desierto", 0): "pebbles", ("canon_desierto", 1): "rocks"}.get((m, k))
    for i in range(9 if extras else 0):
        x = r.uniform(0, T)
        if extras == "flowers":
            col = r.choice(["#ffffff", "#ffe14a", "#ff8ab8"])
            def fl(xx, col=col):
                y = surf(xx) - 4
                svg.line(xx, y, xx, y + 10, stroke="#2f8a2a", stroke_width=2.5)
                for j in range(5):
                    a = 2 * math.pi * j / 5
                    svg.circle(xx + 5 * math.cos(a), y + 5 * math.sin(a), 4, fill=col, stroke="#8a6a3a", stroke_width=0.8)
                svg.circle(xx, y, 3, fill="#ffb020")
            wrapped(T, x, 10, fl)
        elif extras == "leaves":
            col = r.choice(["#ff8a2a", "#ffc23a", "#d8503a"])
            rot = r.uniform(-40, 40)
            wrapped(T, x, 12, lambda xx, col=col, rot=rot: svg.ellipse(xx, surf(xx) + 4, 10, 5, fill=col, stroke="#7a2a08",
                                                                       stroke_width=1.2,
                                                                       transform=f"rotate({rot:.0f} {xx:.1f} {surf(xx) + 4:.1f})"))
        elif extras == "mushrooms" and i % 2 == 0:
            def mush(xx):
                y = surf(xx) + 4
                svg.rect(xx - 4, y - 12, 8, 14, 3, fill="#fff4e0", stroke="#6a3a1a", stroke_width=1.8)
                svg.path(f"M{xx - 12} {y - 10} Q{xx} {y - 28} {xx + 12} {y - 10} Z", fill="#e8403a", stroke="#6a1a10", stroke_width=2)
                svg.circle(xx - 4, y - 16, 2.2, fill="#ffffff")
                svg.circle(xx + 4, y - 13, 1.8, fill="#ffffff")
            wrapped(T, x, 14, mush)
        elif extras in ("pebbles", "rocks"):
            rr = r.uniform(5, 9) if extras == "pebbles" else r.uniform(10, 16)
            wrapped(T, x, rr, lambda xx, rr=rr: (svg.ellipse(xx, surf(xx) + 10, rr, rr * 0.65, fill="#c8783e", stroke="#7a4420",
                                                             stroke_width=2),
                                                 svg.ellipse(xx - rr * 0.3, surf(xx) + 7, rr * 0.4, rr * 0.2, fill="#ffffff",
                                                             opacity=0.4)))
    return svg


BACKGROUNDS = dict(pradera=bg_pradera, bosque_otono=bg_bosque_otono, montana_nevada=bg_montana_nevada,
                   canon_desierto=bg_canon_desierto, puerto_noche=bg_puerto_noche)


def generate(out):
    for m in MAPS:
        out(f"sprites/fondos/{m}.svg", background(m))
        for look in MAP_LOOKS[m]:
            out(f"sprites/fondos/{m}_{look}.svg", background(m, look))
        out(f"sprites/fondos/{m}_cesped.svg", grass_strip(m))
        out(f"sprites/terreno/{m}_relleno.svg", terrain_fill(m))
        for k in (0, 1):
            out(f"sprites/terreno/{m}_borde{k}.svg", terrain_edge(m, k))
