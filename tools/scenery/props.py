"""Prop builders. Each draws into an Svg of the prop's size (user units, anchor bottom centre)
and returns the surfaces it offers: [(x0, x1, y)] in user units, flat tops where a cat or a small
prop can stand (a roof ridge, a sill, a crate lid, a shelf board).
"""

import math

from svg import mix, shade, tint


def crate(s, wood, label=None):
    w, h = s.w, s.h
    s.shadow()
    x, y, bw, bh = 6, 8, w - 12, h - 16
    s.rect(x, y, bw, bh, wood, r=3)
    planks = max(2, int(bh // 34))
    for i in range(1, planks):
        yy = y + bh * i / planks
        s.line_(x + 3, yy, x + bw - 3, yy, shade(wood, 0.4), s.line * 0.6)
    s.grain(x, y, bw, bh, wood, count=planks + 2)
    s.rect(x, y, 12, bh, tint(wood, 0.1))
    s.rect(x + bw - 12, y, 12, bh, shade(wood, 0.08))
    s.line_(x + 12, y + bh - 8, x + bw - 12, y + 8, shade(wood, 0.3), s.line * 1.4)
    for nx in (x + 6, x + bw - 6):
        for ny in (y + 6, y + bh - 6):
            s.circle(nx, ny, 2, "#4a4a52", outline="", plain=True)
    if label:
        s.rect(w * 0.3, y + bh * 0.35, w * 0.4, bh * 0.22, label, r=2)
    return [(x + 8, x + bw - 8, y)]


def barrel(s, wood, hoop="#5a5660"):
    w, h = s.w, s.h
    s.shadow()
    s.path(f"M{w * 0.18:.1f},8 Q{w * 0.02:.1f},{h / 2:.1f} {w * 0.18:.1f},{h - 8:.1f} L{w * 0.82:.1f},{h - 8:.1f} Q{w * 0.98:.1f},{h / 2:.1f} {w * 0.82:.1f},8 Z", fill=wood)
    for k in (0.3, 0.5, 0.7):
        s.path(f"M{w * k:.1f},10 Q{w * (k + (k - 0.5) * 0.5):.1f},{h / 2:.1f} {w * k:.1f},{h - 10:.1f}", outline=shade(wood, 0.35), width=s.line * 0.5)
    for yy in (h * 0.22, h * 0.78):
        s.path(f"M{w * 0.1:.1f},{yy:.1f} Q{w / 2:.1f},{yy + 8:.1f} {w * 0.9:.1f},{yy:.1f}", outline=hoop, width=s.line * 2)
    s.ellipse(w / 2, 10, w * 0.32, 8, tint(wood, 0.15))
    return [(w * 0.25, w * 0.75, 8)]


def sack(s, cloth, tie="#8a6a3a", patch=None):
    w, h = s.w, s.h
    s.shadow()
    s.path(f"M{w * 0.3:.1f},{h * 0.18:.1f} Q{w * 0.02:.1f},{h * 0.5:.1f} {w * 0.1:.1f},{h - 8:.1f} L{w * 0.9:.1f},{h - 8:.1f} Q{w * 0.98:.1f},{h * 0.5:.1f} {w * 0.7:.1f},{h * 0.18:.1f} Z", fill=cloth)
    s.path(f"M{w * 0.3:.1f},{h * 0.18:.1f} L{w * 0.38:.1f},6 L{w * 0.5:.1f},{h * 0.12:.1f} L{w * 0.62:.1f},6 L{w * 0.7:.1f},{h * 0.18:.1f}", fill=tint(cloth, 0.1))
    s.line_(w * 0.3, h * 0.2, w * 0.7, h * 0.2, tie, s.line * 1.6)
    for i in range(6):
        s.line_(w * (0.25 + i * 0.1), h * 0.6, w * (0.28 + i * 0.1), h * 0.6, shade(cloth, 0.4), s.line * 0.5)
    if patch:
        s.rect(w * 0.52, h * 0.45, w * 0.22, h * 0.2, patch, r=3)
    return []


def bush(s, green, flowers=None, berries=None):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.45)
    s.leaves(w / 2, h * 0.55, w * 0.46, h * 0.42, green, count=int(10 + w / 25))
    for col in (flowers, berries):
        if col:
            for _ in range(int(w / 18)):
                x = s.rng.uniform(w * 0.15, w * 0.85)
                y = s.rng.uniform(h * 0.25, h * 0.8)
                s.circle(x, y, 4 if col == berries else 6, col, width=s.line * 0.4)
                if col == flowers:
                    s.circle(x, y, 2, "#f7e27a", outline="", plain=True)
    return []


def tree(s, trunk, leaf, fruit=None, canopy=0.62):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.35)
    tw = w * 0.13
    s.path(f"M{w / 2 - tw:.1f},{h - 6:.1f} Q{w / 2 - tw * 0.4:.1f},{h * 0.6:.1f} {w / 2 - tw * 0.5:.1f},{h * 0.4:.1f} L{w / 2 + tw * 0.5:.1f},{h * 0.4:.1f} Q{w / 2 + tw * 0.4:.1f},{h * 0.6:.1f} {w / 2 + tw:.1f},{h - 6:.1f} Z", fill=trunk)
    s.grain(w / 2 - tw * 0.5, h * 0.45, tw, h * 0.5, trunk, count=4, horizontal=False)
    s.path(f"M{w / 2:.1f},{h * 0.5:.1f} Q{w * 0.35:.1f},{h * 0.42:.1f} {w * 0.25:.1f},{h * 0.36:.1f}", outline=trunk, width=s.line * 3)
    s.leaves(w / 2, h * (1 - canopy) * 0.2 + h * canopy * 0.5, w * 0.48, h * canopy * 0.5, leaf, count=22)
    if fruit:
        for _ in range(9):
            s.circle(s.rng.uniform(w * 0.2, w * 0.8), s.rng.uniform(h * 0.15, h * canopy * 0.9), 8, fruit, width=s.line * 0.5)
    # A low branch a cat could sit on.
    by = h * 0.62
    s.path(f"M{w / 2:.1f},{by + 10:.1f} L{w * 0.9:.1f},{by:.1f}", outline=trunk, width=s.line * 4)
    return [(w * 0.62, w * 0.88, by)]


def firtree(s, green, snow=None, baubles=None):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.4)
    s.rect(w * 0.45, h * 0.82, w * 0.1, h * 0.18 - 6, "#6b4a32")
    for i, (top, bot, half) in enumerate(((0.02, 0.38, 0.28), (0.2, 0.6, 0.38), (0.4, 0.86, 0.48))):
        s.poly([(w / 2, h * top), (w / 2 - w * half, h * bot), (w / 2 + w * half, h * bot)], shade(green, 0.05 * i))
        for k in range(5):
            x = w / 2 - w * half * (0.8 - k * 0.4)
            s.line_(x, h * bot - 3, x + w * 0.04, h * bot - 14, tint(green, 0.2), s.line * 0.5)
        if snow:
            s.path(f"M{w / 2 - w * half * 0.9:.1f},{h * bot:.1f} Q{w / 2:.1f},{h * bot - 14:.1f} {w / 2 + w * half * 0.9:.1f},{h * bot:.1f}", outline=snow, width=s.line * 2.2)
    if baubles:
        for _ in range(10):
            y = s.rng.uniform(0.25, 0.82)
            spread = 0.12 + (y - 0.1) * 0.42
            s.circle(w / 2 + s.rng.uniform(-spread, spread) * w, h * y, 7, s.rng.choice(baubles), width=s.line * 0.4)
    return []


