"""Interface sprites: buttons (plain and with icons), panel, stars, coin, diamond, battle-pass
level shields and the three power icons.

Natural sizes are pixels at 1920 x 1080: round buttons 160, the long button 420 x 150, shields
160 x 180, power icons 160 x 160.
"""
import math

from svgkit import Svg, clip_poly, poly_d, rounded_poly_d, shade, smooth_closed, smooth_open, star_points

COLOURS = {
    "verde": ("#6fe04a", "#35a82a", "#1d5e14"),
    "azul": ("#5cc0ff", "#2a7fe0", "#123f80"),
    "rojo": ("#ff7a6a", "#e0342a", "#7a1410"),
    "naranja": ("#ffd04a", "#f58a12", "#7a3c00"),
    "violeta": ("#b89cff", "#7a52e8", "#3a1f80"),
    # game 2's accent, from its panels' terracotta
    "terracota": ("#f0a060", "#c8643a", "#6a2a12"),
}


def round_button(colour, icon=None):
    light, base, dark = COLOURS[colour]
    svg = Svg(160, 160)
    c = 80
    # soft drop shadow
    svg.ellipse(c, 146, 58, 10, fill="#000000", opacity=0.22)
    # the button's side (its depth), then the face
    svg.circle(c, c + 6, 70, fill=dark)
    svg.circle(c, c, 70, fill=svg.vlin([(0, light), (0.55, base), (1, shade(base, -0.12))], 10, 150), stroke=dark,
               stroke_width=7)
    svg.circle(c, c, 59, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.25)
    # one gloss highlight across the top
    svg.path("M34 62 Q36 28 80 24 Q124 28 126 62 Q104 48 80 48 Q56 48 34 62 Z", fill="#ffffff", opacity=0.38)
    if icon:
        icon(svg, c, c + 2, dark)
    return svg


def long_button(colour):
    light, base, dark = COLOURS[colour]
    svg = Svg(420, 150)
    svg.rect(20, 118, 380, 26, 13, fill="#000000", opacity=0.2)
    svg.rect(10, 16, 400, 120, 60, fill=dark)
    svg.rect(10, 8, 400, 120, 60, fill=svg.vlin([(0, light), (0.55, base), (1, shade(base, -0.12))], 8, 128), stroke=dark,
             stroke_width=7)
    svg.rect(22, 19, 376, 98, 49, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.25)
    svg.path("M44 52 Q46 24 90 22 L330 22 Q374 24 376 52 Q350 42 320 42 L100 42 Q70 42 44 52 Z", fill="#ffffff", opacity=0.38)
    return svg


def _icon(svg, draw, dark):
    """Draws the icon twice: a dark shadow below, then white on top."""
    svg.group(transform="translate(0 5)", opacity=0.45)
    draw(dark)
    svg.end()
    draw("#ffffff")


def icon_pause(svg, cx, cy, dark):
    def draw(col):
        for dx in (-17, 17):
            svg.rect(cx + dx - 10, cy - 30, 20, 60, 8, fill=col)
    _icon(svg, draw, dark)


def icon_restart(svg, cx, cy, dark):
    r = 26
    a0, a1 = math.radians(-55), math.radians(210)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    t = (-math.sin(a1), math.cos(a1))      # direction of travel at the end of the arc
    n = (math.cos(a1), math.sin(a1))       # outward

    def draw(col):
        svg.path(f"M{p0[0]:.1f} {p0[1]:.1f} A{r} {r} 0 1 1 {p1[0]:.1f} {p1[1]:.1f}", fill="none", stroke=col,
                 stroke_width=13, stroke_linecap="round")
        head = [(p1[0] + t[0] * 18, p1[1] + t[1] * 18),
                (p1[0] + n[0] * 17 - t[0] * 4, p1[1] + n[1] * 17 - t[1] * 4),
                (p1[0] - n[0] * 17 - t[0] * 4, p1[1] - n[1] * 17 - t[1] * 4)]
        svg.path(rounded_poly_d(head, 3), fill=col, stroke=col, stroke_width=3, stroke_linejoin="round")
    _icon(svg, draw, dark)


