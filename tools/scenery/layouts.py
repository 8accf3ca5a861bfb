"""Each setting's own layout: how its place is built, from the back to the front.

A layout lays the sky or the wall, the ground and its patches, the big pieces of the place and
the things among them; the composer then seats the cats and the decoys on what it declared.
"""


def sky_and_horizon(lv, backdrop, far_names):
    rng = lv.rng
    lv.stretch(backdrop, lv.left, lv.left + lv.w, lv.bottom, lv.top, "sky")
    x = lv.left - 4
    while x < lv.left + lv.w + 2:
        name = rng.choice(far_names)
        sc = rng.uniform(0.6, 0.9)
        item = lv.items[name]
        lv.put(name, x + item["w"] * sc / 2, lv.horizon - 0.6, "far", scale=sc, fixed=True, plane="far",
               surfaces=False, check_look=False)
        x += item["w"] * sc * 0.7
    skies = lv.role("sky")
    suns = [n for n in skies if n in ("sun", "moon")]
    others = [n for n in skies if n not in suns]
    if suns:
        # The light comes from the upper left, and so does the sun.
        lv.put(suns[0], lv.left + lv.w * rng.uniform(0.12, 0.3), lv.top - 5, "sky", flip=False)
    n = int(lv.w / 6) + 2
    for k in range(n):
        name = others[k % len(others)]
        y = rng.uniform(lv.horizon + 3, lv.top - 2.5)
        lv.put(name, lv.left + (k + rng.uniform(0.1, 0.9)) * lv.w / n, y, "sky", scale=rng.uniform(0.8, 1.2))


def open_air(lv, sky_share, min_sky, far_scale, far_names):
    """An outdoor place: the horizon below the sky's share of the level, the planes under it."""
    lv.horizon = lv.top - max(min_sky, lv.h * sky_share)
    lv.far_scale = far_scale
    lv.set_planes()
    sky_and_horizon(lv, "sky", far_names)


def patches(lv, names, kind_of, y0, y1, width=(7, 16), base=None):
    """Ground seen from above as patches of different kinds, rows thinner toward the horizon, no
    two neighbours alike, each one an area to stand on; over a plain ground where they part."""
    rng = lv.rng
    if base:
        lv.stretch(base, lv.left, lv.left + lv.w, y0, y1 + 0.5, "ground", depth=y1 + 30, plane="")
    y = y0
    last = None
    while y < y1 - 0.3:
        sc = lv.scale_at(y)
        row_h = min(y1 - y, rng.uniform(3.5, 6.5) * sc)
        x = lv.left - rng.uniform(0, 3)
        while x < lv.left + lv.w:
            wide = rng.uniform(*width) * sc
            name = rng.choice([n for n in names if n != last] or names)
            last = name
            e = lv.stretch(name, x, x + wide, y, y + row_h + 0.8, "ground", depth=y + row_h, flip=rng.random() < 0.5)
            lv.area(max(lv.left, x + 0.2), min(lv.left + lv.w, x + wide - 0.2), y, y + row_h, kind_of(name), e)
            x += wide - 0.4
        y += row_h


def fill(lv, names, y0, y1, density, size=1.0, x0=None, x1=None):
    x0 = lv.left + 0.5 if x0 is None else x0
    x1 = lv.left + lv.w - 0.5 if x1 is None else x1
    count = int((x1 - x0) * (y1 - y0) * density)
    return lv.scatter(names, x0, x1, y0, y1, None, count, size=size)


