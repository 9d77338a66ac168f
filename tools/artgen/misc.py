"""Slingshot, ability effects, particles, weather and the tutorial hint."""
import math

from svgkit import Svg, circle_poly, poly_d, shade, smooth_closed, smooth_open, star_points

S = 5.0
WOOD_OUT = "#4a2810"

# slingshot frame box: 160 x 320 units (0.8 x 1.6 m); the tie points of the bands
SLING_W, SLING_H = 160, 320
TIE_L, TIE_R = (30, 50), (130, 50)


def branch(svg, pts, width, out=WOOD_OUT, light="#c98a4e", dark="#8a5428"):
    """A tapered wooden limb along pts, with bark shading."""
    d = smooth_open(pts)
    svg.path(d, fill="none", stroke=out, stroke_width=width + 2 * S, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=dark, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=light, stroke_width=width * 0.55, stroke_linecap="round", stroke_linejoin="round")
    # light side
    svg.path(smooth_open([(x - width * 0.18, y) for x, y in pts]), fill="none", stroke="#e8b57a",
             stroke_width=width * 0.16, stroke_linecap="round", opacity=0.8)


def wrap(svg, p, angle, width, colour="#7a3b1c"):
    """A leather wrap around a limb at p, across a limb running at angle (degrees)."""
    x, y = p
    svg.group(transform=f"rotate({angle:.1f} {x:.1f} {y:.1f})")
    svg.rect(x - width / 2 - S, y - 9, width + 2 * S, 18, 4, fill=svg.vlin([(0, shade(colour, 0.25)), (1, colour)], y - 9, y + 9),
             stroke=WOOD_OUT, stroke_width=S * 0.8)
    for k in (-4, 2):
        svg.line(x - width / 2 - S + 2, y + k, x + width / 2 + S - 2, y + k + 2, stroke=WOOD_OUT, stroke_width=1.4, opacity=0.6)
    svg.end()


def sling_back():
    """The trunk and the rear (right) prong: drawn behind the character."""
    svg = Svg(SLING_W, SLING_H)
    # soft ground shadow at the foot
    svg.ellipse(80, 312, 46, 7, fill="#000000", opacity=0.18)
    branch(svg, [(80, 300), (80, 250), (84, 196), (100, 150), (118, 100), (TIE_R[0], TIE_R[1] + 8)], 34)
    branch(svg, [(80, 300), (80, 250), (80, 196)], 46)
    wrap(svg, (80, 240), 0, 46)
    wrap(svg, (TIE_R[0] - 2, TIE_R[1] + 14), 14, 30)
    # a knot on the trunk
    svg.ellipse(74, 278, 6, 8, fill="#8a5428", stroke=WOOD_OUT, stroke_width=2.4)
    return svg


def sling_front():
    """The front (left) prong from the fork: drawn over the character."""
    svg = Svg(SLING_W, SLING_H)
    branch(svg, [(84, 204), (68, 156), (46, 106), (TIE_L[0], TIE_L[1] + 8)], 34)
    wrap(svg, (TIE_L[0] + 2, TIE_L[1] + 14), -14, 30)
    return svg


def band():
    """A piece of rubber band 100 x 16; stretch along x to the band's length."""
    svg = Svg(100, 16)
    svg.rect(0, 1.5, 100, 13, 6.5, fill=svg.vlin([(0, "#a34a2c"), (0.5, "#7a2e18"), (1, "#4e1a0c")], 1.5, 14.5),
             stroke="#2e0e05", stroke_width=2.5)
    svg.line(4, 5.5, 96, 5.5, stroke="#e58a60", stroke_width=2, stroke_linecap="round", opacity=0.7)
    return svg


def gauge():
    """The pull gauge's bar 24 x 120: white, so the game tints it (dark for the track, the pull's colour
    for the fill) and stretches it along y."""
    svg = Svg(24, 120)
    svg.rect(1, 1, 22, 118, 11, fill="#ffffff", stroke="#d8dde4", stroke_width=2)
    return svg


def pouch():
    """Leather pouch 96 x 48 (0.48 x 0.24 m) that cradles the character."""
    svg = Svg(96, 48)
    shape = "M6 14 Q48 30 90 14 Q94 22 88 32 Q48 50 8 32 Q2 22 6 14 Z"
    svg.path(shape, fill=svg.vlin([(0, "#9a5a30"), (1, "#5e3014")], 12, 44), stroke="#2e1406", stroke_width=S,
             stroke_linejoin="round")
    svg.path("M12 26 Q48 40 84 26", fill="none", stroke="#e0a070", stroke_width=1.8, stroke_dasharray="4 3", opacity=0.9)
    svg.path("M14 19 Q48 32 82 19", fill="none", stroke="#ffffff", stroke_width=2.5, stroke_linecap="round", opacity=0.35)
    return svg