def icon_exit(svg, cx, cy, dark):
    def draw(col):
        # door frame, open on the right
        svg.path(f"M{cx + 4} {cy - 30} L{cx - 22} {cy - 30} Q{cx - 28} {cy - 30} {cx - 28} {cy - 24} L{cx - 28} {cy + 24} "
                 f"Q{cx - 28} {cy + 30} {cx - 22} {cy + 30} L{cx + 4} {cy + 30}", fill="none", stroke=col,
                 stroke_width=11, stroke_linecap="round", stroke_linejoin="round")
        # arrow leaving to the right
        svg.line(cx - 10, cy, cx + 16, cy, stroke=col, stroke_width=12, stroke_linecap="round")
        svg.path(rounded_poly_d([(cx + 12, cy - 19), (cx + 34, cy), (cx + 12, cy + 19)], 4), fill=col, stroke=col,
                 stroke_width=4, stroke_linejoin="round")
    _icon(svg, draw, dark)


def icon_next(svg, cx, cy, dark):
    def draw(col):
        svg.path(rounded_poly_d([(cx - 18, cy - 30), (cx + 30, cy), (cx - 18, cy + 30)], 8), fill=col)
    _icon(svg, draw, dark)


def icon_menu(svg, cx, cy, dark):
    def draw(col):
        for i in (-1, 0, 1):
            for j in (-1, 0, 1):
                svg.rect(cx + i * 21 - 8, cy + j * 21 - 8, 16, 16, 4, fill=col)
    _icon(svg, draw, dark)


def icon_music(svg, cx, cy, dark):
    def draw(col):
        # two beamed eighth notes
        svg.path(f"M{cx - 14} {cy + 16} L{cx - 14} {cy - 24} L{cx + 22} {cy - 32} L{cx + 22} {cy + 8}", fill="none",
                 stroke=col, stroke_width=8, stroke_linejoin="round")
        svg.ellipse(cx - 22, cy + 18, 12, 9, fill=col)
        svg.ellipse(cx + 14, cy + 10, 12, 9, fill=col)
    _icon(svg, draw, dark)


def _speaker(svg, cx, cy, col):
    svg.path(rounded_poly_d([(cx - 30, cy - 11), (cx - 16, cy - 11), (cx + 2, cy - 27), (cx + 2, cy + 27),
                             (cx - 16, cy + 11), (cx - 30, cy + 11)], 4), fill=col)


def icon_sound(svg, cx, cy, dark):
    def draw(col):
        _speaker(svg, cx - 4, cy, col)
        for r in (14, 26):
            svg.path(f"M{cx + 4 + r * 0.5:.1f} {cy - r * 0.85:.1f} Q{cx + 4 + r * 1.15:.1f} {cy} {cx + 4 + r * 0.5:.1f} "
                     f"{cy + r * 0.85:.1f}", fill="none", stroke=col, stroke_width=7, stroke_linecap="round")
    _icon(svg, draw, dark)


def icon_mute(svg, cx, cy, dark):
    def draw(col):
        _speaker(svg, cx - 8, cy, col)
        svg.line(cx + 8, cy - 14, cx + 34, cy + 14, stroke=col, stroke_width=8, stroke_linecap="round")
        svg.line(cx + 34, cy - 14, cx + 8, cy + 14, stroke=col, stroke_width=8, stroke_linecap="round")
    _icon(svg, draw, dark)


def panel():
    """Panel 900 x 640; keep its 90-pixel border when stretching (nine-slice)."""
    svg = Svg(900, 640)
    # soft shadow: layered translucent copies below
    for k, op in ((22, 0.06), (16, 0.08), (10, 0.1)):
        svg.rect(30 - k / 2, 36 + k / 2, 840 + k, 590 - k / 2, 60 + k / 2, fill="#0a1e3a", opacity=op)
    svg.rect(24, 14, 852, 596, 60, fill="#1f4f8f")
    svg.rect(24, 8, 852, 590, 60, fill=svg.vlin([(0, "#4a9cf0"), (1, "#2f6fc3")], 8, 598), stroke="#173a6b", stroke_width=8)
    svg.rect(48, 34, 804, 540, 42, fill=svg.vlin([(0, "#fffdf3"), (1, "#fff1d0")], 34, 574), stroke="#173a6b", stroke_width=5)
    svg.rect(60, 46, 780, 516, 32, fill="none", stroke="#f3dcae", stroke_width=4)
    # one highlight along the top of the frame
    svg.path("M90 20 L810 20", stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.45, fill="none")
    # corner studs
    for x, y in ((40, 24), (860, 24), (40, 586), (860, 586)):
        svg.circle(x, y, 9, fill=svg.rad([(0, "#fff6c8"), (1, "#e8a21a")], x - 3, y - 3, 11), stroke="#7a4a00", stroke_width=3)
    return svg


