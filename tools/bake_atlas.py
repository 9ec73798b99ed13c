#!/usr/bin/python3
"""Bakes the object pictures into the sprite atlas.

Source art: the Noto Color Emoji font of Debian's fonts-noto-color-emoji package
(the list of pictures is tools/content_catalogue.py).  Every glyph is rendered at the
font's bitmap size (109), cropped to its opaque pixels, scaled so that its longest side
is 96 px, and packed with a transparent gutter whose colour is bled from the picture's
edge (no dark fringes under bilinear filtering).  The pictures a theme lists as "tinted"
are baked a second time, tinted towards the theme's shade (sprite `<name>_tint<T>`).

Output (see docs/content.md):
  content/art/objects.png      + objects.json      100 px per world unit

Usage: /usr/bin/python3 tools/bake_atlas.py [--out content/art] [--font PATH]
Deterministic: the same font and catalogue give byte-identical files.
"""
import argparse
import json
import os
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_catalogue import OBJECTS, THEMES, tinted_sprites  # noqa: E402

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
FONT_SIZE = 109           # the only bitmap strike of the font
MAX_ATLAS = 2048
HULL_ALPHA = 96           # a pixel with at least this alpha counts as opaque for the hull
HULL_MAX_POINTS = 16


def render_glyph(font, code):
    canvas = Image.new("RGBA", (220, 220), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((30, 30), code, font=font, embedded_color=True)
    box = canvas.getchannel("A").getbbox()
    if box is None:
        raise SystemExit(f"bake_atlas: the font has no picture for {code!r}")
    return canvas.crop(box)


def fit(img, longest):
    w, h = img.size
    s = longest / max(w, h)
    size = (max(1, round(w * s)), max(1, round(h * s)))
    return img.resize(size, Image.LANCZOS)  # Pillow resamples RGBA premultiplied


def bleed(img, pad):
    """Returns img grown by pad px on each side; transparent pixels get the colour of the
    nearest opaque neighbour (alpha unchanged), so filtering never pulls in black."""
    w, h = img.size
    out = Image.new("RGBA", (w + 2 * pad, h + 2 * pad), (0, 0, 0, 0))
    alpha = img.getchannel("A")
    solid = alpha.point(lambda a: 255 if a > 0 else 0)
    rgb = img.convert("RGB")
    colour = Image.new("RGB", out.size, (0, 0, 0))
    # farthest rings first, the picture itself last
    for r in range(pad + 2, 0, -1):
        for dx, dy in ((-r, 0), (r, 0), (0, -r), (0, r), (-r, -r), (r, r), (-r, r), (r, -r)):
            colour.paste(rgb, (pad + dx, pad + dy), solid)
    colour.paste(rgb, (pad, pad), solid)
    full_alpha = Image.new("L", out.size, 0)
    full_alpha.paste(alpha, (pad, pad))
    out = colour.convert("RGBA")
    out.putalpha(full_alpha)
    return out


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def convex_hull(points):
    pts = sorted(set(points))
    if len(pts) <= 2:
        return pts
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and _cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and _cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def simplify(hull, max_points):
    """Drops the vertices whose removal loses the least area until max_points remain."""
    hull = list(hull)
    while len(hull) > max_points:
        n = len(hull)
        best, best_area = 0, None
        for i in range(n):
            a, b, c = hull[i - 1], hull[i], hull[(i + 1) % n]
            area = abs(_cross(a, b, c))
            if best_area is None or area < best_area:
                best, best_area = i, area
        del hull[best]
    return hull


def hull_of(img):
    """Convex outline of the opaque pixels, pixel corners, sprite-local (x right, y down)."""
    alpha = img.getchannel("A")
    w, h = img.size
    data = alpha.tobytes()
    pts = []
    for y in range(h):
        row = data[y * w:(y + 1) * w]
        xs = [x for x in range(w) if row[x] >= HULL_ALPHA]
        if xs:
            pts += [(xs[0], y), (xs[0], y + 1), (xs[-1] + 1, y), (xs[-1] + 1, y + 1)]
    if not pts:
        return [[0, 0], [w, 0], [w, h], [0, h]]
    hull = simplify(convex_hull(pts), HULL_MAX_POINTS)
    # screen order (clockwise with y down), starting at the top-most, left-most point
    if sum(_cross(hull[0], hull[i], hull[i + 1]) for i in range(1, len(hull) - 1)) < 0:
        hull.reverse()
    start = min(range(len(hull)), key=lambda i: (hull[i][1], hull[i][0]))
    hull = hull[start:] + hull[:start]
    return [[int(x), int(y)] for x, y in hull]


def pack(sizes, width, gap):
    """MaxRects packing, bottom-left rule.  sizes: name -> (w, h).  Tries a few orders
    and keeps the one that needs the least height.  Returns name -> (x, y), height.
    Every rectangle keeps `gap` px of space to its neighbours and to the atlas border."""
    orders = [
        sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n)),            # tallest
        sorted(sizes, key=lambda n: (-sizes[n][0], -sizes[n][1], n)),            # widest
        sorted(sizes, key=lambda n: (-sizes[n][0] * sizes[n][1], n)),            # largest
    ]
    results = [_maxrects(sizes, width, gap, order) for order in orders]
    return min(results, key=lambda r: r[1])


