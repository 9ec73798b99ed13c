#!/usr/bin/python3
"""Renders a level as the player would see it: map, decoys and hidden objects, drawn in
sorting order, and its coins on top.  For checking content by eye.

Usage: /usr/bin/python3 tools/preview_level.py content/levels/t0_l0.json OUT.png
           [--scale 0.5] [--mark] [--crop x0,y0,x1,y1 (world units)]
  --mark   circles the hidden objects (red) so the layout can be judged
"""
import argparse
import json
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_geometry import Atlas  # noqa: E402


def render(level_path, scale=0.5, mark=False, crop=None, mark_colour=(255, 0, 0, 255)):
    content = os.path.dirname(os.path.dirname(os.path.abspath(level_path)))
    with open(level_path) as f:
        lvl = json.load(f)
    atlas = Atlas(os.path.join(content, "art"))
    rect = lvl["map"]["rect"]
    ppu = lvl["map"]["pixelsPerUnit"]
    bg = Image.open(os.path.join(content, lvl["map"]["picture"])).convert("RGBA")
    k = scale * ppu                     # output px per unit
    img = bg.resize((round(rect["w"] * k), round(rect["h"] * k)), Image.LANCZOS)
    items = [(d["order"], d) for d in lvl["decoys"]] + [(o["order"], o) for o in lvl["objects"]]
    items.sort(key=lambda t: t[0])
    cache = {}
    for _, it in items:
        key = (it["picture"], it["scale"], it["rotation"])
        if key not in cache:
            sp = atlas.rgba(it["picture"])
            f = it["scale"] * k / atlas.meta.get("pixelsPerUnit", 100)
            sp = sp.resize((max(1, round(sp.size[0] * f)), max(1, round(sp.size[1] * f))), Image.LANCZOS)
            cache[key] = sp.rotate(it["rotation"], resample=Image.BICUBIC, expand=True)
        sp = cache[key]
        cx = (it["position"][0] - rect["x"]) * k
        cy = (rect["y"] + rect["h"] - it["position"][1]) * k
        img.alpha_composite(sp, (round(cx - sp.size[0] / 2), round(cy - sp.size[1] / 2)))
    coin_pic = os.path.join(content, "art", "ui", "coin.png")
    if lvl.get("coins") and os.path.exists(coin_pic):
        # coins lie above all the clutter; drawn at the coin picture's own size (72 px = 0.72 units)
        coin = Image.open(coin_pic).convert("RGBA")
        size = max(1, round(0.72 * k))
        coin = coin.resize((size, size), Image.LANCZOS)
        for c in lvl["coins"]:
            cx = (c["position"][0] - rect["x"]) * k
            cy = (rect["y"] + rect["h"] - c["position"][1]) * k
            img.alpha_composite(coin, (round(cx - size / 2), round(cy - size / 2)))
    if mark:
        d = ImageDraw.Draw(img)
        for o in lvl["objects"]:
            cx = (o["position"][0] - rect["x"]) * k
            cy = (rect["y"] + rect["h"] - o["position"][1]) * k
            r = 0.62 * k
            width = max(2, round(k / 25))
            if mark_colour != (255, 0, 0, 255):      # a dark edge keeps a light mark visible on any clutter
                d.ellipse([cx - r - width, cy - r - width, cx + r + width, cy + r + width], outline=(0, 0, 0, 255),
                          width=width * 3)
            d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=mark_colour, width=width)
    if crop:
        x0, y0, x1, y1 = crop
        img = img.crop((round((x0 - rect["x"]) * k), round((rect["y"] + rect["h"] - y1) * k),
                        round((x1 - rect["x"]) * k), round((rect["y"] + rect["h"] - y0) * k)))
    return img.convert("RGB")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("level")
    ap.add_argument("out")
    ap.add_argument("--scale", type=float, default=0.5)
    ap.add_argument("--mark", action="store_true")
    ap.add_argument("--crop", default=None)
    args = ap.parse_args()
    crop = [float(v) for v in args.crop.split(",")] if args.crop else None
    render(args.level, args.scale, args.mark, crop).save(args.out)


if __name__ == "__main__":
    main()
