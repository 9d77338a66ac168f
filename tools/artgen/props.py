"""Level props: balloons and their pop, explosive tanks and their blast, candies and their glow,
grass tufts and their blade particle.

100 viewBox units per metre, outline 5 units, pivot at the centre of the box, like every other
gameplay sprite. Grass is drawn almost white so the level's tint colours it (the renderer
multiplies), keeping only the shading and a darker outline.
"""
import math

from svgkit import Svg, clip_poly, poly_d, rounded_poly_d, shade, smooth_closed, smooth_open, star_points

S = 5.0


def _ellipse_poly(cx, cy, rx, ry, n=48):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


# --- balloons -----------------------------------------------------------------------------------
BALLOONS = {
    "rojo": dict(light="#ffb0a6", base="#f2382e", dark="#a8121c", out="#5a0810"),
    "azul": dict(light="#b4e8ff", base="#2f9cf2", dark="#1656b4", out="#0c2c66"),
}
BALLOON_W, BALLOON_H = 90, 120


def balloon(colour):
    """Balloon 0.9 x 1.2 m: the round part (0.9 x 0.97, centred 0.11 m above the box centre) on
    top, the knot and a short string below."""
    p = BALLOONS[colour]
    svg = Svg(BALLOON_W, BALLOON_H)
    h = S / 2
    # string first, so the knot covers its end
    svg.path(smooth_open([(45, 100), (41, 106), (48, 112), (43, 118.5)]), fill="none", stroke=p["out"], stroke_width=2.6,
             stroke_linecap="round")
    shape = (f"M45 {h} C70 {h} {90 - h} 20 {90 - h} 45 C{90 - h} 70 66 92 45 96 "
             f"C24 92 {h} 70 {h} 45 C{h} 20 20 {h} 45 {h} Z")
    svg.path(shape, fill=svg.rad([(0, p["light"]), (0.38, p["base"]), (1, p["dark"])], 30, 28, 78), stroke=p["out"],
             stroke_width=S, stroke_linejoin="round")
    # reflected light along the lower right, then the gloss
    svg.path("M76 52 Q74 74 56 86", fill="none", stroke=shade(p["base"], 0.35), stroke_width=4, stroke_linecap="round",
             opacity=0.7)
    svg.ellipse(27, 28, 10, 17, fill="#ffffff", opacity=0.6, transform="rotate(28 27 28)")
    svg.ellipse(24.5, 24, 4.5, 8, fill="#ffffff", opacity=0.85, transform="rotate(28 24.5 24)")
    svg.circle(36, 13, 3, fill="#ffffff", opacity=0.75)
    # knot
    svg.path(rounded_poly_d([(45, 93), (53, 103), (37, 103)], 2.5), fill=shade(p["dark"], -0.05), stroke=p["out"],
             stroke_width=S * 0.7, stroke_linejoin="round")
    return svg


def balloon_pop():
    """Pop burst 60 x 60 (0.6 m): a white flash with flying rubber bits; neutral so a tint may colour it."""
    svg = Svg(60, 60)
    c = 30
    svg.circle(c, c, 29, fill=svg.rad([(0, "#ffffff", 0.9), (0.55, "#fffbe8", 0.35), (1, "#ffffff", 0)], c, c, 29))
    pts = star_points(c, c, 27, 13, 8, -90)
    pts = [(x + (2 if i % 4 == 0 else 0), y) for i, (x, y) in enumerate(pts)]
    svg.path(rounded_poly_d(pts, 2), fill=svg.rad([(0, "#ffffff"), (0.6, "#fff8d8"), (1, "#ffe9a8")], c, c, 27),
             stroke="#8a93a6", stroke_width=2.2, stroke_linejoin="round")
    svg.path(rounded_poly_d(star_points(c, c, 14, 8, 8, -67.5), 1.5), fill="#ffffff")
    for a in (22, 112, 202, 292):
        r = 25
        x, y = c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a))
        svg.circle(x, y, 2.6, fill="#ffffff", stroke="#8a93a6", stroke_width=1.4)
    return svg


# --- explosive tank -------------------------------------------------------------------------------
TANK_W, TANK_H = 100, 130
TANK = dict(light="#ff8a7a", base="#e3261e", dark="#8e0c12", out="#3e0608", rim="#c2141a")


