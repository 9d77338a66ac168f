"""Battle-pass and missions sprites: reward boxes, the check mark and the lock, progress bars, the
badge, the page arrows, the two menu entry buttons and the mission cards.

Natural sizes are pixels at 1920 x 1080: reward box 180 x 180, check 96 x 96, lock 96 x 112, bars
600 x 56 (keep 28 pixels at each end when stretching), badge 84 x 84, round buttons 160, mission
cards 1500 x 190.
"""
from svgkit import Svg, poly_d, rounded_poly_d, shade, star_points
from ui import COLOURS, _icon, round_button, shield_outline


# Rim colours per game: game 1's blue, game 2's terracotta (light, base, dark, depth).
RIMS = {"": ("#6ab4ff", "#2f6fc3", "#173a6b", "#1f4f8f"), "_desierto": ("#f0a070", "#b8552a", "#5e230c", "#80361a")}


def reward_box(rim=""):
    """The frame every reward sits in: a soft rim (blue, or terracotta for game 2) around a cream well."""
    light, base, dark, depth = RIMS[rim]
    svg = Svg(180, 180)
    svg.rect(14, 22, 152, 152, 34, fill="#0a1e3a", opacity=0.22)
    svg.rect(10, 12, 160, 158, 36, fill=depth)
    svg.rect(10, 6, 160, 158, 36, fill=svg.vlin([(0, light), (1, base)], 6, 164), stroke=dark, stroke_width=7)
    svg.rect(26, 22, 128, 126, 24, fill=svg.vlin([(0, "#fffdf3"), (1, "#ffe9b8")], 22, 148), stroke=dark,
             stroke_width=4)
    svg.path("M40 16 L140 16", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.5, fill="none")
    return svg


def check():
    svg = Svg(96, 96)
    svg.circle(48, 52, 40, fill="#1d5e14")
    svg.circle(48, 48, 40, fill=svg.vlin([(0, "#8ff060"), (1, "#35a82a")], 8, 88), stroke="#1d5e14", stroke_width=5)
    svg.path("M27 50 L42 64 L70 33", fill="none", stroke="#1d5e14", stroke_width=15, stroke_linecap="round",
             stroke_linejoin="round", transform="translate(0 3)", opacity=0.5)
    svg.path("M27 50 L42 64 L70 33", fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round",
             stroke_linejoin="round")
    svg.path("M24 34 Q30 18 46 14", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.6)
    return svg


def bar_back():
    svg = Svg(600, 56)
    svg.rect(2, 4, 596, 50, 25, fill="#0a1e3a", opacity=0.25)
    svg.rect(2, 2, 596, 50, 25, fill=svg.vlin([(0, "#24344f"), (1, "#3b4d6c")], 2, 52), stroke="#142038", stroke_width=4)
    svg.rect(10, 8, 580, 12, 6, fill="#000000", opacity=0.18)
    return svg


def bar_fill(light, base, dark):
    svg = Svg(600, 56)
    svg.rect(4, 4, 592, 46, 23, fill=svg.vlin([(0, light), (0.6, base), (1, shade(base, -0.15))], 4, 50), stroke=dark,
             stroke_width=3)
    svg.rect(18, 10, 564, 10, 5, fill="#ffffff", opacity=0.4)
    return svg


def badge():
    svg = Svg(84, 84)
    svg.circle(42, 46, 36, fill="#7a1410")
    svg.circle(42, 42, 36, fill=svg.rad([(0, "#ff8a7a"), (0.6, "#e8342a"), (1, "#b81c14")], 34, 30, 50), stroke="#ffffff",
               stroke_width=5)
    svg.path("M20 34 Q24 18 40 14", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.6)
    return svg


def icon_pass(svg, cx, cy, dark):
    """A small shield with a star: the battle pass."""
    def draw(col):
        pts = [(cx + (x - 80) * 0.42, cy + (y - 90) * 0.42) for x, y in shield_outline()]
        svg.path(poly_d(pts), fill=col)
    _icon(svg, draw, dark)
    svg.path(rounded_poly_d(star_points(cx, cy - 2, 20, 9, 5, -90), 2), fill="#f5900c")


def icon_missions(svg, cx, cy, dark):
    """A target with a check: the missions."""
    def draw(col):
        svg.circle(cx, cy, 30, fill="none", stroke=col, stroke_width=9)
        svg.circle(cx, cy, 13, fill=col)
    _icon(svg, draw, dark)
    svg.path(f"M{cx + 4} {cy - 4} L{cx + 34} {cy - 34}", stroke=dark, stroke_width=7, stroke_linecap="round", fill="none")
    svg.path(rounded_poly_d([(cx + 30, cy - 40), (cx + 42, cy - 42), (cx + 40, cy - 30)], 2), fill="#ffd04a",
             stroke=dark, stroke_width=3)


def card(highlight, rims=""):
    """A mission's row: cream, or gold when its reward waits."""
    svg = Svg(1500, 190)
    face = [(0, "#fff6c8"), (1, "#ffd45a")] if highlight else [(0, "#fffdf3"), (1, "#fff1d0")]
    rim = "#b86a00" if highlight else RIMS[rims][2]
    svg.rect(10, 18, 1480, 166, 40, fill="#0a1e3a", opacity=0.2)
    svg.rect(8, 8, 1484, 168, 40, fill=svg.vlin(face, 8, 176), stroke=rim, stroke_width=6)
    svg.rect(22, 20, 1456, 144, 30, fill="none", stroke="#ffffff" if highlight else "#f3dcae", stroke_width=4,
             opacity=0.7)
    svg.path("M60 16 L1440 16", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.5, fill="none")
    return svg


def generate(out):
    out("sprites/ui/casilla_recompensa.svg", reward_box())
    out("sprites/ui/casilla_recompensa_desierto.svg", reward_box("_desierto"))
    out("sprites/ui/tarjeta_mision_desierto.svg", card(False, "_desierto"))
    out("sprites/ui/marca_reclamado.svg", check())
    out("sprites/ui/barra_fondo.svg", bar_back())
    out("sprites/ui/barra_experiencia.svg", bar_fill("#fff39a", "#ffc21f", "#a85a00"))
    out("sprites/ui/barra_progreso.svg", bar_fill("#a8f57a", "#45c02a", "#1d5e14"))
    out("sprites/ui/insignia.svg", badge())
    out("sprites/ui/boton_pase.svg", round_button("naranja", icon_pass))
    out("sprites/ui/boton_misiones.svg", round_button("verde", icon_missions))
    out("sprites/ui/tarjeta_mision.svg", card(False))
    out("sprites/ui/tarjeta_mision_reclamar.svg", card(True))