def trajectory_dot():
    svg = Svg(24, 24)
    svg.circle(12, 12, 10, fill=svg.rad([(0, "#ffffff"), (0.75, "#ffffff"), (1, "#d8e4ee")], 10, 10, 11), stroke="#3c5366",
               stroke_width=2.5, stroke_opacity=0.6)
    return svg


# --- effects ------------------------------------------------------------------------------
def ring():
    """Expanding ring 200 x 200 (1 m): soft white band near the rim."""
    svg = Svg(200, 200)
    svg.circle(100, 100, 99, fill=svg.rad([(0, "#ffffff", 0), (0.62, "#ffffff", 0), (0.8, "#e8fbff", 0.55), (0.9, "#ffffff", 0.95),
                                           (0.96, "#ffffff", 0.5), (1, "#ffffff", 0)], 100, 100, 99))
    return svg


def explosion():
    """Blast burst 400 x 400 (2 m)."""
    svg = Svg(400, 400)
    c = 200
    svg.circle(c, c, 196, fill=svg.rad([(0, "#fff3b0", 0.9), (0.5, "#ffb347", 0.5), (1, "#ff7a1a", 0)], c, c, 196))
    outer = star_points(c, c, 180, 118, 12, -90)
    outer = [(x + (7 if i % 4 == 0 else -5), y) for i, (x, y) in enumerate(outer)]
    svg.path(smooth_closed(outer, 0.35), fill=svg.rad([(0, "#ffd23f"), (0.6, "#ff8a1f"), (1, "#e8401a")], c, c, 180),
             stroke="#8a1c06", stroke_width=S * 2, stroke_linejoin="round")
    svg.path(smooth_closed(star_points(c, c, 122, 82, 10, -72), 0.35),
             fill=svg.rad([(0, "#ffffff"), (0.45, "#fff2a0"), (1, "#ffc23a")], c, c, 122))
    # flying puffs
    for a, d, r in ((20, 168, 20), (110, 176, 16), (200, 170, 22), (290, 172, 14), (65, 150, 12), (245, 150, 12)):
        x, y = c + d * math.cos(math.radians(a)), c + d * math.sin(math.radians(a))
        svg.circle(x, y, r, fill=svg.rad([(0, "#fff6d0"), (1, "#ffa64a")], x - r / 3, y - r / 3, r * 1.3), stroke="#8a1c06",
                   stroke_width=S)
    svg.ellipse(150, 140, 30, 14, fill="#ffffff", opacity=0.6, transform="rotate(-35 150 140)")
    return svg


def bomb():
    """Ability bomb 100 x 100 (0.5 m); the fuse leaves at the top right."""
    svg = Svg(100, 100)
    cx, cy, r = 46, 56, 38
    svg.path("M66 24 Q74 8 86 12", fill="none", stroke="#3a2a18", stroke_width=7, stroke_linecap="round")
    svg.path("M66 24 Q74 8 86 12", fill="none", stroke="#d8b27a", stroke_width=3.5, stroke_linecap="round",
             stroke_dasharray="3 3")
    svg.path(poly_d(star_points(88, 11, 11, 4.5, 6, -90)), fill="#ffe24a", stroke="#ff7a1a", stroke_width=2,
             stroke_linejoin="round")
    svg.circle(88, 11, 3, fill="#ffffff")
    svg.circle(cx, cy, r, fill=svg.rad([(0, "#6b7590"), (0.5, "#363c4e"), (1, "#161a24")], cx - 12, cy - 14, r * 1.6),
               stroke="#0b0d12", stroke_width=S)
    svg.rect(52, 18, 22, 14, 3, fill=svg.vlin([(0, "#c5ccd8"), (1, "#7d8696")], 18, 32), stroke="#0b0d12",
             stroke_width=S * 0.8, transform="rotate(38 63 25)")
    svg.ellipse(32, 40, 11, 6, fill="#ffffff", opacity=0.55, transform="rotate(-40 32 40)")
    return svg


