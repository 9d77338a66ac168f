"""Enemies: round, cheeky creatures in three sizes, two eye frames each, and the bouquet.

Each enemy's box is its round body (outline included) plus a 12-unit margin on every side for
horns, feet and the paw; the body is centred. Enemies face left, toward the slingshot.
"""
import math

from svgkit import Svg, circle_poly, clip_poly, poly_d, shade, smooth_closed

S = 5.0
MARGIN = 12

TYPES = [
    # body diameter in units (200 per metre), palette, look
    dict(d=90, base="#9be04a", light="#dcff9c", dark="#55a826", out="#24480f", belly="#e9ffb8", horn="#fff2c4",
         kind="horns"),
    dict(d=110, base="#b583f2", light="#e6d2ff", dark="#7d48c9", out="#35185e", belly="#eadcff", horn="#ffd35c",
         kind="antennae"),
    dict(d=140, base="#ff9a4a", light="#ffd7a3", dark="#e0602a", out="#5e2208", belly="#ffe2bf", horn="#fff2c4",
         kind="big"),
]


def geom(t):
    r_out = t["d"] / 2
    box = t["d"] + 2 * MARGIN
    c = box / 2
    return r_out, box, c


def body(t):
    r_out, box, c = geom(t)
    R = r_out - S / 2
    svg = Svg(box, box)
    out = t["out"]
    k = R / 52.5  # scale of the features against the medium enemy
    # feet
    for fx in (-0.45, 0.45):
        svg.ellipse(c + fx * R, c + R * 0.93, 12 * k, 8 * k, fill=shade(t["dark"], -0.1), stroke=out, stroke_width=S)
    # horns / antennae behind the body
    if t["kind"] in ("horns", "big"):
        for sx in (-1, 1):
            rim = lambda deg: (c + R * 0.9 * math.cos(math.radians(deg)), c + R * 0.9 * math.sin(math.radians(deg)))
            b1, b2 = rim(-90 + sx * 22), rim(-90 + sx * 56)
            tip = (c + sx * R * 0.84, c - R * 1.18)
            m1 = ((b1[0] + tip[0]) / 2 - sx * 3 * k, (b1[1] + tip[1]) / 2 - 3 * k)
            m2 = ((b2[0] + tip[0]) / 2 + sx * 5 * k, (b2[1] + tip[1]) / 2 + 2 * k)
            svg.path(f"M{b1[0]:.1f} {b1[1]:.1f} Q{m1[0]:.1f} {m1[1]:.1f} {tip[0]:.1f} {tip[1]:.1f} "
                     f"Q{m2[0]:.1f} {m2[1]:.1f} {b2[0]:.1f} {b2[1]:.1f} Z",
                     fill=svg.vlin([(0, "#ffffff"), (1, t["horn"])], tip[1], b1[1]), stroke=out, stroke_width=S,
                     stroke_linejoin="round")
    else:
        for sx in (-1, 1):
            bx, by = c + sx * R * 0.32, c - R * 0.85
            tx, ty = c + sx * R * 0.62, c - R * 1.16
            svg.path(f"M{bx:.1f} {by:.1f} Q{bx + sx * 2:.1f} {ty + 6:.1f} {tx:.1f} {ty:.1f}", fill="none", stroke=out,
                     stroke_width=S + 1.5, stroke_linecap="round")
            svg.circle(tx, ty, 6.5 * k, fill=svg.rad([(0, "#fff6c2"), (1, t["horn"])], tx - 2, ty - 2, 8 * k), stroke=out,
                       stroke_width=S * 0.8)
    # body
    svg.circle(c, c, R, fill=svg.rad([(0, t["light"]), (0.45, t["base"]), (1, t["dark"])], c - R * 0.3, c - R * 0.38,
                                      R * 1.75))
    belly = clip_poly([(c + R * 0.62 * math.cos(a) * 1.1, c + R * 0.55 + R * 0.5 * math.sin(a))
                       for a in (2 * math.pi * i / 40 for i in range(40))], circle_poly(c, c, R, 72))
    svg.path(poly_d(belly), fill=t["belly"], opacity=0.85)
    # freckles / spots for texture
    for sx, sy, rr in ((0.6, -0.42, 0.09), (0.74, -0.2, 0.06), (0.5, -0.62, 0.05)):
        svg.circle(c + sx * R, c + sy * R, rr * R, fill=t["dark"], opacity=0.35)
    if t["kind"] == "big":
        # a darker band of spots across the crown
        for sx, sy, rr in ((-0.1, -0.78, 0.1), (0.14, -0.82, 0.07), (0.3, -0.72, 0.08)):
            svg.circle(c + sx * R, c + sy * R, rr * R, fill=t["dark"], opacity=0.45)
    svg.circle(c, c, R, fill="none", stroke=out, stroke_width=S)
    # cheeks
    for cx in (c - R * 0.58, c + R * 0.22):
        svg.ellipse(cx, c + R * 0.26, 8 * k, 5 * k, fill="#ff5f7e", opacity=0.45)
    # grin with one tooth, to the left of centre
    mx, my = c - R * 0.18, c + R * 0.36
    w = R * 0.36
    svg.path(f"M{mx - w:.1f} {my - 3 * k:.1f} Q{mx:.1f} {my + w * 0.95:.1f} {mx + w:.1f} {my - 6 * k:.1f} "
             f"Q{mx:.1f} {my + w * 0.35:.1f} {mx - w:.1f} {my - 3 * k:.1f} Z", fill="#5a1020", stroke=out,
             stroke_width=S * 0.6, stroke_linejoin="round")
    svg.path(f"M{mx - w * 0.45:.1f} {my + w * 0.1:.1f} L{mx - w * 0.2:.1f} {my + w * 0.32:.1f} "
             f"L{mx + 0.02 * w:.1f} {my + w * 0.14:.1f} Z", fill="#ffffff")
    svg.path(f"M{mx + w * 0.95:.1f} {my - 9 * k:.1f} Q{mx + w * 1.1:.1f} {my - 4 * k:.1f} {mx + w * 1.0:.1f} {my - 1 * k:.1f}",
             fill="none", stroke=out, stroke_width=2.2, stroke_linecap="round")
    # the paw that holds the bouquet (the bouquet is a separate sprite drawn over it)
    px, py = paw(t)
    svg.circle(px, py, 9 * k, fill=svg.rad([(0, t["light"]), (1, t["base"])], px - 3, py - 3, 12 * k), stroke=out,
               stroke_width=S * 0.8)
    # highlight
    rr = R * 0.84
    a0, a1 = math.radians(202), math.radians(242)
    svg.path(f"M{c + rr * math.cos(a0):.1f} {c + rr * math.sin(a0):.1f} A{rr:.1f} {rr:.1f} 0 0 1 "
             f"{c + rr * math.cos(a1):.1f} {c + rr * math.sin(a1):.1f}", fill="none", stroke="#ffffff",
             stroke_width=R * 0.1, stroke_linecap="round", opacity=0.6)
    return svg