def star(filled):
    svg = Svg(200, 200)
    pts = star_points(100, 108, 94, 46, 5, -90)
    shape = rounded_poly_d(pts, 12)
    if filled:
        svg.path(shape, fill="#8a3c00", transform="translate(0 5)")
        svg.path(shape, fill=svg.rad([(0, "#fff6a0"), (0.45, "#ffd21f"), (1, "#f5900c")], 86, 80, 120), stroke="#8a3c00",
                 stroke_width=8, stroke_linejoin="round")
        inner = rounded_poly_d(star_points(100, 108, 62, 31, 5, -90), 8)
        svg.path(inner, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.35)
        svg.path("M62 84 Q70 60 92 52", fill="none", stroke="#ffffff", stroke_width=10, stroke_linecap="round", opacity=0.7)
    else:
        svg.path(shape, fill="#3c4252", transform="translate(0 5)", opacity=0.6)
        svg.path(shape, fill=svg.vlin([(0, "#c9ced9"), (1, "#9097a6")], 14, 200), stroke="#4c5263", stroke_width=8,
                 stroke_linejoin="round")
        inner = rounded_poly_d(star_points(100, 112, 62, 31, 5, -90), 8)
        svg.path(inner, fill="#7c8394", opacity=0.55)
    return svg


def coin():
    svg = Svg(128, 128)
    c = 64
    svg.ellipse(c, c + 6, 58, 57, fill="#9a5a00")
    svg.circle(c, c, 57, fill=svg.rad([(0, "#fff3a0"), (0.5, "#ffcf2a"), (1, "#eb9410")], 48, 40, 90), stroke="#7a4000",
               stroke_width=6)
    svg.circle(c, c, 42, fill=svg.rad([(0, "#ffe36a"), (1, "#f0a818")], 70, 78, 60), stroke="#c07a08", stroke_width=4)
    st = star_points(c, c + 3, 28, 12.5, 5, -90)
    svg.path(rounded_poly_d(st, 3), fill="#c77a08", transform="translate(0 2.5)")
    svg.path(rounded_poly_d(st, 3), fill="#ffe978", stroke="#c77a08", stroke_width=2.5, stroke_linejoin="round")
    svg.path("M30 48 Q36 26 58 20", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round", opacity=0.7)
    return svg


def diamond():
    svg = Svg(128, 128)
    out = "#123a7a"
    top, mid, bot = 22, 50, 116
    outline = [(30, top), (98, top), (122, mid), (64, bot), (6, mid)]
    svg.path(poly_d(outline), fill="#0b2a5a", transform="translate(0 5)", opacity=0.5)
    facets = [
        ([(30, top), (50, top), (40, mid)], "#a8f0ff"),
        ([(50, top), (78, top), (64, mid)], "#e6fbff"),
        ([(78, top), (98, top), (88, mid)], "#7fd8ff"),
        ([(30, top), (40, mid), (6, mid)], "#6fd0ff"),
        ([(50, top), (64, mid), (40, mid)], "#8ee6ff"),
        ([(78, top), (88, mid), (64, mid)], "#5cc4f5"),
        ([(98, top), (122, mid), (88, mid)], "#3aa8eb"),
        ([(6, mid), (40, mid), (64, bot)], "#4ab8f0"),
        ([(40, mid), (64, mid), (64, bot)], "#8fe0ff"),
        ([(64, mid), (88, mid), (64, bot)], "#2a8fe0"),
        ([(88, mid), (122, mid), (64, bot)], "#1f74c8"),
    ]
    for poly, col in facets:
        svg.path(poly_d(poly), fill=col, stroke=col, stroke_width=0.8, stroke_linejoin="round")
    svg.path(poly_d(outline), fill="none", stroke=out, stroke_width=6, stroke_linejoin="round")
    svg.path("M6 50 L122 50", stroke=out, stroke_width=2.5, opacity=0.5, fill="none")
    # sparkle
    svg.path(poly_d(star_points(44, 34, 12, 3, 4, -90)), fill="#ffffff")
    return svg


def _quad(p0, c, p1, n=16):
    """Points along a quadratic Bezier, without its first point."""
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]) for t in (k / n for k in range(1, n + 1))]