def projectile():
    """Ability projectile 64 x 64 (0.32 m): a hard round coconut."""
    svg = Svg(64, 64)
    c, r = 32, 28.5
    svg.circle(c, c, r, fill=svg.rad([(0, "#b57a45"), (0.6, "#7a4a22"), (1, "#4a2a10")], c - 8, c - 9, r * 1.6),
               stroke="#261305", stroke_width=S)
    for a in range(0, 360, 24):
        x0, y0 = c + (r - 12) * math.cos(math.radians(a)), c + (r - 12) * math.sin(math.radians(a))
        x1, y1 = c + (r - 4) * math.cos(math.radians(a + 8)), c + (r - 4) * math.sin(math.radians(a + 8))
        svg.line(x0, y0, x1, y1, stroke="#c9915a", stroke_width=1.4, opacity=0.5)
    for x, y in ((26, 24), (36, 24), (31, 32)):
        svg.circle(x, y, 3, fill="#2a1406")
    svg.ellipse(20, 18, 7, 3.5, fill="#ffffff", opacity=0.45, transform="rotate(-40 20 18)")
    return svg


# --- particles ------------------------------------------------------------------------------
def splash():
    """Water splash 80 x 80: a crown of drops."""
    svg = Svg(80, 80)
    def drop(x, y, r, ang):
        svg.group(transform=f"rotate({ang} {x} {y})")
        svg.path(f"M{x} {y - r * 2} Q{x + r * 1.1} {y - r * 0.3} {x + r} {y + r * 0.2} A{r} {r} 0 0 1 {x - r} {y + r * 0.2} "
                 f"Q{x - r * 1.1} {y - r * 0.3} {x} {y - r * 2} Z",
                 fill=svg.vlin([(0, "#c8f1ff"), (1, "#2fa8e0")], y - r * 2, y + r), stroke="#1d6e9a", stroke_width=2.2)
        svg.ellipse(x - r * 0.35, y - r * 0.2, r * 0.25, r * 0.4, fill="#ffffff", opacity=0.8)
        svg.end()
    drop(40, 40, 13, 0)
    drop(17, 30, 7, -35)
    drop(63, 30, 7, 35)
    drop(26, 12, 4.5, -15)
    drop(56, 11, 4.5, 20)
    return svg


def smoke():
    """Puff 100 x 100: overlapping soft balls."""
    svg = Svg(100, 100)
    for x, y, r in ((34, 58, 24), (64, 56, 26), (50, 36, 24), (30, 36, 14), (72, 34, 14), (50, 70, 20)):
        svg.circle(x, y, r, fill=svg.rad([(0, "#ffffff"), (0.65, "#eef1f5"), (1, "#c9d0da")], x - r * 0.3, y - r * 0.35, r * 1.35),
                   stroke="#aab3c0", stroke_width=2)
    for x, y, r in ((34, 58, 21), (64, 56, 23), (50, 36, 21), (50, 70, 17)):
        svg.circle(x, y, r, fill=svg.rad([(0, "#ffffff"), (0.7, "#f3f5f8"), (1, "#dde2e9")], x - r * 0.3, y - r * 0.35, r * 1.35))
    return svg


def sparkle():
    """Sparkle star 60 x 60."""
    svg = Svg(60, 60)
    svg.circle(30, 30, 29, fill=svg.rad([(0, "#fff6b0", 0.9), (0.5, "#ffd23f", 0.35), (1, "#ffd23f", 0)], 30, 30, 29))
    pts = star_points(30, 30, 27, 7, 4, -90)
    svg.path(smooth_closed(pts, 0.25), fill=svg.rad([(0, "#ffffff"), (0.5, "#fff3a0"), (1, "#ffc21a")], 30, 30, 27),
             stroke="#e08a00", stroke_width=2, stroke_linejoin="round")
    svg.circle(30, 30, 4.5, fill="#ffffff")
    return svg


# --- weather ------------------------------------------------------------------------------
def leaf():
    svg = Svg(48, 48)
    shape = [(6, 42), (8, 24), (18, 10), (34, 4), (44, 6), (42, 20), (34, 34), (20, 42)]
    svg.path(smooth_closed(shape, 0.9), fill=svg.lin([(0, "#ffc23a"), (0.55, "#ff7a1a"), (1, "#d8401a")], 40, 6, 8, 42),
             stroke="#7a2a08", stroke_width=S * 0.6, stroke_linejoin="round")
    svg.path("M4 46 Q20 30 40 9", fill="none", stroke="#7a2a08", stroke_width=2.2, stroke_linecap="round")
    for (x0, y0), (x1, y1) in (((16, 32), (12, 22)), ((22, 25), (20, 14)), ((28, 19), (30, 9)), ((18, 30), (28, 34)),
                               ((25, 23), (36, 25))):
        svg.line(x0, y0, x1, y1, stroke="#a8400e", stroke_width=1.3, stroke_linecap="round", opacity=0.7)
    svg.ellipse(24, 16, 6, 2.5, fill="#ffffff", opacity=0.4, transform="rotate(-40 24 16)")
    return svg