def meadow(lv):
    rng = lv.rng
    open_air(lv, 0.22, 10.0, 0.45, ["hills", "hills-far"])
    fields = ["field-wheat", "field-green", "field-ploughed", "meadow-flowers", "lawn"]
    kinds = {"field-wheat": "field", "field-green": "field", "field-ploughed": "field", "meadow-flowers": "meadow",
             "lawn": "lawn", "farmyard": "yard"}
    patches(lv, fields, kinds.get, lv.bottom, lv.horizon, base="ground-green")
    side = rng.choice([-1, 1])
    # The farmyard on one side of the middle ground, the orchard on the other.
    yard_x0 = lv.left + 0.5 if side < 0 else lv.left + lv.w * 0.52
    yard_x1 = yard_x0 + lv.w * 0.46
    yard_y0 = lv.near_top - 2
    yard_y1 = lv.far_bottom
    yard = lv.stretch("farmyard", yard_x0, yard_x1, yard_y0, yard_y1, "ground", depth=yard_y1)
    yard_area = lv.area(yard_x0 + 0.3, yard_x1 - 0.3, yard_y0, yard_y1 - 0.6, "yard", yard)
    # The path winds from the bottom to the horizon.
    x = rng.uniform(-3, 3)
    y = lv.bottom
    while y < lv.horizon - 1:
        sc = lv.scale_at(y)
        seg_h = 2.2 * sc
        e = lv.stretch("path", x - 1.6 * sc, x + 1.6 * sc, y, y + seg_h + 0.5, "ground", depth=y + seg_h - 0.01)
        lv.area(x - 1.3 * sc, x + 1.3 * sc, y, y + seg_h, "path", e)
        # It bends one way for a while, then the other.
        bend = getattr(lv, "bend", 0.4)
        if rng.random() < 0.25:
            lv.bend = bend = -bend
        x += bend * sc
        x = max(lv.left + 4, min(lv.left + lv.w - 4, x))
        y += seg_h * 0.6
    # The pond near the front.
    pond_x = -side * lv.w * 0.22
    pond_y = lv.bottom + lv.h * 0.1
    pw = min(12.0, lv.w * 0.35)
    e = lv.put("pond", pond_x, pond_y, "ground", scale=[pw / lv.items["pond"]["w"], pw * 0.42 / lv.items["pond"]["h"]],
               fixed=True, surfaces=False, check_look=False, depth=pond_y + 0.1)
    lv.pond(e)
    water = lv.area(pond_x - pw * 0.32, pond_x + pw * 0.32, pond_y + 1.0, pond_y + 2.6, "water", e)
    lv.scatter(["duck"], pond_x - pw * 0.3, pond_x + pw * 0.3, pond_y + 1.0, pond_y + 2.6, water, 3)
    lv.scatter(["rock", "bush", "wildflowers"], pond_x - pw * 0.5, pond_x + pw * 0.5, pond_y - 1, pond_y, None, 3)
    # Farm buildings at the back of the yard, carts and bales in front.
    big = ["barn", "farmhouse", "barn", "stone-house", "cottage"]
    lv.scatter(big, yard_x0, yard_x1, yard_y1 - 3, yard_y1 - 0.8, yard_area, 3, gap=0.8)
    lv.scatter(["coop", "tractor", "tractor-green", "hay-cart", "cart", "well", "laundry"], yard_x0, yard_x1, yard_y0 + 1, yard_y1 - 3.5, yard_area, 5)
    lv.scatter(["hen", "hen-brown"], yard_x0, yard_x1, yard_y0, yard_y1 - 3, yard_area, 4)
    # The orchard: rows of fruit trees going back.
    ox0 = lv.left + lv.w * 0.54 if side < 0 else lv.left + 0.5
    ox1 = ox0 + lv.w * 0.44
    oy = lv.near_top
    while oy < lv.far_bottom:
        sc = lv.scale_at(oy)
        xx = ox0 + rng.uniform(0, 2) * sc
        while xx < ox1 - 3 * sc:
            name = rng.choice(["apple-tree", "pear-tree", "oak"])
            on = lv.ground_at(xx + 3 * sc, oy)
            if on is not None:
                lv.put(name, xx + 3 * sc, oy, on=on, scale=sc * rng.uniform(0.85, 1.1))
            xx += rng.uniform(6.5, 8.5) * sc
        oy += rng.uniform(4.5, 6.0) * sc
    # Far farms and the windmill on the hill.
    far_y0 = lv.far_bottom
    lv.scatter(["windmill"], lv.left + 2, lv.left + lv.w - 2, lv.horizon - 2.5, lv.horizon - 0.8, None, 1, size=1.3)
    fill(lv, ["barn", "farmhouse", "cottage", "oak", "apple-tree", "hedge", "stone-house"], far_y0, lv.horizon - 0.5, 0.05)
    # One silo by the farm.
    lv.scatter(["silo"], yard_x0, yard_x1, yard_y1 - 2, yard_y1 - 0.6, yard_area, 1)
    fill(lv, ["fence", "gate", "hedge", "hay-bale", "haystack" if "haystack" in lv.items else "hay-bale", "scarecrow" if "scarecrow" in lv.items else "bush"],
         lv.bottom + 1, lv.horizon - 1, 0.012)
    fill(lv, ["bush", "bush-berries", "rose-bush", "sunflowers", "wildflowers", "poppies", "pumpkin", "pumpkin-big",
              "hay-block", "crate", "apple-crate", "barrel", "sack", "sack-patched", "beehive", "rock", "basket",
              "bucket", "milk-churn", "flower-pot", "bench", "cart"], lv.bottom + 0.5, lv.far_bottom, 0.05)
    lv.veil()


