"""The seven launchable characters: body, four eye variants and a menu picture each.

All seven share one box of 124 x 124 units (0.62 m at 200 units per metre) with the round
body (0.5 m across, outline included) centred in it; crests, ears, beaks and tails use the
12-unit margin. Drawing happens in a 110-unit frame shifted by the margin minus 5. The eye sprites use the same box, so body and eyes drawn centred at the same position
and size line up.
"""
import math

from svgkit import Svg, circle_poly, clip_poly, poly_d, rng, shade, smooth_closed, smooth_open

BOX = 124
SHIFT = 7                  # the drawing frame (0..110) sits at (7, 7) in the box
C = (55.0, 55.0)
R_OUT = 50.0
S = 5.0
R = R_OUT - S / 2          # centre line of the body outline

NAMES = ["amarillo", "marron_caballo", "blanco_gallina", "negro_gorila", "verde", "rosado_cerdo", "cebra"]

PAL = {
    "amarillo": dict(base="#ffd02e", light="#fff29a", dark="#eb9a12", out="#6e3f00", belly="#fff4c8"),
    "marron_caballo": dict(base="#c0763e", light="#eba46a", dark="#8e4f24", out="#43200c", belly="#f3cf9c"),
    "blanco_gallina": dict(base="#ffffff", light="#ffffff", dark="#cfd6e0", out="#4b5160", belly="#ffffff"),
    "negro_gorila": dict(base="#3d4250", light="#6a7184", dark="#23262e", out="#111318", belly="#a89c92"),
    "verde": dict(base="#66cc45", light="#c2f58e", dark="#2f9a2b", out="#1f4d10", belly="#e3f9a6"),
    "rosado_cerdo": dict(base="#ff9ec0", light="#ffd6e5", dark="#ea6a98", out="#7d2248", belly="#ffc2d8"),
    "cebra": dict(base="#ffffff", light="#ffffff", dark="#d5d9e2", out="#17171d", belly="#ffffff"),
}

# eye centres (left, right), sclera radii, pupil colour, lid colour (for the flying look)
EYES = {
    "amarillo": dict(l=(64, 44), r=(86, 43), rx=11, ry=13),
    "marron_caballo": dict(l=(58, 41), r=(78, 39), rx=10, ry=12),
    "blanco_gallina": dict(l=(63, 42), r=(85, 41), rx=11, ry=13),
    "negro_gorila": dict(l=(63, 48), r=(84, 47), rx=9.5, ry=10.5),
    "verde": dict(l=(59, 40), r=(80, 39), rx=11, ry=13),
    "rosado_cerdo": dict(l=(62, 39), r=(84, 38), rx=10.5, ry=12.5),
    "cebra": dict(l=(59, 41), r=(79, 40), rx=10, ry=12),
}


def body_fill(svg, p):
    return svg.rad([(0, p["light"]), (0.45, p["base"]), (1, p["dark"])], C[0] - 14, C[1] - 18, R * 1.75)


def inside_body(poly, shrink=S / 2 + 0.5):
    return clip_poly(poly, circle_poly(C[0], C[1], R - shrink + S / 2 - 0.5, 64))


def ellipse_poly(cx, cy, rx, ry, n=40, angle=0.0):
    a = math.radians(angle)
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return out


def body_circle(svg, p):
    svg.circle(C[0], C[1], R, fill=body_fill(svg, p))


def body_outline(svg, p):
    svg.circle(C[0], C[1], R, fill="none", stroke=p["out"], stroke_width=S)


def belly(svg, p, cx=55, cy=86, rx=34, ry=26, op=1.0):
    b = clip_poly(ellipse_poly(cx, cy, rx, ry, 48), circle_poly(C[0], C[1], R, 72))
    svg.path(poly_d(b), fill=p["belly"], opacity=op)


def highlight(svg):
    svg.ellipse(34, 27, 13, 6.5, fill="#ffffff", opacity=0.55, transform="rotate(-38 34 27)")