def paw(t):
    r_out, box, c = geom(t)
    R = r_out - S / 2
    return c + R * 0.72, c + R * 0.5


def eye_layout(t):
    r_out, box, c = geom(t)
    R = r_out - S / 2
    k = R / 52.5
    return [(c - R * 0.43, c - R * 0.1), (c + R * 0.09, c - R * 0.14)], 12.5 * k, 14 * k, k


def eyes(t, closed):
    r_out, box, c = geom(t)
    svg = Svg(box, box)
    out = t["out"]
    centres, rx, ry, k = eye_layout(t)
    for i, (ex, ey) in enumerate(centres):
        if closed:
            # happy, squeezed shut: upturned arcs
            svg.path(f"M{ex - rx:.1f} {ey + 2 * k:.1f} Q{ex:.1f} {ey - ry * 0.9:.1f} {ex + rx:.1f} {ey + 2 * k:.1f}",
                     fill="none", stroke=out, stroke_width=3.6, stroke_linecap="round")
        else:
            svg.ellipse(ex, ey, rx, ry, fill=svg.rad([(0, "#ffffff"), (0.75, "#ffffff"), (1, "#e2e6ef")], ex - 2, ey - 3,
                                                     ry * 1.2), stroke=out, stroke_width=2.8)
            # pupils glance left, toward the slingshot
            px, py = ex - rx * 0.38, ey + ry * 0.12
            pr = rx * 0.58
            svg.circle(px, py, pr, fill=svg.rad([(0, "#3a2a4a"), (1, "#0c0810")], px - 1, py - 1, pr * 1.3))
            svg.circle(px - pr * 0.35, py - pr * 0.45, pr * 0.38, fill="#ffffff")
            # a sly half-lid
            lid = clip_poly([(ex - rx - 2, ey - ry - 2), (ex + rx + 2, ey - ry - 2),
                             (ex + rx + 2, ey - ry * (0.2 if i == 0 else 0.45)),
                             (ex - rx - 2, ey - ry * (0.45 if i == 0 else 0.2))],
                            [(ex + rx * 0.96 * math.cos(a), ey + ry * 0.96 * math.sin(a))
                             for a in (2 * math.pi * j / 40 for j in range(40))])
            if len(lid) > 2:
                svg.path(poly_d(lid), fill=t["dark"])
                y0 = ey - ry * (0.45 if i == 0 else 0.2)
                y1 = ey - ry * (0.2 if i == 0 else 0.45)
                svg.line(ex - rx * 0.92, y0 + (y1 - y0) * 0.04, ex + rx * 0.92, y1 - (y1 - y0) * 0.04, stroke=out,
                         stroke_width=2.6, stroke_linecap="round")
        # brows: one cocked higher than the other
        by = ey - ry - (6 if i == 1 else 3) * k
        tilt = (-3 if i == 0 else 4) * k
        svg.path(f"M{ex - rx * 0.9:.1f} {by - tilt:.1f} Q{ex:.1f} {by - 4 * k:.1f} {ex + rx * 0.9:.1f} {by + tilt:.1f}",
                 fill="none", stroke=out, stroke_width=3.4, stroke_linecap="round")
    return svg


