#!/usr/bin/python3
"""Checks the shipped levels against the design rules listed in docs/content.md.

The game's own `hog --validate-content` checks syntax, fields, ids, pictures and bounds;
this tool adds the design rules that need the pictures' pixels: the topmost picture at each
hidden object's centre is the object, clutter covers at most a third of it, it meets the
tap target at the closest zoom, clutter surrounds it, objects of a kind do not touch.

Usage: /usr/bin/python3 tools/check_levels.py [--content content] [--stats]
Prints one line per problem ("file: field: message") and exits 1 when there is any.
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_catalogue import OBJECTS  # noqa: E402
from level_geometry import (Atlas, Masks, bounding_radius, corners, hull_world,  # noqa: E402
                            point_in_convex)

LEVEL_KEYS = {"name", "theme", "level", "map", "movementArea", "camera", "segments", "settings",
              "kinds", "objects", "decoys"}
OBJECT_KEYS = {"id", "kind", "picture", "position", "scale", "rotation", "order"}
DECOY_KEYS = {"picture", "position", "scale", "rotation", "order"}
SETTINGS_KEYS = {"MaxCountOnField", "MaxCountAtSegment", "MinCountSegment", "Reward", "Currency"}
# tap target: 44 pt on a view REFERENCE_VIEW_PT tall at the closest zoom (maxSize units: twice half of maxSize)
TAP_PT, REFERENCE_VIEW_PT = 44, 640
COVER_LIMIT = 1 / 3
CENTRE_RADIUS = 0.15
CLUTTER_RADIUS, CLUTTER_MIN = 1.3, 5
SAME_KIND_MIN = 2.5
GROUP = {o["name"]: o["group"] for o in OBJECTS}


class Report:
    def __init__(self):
        self.problems = []

    def __call__(self, file, field, msg):
        self.problems.append(f"{file}: {field}: {msg}")


def check_level(path, rel, doc, atlas, atlas2, masks_for, report, ids, stats):
    missing = LEVEL_KEYS - set(doc)
    for k in sorted(missing):
        report(rel, k, "missing")
    for k in sorted(set(doc) - LEVEL_KEYS):
        report(rel, k, "unknown field")
    if missing:
        return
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
        return
    min_size = cam["maxSize"] / 2      # the closest zoom: the pinch range is [max / 2, max]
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
    for k, n in per_kind.items():
        if not 3 <= n <= 8:
            report(rel, "kinds", f"{k} has {n} objects, 3 to 8 wanted")
    for k in kinds:
        if k not in atlas.sprites or k not in atlas2.sprites:
            report(rel, "kinds.Icon", f"{k} is not in both atlases")
    orders = {}
    items = [("objects", i, o) for i, o in enumerate(objs)] + [("decoys", i, d) for i, d in enumerate(doc["decoys"])]
    kind_groups = {GROUP.get(k, k) for k in kinds}
    for lst, i, it in items:
        f = f"{lst}[{i}]"
        if lst == "decoys":
            for k in sorted(DECOY_KEYS - set(it)):
                report(rel, f"{f}.{k}", "missing")
            if it["picture"] in kinds or GROUP.get(it["picture"]) in kind_groups:
                report(rel, f"{f}.picture", f"decoy {it['picture']} looks like one of the level's kinds")
            if not 0.7 <= it["scale"] <= 1.3:
                report(rel, f"{f}.scale", "decoys should have the hidden objects' scale")
        if it["picture"] not in atlas.sprites or it["picture"] not in atlas2.sprites:
            report(rel, f"{f}.picture", f"{it['picture']} is not in both atlases")
            return
        if it["order"] in orders:
            report(rel, f"{f}.order", f"order {it['order']} also used by {orders[it['order']]}")
        orders[it["order"]] = f
    masks = masks_for(rect)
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
        side_pt = min(w, h) * REFERENCE_VIEW_PT / (2 * min_size)
        if side_pt < TAP_PT:
            report(rel, f"{f}.scale", f"{side_pt:.0f} pt at the closest zoom, {TAP_PT} wanted")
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
        stats.append(cov)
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


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--content", default=os.path.join(os.path.dirname(__file__), "..", "content"))
    ap.add_argument("--stats", action="store_true")
    args = ap.parse_args()
    report = Report()
    art = os.path.join(args.content, "art")
    atlas = Atlas(art)
    with open(os.path.join(art, "objects@2x.json")) as f:
        atlas2 = type("A2", (), {"sprites": json.load(f)["sprites"]})
    cache = {}

    def masks_for(rect):
        key = json.dumps(rect, sort_keys=True)
        if key not in cache:
            cache[key] = Masks(atlas, rect)
        return cache[key]

    with open(os.path.join(args.content, "themes.json")) as f:
        themes = json.load(f)["themes"]
    ids, stats = {}, []
    for t, th in enumerate(themes):
        f = f"themes.json: themes[{t}]"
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
                continue
            if doc.get("theme") != t or doc.get("level") != lv:
                report(rel, "theme", f"says theme {doc.get('theme')} level {doc.get('level')}, listed as {t}/{lv}")
            lstats = []
            check_level(path, rel, doc, atlas, atlas2, masks_for, report, ids, lstats)
            stats += lstats
            if args.stats and lstats:
                part = sum(1 for c in lstats if c > 0.05)
                print(f"{rel}: {len(doc['objects'])} objects, {len(doc['kinds'])} kinds, {len(doc['decoys'])} decoys, "
                      f"{part} partly covered (mean {sum(lstats) / len(lstats):.0%}, max {max(lstats):.0%})")
    for p in report.problems:
        print(p)
    if args.stats:
        print(f"check_levels: {len(ids)} hidden objects, {len(report.problems)} problems")
    sys.exit(1 if report.problems else 0)


if __name__ == "__main__":
    main()