def feather(svg, base, tip, width, fill, out, bend=0.0):
    """A leaf-shaped feather from base to tip."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    mx, my = bx + dx * 0.5 + nx * bend, by + dy * 0.5 + ny * bend
    p1 = (mx + nx * width, my + ny * width)
    p2 = (mx - nx * width, my - ny * width)
    svg.path(f"M{bx:.1f} {by:.1f} Q{p1[0]:.1f} {p1[1]:.1f} {tx:.1f} {ty:.1f} Q{p2[0]:.1f} {p2[1]:.1f} {bx:.1f} {by:.1f} Z",
             fill=fill, stroke=out, stroke_width=S * 0.8, stroke_linejoin="round")


def beak(svg, p, tip=(108, 60), top=(86, 51), bottom=(86, 71), colour="#ff9d1c", dark="#e0620a"):
    svg.path(f"M{top[0]} {top[1]} Q{tip[0] - 6} {top[1] + 1} {tip[0]} {tip[1]} Q{tip[0] - 8} {bottom[1] - 1} "
             f"{bottom[0]} {bottom[1]} Q{top[0] - 5} {(top[1] + bottom[1]) / 2} {top[0]} {top[1]} Z",
             fill=svg.vlin([(0, shade(colour, 0.25)), (1, dark)], top[1], bottom[1]), stroke=p["out"],
             stroke_width=S * 0.8, stroke_linejoin="round")
    svg.path(f"M{top[0] + 1} {tip[1] + 0.5} L{tip[0] - 4} {tip[1] + 0.5}", stroke=p["out"], stroke_width=1.8,
             stroke_linecap="round", opacity=0.7, fill="none")


# --- bodies ------------------------------------------------------------------------------
# Order in every body: what sits behind (tails, crests, ears), the body fill, markings inside
# the body, the outline, what sits in front (beaks, muzzles), the highlight.
def amarillo(svg, p):
    feather(svg, (12, 56), (-5, 40), 6, p["dark"], p["out"], 2)
    feather(svg, (12, 64), (-5, 68), 5, p["base"], p["out"], -1)
    feather(svg, (50, 10), (40, -5), 4.5, p["dark"], p["out"], -3)
    feather(svg, (57, 9), (62, -6), 4.5, p["base"], p["out"], 3)
    body_circle(svg, p)
    belly(svg, p)
    body_outline(svg, p)
    beak(svg, p, tip=(114, 62), top=(88, 51), bottom=(88, 73))
    highlight(svg)


def marron_caballo(svg, p):
    mane = "#5b2c10"
    for ex, tilt in ((60, -6), (78, 8)):
        svg.path(f"M{ex - 8} 12 Q{ex - 3 + tilt / 2} -6 {ex + 1 + tilt} -4 Q{ex + 7} 2 {ex + 8} 12 Z", fill=p["base"],
                 stroke=p["out"], stroke_width=S * 0.8, stroke_linejoin="round")
        svg.path(f"M{ex - 3} 10 Q{ex + tilt / 2} -1 {ex + 1 + tilt * 0.8} 1 Q{ex + 3} 5 {ex + 3} 10 Z", fill="#f2a5a5")
    strands = [((52, 6), (22, -3)), ((44, 9), (6, 6)), ((35, 14), (-4, 22)), ((26, 22), (-6, 42)), ((18, 32), (-5, 62))]
    for (bx, by), (tx, ty) in strands:
        feather(svg, (bx + 6, by + 6), (tx, ty), 7.5, mane, p["out"], 5)
    body_circle(svg, p)
    belly(svg, p, 55, 94, 30, 20, 0.8)
    body_outline(svg, p)
    svg.path("M66 4 Q50 12 48 28 Q58 21 67 23 Q62 14 72 7 Z", fill=mane, stroke=p["out"], stroke_width=S * 0.7,
             stroke_linejoin="round")
    svg.path(smooth_closed([(72, 60), (94, 52), (112, 62), (110, 81), (90, 89), (70, 81)], 0.9),
             fill=svg.vlin([(0, "#f6d5a8"), (1, "#e2ad74")], 52, 89), stroke=p["out"], stroke_width=S * 0.8)
    for nx, ny in ((96, 65), (105, 68)):
        svg.ellipse(nx, ny, 2.6, 3.6, fill=p["out"], transform=f"rotate(20 {nx} {ny})")
    svg.path("M86 81 Q95 85 103 79", fill="none", stroke=p["out"], stroke_width=2.2, stroke_linecap="round")
    highlight(svg)


def blanco_gallina(svg, p):
    for tip, w in (((-4, 36), 6.5), ((-6, 54), 6.5), ((-1, 72), 5.5)):
        feather(svg, (16, 58), tip, w, "#ffffff", p["out"], 2)
    svg.path("M42 12 Q36 -2 47 -2 Q51 -8 58 -2 Q64 -8 70 0 Q78 1 74 13 Z",
             fill=svg.vlin([(0, "#ff7070"), (1, "#e01e2a")], -6, 14), stroke="#7a1018", stroke_width=S * 0.8,
             stroke_linejoin="round")
    body_circle(svg, p)
    # a folded wing: soft grey with a scalloped lower edge
    svg.path("M52 62 Q44 50 28 54 Q16 58 12 70 Q20 68 22 74 Q28 68 32 76 Q36 70 42 76 Q50 72 52 62 Z",
             fill=svg.vlin([(0, "#f4f6fa"), (1, "#d9dfe9")], 52, 78), stroke="#aab3c3", stroke_width=2.2,
             stroke_linejoin="round")
    svg.path("M46 62 Q36 58 26 62", fill="none", stroke="#aab3c3", stroke_width=1.8, stroke_linecap="round")
    body_outline(svg, p)
    beak(svg, p, tip=(113, 58), top=(90, 50), bottom=(90, 67), colour="#ffc21a", dark="#f08c00")
    svg.path("M91 67 Q100 67 99 76 Q98 85 91 83 Q86 78 91 67 Z", fill="#ff3a3a", stroke="#7a1018", stroke_width=S * 0.6,
             stroke_linejoin="round")
    highlight(svg)


def gorila_outline_pts():
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        # a squircle: broad shoulders and a flat seat
        c, s = math.cos(a), math.sin(a)
        ex = 2.6
        x = math.copysign(abs(c) ** (2 / ex), c) * (R + 1.5)
        y = math.copysign(abs(s) ** (2 / ex), s) * (R - 1.5)
        pts.append((C[0] + x, C[1] + 1.5 + y))
    return pts


def negro_gorila(svg, p):
    pts = gorila_outline_pts()
    svg.path("M38 10 Q42 -4 50 4 Q54 -6 62 3 Q70 -4 72 10 Z", fill=p["base"], stroke=p["out"], stroke_width=S * 0.7,
             stroke_linejoin="round")
    svg.path(smooth_closed(pts), fill=body_fill(svg, p))
    # chest patch
    chest = clip_poly(ellipse_poly(40, 92, 26, 18, 40), pts)
    svg.path(poly_d(chest), fill="#5b6272", opacity=0.7)
    svg.path(smooth_closed(pts), fill="none", stroke=p["out"], stroke_width=S)
    svg.path(smooth_closed([(50, 34), (72, 29), (98, 35), (108, 56), (102, 82), (80, 92), (58, 86), (48, 62)], 0.9),
             fill=svg.vlin([(0, "#bdb1a6"), (1, "#8f837a")], 29, 92), stroke=p["out"], stroke_width=2.8)
    svg.path(smooth_closed([(62, 66), (86, 59), (106, 67), (102, 86), (80, 92), (62, 84)], 0.9), fill="#d4c8bd",
             stroke=p["out"], stroke_width=2.2)
    for nx, ny in ((86, 68), (96, 68)):
        svg.ellipse(nx, ny, 3.2, 2.4, fill=p["out"])
    svg.path("M72 81 Q85 87 99 79", fill="none", stroke=p["out"], stroke_width=2.6, stroke_linecap="round")
    highlight(svg)


def verde(svg, p):
    feather(svg, (12, 54), (-6, 36), 6, p["dark"], p["out"], 3)
    feather(svg, (12, 62), (-6, 62), 6, p["base"], p["out"], -2)
    svg.path("M50 9 Q46 -6 59 -6 Q70 -5 68 5 Q64 -1 58 0 Q53 3 57 9 Z", fill=p["dark"], stroke=p["out"],
             stroke_width=S * 0.7, stroke_linejoin="round")
    body_circle(svg, p)
    belly(svg, p, 52, 90, 32, 24)
    body_outline(svg, p)
    svg.path("M80 50 Q104 45 115 63 Q110 68 100 65 Q108 73 103 82 Q90 80 82 73 Q75 62 80 50 Z",
             fill=svg.vlin([(0, "#ffd24a"), (1, "#f08a12")], 46, 82), stroke=p["out"], stroke_width=S * 0.8,
             stroke_linejoin="round")
    svg.path("M82 64 Q95 64 103 66", fill="none", stroke=p["out"], stroke_width=1.8, stroke_linecap="round", opacity=0.8)
    highlight(svg)


def rosado_cerdo(svg, p):
    for ex, ey, rot in ((42, 6, -22), (72, 3, 18)):
        svg.path(f"M{ex - 10} {ey + 12} Q{ex - 5} {ey - 12} {ex + 5} {ey - 10} Q{ex + 11} {ey} {ex + 10} {ey + 12} Z",
                 fill=p["dark"], stroke=p["out"], stroke_width=S * 0.8, stroke_linejoin="round",
                 transform=f"rotate({rot} {ex} {ey})")
        svg.path(f"M{ex - 5} {ey + 10} Q{ex - 2} {ey - 5} {ex + 4} {ey - 4} Q{ex + 6} {ey + 2} {ex + 6} {ey + 10} Z",
                 fill="#ffc2d8", transform=f"rotate({rot} {ex} {ey})")
    tail = "M8 64 Q-4 62 -2 52 Q1 44 8 48 Q12 53 6 56"
    svg.path(tail, fill="none", stroke=p["out"], stroke_width=S + 3, stroke_linecap="round")
    svg.path(tail, fill="none", stroke=p["dark"], stroke_width=S - 1.5, stroke_linecap="round")
    body_circle(svg, p)
    belly(svg, p, 52, 92, 30, 20, 0.7)
    svg.ellipse(68, 68, 7, 4.5, fill="#ff5d92", opacity=0.4)
    body_outline(svg, p)
    svg.ellipse(96, 60, 14, 12, fill=svg.vlin([(0, "#ffc1d6"), (1, "#f27aa6")], 48, 72), stroke=p["out"],
                stroke_width=S * 0.8)
    for nx in (91, 101):
        svg.ellipse(nx, 60, 2.6, 4.2, fill=p["out"])
    svg.path("M76 80 Q84 84 92 79", fill="none", stroke=p["out"], stroke_width=2.2, stroke_linecap="round")
    highlight(svg)


def cebra(svg, p):
    stripe = "#23232b"
    for ex, tilt in ((58, -6), (76, 8)):
        svg.path(f"M{ex - 8} 12 Q{ex - 3 + tilt / 2} -6 {ex + 1 + tilt} -4 Q{ex + 7} 2 {ex + 8} 12 Z", fill="#ffffff",
                 stroke=p["out"], stroke_width=S * 0.8, stroke_linejoin="round")
        svg.path(f"M{ex - 2} 9 Q{ex + tilt / 2} 0 {ex + 1 + tilt * 0.8} 2 Q{ex + 3} 5 {ex + 3} 9 Z", fill=stripe)
    # a mohawk of alternating tufts over the crown and down the back
    for i, ang in enumerate((-150, -136, -122, -108, -94)):
        a = math.radians(ang)
        bx, by = C[0] + (R - 4) * math.cos(a), C[1] + (R - 4) * math.sin(a)
        tx, ty = C[0] + (R + 12) * math.cos(a - 0.25), C[1] + (R + 12) * math.sin(a - 0.25)
        feather(svg, (bx, by), (tx, ty), 5, stripe if i % 2 == 0 else "#ffffff", p["out"], 2)
    body_circle(svg, p)
    # stripes: wedges whose outer side follows the rim
    rr = R
    for a0, a1, depth, bend in ((150, 166, 30, 6), (176, 190, 36, -4), (200, 214, 30, 5), (125, 138, 26, -6),
                                (100, 112, 22, 4), (228, 240, 22, -3), (60, 72, 26, -5), (252, 262, 16, 3)):
        m = math.radians((a0 + a1) / 2)
        p0 = (C[0] + rr * math.cos(math.radians(a0)), C[1] + rr * math.sin(math.radians(a0)))
        p1 = (C[0] + rr * math.cos(math.radians(a1)), C[1] + rr * math.sin(math.radians(a1)))
        tip = (C[0] + (rr - depth) * math.cos(m + math.radians(bend)), C[1] + (rr - depth) * math.sin(m + math.radians(bend)))
        c1 = ((p1[0] + tip[0]) / 2 + bend, (p1[1] + tip[1]) / 2)
        c0 = ((p0[0] + tip[0]) / 2 - bend, (p0[1] + tip[1]) / 2)
        svg.path(f"M{p0[0]:.1f} {p0[1]:.1f} A{rr:.1f} {rr:.1f} 0 0 1 {p1[0]:.1f} {p1[1]:.1f} "
                 f"Q{c1[0]:.1f} {c1[1]:.1f} {tip[0]:.1f} {tip[1]:.1f} Q{c0[0]:.1f} {c0[1]:.1f} {p0[0]:.1f} {p0[1]:.1f} Z",
                 fill=stripe)
    body_outline(svg, p)
    svg.path(smooth_closed([(72, 60), (94, 52), (112, 62), (110, 81), (90, 89), (70, 81)], 0.9),
             fill=svg.vlin([(0, "#5a5a66"), (1, "#303038")], 52, 89), stroke=p["out"], stroke_width=S * 0.8)
    for nx, ny in ((96, 65), (105, 68)):
        svg.ellipse(nx, ny, 2.4, 3.4, fill="#0c0c10", transform=f"rotate(20 {nx} {ny})")
    svg.path("M86 81 Q95 85 103 79", fill="none", stroke="#9a9aa6", stroke_width=2, stroke_linecap="round")
    highlight(svg)


BODIES = dict(amarillo=amarillo, marron_caballo=marron_caballo, blanco_gallina=blanco_gallina,
              negro_gorila=negro_gorila, verde=verde, rosado_cerdo=rosado_cerdo, cebra=cebra)


# --- eyes --------------------------------------------------------------------------------
def brow(svg, name, e, side, angle, lift, out):
    """A brow over eye e; angle > 0 tilts it down toward the nose (cross)."""
    cx, cy = e
    ex = EYES[name]
    heavy = name == "negro_gorila"
    w = ex["rx"] * (1.5 if heavy else 1.1)
    y = cy - ex["ry"] - (3.5 if heavy else 5) - lift
    a = math.radians(angle if side == "l" else -angle)
    dx, dy = math.cos(a) * w, math.sin(a) * w
    if heavy:
        svg.path(f"M{cx - dx:.1f} {y - dy - 2:.1f} Q{cx:.1f} {y - 8:.1f} {cx + dx:.1f} {y + dy - 2:.1f} "
                 f"L{cx + dx:.1f} {y + dy + 4:.1f} Q{cx:.1f} {y - 1:.1f} {cx - dx:.1f} {y - dy + 4:.1f} Z",
                 fill="#15171c", stroke="#15171c", stroke_width=1.5, stroke_linejoin="round")
    else:
        svg.path(f"M{cx - dx:.1f} {y - dy:.1f} Q{cx:.1f} {y - 3.5:.1f} {cx + dx:.1f} {y + dy:.1f}", fill="none",
                 stroke=out, stroke_width=3.4, stroke_linecap="round")


def sclera(svg, e, rx, ry, out):
    svg.ellipse(e[0], e[1], rx, ry, fill=svg.rad([(0, "#ffffff"), (0.75, "#ffffff"), (1, "#dfe6f0")], e[0] - 2, e[1] - 3, ry * 1.2),
                stroke=out, stroke_width=2.8)


def pupil(svg, e, rx, ry, look=(0.38, 0.1), scale=1.0):
    px, py = e[0] + rx * look[0], e[1] + ry * look[1]
    pr = rx * 0.6 * scale
    svg.circle(px, py, pr, fill=svg.rad([(0, "#3a2a4a"), (1, "#0c0810")], px - 1, py - 1, pr * 1.3))
    svg.circle(px - pr * 0.35, py - pr * 0.45, pr * 0.38, fill="#ffffff")
    svg.circle(px + pr * 0.4, py + pr * 0.4, pr * 0.16, fill="#ffffff", opacity=0.8)


def eyes(name, variant, idp=""):
    svg = Svg(BOX, BOX, idp)
    svg.group(transform=f"translate({SHIFT} {SHIFT})")
    p = PAL[name]
    ex = EYES[name]
    out = "#22150a" if name not in ("negro_gorila", "cebra") else "#0c0c10"
    if name == "blanco_gallina":
        out = "#2e3240"
    rx, ry = ex["rx"], ex["ry"]
    both = (("l", ex["l"]), ("r", ex["r"]))
    if variant == "idle":
        for side, e in both:
            sclera(svg, e, rx, ry, out)
            pupil(svg, e, rx, ry)
            brow(svg, name, e, side, -4, 0, out)
    elif variant == "parpadeo":
        for side, e in both:
            cx, cy = e
            svg.path(f"M{cx - rx:.1f} {cy + 1:.1f} Q{cx:.1f} {cy + ry * 0.75:.1f} {cx + rx:.1f} {cy + 1:.1f}", fill="none",
                     stroke=out, stroke_width=3.4, stroke_linecap="round")
            svg.path(f"M{cx + rx - 1:.1f} {cy + 1:.1f} L{cx + rx + 2.5:.1f} {cy - 2.5:.1f}", fill="none", stroke=out,
                     stroke_width=2.4, stroke_linecap="round")
            brow(svg, name, e, side, 4, -2, out)
    elif variant == "vuelo":
        lid = shade(p["base"], -0.15) if name not in ("blanco_gallina", "cebra") else "#d9dde6"
        if name == "negro_gorila":
            lid = "#8d8178"
        for side, e in both:
            cx, cy = e
            sclera(svg, e, rx, ry, out)
            pupil(svg, e, rx, ry, look=(0.42, 0.18), scale=1.05)
            # upper lid slanting down toward the nose: a determined look
            # upper lid slanting down toward the middle of the face: a determined look
            inner, outer = cy - ry * 0.12, cy - ry * 0.8
            yl, yr = (outer, inner) if side == "l" else (inner, outer)
            lid_poly = [(cx - rx - 3, cy - ry - 3), (cx + rx + 3, cy - ry - 3), (cx + rx + 3, yr), (cx - rx - 3, yl)]
            lp = clip_poly(lid_poly, ellipse_poly(cx, cy, rx - 1.2, ry - 1.2, 40))
            if len(lp) > 2:
                svg.path(poly_d(lp), fill=lid)
                t = 1.0 / (2 * rx + 6)
                y0 = yl + (yr - yl) * 3 * t
                y1 = yr - (yr - yl) * 3 * t
                svg.line(cx - rx + 0.5, y0, cx + rx - 0.5, y1, stroke=out, stroke_width=2.8, stroke_linecap="round")
            brow(svg, name, (cx, cy + 4), side, 24, 0, out)
    elif variant == "golpe":
        for side, e in both:
            cx, cy = e
            k = 1 if side == "l" else -1  # '>' on the left eye, '<' on the right one
            w, hh = rx * 0.85, ry * 0.7
            tip = (cx + k * w * 0.7, cy)
            svg.polyline([(cx - k * w * 0.7, cy - hh), tip, (cx - k * w * 0.7, cy + hh)], fill="none", stroke=out,
                         stroke_width=3.8, stroke_linecap="round", stroke_linejoin="round")
            brow(svg, name, e, side, -14, 3, out)
        # a little sweat drop
        dx, dy = ex["l"][0] - rx - 6, ex["l"][1] - ry + 2
        svg.path(f"M{dx} {dy - 6} Q{dx + 4.5} {dy + 1} {dx} {dy + 3} Q{dx - 4.5} {dy + 1} {dx} {dy - 6} Z", fill="#8fd8ff",
                 stroke="#2a6f9a", stroke_width=1.4)
    svg.end()
    return svg


def body(name):
    svg = Svg(BOX, BOX)
    svg.group(transform=f"translate({SHIFT} {SHIFT})")
    BODIES[name](svg, PAL[name])
    svg.end()
    return svg


def menu_picture(name):
    """Body with its idle eyes in one picture; natural size 3x for menus."""
    svg = body(name)
    svg.embed(eyes(name, "idle"))
    svg.natural = (3 * BOX, 3 * BOX)
    return svg


def generate(out):
    for t, name in enumerate(NAMES):
        out(f"sprites/personajes/{t}_cuerpo.svg", body(name))
        for v in ("idle", "parpadeo", "vuelo", "golpe"):
            out(f"sprites/personajes/{t}_ojos_{v}.svg", eyes(name, v))
        out(f"sprites/personajes/{t}_menu.svg", menu_picture(name))