def harbour(lv):
    rng = lv.rng
    lv.horizon = lv.top - max(10.0, lv.h * 0.2)
    lv.far_scale = 0.5
    quay_y = lv.bottom + lv.h * 0.45
    back_y = quay_y + max(7.0, lv.h * 0.14)
    lv.near_top = quay_y
    lv.far_bottom = back_y
    sky_and_horizon(lv, "sky", ["headland", "far-town"])
    sea = lv.stretch("sea", lv.left, lv.left + lv.w, lv.bottom, quay_y, "ground", depth=quay_y + 50)
    water = lv.area(lv.left + 1, lv.left + lv.w - 1, lv.bottom + 0.5, quay_y - 3, "water", sea)
    # The quay: its stone edge over the water, its paving, then the town climbing the hill.
    patches(lv, ["quayside", "quay-stones"], lambda n: "quay", quay_y, back_y, width=(9, 18))
    patches(lv, ["hillside", "gardens", "quay-stones"], lambda n: {"hillside": "hill", "gardens": "garden"}.get(n, "street"), back_y, lv.horizon,
            width=(8, 16), base="hillside")
    wall_h = 2.4 * lv.scale_at(quay_y)
    lv.stretch("quay-wall", lv.left, lv.left + lv.w, quay_y - wall_h, quay_y + 0.3, "ground", depth=quay_y - 0.01)
    # Boats on the water, nearer ones bigger.
    lv.scatter(["fishing-boat", "sailboat", "rowing-boat", "dinghy"], lv.left, lv.left + lv.w, lv.bottom + 1,
               quay_y - 3.5, water, int(lv.w * (quay_y - lv.bottom) / 30) + 4, gap=0.3)
    lv.scatter(["buoy", "buoy-red"], lv.left, lv.left + lv.w, lv.bottom + 1, quay_y - 3, water, 4)
    # A landmark at one end of the quay: the lighthouse, several houses tall.
    end = rng.choice([-1, 1])
    lx = end * (lv.w / 2 - 3)
    on = lv.ground_at(lx, quay_y + 1.5)
    if on:
        lv.put("big-lighthouse", lx, quay_y + 1.5, on=on, scale=lv.scale_at(quay_y) * min(1.0, (lv.top - quay_y - 4) / 22))
    # Warehouses and lofts along the back of the quay, cranes among them.
    x = lv.left + rng.uniform(-1, 1)
    while x < lv.left + lv.w:
        y = back_y - rng.uniform(0.2, 1.2)
        name = rng.choice(["warehouse", "sail-loft", "fish-house", "harbour-office", "blue-house", "crane", "crane-blue", "clock-tower"])
        sc = lv.scale_at(y) * rng.uniform(0.9, 1.1)
        on = lv.ground_at(x + lv.items[name]["w"] * sc / 2, y)
        if on and abs(x - lx) > 4:
            lv.put(name, x + lv.items[name]["w"] * sc / 2, y, on=on, scale=sc)
        x += lv.items[name]["w"] * sc + rng.uniform(0.3, 2.0)
    # The town on the hill behind.
    fill(lv, ["warehouse", "sail-loft", "fish-house", "harbour-office", "blue-house"], back_y + 1, lv.horizon - 0.5, 0.05)
    fill(lv, ["gorse", "rock", "laundry", "bench", "lamp"], back_y + 1, lv.horizon - 0.5, 0.03)
    # Life on the quay.
    fill(lv, ["nets", "nets-brown", "fish-stall", "cafe-table", "bench", "parasol", "parasol-blue", "cart", "lamp",
              "anchor", "life-ring", "laundry"], quay_y + 0.5, back_y - 1.5, 0.03)
    fill(lv, ["crate", "fish-crate", "barrel", "tar-barrel", "rope-coil", "lobster-pot", "sack", "tarpaulin",
              "fish-basket", "lantern", "tackle-box", "flower-pot", "rock", "seaweed-rock"], quay_y + 0.3, back_y - 0.5, 0.09)
    lv.veil()