def shield_outline(dy=0.0, d=0.0):
    """The shield as a convex polygon: a top bowed up, straight sides, a rounded point below; d
    draws it that much smaller inside (an approximate inset that keeps the corners clean)."""
    tl, tr = (14 + d, 28 + dy + d * 0.8), (146 - d, 28 + dy + d * 0.8)
    sr, sl = (146 - d, 88 + dy), (14 + d, 88 + dy)
    tip = (80, 164 + dy - d * 1.4)
    top = (80, 8 + dy + d * 1.2)
    return ([tl] + _quad(tl, top, tr) + [sr] + _quad(sr, (146 - d, 136 + dy - d * 0.6), tip) +
            _quad(tip, (14 + d, 136 + dy - d * 0.6), sl))


def shield(reached):
    """Battle-pass level shield 160 x 180; the game centres the level number at (80, 92)."""
    svg = Svg(160, 180)
    outline = shield_outline()
    field = shield_outline(d=15)
    if reached:
        out, depth = "#5a2a00", "#8a4a00"
        rim = svg.rad([(0, "#fff6b0"), (0.45, "#ffd21f"), (1, "#e8870c")], 58, 40, 150)
        face = svg.rad([(0, "#8fd6ff"), (0.5, "#3a98f0"), (1, "#1a56b8")], 62, 56, 120)
        seam = "#b86a00"
    else:
        out, depth = "#4c5263", "#3c4252"
        rim = svg.vlin([(0, "#d6dae2"), (1, "#9aa1b0")], 10, 170)
        face = svg.vlin([(0, "#9aa1b1"), (1, "#767d8e")], 24, 160)
        seam = "#7c8394"
    svg.path(poly_d(shield_outline(6)), fill=depth, opacity=1 if reached else 0.6)
    svg.path(poly_d(outline), fill=rim, stroke=out, stroke_width=8, stroke_linejoin="round")
    svg.path(poly_d(field), fill=face, stroke=seam, stroke_width=4, stroke_linejoin="round")
    if reached:
        # a diagonal shine across the upper left of the face, a gleam along the rim, a sparkle
        shine = clip_poly([(0, 78), (78, 0), (104, 0), (0, 112)], shield_outline(d=17))
        svg.path(poly_d(shine), fill="#ffffff", opacity=0.28)
        svg.path(smooth_open([(22, 62), (23, 38), (42, 27), (70, 20)]), fill="none", stroke="#ffffff", stroke_width=5,
                 stroke_linecap="round", opacity=0.8)
        svg.path(poly_d(star_points(128, 36, 14, 3.5, 4, -90)), fill="#ffffff")
    else:
        svg.path(poly_d(shield_outline(d=25)), fill="#8b92a3", opacity=0.5)
    return svg


# --- power icons -------------------------------------------------------------------------------
POWER_COLOURS = {
    "laser": ("#7aa8ff", "#3d5fe0", "#16246e"),
    "agrandar": ("#ffd04a", "#f58a12", "#7a3c00"),
    "gravedad": ("#c9a8ff", "#8a52e8", "#341a7a"),
}


def power_tile(kind):
    """The rounded square every power icon sits on: depth, face, one gloss."""
    light, base, dark = POWER_COLOURS[kind]
    svg = Svg(160, 160)
    svg.rect(18, 140, 124, 16, 8, fill="#000000", opacity=0.2)
    svg.rect(10, 14, 140, 138, 36, fill=dark)
    svg.rect(10, 8, 140, 138, 36, fill=svg.vlin([(0, light), (0.55, base), (1, shade(base, -0.15))], 8, 146), stroke=dark,
             stroke_width=7)
    svg.rect(20, 18, 120, 118, 28, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.22)
    svg.path("M26 56 Q26 24 58 22 L102 22 Q134 24 134 56 Q112 44 80 44 Q48 44 26 56 Z", fill="#ffffff", opacity=0.3)
    return svg, dark


