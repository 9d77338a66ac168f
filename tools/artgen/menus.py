"""Menu sprites: panels and map cards in each game's palette (game 2 in desert sand and terracotta),
level buttons (open and locked), the lock, three-star ratings, round menu buttons with icons, the
frame-rate check mark and the drifting cloud layers of the menu background.

Natural sizes are pixels at 1920 x 1080: panels 900 x 640 (nine-slice, 90-pixel frame), map cards
500 x 720, level buttons 210 x 240, star ratings 300 x 106, round buttons 160.
"""
import math
import random

from scenery import cloud
from svgkit import Svg, rounded_poly_d, shade, star_points
from ui import COLOURS, _icon, long_button, round_button

# frame light, frame dark, outline, paper top, paper bottom, paper seam
PALETTES = {
    "menu": ("#4a9cf0", "#2f6fc3", "#173a6b", "#fffdf3", "#fff1d0", "#f3dcae"),
    "desierto": ("#f0a060", "#c8643a", "#6a2a12", "#fff6e6", "#fbe2bc", "#eec08a"),
}


def panel(name):
    light, dark, out, top, bottom, seam = PALETTES[name]
    svg = Svg(900, 640)
    for k, op in ((22, 0.06), (16, 0.08), (10, 0.1)):
        svg.rect(30 - k / 2, 36 + k / 2, 840 + k, 590 - k / 2, 60 + k / 2, fill="#0a1e3a", opacity=op)
    svg.rect(24, 14, 852, 596, 60, fill=shade(dark, -0.2))
    svg.rect(24, 8, 852, 590, 60, fill=svg.vlin([(0, light), (1, dark)], 8, 598), stroke=out, stroke_width=8)
    svg.rect(48, 34, 804, 540, 42, fill=svg.vlin([(0, top), (1, bottom)], 34, 574), stroke=out, stroke_width=5)
    svg.rect(60, 46, 780, 516, 32, fill="none", stroke=seam, stroke_width=4)
    svg.path("M90 20 L810 20", stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.45, fill="none")
    return svg


def map_card(name):
    """A tall card: frame and paper; the game puts the scenery window, the mascot and the counters on it."""
    light, dark, out, top, bottom, seam = PALETTES[name]
    svg = Svg(500, 720)
    svg.rect(22, 30, 466, 684, 54, fill="#0a1e3a", opacity=0.18)
    svg.rect(14, 18, 472, 690, 54, fill=shade(dark, -0.2))
    svg.rect(14, 10, 472, 690, 54, fill=svg.vlin([(0, light), (1, dark)], 10, 700), stroke=out, stroke_width=8)
    svg.rect(34, 30, 432, 650, 38, fill=svg.vlin([(0, top), (1, bottom)], 30, 680), stroke=out, stroke_width=5)
    # the scenery window's frame, where the game draws the map's landscape
    svg.rect(26, 24, 448, 344, 30, fill=shade(dark, -0.1), stroke=out, stroke_width=5)
    svg.path("M70 16 L430 16", stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.45, fill="none")
    return svg


def level_button(name, locked):
    light, dark, out, top, bottom, seam = PALETTES[name]
    if locked:
        light, dark, out = "#c9ced9", "#8d94a3", "#4c5263"
    svg = Svg(210, 240)
    svg.rect(16, 206, 178, 26, 13, fill="#000000", opacity=0.2)
    svg.rect(8, 18, 194, 210, 40, fill=shade(dark, -0.25))
    svg.rect(8, 8, 194, 210, 40, fill=svg.vlin([(0, light), (0.6, dark), (1, shade(dark, -0.1))], 8, 218), stroke=out,
             stroke_width=7)
    svg.rect(20, 20, 170, 186, 30, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.25)
    svg.path("M30 62 Q32 26 70 24 L140 24 Q178 26 180 62 Q150 50 105 50 Q60 50 30 62 Z", fill="#ffffff", opacity=0.3)
    return svg


