#!/usr/bin/python3
"""Generates the level files and the themes list.

  content/themes.json
  content/levels/t<theme>_l<level>.json     6 themes x 5 levels

Each level: 30-80 hidden objects in 6+ kinds (3-8 objects per kind), spread over the
segment grid of the map, no two objects of a kind near each other, all inside the map and
clear of the HUD strips at the top and bottom of the screen; dense decoy clutter (other
pictures of the theme, same scale) everywhere, with pictures that look like a hidden object
(colour and shape) placed around it; some hidden objects partly covered (never more than
COVER_MAX of their opaque pixels, never at their centre), some tinted towards the place's
shade, and the sorting orders chosen so that the topmost picture at every hidden object's
centre is the object itself.  A few coins lie on the map, above the clutter.

Difficulty grows through the game: `difficulty(theme, level)` runs from 0 (the first level:
few kinds, large upright objects, little cover) to 1 (the last level of the last theme:
many kinds, objects at the clutter's own scale and angles, covered, tinted, camouflaged),
rising within a theme and starting higher in each later theme.

Usage: /usr/bin/python3 tools/make_levels.py --seed N [--content content]
Deterministic for a given seed and atlas.  The format is described in docs/content.md.
"""
import argparse
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_catalogue import OBJECTS, THEMES, tint_name  # noqa: E402
from level_geometry import Atlas, Masks, bounding_radius, rotated_half_extents  # noqa: E402

# --- map and camera -------------------------------------------------------------------
MAP_W, MAP_H = 20.0, 30.0
MAP_PPU = 80                # the map pictures are 1600 x 2400 px
RECT = {"x": -MAP_W / 2, "y": -MAP_H / 2, "w": MAP_W, "h": MAP_H}
# The zoom handler pinches within [maxSize / 2, maxSize] and starts every level at maxSize,
# so maxSize is the only camera value a level carries.
CAMERA = {"maxSize": 7.0}
SEGMENTS = {"columns": 4, "rows": 6}
LEVELS_PER_THEME = 5

# --- hidden objects ---------------------------------------------------------------------
# Margins (units) between a hidden object's centre and the map edge: the item panel covers
# the bottom of the screen and the title/booster bar the top, also when the camera is
# pinned to an edge.
MARGIN_SIDE, MARGIN_TOP, MARGIN_BOTTOM = 0.9, 1.5, 2.2
HIDDEN_SPACING = 1.8        # centre distance between any two hidden objects (they never overlap)
SAME_KIND_SPACING = 3.2     # centre distance between two hidden objects of one kind
MIN_TAP_PX = 52             # smallest side of a hidden object, atlas px at its scale (0.52 units)
COVER_MAX = 0.30            # most of a hidden object's opaque pixels that clutter may cover
CENTRE_RADIUS = 0.2         # units around the centre that stay uncovered

# --- decoys -------------------------------------------------------------------------------
DECOY_SCALE = (0.82, 1.12)
DECOY_EDGE = 0.2            # decoy centres stay this far inside the map
DECOY_CLEAR = 0.42          # no decoy centre this close to a hidden object's centre
CAMOUFLAGE_RADIUS = 1.7     # decoys this close to a hidden object often look like it
LOOKALIKES = 6              # the pictures most like a hidden object that camouflage it

# --- coins --------------------------------------------------------------------------------
COIN_CLEAR = 1.2            # a coin's centre keeps this far from every hidden object's centre
COIN_SPACING = 4.0          # and from the other coins

# The places of each theme, in level order (the map of level L of theme T is MAPS[(T, L)]).
PLACES = [
    ["Kitchen", "Pantry", "Dining table", "Bakery", "Scullery"],
    ["Lawn", "Orchard", "Vegetable patch", "Greenhouse", "Patio"],
    ["Workshop", "Tool shed", "Garage", "Carpenter's bench", "Basement"],
    ["Beach", "Pier", "Quay", "Rock pools", "Boat deck"],
    ["Attic", "Box room", "Old study", "Sewing room", "Music room"],
    ["Fruit stall", "Flower market", "Bazaar", "Baker's stall", "Fish market"],
]
REWARDS = [80, 90, 100, 110, 120]
BASE_SETTINGS = {"MaxCountOnField": 5, "MaxCountAtSegment": 2, "MinCountSegment": 1, "Reward": 80,
                 "Currency": "Coins"}


def lerp(a, b, t):
    return a + (b - a) * t


