"""Blocks: wood, glass and stone in five shapes, each with a cracked twin, plus debris.

A block sprite fills its collider box exactly: the outer edge of the outline lies on the
viewBox edge (200 units per metre).
"""
import math

from svgkit import (Svg, clip_poly, clip_polyline, circle_poly, inset_convex, poly_d, rng,
                    smooth_closed, smooth_open, point_in_convex)

PPM = 200          # viewBox units per metre
S = 5.0            # outline width, the same in world terms on every gameplay sprite
CORNER = 9.0       # outer corner radius of box blocks

SHAPES = {
    # name: (kind, width, height) in units
    "cuadrado": ("box", 120, 120),
    "tablon_largo": ("box", 480, 48),
    "tablon_corto": ("box", 240, 48),
    "triangulo": ("tri", 120, 120),
    "circulo": ("circle", 120, 120),
}

WOOD = dict(top="#eab676", bottom="#c27d3c", out="#5a3214", grain="#8f5426", dark="#a8662e",
            panel_top="#cf8e4c", panel_bottom="#b06c30", crack="#3e220c")
GLASS = dict(top="#d8fbff", mid="#9fe6f7", bottom="#5cc3e0", out="#2a7fa8", rim="#ffffff", crack="#1b5f80")
STONE = dict(top="#c3cbd6", bottom="#8c96a6", out="#3b4350", crack="#262c35")


class Geo:
    """Outline and interior of one shape."""

    def __init__(self, kind, w, h):
        self.kind, self.w, self.h = kind, w, h
        if kind == "box":
            self.inner = [(S, S), (w - S, S), (w - S, h - S), (S, h - S)]
        elif kind == "tri":
            self.outer = [(0, h), (w / 2, 0), (w, h)]
            self.stroke_pts = inset_convex(self.outer, S / 2)
            self.inner = inset_convex(self.outer, S)
        else:
            self.inner = circle_poly(w / 2, h / 2, w / 2 - S, 64)

    def outline(self, svg, fill, stroke, width=S, **kw):
        if self.kind == "box":
            svg.rect(width / 2, width / 2, self.w - width, self.h - width, CORNER - width / 2,
                     fill=fill, stroke=stroke, stroke_width=width, **kw)
        elif self.kind == "tri":
            svg.path(poly_d(inset_convex(self.outer, width / 2)), fill=fill, stroke=stroke,
                     stroke_width=width, stroke_linejoin="round", **kw)
        else:
            svg.circle(self.w / 2, self.h / 2, self.w / 2 - width / 2, fill=fill, stroke=stroke,
                       stroke_width=width, **kw)

    def fill_shape(self, svg, inset, **kw):
        """The shape shrunk by `inset` units, without outline."""
        if self.kind == "box":
            svg.rect(inset, inset, self.w - 2 * inset, self.h - 2 * inset, max(1.0, CORNER - inset), **kw)
        elif self.kind == "tri":
            svg.path(poly_d(inset_convex(self.outer, inset)), stroke_linejoin="round", **kw)
        else:
            svg.circle(self.w / 2, self.h / 2, self.w / 2 - inset, **kw)

    def inside(self, p, margin=0.0):
        if self.kind == "circle":
            return math.dist(p, (self.w / 2, self.h / 2)) <= self.w / 2 - S - margin
        poly = self.inner if margin == 0 else inset_convex(self.inner, margin)
        return point_in_convex(p, poly)