def house(s, wall, roof, frame="#f4efe4", door="#6b4a32", bricks=False, rows=2, cols=2, shutters=None,
          curtain=None, lit=False, chimney=True, flat=False):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.5, ry=10)
    roof_h = 0 if flat else h * 0.3
    top = roof_h
    s.rect(w * 0.06, top, w * 0.88, h - top - 4, wall)
    if bricks:
        s.bricks(w * 0.06, top, w * 0.88, h - top - 4, wall)
    else:
        for _ in range(int(w / 30)):
            x = s.rng.uniform(w * 0.1, w * 0.85)
            y = s.rng.uniform(top + 10, h - 20)
            s.path(f"M{x:.1f},{y:.1f} l8,2 l6,-1", outline=shade(wall, 0.2), width=s.line * 0.4, opacity=0.6)
    s.rect(w * 0.06, top, w * 0.05, h - top - 4, tint(wall, 0.15), outline="", plain=True, opacity=0.7)
    surfaces = []
    if flat:
        s.rect(w * 0.02, top, w * 0.96, 14, shade(wall, 0.1))
        surfaces.append((w * 0.06, w * 0.94, top))
    else:
        if chimney:
            s.rect(w * 0.7, roof_h * 0.05, w * 0.09, roof_h * 0.7, shade(roof, 0.1))
            s.bricks(w * 0.7, roof_h * 0.05, w * 0.09, roof_h * 0.7, shade(roof, 0.1), bw=16, bh=10)
            s.rect(w * 0.68, roof_h * 0.02, w * 0.13, 10, shade(roof, 0.2))
        s.poly([(0, roof_h + 4), (w * 0.5, 4), (w, roof_h + 4)], roof)
        s.tiles(w * 0.2, roof_h * 0.35, w * 0.6, roof_h * 0.6, roof)
        s.line_(w * 0.02, roof_h + 4, w * 0.98, roof_h + 4, shade(roof, 0.45), s.line * 1.5)
    ww, wh = w * 0.88 / (cols * 2), (h - top) / (rows * 2.6)
    door_w = min(w * 0.16, 70)
    for r in range(rows):
        for c in range(cols):
            x = w * 0.06 + (c + 0.5) * w * 0.88 / cols - ww / 2
            y = top + 16 + r * (h - top) / rows * 0.85
            if r == rows - 1 and c == cols // 2 and cols % 2 == 1:
                continue
            s.window(x, y, ww, wh, frame, shutters=shutters, curtain=curtain, lit=lit)
            surfaces.append((x, x + ww, y + wh + 2))
    dx = w / 2 - door_w / 2
    s.rect(dx, h - 4 - door_w * 1.7, door_w, door_w * 1.7, door, r=door_w / 2)
    s.grain(dx, h - 4 - door_w * 1.7, door_w, door_w * 1.7, door, count=4, horizontal=False)
    s.circle(dx + door_w * 0.8, h - 4 - door_w * 0.8, 3, "#d9b24a")
    s.rect(dx - 8, h - 10, door_w + 16, 6, shade(wall, 0.3))
    if not flat:
        surfaces.append((w * 0.42, w * 0.58, 8))
    return surfaces


def fence(s, wood, gate=False):
    w, h = s.w, s.h
    s.shadow(ry=6)
    s.rect(4, h * 0.3, w - 8, 12, wood)
    s.rect(4, h * 0.65, w - 8, 12, wood)
    n = int(w // 34)
    for i in range(n):
        x = 6 + i * (w - 12) / n
        pw = (w - 12) / n - 8
        s.poly([(x, h - 4), (x, 14), (x + pw / 2, 4), (x + pw, 14), (x + pw, h - 4)], tint(wood, 0.05) if i % 2 else wood)
        s.grain(x, 16, pw, h - 24, wood, count=1, horizontal=False)
    if gate:
        s.line_(w * 0.35, h * 0.7, w * 0.65, h * 0.3, shade(wood, 0.2), s.line * 3)
    return [(8, w - 8, 8)]


def pot_plant(s, pot, leaf, flower=None, tall=0.6):
    w, h = s.w, s.h
    s.shadow()
    ph = h * (1 - tall)
    s.poly([(w * 0.18, h - ph), (w * 0.82, h - ph), (w * 0.72, h - 6), (w * 0.28, h - 6)], pot)
    s.rect(w * 0.14, h - ph - 4, w * 0.72, 12, tint(pot, 0.1))
    s.line_(w * 0.3, h - ph * 0.5, w * 0.7, h - ph * 0.5, shade(pot, 0.3), s.line * 0.5)
    for i in range(7):
        a = -math.pi / 2 + (i - 3) * 0.35
        x2 = w / 2 + math.cos(a) * w * 0.45
        y2 = h - ph - math.sin(-a) * h * tall * 0.95
        s.path(f"M{w / 2:.1f},{h - ph:.1f} Q{w / 2 + (x2 - w / 2) * 0.2:.1f},{y2:.1f} {x2:.1f},{y2 + 6:.1f}", outline=shade(leaf, 0.1), width=s.line * 2.5)
        s.ellipse(x2, y2 + 4, 9, 6, leaf, width=s.line * 0.5)
        if flower and i % 2 == 0:
            s.circle(x2, y2, 9, flower, width=s.line * 0.5)
            s.circle(x2, y2, 3, "#f7e27a", outline="", plain=True)
    return []


def lamp_post(s, metal="#3d4450", glow="#f6d27a"):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.3)
    s.rect(w * 0.44, h * 0.2, w * 0.12, h * 0.8 - 6, metal)
    s.rect(w * 0.32, h - 20, w * 0.36, 14, metal)
    s.poly([(w * 0.22, h * 0.08), (w * 0.78, h * 0.08), (w * 0.68, h * 0.22), (w * 0.32, h * 0.22)], metal)
    s.rect(w * 0.3, h * 0.08 + 4, w * 0.4, h * 0.1, glow, outline=shade(metal, 0.2))
    s.circle(w / 2, h * 0.13, w * 0.35, glow, outline="", plain=True, opacity=0.18)
    s.poly([(w * 0.4, h * 0.08), (w / 2, 2), (w * 0.6, h * 0.08)], metal)
    return []


def bench(s, wood, metal="#4a4f58"):
    w, h = s.w, s.h
    s.shadow()
    for x in (w * 0.12, w * 0.82):
        s.rect(x, h * 0.5, w * 0.06, h * 0.5 - 6, metal)
    s.rect(w * 0.05, h * 0.45, w * 0.9, h * 0.12, wood)
    s.grain(w * 0.05, h * 0.45, w * 0.9, h * 0.12, wood, count=2)
    for k in (0.08, 0.24):
        s.rect(w * 0.06, h * k, w * 0.88, h * 0.1, wood)
    s.rect(w * 0.12, h * 0.05, w * 0.05, h * 0.45, metal)
    s.rect(w * 0.83, h * 0.05, w * 0.05, h * 0.45, metal)
    return [(w * 0.1, w * 0.9, h * 0.45)]


def stall(s, wood, awning, stripe, goods):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.5)
    s.rect(w * 0.06, h * 0.2, w * 0.05, h * 0.8 - 6, wood)
    s.rect(w * 0.89, h * 0.2, w * 0.05, h * 0.8 - 6, wood)
    s.rect(w * 0.04, h * 0.58, w * 0.92, h * 0.42 - 6, wood)
    s.grain(w * 0.04, h * 0.58, w * 0.92, h * 0.42 - 6, wood, count=5)
    for i in range(6):
        s.line_(w * (0.04 + i * 0.18), h * 0.62, w * (0.04 + i * 0.18), h - 8, shade(wood, 0.3), s.line * 0.5)
    n = 8
    for i in range(n):
        x0 = i * w / n
        s.path(f"M{x0:.1f},{h * 0.06:.1f} L{x0 + w / n:.1f},{h * 0.06:.1f} L{x0 + w / n:.1f},{h * 0.2:.1f} Q{x0 + w / n / 2:.1f},{h * 0.27:.1f} {x0:.1f},{h * 0.2:.1f} Z",
               fill=awning if i % 2 == 0 else stripe)
    s.rect(0, 0, w, h * 0.07, shade(awning, 0.1))
    for i in range(int(w / 28)):
        s.circle(w * 0.1 + i * 28, h * 0.55, 11, goods[i % len(goods)], width=s.line * 0.5)
    return [(w * 0.08, w * 0.92, h * 0.58 - 20), (w * 0.08, w * 0.92, 2)]