def hazard(svg, cx, cy, size, sx=1.0, sy=1.0):
    """Yellow warning triangle with a black flame-and-bang mark, centred at (cx, cy)."""
    svg.group(transform=f"translate({cx} {cy}) scale({sx} {sy})")
    h = size * 0.87
    tri = [(0, -h * 0.62), (size / 2, h * 0.38), (-size / 2, h * 0.38)]
    svg.path(rounded_poly_d(tri, 6), fill="#1a1a1a", transform="translate(0 2.5)", opacity=0.35)
    svg.path(rounded_poly_d(tri, 6), fill=svg.vlin([(0, "#fff27a"), (1, "#ffc21a")], -h * 0.62, h * 0.38), stroke="#1a1a1a",
             stroke_width=3.5, stroke_linejoin="round")
    k = size / 44
    # flame
    svg.path(f"M0 {-14 * k:.1f} Q{7 * k:.1f} {-6 * k:.1f} {6 * k:.1f} {1 * k:.1f} Q{5 * k:.1f} {8 * k:.1f} 0 {9 * k:.1f} "
             f"Q{-6 * k:.1f} {8 * k:.1f} {-6 * k:.1f} {1 * k:.1f} Q{-6 * k:.1f} {-4 * k:.1f} {-2 * k:.1f} {-7 * k:.1f} "
             f"Q{-1 * k:.1f} {-3 * k:.1f} {1 * k:.1f} {-3 * k:.1f} Q{1 * k:.1f} {-9 * k:.1f} 0 {-14 * k:.1f} Z", fill="#1a1a1a")
    svg.path(f"M0 {-1 * k:.1f} Q{3.5 * k:.1f} {3 * k:.1f} {2.5 * k:.1f} {5.5 * k:.1f} Q0 {7.5 * k:.1f} {-2.5 * k:.1f} "
             f"{5.5 * k:.1f} Q{-3 * k:.1f} {2 * k:.1f} 0 {-1 * k:.1f} Z", fill="#ffd21f")
    svg.end()


def _drum_fill(svg, x0, x1, colours):
    """Horizontal shading of a cylinder between x0 and x1."""
    return svg.lin([(0, colours["dark"]), (0.18, colours["base"]), (0.34, colours["light"]), (0.55, colours["base"]),
                    (1, colours["dark"])], x0, 0, x1, 0)


def tank():
    """Explosive tank 1.0 x 1.3 m: a red drum whose outline fills the box (the box collider)."""
    svg = Svg(TANK_W, TANK_H)
    h = S / 2
    p = TANK
    svg.rect(h, h, TANK_W - S, TANK_H - S, 12, fill=_drum_fill(svg, h, TANK_W - h, p), stroke=p["out"], stroke_width=S)
    # top: the lid seen slightly from above, with its filler cap
    svg.path(f"M{h + 3} 18 Q50 26 {TANK_W - h - 3} 18", fill="none", stroke=p["out"], stroke_width=3, stroke_linecap="round")
    svg.path(f"M{h + 4} {h + 4} L{TANK_W - h - 4} {h + 4} L{TANK_W - h - 4} 15 Q50 22 {h + 4} 15 Z",
             fill=svg.vlin([(0, "#ffb3a8"), (1, "#f0463c")], h, 22))
    svg.rect(62, 6, 16, 8, 2.5, fill=svg.vlin([(0, "#e8ecf2"), (1, "#9aa3b2")], 6, 14), stroke=p["out"], stroke_width=2.2)
    # two rolled hoops
    for y in (36, 104):
        svg.path(f"M{h} {y} Q50 {y + 8} {TANK_W - h} {y}", fill="none", stroke=p["out"], stroke_width=7,
                 stroke_linecap="butt")
        svg.path(f"M{h + 2} {y - 1.5} Q50 {y + 6.5} {TANK_W - h - 2} {y - 1.5}", fill="none", stroke=p["light"],
                 stroke_width=2, opacity=0.8)
    # bottom rim
    svg.path(f"M{h} 120 Q50 128 {TANK_W - h} 120", fill="none", stroke=p["out"], stroke_width=3)
    hazard(svg, 50, 72, 46)
    # one tall gloss down the lit side
    svg.rect(22, 42, 7, 56, 3.5, fill="#ffffff", opacity=0.4)
    svg.rect(22, 112, 7, 6, 3, fill="#ffffff", opacity=0.35)
    return svg


