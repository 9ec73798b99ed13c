#!/usr/bin/python3
"""Checks the shipped levels against the design rules listed in docs/content.md.

The game's own `hog --validate-content` checks syntax, fields, ids, pictures and bounds;
this tool adds the design rules that need the pictures' pixels: the topmost picture at each
hidden object's centre is the object, clutter covers at most a third of it, it meets the
tap target at the closest zoom, clutter surrounds it, objects of a kind do not touch, coins
lie clear of the objects and the HUD, and the difficulty rises through the game.

Usage: /usr/bin/python3 tools/check_levels.py [--content content] [--stats | --table]
  --stats   one line of figures per level
  --table   the same figures as a Markdown table
Prints one line per problem ("file: field: message") and exits 1 when there is any.
"""
import argparse
import json
import math
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_catalogue import OBJECTS, THEMES, tint_name  # noqa: E402
from level_geometry import (Atlas, Masks, bounding_radius, corners, hull_world,  # noqa: E402
                            point_in_convex)

LEVEL_KEYS = {"name", "theme", "level", "map", "movementArea", "camera", "segments", "settings",
              "kinds", "objects", "decoys", "coins"}
REQUIRED_KEYS = LEVEL_KEYS - {"coins"}
OBJECT_KEYS = {"id", "kind", "picture", "position", "scale", "rotation", "order"}
DECOY_KEYS = {"picture", "position", "scale", "rotation", "order"}
SETTINGS_KEYS = {"MaxCountOnField", "MaxCountAtSegment", "MinCountSegment", "Reward", "Currency"}
# Screen sizes in points on a reference phone view REFERENCE_VIEW_PT tall: the default zoom
# shows 2 * maxSize units of height, the closest zoom maxSize units.
TAP_PT, REFERENCE_VIEW_PT = 44, 640
COVER_LIMIT = 1 / 3
COVERED = 0.05              # an object with more than this covered counts as covered
CENTRE_RADIUS = 0.15
CLUTTER_RADIUS, CLUTTER_MIN = 1.3, 5
SAME_KIND_MIN = 2.5
MARGIN_SIDE, MARGIN_TOP, MARGIN_BOTTOM = 0.9, 1.5, 2.2   # HUD strips (units from the map edge)
COIN_CLEAR = 1.0            # a coin's centre keeps this far from hidden objects' centres
FIRST_LEVEL_EASE = 0.15     # the game's first level has at most this difficulty index
GROUP = {o["name"]: o["group"] for o in OBJECTS}
TINTED = {tint_name(n, t): n for t, th in enumerate(THEMES) for n in th["tinted"]}


def base_picture(name):
    return TINTED.get(name, name)


class Report:
    def __init__(self):
        self.problems = []

    def __call__(self, file, field, msg):
        self.problems.append(f"{file}: {field}: {msg}")


def difficulty_index(fig):
    """One number per level from what the player meets: many objects and kinds, covered
    objects and how much of them, objects as small as the clutter, tinted objects."""
    parts = [
        (fig["objects"] - 30) / 50,
        (fig["kinds"] - 6) / 4,
        fig["cover_median"] / 0.3,
        fig["covered_share"],
        (1.3 - fig["scale_median"]) / 0.5,
        fig["tinted"] / max(1, fig["objects"]) / 0.45,
    ]
    return sum(min(1.0, max(0.0, p)) for p in parts) / len(parts)


