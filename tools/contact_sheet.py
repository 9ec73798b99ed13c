#!/usr/bin/python3
"""A contact sheet of every level: one row per theme, each level as drawn with its hidden
objects circled, labelled with its place and figures, so the whole game shows at a glance.

Usage: /usr/bin/python3 tools/contact_sheet.py [--content content] [--out docs/images/levels.jpg]
                                               [--scale 0.14]
"""
import argparse
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from preview_level import render  # noqa: E402

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    ap.add_argument("--content", default=os.path.join(root, "content"))
    ap.add_argument("--out", default=os.path.join(root, "docs", "images", "levels.jpg"))
    ap.add_argument("--scale", type=float, default=0.14)
    args = ap.parse_args()
    with open(os.path.join(args.content, "themes.json")) as f:
        themes = json.load(f)["themes"]
    font = ImageFont.truetype(FONT, 15)
    bold = ImageFont.truetype(FONT.replace("DejaVuSans", "DejaVuSans-Bold"), 17)
    cols = max(len(t["levels"]) for t in themes)
    cells = []
    for th in themes:
        row = []
        for rel in th["levels"]:
            path = os.path.join(args.content, rel)
            with open(path) as f:
                lvl = json.load(f)
            row.append((render(path, args.scale, mark=True, mark_colour=(90, 255, 240, 255)), lvl))
        cells.append(row)
    cw = max(im.size[0] for row in cells for im, _ in row)
    ch = max(im.size[1] for row in cells for im, _ in row)
    pad, label, head = 10, 40, 30
    sheet = Image.new("RGB", (cols * (cw + pad) + pad, len(cells) * (ch + label + head + pad) + pad), (34, 30, 38))
    d = ImageDraw.Draw(sheet)
    for t, row in enumerate(cells):
        y = pad + t * (ch + label + head + pad)
        d.text((pad, y + 4), f"Theme {t}: {themes[t]['name']}", fill=(250, 230, 170), font=bold)
        for lv, (im, lvl) in enumerate(row):
            x = pad + lv * (cw + pad)
            sheet.paste(im, (x, y + head))
            d.text((x, y + head + ch + 4), f"t{t}_l{lv} {lvl['name']}", fill=(240, 240, 240), font=font)
            d.text((x, y + head + ch + 21), f"{len(lvl['objects'])} objects, {len(lvl['kinds'])} kinds",
                   fill=(190, 190, 200), font=font)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    sheet.save(args.out, quality=78, optimize=True)
    print(f"contact_sheet: {args.out} {sheet.size[0]}x{sheet.size[1]}")


if __name__ == "__main__":
    main()