def tank_swollen():
    """The same tank about to burst: bulging sides, hotter colours, stress lines; same box."""
    svg = Svg(TANK_W, TANK_H)
    h = S / 2
    p = dict(light="#ffd27a", base="#ff4a1e", dark="#a8120e", out="#3e0608")
    belly = (f"M18 {h} L82 {h} Q88 {h} 88 8 Q{TANK_W - h} 40 {TANK_W - h} 66 Q{TANK_W - h} 92 88 122 "
             f"Q88 {TANK_H - h} 82 {TANK_H - h} L18 {TANK_H - h} Q12 {TANK_H - h} 12 122 Q{h} 92 {h} 66 "
             f"Q{h} 40 12 8 Q12 {h} 18 {h} Z")
    svg.path(belly, fill=_drum_fill(svg, h, TANK_W - h, p), stroke=p["out"], stroke_width=S, stroke_linejoin="round")
    # heat glowing through the middle
    svg.ellipse(50, 68, 40, 44, fill=svg.rad([(0, "#fff2a0", 0.75), (0.5, "#ffb03a", 0.3), (1, "#ff6a1a", 0)], 50, 68, 44))
    # lid and cap pushed up
    svg.path(f"M14 16 Q50 24 86 16", fill="none", stroke=p["out"], stroke_width=3, stroke_linecap="round")
    svg.path(f"M15 {h + 4} L85 {h + 4} L85 13 Q50 20 15 13 Z", fill=svg.vlin([(0, "#ffd9a8"), (1, "#ff6a3c")], h, 20))
    svg.rect(60, 4, 16, 7, 2.5, fill=svg.vlin([(0, "#fff4e0"), (1, "#c8a890")], 4, 11), stroke=p["out"], stroke_width=2.2,
             transform="rotate(-12 68 8)")
    # hoops stretched around the bulge
    for y, x0, x1 in ((34, 6.5, 93.5), (104, 7.5, 92.5)):
        svg.path(f"M{x0} {y} Q50 {y + 10} {x1} {y}", fill="none", stroke=p["out"], stroke_width=7)
        svg.path(f"M{x0 + 2} {y - 1.5} Q50 {y + 8.5} {x1 - 2} {y - 1.5}", fill="none", stroke=p["light"], stroke_width=2,
                 opacity=0.8)
    svg.path("M14 120 Q50 127 86 120", fill="none", stroke=p["out"], stroke_width=3)
    hazard(svg, 50, 71, 46, 1.18, 1.1)
    # stress lines and hot cracks
    for d in ("M8 52 L14 56 L10 61", "M92 76 L86 80 L91 85"):
        svg.path(d, fill="none", stroke=p["out"], stroke_width=3.2, stroke_linecap="round", stroke_linejoin="round")
        svg.path(d, fill="none", stroke="#ffe46a", stroke_width=1.3, stroke_linecap="round", stroke_linejoin="round")
    svg.path("M20 40 Q16 66 22 96", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.45)
    return svg