def check_level(path, rel, doc, atlas, masks_for, report, ids):
    """Checks one level; returns its figures (or None when it cannot be measured)."""
    missing = REQUIRED_KEYS - set(doc)
    for k in sorted(missing):
        report(rel, k, "missing")
    for k in sorted(set(doc) - LEVEL_KEYS):
        report(rel, k, "unknown field")
    if missing:
        return None
    rect = doc["map"]["rect"]
    mx0, my0 = rect["x"], rect["y"]
    mx1, my1 = mx0 + rect["w"], my0 + rect["h"]
    area = doc["movementArea"]
    ax0, ay0 = area["leftBottom"]
    ax1, ay1 = area["rightTop"]
    content = os.path.dirname(os.path.dirname(path))
    if not os.path.exists(os.path.join(content, doc["map"]["picture"])):
        report(rel, "map.picture", f"{doc['map']['picture']} does not exist")
    for k in sorted(SETTINGS_KEYS - set(doc["settings"])):
        report(rel, f"settings.{k}", "missing")
    cam = doc["camera"]
    if not cam.get("maxSize", 0) > 0:
        report(rel, "camera.maxSize", "must be positive")
        return None
    pt_default = REFERENCE_VIEW_PT / (2 * cam["maxSize"])     # points per unit
    pt_closest = REFERENCE_VIEW_PT / cam["maxSize"]           # the pinch range is [max / 2, max]
    kinds = [k["Icon"] for k in doc["kinds"]]
    if len(kinds) < 6:
        report(rel, "kinds", f"{len(kinds)} kinds, at least 6 wanted")
    objs = doc["objects"]
    if not 30 <= len(objs) <= 80:
        report(rel, "objects", f"{len(objs)} hidden objects, 30 to 80 wanted")
    per_kind = {k: 0 for k in kinds}
    for i, o in enumerate(objs):
        f = f"objects[{i}]"
        for k in sorted(OBJECT_KEYS - set(o)):
            report(rel, f"{f}.{k}", "missing")
        if o.get("id") in ids:
            report(rel, f"{f}.id", f"duplicate id {o['id']} (also in {ids[o['id']]})")
        ids[o.get("id")] = rel
        if o.get("kind") not in per_kind:
            report(rel, f"{f}.kind", f"{o.get('kind')} is not one of the level's kinds")
        else:
            per_kind[o["kind"]] += 1
        if base_picture(o.get("picture")) != o.get("kind"):
            report(rel, f"{f}.picture", f"{o.get('picture')} is not a picture of its kind {o.get('kind')}")
    for k, n in per_kind.items():
        if not 3 <= n <= 8:
            report(rel, "kinds", f"{k} has {n} objects, 3 to 8 wanted")
    for k in kinds:
        if k not in atlas.sprites:
            report(rel, "kinds.Icon", f"{k} is not in the atlas")
    orders = {}
    items = [("objects", i, o) for i, o in enumerate(objs)] + [("decoys", i, d) for i, d in enumerate(doc["decoys"])]
    kind_groups = {GROUP.get(k, k) for k in kinds}
    for lst, i, it in items:
        f = f"{lst}[{i}]"
        if lst == "decoys":
            for k in sorted(DECOY_KEYS - set(it)):
                report(rel, f"{f}.{k}", "missing")
            base = base_picture(it["picture"])
            if base in kinds or GROUP.get(base) in kind_groups:
                report(rel, f"{f}.picture", f"decoy {it['picture']} looks like one of the level's kinds")
            if not 0.7 <= it["scale"] <= 1.3:
                report(rel, f"{f}.scale", "decoys should have the hidden objects' scale")
        if it["picture"] not in atlas.sprites:
            report(rel, f"{f}.picture", f"{it['picture']} is not in the atlas")
            return None
        if it["order"] in orders:
            report(rel, f"{f}.order", f"order {it['order']} also used by {orders[it['order']]}")
        orders[it["order"]] = f
    masks = masks_for(rect)
    covers, sides = [], []
    for i, o in enumerate(objs):
        f = f"objects[{i}]"
        w, h = atlas.size_units(o["picture"], o["scale"])
        for cx, cy in corners(o["position"][0], o["position"][1], w, h, o["rotation"]):
            if not (mx0 <= cx <= mx1 and my0 <= cy <= my1):
                report(rel, f"{f}.position", "picture reaches outside the map")
                break
            if not (ax0 <= cx <= ax1 and ay0 <= cy <= ay1):
                report(rel, f"{f}.position", "picture reaches outside the movement area")
                break
        sides.append(min(w, h))
        if min(w, h) * pt_closest < TAP_PT:
            report(rel, f"{f}.scale", f"{min(w, h) * pt_closest:.0f} pt at the closest zoom, {TAP_PT} wanted")
        # topmost picture at the centre (pixels) and topmost collider (hulls) at the centre
        others = [d for d in doc["decoys"] + objs if d is not o
                  and math.dist(d["position"], o["position"]) < bounding_radius(atlas, o) + bounding_radius(atlas, d)]
        above = [d for d in others if d["order"] > o["order"]]
        for d in above:
            if masks.covers_centre(o, d, CENTRE_RADIUS):
                report(rel, f"{f}.order", f"{d['picture']} (order {d['order']}) is drawn over its centre")
        for d in others:
            if "id" in d and d["order"] > o["order"] and point_in_convex(hull_world(atlas, d), o["position"]):
                report(rel, f"{f}.order", f"hidden object {d['id']} is the topmost collider at its centre")
        cov = masks.coverage(o, above)
        covers.append(cov)
        if cov > COVER_LIMIT:
            report(rel, f"{f}", f"{cov:.0%} covered by clutter, at most a third wanted")
        clutter = sum(1 for d in doc["decoys"] if math.dist(d["position"], o["position"]) < CLUTTER_RADIUS)
        if clutter < CLUTTER_MIN:
            report(rel, f"{f}", f"only {clutter} decoys within {CLUTTER_RADIUS} units")
        for j in range(i + 1, len(objs)):
            p = objs[j]
            dd = math.dist(p["position"], o["position"])
            if p["kind"] == o["kind"] and dd < SAME_KIND_MIN:
                report(rel, f"{f}", f"touches {p['id']} of the same kind")
            elif dd < 0.3:
                report(rel, f"{f}", f"on top of {p['id']}")
    coins = doc.get("coins", [])
    plain = [c for c in coins if not c.get("rv")]
    if "coins" in doc and not (2 <= len(plain) <= 4 and len(coins) - len(plain) <= 1):
        report(rel, "coins", f"{len(plain)} coins and {len(coins) - len(plain)} video piles, 2-4 and at most 1 wanted")
    for i, c in enumerate(coins):
        f = f"coins[{i}]"
        if c.get("id") in ids:
            report(rel, f"{f}.id", f"duplicate id {c.get('id')} (also in {ids[c.get('id')]})")
        ids[c.get("id")] = rel
        x, y = c["position"]
        if not (mx0 + MARGIN_SIDE <= x <= mx1 - MARGIN_SIDE and my0 + MARGIN_BOTTOM <= y <= my1 - MARGIN_TOP):
            report(rel, f"{f}.position", "under the HUD strips or outside the map")
        if not isinstance(c.get("amount"), int) or c["amount"] < 1:
            report(rel, f"{f}.amount", "must be a whole number of at least 1")
        if any(math.dist(c["position"], o["position"]) < COIN_CLEAR for o in objs):
            report(rel, f"{f}.position", f"within {COIN_CLEAR} units of a hidden object")
    fig = {
        "file": rel, "name": doc["name"], "objects": len(objs), "kinds": len(kinds), "decoys": len(doc["decoys"]),
        "coins": len(coins),
        "cover_median": statistics.median(covers) if covers else 0.0, "cover_max": max(covers, default=0.0),
        "covered_share": sum(1 for c in covers if c > COVERED) / max(1, len(covers)),
        "tinted": sum(1 for o in objs if o["picture"] in TINTED),
        "scale_median": statistics.median(o["scale"] for o in objs) if objs else 1.0,
        "side_min_default": min(sides, default=0) * pt_default, "side_min_closest": min(sides, default=0) * pt_closest,
        "side_median_default": statistics.median(sides) * pt_default if sides else 0,
    }
    fig["difficulty"] = difficulty_index(fig)
    return fig