def raindrop():
    svg = Svg(12, 40)
    svg.path("M6 1 Q10.5 22 10.5 31 A4.5 4.5 0 0 1 1.5 31 Q1.5 22 6 1 Z",
             fill=svg.vlin([(0, "#dff6ff", 0.1), (0.6, "#9bdcff", 0.75), (1, "#5ab8f0", 0.95)], 1, 36))
    svg.ellipse(4.6, 30, 1.2, 2.5, fill="#ffffff", opacity=0.8)
    return svg


def snowflake():
    svg = Svg(48, 48)
    svg.circle(24, 24, 23, fill=svg.rad([(0, "#ffffff", 0.7), (0.6, "#e8f6ff", 0.25), (1, "#ffffff", 0)], 24, 24, 23))
    svg.group(transform="translate(24 24)")
    for k in range(6):
        a = k * 60
        svg.group(transform=f"rotate({a})")
        svg.line(0, 0, 0, -17, stroke="#9cc9e8", stroke_width=5, stroke_linecap="round")
        svg.polyline([(-5, -14), (0, -9), (5, -14)], fill="none", stroke="#9cc9e8", stroke_width=4.5, stroke_linecap="round",
                     stroke_linejoin="round")
        svg.line(0, 0, 0, -17, stroke="#ffffff", stroke_width=2.6, stroke_linecap="round")
        svg.polyline([(-5, -14), (0, -9), (5, -14)], fill="none", stroke="#ffffff", stroke_width=2.2, stroke_linecap="round",
                     stroke_linejoin="round")
        svg.end()
    svg.circle(0, 0, 3.5, fill="#ffffff")
    svg.end()
    return svg


# --- tutorial ---------------------------------------------------------------------------------
def hand():
    """Pointing hand 100 x 130, fingertip at the top centre (50, 4)."""
    svg = Svg(100, 130)
    out = "#5a2e12"
    skin = svg.vlin([(0, "#ffe2c4"), (1, "#f3b98c")], 0, 126)
    svg.ellipse(54, 124, 30, 5, fill="#000000", opacity=0.15)
    # palm and folded fingers
    svg.path(smooth_closed([(34, 62), (66, 58), (86, 70), (88, 96), (76, 118), (44, 120), (26, 104), (22, 80)], 0.9),
             fill=skin, stroke=out, stroke_width=S, stroke_linejoin="round")
    # index finger, pointing up
    svg.rect(39, 4, 22, 76, 11, fill=skin, stroke=out, stroke_width=S)
    svg.path("M44 14 Q44 9 49 8", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.7)
    svg.ellipse(50, 13, 6.5, 5, fill="#fff3ea", stroke="#d49a72", stroke_width=1.5)
    for x in (64, 78):
        svg.path(f"M{x - 6} 66 Q{x} 58 {x + 6} 68 L{x + 7} 84 Q{x} 90 {x - 7} 84 Z", fill=skin, stroke=out, stroke_width=S * 0.8,
                 stroke_linejoin="round")
    # thumb across the palm
    svg.path("M26 86 Q20 70 30 66 Q40 70 48 84 Q50 92 42 94 Q32 94 26 86 Z", fill=skin, stroke=out, stroke_width=S * 0.8,
             stroke_linejoin="round")
    # cuff
    svg.rect(38, 112, 46, 14, 5, fill=svg.vlin([(0, "#6ec6ff"), (1, "#2f86d6")], 112, 126), stroke="#123a66",
             stroke_width=S * 0.8)
    return svg