# --- materials ---------------------------------------------------------------------------
def wood(svg, g, r):
    w, h = g.w, g.h
    g.outline(svg, svg.vlin([(0, WOOD["top"]), (1, WOOD["bottom"])], 0, h), WOOD["out"])
    if g.kind == "circle":
        return wood_log(svg, g, r)
    if g.kind == "box" and w == h:
        return wood_crate(svg, g, r)
    # boards: grain along the long side
    horizontal = w >= h
    n = 3 if g.kind == "box" else 4
    for i in range(n):
        t = (i + 1) / (n + 1)
        pts = []
        steps = 12
        for k in range(steps + 1):
            u = k / steps
            if horizontal:
                x = -10 + u * (w + 20)
                y = h * t + math.sin(u * math.pi * (2 + i) + i) * h * 0.06 + r.uniform(-0.6, 0.6)
            pts.append((x, y))
        for piece in clip_polyline(pts, inset_convex(g.inner, 2)):
            svg.path(smooth_open(piece), fill="none", stroke=WOOD["grain"], stroke_width=2.2,
                     stroke_linecap="round", opacity=0.55)
    # a knot
    if g.kind == "box":
        kx, ky = w * r.uniform(0.35, 0.6), h * 0.55
        svg.ellipse(kx, ky, h * 0.2, h * 0.12, fill=WOOD["dark"], stroke=WOOD["grain"], stroke_width=2)
        svg.ellipse(kx, ky, h * 0.08, h * 0.05, fill=WOOD["grain"])
    # highlight along the top
    if g.kind == "box":
        svg.line(CORNER + 3, S + 4, w - CORNER - 3, S + 4, stroke="#fff6dc", stroke_width=3.5,
                 stroke_linecap="round", opacity=0.55)
        for x in (S + 13, w - S - 13):
            nail(svg, x, h / 2, 4.2)
    else:
        a, b, c = inset_convex(g.outer, S + 5)
        svg.line(a[0] + (b[0] - a[0]) * 0.15, a[1] + (b[1] - a[1]) * 0.15,
                 a[0] + (b[0] - a[0]) * 0.8, a[1] + (b[1] - a[1]) * 0.8,
                 stroke="#fff6dc", stroke_width=3.5, stroke_linecap="round", opacity=0.55)
        for p in inset_convex(g.outer, S + 9):
            nail(svg, p[0], p[1], 4.0)


def wood_crate(svg, g, r):
    w, h = g.w, g.h
    m = 20  # frame board width
    # recessed panel
    svg.rect(m, m, w - 2 * m, h - 2 * m, 3, fill=svg.vlin([(0, WOOD["panel_top"]), (1, WOOD["panel_bottom"])], m, h - m),
             stroke=WOOD["grain"], stroke_width=2.5)
    # shadow under the top frame board
    svg.rect(m + 1.5, m + 1.5, w - 2 * m - 3, 5, 2, fill="#5a3214", opacity=0.25)
    # diagonal brace
    panel = [(m, m), (w - m, m), (w - m, h - m), (m, h - m)]
    bw = 11
    band = [(m - 20, h - m + 20 - bw), (w - m + 20 - bw, m - 20), (w - m + 20 + bw, m - 20 + 2 * bw * 0.0 + 0),
            (m - 20 + bw * 1.0, h - m + 20 + bw * 1.0)]
    band = [(m - 20, h - m + 20 - bw), (w - m + 20 - bw, m - 20), (w - m + 20, m - 20 + bw), (m - 20 + bw, h - m + 20)]
    br = clip_poly(band, panel)
    svg.path(poly_d(br), fill=svg.lin([(0, WOOD["top"]), (1, WOOD["bottom"])], m, m, w - m, h - m),
             stroke=WOOD["grain"], stroke_width=2.5, stroke_linejoin="round")
    for off in (-3.5, 3.5):
        line = [(m - 20 + off, h - m + 20 + off - bw / 2 - 2), (w - m + 20 + off - bw / 2, m - 20 + off - 2)]
        for piece in clip_polyline(line, inset_convex(br, 1.5)) if len(br) > 2 else []:
            svg.polyline(piece, fill="none", stroke=WOOD["grain"], stroke_width=1.6, opacity=0.5)
    # grain on frame boards
    for y in (m * 0.55, h - m * 0.55):
        svg.path(smooth_open([(S + 10, y), (w * 0.35, y - 1.5), (w * 0.65, y + 1.2), (w - S - 10, y)]),
                 fill="none", stroke=WOOD["grain"], stroke_width=1.8, opacity=0.5, stroke_linecap="round")
    for x in (m * 0.55, w - m * 0.55):
        svg.path(smooth_open([(x, S + 14), (x + 1.2, h * 0.4), (x - 1.2, h * 0.7), (x, h - S - 14)]),
                 fill="none", stroke=WOOD["grain"], stroke_width=1.8, opacity=0.5, stroke_linecap="round")
    # highlight along the top board
    svg.line(CORNER + 3, S + 4, w - CORNER - 3, S + 4, stroke="#fff6dc", stroke_width=3.5,
             stroke_linecap="round", opacity=0.6)
    for x, y in ((m / 2 + 1, m / 2 + 1), (w - m / 2 - 1, m / 2 + 1), (m / 2 + 1, h - m / 2 - 1), (w - m / 2 - 1, h - m / 2 - 1)):
        nail(svg, x, y, 4.4)


