"""Builders of the big pieces a place is built from: fields and ponds, quays and cranes, roofs,
counters and ovens, rooms under a slope, market lights. Like props.py, each draws into an Svg
(anchor bottom centre, y down) and returns its surfaces as (x0, x1, y, kind).
"""

import math

from svg import mix, shade, tint


def patch(s, colour, texture, accent=None, edge=0.12):
    """A patch of ground seen from above: a field, a yard, a path, a lawn. Its top edge waves a
    little so that patches side by side never read as one strip."""
    w, h = s.w, s.h
    top = h * edge
    pts = [f"M0,{h:.1f}", f"L0,{top + s.rng.uniform(0, top):.1f}"]
    for i in range(6):
        x = (i + 1) * w / 6
        pts.append(f"Q{x - w / 12:.1f},{s.rng.uniform(0, top * 1.6):.1f} {x:.1f},{s.rng.uniform(top * 0.4, top * 1.4):.1f}")
    pts.append(f"L{w:.1f},{h:.1f} Z")
    s.path(" ".join(pts), fill=s.vlit(colour, 0.1, 0.14), outline=shade(colour, 0.25), width=s.line * 0.6, plain=True)
    rng = s.rng
    lo, hi = top * 1.7, h - 6
    if texture == "rows":
        # Crop rows running into the distance: closer together toward the top.
        y = hi
        step = (hi - lo) / 9
        while y > lo:
            s.path(f"M{w * 0.03:.1f},{y:.1f} Q{w / 2:.1f},{y - step * 0.3:.1f} {w * 0.97:.1f},{y:.1f}", outline=shade(colour, 0.22), width=s.line * 0.7)
            for _ in range(int(w / 40)):
                x = rng.uniform(w * 0.04, w * 0.96)
                s.ellipse(x, y - 4, 7, 4, accent or tint(colour, 0.25), width=s.line * 0.3)
            step *= 0.93
            y -= step
    elif texture == "furrows":
        for k in range(12):
            y = lo + (hi - lo) * k / 12
            s.line_(w * 0.02, y, w * 0.98, y + rng.uniform(-4, 4), shade(colour, 0.3), s.line * 0.9, 0.7)
    elif texture in ("grass", "meadow"):
        for _ in range(int(w * (hi - lo) / 4000)):
            x, y = rng.uniform(8, w - 8), rng.uniform(lo, hi)
            s.path(f"M{x:.1f},{y:.1f} l-3,-9 M{x:.1f},{y:.1f} l4,-11", outline=shade(colour, 0.22) if rng.random() < 0.6 else tint(colour, 0.25), width=s.line * 0.5)
        if accent:
            for _ in range(int(w * (hi - lo) / (5000 if texture == "meadow" else 14000))):
                s.circle(rng.uniform(10, w - 10), rng.uniform(lo, hi), 4, accent, width=s.line * 0.3)
    elif texture == "path":
        for _ in range(int(w * (hi - lo) / 1800)):
            s.ellipse(rng.uniform(8, w - 8), rng.uniform(lo, hi), rng.uniform(3, 7), rng.uniform(2, 4), shade(colour, 0.2), outline="", plain=True, opacity=0.8)
    elif texture == "cobbles":
        for row in range(int((hi - lo) // 34) + 1):
            off = 22 if row % 2 else 0
            for col in range(int(w // 46) + 1):
                x = col * 46 - off + 4
                if 0 < x < w - 40:
                    c = tint(colour, 0.1) if (row * 7 + col) % 3 == 0 else shade(colour, 0.07)
                    s.rect(x, lo + row * 34, 40, 28, c, r=10, width=s.line * 0.4, plain=True)
    elif texture == "snow":
        for _ in range(int(w * (hi - lo) / 2600)):
            x, y = rng.uniform(10, w - 10), rng.uniform(lo, hi)
            s.ellipse(x, y, rng.uniform(10, 28), rng.uniform(3, 6), shade(colour, 0.08), outline="", plain=True, opacity=0.7)
        for _ in range(int(w / 50)):
            x, y = rng.uniform(10, w - 30), rng.uniform(lo, hi)
            s.path(f"M{x:.1f},{y:.1f} l6,-3 m6,6 l6,-3", outline=shade(colour, 0.2), width=s.line * 0.6)
    elif texture == "boards":
        # A floor in perspective: boards converging toward the far wall.
        n = 14
        for k in range(n + 1):
            x_near = w * k / n
            x_far = w * 0.5 + (x_near - w * 0.5) * 0.7
            s.line_(x_far, lo, x_near, hi, shade(colour, 0.32), s.line * 0.6)
        y = hi
        step = (hi - lo) / 6
        while y > lo and step > 4:
            s.line_(0, y, w, y, shade(colour, 0.18), s.line * 0.4, 0.5)
            step *= 0.85
            y -= step
        s.grain(0, lo, w, hi - lo, colour, count=int(w / 60))
    return []


def pond(s, water, rim, ice=False, reeds="#5a8a3a"):
    """A pond (or a skating pond): an ellipse of water seen from above, with its bank."""
    w, h = s.w, s.h
    s.ellipse(w / 2, h / 2, w * 0.49, h * 0.47, rim)
    s.ellipse(w / 2, h * 0.52, w * 0.44, h * 0.4, s.vlit(water, 0.25, 0.1), outline=shade(water, 0.3), plain=True)
    rng = s.rng
    if ice:
        for _ in range(10):
            x, y = rng.uniform(w * 0.2, w * 0.75), rng.uniform(h * 0.3, h * 0.7)
            s.path(f"M{x:.1f},{y:.1f} q{rng.uniform(30, 60):.1f},{rng.uniform(-20, 20):.1f} {rng.uniform(60, 120):.1f},0", outline="#ffffff", width=s.line * 0.6, opacity=0.8)
        s.ellipse(w * 0.38, h * 0.42, w * 0.15, h * 0.08, "#ffffff", outline="", plain=True, opacity=0.35)
    else:
        for _ in range(int(w / 40)):
            x, y = rng.uniform(w * 0.15, w * 0.85), rng.uniform(h * 0.3, h * 0.75)
            s.path(f"M{x:.1f},{y:.1f} q8,-5 16,0 t16,0", outline=tint(water, 0.4), width=s.line * 0.6)
        for _ in range(5):
            x, y = rng.uniform(w * 0.2, w * 0.8), rng.uniform(h * 0.35, h * 0.7)
            s.path(f"M{x:.1f},{y:.1f} a16,10 0 1 1 10,6 Z", fill="#6aa84a", width=s.line * 0.4)
        for side in (0.08, 0.86):
            for k in range(6):
                x = w * side + k * 8
                s.path(f"M{x:.1f},{h * 0.6:.1f} q-4,-40 {rng.uniform(-8, 8):.1f},{-rng.uniform(50, 90):.1f}", outline=reeds, width=s.line * 0.8)
    return []


def quay_wall(s, stone, top):
    """The quay's edge: a face of big stones over the water, paving on top, iron rings."""
    w, h = s.w, s.h
    s.rect(0, 0, w, h * 0.3, top, plain=True, outline=shade(top, 0.3), width=s.line * 0.5)
    s.rect(0, h * 0.3, w, h * 0.7, s.vlit(stone, 0.1, 0.25), plain=True, outline="")
    s.bricks(0, h * 0.3, w, h * 0.7, stone, bw=90, bh=38)
    s.rect(0, h * 0.3, w, 10, shade(top, 0.25), outline="", plain=True)
    for x in range(60, int(w), 260):
        s.circle(x, h * 0.5, 10, "none", outline="#4a4f58", width=s.line * 0.9)
    s.rect(0, h * 0.86, w, h * 0.14, mix(stone, "#3f6a4a", 0.5), outline="", plain=True, opacity=0.8)
    return []


def crane(s, metal, cab, hook="#4a4f58"):
    """A harbour crane: a lattice tower on legs, a cab, a long jib with a hook."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.25)
    tx = w * 0.32
    for x in (tx - 40, tx + 40):
        s.rect(x - 8, h * 0.35, 16, h * 0.65 - 6, metal)
    for k in range(8):
        y0 = h * 0.35 + k * h * 0.08
        s.line_(tx - 36, y0, tx + 36, y0 + h * 0.08, shade(metal, 0.25), s.line * 0.7)
        s.line_(tx + 36, y0, tx - 36, y0 + h * 0.08, shade(metal, 0.25), s.line * 0.7)
    s.rect(tx - 60, h * 0.25, 120, h * 0.1, cab, r=6)
    s.window(tx - 40, h * 0.265, 34, h * 0.05, shade(cab, 0.2), sill=False)
    s.rect(tx - 70, h * 0.235, 140, 12, shade(cab, 0.2))
    s.line_(tx - 70, h * 0.2, w * 0.98, h * 0.12, metal, s.line * 3)
    s.line_(tx - 70, h * 0.26, w * 0.98, h * 0.14, metal, s.line * 1.6)
    for k in range(9):
        x = tx - 60 + k * (w * 0.98 - tx + 60) / 9
        s.line_(x, h * 0.2 - (x - tx + 70) * 0.08 / (w * 0.66) * h, x + 30, h * 0.26 - (x - tx + 70) * 0.12 / (w * 0.66) * h, shade(metal, 0.2), s.line * 0.6)
    s.line_(tx, h * 0.25, tx, h * 0.05, metal, s.line * 2)
    s.line_(tx, h * 0.05, w * 0.98, h * 0.12, shade(metal, 0.3), s.line * 0.7)
    s.line_(w * 0.9, h * 0.13, w * 0.9, h * 0.48, "#3d4450", s.line * 0.7)
    s.path(f"M{w * 0.9:.1f},{h * 0.48:.1f} q0,14 -12,12", outline=hook, width=s.line * 1.4)
    return [(tx - 55, tx + 55, h * 0.235, "roof")]


def net_rack(s, wood, net):
    """Nets hung to dry between two posts, with floats along the top."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.45, ry=6)
    for x in (w * 0.06, w * 0.9):
        s.rect(x, 6, w * 0.04, h - 12, wood)
    s.line_(w * 0.06, 16, w * 0.94, 16, shade(wood, 0.2), s.line)
    s.path(f"M{w * 0.08:.1f},18 Q{w / 2:.1f},{h * 0.2:.1f} {w * 0.92:.1f},18 L{w * 0.88:.1f},{h * 0.78:.1f} Q{w / 2:.1f},{h * 0.95:.1f} {w * 0.12:.1f},{h * 0.78:.1f} Z",
           fill=net, opacity=0.55)
    for k in range(1, 12):
        x = w * (0.08 + k * 0.07)
        s.line_(x, 20, x - 10, h * 0.82, shade(net, 0.35), s.line * 0.4, 0.8)
    for k in range(1, 8):
        y = 18 + k * h * 0.09
        s.line_(w * 0.1, y, w * 0.9, y + 6, shade(net, 0.35), s.line * 0.4, 0.8)
    for k in range(6):
        s.circle(w * (0.15 + k * 0.14), 22, 8, "#f08a2c", width=s.line * 0.4)
    return []


def roof(s, tiles, wall, window="#f4efe4", dormers=1, chimney=True, flat=False, gutter="#5f6b78"):
    """A building's top seen from the roofs around it: the top floor's wall, the roof slope with
    dormers, a chimney; or a flat roof with a parapet to stand on."""
    w, h = s.w, s.h
    wall_h = h * (0.5 if flat else 0.32)
    s.rect(w * 0.02, h - wall_h, w * 0.96, wall_h, wall)
    s.bricks(w * 0.02, h - wall_h, w * 0.96, wall_h, wall, bw=46, bh=20)
    surfaces = []
    n = max(1, int(w / 170))
    for k in range(n):
        x = w * 0.06 + (k + 0.5) * w * 0.88 / n - 22
        s.window(x, h - wall_h + 16, 44, wall_h * 0.45, window, sill=True)
        surfaces.append((x - 4, x + 48, h - wall_h + 16 + wall_h * 0.45 + 2, "sill"))
    if flat:
        s.rect(0, h - wall_h - 18, w, 22, shade(wall, 0.12))
        surfaces.append((w * 0.04, w * 0.96, h - wall_h - 18, "terrace"))
        return surfaces
    eave = h - wall_h
    ridge = h * 0.12
    s.poly([(-2, eave + 6), (w * 0.12, ridge), (w * 0.88, ridge), (w + 2, eave + 6)], tiles)
    s.tiles(w * 0.08, ridge + 8, w * 0.84, eave - ridge - 10, tiles, tw=30, th=18)
    s.rect(w * 0.1, ridge - 8, w * 0.8, 12, shade(tiles, 0.25), r=4)
    surfaces.append((w * 0.14, w * 0.86, ridge - 8, "ridge"))
    s.rect(-2, eave + 2, w + 4, 10, gutter, r=3)
    surfaces.append((w * 0.04, w * 0.96, eave + 2, "gutter"))
    for k in range(dormers):
        dx = w * (0.3 + 0.4 * k / max(1, dormers - 1)) if dormers > 1 else w * 0.45
        dy = ridge + (eave - ridge) * 0.3
        dh = (eave - ridge) * 0.5
        s.rect(dx - 34, dy, 68, dh, tint(wall, 0.1))
        s.poly([(dx - 44, dy + 4), (dx, dy - 30), (dx + 44, dy + 4)], shade(tiles, 0.1))
        s.window(dx - 20, dy + 10, 40, dh * 0.6, window, sill=True)
        surfaces.append((dx - 24, dx + 24, dy + 10 + dh * 0.6 + 2, "dormer"))
    if chimney:
        cx = w * 0.72
        s.rect(cx, ridge - h * 0.1, 52, h * 0.14, shade(wall, 0.05))
        s.bricks(cx, ridge - h * 0.1, 52, h * 0.14, shade(wall, 0.05), bw=18, bh=10)
        s.rect(cx - 6, ridge - h * 0.11, 64, 10, shade(wall, 0.25))
        s.path(f"M{cx + 20:.1f},{ridge - h * 0.12:.1f} q-12,-14 0,-26 t0,-26", outline="#d8d8e0", width=s.line * 2, opacity=0.5)
    return surfaces


def aerial(s, metal="#3d4450"):
    w, h = s.w, s.h
    s.line_(w / 2, h, w / 2, 6, metal, s.line * 1.1)
    for k, half in ((0.12, 0.45), (0.28, 0.36), (0.44, 0.28)):
        s.line_(w / 2 - w * half, h * k, w / 2 + w * half, h * k, metal, s.line * 0.8)
    s.rect(w / 2 - 8, h - 14, 16, 12, metal)
    return []


def laundry(s, colours, post="#8a6a4a"):
    """A washing line on two posts with the laundry pegged out."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.45, ry=5)
    for x in (w * 0.04, w * 0.93):
        s.rect(x, 8, w * 0.03, h - 12, post)
    s.path(f"M{w * 0.055:.1f},14 Q{w / 2:.1f},40 {w * 0.945:.1f},14", outline="#5a5660", width=s.line * 0.6)
    n = max(3, int(w / 70))
    for k in range(n):
        x = w * (0.12 + 0.76 * k / (n - 1)) - 20
        y = 14 + 26 * (1 - ((x + 20 - w / 2) / (w / 2)) ** 2)
        c = colours[k % len(colours)]
        if k % 3 == 0:
            s.poly([(x, y), (x + 44, y), (x + 40, y + h * 0.38), (x + 4, y + h * 0.38)], c, width=s.line * 0.5)
        elif k % 3 == 1:
            s.poly([(x - 6, y), (x + 46, y), (x + 40, y + 14), (x + 34, y + 12), (x + 34, y + h * 0.3), (x + 6, y + h * 0.3), (x + 6, y + 12), (x, y + 14)], c, width=s.line * 0.5)
        else:
            s.rect(x + 4, y, 34, h * 0.22, c, width=s.line * 0.5)
        s.rect(x + 18, y - 5, 6, 10, "#c9a86a", outline="", plain=True)
    return []


def water_tank(s, metal, legs="#5a5660"):
    w, h = s.w, s.h
    s.shadow()
    for x in (w * 0.2, w * 0.74):
        s.rect(x, h * 0.55, w * 0.06, h * 0.45 - 6, legs)
    s.line_(w * 0.23, h * 0.6, w * 0.77, h * 0.95, legs, s.line * 0.6)
    s.rect(w * 0.1, h * 0.15, w * 0.8, h * 0.42, metal, r=10)
    for k in (0.25, 0.4):
        s.line_(w * 0.1, h * k, w * 0.9, h * k, shade(metal, 0.3), s.line * 0.6)
    s.poly([(w * 0.08, h * 0.16), (w / 2, 4), (w * 0.92, h * 0.16)], shade(metal, 0.1))
    return [(w * 0.15, w * 0.85, h * 0.14, "lid")]


def counter(s, body, top, handle="#d9b24a", doors=3):
    """A kitchen counter against the wall: cupboards under a worktop seen a little from above."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.5, ry=8)
    s.poly([(0, h * 0.16), (w, h * 0.16), (w * 0.98, 4), (w * 0.02, 4)], tint(top, 0.1))
    s.rect(0, h * 0.16, w, h * 0.08, top)
    s.grain(0, 6, w, h * 0.1, top, count=int(w / 80))
    s.rect(w * 0.02, h * 0.24, w * 0.96, h * 0.76 - 6, body)
    for k in range(doors):
        x = w * 0.04 + k * w * 0.92 / doors
        dw = w * 0.92 / doors - 10
        s.rect(x, h * 0.3, dw, h * 0.62, tint(body, 0.06), r=4)
        s.rect(x + 12, h * 0.36, dw - 24, h * 0.5, "none", outline=shade(body, 0.25), width=s.line * 0.6)
        s.rect(x + dw / 2 - 12, h * 0.32, 24, 6, handle, r=2)
    return [(w * 0.04, w * 0.96, 6, "counter")]


def brick_oven(s, brick, mouth="#3a2a20", fire="#f08a2c"):
    """A baker's oven built into the wall: a brick dome, an arched mouth with the fire inside, a
    ledge for the peel and the loaves."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.5, ry=10)
    s.path(f"M{w * 0.04:.1f},{h - 6:.1f} L{w * 0.04:.1f},{h * 0.35:.1f} Q{w / 2:.1f},{-h * 0.08:.1f} {w * 0.96:.1f},{h * 0.35:.1f} L{w * 0.96:.1f},{h - 6:.1f} Z", fill=brick)
    s.bricks(w * 0.08, h * 0.3, w * 0.84, h * 0.66, brick, bw=36, bh=18)
    s.path(f"M{w * 0.3:.1f},{h * 0.62:.1f} Q{w / 2:.1f},{h * 0.32:.1f} {w * 0.7:.1f},{h * 0.62:.1f} Z", fill=mouth)
    s.path(f"M{w * 0.36:.1f},{h * 0.61:.1f} q{w * 0.07:.1f},-{h * 0.1:.1f} {w * 0.14:.1f},0 q{w * 0.07:.1f},-{h * 0.08:.1f} {w * 0.14:.1f},0 Z", fill=fire, outline="", plain=True)
    s.circle(w / 2, h * 0.55, w * 0.2, fire, outline="", plain=True, opacity=0.15)
    s.rect(w * 0.18, h * 0.62, w * 0.64, h * 0.06, shade(brick, 0.2))
    s.rect(w * 0.02, h * 0.82, w * 0.96, h * 0.18 - 6, shade(brick, 0.15))
    return [(w * 0.2, w * 0.8, h * 0.62, "ledge"), (w * 0.3, w * 0.7, h * 0.06, "top")]


def shelving(s, wood, rows, goods, back=None, kind="shelf"):
    """A tall open unit (a dresser, a bookcase, a plate rack): boards with things on them and a
    top. Each board is a surface."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.5, ry=8)
    s.rect(w * 0.03, 8, w * 0.94, h - 14, wood)
    s.rect(w * 0.08, 20, w * 0.84, h - 40, back or shade(wood, 0.35), outline="")
    s.rect(0, 2, w, 14, tint(wood, 0.1))
    surfaces = [(w * 0.06, w * 0.94, 2, "top")]
    step = (h - 40) / rows
    for r in range(rows):
        y = 20 + (r + 1) * step
        s.rect(w * 0.05, y - 6, w * 0.9, 12, wood)
        surfaces.append((w * 0.12, w * 0.88, y - 6, kind))
        x = w * 0.1
        while x < w * 0.86:
            c = goods[int(s.rng.random() * len(goods))]
            if kind == "plates":
                s.ellipse(x + 14, y - 6 - step * 0.32, 14, step * 0.3, c, width=s.line * 0.5)
                x += 30
            else:
                bw = s.rng.uniform(10, 20)
                bh = step * s.rng.uniform(0.45, 0.75)
                s.rect(x, y - 6 - bh, bw, bh, c, width=s.line * 0.4)
                x += bw + s.rng.uniform(0, 4)
    s.grain(w * 0.03, 8, w * 0.06, h - 14, wood, count=3, horizontal=False)
    return surfaces


def beam(s, wood):
    """A roof beam or tie-beam, spanning its room: cats walk on it, lanterns hang from it."""
    w, h = s.w, s.h
    s.rect(0, 0, w, h, wood)
    s.rect(0, 0, w, h * 0.25, tint(wood, 0.12), outline="", plain=True)
    s.rect(0, h * 0.8, w, h * 0.2, shade(wood, 0.2), outline="", plain=True)
    s.grain(0, 0, w, h, wood, count=int(w / 50))
    for x in range(80, int(w), 400):
        s.circle(x, h / 2, 4, "#4a4a52", outline="", plain=True)
    return [(6, w - 6, 0, "beam")]


def room(s, wall, pattern, accent, side, ceiling, slope=False, window=None):
    """An interior seen from its middle: the back wall, and side walls (or, under a roof, the two
    slopes with their rafters) receding to it, so the room has depth before anything stands in it."""
    w, h = s.w, s.h
    s.rect(0, 0, w, h, s.vlit(wall, 0.06, 0.14), outline="", plain=True)
    if pattern == "tiles":
        for y in range(int(h * 0.35), int(h), 50):
            s.line_(0, y, w, y, accent, s.line * 0.5, 0.45)
            for x in range((y // 50 % 2) * 25, int(w), 50):
                s.line_(x, y, x, y + 50, accent, s.line * 0.5, 0.45)
        s.rect(0, h * 0.33, w, 14, shade(wall, 0.2), outline="", plain=True)
    elif pattern == "planks":
        for x in range(0, int(w), 70):
            s.line_(x, 0, x, h, accent, s.line * 0.7, 0.5)
            for y in range(int(s.rng.uniform(0, 150)), int(h), 300):
                s.path(f"M{x + 20},{y} q6,20 0,40", outline=accent, width=s.line * 0.4, opacity=0.4)
    if window:
        s.rect(w * 0.62, h * 0.12, w * 0.14, h * 0.16, window[0])
        s.rect(w * 0.63, h * 0.13, w * 0.12, h * 0.14, window[1], outline=shade(window[0], 0.3))
        s.line_(w * 0.69, h * 0.13, w * 0.69, h * 0.27, window[0], s.line * 2)
        s.line_(w * 0.63, h * 0.2, w * 0.75, h * 0.2, window[0], s.line * 2)
    if slope:
        # The two slopes of the roof from the knee walls to the ridge, dark, with rafters.
        for left in (True, False):
            x0, x1 = (0, w * 0.5) if left else (w, w * 0.5)
            s.poly([(x0, 0), (x1, 0), (x0, h * 0.72)], side, outline=shade(side, 0.3))
            for k in range(1, 9):
                t = k / 9
                xa = x0 + (x1 - x0) * t
                s.line_(xa, 0, x0, h * 0.72 * t + h * 0.02, shade(side, 0.3), s.line * 2.4, 0.9)
            s.line_(x0, h * 0.72, x1, 0, shade(side, 0.45), s.line * 5)
    else:
        s.poly([(0, 0), (w * 0.07, h * 0.05), (w * 0.07, h * 0.9), (0, h)], side)
        s.poly([(w, 0), (w * 0.93, h * 0.05), (w * 0.93, h * 0.9), (w, h)], shade(side, 0.1))
        s.rect(0, 0, w, h * 0.05, ceiling)
        for x in range(60, int(w), 260):
            s.rect(x, 0, 40, h * 0.05, shade(ceiling, 0.25))
    return []


def string_lights(s, colours, wire="#3d4450"):
    """Lights strung in a sagging line: hung between two posts or two roofs."""
    w, h = s.w, s.h
    s.path(f"M2,6 Q{w / 2:.1f},{h * 1.6:.1f} {w - 2:.1f},6", outline=wire, width=s.line * 0.5)
    n = int(w / 40)
    for k in range(1, n):
        t = k / n
        x = w * t
        y = 6 + (h * 1.6 - 6) * 2 * t * (1 - t) * 0.98
        c = colours[k % len(colours)]
        s.circle(x, y + 6, 16, c, outline="", plain=True, opacity=0.25)
        s.ellipse(x, y + 7, 6, 8, c, width=s.line * 0.3)
    return []


def tractor(s, body, wheel="#3d3a40"):
    w, h = s.w, s.h
    s.shadow()
    s.rect(w * 0.18, h * 0.38, w * 0.5, h * 0.3, body, r=8)
    s.rect(w * 0.52, h * 0.08, w * 0.3, h * 0.36, "none", outline=shade(body, 0.3), width=s.line * 1.4)
    s.rect(w * 0.5, h * 0.05, w * 0.34, h * 0.06, body, r=4)
    s.rect(w * 0.55, h * 0.12, w * 0.24, h * 0.26, "#9cc3d9", outline=shade(body, 0.3), opacity=0.7)
    s.rect(w * 0.3, h * 0.2, w * 0.05, h * 0.2, "#5a5660")
    for cx, r in ((w * 0.3, h * 0.2), (w * 0.7, h * 0.3)):
        s.circle(cx, h - r - 4, r, wheel)
        s.circle(cx, h - r - 4, r * 0.45, body)
    return [(w * 0.52, w * 0.84, h * 0.05, "roof"), (w * 0.18, w * 0.5, h * 0.38, "bonnet")]


def coop(s, wood, roof_colour):
    w, h = s.w, s.h
    s.shadow()
    for x in (w * 0.12, w * 0.82):
        s.rect(x, h * 0.7, w * 0.06, h * 0.3 - 6, shade(wood, 0.2))
    s.rect(w * 0.08, h * 0.35, w * 0.84, h * 0.38, wood)
    s.grain(w * 0.08, h * 0.35, w * 0.84, h * 0.38, wood, count=4)
    s.poly([(0, h * 0.38), (w / 2, h * 0.04), (w, h * 0.38)], roof_colour)
    s.rect(w * 0.4, h * 0.45, w * 0.2, h * 0.24, "#3a2a20", r=w * 0.1)
    s.line_(w * 0.6, h * 0.7, w * 0.85, h * 0.98, tint(wood, 0.1), s.line * 2.5)
    return [(w * 0.1, w * 0.9, h * 0.7, "under")]


def hen(s, colour, comb="#e0483e"):
    w, h = s.w, s.h
    s.shadow()
    s.ellipse(w * 0.45, h * 0.6, w * 0.35, h * 0.28, colour)
    s.path(f"M{w * 0.1:.1f},{h * 0.45:.1f} q-6,-20 14,-10", fill=colour)
    s.circle(w * 0.75, h * 0.35, w * 0.14, colour)
    s.poly([(w * 0.86, h * 0.33), (w * 0.98, h * 0.37), (w * 0.86, h * 0.4)], "#f2b13a", width=s.line * 0.3)
    s.circle(w * 0.75, h * 0.18, w * 0.06, comb, width=s.line * 0.3)
    s.line_(w * 0.4, h * 0.85, w * 0.4, h - 4, "#f2b13a", s.line * 0.6)
    s.line_(w * 0.55, h * 0.85, w * 0.55, h - 4, "#f2b13a", s.line * 0.6)
    return []


def haze(s, colour):
    """A thin veil of the sky's colour laid over the far plane: distance reads lighter and bluer."""
    w, h = s.w, s.h
    key = f"h{colour.lstrip('#')}"
    s.defs[key] = (f'<linearGradient id="{key}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{colour}" stop-opacity="0.5"/>'
                   f'<stop offset="0.8" stop-color="{colour}" stop-opacity="0.3"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></linearGradient>')
    s.rect(0, 0, w, h, f"url(#{key})", outline="", plain=True)
    return []


def cast_shadow(s, colour):
    """The soft shadow a prop casts on what it stands on, away from the light on the upper left:
    the composer stretches it under each standing prop, reaching out to its right."""
    w, h = s.w, s.h
    key = f"c{colour.lstrip('#')}"
    s.defs[key] = (f'<radialGradient id="{key}" cx="0.42" cy="0.55" r="0.55"><stop offset="0" stop-color="{colour}" stop-opacity="0.36"/>'
                   f'<stop offset="0.6" stop-color="{colour}" stop-opacity="0.2"/>'
                   f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    s.ellipse(w / 2, h / 2, w / 2, h / 2, f"url(#{key})", outline="", plain=True)
    return []


def dress_form(s, cloth, stand="#5a3f2a"):
    w, h = s.w, s.h
    s.shadow(rx=w * 0.3)
    s.line_(w / 2, h * 0.7, w / 2, h - 10, stand, s.line * 1.5)
    for dx in (-0.25, 0, 0.25):
        s.line_(w / 2, h - 14, w * (0.5 + dx), h - 4, stand, s.line * 1.2)
    s.path(f"M{w * 0.3:.1f},{h * 0.1:.1f} Q{w * 0.18:.1f},{h * 0.3:.1f} {w * 0.32:.1f},{h * 0.42:.1f} Q{w * 0.2:.1f},{h * 0.58:.1f} {w * 0.26:.1f},{h * 0.72:.1f} L{w * 0.74:.1f},{h * 0.72:.1f} Q{w * 0.8:.1f},{h * 0.58:.1f} {w * 0.68:.1f},{h * 0.42:.1f} Q{w * 0.82:.1f},{h * 0.3:.1f} {w * 0.7:.1f},{h * 0.1:.1f} Z", fill=cloth)
    s.rect(w * 0.44, h * 0.02, w * 0.12, h * 0.09, stand, r=4)
    for k in range(5):
        s.circle(w / 2, h * (0.2 + k * 0.1), 3, "#d9b24a", outline="", plain=True)
    return []


def rocking_horse(s, body, rocker="#8a5a3a", mane="#3a2a20"):
    w, h = s.w, s.h
    s.shadow()
    s.path(f"M{w * 0.05:.1f},{h * 0.82:.1f} Q{w / 2:.1f},{h * 1.02:.1f} {w * 0.95:.1f},{h * 0.82:.1f}", outline=rocker, width=s.line * 3)
    for x in (w * 0.28, w * 0.7):
        s.line_(x, h * 0.55, x + (w * 0.03 if x < w / 2 else -w * 0.03), h * 0.9, body, s.line * 2.4)
    s.ellipse(w / 2, h * 0.5, w * 0.3, h * 0.14, body)
    s.poly([(w * 0.72, h * 0.45), (w * 0.8, h * 0.12), (w * 0.96, h * 0.2), (w * 0.86, h * 0.5)], body)
    s.path(f"M{w * 0.78:.1f},{h * 0.12:.1f} q-14,10 -8,30 q-8,10 -4,24", outline=mane, width=s.line * 2)
    s.rect(w * 0.4, h * 0.32, w * 0.2, h * 0.08, "#c84b3f", r=4)
    return [(w * 0.36, w * 0.62, h * 0.36, "saddle")]


def silo(s, wall, top, band="#8a8f98"):
    """A grain silo: a ribbed cylinder under a dome, a ladder up its side."""
    w, h = s.w, s.h
    s.shadow(rx=w * 0.45)
    s.rect(w * 0.12, h * 0.18, w * 0.76, h * 0.82 - 6, wall)
    for k in range(1, 6):
        x = w * (0.12 + 0.76 * k / 6)
        s.line_(x, h * 0.2, x, h - 8, tint(wall, 0.2) if k < 3 else shade(wall, 0.2), s.line * 0.6)
    for k in range(1, 6):
        s.line_(w * 0.12, h * (0.18 + k * 0.15), w * 0.88, h * (0.18 + k * 0.15), band, s.line * 0.8)
    s.path(f"M{w * 0.1:.1f},{h * 0.19:.1f} Q{w / 2:.1f},{-h * 0.06:.1f} {w * 0.9:.1f},{h * 0.19:.1f} Z", fill=top)
    for k in range(14):
        y = h * 0.22 + k * (h * 0.74 / 14)
        s.line_(w * 0.78, y, w * 0.86, y, shade(wall, 0.45), s.line * 0.5)
    s.line_(w * 0.78, h * 0.2, w * 0.78, h - 8, shade(wall, 0.45), s.line * 0.6)
    s.line_(w * 0.86, h * 0.2, w * 0.86, h - 8, shade(wall, 0.45), s.line * 0.6)
    return []


def seascape(s, sea, land, hulls, sail="#f4efe4"):
    """The harbour seen from the sea, for the menu: water across the bottom, a headland with its
    lighthouse, sailing boats and gulls."""
    w, h = s.w, s.h
    s.path(f"M{w * 0.6:.1f},{h * 0.5:.1f} Q{w * 0.75:.1f},{h * 0.22:.1f} {w:.1f},{h * 0.28:.1f} L{w:.1f},{h * 0.5:.1f} Z", fill=land)
    s.rect(w * 0.86, h * 0.08, w * 0.025, h * 0.22, "#eeeae0")
    for k in range(3):
        s.rect(w * 0.86, h * (0.12 + k * 0.06), w * 0.025, h * 0.025, "#c0463a", outline="", plain=True)
    s.rect(w * 0.855, h * 0.04, w * 0.035, h * 0.05, "#f7e27a")
    s.poly([(w * 0.85, h * 0.04), (w * 0.8725, 0), (w * 0.895, h * 0.04)], "#c0463a")
    s.rect(0, h * 0.48, w, h * 0.52, s.vlit(sea, 0.2, 0.25), outline="", plain=True)
    for _ in range(int(w / 25)):
        x, y = s.rng.uniform(0, w), s.rng.uniform(h * 0.52, h)
        s.path(f"M{x:.1f},{y:.1f} q10,-6 20,0 t20,0", outline=tint(sea, 0.4), width=s.line * 0.7)
    for k, x in enumerate((0.12, 0.3, 0.47, 0.66)):
        bx, by = w * x, h * (0.62 + 0.08 * (k % 2))
        hull = hulls[k % len(hulls)]
        s.path(f"M{bx - 60:.1f},{by:.1f} L{bx + 60:.1f},{by:.1f} Q{bx + 48:.1f},{by + 26:.1f} {bx + 30:.1f},{by + 28:.1f} L{bx - 34:.1f},{by + 28:.1f} Q{bx - 52:.1f},{by + 20:.1f} {bx - 60:.1f},{by:.1f} Z", fill=hull)
        s.line_(bx, by, bx, by - 120, "#6b4a32", s.line)
        s.poly([(bx + 4, by - 116), (bx + 4, by - 8), (bx + 58, by - 8)], sail, width=s.line * 0.5)
        s.ellipse(bx, by + 30, 70, 5, "#ffffff", outline="", plain=True, opacity=0.35)
    for _ in range(6):
        x, y = s.rng.uniform(w * 0.05, w * 0.7), s.rng.uniform(h * 0.08, h * 0.35)
        s.path(f"M{x:.1f},{y:.1f} q8,-8 16,0 q8,-8 16,0", outline="#5a6270", width=s.line * 0.8)
    return []
