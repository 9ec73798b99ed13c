"""Public-domain clip art from Debian's openclipart-svg package, rendered for the maps.

The maps use exactly the pictures listed in CLIPART; each is rendered by rsvg-convert (Debian
package librsvg2-bin) at the size a map asks for.  `write_licence` lists every picture
used, with its title and author from the SVG's own metadata, in content/LICENSES.
"""
import io
import os
import re
import subprocess

from PIL import Image

ROOT = "/usr/share/openclipart/svg"
COPYRIGHT = "/usr/share/doc/openclipart-svg/copyright"

# key -> path under ROOT
CLIPART = {
    "cabinet_lamp": "buildings/furniture/mobile_architetto_france_01.svg",
    "chair": "buildings/furniture/sedia_in_legno_architett_01.svg",
    "barrel": "buildings/furniture/wooden_barrel_petri_lumm_01.svg",
    "patio_set": "buildings/furniture/sedia_e_ombrelloni_archi_01.svg",
    "autumn_tree": "plants/fall_coloured_tree_geral_01.svg",
    "round_tree": "plants/trees/cartoon_tree_01.svg",
    "box_closed": "containers/closed_box_juliane_krug_.svg",
    "box_open": "containers/open_box_juliane_krug_r.svg",
    "carton": "containers/cardboard_box_jarno_vasa_.svg",
    "suitcases": "containers/valigie_bags_architetto__01.svg",
    "book_stack": "education/books/stack_of_books_01.svg",
    "guitar": "recreation/music/guitar_ganson.svg",
    "wagon": "recreation/toys/wagon_01.svg",
    "geranium": "plants/flowers/geranium_ganson.svg",
    "tulips": "plants/flowers/tulips_ganson.svg",
}

_cache = {}


def available():
    return os.path.isdir(ROOT) and all(os.path.exists(os.path.join(ROOT, p)) for p in CLIPART.values())


def render(key, width=None, height=None):
    """The picture as RGBA, fitted into width x height px (keeping its shape)."""
    ck = (key, width, height)
    if ck in _cache:
        return _cache[ck].copy()
    path = os.path.join(ROOT, CLIPART[key])
    cmd = ["rsvg-convert", "--keep-aspect-ratio"]
    if width:
        cmd += ["-w", str(width)]
    if height:
        cmd += ["-h", str(height)]
    png = subprocess.run(cmd + [path], capture_output=True, check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    box = img.getchannel("A").getbbox()
    if box:
        img = img.crop(box)
    _cache[ck] = img
    return img.copy()


def _meta(path):
    """(title, author) from the SVG's Dublin Core metadata."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    title = re.search(r"<dc:title>([^<]*)</dc:title>", text)
    creator = re.search(r"<dc:creator>\s*<cc:Agent[^>]*>\s*<dc:title>([^<]*)</dc:title>", text)
    return (title.group(1).strip() if title else os.path.basename(path),
            creator.group(1).strip() if creator else "unknown")


def write_licence(lic_dir):
    """content/LICENSES/openclipart.md: every clip art picture the maps use, and the dedication."""
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "openclipart-svg"],
                             capture_output=True, text=True, check=False).stdout.strip() or "unknown"
    lines = ["# Clip art in the maps", "",
             f"Drawn into `art/maps/*.jpg` by `tools/make_maps.py`. Source: Debian package `openclipart-svg` "
             f"{version} ({ROOT}), from openclipart.org, rendered with `rsvg-convert`. Every picture is "
             "in the public domain (the dedication follows the list).", "",
             "| Picture | File | Title | Author |", "|---|---|---|---|"]
    for key in sorted(CLIPART):
        path = os.path.join(ROOT, CLIPART[key])
        title, author = _meta(path)
        lines.append(f"| `{key}` | `{CLIPART[key]}` | {title} | {author} |")
    lines += ["", "## Debian copyright file (" + COPYRIGHT + ")", "", "```"]
    with open(COPYRIGHT, encoding="utf-8", errors="replace") as f:
        lines.append(f.read().rstrip())
    lines.append("```")
    with open(os.path.join(lic_dir, "openclipart.md"), "w") as f:
        f.write("\n".join(lines) + "\n")