def wood_log(svg, g, r):
    cx, cy, R = g.w / 2, g.h / 2, g.w / 2
    # bark ring then the cut face
    svg.circle(cx, cy, R - S - 5, fill=svg.rad([(0, "#f6d29b"), (0.75, "#e7b574"), (1, "#d39a55")], cx, cy, R - S - 5),
               stroke="#7a4a1f", stroke_width=3)
    for k, rr in enumerate((0.72, 0.52, 0.33)):
        rad = (R - S - 5) * rr
        pts = []
        for i in range(14):
            a = 2 * math.pi * i / 14
            q = rad * (1 + r.uniform(-0.045, 0.045))
            pts.append((cx + q * math.cos(a), cy + q * math.sin(a)))
        svg.path(smooth_closed(pts), fill="none", stroke="#b77a3c", stroke_width=2.4, opacity=0.75)
    svg.circle(cx + 1, cy + 1, 3.2, fill="#a0642f")
    # bark texture: short dark dashes round the rim
    for i in range(18):
        a = 2 * math.pi * i / 18 + r.uniform(-0.1, 0.1)
        r1, r2 = R - S - 4.5, R - S + 0.5
        svg.line(cx + r1 * math.cos(a), cy + r1 * math.sin(a), cx + r2 * math.cos(a + 0.05), cy + r2 * math.sin(a + 0.05),
                 stroke="#3e220c", stroke_width=1.6, opacity=0.55)
    # highlight
    hr = R - S - 12
    svg.path(f"M{cx - hr * math.cos(math.radians(20))} {cy - hr * math.sin(math.radians(20))} "
             f"A{hr} {hr} 0 0 1 {cx - hr * math.cos(math.radians(75))} {cy - hr * math.sin(math.radians(75))}",
             fill="none", stroke="#fff6dc", stroke_width=4, stroke_linecap="round", opacity=0.6)


def nail(svg, x, y, rr):
    svg.circle(x + 0.8, y + 1.0, rr, fill="#3e220c", opacity=0.35)
    svg.circle(x, y, rr, fill=svg.rad([(0, "#e9edf2"), (1, "#7b828d")], x - rr * 0.35, y - rr * 0.35, rr * 1.4),
               stroke="#3d3f45", stroke_width=1.3)


def glass(svg, g, r):
    w, h = g.w, g.h
    g.outline(svg, svg.lin([(0, GLASS["top"], 0.85), (0.55, GLASS["mid"], 0.6), (1, GLASS["bottom"], 0.7)],
                           0, 0, w * 0.35, h), GLASS["out"])
    # inner rim light
    g.fill_shape(svg, S + 3, fill="none", stroke=GLASS["rim"], stroke_width=2.2, opacity=0.55)
    # diagonal highlights on lines x + y = c, cut to the inside
    inner = inset_convex(g.inner, 2.5)
    if g.kind == "box" and w > h * 2:
        bands = []
        for x in range(0, int(w), 80):
            x += r.uniform(-8, 8)
            bands += [(x, x + 18, 0.55), (x + 26, x + 32, 0.45)]
    else:
        s = max(w, h)
        if g.kind == "tri":
            bands = [(s * 0.85, s * 1.05, 0.6), (s * 1.13, s * 1.2, 0.5), (s * 1.62, s * 1.66, 0.35)]
        else:
            bands = [(s * 0.3, s * 0.5, 0.6), (s * 0.58, s * 0.65, 0.5), (s * 1.45, s * 1.5, 0.35)]
    L = 2000
    for c0, c1, op in bands:
        band = [(c0 + L, -L), (c1 + L, -L), (c1 - L, L), (c0 - L, L)]
        c = clip_poly(band, inner)
        if len(c) > 2:
            svg.path(poly_d(c), fill="#ffffff", opacity=op)
    if g.kind == "circle":
        svg.circle(w * 0.7, h * 0.27, 4.5, fill="#ffffff", opacity=0.9)