def _maxrects(sizes, width, gap, order, max_height=4 * MAX_ATLAS):
    free = [(gap, gap, width - gap, max_height - gap)]  # x, y, w, h; each item adds gap
    pos, used = {}, 0
    for n in order:
        w, h = sizes[n][0] + gap, sizes[n][1] + gap
        best = None
        for fx, fy, fw, fh in free:
            if w <= fw and h <= fh:
                score = (fy + h, fx)
                if best is None or score < best[0]:
                    best = (score, fx, fy)
        if best is None:
            raise SystemExit(f"bake_atlas: {n} is wider than the atlas")
        _, x, y = best
        pos[n] = (x, y)
        used = max(used, y + h)
        placed = (x, y, w, h)
        nxt = []
        for f in free:
            nxt += _split(f, placed)
        free = [a for i, a in enumerate(nxt)
                if not any(j != i and _contains(b, a) and (b != a or j < i) for j, b in enumerate(nxt))]
    return pos, used


def _contains(a, b):
    return a[0] <= b[0] and a[1] <= b[1] and a[0] + a[2] >= b[0] + b[2] and a[1] + a[3] >= b[1] + b[3]


def _split(f, r):
    fx, fy, fw, fh = f
    rx, ry, rw, rh = r
    if rx >= fx + fw or rx + rw <= fx or ry >= fy + fh or ry + rh <= fy:
        return [f]
    out = []
    if rx > fx:
        out.append((fx, fy, rx - fx, fh))
    if rx + rw < fx + fw:
        out.append((rx + rw, fy, fx + fw - rx - rw, fh))
    if ry > fy:
        out.append((fx, fy, fw, ry - fy))
    if ry + rh < fy + fh:
        out.append((fx, ry + rh, fw, fy + fh - ry - rh))
    return out


def dump_atlas_json(doc):
    """JSON with one line per sprite: small, readable, and stable under diff."""
    head = {k: v for k, v in doc.items() if k != "sprites"}
    lines = ["{" + json.dumps(head)[1:-1] + ', "sprites": {']
    names = list(doc["sprites"])
    for i, n in enumerate(names):
        sep = "," if i + 1 < len(names) else ""
        lines.append(f"  {json.dumps(n)}: {json.dumps(doc['sprites'][n], separators=(',', ':'))}{sep}")
    lines.append("}}")
    return "\n".join(lines) + "\n"


TINT_STRENGTH = 0.5       # how far a tinted picture's colours move towards the shade
TINT_DARKEN = 0.9         # and how much darker it gets (it lies in that shade)


def tint(img, shade):
    """The picture with its hues moved towards `shade`, keeping each pixel's brightness
    (so the drawing stays readable), a little darker."""
    r, g, b, a = img.split()
    lum = Image.merge("RGB", (r, g, b)).convert("L")
    sl = max(1.0, 0.299 * shade[0] + 0.587 * shade[1] + 0.114 * shade[2])
    shaded = Image.merge("RGB", [lum.point(lambda v, c=c: min(255, int(v * c / sl))) for c in shade])
    out = Image.blend(Image.merge("RGB", (r, g, b)), shaded, TINT_STRENGTH)
    out = out.point(lambda v: int(v * TINT_DARKEN))
    out.putalpha(a)
    return out


def bake(font, longest, ppu, width, gap, out_dir, stem):
    sprites = {}
    for o in OBJECTS:
        sprites[o["name"]] = fit(render_glyph(font, o["code"]), longest)
    for name, base, theme in tinted_sprites():
        sprites[name] = tint(sprites[base], THEMES[theme]["shade"])
    sizes = {n: im.size for n, im in sprites.items()}
    pos, height = pack(sizes, width, gap)
    height = (height + 3) // 4 * 4
    if height > MAX_ATLAS or width > MAX_ATLAS:
        raise SystemExit(f"bake_atlas: {stem} needs {width}x{height}, more than {MAX_ATLAS}")
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    half = gap // 2
    meta = {}
    for n in sorted(sprites):
        im = sprites[n]
        x, y = pos[n]
        tile = bleed(im, half)
        atlas.paste(tile, (x - half, y - half))
        w, h = im.size
        meta[n] = {"x": x, "y": y, "w": w, "h": h, "hull": hull_of(im)}
    png = stem + ".png"
    atlas.save(os.path.join(out_dir, png), optimize=True)
    doc = {"texture": png, "width": width, "height": height, "pixelsPerUnit": ppu,
           "sprites": meta}
    with open(os.path.join(out_dir, stem + ".json"), "w") as f:
        f.write(dump_atlas_json(doc))
    fill = sum(w * h for w, h in sizes.values()) / (width * height)
    print(f"bake_atlas: {stem}.png {width}x{height}, {len(meta)} sprites, {fill:.0%} filled")