def tank_blast():
    """Tank blast 3 m (300 x 300): fireball, a ring of smoke puffs, and flying metal and sparks."""
    svg = Svg(300, 300)
    c = 150
    svg.circle(c, c, 149, fill=svg.rad([(0, "#fff6c0", 0.95), (0.45, "#ffb347", 0.55), (0.8, "#ff7a1a", 0.15),
                                        (1, "#ff7a1a", 0)], c, c, 149))
    # smoke puffs behind the fire
    puffs = []
    for i in range(11):
        a = math.radians(-80 + i * 360 / 11 + (9 if i % 2 else -4))
        d = 112 + (4 if i % 3 == 0 else -2)
        r = 27 + (5 if i % 2 == 0 else 0)
        puffs.append((c + d * math.cos(a), c + d * math.sin(a), r))
    for x, y, r in puffs:
        svg.circle(x, y, r, fill=svg.rad([(0, "#a8a4a8"), (0.7, "#6e6670"), (1, "#4a424c")], x - r * 0.35, y - r * 0.4, r * 1.4),
                   stroke="#2a2226", stroke_width=S)
    for x, y, r in puffs:
        svg.circle(x - r * 0.28, y - r * 0.3, r * 0.38, fill="#c8c4c8", opacity=0.55)
    # fireball
    outer = star_points(c, c, 112, 80, 14, -90)
    outer = [(x + (5 if i % 4 == 0 else -3), y + (4 if i % 6 == 1 else 0)) for i, (x, y) in enumerate(outer)]
    svg.path(smooth_closed(outer, 0.45), fill=svg.rad([(0, "#ffe05a"), (0.6, "#ff8a1f"), (1, "#e0361a")], c, c, 112),
             stroke="#7a1806", stroke_width=S * 1.6, stroke_linejoin="round")
    svg.path(smooth_closed(star_points(c, c, 78, 56, 11, -70), 0.45),
             fill=svg.rad([(0, "#fffbe0"), (0.5, "#fff090"), (1, "#ffbe2a")], c, c, 78))
    svg.circle(c, c, 36, fill=svg.rad([(0, "#ffffff"), (0.7, "#ffffff", 0.9), (1, "#fff6c0", 0)], c, c, 36))
    # flying metal: red shards of the drum, with their hoop
    for a, d, s, rot in ((-30, 124, 1.3, 20), (150, 122, 1.2, -30), (62, 126, 1.05, 70), (232, 124, 1.1, 10)):
        x, y = c + d * math.cos(math.radians(a)), c + d * math.sin(math.radians(a))
        shard = [(-10 * s, -7 * s), (9 * s, -9 * s), (12 * s, 5 * s), (-4 * s, 9 * s)]
        svg.group(transform=f"translate({x:.1f} {y:.1f}) rotate({rot})")
        svg.path(rounded_poly_d(shard, 2), fill=svg.vlin([(0, "#ff6a5a"), (1, "#b0141a")], -9 * s, 9 * s), stroke="#3e0608",
                 stroke_width=3.2, stroke_linejoin="round")
        svg.line(-8 * s, -2 * s, 10 * s, -3 * s, stroke="#3e0608", stroke_width=2.2)
        svg.end()
    # sparks
    for a, d in ((12, 134), (100, 136), (195, 134), (290, 134), (330, 112), (128, 106)):
        x, y = c + d * math.cos(math.radians(a)), c + d * math.sin(math.radians(a))
        svg.path(rounded_poly_d(star_points(x, y, 12, 4, 4, a), 1), fill="#fff27a", stroke="#e0620a", stroke_width=2)
    svg.ellipse(112, 104, 22, 10, fill="#ffffff", opacity=0.55, transform="rotate(-38 112 104)")
    return svg


# --- collectibles ---------------------------------------------------------------------------------
CANDIES = {
    "rosa": dict(light="#ffd0e4", base="#ff6aa8", dark="#d02a70", out="#6a0a34", stripe="#ffffff", wrap="#ffb8d6"),
    "azul": dict(light="#c6f0ff", base="#3aaef5", dark="#1a62c0", out="#0c2c66", stripe="#ffffff", wrap="#a8e0ff"),
}