def oldtown(lv):
    rng = lv.rng
    open_air(lv, 0.18, 9.0, 0.45, ["skyline", "domes"])
    roofs = lv.role("roofpiece")
    y = lv.horizon - 1.0
    rows = []
    while y > lv.bottom - 2:
        rows.append(y)
        y -= lv.items["roof-terracotta"]["h"] * lv.scale_at(y) * rng.uniform(0.5, 0.62)
    tower_row = rows[len(rows) // 2]
    lv.tower_done = False
    tower_x = rng.uniform(lv.left + 4, lv.left + lv.w - 4)
    for row in rows:
        # The street the row of houses stands in, hidden behind the nearer row.
        street = lv.area(lv.left - 5, lv.left + lv.w + 5, row - 0.7 * lv.scale_at(row), row + 0.7 * lv.scale_at(row), "street")
        x = lv.left - rng.uniform(1, 4)
        while x < lv.left + lv.w + 1:
            yy = row + rng.uniform(-0.5, 0.5) * lv.scale_at(row)
            sc = lv.scale_at(yy) * rng.uniform(0.85, 1.12)
            if row == tower_row and abs(x - tower_x) < 4 and not lv.tower_done:
                name = "bell-tower"
                sc *= 1.6
                lv.tower_done = True
            elif rng.random() < 0.07:
                name = rng.choice(["plane-tree", "cypress"])
            else:
                name = rng.choice(roofs)
            item = lv.items[name]
            e = lv.put(name, x + item["w"] * sc / 2, yy, on=street, scale=sc)
            if e is None:
                name = rng.choice(roofs)
                item = lv.items[name]
                e = lv.put(name, x + item["w"] * sc / 2, yy, on=street, scale=sc)
            x += item["w"] * sc * rng.uniform(0.78, 0.95)
    # Life on the roofs: aerials and chimneys on ridges, pots, laundry and tanks on terraces,
    # boxes on sills.
    for s in list(lv.supports):
        if s["area"] or s["owner"] is None:
            continue
        sc = s["owner"]["position"][1]
        scale = lv.scale_at(sc)
        width = s["x1"] - s["x0"]
        kind = s["kind"]
        if kind == "ridge" and rng.random() < 0.45:
            name = rng.choice(["aerial", "aerial-small", "chimney", "chimney-slate"])
        elif kind == "terrace" and rng.random() < 0.8:
            name = rng.choice(["laundry", "water-tank", "lemon-tree-pot", "geranium-pot", "herb-pot", "crate", "bin", "box-hedge"])
        elif kind in ("sill", "dormer") and rng.random() < 0.3:
            name = rng.choice(["window-box", "window-box-red", "geranium-pot"])
        else:
            continue
        item = lv.items[name]
        k = scale * rng.uniform(0.8, 1.0)
        if kind in ("sill", "dormer"):
            k = width / item["w"]
        if item["w"] * k > width:
            continue
        lv.put(name, rng.uniform(s["x0"] + item["w"] * k / 2, s["x1"] - item["w"] * k / 2), s["y"], on=s, scale=k)
    lv.veil()


def indoor_floor(lv, wall_y):
    lv.horizon = wall_y
    lv.far_scale = 1.7
    lv.near_scale = 2.2
    lv.near_top = lv.bottom + (wall_y - lv.bottom) * 0.7
    lv.far_bottom = wall_y + 6.0
    lv.stretch("wall", lv.left, lv.left + lv.w, lv.bottom, lv.top, "sky")
    # The floor in two: the near half, and the far half up to the wall, under the room's middle.
    back = lv.stretch("floor-boards", lv.left, lv.left + lv.w, lv.near_top, wall_y + 0.4, "ground", depth=wall_y, plane="mid")
    front = lv.stretch("floor-boards", lv.left, lv.left + lv.w, lv.bottom, lv.near_top + 0.2, "ground", depth=lv.near_top, flip=True)
    lv.area(lv.left + 0.5, lv.left + lv.w - 0.5, lv.bottom + 0.3, lv.near_top, "floor", front)
    return lv.area(lv.left + 0.5, lv.left + lv.w - 0.5, lv.near_top, wall_y, "floor", back)


def along_wall(lv, floor, names, wall_y, fits=None, sc=None):
    rng = lv.rng
    x = lv.left + rng.uniform(0.3, 1.5)
    sc = lv.far_scale if sc is None else sc
    while x < lv.left + lv.w - 1:
        options = [n for n in names if fits is None or fits(x, lv.items[n], sc)]
        if not options:
            x += 1.5
            continue
        name = rng.choice(options)
        item = lv.items[name]
        k = sc * rng.uniform(0.92, 1.08)
        if x + item["w"] * k > lv.left + lv.w - 0.3:
            break
        lv.put(name, x + item["w"] * k / 2, wall_y - 0.05, on=floor, scale=k)
        x += item["w"] * k + rng.uniform(0.0, 1.2)


def dress(lv, names, kinds, share=0.8, size=0.8):
    """Small things along the surfaces of a kind: jars on shelves, loaves on counters."""
    rng = lv.rng
    for s in [s for s in lv.supports if not s["area"] and s["kind"] in kinds]:
        x = s["x0"] + rng.uniform(0.1, 0.6)
        while x < s["x1"]:
            name = rng.choice(names)
            item = lv.items[name]
            k = size * rng.uniform(0.85, 1.1)
            if s.get("room") is not None:
                k = min(k, s["room"] * 0.85 / item["h"])
            w = item["w"] * k
            if x + w > s["x1"]:
                break
            if rng.random() < share:
                lv.put(name, x + w / 2, s["y"], on=s, scale=k, surfaces=False)
            x += w + rng.uniform(0.05, 0.6)


def wall_shelves(lv, y0, y1, free=None):
    """Shelves hung on the wall at staggered heights and lengths, with what hangs between them."""
    rng = lv.rng
    shelf = lv.items["shelf"]
    walls = lv.role("wall")
    y = y0
    while y < y1:
        x = lv.left + rng.uniform(0.5, 3)
        while x < lv.left + lv.w - 4:
            length = min(rng.uniform(6, 11), lv.left + lv.w - 1 - x)
            hy = y + rng.uniform(-0.8, 0.8)
            if free is None or free(x, x + length, hy + 2.5):
                e = lv.put("shelf", x + length / 2, hy - shelf["h"] * 1.5, "back", scale=[length / shelf["w"], 1.5],
                           flip=False, fixed=True, surfaces=False, depth=lv.horizon + 5)
                lv.line(x + 0.3, x + length - 0.3, hy, "shelf", e)
            gap = rng.uniform(1.5, 4.5)
            name = rng.choice(walls)
            item = lv.items[name]
            if gap > item["w"] * 1.6 + 0.4 and (free is None or free(x + length, x + length + gap, hy + 3)):
                lv.put(name, x + length + gap / 2, hy + rng.uniform(0.4, 1.4), "back", flip=False, fixed=True, scale=1.6,
                       surfaces=False, depth=lv.horizon + 5)
            x += length + gap
        y += rng.uniform(4.2, 5.0)


def beams(lv, ys, name):
    item = lv.items[name]
    out = []
    for y in ys:
        e = lv.stretch(name, lv.left, lv.left + lv.w, y - item["h"], y, "back", depth=lv.horizon + 4)
        out.append(lv.line(lv.left + 1, lv.left + lv.w - 1, y, "beam", e))
    return out


def kitchen(lv):
    wall_y = lv.bottom + lv.h * 0.42
    floor = indoor_floor(lv, wall_y)
    along_wall(lv, floor, ["counter", "counter-wood", "counter-cream", "bread-oven", "dresser-plates",
                           "pantry-shelves", "stove", "cupboard"], wall_y)
    top_beam = lv.top - 2.5
    beam_ys = [top_beam] + [y for y in (wall_y + 17, wall_y + 33) if y < top_beam - 8]
    lofts = beams(lv, beam_ys, "ceiling-beam")
    # Below the ceiling, lofts on the lower beams hold the pantry's stores.
    for loft in lofts[1:]:
        along_wall(lv, loft, ["pantry-shelves", "dresser-plates", "cupboard", "flour-sack", "barrel", "crate-apples"],
                   loft["y"] + 0.05, sc=1.3)
    wall_shelves(lv, wall_y + 7.5, top_beam - 3)
    dress(lv, ["loaf", "baguettes", "round-loaf", "jar-jam", "jar-honey", "jar-flour", "tin", "teapot", "fruit-bowl",
               "mixing-bowl", "copper-pan", "dough-bowl", "cake", "milk-bottle", "egg-basket"], ("counter", "ledge", "top"), 0.8, 1.3)
    dress(lv, ["jar-jam", "jar-honey", "jar-pickles", "jar-flour", "tin", "milk-bottle", "oil-bottle", "teapot-red",
               "cookbooks", "round-loaf"], ("shelf", "plates"), 0.85, 1.15)
    # The room: the big table with its dough in the middle, chairs, sacks and baskets in front.
    for _ in range(max(1, int(lv.w / 24))):
        lv.scatter(["big-table", "table", "work-table"], lv.left + 2, lv.left + lv.w - 2, lv.near_top, wall_y - 1.5, floor, 1, gap=1.0)
    fill(lv, ["chair", "stool", "barrel", "herb-pot", "basket-veg"], lv.near_top - 2, wall_y - 1, 0.04)
    fill(lv, ["flour-sack", "flour-sack-small", "crate-apples", "basket-bread", "basket-veg", "barrel", "chair", "stool"],
         lv.bottom + 0.5, lv.near_top + 1, 0.06)
    dress(lv, ["dough-bowl", "loaf", "round-loaf", "baguettes", "fruit-bowl", "mixing-bowl", "egg-basket"], ("table",), 0.7, 1.4)
    lv.veil(lv.top)


def attic(lv):
    wall_y = lv.bottom + lv.h * 0.4
    floor = indoor_floor(lv, wall_y)
    knee = lv.top - 0.72 * lv.h

    def half_free(y):
        return lv.w / 2 if y < knee else lv.w / 2 * (1 - (y - knee) / (lv.top - knee))

    def fits(x, item, sc):
        top = wall_y + item["h"] * sc
        hw = half_free(top) - 0.5
        return -hw <= x and x + item["w"] * sc <= hw

    along_wall(lv, floor, ["tall-bookcase", "low-bookcase", "wardrobe", "chest-of-drawers", "grandfather-clock",
                           "bookcase"], wall_y, fits)
    ys = [y for y in (wall_y + 16, wall_y + 32, wall_y + 48) if y < lv.top - 9]
    for y in ys:
        e = lv.stretch("attic-beam", -half_free(y), half_free(y), y - lv.items["attic-beam"]["h"] * 1.5, y, "back", depth=lv.horizon + 4)
        beam = lv.line(-half_free(y) + 1.5, half_free(y) - 1.5, y, "beam", e)
        # Things stored up on the tie-beams, as attics keep them.
        along_wall(lv, beam, ["trunk", "suitcase", "box", "box-labelled", "hat-box", "book-stack", "sea-chest", "lantern"],
                   y + 0.05, fits=lambda x, item, sc, y=y: -half_free(y + item["h"] * sc) + 1 <= x and x + item["w"] * sc <= half_free(y + item["h"] * sc) - 1,
                   sc=1.3)
    wall_shelves(lv, wall_y + 13, lv.top - 8, free=lambda x0, x1, y: -half_free(y) + 0.5 < x0 and x1 < half_free(y) - 0.5)
    dress(lv, ["books", "books-few", "candle-jar", "button-jar", "ink-bottle", "lantern", "gramophone", "typewriter",
               "toy-box"], ("shelf", "top", "lid"), 0.85, 1.15)
    fill(lv, ["armchair", "armchair-green", "rocking-chair", "trunk", "sea-chest", "globe", "reading-lamp", "desk",
              "dress-form", "rocking-horse"], lv.near_top - 2, wall_y - 1, 0.035)
    fill(lv, ["suitcase", "suitcase-blue", "hat-box", "box", "box-labelled", "book-stack", "blanket-pile", "cushion-pile",
              "sewing-basket", "fern", "rolled-carpet", "trunk"], lv.bottom + 0.5, lv.near_top + 1, 0.06)
    dress(lv, ["books", "candle-jar", "ink-bottle", "typewriter", "lantern"], ("table", "seat"), 0.5, 1.3)
    lv.veil(lv.top)


def winter(lv):
    rng = lv.rng
    open_air(lv, 0.2, 10.0, 0.5, ["snowy-hills", "town"])
    # The square: one sweep of snow from the front to the houses.
    snow = lv.stretch("square-snow", lv.left, lv.left + lv.w, lv.bottom, lv.horizon + 0.5, "ground", depth=lv.horizon + 30, plane="")
    lv.area(lv.left + 0.3, lv.left + lv.w - 0.3, lv.bottom + 0.2, lv.horizon - 0.2, "square", snow)
    # Cobbles where feet have cleared the snow, round the middle of the square.
    for _ in range(int(lv.w / 9)):
        y = rng.uniform(lv.bottom + 2, lv.far_bottom)
        sc = lv.scale_at(y)
        x = rng.uniform(lv.left + 2, lv.left + lv.w - 2)
        lv.stretch("square-cobbles", x - 3 * sc, x + 3 * sc, y, y + 1.2 * sc, "ground", depth=y + 1.2 * sc)
    # Houses and the clock tower round the far side of the square.
    x = lv.left - rng.uniform(0, 2)
    while x < lv.left + lv.w:
        y = lv.far_bottom + rng.uniform(0, 2)
        name = rng.choice(["chalet", "timber-house", "red-house", "clock-tower", "fir", "chalet"])
        sc = lv.scale_at(y)
        on = lv.ground_at(x + lv.items[name]["w"] * sc / 2, y)
        if on:
            lv.put(name, x + lv.items[name]["w"] * sc / 2, y, on=on, scale=sc)
        x += lv.items[name]["w"] * sc * 0.95
    fill(lv, ["chalet", "timber-house", "red-house", "fir"], lv.far_bottom + 2, lv.horizon - 0.5, 0.05)
    # The skating pond in the middle of the square, the market tree beside it.
    py = lv.near_top - 1
    pw = min(14.0, lv.w * 0.4)
    px = rng.uniform(-lv.w * 0.15, lv.w * 0.15)
    item = lv.items["skating-pond"]
    pond = lv.put("skating-pond", px, py, "ground", scale=[pw / item["w"], pw * 0.4 / item["h"]], fixed=True,
                  surfaces=False, check_look=False, depth=py + pw * 0.4)
    lv.pond(pond)
    lv.area(px - pw * 0.3, px + pw * 0.3, py + pw * 0.08, py + pw * 0.28, "ice", pond)
    lv.scatter(["market-tree"], px + pw * 0.5, px + pw * 0.5 + 5, py + pw * 0.3, py + pw * 0.4 + 1, None, 1, size=1.3)
    # Stalls round the square: a row at the back, more down the sides.
    stalls = ["stall-red", "stall-green", "toy-stall", "hot-drinks"]
    lv.scatter(stalls, lv.left, lv.left + lv.w, lv.near_top + 3, lv.far_bottom - 1, None, max(4, int(lv.w / 4)), size=1.3, gap=0.3)
    lv.scatter(stalls, lv.left, lv.left + lv.w, lv.bottom + 2, lv.near_top - 2, None, max(3, int(lv.w / 7)), size=1.3, gap=0.3)
    # Lamps with lights strung between them.
    lamps = lv.scatter(["lamp"], lv.left + 1, lv.left + lv.w - 1, lv.near_top, lv.far_bottom, None, max(3, int(lv.w / 7)))
    lamps.sort(key=lambda e: e["position"][0])
    for a, b in zip(lamps, lamps[1:]):
        (ax, ay), (bx, by) = a["position"], b["position"]
        if 3 < bx - ax < 14 and abs(ay - by) < 4:
            top_a = ay + lv.items["lamp"]["h"] * a["scale"] * 0.85
            top_b = by + lv.items["lamp"]["h"] * b["scale"] * 0.85
            name = rng.choice(["string-lights", "string-lights-warm"])
            it = lv.items[name]
            lv.put(name, (ax + bx) / 2, min(top_a, top_b) - it["h"] * 0.6, "middle", scale=[(bx - ax) / it["w"], 0.8],
                   fixed=True, surfaces=False, check_look=False, depth=min(ay, by) - 0.01, flip=False)
    fill(lv, ["snowman", "snowman-green", "bench", "sled", "sled-blue", "horse-cart", "brazier", "mailbox", "fir-small"],
         lv.bottom + 0.5, lv.far_bottom, 0.02)
    fill(lv, ["snow-drift", "snow-drift-small", "gift-red", "gift-green", "gift-blue", "crate", "firewood", "barrel",
              "sack", "snowy-bush", "wreath-crate", "lantern", "knitted-hats"], lv.bottom + 0.5, lv.far_bottom, 0.1)
    dress(lv, ["mug-tray", "gingerbread", "candle-jar", "knitted-hats", "lantern"], ("counter",), 0.5, 0.7)
    lv.veil()


LAYOUTS = {"meadow": meadow, "harbour": harbour, "oldtown": oldtown, "kitchen": kitchen, "attic": attic, "winter": winter}