def ramo():
    """A small bouquet: three flowers over leaves, stems tied with a ribbon. Box 56 x 76."""
    svg = Svg(56, 76)
    out = "#2d3b12"
    # stems
    for x0, x1 in ((26, 14), (28, 28), (30, 42)):
        svg.path(f"M{x0} 70 Q{(x0 + x1) / 2} 48 {x1} 26", fill="none", stroke="#2f7a1c", stroke_width=3.2,
                 stroke_linecap="round")
    # leaves
    for cx, cy, rot in ((13, 40, -40), (44, 38, 40), (20, 48, -70), (38, 50, 70)):
        svg.ellipse(cx, cy, 9, 4.5, fill=svg.vlin([(0, "#8fdc4a"), (1, "#3e9a25")], cy - 5, cy + 5), stroke=out,
                    stroke_width=2.2, transform=f"rotate({rot} {cx} {cy})")
    # flowers: pink five-petal, white daisy, yellow
    def flower(cx, cy, petals, pr, colour, centre, dark):
        for i in range(petals):
            a = 2 * math.pi * i / petals - math.pi / 2
            px, py = cx + math.cos(a) * pr * 0.9, cy + math.sin(a) * pr * 0.9
            svg.circle(px, py, pr * 0.62, fill=colour, stroke=dark, stroke_width=2)
        svg.circle(cx, cy, pr * 0.55, fill=centre, stroke=dark, stroke_width=1.8)
        svg.circle(cx - pr * 0.18, cy - pr * 0.2, pr * 0.18, fill="#ffffff", opacity=0.7)

    flower(14, 23, 5, 9, "#ff7eb3", "#ffd84a", "#8a1f4e")
    flower(42, 22, 6, 8.5, "#ffffff", "#ffc21a", "#5a6070")
    flower(28, 14, 5, 10, "#ffd23f", "#ff8a1f", "#7a4a00")
    # ribbon and bow
    svg.path("M20 58 L36 58 L34 66 L22 66 Z", fill="#ff4f7b", stroke="#7a1230", stroke_width=2, stroke_linejoin="round")
    svg.path("M28 60 Q16 52 14 60 Q16 68 28 62 Z M28 60 Q40 52 42 60 Q40 68 28 62 Z", fill="#ff6b93", stroke="#7a1230",
             stroke_width=2, stroke_linejoin="round")
    svg.circle(28, 61, 3, fill="#ff4f7b", stroke="#7a1230", stroke_width=1.6)
    return svg


def generate(out):
    for n, t in enumerate(TYPES):
        out(f"sprites/enemigos/enemigo{n}_cuerpo.svg", body(t))
        out(f"sprites/enemigos/enemigo{n}_ojos_abiertos.svg", eyes(t, False))
        out(f"sprites/enemigos/enemigo{n}_ojos_cerrados.svg", eyes(t, True))
    out("sprites/enemigos/ramo.svg", ramo())