def candy(colour):
    """Wrapped candy 0.8 m (80 x 80), tilted; a circle of radius 0.3 m covers the sweet."""
    p = CANDIES[colour]
    svg = Svg(80, 80)
    c = 40
    svg.group(transform=f"rotate(-22 {c} {c})")
    # wrapper ends: fans with ruffled edges
    for k in (-1, 1):
        base = c + k * 17
        tip = c + k * 34.5
        fan = (f"M{base} {c - 6} L{tip - k * 2} {c - 15} Q{tip + k * 2} {c - 13.5} {tip} {c - 9} Q{tip - k * 4} {c - 4.5} {tip} {c} "
               f"Q{tip - k * 4} {c + 4.5} {tip} {c + 9} Q{tip + k * 2} {c + 13.5} {tip - k * 2} {c + 15} L{base} {c + 6} Z")
        svg.path(fan, fill=svg.lin([(0, p["base"]), (1, p["wrap"])], base, 0, tip, 0), stroke=p["out"], stroke_width=S * 0.8,
                 stroke_linejoin="round")
        for dy in (-8, 0, 8):
            svg.line(base + k * 4, c + dy * 0.4, tip - k * 6, c + dy * 1.4, stroke=p["dark"], stroke_width=1.6,
                     stroke_linecap="round", opacity=0.55)
        # the twist
        svg.rect(c + k * 18 - 3.5, c - 7.5, 7, 15, 3, fill=p["dark"], stroke=p["out"], stroke_width=S * 0.6)
    # the sweet, with swirl stripes cut to its shape
    rx, ry = 19, 17
    svg.ellipse(c, c, rx, ry, fill=svg.rad([(0, p["light"]), (0.45, p["base"]), (1, p["dark"])], c - 7, c - 7, 30))
    inside = _ellipse_poly(c, c, rx - 0.5, ry - 0.5, 48)
    for off in (-16, -4, 8, 20):
        band = [(c + off - 4, c - 20), (c + off + 4, c - 20), (c + off - 6, c + 20), (c + off - 14, c + 20)]
        piece = clip_poly(band, inside)
        if len(piece) > 2:
            svg.path(poly_d(piece), fill=p["stripe"], opacity=0.75)
    svg.ellipse(c, c, rx, ry, fill="none", stroke=p["out"], stroke_width=S)
    svg.ellipse(c - 8, c - 8, 6, 3.2, fill="#ffffff", opacity=0.85, transform=f"rotate(-30 {c - 8} {c - 8})")
    svg.end()
    return svg


def glow():
    """Glow 1.6 m (160 x 160) behind a candy: soft rays that show its slow turn."""
    svg = Svg(160, 160)
    c = 80
    rays = svg.rad([(0, "#fffbe0", 0.95), (0.35, "#fff09a", 0.6), (0.75, "#ffd84a", 0.18), (1, "#ffd84a", 0)], c, c, 80)
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        r = 79 if i % 2 == 0 else 62
        svg.poly([(c, c), (c + r * math.cos(a0), c + r * math.sin(a0)), (c + r * math.cos(a1), c + r * math.sin(a1))],
                 fill=rays)
    svg.circle(c, c, 46, fill=svg.rad([(0, "#ffffff", 0.95), (0.5, "#fff6c0", 0.6), (1, "#ffe87a", 0)], c, c, 46))
    return svg


# --- grass tufts ----------------------------------------------------------------------------------
GRASS_OUT = "#3c5a34"
GRASS_BACK = ("#dfe8d6", "#b8c9ac")   # tip, base of the blades behind
GRASS_FRONT = ("#ffffff", "#d4e0c8")  # tip, base of the blades in front


def blade(svg, x, base_y, tip, width, fill, out=GRASS_OUT, stroke=S * 0.7):
    """A tapered, curving blade from (x +- width/2, base_y) to tip."""
    tx, ty = tip
    l, r = x - width / 2, x + width / 2
    bend_x = (tx - x) * 0.2
    svg.path(f"M{l:.1f} {base_y:.1f} Q{l + bend_x:.1f} {(base_y + ty) / 2 + 4:.1f} {tx:.1f} {ty:.1f} "
             f"Q{r + bend_x * 1.6:.1f} {(base_y + ty) / 2:.1f} {r:.1f} {base_y:.1f} Z", fill=fill, stroke=out,
             stroke_width=stroke, stroke_linejoin="round")


