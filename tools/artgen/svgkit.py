"""Tiny SVG writer and 2D geometry helpers for the art generator.

Only what SDL2_image's built-in rasteriser draws is emitted: plain shapes, paths, group
transforms, solid and gradient paint. Gradients are written before the shapes that use them
(the rasteriser resolves paint while it parses) and always carry percentage or user-space
coordinates. Translucency of gradient fills goes into stop-opacity or `opacity`, because the
rasteriser ignores fill-opacity on gradients.
"""
import math
import random
import re


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(d):
    out = []
    for k, v in d.items():
        if v is None:
            continue
        out.append(f'{k.replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


class Svg:
    """One sprite: a viewBox from (0, 0) to (w, h), natural size w x h pixels."""

    def __init__(self, w, h, idp=""):
        self.w, self.h = w, h
        self.idp = idp          # id prefix, so two sprites can be merged into one file
        self.natural = None     # (w, h) in pixels when it differs from the viewBox
        self.defs = []
        self.body = []
        self._ids = 0
        self._stack = []

    # --- paint -----------------------------------------------------------------------------
    def _id(self, prefix):
        self._ids += 1
        return f"{self.idp}{prefix}{self._ids}"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            o = f'<stop offset="{fmt(float(off))}" stop-color="{col}"'
            if op != 1:
                o += f' stop-opacity="{fmt(float(op))}"'
            out.append(o + "/>")
        return "".join(out)

    def lin(self, stops, x1, y1, x2, y2, spread=None):
        """Linear gradient in user space (the coordinates of the shape that uses it)."""
        gid = self._id("l")
        sp = f' spreadMethod="{spread}"' if spread else ""
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(float(x1))}" '
            f'y1="{fmt(float(y1))}" x2="{fmt(float(x2))}" y2="{fmt(float(y2))}"{sp}>'
            f"{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def vlin(self, stops, y1, y2):
        return self.lin(stops, 0, y1, 0, y2)

    def rad(self, stops, cx, cy, r, sx=1.0, sy=1.0, angle=0.0):
        """Radial gradient in user space; sx/sy/angle make it elliptical."""
        gid = self._id("r")
        tr = ""
        if sx != 1.0 or sy != 1.0 or angle:
            tr = (f' gradientTransform="translate({fmt(float(cx))} {fmt(float(cy))}) rotate({fmt(float(angle))}) '
                  f'scale({fmt(float(sx))} {fmt(float(sy))}) translate({fmt(float(-cx))} {fmt(float(-cy))})"')
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(float(cx))}" '
            f'cy="{fmt(float(cy))}" r="{fmt(float(r))}"{tr}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # --- shapes ----------------------------------------------------------------------------
    def embed(self, other, transform=None, opacity=None):
        """Draws another sprite on top of this one (in this sprite's units), renaming its ids."""
        self._ids += 1
        pre = f"{self.idp}e{self._ids}_"

        def rename(text):
            text = re.sub(r'id="([^"]+)"', lambda m: f'id="{pre}{m.group(1)}"', text)
            return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{pre}{m.group(1)})", text)

        self.defs += [rename(d) for d in other.defs]
        if transform or opacity is not None:
            self.group(transform=transform, opacity=opacity)
        self.body += [rename(b) for b in other.body]
        if transform or opacity is not None:
            self.end()

    def add(self, text):
        self.body.append(text)

    def group(self, transform=None, opacity=None):
        a = attrs({"transform": transform, "opacity": opacity})
        self.body.append(f"<g {a}>" if a else "<g>")
        self._stack.append("g")

    def end(self):
        self._stack.pop()
        self.body.append("</g>")

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{fmt(float(cx))}" cy="{fmt(float(cy))}" r="{fmt(float(r))}" {attrs(kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{fmt(float(cx))}" cy="{fmt(float(cy))}" rx="{fmt(float(rx))}" '
                 f'ry="{fmt(float(ry))}" {attrs(kw)}/>')

    def rect(self, x, y, w, h, rx=0, **kw):
        r = f' rx="{fmt(float(rx))}"' if rx else ""
        self.add(f'<rect x="{fmt(float(x))}" y="{fmt(float(y))}" width="{fmt(float(w))}" '
                 f'height="{fmt(float(h))}"{r} {attrs(kw)}/>')

    def path(self, d, **kw):
        self.add(f'<path d="{d}" {attrs(kw)}/>')

    def poly(self, points, **kw):
        self.add(f'<polygon points="{pts(points)}" {attrs(kw)}/>')

    def polyline(self, points, **kw):
        self.add(f'<polyline points="{pts(points)}" {attrs(kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.add(f'<line x1="{fmt(float(x1))}" y1="{fmt(float(y1))}" x2="{fmt(float(x2))}" '
                 f'y2="{fmt(float(y2))}" {attrs(kw)}/>')

    def text(self):
        assert not self._stack, "unclosed group"
        w, h = fmt(float(self.w)), fmt(float(self.h))
        nw, nh = (fmt(float(v)) for v in self.natural) if self.natural else (w, h)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
                f'width="{nw}" height="{nh}">\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