def stone(svg, g, r):
    w, h = g.w, g.h
    g.outline(svg, svg.lin([(0, STONE["top"]), (1, STONE["bottom"])], 0, 0, w * 0.3, h), STONE["out"])
    # bevel: light top-left, dark bottom-right
    if g.kind == "box":
        i = S + 4
        svg.path(f"M{i} {h - i - 4} L{i} {i + 4} Q{i} {i} {i + 4} {i} L{w - i - 4} {i}", fill="none",
                 stroke="#ffffff", stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round", opacity=0.45)
        svg.path(f"M{w - i} {i + 4} L{w - i} {h - i - 4} Q{w - i} {h - i} {w - i - 4} {h - i} L{i + 4} {h - i}",
                 fill="none", stroke="#2b313b", stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round",
                 opacity=0.22)
    elif g.kind == "tri":
        a, b, c = inset_convex(g.outer, S + 4.5)
        svg.polyline([(a[0] + 3, a[1] - 5), (b[0], b[1] + 5)], fill="none", stroke="#ffffff", stroke_width=3.5,
                     stroke_linecap="round", opacity=0.45)
        svg.polyline([(a[0] + 6, a[1]), (c[0] - 6, c[1])], fill="none", stroke="#2b313b", stroke_width=3.5,
                     stroke_linecap="round", opacity=0.22)
    else:
        cx, cy, rr = w / 2, h / 2, w / 2 - S - 4
        arc = lambda a0, a1: (f"M{cx + rr * math.cos(math.radians(a0))} {cy + rr * math.sin(math.radians(a0))} "
                              f"A{rr} {rr} 0 0 1 {cx + rr * math.cos(math.radians(a1))} {cy + rr * math.sin(math.radians(a1))}")
        svg.path(arc(160, 290), fill="none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round", opacity=0.45)
        svg.path(arc(-20, 110), fill="none", stroke="#2b313b", stroke_width=3.5, stroke_linecap="round", opacity=0.22)
    # soft blotches give the surface some body
    region = _clip_region(g, 2.0)
    for k in range(4 if g.kind != "box" or w <= 2 * h else 8):
        c = (r.uniform(0.15, 0.85) * w, r.uniform(0.2, 0.8) * h)
        rad = min(w, h) * r.uniform(0.16, 0.28)
        ring = [(c[0] + math.cos(a) * rad * r.uniform(0.55, 1.2), c[1] + math.sin(a) * rad * r.uniform(0.45, 0.9))
                for a in (2 * math.pi * i / 9 for i in range(9))]
        blob = clip_poly(ring, region)
        if len(blob) > 2:
            svg.path(smooth_closed(blob, 0.8), fill="#6f7a8c" if k % 2 else "#e4e9f0", opacity=0.16)
    # speckles
    area = w * h * (0.5 if g.kind == "tri" else 1)
    n = int(area / 700)
    placed = 0
    tries = 0
    while placed < n and tries < n * 20:
        tries += 1
        p = (r.uniform(0, w), r.uniform(0, h))
        if not g.inside(p, 7):
            continue
        placed += 1
        dark = r.random() < 0.6
        rr = r.uniform(1.4, 2.6)
        svg.circle(p[0], p[1], rr, fill="#5f6878" if dark else "#eef2f7", opacity=0.55 if dark else 0.7)
    # a few chips
    for k in range(max(1, int(area / 5000))):
        for _ in range(30):
            p = (r.uniform(0, w), r.uniform(0, h))
            if g.inside(p, 14):
                break
        s = r.uniform(5, 8)
        chip = [(p[0] - s, p[1]), (p[0] - s * 0.2, p[1] - s * 0.6), (p[0] + s, p[1] - s * 0.1), (p[0] + s * 0.3, p[1] + s * 0.5)]
        svg.path(poly_d(chip), fill="#707a8a", opacity=0.5, stroke="#f2f5f9", stroke_width=1.2, stroke_opacity=0.6)


MATERIALS = {"madera": (wood, WOOD), "vidrio": (glass, GLASS), "piedra": (stone, STONE)}


# --- cracks -------------------------------------------------------------------------------
def crack_walk(r, start, direction, length, jitter, step=9.0):
    pts = [start]
    a = direction
    x, y = start
    travelled = 0.0
    while travelled < length:
        a += r.uniform(-jitter, jitter)
        x += math.cos(a) * step
        y += math.sin(a) * step
        pts.append((x, y))
        travelled += step
    return pts


def _clip_region(g, margin=1.0):
    if g.kind == "circle":
        return circle_poly(g.w / 2, g.h / 2, g.w / 2 - S - margin, 64)
    return inset_convex(g.inner, margin)


def draw_crack(svg, g, pts, colour, width):
    """A thin crack line with a light lower lip, for glass."""
    for piece in clip_polyline(pts, _clip_region(g)):
        svg.polyline([(x + 1.2, y + 1.4) for x, y in piece], fill="none", stroke="#ffffff", stroke_width=width * 0.7,
                     stroke_linecap="round", stroke_linejoin="round", opacity=0.45)
        svg.polyline(piece, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                     stroke_linejoin="round")


def draw_split(svg, g, pts, colour, width):
    """A tapering split, widest where it starts (the rim), for wood and stone."""
    n = len(pts)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a = pts[max(0, i - 1)]
        b = pts[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        hw = width * (1 - i / (n - 1)) * 0.5 + 0.35
        left.append((x + nx * hw, y + ny * hw))
        right.append((x - nx * hw, y - ny * hw))
    shape = clip_poly(left + right[::-1], _clip_region(g, 0.5))
    if len(shape) < 3:
        return
    svg.path(poly_d([(x + 1.0, y + 1.6) for x, y in shape]), fill="#ffffff", opacity=0.35)
    svg.path(poly_d(shape), fill=colour, stroke=colour, stroke_width=0.8, stroke_linejoin="round")


def cracks(svg, g, family, r):
    w, h = g.w, g.h
    col = MATERIALS[family][1]["crack"]
    if family == "vidrio":
        # an impact star with a broken ring
        cx = w * (0.62 if g.kind != "tri" else 0.5)
        cy = h * (0.4 if g.kind != "tri" else 0.62)
        if g.kind == "box" and w > 2 * h:
            cx, cy = w * 0.58, h * 0.5
        spokes = 7
        reach = max(w, h) * (0.55 if w <= 2 * h else 0.3)
        ends = []
        for i in range(spokes):
            a = 2 * math.pi * i / spokes + r.uniform(-0.25, 0.25)
            L = reach * r.uniform(0.6, 1.0)
            pts = crack_walk(r, (cx, cy), a, L, 0.25, step=8)
            ends.append(pts)
            draw_crack(svg, g, pts, col, 2.0)
        ring = [p[min(2, len(p) - 1)] for p in ends]
        for i in range(len(ring)):
            if r.random() < 0.75:
                draw_crack(svg, g, [ring[i], ring[(i + 1) % len(ring)]], col, 1.6)
        svg.circle(cx, cy, 3, fill="#ffffff", opacity=0.9)
        return
    width = 5.5 if family == "madera" else 5.0
    if g.kind == "box" and w > 2 * h:
        # long pieces split from the edges, running along the length
        for x0, side in ((w * 0.3, 1), (w * 0.72, -1)):
            y0 = S if side == 1 else h - S
            a = math.radians(70 if side == 1 else -110)
            pts = crack_walk(r, (x0, y0), a, h * 0.7, 0.5, step=6)
            draw_split(svg, g, pts, col, width)
            tail = crack_walk(r, pts[-1], math.radians(r.choice((10, 170))), w * 0.12, 0.4, step=7)
            draw_split(svg, g, tail, col, width * 0.8)
        return
    # square, triangle, circle: two cracks from the rim with a branch each
    cx, cy = w / 2, h / 2 + (h * 0.12 if g.kind == "tri" else 0)
    for ang in (r.uniform(200, 240), r.uniform(10, 50)):
        a = math.radians(ang)
        start = (cx + math.cos(a) * w, cy + math.sin(a) * h)
        # walk in from the outside toward the centre
        back = math.atan2(cy - start[1], cx - start[0])
        pts = crack_walk(r, start, back, math.hypot(w, h) * 0.85, 0.45, step=8)
        draw_split(svg, g, pts, col, width)
        mid = pts[len(pts) * 2 // 3]
        br = crack_walk(r, mid, back + r.choice((-1, 1)) * 0.9, min(w, h) * 0.25, 0.5, step=7)
        draw_split(svg, g, br, col, width * 0.75)


def block(family, shape, damaged):
    kind, w, h = SHAPES[shape]
    svg = Svg(w, h)
    g = Geo(kind, w, h)
    seed = hash((family, shape)) % 1000 if False else sum(map(ord, family + shape))
    draw, _ = MATERIALS[family]
    draw(svg, g, rng(seed))
    if damaged:
        cracks(svg, g, family, rng(seed + 77))
    return svg


def debris(family):
    r = rng(sum(map(ord, family)))
    if family == "madera":
        svg = Svg(64, 28)
        shape = [(3, 9), (22, 4), (44, 6), (61, 3), (55, 14), (61, 25), (38, 23), (16, 25), (4, 21)]
        svg.path(poly_d(shape), fill=svg.vlin([(0, WOOD["top"]), (1, WOOD["bottom"])], 0, 28), stroke=WOOD["out"],
                 stroke_width=S * 0.8, stroke_linejoin="round")
        svg.polyline([(8, 14), (30, 12.5), (50, 14)], fill="none", stroke=WOOD["grain"], stroke_width=1.8, opacity=0.6)
        svg.polyline([(10, 19), (40, 18)], fill="none", stroke=WOOD["grain"], stroke_width=1.5, opacity=0.5)
        svg.line(12, 8.5, 38, 7, stroke="#fff6dc", stroke_width=2.2, stroke_linecap="round", opacity=0.6)
    elif family == "vidrio":
        svg = Svg(44, 44)
        shape = [(4, 38), (16, 4), (40, 14), (30, 40)]
        svg.path(poly_d(shape), fill=svg.lin([(0, GLASS["top"], 0.9), (1, GLASS["bottom"], 0.6)], 0, 0, 20, 44),
                 stroke=GLASS["out"], stroke_width=S * 0.7, stroke_linejoin="round")
        svg.path(poly_d([(12, 30), (18, 11), (22, 12), (16, 31)]), fill="#ffffff", opacity=0.75)
    else:
        svg = Svg(44, 40)
        shape = [(5, 22), (12, 6), (30, 3), (41, 15), (37, 34), (18, 37)]
        svg.path(smooth_closed(shape, 0.6), fill=svg.lin([(0, STONE["top"]), (1, STONE["bottom"])], 0, 0, 10, 40),
                 stroke=STONE["out"], stroke_width=S * 0.8, stroke_linejoin="round")
        for x, y, rr, c in ((18, 24, 1.8, "#5f6878"), (28, 14, 1.5, "#eef2f7"), (30, 28, 1.4, "#5f6878")):
            svg.circle(x, y, rr, fill=c, opacity=0.7)
        svg.path(smooth_open([(11, 20), (14, 11), (24, 8)]), fill="none", stroke="#ffffff", stroke_width=2.4,
                 stroke_linecap="round", opacity=0.5)
    return svg


def generate(out):
    for family in ("vidrio", "madera", "piedra"):
        for shape in SHAPES:
            out(f"sprites/bloques/{family}_{shape}.svg", block(family, shape, False))
            out(f"sprites/bloques/{family}_{shape}_roto.svg", block(family, shape, True))
        out(f"sprites/bloques/escombro_{family}.svg", debris(family))