COPYRIGHT = "/usr/share/doc/fonts-noto-color-emoji/copyright"
APACHE = "/usr/share/common-licenses/Apache-2.0"


def package_version():
    try:
        out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "fonts-noto-color-emoji"],
                             capture_output=True, text=True, check=False).stdout.strip()
        return out or "unknown"
    except OSError:
        return "unknown"


def write_licences(lic_dir, font_path):
    """content/LICENSES/noto-emoji.txt and SOURCES.md (which picture came from where)."""
    os.makedirs(lic_dir, exist_ok=True)
    version = package_version()
    parts = [
        "Noto Color Emoji -- licence of the object pictures in content/art/objects*.png\n",
        f"Source: Debian package fonts-noto-color-emoji {version}\n",
        f"        ({font_path}), upstream https://github.com/googlefonts/noto-emoji\n",
        "The pictures are glyphs of the font rendered, cropped and scaled by tools/bake_atlas.py.\n",
        "The font is licensed under the SIL Open Font License 1.1 and the emoji artwork under the\n",
        "Apache License 2.0; both texts follow.\n\n",
        "=" * 78 + "\n", f"Debian copyright file ({COPYRIGHT}):\n", "=" * 78 + "\n\n",
    ]
    with open(COPYRIGHT) as f:
        parts.append(f.read())
    if os.path.exists(APACHE):
        parts += ["\n" + "=" * 78 + "\n", f"Apache License 2.0 ({APACHE}):\n", "=" * 78 + "\n\n"]
        with open(APACHE) as f:
            parts.append(f.read())
    with open(os.path.join(lic_dir, "noto-emoji.txt"), "w") as f:
        f.write("".join(parts))
    rows = ["# Where the content comes from", "",
            "| Content | Source | Licence |", "|---|---|---|",
            f"| `art/objects.png` (+ `.json`) | glyphs of Noto Color Emoji, Debian package "
            f"`fonts-noto-color-emoji` {version}, baked by `tools/bake_atlas.py` | OFL-1.1 / Apache-2.0, "
            "see `noto-emoji.txt` |",
            "| `art/maps/*.jpg` | drawn procedurally by `tools/make_maps.py` (no source art) | the project's own |",
            "| `art/ui/*.png`, `art/ui/ui.json` | drawn by `tools/make_ui_art.py` (no source art); the theme "
            "previews `art/ui/preview_t*.png` by `tools/make_maps.py` from a map and atlas pictures (above) "
            "| the project's own (+ Noto for the previews' objects) |",
            "| `sounds/*.wav` | synthesized by `tools/make_sounds.py` (no source audio) | the project's own |",
            "| `levels/*.json`, `themes.json` | generated by `tools/make_levels.py` | the project's own |",
            "", "## Object pictures", "",
            "Every sprite of the objects atlas, with the emoji it was rendered from "
            "(all from Noto Color Emoji). A sprite `<name>_tint<T>` is `<name>` tinted towards "
            "theme T's shade.", "",
            "| Sprite | Emoji code points | Name | Themes |", "|---|---|---|---|"]
    theme_names = [t["name"] for t in THEMES]
    for o in sorted(OBJECTS, key=lambda o: o["name"]):
        cps = " ".join(f"U+{ord(c):04X}" for c in o["code"])
        rows.append(f"| `{o['name']}` | {cps} | {o['label']} | {', '.join(theme_names[t] for t in o['themes'])} |")
    with open(os.path.join(lic_dir, "SOURCES.md"), "w") as f:
        f.write("\n".join(rows) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "content", "art"))
    ap.add_argument("--font", default=FONT)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    names = [o["name"] for o in OBJECTS]
    if len(set(names)) != len(names):
        raise SystemExit("bake_atlas: duplicate sprite names in the catalogue")
    font = ImageFont.truetype(args.font, FONT_SIZE)
    bake(font, 96, 100, 2048, 2, args.out, "objects")
    write_licences(os.path.join(args.out, "..", "LICENSES"), args.font)


if __name__ == "__main__":
    main()