def tuft(height):
    """Grass tuft 1.2 m wide: blades fan out of a clump whose bottom lies on the box's bottom edge."""
    svg = Svg(120, height)
    H = height
    base = H - 8
    reach = base - 1.5  # the tallest blade's tip touches the top edge
    back = svg.vlin([(0, GRASS_BACK[0]), (1, GRASS_BACK[1])], 0, base)
    front = svg.vlin([(0, GRASS_FRONT[0]), (1, GRASS_FRONT[1])], 0, base)
    # (x at the base, tip x, height as a share of the tallest, width): behind, then in front
    behind = ((24, 7, 0.62, 18), (44, 33, 0.94, 20), (70, 80, 1.0, 20), (94, 112, 0.64, 18))
    ahead = ((16, 3, 0.4, 16), (34, 19, 0.74, 20), (54, 49, 0.9, 22), (72, 76, 0.8, 21), (90, 101, 0.58, 19),
             (105, 117, 0.36, 14))
    for x, tx, th, w in behind:
        blade(svg, x, base + 2, (tx, base - th * reach), w, back)
    for x, tx, th, w in ahead:
        blade(svg, x, base + 2, (tx, base - th * reach), w, front)
    # the clump the blades grow from
    svg.path(f"M7 {H - S / 2} Q4 {base - 5} 20 {base - 4} Q38 {base - 9} 60 {base - 6} Q82 {base - 10} 100 {base - 4} "
             f"Q116 {base - 5} 113 {H - S / 2} Z", fill=svg.vlin([(0, "#f4f8ee"), (1, "#c4d2b8")], base - 10, H),
             stroke=GRASS_OUT, stroke_width=S, stroke_linejoin="round")
    # one highlight down each of the three tallest front blades
    for x, tx, th, w in ahead[1:4]:
        y0, y1 = base - 8, base - th * reach + 9
        x1 = tx + (x - tx) * 0.18
        svg.path(f"M{x - w * 0.18:.1f} {y0:.1f} Q{(x + x1) / 2 - w * 0.15:.1f} {(y0 + y1) / 2:.1f} {x1:.1f} {y1:.1f}",
                 fill="none", stroke="#ffffff", stroke_width=2.4, stroke_linecap="round", opacity=0.9)
    return svg


def grass_blade():
    """Grass burst particle 0.3 m (30 x 30): one blade bit, white so the burst colour shows."""
    svg = Svg(30, 30)
    svg.path("M5 27 Q6 14 25 3 Q14 17 11 28 Q8 29.5 5 27 Z", fill=svg.lin([(0, "#ffffff"), (1, "#d0dcc4")], 25, 3, 6, 28),
             stroke=GRASS_OUT, stroke_width=2.2, stroke_linejoin="round")
    svg.path("M8.5 22 Q11 14 20 7", fill="none", stroke="#ffffff", stroke_width=1.5, stroke_linecap="round")
    return svg


# --- water ----------------------------------------------------------------------------------------
def water_body():
    """Water body 1 x 1 m (100 x 100), stretched over a water area: a translucent blue that deepens
    downwards, so blocks and characters show through it."""
    svg = Svg(100, 100)
    svg.rect(0, 0, 100, 100, fill=svg.vlin([(0, "#6fd0ff"), (1, "#1f5fb4")], 0, 100), opacity=0.55)
    return svg


def water_surface():
    """Water surface strip 2 x 0.4 m (200 x 40), tiles in x: two soft crests with foam along the top,
    fading into the body below."""
    svg = Svg(200, 40)
    crest = "M0 14 Q25 4 50 14 T100 14 T150 14 T200 14 L200 40 L0 40 Z"
    svg.path(crest, fill=svg.vlin([(0, "#bfefff"), (0.5, "#6fd0ff"), (1, "#6fd0ff")], 4, 40), opacity=0.6)
    svg.path("M0 14 Q25 4 50 14 T100 14 T150 14 T200 14", fill="none", stroke="#ffffff", stroke_width=3,
             stroke_linecap="round", opacity=0.85)
    return svg


def generate(out):
    for colour in BALLOONS:
        out(f"sprites/globos/globo_{colour}.svg", balloon(colour))
    out("sprites/globos/estallido.svg", balloon_pop())
    out("sprites/tanques/tanque.svg", tank())
    out("sprites/tanques/tanque_hinchado.svg", tank_swollen())
    out("sprites/efectos/explosion_tanque.svg", tank_blast())
    for colour in CANDIES:
        out(f"sprites/coleccionables/caramelo_{colour}.svg", candy(colour))
    out("sprites/coleccionables/brillo.svg", glow())
    out("sprites/cesped/cesped_alto.svg", tuft(80))
    out("sprites/cesped/cesped_bajo.svg", tuft(50))
    out("sprites/cesped/brizna.svg", grass_blade())
    out("sprites/agua/agua.svg", water_body())
    out("sprites/agua/ola.svg", water_surface())
