"""Drawing helpers for the scenery SVGs: one light from the upper left, outlines in a darker
shade of the fill, a soft shadow ellipse under everything that stands.

Coordinates are SVG user units, y down; 100 units are one world unit. A prop's anchor is the
bottom centre of its viewBox, so builders draw with the ground at y = H and x centred on W / 2.
"""

import math
import random


def _rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def tint(colour, amount):
    """Toward white: the lit side."""
    return _hex([c + (255 - c) * amount for c in _rgb(colour)])


def shade(colour, amount):
    """Toward a cool dark, not black: the shaded side and the outline."""
    dark = (30, 24, 40)
    return _hex([c + (d - c) * amount for c, d in zip(_rgb(colour), dark)])


def mix(a, b, t):
    return _hex([x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b))])


class Svg:
    """One prop's drawing. `line` is the outline width, the same across a setting's props."""

    def __init__(self, width, height, line=4.0, seed=0):
        self.w = width
        self.h = height
        self.line = line
        self.defs = {}
        self.body = []
        self.rng = random.Random(seed)

    # Paint: a gradient from the lit upper left to the shaded lower right.
    def lit(self, colour, strength=1.0):
        key = f"l{colour.lstrip('#')}{int(strength * 10)}"
        if key not in self.defs:
            self.defs[key] = (
                f'<linearGradient id="{key}" x1="0" y1="0" x2="1" y2="1">'
                f'<stop offset="0" stop-color="{tint(colour, 0.28 * strength)}"/>'
                f'<stop offset="0.55" stop-color="{colour}"/>'
                f'<stop offset="1" stop-color="{shade(colour, 0.22 * strength)}"/></linearGradient>')
        return f"url(#{key})"

    def vlit(self, colour, top=0.25, bottom=0.2):
        key = f"v{colour.lstrip('#')}{int(top * 100)}{int(bottom * 100)}"
        if key not in self.defs:
            self.defs[key] = (
                f'<linearGradient id="{key}" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{tint(colour, top)}"/>'
                f'<stop offset="1" stop-color="{shade(colour, bottom)}"/></linearGradient>')
        return f"url(#{key})"

    def _style(self, fill, outline, width, opacity, plain):
        paint = fill if (plain or fill == "none") else self.lit(fill)
        s = f'fill="{paint}"'
        if outline is None and fill != "none":
            outline = shade(fill, 0.45)
        if outline:
            s += f' stroke="{outline}" stroke-width="{self.line if width is None else width:.2f}" stroke-linejoin="round" stroke-linecap="round"'
        # Per-paint opacity rather than element opacity: no offscreen group per shape.
        if opacity != 1:
            s += f' fill-opacity="{opacity:.2f}" stroke-opacity="{opacity:.2f}"'
        return s

    def rect(self, x, y, w, h, fill, outline=None, r=0, width=None, opacity=1, plain=False):
        self.body.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" '
                         f'{self._style(fill, outline, width, opacity, plain)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=None, opacity=1, plain=False):
        self.body.append(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
                         f'{self._style(fill, outline, width, opacity, plain)}/>')

    def circle(self, cx, cy, r, fill, outline=None, width=None, opacity=1, plain=False):
        self.ellipse(cx, cy, r, r, fill, outline, width, opacity, plain)

    def poly(self, points, fill, outline=None, width=None, opacity=1, plain=False):
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        self.body.append(f'<polygon points="{pts}" {self._style(fill, outline, width, opacity, plain)}/>')

    def path(self, d, fill="none", outline=None, width=None, opacity=1, plain=False):
        if fill == "none" and outline is None:
            outline = "#000000"
        self.body.append(f'<path d="{d}" {self._style(fill, outline, width, opacity, plain)}/>')

    def line_(self, x1, y1, x2, y2, colour, width=None, opacity=1):
        self.body.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{colour}" '
                         f'stroke-width="{self.line if width is None else width:.2f}" stroke-linecap="round"'
                         + (f' stroke-opacity="{opacity:.2f}"' if opacity != 1 else "") + "/>")

    def shadow(self, cx=None, rx=None, ry=None):
        """The soft ellipse every standing prop casts on what it stands on."""
        cx = self.w / 2 if cx is None else cx
        rx = self.w * 0.46 if rx is None else rx
        ry = min(14.0, self.h * 0.06) if ry is None else ry
        key = "shadow"
        if key not in self.defs:
            self.defs[key] = ('<radialGradient id="shadow"><stop offset="0" stop-color="#1e1828" stop-opacity="0.34"/>'
                              '<stop offset="1" stop-color="#1e1828" stop-opacity="0"/></radialGradient>')
        self.body.append(f'<ellipse cx="{cx + rx * 0.08:.1f}" cy="{self.h - ry:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="url(#shadow)"/>')

    def grain(self, x, y, w, h, colour, count=3, horizontal=True):
        """Wood grain: short wavy strokes that reward the closest zoom."""
        for _ in range(count):
            if horizontal:
                yy = y + self.rng.uniform(0.2, 0.8) * h
                x0 = x + self.rng.uniform(0.05, 0.4) * w
                x1 = x0 + self.rng.uniform(0.3, 0.55) * w
                self.path(f"M{x0:.1f},{yy:.1f} Q{(x0 + x1) / 2:.1f},{yy + self.rng.uniform(-3, 3):.1f} {min(x1, x + w * 0.95):.1f},{yy:.1f}",
                          outline=shade(colour, 0.3), width=self.line * 0.4, opacity=0.7)
            else:
                xx = x + self.rng.uniform(0.2, 0.8) * w
                y0 = y + self.rng.uniform(0.05, 0.4) * h
                y1 = y0 + self.rng.uniform(0.3, 0.55) * h
                self.path(f"M{xx:.1f},{y0:.1f} Q{xx + self.rng.uniform(-3, 3):.1f},{(y0 + y1) / 2:.1f} {xx:.1f},{min(y1, y + h * 0.95):.1f}",
                          outline=shade(colour, 0.3), width=self.line * 0.4, opacity=0.7)

    def bricks(self, x, y, w, h, colour, bw=40, bh=18):
        """Brick or stone joints over a wall, with a few bricks a shade off."""
        joint = shade(colour, 0.35)
        rows = int(h // bh)
        for r in range(rows):
            yy = y + r * bh
            self.line_(x, yy, x + w, yy, joint, self.line * 0.35, 0.6)
            off = (bw / 2) if r % 2 else 0
            xx = x - off
            while xx < x + w:
                if xx > x:
                    self.line_(xx, yy, xx, yy + bh, joint, self.line * 0.35, 0.6)
                if self.rng.random() < 0.18:
                    x0 = max(x, xx) + 1
                    x1 = min(x + w, xx + bw) - 1
                    if x1 > x0:
                        self.rect(x0, yy + 1, x1 - x0, bh - 2, tint(colour, 0.15) if self.rng.random() < 0.5 else shade(colour, 0.12),
                                  outline="", plain=True, opacity=0.7)
                xx += bw

    def leaves(self, cx, cy, rx, ry, colour, count=14):
        """A canopy or bush: overlapping leaf clumps, lit on the upper left, with leaf strokes."""
        clumps = []
        for i in range(count):
            a = self.rng.uniform(0, 2 * math.pi)
            d = math.sqrt(self.rng.uniform(0, 1))
            clumps.append((cx + math.cos(a) * d * rx * 0.72, cy + math.sin(a) * d * ry * 0.72,
                           self.rng.uniform(0.3, 0.45) * min(rx, ry) + 0.12 * max(rx, ry)))
        clumps.sort(key=lambda c: (c[1], c[0]))
        self.ellipse(cx, cy + ry * 0.05, rx, ry * 0.95, shade(colour, 0.15))
        for x, y, r in clumps:
            lightness = (cx - x) / rx * 0.1 + (cy - y) / ry * 0.12
            fill = tint(colour, lightness) if lightness > 0 else shade(colour, -lightness)
            self.circle(x, y, r, fill)
            for _ in range(2):
                a = self.rng.uniform(-2.6, -0.6)
                lx = x + math.cos(a) * r * 0.5
                ly = y + math.sin(a) * r * 0.5
                self.path(f"M{lx:.1f},{ly:.1f} q{r * 0.15:.1f},{-r * 0.2:.1f} {r * 0.3:.1f},{-r * 0.05:.1f}",
                          outline=tint(colour, 0.35), width=self.line * 0.45, opacity=0.8)

    def window(self, x, y, w, h, frame, glass="#9cc3d9", shutters=None, sill=True, curtain=None, lit=False):
        """A window with panes, a sill, and optional shutters and curtains."""
        if shutters:
            self.rect(x - w * 0.42, y, w * 0.4, h, shutters)
            self.rect(x + w * 1.02, y, w * 0.4, h, shutters)
            for s in (x - w * 0.42, x + w * 1.02):
                for k in range(1, 5):
                    self.line_(s + 3, y + h * k / 5, s + w * 0.4 - 3, y + h * k / 5, shade(shutters, 0.35), self.line * 0.4)
        self.rect(x, y, w, h, frame)
        g = "#f6d98a" if lit else glass
        self.rect(x + 5, y + 5, w - 10, h - 10, g, outline=shade(frame, 0.3), width=self.line * 0.5)
        # A glint: the light comes from the upper left.
        self.path(f"M{x + 10:.1f},{y + h * 0.45:.1f} L{x + w * 0.4:.1f},{y + 10:.1f}", outline=tint(g, 0.6), width=self.line * 0.8, opacity=0.7)
        if curtain:
            self.path(f"M{x + 5:.1f},{y + 5:.1f} Q{x + w * 0.3:.1f},{y + h * 0.5:.1f} {x + 5:.1f},{y + h - 5:.1f} Z", fill=curtain)
            self.path(f"M{x + w - 5:.1f},{y + 5:.1f} Q{x + w * 0.7:.1f},{y + h * 0.5:.1f} {x + w - 5:.1f},{y + h - 5:.1f} Z", fill=curtain)
        self.line_(x + w / 2, y + 5, x + w / 2, y + h - 5, frame, self.line * 0.9)
        self.line_(x + 5, y + h / 2, x + w - 5, y + h / 2, frame, self.line * 0.9)
        if sill:
            self.rect(x - 6, y + h - 2, w + 12, 9, tint(frame, 0.1))

    def tiles(self, x, y, w, h, colour, tw=26, th=16):
        """Roof tiles: scalloped rows."""
        for r in range(int(h // th) + 1):
            yy = y + r * th
            off = tw / 2 if r % 2 else 0
            xx = x - off
            while xx < x + w:
                x0, x1 = max(x, xx), min(x + w, xx + tw)
                if x1 > x0 + 2 and yy + th <= y + h + 1:
                    self.path(f"M{x0:.1f},{yy:.1f} L{x0:.1f},{yy + th * 0.7:.1f} Q{(x0 + x1) / 2:.1f},{yy + th * 1.1:.1f} {x1:.1f},{yy + th * 0.7:.1f} L{x1:.1f},{yy:.1f}",
                              fill=tint(colour, 0.08) if (r + int(xx)) % 3 == 0 else colour, outline=shade(colour, 0.4), width=self.line * 0.5, plain=True)
                xx += tw

    def text(self):
        defs = "".join(self.defs.values())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.w:.0f} {self.h:.0f}" '
                f'width="{self.w:.0f}" height="{self.h:.0f}">'
                + (f"<defs>{defs}</defs>" if defs else "") + "".join(self.body) + "</svg>\n")