def cart(s, wood, wheel="#5a3f2a", load=None):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.08, h * 0.3, w * 0.8, h * 0.35, wood)
    for k in (0.42, 0.53):
        s.line_(w * 0.1, h * k, w * 0.86, h * k, shade(wood, 0.35), s.line * 0.5)
    s.grain(w * 0.08, h * 0.3, w * 0.8, h * 0.35, wood, count=3)
    s.line_(w * 0.88, h * 0.5, w * 0.99, h * 0.36, wood, s.line * 3)
    if load:
        for i in range(5):
            s.circle(w * (0.18 + i * 0.15), h * 0.27, h * 0.1, load[i % len(load)], width=s.line * 0.5)
    for cx in (w * 0.27, w * 0.7):
        r = h * 0.22
        s.circle(cx, h - r - 4, r, wheel)
        s.circle(cx, h - r - 4, r * 0.75, "none", outline=tint(wheel, 0.2), width=s.line * 0.6)
        for k in range(6):
            a = k * math.pi / 3
            s.line_(cx, h - r - 4, cx + math.cos(a) * r * 0.8, h - r - 4 + math.sin(a) * r * 0.8, tint(wheel, 0.25), s.line * 0.8)
        s.circle(cx, h - r - 4, 5, shade(wheel, 0.3))
    return [(w * 0.12, w * 0.84, h * 0.3)]


def cloud(s, colour="#ffffff"):
    w, h = s.w, s.h
    base = shade(colour, 0.08)
    s.ellipse(w / 2, h * 0.7, w * 0.46, h * 0.26, base, outline=shade(colour, 0.18), width=s.line * 0.6)
    for i in range(5):
        x = w * (0.2 + i * 0.15)
        s.circle(x, h * 0.55 - math.sin(i / 4 * math.pi) * h * 0.18, h * (0.22 + 0.1 * math.sin(i / 4 * math.pi)), colour, outline="", )
    s.ellipse(w * 0.4, h * 0.45, w * 0.18, h * 0.12, tint(colour, 0.5), outline="", plain=True, opacity=0.6)
    return []


def birds(s, colour="#4a4a5a"):
    w, h = s.w, s.h
    for i in range(4):
        x = s.rng.uniform(10, w - 30)
        y = s.rng.uniform(10, h - 15)
        sz = s.rng.uniform(10, 16)
        s.path(f"M{x:.1f},{y:.1f} q{sz / 2:.1f},{-sz / 2:.1f} {sz:.1f},0 q{sz / 2:.1f},{-sz / 2:.1f} {sz:.1f},0", outline=colour, width=s.line * 0.8)
    return []


def kite(s, colour, tail="#f4efe4"):
    w, h = s.w, s.h
    s.poly([(w / 2, 4), (w * 0.9, h * 0.3), (w / 2, h * 0.62), (w * 0.1, h * 0.3)], colour)
    s.line_(w / 2, 4, w / 2, h * 0.62, shade(colour, 0.4), s.line * 0.6)
    s.line_(w * 0.1, h * 0.3, w * 0.9, h * 0.3, shade(colour, 0.4), s.line * 0.6)
    s.path(f"M{w / 2:.1f},{h * 0.62:.1f} q20,{h * 0.1:.1f} 0,{h * 0.2:.1f} t0,{h * 0.16:.1f}", outline="#6b6b6b", width=s.line * 0.5)
    for k in (0.72, 0.84, 0.94):
        s.poly([(w / 2 - 8, h * k), (w / 2 + 8, h * k - 6), (w / 2 + 8, h * k + 6)], tail, width=s.line * 0.4)
    return []


def sun(s, colour="#ffe27a"):
    w, h = s.w, s.h
    s.circle(w / 2, h / 2, w * 0.48, colour, outline="", plain=True, opacity=0.25)
    s.circle(w / 2, h / 2, w * 0.32, colour, outline=shade(colour, 0.15))
    return []


def hills(s, green, accent=None, houses=None):
    """A far layer: rolling hills, pale and blue, few details."""
    w, h = s.w, s.h
    far = mix(green, "#b8cde0", 0.45)
    pts = [f"M0,{h:.0f}"]
    for i in range(9):
        x = i * w / 8
        pts.append(f"Q{x + w / 16:.1f},{h * s.rng.uniform(0.05, 0.4):.1f} {x + w / 8:.1f},{h * s.rng.uniform(0.3, 0.5):.1f}")
    s.path(" ".join(pts) + f" L{w:.0f},{h:.0f} Z", fill=far, width=s.line * 0.5)
    near = mix(green, "#b8cde0", 0.3)
    s.path(f"M0,{h:.0f} L0,{h * 0.7:.1f} Q{w * 0.25:.1f},{h * 0.45:.1f} {w * 0.5:.1f},{h * 0.68:.1f} T{w:.1f},{h * 0.6:.1f} L{w:.0f},{h:.0f} Z", fill=near, width=s.line * 0.5)
    for _ in range(int(w / 60)):
        x = s.rng.uniform(20, w - 20)
        y = s.rng.uniform(h * 0.72, h * 0.9)
        s.circle(x, y, s.rng.uniform(8, 14), mix(green, "#7a9ab8", 0.4), width=s.line * 0.4)
    if houses:
        for _ in range(int(w / 200)):
            x = s.rng.uniform(40, w - 60)
            y = s.rng.uniform(h * 0.7, h * 0.85)
            s.rect(x, y, 26, 18, mix(houses, "#b8cde0", 0.4), width=s.line * 0.4)
            s.poly([(x - 3, y), (x + 13, y - 12), (x + 29, y)], mix(accent or houses, "#b8cde0", 0.4), width=s.line * 0.4)
    return []


def skyline(s, colours, haze="#b8cde0", towers=True):
    """A far skyline of roofs and towers, hazy."""
    w, h = s.w, s.h
    x = 0
    while x < w:
        bw = s.rng.uniform(50, 110)
        bh = s.rng.uniform(0.35, 0.8) * h
        c = mix(s.rng.choice(colours), haze, 0.5)
        s.rect(x, h - bh, bw, bh, c, width=s.line * 0.4)
        s.poly([(x - 4, h - bh), (x + bw / 2, h - bh - bw * 0.3), (x + bw + 4, h - bh)], mix(colours[0], haze, 0.45), width=s.line * 0.4)
        for wy in range(int(h - bh + 14), int(h - 10), 22):
            for wx in range(int(x + 10), int(x + bw - 12), 20):
                s.rect(wx, wy, 8, 10, mix("#5a6a80", haze, 0.4), outline="", plain=True)
        x += bw + s.rng.uniform(-8, 10)
    if towers:
        tx = s.rng.uniform(w * 0.2, w * 0.8)
        s.rect(tx, h * 0.05, 40, h * 0.95, mix(colours[-1], haze, 0.45), width=s.line * 0.4)
        s.poly([(tx - 6, h * 0.05), (tx + 20, -0), (tx + 46, h * 0.05)], mix(colours[0], haze, 0.4), width=s.line * 0.4)
        s.circle(tx + 20, h * 0.16, 12, mix("#f4efe4", haze, 0.3), width=s.line * 0.4)
    return []