def tutorial_picture():
    """Hint card 480 x 300: pull the character back, let go, watch it fly."""
    from characters import body as char_body, eyes as char_eyes
    svg = Svg(480, 300)
    # card with a soft shadow
    svg.rect(12, 18, 464, 278, 34, fill="#0b2a4a", opacity=0.22)
    svg.rect(6, 6, 464, 278, 34, fill=svg.vlin([(0, "#fffdf4"), (1, "#e6f2ff")], 6, 284), stroke="#2f6fb3", stroke_width=8)
    svg.rect(22, 22, 432, 246, 22, fill="none", stroke="#bcd7f2", stroke_width=3)
    # ground
    svg.path("M22 226 Q240 208 454 228 L454 246 Q454 268 432 268 L44 268 Q22 268 22 246 Z",
             fill=svg.vlin([(0, "#9be06a"), (1, "#5fae45")], 210, 268))
    svg.path("M22 226 Q240 208 454 228", fill="none", stroke="#3f8a2e", stroke_width=4, stroke_linecap="round")
    # slingshot at the left, the character pulled back and down
    sx, sy, sc = 112, 50, 0.56
    anchor = (sx + 80 * sc, sy + 50 * sc)
    pulled = (anchor[0] - 62, anchor[1] + 40)
    svg.embed(sling_back(), transform=f"translate({sx} {sy}) scale({sc})")
    tie_r = (sx + TIE_R[0] * sc, sy + TIE_R[1] * sc)
    tie_l = (sx + TIE_L[0] * sc, sy + TIE_L[1] * sc)
    svg.line(tie_r[0], tie_r[1], pulled[0] + 8, pulled[1], stroke="#4e1a0c", stroke_width=7, stroke_linecap="round")
    cs = 0.5
    off = (pulled[0] - 62 * cs, pulled[1] - 62 * cs)
    svg.embed(char_body("amarillo"), transform=f"translate({off[0]} {off[1]}) scale({cs})")
    svg.embed(char_eyes("amarillo", "vuelo"), transform=f"translate({off[0]} {off[1]}) scale({cs})")
    svg.line(tie_l[0], tie_l[1], pulled[0] - 6, pulled[1] + 6, stroke="#6b2a14", stroke_width=7, stroke_linecap="round")
    svg.embed(sling_front(), transform=f"translate({sx} {sy}) scale({sc})")
    # pull arrow, away from the target
    svg.path(f"M{pulled[0] - 36} {pulled[1] + 16} L{pulled[0] - 66} {pulled[1] + 34}", fill="none", stroke="#ff8a1f",
             stroke_width=12, stroke_linecap="round")
    ax, ay = pulled[0] - 84, pulled[1] + 45
    svg.poly([(ax, ay), (ax + 10, ay - 26), (ax + 28, ay - 5)], fill="#ff8a1f", stroke="#ff8a1f", stroke_width=6,
             stroke_linejoin="round")
    # dotted flight toward the target
    x0, y0 = anchor[0] + 22, anchor[1] - 8
    for i in range(10):
        t = (i + 0.5) / 10
        x = x0 + t * 230
        y = y0 - 150 * t + 190 * t * t
        svg.circle(x, y, 6 - i * 0.2, fill="#ffffff", stroke="#3c5366", stroke_width=2, stroke_opacity=0.6)
    # the target: an enemy on a crate at the right
    from blocks import block
    from enemies import TYPES, body as enemy_body, eyes as enemy_eyes
    bs = 0.5
    svg.embed(block("madera", "cuadrado", False), transform=f"translate(362 {226 - 120 * bs}) scale({bs})")
    # The enemy the first level fields (type 0), so the hint shows what the player will meet.
    t = TYPES[0]
    es = 0.55
    box = t["d"] + 24
    ex, ey = 392 - box * es / 2, 226 - 120 * bs - box * es + 8 * es
    svg.embed(enemy_body(t), transform=f"translate({ex} {ey}) scale({es})")
    svg.embed(enemy_eyes(t, False), transform=f"translate({ex} {ey}) scale({es})")
    # target: a wobbly tower with an enemy far right
    return svg


def generate(out):
    out("sprites/honda/marco_atras.svg", sling_back())
    out("sprites/honda/marco_delante.svg", sling_front())
    out("sprites/honda/banda.svg", band())
    out("sprites/honda/bolsa.svg", pouch())
    out("sprites/honda/medidor.svg", gauge())
    out("sprites/honda/punto_trayectoria.svg", trajectory_dot())
    out("sprites/efectos/anillo.svg", ring())
    out("sprites/efectos/explosion.svg", explosion())
    out("sprites/efectos/bomba.svg", bomb())
    out("sprites/efectos/proyectil.svg", projectile())
    out("sprites/particulas/salpicadura.svg", splash())
    out("sprites/particulas/humo.svg", smoke())
    out("sprites/particulas/estrella_chispa.svg", sparkle())
    out("sprites/clima/hoja.svg", leaf())
    out("sprites/clima/gota.svg", raindrop())
    out("sprites/clima/copo.svg", snowflake())
    out("sprites/tutorial/mano.svg", hand())
    out("sprites/tutorial/tutorial0.svg", tutorial_picture())