def _embed_character(svg, cx, cy, size, variant="idle"):
    from characters import BOX, body, eyes
    k = size / BOX
    tr = f"translate({cx - size / 2:.1f} {cy - size / 2:.1f}) scale({k:.3f})"
    svg.embed(body("amarillo"), transform=tr)
    svg.embed(eyes("amarillo", variant), transform=tr)


def power_laser():
    """Power 0: the dotted trajectory from a character to a target."""
    svg, dark = power_tile("laser")
    tx, ty = 114, 96
    svg.circle(tx, ty + 4, 24, fill=dark, opacity=0.45)
    for r, col in ((24, "#ffffff"), (17, "#f0342a"), (10, "#ffffff"), (4.5, "#f0342a")):
        svg.circle(tx, ty, r, fill=col)
    svg.circle(tx, ty, 24, fill="none", stroke=dark, stroke_width=4)
    # a parabola from the character to the target's rim, dots at equal steps along it
    x0, y0, x1, y1, peak = 48, 92, tx - 18, ty - 16, 46
    curve = []
    for k in range(201):
        t = k / 200
        curve.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - 4 * (min(y0, y1) - peak) * t * (1 - t)))
    length = [0.0]
    for a, b in zip(curve, curve[1:]):
        length.append(length[-1] + math.dist(a, b))
    n = 7
    for i in range(n):
        want = length[-1] * (i + 0.5) / n
        k = next(k for k, v in enumerate(length) if v >= want)
        x, y = curve[k]
        r = 6 - 1.6 * i / (n - 1)
        svg.circle(x, y + 3, r, fill=dark, opacity=0.5)
        svg.circle(x, y, r, fill="#ffffff")
    _embed_character(svg, 36, 112, 44, "vuelo")
    return svg