def difficulty(theme, level):
    """0 for the game's first level, 1 for the last one; rises by one step per level within a
    theme and per theme, so theme T starts where theme T-1's second level was."""
    return (theme + level) / (len(THEMES) - 1 + LEVELS_PER_THEME - 1)


def knobs(d):
    """Everything a level's difficulty d (0..1) sets."""
    return {
        "kinds": round(lerp(6, 10, d)),
        "objects": round(lerp(30, 70, d)),
        "scale": (lerp(1.2, 0.84, d), lerp(1.35, 1.1, d)),   # hidden objects: large at first, then like clutter
        "rotation": round(lerp(15, 60, d)),                   # +- degrees (the clutter turns up to 60)
        # hidden objects' sorting orders among the clutter's 10..990: on top of nearly all of it at
        # first, in the middle of the pile later
        "hidden_order": (round(lerp(900, 300, d)), round(lerp(990, 700, d))),
        "cover_share": lerp(0.15, 0.9, d),                    # objects partly covered on purpose
        "cover_wanted": (lerp(0.04, 0.12, d), lerp(0.10, 0.28, d)),
        "camouflage": lerp(0.25, 0.75, d),                    # share of nearby clutter that looks alike
        "tint_share": lerp(0.0, 0.45, d),                     # of the objects of a kind that can be tinted
        "tinted_kinds": round(lerp(0, 4, d)),                 # kinds chosen among those that can be
        "decoy_spacing": lerp(0.62, 0.52, d),                 # Poisson-disc distance of the clutter
        "max_on_field": round(lerp(8, 12, d)),
        "coins": 2 + round(2 * d),
        "coin_amount": 5 + 5 * round(d),
    }


BY_NAME = {o["name"]: o for o in OBJECTS}


def r2(v):
    return round(v + 0.0, 2)


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


# ------------------------------------------------------------------------------------
# choosing kinds
# ------------------------------------------------------------------------------------
def hideable(atlas, theme, largest_scale):
    """The theme's pictures that can be hidden and still meet the tap target at largest_scale."""
    out = []
    for o in OBJECTS:
        if theme not in o["themes"] or not o["hide"]:
            continue
        s = atlas.sprites[o["name"]]
        if MIN_TAP_PX / min(s["w"], s["h"]) <= largest_scale + 0.08:
            out.append(o["name"])
    return out


def choose_kinds(rng, atlas, theme, count, usage, largest_scale, tinted_wanted):
    """Kinds for one level: one per look-alike group, least used in the theme first, the first
    `tinted_wanted` of them among the pictures that come tinted."""
    names = hideable(atlas, theme, largest_scale)
    rng.shuffle(names)
    names.sort(key=lambda n: usage.get(n, 0))
    tintable = set(THEMES[theme]["tinted"])
    kinds, groups = [], set()
    for n in [n for n in names if n in tintable][:tinted_wanted * 2] + names:
        g = BY_NAME[n]["group"]
        if g in groups or (len(kinds) < tinted_wanted and n not in tintable):
            continue
        kinds.append(n)
        groups.add(g)
        if len(kinds) == count:
            break
    if len(kinds) < count:
        raise SystemExit(f"make_levels: theme {theme} has only {len(kinds)} usable kinds")
    for n in kinds:
        usage[n] = usage.get(n, 0) + 1
    return kinds