def lock():
    svg = Svg(160, 160)
    out = "#4a2a08"
    svg.ellipse(80, 150, 48, 8, fill="#000000", opacity=0.2)
    svg.path("M48 76 L48 54 Q48 20 80 20 Q112 20 112 54 L112 76", fill="none", stroke=out, stroke_width=22,
             stroke_linecap="round")
    svg.path("M48 76 L48 54 Q48 20 80 20 Q112 20 112 54 L112 76", fill="none",
             stroke=svg.vlin([(0, "#e8ecf2"), (1, "#9aa3b2")], 20, 76), stroke_width=12, stroke_linecap="round")
    svg.rect(26, 70, 108, 78, 18, fill=shade("#f5b020", -0.3))
    svg.rect(26, 64, 108, 78, 18, fill=svg.vlin([(0, "#ffe070"), (0.6, "#f5b020"), (1, "#d88a10")], 64, 142), stroke=out,
             stroke_width=6)
    svg.circle(80, 96, 11, fill=out)
    svg.path("M74 100 L72 122 L88 122 L86 100 Z", fill=out)
    svg.path("M40 80 Q44 72 58 72", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.7)
    return svg


def _star(svg, cx, cy, r, filled):
    pts = star_points(cx, cy, r, r * 0.49, 5, -90)
    shape = rounded_poly_d(pts, r * 0.12)
    if filled:
        svg.path(shape, fill="#8a3c00", transform="translate(0 4)")
        svg.path(shape, fill=svg.rad([(0, "#fff6a0"), (0.45, "#ffd21f"), (1, "#f5900c")], cx - r * 0.15, cy - r * 0.3,
                                     r * 1.3), stroke="#8a3c00", stroke_width=r * 0.09, stroke_linejoin="round")
        svg.path(f"M{cx - r * 0.42:.1f} {cy - r * 0.2:.1f} Q{cx - r * 0.32:.1f} {cy - r * 0.48:.1f} "
                 f"{cx - r * 0.08:.1f} {cy - r * 0.56:.1f}", fill="none", stroke="#ffffff", stroke_width=r * 0.1,
                 stroke_linecap="round", opacity=0.7)
    else:
        svg.path(shape, fill="#3c4252", transform="translate(0 4)", opacity=0.5)
        svg.path(shape, fill=svg.vlin([(0, "#c9ced9"), (1, "#9097a6")], cy - r, cy + r), stroke="#4c5263",
                 stroke_width=r * 0.09, stroke_linejoin="round")


def stars(n):
    """Three stars in an arc, the middle one larger; the first n filled."""
    svg = Svg(300, 106)
    for i, (cx, cy, r) in enumerate(((58, 60, 42), (150, 50, 50), (242, 60, 42))):
        _star(svg, cx, cy, r, i < n)
    return svg


def icon_back(svg, cx, cy, dark):
    def draw(col):
        svg.path(rounded_poly_d([(cx - 34, cy), (cx - 2, cy - 30), (cx - 2, cy - 13), (cx + 30, cy - 13),
                                 (cx + 30, cy + 13), (cx - 2, cy + 13), (cx - 2, cy + 30)], 5), fill=col)
    _icon(svg, draw, dark)


def icon_arrow(direction):
    def icon(svg, cx, cy, dark):
        k = 1 if direction > 0 else -1

        def draw(col):
            svg.path(rounded_poly_d([(cx - 16 * k, cy - 32), (cx + 24 * k, cy), (cx - 16 * k, cy + 32)], 8), fill=col)
        _icon(svg, draw, dark)
    return icon