def strip(s, colour, texture, accent=None):
    """A ground layer strip: grass, cobbles, boards, snow, water or a floor, textured."""
    w, h = s.w, s.h
    s.rect(0, 0, w, h, s.vlit(colour, 0.12, 0.18), outline="", plain=True)
    rng = s.rng
    if texture == "grass":
        for _ in range(int(w * h / 2600)):
            x, y = rng.uniform(0, w), rng.uniform(6, h)
            s.path(f"M{x:.1f},{y:.1f} l-3,-10 M{x:.1f},{y:.1f} l4,-12", outline=shade(colour, 0.25) if rng.random() < 0.6 else tint(colour, 0.25), width=s.line * 0.5)
        if accent:
            for _ in range(int(w * h / 9000)):
                s.circle(rng.uniform(0, w), rng.uniform(10, h), 4, accent, width=s.line * 0.3)
    elif texture == "cobbles":
        for row in range(int(h // 40) + 1):
            off = 28 if row % 2 else 0
            for col in range(int(w // 56) + 1):
                c = tint(colour, 0.1) if (row * 7 + col) % 3 == 0 else shade(colour, 0.06)
                s.rect(col * 56 - off + 2, row * 40 + 2, 52, 36, c, r=12, width=s.line * 0.4)
    elif texture == "boards":
        for row in range(int(h // 30) + 1):
            s.line_(0, row * 30, w, row * 30, shade(colour, 0.35), s.line * 0.6)
            off = rng.uniform(0, 200)
            for x in range(int(-off), int(w), 200):
                s.line_(x, row * 30, x, row * 30 + 30, shade(colour, 0.35), s.line * 0.5)
            s.grain(0, row * 30, w, 30, colour, count=int(w / 120))
    elif texture == "snow":
        for _ in range(int(w * h / 2500)):
            x, y = rng.uniform(0, w), rng.uniform(4, h)
            s.ellipse(x, y, rng.uniform(10, 30), rng.uniform(3, 6), shade(colour, 0.08), outline="", plain=True, opacity=0.7)
        for _ in range(int(w / 60)):
            x, y = rng.uniform(0, w), rng.uniform(8, h)
            s.path(f"M{x:.1f},{y:.1f} l6,-3 m6,6 l6,-3", outline=shade(colour, 0.2), width=s.line * 0.6)
    elif texture == "water":
        for _ in range(int(w * h / 3600)):
            x, y = rng.uniform(0, w), rng.uniform(4, h)
            s.path(f"M{x:.1f},{y:.1f} q8,-5 16,0 t16,0", outline=tint(colour, 0.35) if rng.random() < 0.5 else shade(colour, 0.2), width=s.line * 0.6)
    elif texture == "tiles":
        for row in range(int(h // 40) + 1):
            for col in range(int(w // 40) + 1):
                c = colour if (row + col) % 2 == 0 else (accent or shade(colour, 0.15))
                s.rect(col * 40, row * 40, 40, 40, c, outline=shade(colour, 0.3), width=s.line * 0.4, plain=True)
    return []


def backdrop(s, top, bottom, pattern=None, accent=None):
    """The sky, or an indoor wall: a calm gradient with a pattern so no patch is one flat colour."""
    w, h = s.w, s.h
    key = f"b{top.lstrip('#')}{bottom.lstrip('#')}"
    s.defs[key] = (f'<linearGradient id="{key}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                   f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    s.rect(0, 0, w, h, f"url(#{key})", outline="", plain=True)
    if pattern == "wallpaper":
        for y in range(20, int(h), 80):
            for x in range(20 + (y // 80 % 2) * 40, int(w), 80):
                s.path(f"M{x},{y} q8,-12 0,-20 q-8,8 0,20", fill=accent, outline="", plain=True, opacity=0.35)
                s.circle(x, y + 6, 3, accent, outline="", plain=True, opacity=0.35)
    elif pattern == "stripes":
        for x in range(0, int(w), 60):
            s.rect(x, 0, 24, h, accent, outline="", plain=True, opacity=0.18)
    elif pattern == "planks":
        for x in range(0, int(w), 70):
            s.line_(x, 0, x, h, accent, s.line * 0.7, 0.5)
            for y in range(int(s.rng.uniform(0, 150)), int(h), 300):
                s.path(f"M{x + 20},{y} q6,20 0,40", outline=accent, width=s.line * 0.4, opacity=0.4)
    elif pattern == "tiles":
        for y in range(0, int(h), 50):
            s.line_(0, y, w, y, accent, s.line * 0.5, 0.4)
            for x in range((y // 50 % 2) * 25, int(w), 50):
                s.line_(x, y, x, y + 50, accent, s.line * 0.5, 0.4)
    elif pattern == "stars":
        for _ in range(int(w * h / 6000)):
            s.circle(s.rng.uniform(0, w), s.rng.uniform(0, h * 0.6), s.rng.uniform(1, 3), "#ffffff", outline="", plain=True, opacity=0.7)
    return []


def shelf(s, wood, bracket="#5a4a3a"):
    """A wall shelf board on brackets: things and cats stand on it."""
    w, h = s.w, s.h
    s.rect(0, 0, w, h * 0.45, wood)
    s.grain(0, 0, w, h * 0.45, wood, count=int(w / 80))
    s.rect(0, h * 0.45 - 4, w, 5, shade(wood, 0.3), outline="", plain=True)
    for x in (w * 0.08, w * 0.5, w * 0.92):
        s.poly([(x - 8, h * 0.45), (x + 8, h * 0.45), (x + 8, h), (x - 8, h * 0.55)], bracket)
    s.rect(0, h * 0.45, w, 10, "#1e1828", outline="", plain=True, opacity=0.18)
    return [(4, w - 4, 0)]


def jar(s, glass, content, lid="#b08a4a", label="#f4efe4"):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.1, h * 0.16, w * 0.8, h * 0.84 - 6, glass, r=w * 0.14, opacity=0.85)
    s.rect(w * 0.16, h * 0.4, w * 0.68, h * 0.6 - 12, content, r=w * 0.1, outline="")
    for _ in range(5):
        s.circle(s.rng.uniform(w * 0.25, w * 0.75), s.rng.uniform(h * 0.45, h * 0.85), w * 0.06, tint(content, 0.2), outline="", plain=True)
    s.rect(w * 0.16, h * 0.05, w * 0.68, h * 0.13, lid)
    s.rect(w * 0.25, h * 0.5, w * 0.5, h * 0.2, label, r=3, width=s.line * 0.4)
    s.line_(w * 0.22, h * 0.25, w * 0.22, h * 0.7, "#ffffff", s.line * 0.8, 0.6)
    return [(w * 0.2, w * 0.8, h * 0.05)]


def bottle(s, glass, cap="#c84b3f"):
    w, h = s.w, s.h
    s.shadow()
    s.path(f"M{w * 0.38:.1f},{h * 0.1:.1f} L{w * 0.38:.1f},{h * 0.3:.1f} Q{w * 0.12:.1f},{h * 0.38:.1f} {w * 0.12:.1f},{h * 0.5:.1f} L{w * 0.12:.1f},{h - 6:.1f} L{w * 0.88:.1f},{h - 6:.1f} L{w * 0.88:.1f},{h * 0.5:.1f} Q{w * 0.88:.1f},{h * 0.38:.1f} {w * 0.62:.1f},{h * 0.3:.1f} L{w * 0.62:.1f},{h * 0.1:.1f} Z", fill=glass)
    s.rect(w * 0.34, h * 0.03, w * 0.32, h * 0.08, cap)
    s.rect(w * 0.16, h * 0.6, w * 0.68, h * 0.2, "#f4efe4", width=s.line * 0.4)
    s.line_(w * 0.22, h * 0.45, w * 0.22, h * 0.85, "#ffffff", s.line * 0.8, 0.5)
    return []


def bowl(s, colour, content=None, band="#f4efe4"):
    w, h = s.w, s.h
    s.shadow()
    if content:
        for i in range(5):
            s.circle(w * (0.25 + i * 0.125), h * 0.38 - (i % 2) * 8, w * 0.11, content[i % len(content)], width=s.line * 0.5)
    s.path(f"M{w * 0.04:.1f},{h * 0.4:.1f} L{w * 0.96:.1f},{h * 0.4:.1f} Q{w * 0.9:.1f},{h * 0.9:.1f} {w / 2:.1f},{h - 6:.1f} Q{w * 0.1:.1f},{h * 0.9:.1f} {w * 0.04:.1f},{h * 0.4:.1f} Z", fill=colour)
    s.path(f"M{w * 0.12:.1f},{h * 0.58:.1f} Q{w / 2:.1f},{h * 0.68:.1f} {w * 0.88:.1f},{h * 0.58:.1f}", outline=band, width=s.line * 1.2)
    return []


def books(s, colours, count=6, lean=True):
    w, h = s.w, s.h
    s.shadow(ry=6)
    x = 4
    bw = (w - 8) / count
    for i in range(count):
        c = colours[i % len(colours)]
        bh = h * s.rng.uniform(0.7, 0.98)
        s.rect(x, h - bh, bw - 3, bh - 4, c, r=2)
        for k in (0.15, 0.8):
            s.line_(x + 3, h - bh + bh * k, x + bw - 6, h - bh + bh * k, "#e8c66a", s.line * 0.6)
        s.rect(x + bw * 0.2, h - bh * 0.6, bw * 0.45, bh * 0.15, tint(c, 0.4), outline="", plain=True)
        x += bw
    return []


def clock(s, case, face="#f7efe0", pendulum=False):
    w, h = s.w, s.h
    if pendulum:
        s.shadow()
        s.rect(w * 0.2, h * 0.25, w * 0.6, h * 0.75 - 6, case)
        s.grain(w * 0.2, h * 0.3, w * 0.6, h * 0.65, case, count=5, horizontal=False)
        s.rect(w * 0.32, h * 0.45, w * 0.36, h * 0.4, shade(case, 0.3))
        s.line_(w / 2, h * 0.46, w / 2, h * 0.72, "#d9b24a", s.line * 0.8)
        s.circle(w / 2, h * 0.74, w * 0.08, "#d9b24a")
        s.rect(w * 0.12, h * 0.02, w * 0.76, h * 0.26, case, r=w * 0.2)
        cy, r = h * 0.15, w * 0.28
    else:
        cy, r = h / 2, w * 0.44
        s.circle(w / 2, cy, r + 6, case)
    s.circle(w / 2, cy, r, face)
    for k in range(12):
        a = k * math.pi / 6
        s.line_(w / 2 + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8, w / 2 + math.cos(a) * r * 0.92, cy + math.sin(a) * r * 0.92, "#4a3a30", s.line * 0.6)
    s.line_(w / 2, cy, w / 2 + r * 0.4, cy - r * 0.3, "#3a2a20", s.line * 1.2)
    s.line_(w / 2, cy, w / 2 - r * 0.1, cy - r * 0.65, "#3a2a20", s.line * 0.9)
    return []


def frame(s, wood, picture):
    """A picture frame: a landscape, or a cat drawn on it (a decoy)."""
    w, h = s.w, s.h
    s.rect(2, 2, w - 4, h - 4, wood)
    s.rect(w * 0.12, h * 0.12, w * 0.76, h * 0.76, picture[0], outline=shade(wood, 0.4))
    s.path(f"M{w * 0.12:.1f},{h * 0.7:.1f} Q{w * 0.4:.1f},{h * 0.45:.1f} {w * 0.88:.1f},{h * 0.62:.1f} L{w * 0.88:.1f},{h * 0.88:.1f} L{w * 0.12:.1f},{h * 0.88:.1f} Z", fill=picture[1], outline="")
    if len(picture) > 2:
        cx, cy = w / 2, h * 0.52
        s.circle(cx, cy, w * 0.12, picture[2])
        s.poly([(cx - w * 0.11, cy - w * 0.04), (cx - w * 0.08, cy - w * 0.17), (cx - w * 0.02, cy - w * 0.1)], picture[2])
        s.poly([(cx + w * 0.11, cy - w * 0.04), (cx + w * 0.08, cy - w * 0.17), (cx + w * 0.02, cy - w * 0.1)], picture[2])
    s.line_(w / 2, 2, w / 2, -10, "#4a3a30", s.line * 0.5)
    return []


def chair(s, wood, cushion=None):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.15, h * 0.05, w * 0.1, h * 0.95 - 6, wood)
    s.rect(w * 0.75, h * 0.5, w * 0.1, h * 0.5 - 6, wood)
    s.rect(w * 0.3, h * 0.55, w * 0.08, h * 0.45 - 6, shade(wood, 0.15))
    for k in (0.12, 0.26, 0.4):
        s.rect(w * 0.15, h * k, w * 0.12, h * 0.06, tint(wood, 0.1))
    s.rect(w * 0.1, h * 0.48, w * 0.8, h * 0.08, wood)
    if cushion:
        s.rect(w * 0.16, h * 0.42, w * 0.68, h * 0.08, cushion, r=6)
    return [(w * 0.2, w * 0.85, h * 0.48 if not cushion else h * 0.42)]


def table(s, wood, cloth=None, check=None):
    w, h = s.w, s.h
    s.shadow()
    for x in (w * 0.08, w * 0.86):
        s.rect(x, h * 0.12, w * 0.06, h * 0.88 - 6, wood)
    s.rect(w * 0.02, h * 0.06, w * 0.96, h * 0.08, wood)
    s.grain(w * 0.02, h * 0.06, w * 0.96, h * 0.08, wood, count=3)
    if cloth:
        s.path(f"M0,{h * 0.05:.1f} L{w:.1f},{h * 0.05:.1f} L{w * 0.97:.1f},{h * 0.4:.1f} Q{w / 2:.1f},{h * 0.46:.1f} {w * 0.03:.1f},{h * 0.4:.1f} Z", fill=cloth)
        if check:
            for x in range(int(w * 0.05), int(w * 0.95), 30):
                s.line_(x, h * 0.06, x, h * 0.42, check, s.line * 2, 0.5)
            for y in (h * 0.15, h * 0.28):
                s.line_(w * 0.02, y, w * 0.98, y, check, s.line * 2, 0.5)
    return [(w * 0.05, w * 0.95, h * 0.05)]


def boat(s, hull, trim="#f4efe4", sail=None, cabin=False):
    w, h = s.w, s.h
    deck = h * 0.6
    if sail:
        s.line_(w * 0.45, 6, w * 0.45, deck, "#6b4a32", s.line * 1.5)
        s.poly([(w * 0.47, 10), (w * 0.47, deck - 10), (w * 0.85, deck - 10)], sail)
        s.line_(w * 0.47, deck * 0.5, w * 0.72, deck * 0.55, shade(sail, 0.2), s.line * 0.5)
    if cabin:
        s.rect(w * 0.3, deck - h * 0.3, w * 0.3, h * 0.3, trim)
        s.window(w * 0.35, deck - h * 0.25, w * 0.1, h * 0.13, "#5a4a3a", sill=False)
    s.path(f"M{w * 0.02:.1f},{deck:.1f} L{w * 0.98:.1f},{deck - 6:.1f} Q{w * 0.9:.1f},{h - 6:.1f} {w * 0.75:.1f},{h - 4:.1f} L{w * 0.2:.1f},{h - 4:.1f} Q{w * 0.08:.1f},{h * 0.8:.1f} {w * 0.02:.1f},{deck:.1f} Z", fill=hull)
    s.path(f"M{w * 0.03:.1f},{deck + 8:.1f} L{w * 0.97:.1f},{deck + 2:.1f}", outline=trim, width=s.line * 2)
    for k in range(1, 4):
        s.path(f"M{w * 0.08:.1f},{deck + k * (h - deck) / 4:.1f} L{w * 0.93:.1f},{deck + k * (h - deck) / 4 - 3:.1f}", outline=shade(hull, 0.3), width=s.line * 0.5)
    s.ellipse(w / 2, h - 2, w * 0.5, 5, "#ffffff", outline="", plain=True, opacity=0.35)
    return [(w * 0.1, w * 0.9, deck - 4)] if not cabin else [(w * 0.3, w * 0.6, deck - h * 0.3), (w * 0.65, w * 0.92, deck - 6)]


def tower(s, wall, top, light=None, stripes=None, clockface=False):
    """Lighthouse, bell tower, clock tower."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.45)
    s.poly([(w * 0.22, h - 6), (w * 0.3, h * 0.25), (w * 0.7, h * 0.25), (w * 0.78, h - 6)], wall)
    if stripes:
        for k in (0.4, 0.65, 0.88):
            y = h * k
            s.poly([(w * 0.3 - (k - 0.25) * w * 0.11, y - h * 0.06), (w * 0.7 + (k - 0.25) * w * 0.11, y - h * 0.06), (w * 0.7 + (k - 0.25) * w * 0.12, y), (w * 0.3 - (k - 0.25) * w * 0.12, y)], stripes, width=s.line * 0.5)
    else:
        s.bricks(w * 0.3, h * 0.27, w * 0.4, h * 0.7, wall, bw=24, bh=14)
    s.rect(w * 0.22, h * 0.22, w * 0.56, h * 0.05, shade(top, 0.1))
    s.rect(w * 0.32, h * 0.1, w * 0.36, h * 0.12, light or "#9cc3d9", outline=shade(top, 0.3))
    for k in (0.44, 0.56):
        s.line_(w * k, h * 0.1, w * k, h * 0.22, shade(top, 0.3), s.line * 0.8)
    s.poly([(w * 0.26, h * 0.1), (w / 2, 4), (w * 0.74, h * 0.1)], top)
    if clockface:
        s.circle(w / 2, h * 0.38, w * 0.13, "#f7efe0")
        s.line_(w / 2, h * 0.38, w / 2 + w * 0.06, h * 0.35, "#3a2a20", s.line)
        s.line_(w / 2, h * 0.38, w / 2, h * 0.33, "#3a2a20", s.line)
    for k in (0.55, 0.75):
        s.window(w * 0.44, h * k, w * 0.12, h * 0.06, shade(wall, 0.2), sill=True)
    s.rect(w * 0.42, h - 6 - h * 0.1, w * 0.16, h * 0.1, "#6b4a32", r=w * 0.08)
    return [(w * 0.24, w * 0.76, h * 0.22)]


def buoy(s, colour, band="#f4efe4"):
    w, h = s.w, s.h
    s.shadow()
    s.line_(w / 2, 4, w / 2, h * 0.3, "#5a5660", s.line)
    s.poly([(w * 0.35, h * 0.3), (w * 0.65, h * 0.3), (w * 0.8, h * 0.75), (w * 0.2, h * 0.75)], colour)
    s.poly([(w * 0.3, h * 0.45), (w * 0.7, h * 0.45), (w * 0.74, h * 0.57), (w * 0.26, h * 0.57)], band, width=s.line * 0.5)
    s.ellipse(w / 2, h * 0.8, w * 0.45, h * 0.12, shade(colour, 0.1))
    return []


def anchor(s, metal="#4a4f58"):
    w, h = s.w, s.h
    s.shadow()
    s.circle(w / 2, h * 0.1, w * 0.1, "none", outline=metal, width=s.line * 2.5)
    s.rect(w * 0.45, h * 0.18, w * 0.1, h * 0.7, metal)
    s.rect(w * 0.25, h * 0.3, w * 0.5, h * 0.06, metal)
    s.path(f"M{w * 0.1:.1f},{h * 0.6:.1f} Q{w * 0.15:.1f},{h * 0.92:.1f} {w / 2:.1f},{h * 0.92:.1f} Q{w * 0.85:.1f},{h * 0.92:.1f} {w * 0.9:.1f},{h * 0.6:.1f}", outline=metal, width=s.line * 3)
    return []


def ring_post(s, post, ring="#f08a2c"):
    """A life ring hung on its post."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.25)
    s.rect(w * 0.42, h * 0.05, w * 0.16, h * 0.95 - 6, post)
    s.grain(w * 0.42, h * 0.05, w * 0.16, h * 0.9, post, count=3, horizontal=False)
    cy, r = h * 0.35, w * 0.4
    s.circle(w / 2, cy, r, "none", outline=ring, width=r * 0.55)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        s.line_(w / 2 + math.cos(a) * r * 0.75, cy + math.sin(a) * r * 0.75, w / 2 + math.cos(a) * r * 1.25, cy + math.sin(a) * r * 1.25, "#f4efe4", r * 0.3)
    return []


def rope_coil(s, rope="#c9a86a"):
    w, h = s.w, s.h
    s.shadow()
    for i in range(4):
        s.ellipse(w / 2, h * (0.75 - i * 0.13), w * (0.46 - i * 0.04), h * 0.2, rope if i % 2 else tint(rope, 0.1))
        for k in range(8):
            a = k * math.pi / 4
            x = w / 2 + math.cos(a) * w * (0.4 - i * 0.04)
            y = h * (0.75 - i * 0.13) + math.sin(a) * h * 0.16
            s.line_(x - 3, y - 3, x + 3, y + 3, shade(rope, 0.3), s.line * 0.5)
    return []


def pilings(s, wood, planks=None):
    """A pier: boards on posts standing in the water."""
    w, h = s.w, s.h
    for x in range(20, int(w), 120):
        s.rect(x, 10, 22, h - 10, shade(wood, 0.1))
        s.grain(x, 20, 22, h - 30, wood, count=2, horizontal=False)
        s.rect(x, h * 0.7, 22, h * 0.3, mix(wood, "#3f7f60", 0.4), outline="", plain=True, opacity=0.8)
    s.rect(0, 0, w, 24, planks or wood)
    for x in range(0, int(w), 60):
        s.line_(x, 2, x, 22, shade(wood, 0.4), s.line * 0.5)
    s.grain(0, 0, w, 24, wood, count=int(w / 100))
    return [(6, w - 6, 0)]


def snowman(s, snow="#f4f7fb", scarf="#c23b3b", hat="#2d2d36"):
    w, h = s.w, s.h
    s.shadow()
    s.circle(w / 2, h * 0.72, w * 0.42, snow, outline="#b8c6d8")
    s.circle(w / 2, h * 0.38, w * 0.3, snow, outline="#b8c6d8")
    s.rect(w * 0.3, h * 0.43, w * 0.4, h * 0.07, scarf, r=5)
    s.rect(w * 0.55, h * 0.45, w * 0.1, h * 0.16, scarf, r=4)
    s.rect(w * 0.3, h * 0.04, w * 0.4, h * 0.16, hat)
    s.rect(w * 0.22, h * 0.18, w * 0.56, h * 0.04, hat)
    s.circle(w * 0.42, h * 0.33, 4, "#2d2d36", outline="", plain=True)
    s.circle(w * 0.58, h * 0.33, 4, "#2d2d36", outline="", plain=True)
    s.poly([(w / 2, h * 0.37), (w * 0.72, h * 0.4), (w / 2, h * 0.41)], "#f08a2c", width=s.line * 0.4)
    for k in (0.62, 0.72, 0.82):
        s.circle(w / 2, h * k, 4, "#2d2d36", outline="", plain=True)
    return []


def gift(s, paper, ribbon="#f7d36b"):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.08, h * 0.25, w * 0.84, h * 0.75 - 6, paper)
    s.rect(w * 0.04, h * 0.18, w * 0.92, h * 0.14, tint(paper, 0.1))
    for _ in range(6):
        s.circle(s.rng.uniform(w * 0.15, w * 0.85), s.rng.uniform(h * 0.4, h * 0.9), 4, tint(paper, 0.35), outline="", plain=True)
    s.rect(w * 0.44, h * 0.18, w * 0.12, h * 0.82 - 6, ribbon)
    s.ellipse(w * 0.38, h * 0.12, w * 0.14, h * 0.08, ribbon)
    s.ellipse(w * 0.62, h * 0.12, w * 0.14, h * 0.08, ribbon)
    return [(w * 0.1, w * 0.9, h * 0.18)]


def haybale(s, straw="#e8c66a", round_=True):
    w, h = s.w, s.h
    s.shadow()
    if round_:
        s.rect(w * 0.05, h * 0.1, w * 0.9, h * 0.9 - 6, straw, r=h * 0.3)
        s.ellipse(w * 0.16, h * 0.55, w * 0.12, h * 0.42, tint(straw, 0.15))
        for k in range(4):
            s.circle(w * 0.16, h * 0.55, (k + 1) * h * 0.09, "none", outline=shade(straw, 0.3), width=s.line * 0.5)
    else:
        s.rect(w * 0.05, h * 0.1, w * 0.9, h * 0.9 - 6, straw, r=6)
        for k in (0.3, 0.7):
            s.line_(w * k, h * 0.1, w * k, h - 6, "#8a6a3a", s.line * 1.2)
    for _ in range(int(w / 6)):
        x, y = s.rng.uniform(w * 0.1, w * 0.9), s.rng.uniform(h * 0.15, h * 0.9)
        s.line_(x, y, x + s.rng.uniform(-8, 8), y + s.rng.uniform(-4, 4), shade(straw, 0.25), s.line * 0.4)
    return [(w * 0.15, w * 0.85, h * 0.1)]


def windmill(s, wall="#eadcc4", roof="#b8453a", sail="#f4efe4"):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.35)
    s.poly([(w * 0.3, h - 6), (w * 0.38, h * 0.3), (w * 0.62, h * 0.3), (w * 0.7, h - 6)], wall)
    s.poly([(w * 0.35, h * 0.31), (w / 2, h * 0.18), (w * 0.65, h * 0.31)], roof)
    s.window(w * 0.45, h * 0.5, w * 0.1, h * 0.08, "#6b4a32")
    s.rect(w * 0.44, h * 0.82, w * 0.12, h * 0.18 - 6, "#6b4a32", r=6)
    cx, cy = w / 2, h * 0.26
    for k in range(4):
        a = k * math.pi / 2 + 0.4
        x2, y2 = cx + math.cos(a) * w * 0.46, cy + math.sin(a) * w * 0.46
        s.line_(cx, cy, x2, y2, "#6b4a32", s.line * 1.5)
        px, py = -math.sin(a) * w * 0.07, math.cos(a) * w * 0.07
        s.poly([(cx + math.cos(a) * w * 0.1, cy + math.sin(a) * w * 0.1), (x2, y2), (x2 + px, y2 + py), (cx + math.cos(a) * w * 0.1 + px, cy + math.sin(a) * w * 0.1 + py)], sail, width=s.line * 0.6)
    s.circle(cx, cy, 8, "#6b4a32")
    return []


def flowers(s, stem, colours):
    w, h = s.w, s.h
    s.shadow(ry=5)
    for i in range(int(w / 12)):
        x = s.rng.uniform(w * 0.08, w * 0.92)
        top = s.rng.uniform(h * 0.1, h * 0.5)
        s.path(f"M{x:.1f},{h - 4:.1f} Q{x + s.rng.uniform(-8, 8):.1f},{(h + top) / 2:.1f} {x:.1f},{top:.1f}", outline=stem, width=s.line * 0.8)
        s.ellipse(x + 6, (h + top) / 2, 7, 3, stem, width=s.line * 0.3)
        c = colours[i % len(colours)]
        for k in range(5):
            a = k * 2 * math.pi / 5
            s.circle(x + math.cos(a) * 6, top + math.sin(a) * 6, 5, c, width=s.line * 0.3)
        s.circle(x, top, 3.5, "#5a3a20" if c == "#f7d36b" else "#f7e27a", outline="", plain=True)
    return []


def pumpkin(s, colour="#e88a2c", stem="#5a7a3a"):
    w, h = s.w, s.h
    s.shadow()
    for k, (dx, rx) in enumerate(((-0.22, 0.26), (0.22, 0.26), (0, 0.3))):
        s.ellipse(w * (0.5 + dx), h * 0.6, w * rx, h * 0.36, shade(colour, 0.05 * (k != 2)))
    for dx in (-0.1, 0.1):
        s.path(f"M{w * (0.5 + dx):.1f},{h * 0.3:.1f} Q{w * (0.5 + dx * 1.6):.1f},{h * 0.6:.1f} {w * (0.5 + dx):.1f},{h * 0.94:.1f}", outline=shade(colour, 0.35), width=s.line * 0.6)
    s.path(f"M{w / 2:.1f},{h * 0.28:.1f} q4,-12 14,-18", outline=stem, width=s.line * 2.5)
    s.ellipse(w * 0.66, h * 0.14, 12, 6, stem, width=s.line * 0.4)
    return []


def rock(s, stone, moss=None, ears=False):
    """A stone; with ears it is the round stone that reads as a cat at a glance (a decoy)."""
    w, h = s.w, s.h
    s.shadow()
    if ears:
        s.poly([(w * 0.24, h * 0.4), (w * 0.3, h * 0.06), (w * 0.46, h * 0.3)], stone)
        s.poly([(w * 0.76, h * 0.4), (w * 0.7, h * 0.06), (w * 0.54, h * 0.3)], stone)
    s.path(f"M{w * 0.06:.1f},{h - 6:.1f} Q{w * 0.02:.1f},{h * 0.35:.1f} {w * 0.45:.1f},{h * 0.22:.1f} Q{w * 0.95:.1f},{h * 0.2:.1f} {w * 0.94:.1f},{h - 6:.1f} Z", fill=stone)
    for _ in range(4):
        x, y = s.rng.uniform(w * 0.2, w * 0.8), s.rng.uniform(h * 0.4, h * 0.85)
        s.path(f"M{x:.1f},{y:.1f} l10,4 l6,-2", outline=shade(stone, 0.3), width=s.line * 0.5)
    if moss:
        s.path(f"M{w * 0.2:.1f},{h * 0.35:.1f} Q{w * 0.45:.1f},{h * 0.18:.1f} {w * 0.7:.1f},{h * 0.28:.1f} Q{w * 0.45:.1f},{h * 0.34:.1f} {w * 0.2:.1f},{h * 0.35:.1f}", fill=moss)
    return [(w * 0.3, w * 0.7, h * 0.22)]


def cat_statue(s, colour, plinth="#a9a39a"):
    """A cat-shaped ornament or cushion: a look-alike that is not a cat (a decoy)."""
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.1, h * 0.78, w * 0.8, h * 0.22 - 6, plinth)
    s.ellipse(w / 2, h * 0.58, w * 0.3, h * 0.22, colour)
    s.circle(w / 2, h * 0.3, w * 0.22, colour)
    s.poly([(w * 0.3, h * 0.26), (w * 0.32, h * 0.06), (w * 0.45, h * 0.14)], colour)
    s.poly([(w * 0.7, h * 0.26), (w * 0.68, h * 0.06), (w * 0.55, h * 0.14)], colour)
    s.path(f"M{w * 0.78:.1f},{h * 0.7:.1f} q{w * 0.15:.1f},-10 {w * 0.08:.1f},-{h * 0.25:.1f}", outline=shade(colour, 0.2), width=s.line * 2.5)
    s.ellipse(w * 0.42, h * 0.3, 4, 2, shade(colour, 0.5), outline="", plain=True)
    s.ellipse(w * 0.58, h * 0.3, 4, 2, shade(colour, 0.5), outline="", plain=True)
    return []


def parasol(s, canopy, stripe, pole="#f4efe4"):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.2)
    s.rect(w * 0.48, h * 0.2, w * 0.04, h * 0.8 - 6, pole)
    s.rect(w * 0.4, h - 14, w * 0.2, 10, shade(pole, 0.3))
    n = 6
    for i in range(n):
        x0, x1 = w * 0.02 + i * w * 0.96 / n, w * 0.02 + (i + 1) * w * 0.96 / n
        s.path(f"M{w / 2:.1f},4 L{x0:.1f},{h * 0.28:.1f} Q{(x0 + x1) / 2:.1f},{h * 0.22:.1f} {x1:.1f},{h * 0.28:.1f} Z", fill=canopy if i % 2 == 0 else stripe)
    return []


def well(s, stone="#a9a39a", roof="#8a5a3a"):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.12, h * 0.55, w * 0.76, h * 0.45 - 6, stone)
    s.bricks(w * 0.12, h * 0.55, w * 0.76, h * 0.45 - 6, stone, bw=30, bh=16)
    s.ellipse(w / 2, h * 0.55, w * 0.4, h * 0.06, shade(stone, 0.3))
    for x in (w * 0.16, w * 0.8):
        s.rect(x, h * 0.15, w * 0.05, h * 0.42, roof)
    s.poly([(w * 0.04, h * 0.22), (w / 2, 4), (w * 0.96, h * 0.22)], roof)
    s.tiles(w * 0.25, h * 0.08, w * 0.5, h * 0.12, roof, tw=20, th=10)
    s.line_(w / 2, h * 0.22, w / 2, h * 0.42, "#5a4a3a", s.line * 0.6)
    s.rect(w * 0.42, h * 0.4, w * 0.16, h * 0.1, "#8a6a4a")
    return [(w * 0.15, w * 0.85, h * 0.55)]


def lantern(s, metal, glow="#f7d36b"):
    w, h = s.w, s.h
    s.shadow()
    s.circle(w / 2, h * 0.55, w * 0.55, glow, outline="", plain=True, opacity=0.2)
    s.rect(w * 0.2, h * 0.3, w * 0.6, h * 0.55, glow, outline=metal)
    for k in (0.33, 0.67):
        s.line_(w * (0.2 + 0.6 * k), h * 0.3, w * (0.2 + 0.6 * k), h * 0.85, metal, s.line * 0.8)
    s.poly([(w * 0.12, h * 0.3), (w / 2, h * 0.1), (w * 0.88, h * 0.3)], metal)
    s.rect(w * 0.14, h * 0.85, w * 0.72, h * 0.15 - 6, metal)
    s.circle(w / 2, h * 0.07, w * 0.08, "none", outline=metal, width=s.line)
    return []


def teapot(s, colour, pattern="#f4efe4"):
    w, h = s.w, s.h
    s.shadow()
    s.path(f"M{w * 0.75:.1f},{h * 0.5:.1f} Q{w * 0.98:.1f},{h * 0.45:.1f} {w * 0.98:.1f},{h * 0.2:.1f}", outline=colour, width=s.line * 3)
    s.path(f"M{w * 0.22:.1f},{h * 0.4:.1f} Q{w * 0.02:.1f},{h * 0.4:.1f} {w * 0.12:.1f},{h * 0.7:.1f}", outline=shade(colour, 0.1), width=s.line * 3)
    s.ellipse(w / 2, h * 0.6, w * 0.32, h * 0.35, colour)
    s.ellipse(w / 2, h * 0.26, w * 0.18, h * 0.06, tint(colour, 0.1))
    s.circle(w / 2, h * 0.18, w * 0.05, shade(colour, 0.1))
    for k in range(3):
        s.circle(w * (0.38 + k * 0.12), h * 0.62, w * 0.04, pattern, width=s.line * 0.3)
    return []


def pan(s, metal="#c9743d", hung=False):
    w, h = s.w, s.h
    if not hung:
        s.shadow()
    s.rect(w * 0.02, h * 0.3, w * 0.4, h * 0.12, "#5a3f2a", r=6)
    s.rect(w * 0.35, h * 0.25, w * 0.62, h * 0.7 - (0 if hung else 6), metal, r=10)
    for k in (0.35, 0.6):
        s.line_(w * (0.35 + 0.62 * k), h * 0.3, w * (0.35 + 0.62 * k), h * 0.9, tint(metal, 0.35), s.line * 0.8, 0.7)
    s.rect(w * 0.33, h * 0.22, w * 0.66, h * 0.08, tint(metal, 0.15))
    return []


def loaf(s, crust="#c98a4a", long_=False):
    w, h = s.w, s.h
    s.shadow()
    s.ellipse(w / 2, h * 0.58, w * 0.46, h * 0.38, crust)
    n = 5 if long_ else 3
    for i in range(n):
        x = w * (0.2 + i * 0.6 / max(1, n - 1))
        s.path(f"M{x - 8:.1f},{h * 0.45:.1f} Q{x:.1f},{h * 0.32:.1f} {x + 10:.1f},{h * 0.42:.1f}", outline=tint(crust, 0.45), width=s.line * 1.4)
    for _ in range(8):
        s.circle(s.rng.uniform(w * 0.2, w * 0.8), s.rng.uniform(h * 0.3, h * 0.5), 1.5, "#f7efe0", outline="", plain=True)
    return []


def trunk(s, body, band="#8a6a4a", lid_round=True):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.04, h * 0.3, w * 0.92, h * 0.7 - 6, body)
    if lid_round:
        s.path(f"M{w * 0.04:.1f},{h * 0.32:.1f} Q{w / 2:.1f},{-h * 0.02:.1f} {w * 0.96:.1f},{h * 0.32:.1f} Z", fill=tint(body, 0.05))
    for k in (0.18, 0.82):
        s.rect(w * k - 8, h * 0.12, 16, h * 0.88 - 6, band)
    s.rect(w * 0.45, h * 0.32, w * 0.1, h * 0.14, "#d9b24a")
    s.grain(w * 0.04, h * 0.4, w * 0.92, h * 0.5, body, count=4)
    return [(w * 0.2, w * 0.8, h * 0.12 if lid_round else h * 0.3)]


def armchair(s, cloth, wood="#5a3f2a"):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.12, h * 0.05, w * 0.76, h * 0.6, cloth, r=w * 0.15)
    for k in range(3):
        s.circle(w * (0.3 + k * 0.2), h * 0.3, 3, shade(cloth, 0.4), outline="", plain=True)
    s.rect(w * 0.02, h * 0.35, w * 0.2, h * 0.5, tint(cloth, 0.08), r=w * 0.08)
    s.rect(w * 0.78, h * 0.35, w * 0.2, h * 0.5, shade(cloth, 0.05), r=w * 0.08)
    s.rect(w * 0.18, h * 0.55, w * 0.64, h * 0.22, tint(cloth, 0.12), r=12)
    for x in (w * 0.08, w * 0.86):
        s.rect(x, h * 0.85, w * 0.06, h * 0.15 - 6, wood)
    return [(w * 0.22, w * 0.78, h * 0.55)]


def globe(s, sea="#5d86a8", land="#8aa85a", stand="#8a6a4a"):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.3, h - 16, w * 0.4, 10, stand)
    s.rect(w * 0.46, h * 0.75, w * 0.08, h * 0.2, stand)
    s.circle(w / 2, h * 0.42, w * 0.38, sea)
    s.path(f"M{w * 0.3:.1f},{h * 0.3:.1f} q20,-10 30,5 t20,20 q-20,10 -30,0 Z", fill=land, width=s.line * 0.5)
    s.path(f"M{w * 0.55:.1f},{h * 0.5:.1f} q15,0 18,15 q-10,8 -20,-2 Z", fill=land, width=s.line * 0.5)
    s.path(f"M{w * 0.1:.1f},{h * 0.42:.1f} A{w * 0.4:.1f},{w * 0.4:.1f} 0 0 0 {w * 0.5:.1f},{h * 0.82:.1f}", outline="#b08a4a", width=s.line * 1.5)
    return []


def reading_lamp(s, shade_colour, metal="#8a7a5a"):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.3)
    s.circle(w / 2, h * 0.25, w * 0.5, "#f6d27a", outline="", plain=True, opacity=0.22)
    s.rect(w * 0.47, h * 0.3, w * 0.06, h * 0.7 - 10, metal)
    s.ellipse(w / 2, h - 10, w * 0.25, 6, metal)
    s.poly([(w * 0.25, h * 0.32), (w * 0.35, h * 0.06), (w * 0.65, h * 0.06), (w * 0.75, h * 0.32)], shade_colour)
    for k in range(4):
        s.line_(w * (0.32 + k * 0.12), h * 0.1, w * (0.3 + k * 0.14), h * 0.3, shade(shade_colour, 0.2), s.line * 0.5)
    return []


def basket(s, wicker="#b08a4a", content=None):
    w, h = s.w, s.h
    s.shadow()
    s.path(f"M{w * 0.2:.1f},{h * 0.4:.1f} Q{w / 2:.1f},{-h * 0.2:.1f} {w * 0.8:.1f},{h * 0.4:.1f}", outline=shade(wicker, 0.1), width=s.line * 2)
    if content:
        for i in range(4):
            s.circle(w * (0.28 + i * 0.15), h * 0.4, w * 0.1, content[i % len(content)], width=s.line * 0.5)
    s.poly([(w * 0.08, h * 0.42), (w * 0.92, h * 0.42), (w * 0.82, h - 6), (w * 0.18, h - 6)], wicker)
    for k in range(1, 4):
        s.line_(w * 0.1, h * (0.42 + k * 0.13), w * 0.9, h * (0.42 + k * 0.13), shade(wicker, 0.3), s.line * 0.5)
    for k in range(1, 7):
        s.line_(w * (0.1 + k * 0.115), h * 0.44, w * (0.15 + k * 0.1), h - 8, shade(wicker, 0.3), s.line * 0.4)
    return []


def chimney(s, brick, pot="#c0643f"):
    """A chimney standing on a flat roof or ridge, with a wisp of smoke."""
    w, h = s.w, s.h
    s.rect(w * 0.15, h * 0.3, w * 0.7, h * 0.7, brick)
    s.bricks(w * 0.15, h * 0.3, w * 0.7, h * 0.7, brick, bw=20, bh=12)
    s.rect(w * 0.08, h * 0.26, w * 0.84, h * 0.08, shade(brick, 0.15))
    for x in (w * 0.3, w * 0.58):
        s.rect(x, h * 0.14, w * 0.14, h * 0.12, pot)
    s.path(f"M{w * 0.37:.1f},{h * 0.12:.1f} q-10,-12 0,-20 t0,-20", outline="#d8d8e0", width=s.line * 2, opacity=0.6)
    return []


def flowerbox(s, box, leaf, flower):
    """A window box: stands on a sill."""
    w, h = s.w, s.h
    for i in range(int(w / 14)):
        x = 8 + i * 14
        s.ellipse(x, h * 0.45 - (i % 2) * 8, 9, 7, leaf, width=s.line * 0.4)
        if i % 2 == 0:
            s.circle(x, h * 0.3 - (i % 4) * 3, 6, flower, width=s.line * 0.4)
    s.rect(2, h * 0.5, w - 4, h * 0.5 - 2, box)
    s.grain(2, h * 0.5, w - 4, h * 0.5, box, count=2)
    return []