def _arrow(svg, p0, p1, width, head, col, out=None):
    """A straight fat arrow from p0 to p1 (the tip)."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    bx, by = p1[0] - ux * head, p1[1] - uy * head
    shaft = [(p0[0] + nx * width / 2, p0[1] + ny * width / 2), (bx + nx * width / 2, by + ny * width / 2),
             (bx + nx * head * 0.75, by + ny * head * 0.75), p1, (bx - nx * head * 0.75, by - ny * head * 0.75),
             (bx - nx * width / 2, by - ny * width / 2), (p0[0] - nx * width / 2, p0[1] - ny * width / 2)]
    svg.path(rounded_poly_d(shaft, 2.5), fill=col, stroke=out, stroke_width=4 if out else None, stroke_linejoin="round")


def power_agrandar():
    """Power 1: a small character becoming a big one."""
    svg, dark = power_tile("agrandar")
    _embed_character(svg, 40, 110, 40)
    _embed_character(svg, 98, 70, 82)
    svg.group(transform="translate(0 4)", opacity=0.45)
    _arrow(svg, (44, 90), (68, 64), 11, 20, dark)
    svg.end()
    _arrow(svg, (44, 90), (68, 64), 11, 20, "#ffffff")
    return svg


def feather(svg, cx, cy, angle, out):
    """A soft feather about 100 long, centred at (cx, cy) and tilted by angle (degrees)."""
    svg.group(transform=f"translate({cx} {cy}) rotate({angle})")
    vane = [(0, -48), (9, -40), (15, -24), (17, -6), (16, 4), (9, 8), (15, 13), (12, 26), (6, 36), (1, 40),
            (-2, 40), (-8, 34), (-13, 22), (-16, 6), (-15, -8), (-8, -12), (-14, -18), (-12, -32), (-6, -42)]
    svg.path(smooth_closed(vane, 0.7), fill=svg.lin([(0, "#ffffff"), (0.55, "#f4eeff"), (1, "#d4c2ff")], 0, -48, 0, 40),
             stroke=out, stroke_width=4.5, stroke_linejoin="round")
    for y, side in ((-30, 1), (-16, 1), (20, 1), (-2, -1), (14, -1), (28, -1)):
        svg.path(f"M{side * 1.5} {y} Q{side * 7} {y - 4} {side * 12} {y - 10}", fill="none", stroke="#b8a4f0", stroke_width=1.8,
                 stroke_linecap="round")
    svg.path("M0 56 Q-1 10 0 -40", fill="none", stroke=out, stroke_width=4.5, stroke_linecap="round")
    svg.path("M0 44 Q-1 10 0 -34", fill="none", stroke="#ffffff", stroke_width=1.6, stroke_linecap="round", opacity=0.8)
    svg.ellipse(-7, -22, 3, 9, fill="#ffffff", opacity=0.9, transform="rotate(12 -7 -22)")
    svg.end()


def power_gravedad():
    """Power 2: low gravity: a feather drifting above a small planet, the pull arrow only dashed."""
    svg, dark = power_tile("gravedad")
    # planet with a ring, bottom right
    px, py, pr = 108, 110, 19
    svg.ellipse(px, py, 32, 9, fill="none", stroke=dark, stroke_width=9, transform=f"rotate(-18 {px} {py})")
    svg.circle(px, py, pr, fill=svg.rad([(0, "#c8f0ff"), (0.5, "#4ab8f0"), (1, "#1f6ec8")], px - 7, py - 7, pr * 1.6),
               stroke=dark, stroke_width=4.5)
    svg.path(f"M{px - 30:.1f} {py + 6:.1f} Q{px} {py + 17} {px + 30:.1f} {py - 13:.1f}", fill="none", stroke="#ffe24a",
             stroke_width=4.5, stroke_linecap="round", transform=f"rotate(-4 {px} {py})")
    svg.ellipse(px - 7, py - 8, 5, 3, fill="#ffffff", opacity=0.7, transform=f"rotate(-35 {px - 7} {py - 8})")
    # the weak pull: a dashed arrow toward the planet
    svg.path(f"M{px} 30 L{px} 68", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round",
             stroke_dasharray="6 9", opacity=0.85)
    svg.path(rounded_poly_d([(px - 11, 70), (px + 11, 70), (px, 83)], 2.5), fill="#ffffff", opacity=0.85)
    # the feather, floating
    feather(svg, 58, 76, 32, dark)
    for x, y, r in ((30, 44, 3), (134, 48, 3.5), (40, 124, 3)):
        svg.path(poly_d(star_points(x, y, r * 2.4, r * 0.7, 4, -90)), fill="#ffffff", opacity=0.9)
    return svg


def generate(out):
    for name in ("verde", "azul", "rojo"):
        out(f"sprites/ui/boton_redondo_{name}.svg", round_button(name))
    out("sprites/ui/boton_alargado_verde.svg", long_button("verde"))
    out("sprites/ui/boton_pausa.svg", round_button("azul", icon_pause))
    out("sprites/ui/boton_reiniciar.svg", round_button("naranja", icon_restart))
    out("sprites/ui/boton_salir.svg", round_button("rojo", icon_exit))
    out("sprites/ui/boton_siguiente.svg", round_button("verde", icon_next))
    out("sprites/ui/boton_menu.svg", round_button("violeta", icon_menu))
    out("sprites/ui/icono_musica.svg", round_button("azul", icon_music))
    out("sprites/ui/icono_sonido.svg", round_button("azul", icon_sound))
    out("sprites/ui/icono_silencio.svg", round_button("rojo", icon_mute))
    out("sprites/ui/panel.svg", panel())
    out("sprites/ui/estrella_llena.svg", star(True))
    out("sprites/ui/estrella_vacia.svg", star(False))
    out("sprites/ui/moneda.svg", coin())
    out("sprites/ui/diamante.svg", diamond())
    out("sprites/ui/escudo_alcanzado.svg", shield(True))
    out("sprites/ui/escudo_pendiente.svg", shield(False))
    out("sprites/ui/poder_laser.svg", power_laser())
    out("sprites/ui/poder_agrandar.svg", power_agrandar())
    out("sprites/ui/poder_gravedad.svg", power_gravedad())