# --- path helpers ------------------------------------------------------------------------
def smooth_closed(points, tension=1.0):
    """Closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    d = [f"M{fmt(float(points[0][0]))} {fmt(float(points[0][1]))}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{fmt(float(c1[0]))} {fmt(float(c1[1]))} {fmt(float(c2[0]))} {fmt(float(c2[1]))} "
                 f"{fmt(float(p2[0]))} {fmt(float(p2[1]))}")
    return " ".join(d) + " Z"


def smooth_open(points, tension=1.0):
    n = len(points)
    d = [f"M{fmt(float(points[0][0]))} {fmt(float(points[0][1]))}"]
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{fmt(float(c1[0]))} {fmt(float(c1[1]))} {fmt(float(c2[0]))} {fmt(float(c2[1]))} "
                 f"{fmt(float(p2[0]))} {fmt(float(p2[1]))}")
    return " ".join(d)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points)
    return d + (" Z" if closed else "")


def rounded_poly_d(points, r):
    """Closed polygon with every corner rounded by radius r (quadratic corners)."""
    n = len(points)
    segs = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = _toward(p1, p0, r)
        b = _toward(p1, p2, r)
        segs.append((a, p1, b))
    d = f"M{fmt(float(segs[0][2][0]))} {fmt(float(segs[0][2][1]))}"
    for i in range(1, n + 1):
        a, c, b = segs[i % n]
        d += f" L{fmt(float(a[0]))} {fmt(float(a[1]))} Q{fmt(float(c[0]))} {fmt(float(c[1]))} {fmt(float(b[0]))} {fmt(float(b[1]))}"
    return d + " Z"


def _toward(p, q, r):
    dx, dy = q[0] - p[0], q[1] - p[1]
    L = math.hypot(dx, dy)
    t = min(r, L / 2) / L
    return (p[0] + dx * t, p[1] + dy * t)


def circle_poly(cx, cy, r, n=48, start=0.0):
    return [(cx + r * math.cos(start + 2 * math.pi * i / n), cy + r * math.sin(start + 2 * math.pi * i / n))
            for i in range(n)]


def star_points(cx, cy, ro, ri, n=5, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# --- convex clipping ---------------------------------------------------------------------
def _area(poly):
    return sum(poly[i - 1][0] * poly[i][1] - poly[i][0] * poly[i - 1][1] for i in range(len(poly))) / 2


def _ccw(poly):
    return poly if _area(poly) > 0 else list(reversed(poly))


def clip_poly(subject, clip):
    """Sutherland-Hodgman: subject polygon clipped by a convex polygon."""
    clip = _ccw(clip)
    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]
        inp, out = out, []
        if not inp:
            break

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def inter(p, q):
            x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
            x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
            den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
            t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
            return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

        for j in range(len(inp)):
            p, q = inp[j - 1], inp[j]
            if inside(q):
                if not inside(p):
                    out.append(inter(p, q))
                out.append(q)
            elif inside(p):
                out.append(inter(p, q))
    return out


def clip_polyline(points, clip):
    """Cuts an open polyline to the parts inside a convex polygon; returns a list of pieces."""
    clip = _ccw(clip)
    pieces, cur = [], []
    for i in range(len(points) - 1):
        seg = _clip_segment(points[i], points[i + 1], clip)
        if seg is None:
            if len(cur) > 1:
                pieces.append(cur)
            cur = []
            continue
        p, q = seg
        if cur and math.dist(cur[-1], p) < 1e-6:
            cur.append(q)
        else:
            if len(cur) > 1:
                pieces.append(cur)
            cur = [p, q]
    if len(cur) > 1:
        pieces.append(cur)
    return pieces


def _clip_segment(p, q, clip):
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]
        nx, ny = -(b[1] - a[1]), b[0] - a[0]  # inward normal for a ccw polygon
        num = nx * (p[0] - a[0]) + ny * (p[1] - a[1])
        den = nx * dx + ny * dy
        if abs(den) < 1e-12:
            if num < 0:
                return None
            continue
        t = -num / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return ((p[0] + t0 * dx, p[1] + t0 * dy), (p[0] + t1 * dx, p[1] + t1 * dy))


def inset_convex(poly, d):
    """Moves every edge of a convex polygon inward by d."""
    poly = _ccw(poly)
    n = len(poly)
    lines = []
    for i in range(n):
        a, b = poly[i], poly[(i + 1) % n]
        ex, ey = b[0] - a[0], b[1] - a[1]
        L = math.hypot(ex, ey)
        nx, ny = -ey / L, ex / L
        lines.append(((a[0] + nx * d, a[1] + ny * d), (ex, ey)))
    out = []
    for i in range(n):
        (p1, d1), (p2, d2) = lines[i - 1], lines[i]
        den = d1[0] * d2[1] - d1[1] * d2[0]
        t = ((p2[0] - p1[0]) * d2[1] - (p2[1] - p1[1]) * d2[0]) / den
        out.append((p1[0] + t * d1[0], p1[1] + t * d1[1]))
    return out


def point_in_convex(p, poly):
    poly = _ccw(poly)
    for i in range(len(poly)):
        a, b = poly[i - 1], poly[i]
        if (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) < 0:
            return False
    return True


def rng(seed):
    return random.Random(seed)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Mixes two #rrggbb colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(x, y, t)):02x}" for x, y in zip(a, b))


def shade(c, t):
    """t > 0 lightens toward white, t < 0 darkens toward black."""
    return mix(c, "#ffffff", t) if t >= 0 else mix(c, "#000000", -t)