def split_counts(rng, total, kinds):
    """Objects per kind, each 3..8, summing to total."""
    k = len(kinds)
    if not 3 * k <= total <= 8 * k:
        raise SystemExit("make_levels: impossible object count")
    counts = [total // k] * k
    for i in rng.sample(range(k), total % k):
        counts[i] += 1
    for _ in range(k * 2):       # some variety: move one object between two kinds
        a, b = rng.sample(range(k), 2)
        if counts[a] > 3 and counts[b] < 8:
            counts[a] -= 1
            counts[b] += 1
    return dict(zip(kinds, counts))


# ------------------------------------------------------------------------------------
# hidden objects
# ------------------------------------------------------------------------------------
def place_hidden_positions(rng, total):
    """Spread over the segment grid: every cell gets its share (plus or minus one)."""
    cols, rows = SEGMENTS["columns"], SEGMENTS["rows"]
    cw, ch = MAP_W / cols, MAP_H / rows
    cells = [(i, j) for i in range(cols) for j in range(rows)]
    quota = {c: total // len(cells) for c in cells}
    for c in rng.sample(cells, total % len(cells)):
        quota[c] += 1
    xmin, xmax = RECT["x"] + MARGIN_SIDE, RECT["x"] + MAP_W - MARGIN_SIDE
    ymin, ymax = RECT["y"] + MARGIN_BOTTOM, RECT["y"] + MAP_H - MARGIN_TOP
    points = []
    for c in cells:
        i, j = c                       # column from the left, row from the top
        x0 = RECT["x"] + i * cw
        y1 = RECT["y"] + MAP_H - j * ch
        y0 = y1 - ch
        placed = 0
        for _ in range(4000):
            if placed == quota[c]:
                break
            x = rng.uniform(max(x0 + 0.1, xmin), min(x0 + cw - 0.1, xmax))
            y = rng.uniform(max(y0 + 0.1, ymin), min(y1 - 0.1, ymax))
            if all(dist((x, y), p) >= HIDDEN_SPACING for p in points):
                points.append((r2(x), r2(y)))
                placed += 1
        if placed < quota[c]:
            return None
    return points


def assign_kinds(rng, points, counts):
    """Greedy: each kind takes, in turn, a free point far from its own earlier points."""
    free = list(points)
    rng.shuffle(free)
    taken = {k: [] for k in counts}
    left = dict(counts)
    order = list(counts)
    while any(left.values()):
        for k in order:
            if not left[k]:
                continue
            if not taken[k]:
                p = free[0]
            else:
                scored = sorted(free, key=lambda q: -min(dist(q, t) for t in taken[k]))
                p = rng.choice(scored[:3])
            free.remove(p)
            taken[k].append(p)
            left[k] -= 1
    for k, pts in taken.items():
        for a in range(len(pts)):
            for b in range(a + 1, len(pts)):
                if dist(pts[a], pts[b]) < SAME_KIND_SPACING:
                    return None
    return taken


def make_hidden(rng, atlas, theme, level, taken, k):
    tintable = set(THEMES[theme]["tinted"])
    objects = []
    for kind, pts in taken.items():
        s = atlas.sprites[kind]
        low = max(k["scale"][0], MIN_TAP_PX / min(s["w"], s["h"]))
        high = max(low, k["scale"][1])
        for n, (x, y) in enumerate(pts, 1):
            scale = r2(rng.uniform(low, high))
            if min(s["w"], s["h"]) * scale < MIN_TAP_PX:
                scale = r2(scale + 0.01)
            rot = rng.randint(-k["rotation"], k["rotation"])
            w, h = atlas.size_units(kind, scale)
            hw, hh = rotated_half_extents(w, h, rot)
            x = min(max(x, RECT["x"] + hw + 0.1), RECT["x"] + MAP_W - hw - 0.1)
            y = min(max(y, RECT["y"] + hh + 0.1), RECT["y"] + MAP_H - hh - 0.1)
            # some take on the colour of the place's shadows (the panel still shows the plain picture)
            picture = tint_name(kind, theme) if kind in tintable and rng.random() < k["tint_share"] else kind
            objects.append({"id": f"t{theme}l{level}_{kind}_{n}", "kind": kind, "picture": picture,
                            "position": [r2(x), r2(y)], "scale": scale, "rotation": rot,
                            "order": rng.randint(*k["hidden_order"])})
    return objects


# ------------------------------------------------------------------------------------
# decoys
# ------------------------------------------------------------------------------------
def poisson(rng, x0, y0, x1, y1, r, k=20):
    """Bridson's Poisson-disc sampling."""
    cell = r / math.sqrt(2)
    gw, gh = int((x1 - x0) / cell) + 1, int((y1 - y0) / cell) + 1
    grid = [[None] * gh for _ in range(gw)]
    first = (rng.uniform(x0, x1), rng.uniform(y0, y1))
    pts, active = [first], [first]
    grid[int((first[0] - x0) / cell)][int((first[1] - y0) / cell)] = first
    while active:
        i = rng.randrange(len(active))
        px, py = active[i]
        for _ in range(k):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(r, 2 * r)
            q = (px + d * math.cos(a), py + d * math.sin(a))
            if not (x0 <= q[0] < x1 and y0 <= q[1] < y1):
                continue
            gx, gy = int((q[0] - x0) / cell), int((q[1] - y0) / cell)
            ok = True
            for ix in range(max(0, gx - 2), min(gw, gx + 3)):
                for iy in range(max(0, gy - 2), min(gh, gy + 3)):
                    o = grid[ix][iy]
                    if o is not None and dist(o, q) < r:
                        ok = False
                        break
                if not ok:
                    break
            if ok:
                pts.append(q)
                active.append(q)
                grid[gx][gy] = q
                break
        else:
            active.pop(i)
    return pts


def decoy_pool(theme, kinds):
    groups = {BY_NAME[k]["group"] for k in kinds}
    return [o["name"] for o in OBJECTS
            if theme in o["themes"] and o["name"] not in kinds and o["group"] not in groups]


def make_decoys(rng, atlas, theme, hidden, kinds, k):
    pool = decoy_pool(theme, kinds)
    pts = poisson(rng, RECT["x"] + DECOY_EDGE, RECT["y"] + DECOY_EDGE,
                  RECT["x"] + MAP_W - DECOY_EDGE, RECT["y"] + MAP_H - DECOY_EDGE, k["decoy_spacing"])
    pts.sort(key=lambda p: (round(p[1], 3), round(p[0], 3)))
    decoys = []
    lookalikes = {}
    # a coarse grid of placed decoys to avoid one picture twice side by side
    placed = {}

    def neighbours(p, radius):
        gx, gy = int(p[0] // 1.5), int(p[1] // 1.5)
        for ix in (gx - 1, gx, gx + 1):
            for iy in (gy - 1, gy, gy + 1):
                for d in placed.get((ix, iy), ()):
                    if dist(d["position"], p) < radius:
                        yield d

    for p in pts:
        close = [h for h in hidden if dist(h["position"], p) < CAMOUFLAGE_RADIUS]
        if any(dist(h["position"], p) < DECOY_CLEAR for h in close):
            continue
        choices = pool
        if close and rng.random() < k["camouflage"]:
            # camouflage: pictures of another group that look like the nearest hidden object
            h = min(close, key=lambda hh: dist(hh["position"], p))
            key = h["picture"]
            if key not in lookalikes:
                lookalikes[key] = sorted(pool, key=lambda n: (atlas.likeness(n, key), n))[:LOOKALIKES]
            choices = lookalikes[key]
        around = {d["picture"] for d in neighbours(p, 1.4)}
        pic = None
        for _ in range(8):
            pic = rng.choice(choices)
            if pic not in around:
                break
        rot = rng.randint(-60, 60) if rng.random() < 0.85 else rng.randint(-180, 179)
        d = {"picture": pic, "position": [r2(p[0]), r2(p[1])], "scale": r2(rng.uniform(*DECOY_SCALE)),
             "rotation": rot, "order": rng.randint(10, 990)}
        decoys.append(d)
        placed.setdefault((int(p[0] // 1.5), int(p[1] // 1.5)), []).append(d)
    return decoys


# ------------------------------------------------------------------------------------
# covering and sorting orders
# ------------------------------------------------------------------------------------
def overlapping(atlas, target, items):
    r = bounding_radius(atlas, target)
    return [d for d in items if dist(d["position"], target["position"]) < r + bounding_radius(atlas, d)]


def cover_piece(rng, atlas, masks, h, above, wanted, pictures):
    """A new decoy laid over one side of h: slid in from outside along a random direction
    until it hides about `wanted` of h (with what already lies above it), stopping before it
    reaches the centre.  None when no position helps enough."""
    d = {"picture": rng.choice(pictures), "position": list(h["position"]), "scale": r2(rng.uniform(*DECOY_SCALE)),
         "rotation": rng.randint(-60, 60), "order": h["order"] + rng.randint(1, 40)}
    a = rng.uniform(0, 2 * math.pi)
    base = masks.coverage(h, above)
    best, best_cov = None, base
    r = bounding_radius(atlas, h) + bounding_radius(atlas, d)
    while r > 0.25:
        x, y = h["position"][0] + r * math.cos(a), h["position"][1] + r * math.sin(a)
        if not (RECT["x"] + DECOY_EDGE <= x <= RECT["x"] + MAP_W - DECOY_EDGE and
                RECT["y"] + DECOY_EDGE <= y <= RECT["y"] + MAP_H - DECOY_EDGE):
            return None
        d["position"] = [r2(x), r2(y)]
        if masks.covers_centre(h, d, CENTRE_RADIUS):
            break
        cov = masks.coverage(h, above + [d])
        if cov > wanted:
            break
        best, best_cov = list(d["position"]), cov
        r -= 0.06
    if best is None or best_cov - base < 0.02:
        return None
    d["position"] = best
    return d


def clear_centres(rng, masks, hidden, near):
    """Lowers every decoy drawn over a hidden object's centre below that object."""
    for h in hidden:
        for d in near[h["id"]]:
            if d["order"] > h["order"] and masks.covers_centre(h, d, CENTRE_RADIUS):
                d["order"] = h["order"] - rng.randint(1, 40)


def arrange_orders(rng, atlas, masks, hidden, decoys, k, pool):
    near = {h["id"]: overlapping(atlas, h, decoys) for h in hidden}
    # the clutter that would have to go below a centre anyway does not count as cover
    clear_centres(rng, masks, hidden, near)
    # A: some hidden objects get partly covered on purpose: first by raising clutter that
    # already overlaps an edge, then by sliding more clutter over one side
    for h in rng.sample(hidden, len(hidden)):
        if rng.random() >= k["cover_share"]:
            continue
        wanted = rng.uniform(*k["cover_wanted"])
        cands = [d for d in near[h["id"]] if d["order"] < h["order"]
                 and not masks.covers_centre(h, d, CENTRE_RADIUS)]
        rng.shuffle(cands)
        above = [d for d in near[h["id"]] if d["order"] > h["order"]]
        cov = masks.coverage(h, above)
        for d in cands:
            if cov >= wanted * 0.75:
                break
            trial = masks.coverage(h, above + [d])
            if trial <= wanted:
                d["order"] = h["order"] + rng.randint(1, 40)
                above.append(d)
                cov = trial
        for _ in range(8):
            if cov >= wanted * 0.8:
                break
            piece = cover_piece(rng, atlas, masks, h, above, wanted, pool)
            if piece is None:
                continue
            decoys.append(piece)
            for other in hidden:
                if dist(other["position"], piece["position"]) < bounding_radius(atlas, other) + \
                        bounding_radius(atlas, piece):
                    near[other["id"]].append(piece)
            above.append(piece)
            cov = masks.coverage(h, above)
    # B: nothing above a hidden object's centre, and at most COVER_MAX covered.
    # Only lowers decoys, so a fixed object stays fixed while the others are fixed.
    for h in hidden:
        above = [d for d in near[h["id"]] if d["order"] > h["order"]]
        for d in list(above):
            if masks.covers_centre(h, d, CENTRE_RADIUS):
                d["order"] = min(d["order"], h["order"] - rng.randint(1, 40))
                above.remove(d)
        while above and masks.coverage(h, above) > COVER_MAX:
            worst = max(above, key=lambda d: masks.share(h, d))
            worst["order"] = min(worst["order"], h["order"] - rng.randint(1, 40))
            above.remove(worst)
    # unique orders, from 10 upwards, ties resolved in favour of hidden objects
    items = [(d["order"], 0, i, d) for i, d in enumerate(decoys)] + \
            [(h["order"], 1, i, h) for i, h in enumerate(hidden)]
    items.sort(key=lambda t: t[:3])
    for rank, (_, _, _, it) in enumerate(items):
        it["order"] = 10 + rank


# ------------------------------------------------------------------------------------
# coins
# ------------------------------------------------------------------------------------
def place_coins(rng, theme, level, hidden, k):
    """A few piles of coins clear of the hidden objects and of each other; from a theme's third
    level on, every other level also has a pile paid for a rewarded video."""
    xmin, xmax = RECT["x"] + MARGIN_SIDE, RECT["x"] + MAP_W - MARGIN_SIDE
    ymin, ymax = RECT["y"] + MARGIN_BOTTOM, RECT["y"] + MAP_H - MARGIN_TOP
    wanted = [(f"t{theme}l{level}_coin_{n}", k["coin_amount"], False) for n in range(1, k["coins"] + 1)]
    if level >= 2 and level % 2 == 0:
        wanted.append((f"t{theme}l{level}_coinrv_1", 50, True))
    coins = []
    for cid, amount, rv in wanted:
        for _ in range(2000):
            p = (r2(rng.uniform(xmin, xmax)), r2(rng.uniform(ymin, ymax)))
            if all(dist(p, h["position"]) >= COIN_CLEAR for h in hidden) and \
               all(dist(p, c["position"]) >= COIN_SPACING for c in coins):
                break
        else:
            raise SystemExit(f"make_levels: no room for coin {cid}")
        c = {"id": cid, "position": list(p), "amount": amount}
        if rv:
            c["rv"] = True
        coins.append(c)
    return coins


# ------------------------------------------------------------------------------------
def generate_level(seed, atlas, theme, level, usage):
    k = knobs(difficulty(theme, level))
    rng = random.Random(seed * 7919 + theme * 101 + level)
    kinds = choose_kinds(rng, atlas, theme, k["kinds"], usage, k["scale"][1], k["tinted_kinds"])
    counts = split_counts(rng, k["objects"], kinds)
    taken = None
    for _ in range(200):
        points = place_hidden_positions(rng, k["objects"])
        if points is None:
            continue
        taken = assign_kinds(rng, points, counts)
        if taken is not None:
            break
    if taken is None:
        raise SystemExit(f"make_levels: could not spread the objects of t{theme}_l{level}")
    hidden = make_hidden(rng, atlas, theme, level, taken, k)
    decoys = make_decoys(rng, atlas, theme, hidden, kinds, k)
    masks = Masks(atlas, RECT)
    arrange_orders(rng, atlas, masks, hidden, decoys, k, decoy_pool(theme, kinds))
    coins = place_coins(rng, theme, level, hidden, k)
    s = dict(BASE_SETTINGS)
    s.update({"MaxCountOnField": k["max_on_field"], "Reward": REWARDS[level]})
    doc = {
        "name": PLACES[theme][level],
        "theme": theme,
        "level": level,
        "map": {"picture": f"art/maps/t{theme}_l{level}.jpg", "pixelsPerUnit": MAP_PPU, "rect": dict(RECT)},
        "movementArea": {"leftBottom": [RECT["x"], RECT["y"]], "rightTop": [RECT["x"] + MAP_W, RECT["y"] + MAP_H]},
        "camera": dict(CAMERA),
        "segments": dict(SEGMENTS),
        "settings": s,
        "kinds": [{"Name": BY_NAME[kk]["label"], "Icon": kk} for kk in kinds],
        "objects": sorted(hidden, key=lambda h: (kinds.index(h["kind"]), h["id"])),
        "decoys": sorted(decoys, key=lambda d: d["order"]),
    }
    doc["coins"] = coins
    return doc


def clean_number(v):
    if isinstance(v, float) and v.is_integer():
        return int(v)
    return v


def dump_level(doc):
    """Readable JSON: one hidden object or decoy per line."""
    def one(v):
        return json.dumps(v, separators=(", ", ": "))

    def norm(v):
        if isinstance(v, dict):
            return {k: norm(x) for k, x in v.items()}
        if isinstance(v, list):
            return [norm(x) for x in v]
        return clean_number(v)

    doc = norm(doc)
    lines = ["{"]
    keys = list(doc)
    for i, k in enumerate(keys):
        comma = "," if i + 1 < len(keys) else ""
        v = doc[k]
        if k in ("kinds", "objects", "decoys", "coins"):
            lines.append(f'  "{k}": [')
            for j, it in enumerate(v):
                lines.append("    " + one(it) + ("," if j + 1 < len(v) else ""))
            lines.append("  ]" + comma)
        else:
            lines.append(f'  "{k}": {one(v)}{comma}')
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--content", default=os.path.join(os.path.dirname(__file__), "..", "content"))
    ap.add_argument("--only", default=None, help="write one level, e.g. t0_l1 (others still drawn for ids)")
    args = ap.parse_args()
    atlas = Atlas(os.path.join(args.content, "art"))
    lvl_dir = os.path.join(args.content, "levels")
    os.makedirs(lvl_dir, exist_ok=True)
    themes = []
    for t, theme in enumerate(THEMES):
        usage = {}
        files = []
        for lv in range(LEVELS_PER_THEME):
            name = f"t{t}_l{lv}"
            files.append(f"levels/{name}.json")
            if args.only and args.only != name:
                k = knobs(difficulty(t, lv))
                choose_kinds(random.Random(args.seed * 7919 + t * 101 + lv), atlas, t, k["kinds"], usage, k["scale"][1],
                             k["tinted_kinds"])
                continue
            doc = generate_level(args.seed, atlas, t, lv, usage)
            with open(os.path.join(lvl_dir, name + ".json"), "w") as f:
                f.write(dump_level(doc))
            print(f"make_levels: {name}.json {doc['name']}: {len(doc['objects'])} objects in "
                  f"{len(doc['kinds'])} kinds, {len(doc['decoys'])} decoys")
        files += theme.get("extraLevels", [])      # hand-made level files, kept as they are
        themes.append({"name": theme["name"], "preview": f"art/ui/preview_t{t}.png",
                       "NextThemeUnlocksAfter": theme["NextThemeUnlocksAfter"], "levels": files})
    with open(os.path.join(args.content, "themes.json"), "w") as f:
        json.dump({"themes": themes}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