def icon_gear(svg, cx, cy, dark):
    def draw(col):
        pts = []
        for i in range(32):
            a = i / 32 * 2 * math.pi
            r = 38 if (i // 2) % 2 == 0 else 28
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        svg.path(rounded_poly_d(pts, 2), fill=col)
        svg.circle(cx, cy, 13, fill=dark if col == "#ffffff" else col)
    _icon(svg, draw, dark)


def icon_play(svg, cx, cy, dark):
    def draw(col):
        svg.path(rounded_poly_d([(cx - 16, cy - 30), (cx + 30, cy), (cx - 16, cy + 30)], 8), fill=col)
        svg.rect(cx - 42, cy - 40, 84, 80, 14, fill="none", stroke=col, stroke_width=7)
    _icon(svg, draw, dark)


def icon_shop(svg, cx, cy, dark):
    from ui import coin
    svg.embed(coin(), transform=f"translate({cx - 38} {cy - 38}) scale(0.6)")


def icon_bolt(svg, cx, cy, dark):
    """Powers: a lightning bolt."""
    def draw(col):
        svg.path(rounded_poly_d([(cx + 8, cy - 40), (cx - 22, cy + 6), (cx - 2, cy + 6), (cx - 10, cy + 40),
                                 (cx + 22, cy - 8), (cx + 2, cy - 8)], 3), fill=col)
    _icon(svg, draw, dark)


def icon_upgrade(svg, cx, cy, dark):
    """Upgrades: two chevrons pointing up."""
    def draw(col):
        for dy in (-16, 14):
            svg.path(rounded_poly_d([(cx - 30, cy + dy + 14), (cx, cy + dy - 16), (cx + 30, cy + dy + 14),
                                     (cx + 30, cy + dy + 28), (cx, cy + dy - 2), (cx - 30, cy + dy + 28)], 4),
                     fill=col)
    _icon(svg, draw, dark)


def check():
    svg = Svg(100, 100)
    svg.circle(50, 54, 42, fill="#1d5e14")
    svg.circle(50, 50, 42, fill=svg.vlin([(0, "#6fe04a"), (1, "#35a82a")], 8, 92), stroke="#1d5e14", stroke_width=5)
    svg.path("M28 52 L44 68 L74 34", fill="none", stroke="#ffffff", stroke_width=11, stroke_linecap="round",
             stroke_linejoin="round")
    return svg


def check_box():
    """The well of an on/off switch: a dark rounded socket with a lighter rim, the check mark drawn inside."""
    svg = Svg(100, 100)
    svg.rect(6, 10, 88, 86, rx=20, fill="#0d2a4a", opacity=0.45)
    svg.rect(6, 6, 88, 86, rx=20, fill=svg.vlin([(0, "#163a63"), (1, "#2c5f94")], 6, 92), stroke="#0b2440",
             stroke_width=5)
    svg.rect(16, 16, 68, 20, rx=10, fill="#ffffff", opacity=0.18)
    return svg


def clouds(name):
    """A 2500 x 420 strip of clouds that tiles horizontally (nothing crosses its left or right edge)."""
    col, shadow = ("#ffffff", "#c9def0") if name == "menu" else ("#fff3e0", "#f0c8a0")
    svg = Svg(2500, 420)
    rnd = random.Random(7 if name == "menu" else 11)
    x = 180
    while x < 2350:
        s = rnd.uniform(0.9, 1.6)
        cloud(svg, x, rnd.uniform(90, 300), s, col=col, shadow=shadow, op=rnd.uniform(0.75, 0.95))
        x += rnd.uniform(320, 480)
    return svg


def generate(out):
    for name in ("menu", "desierto"):
        out(f"sprites/ui/panel_{name}.svg", panel(name))
    out("sprites/ui/tarjeta_mapa.svg", map_card("menu"))
    out("sprites/ui/tarjeta_mapa_desierto.svg", map_card("desierto"))
    out("sprites/ui/boton_nivel.svg", level_button("menu", False))
    out("sprites/ui/boton_nivel_bloqueado.svg", level_button("menu", True))
    out("sprites/ui/boton_nivel_desierto.svg", level_button("desierto", False))
    out("sprites/ui/boton_nivel_desierto_bloqueado.svg", level_button("desierto", True))
    out("sprites/ui/candado.svg", lock())
    for n in range(4):
        out(f"sprites/ui/estrellas_{n}.svg", stars(n))
    out("sprites/ui/boton_atras.svg", round_button("rojo", icon_back))
    out("sprites/ui/boton_flecha_izquierda.svg", round_button("naranja", icon_arrow(-1)))
    out("sprites/ui/boton_flecha_derecha.svg", round_button("naranja", icon_arrow(1)))
    out("sprites/ui/boton_opciones.svg", round_button("violeta", icon_gear))
    out("sprites/ui/boton_tienda.svg", round_button("naranja", icon_shop))
    out("sprites/ui/boton_poderes.svg", round_button("azul", icon_bolt))
    out("sprites/ui/boton_mejoras.svg", round_button("verde", icon_upgrade))
    out("sprites/ui/boton_anuncio.svg", round_button("verde", icon_play))
    out("sprites/ui/marca.svg", check())
    out("sprites/ui/casilla_marca.svg", check_box())
    out("sprites/ui/nubes_menu.svg", clouds("menu"))
    out("sprites/ui/nubes_menu_desierto.svg", clouds("desierto"))
    for colour in ("azul", "naranja", "rojo", "terracota"):
        out(f"sprites/ui/boton_alargado_{colour}.svg", long_button(colour))
    out("sprites/ui/boton_redondo_terracota.svg", round_button("terracota"))