def check_curve(figs, report):
    """The game's first level is easy, each theme grows harder level by level, and each theme
    starts harder than the one before."""
    if not figs or not figs[0] or not figs[0][0]:
        return
    first = figs[0][0]
    if first["difficulty"] > FIRST_LEVEL_EASE:
        report(first["file"], "-", f"difficulty {first['difficulty']:.2f}: the first level should be easy "
               f"(at most {FIRST_LEVEL_EASE})")
    for t, theme in enumerate(figs):
        for a, b in zip(theme, theme[1:]):
            if a and b and b["difficulty"] <= a["difficulty"]:
                report(b["file"], "-", f"difficulty {b['difficulty']:.2f} is not above the level before "
                       f"({a['difficulty']:.2f})")
        if t and theme and figs[t - 1] and theme[0] and figs[t - 1][0] and \
                theme[0]["difficulty"] <= figs[t - 1][0]["difficulty"]:
            report(theme[0]["file"], "-", f"difficulty {theme[0]['difficulty']:.2f}: a theme should start harder "
                   f"than the one before ({figs[t - 1][0]['difficulty']:.2f})")


def print_stats(figs, table):
    if table:
        print("| Level | Place | Objects | Kinds | Decoys | Coins | Covered | Cover median | Cover max | Tinted "
              "| Smallest (default / closest zoom) | Difficulty |")
        print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for theme in figs:
        for f in theme:
            if not f:
                continue
            if table:
                print(f"| {f['file']} | {f['name']} | {f['objects']} | {f['kinds']} | {f['decoys']} | {f['coins']} | "
                      f"{f['covered_share']:.0%} | {f['cover_median']:.0%} | {f['cover_max']:.0%} | {f['tinted']} | "
                      f"{f['side_min_default']:.0f} / {f['side_min_closest']:.0f} pt | {f['difficulty']:.2f} |")
            else:
                print(f"{f['file']}: {f['objects']} objects, {f['kinds']} kinds, {f['decoys']} decoys, "
                      f"{f['coins']} coins, {f['covered_share']:.0%} covered (median {f['cover_median']:.0%}, "
                      f"max {f['cover_max']:.0%}), {f['tinted']} tinted, smallest {f['side_min_default']:.0f} pt / "
                      f"{f['side_min_closest']:.0f} pt (default / closest zoom), difficulty {f['difficulty']:.2f}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--content", default=os.path.join(os.path.dirname(__file__), "..", "content"))
    ap.add_argument("--stats", action="store_true")
    ap.add_argument("--table", action="store_true")
    args = ap.parse_args()
    report = Report()
    atlas = Atlas(os.path.join(args.content, "art"))
    cache = {}

    def masks_for(rect):
        key = json.dumps(rect, sort_keys=True)
        if key not in cache:
            cache[key] = Masks(atlas, rect)
        return cache[key]

    with open(os.path.join(args.content, "themes.json")) as f:
        themes = json.load(f)["themes"]
    ids, figs = {}, []
    for t, th in enumerate(themes):
        figs.append([])
        if not th.get("levels"):
            report("themes.json", f"themes[{t}].levels", "a theme with no levels")
        if not os.path.exists(os.path.join(args.content, th.get("preview", ""))):
            report("themes.json", f"themes[{t}].preview", f"{th.get('preview')} does not exist")
        for lv, rel in enumerate(th.get("levels", [])):
            path = os.path.join(args.content, rel)
            try:
                with open(path) as fh:
                    doc = json.load(fh)
            except (OSError, ValueError) as e:
                report(rel, "-", f"cannot read: {e}")
                figs[-1].append(None)
                continue
            if doc.get("theme") != t or doc.get("level") != lv:
                report(rel, "theme", f"says theme {doc.get('theme')} level {doc.get('level')}, listed as {t}/{lv}")
            figs[-1].append(check_level(path, rel, doc, atlas, masks_for, report, ids))
    check_curve(figs, report)
    if args.stats or args.table:
        print_stats(figs, args.table)
    for p in report.problems:
        print(p)
    if args.stats:
        print(f"check_levels: {len(ids)} hidden objects and coins, {len(report.problems)} problems")
    sys.exit(1 if report.problems else 0)


if __name__ == "__main__":
    main()
