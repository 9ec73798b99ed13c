#!/usr/bin/python3
"""Draws the level map backgrounds and the theme previews with PIL.

Everything is procedural (no source art): textures are built from seeded value noise,
wood grain, tiles, planks, grass blades, sand ripples, water waves and simple shapes.
Each theme keeps one palette and kind of place; its five levels are five places of it.
Some maps also show public-domain clip art (tools/clipart.py).

Output (see docs/content.md):
  content/art/maps/t<theme>_l<level>.jpg   1600x2400 px (80 px per world unit, 20x30 units)
  content/art/ui/preview_t<theme>.png      400x300 theme button pictures

Usage: /usr/bin/python3 tools/make_maps.py [--seed N] [--out content/art] [--only t1_l2]
Deterministic: all randomness comes from random.Random(seed + per-picture salt).
"""
import argparse
import json
import math
import multiprocessing
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import clipart  # noqa: E402
from content_catalogue import OBJECTS, THEMES  # noqa: E402

W, H = 2000, 3000          # drawing size in px: 100 px per unit -> 20 x 30 world units
OUT_W, OUT_H = 1600, 2400  # stored size: 80 px per unit (the level files say so)
JPEG_QUALITY = 82


# ------------------------------------------------------------------------------------
# noise and colour helpers
# ------------------------------------------------------------------------------------
def noise(rng, w, h, cell_x, cell_y=None):
    """Smooth value noise (L image, about 0..255), features about cell px apart."""
    cell_y = cell_y or cell_x
    gw, gh = max(2, w // cell_x + 4), max(2, h // cell_y + 4)
    small = Image.frombytes("L", (gw, gh), rng.randbytes(gw * gh))
    big = small.resize((gw * cell_x, gh * cell_y), Image.BICUBIC)
    ox, oy = rng.randrange(cell_x), rng.randrange(cell_y)
    return big.crop((ox + cell_x, oy + cell_y, ox + cell_x + w, oy + cell_y + h))


def fbm(rng, w, h, cells, stretch=1.0):
    """Several octaves of noise blended, contrast stretched."""
    img = None
    for i, c in enumerate(cells):
        n = noise(rng, w, h, max(1, int(c * stretch)), max(1, c))
        img = n if img is None else Image.blend(img, n, 1.0 / (i + 1.6))
    return ImageOps.autocontrast(img, cutoff=1)


def grain(rng, w, h, amount=18, scale=4):
    """Fine grain (features about `scale` px), centred on 128.  Coarser than single
    pixels so that the JPEG maps stay small."""
    gw, gh = w // scale + 1, h // scale + 1
    g = Image.frombytes("L", (gw, gh), rng.randbytes(gw * gh)).resize((gw * scale, gh * scale), Image.BILINEAR)
    g = g.crop((0, 0, w, h))
    amount = max(1, amount // 2)
    lo = 128 - amount
    return g.point(lambda v: lo + v * (2 * amount) // 255)


def colorize(gray, dark, light, mid=None):
    if mid is None:
        return ImageOps.colorize(gray, dark, light)
    return ImageOps.colorize(gray, dark, light, mid)


def shade(img, gray, strength):
    """Lightens/darkens img by a gray image (128 = unchanged); strength 0..1."""
    g = gray.convert("RGB") if gray.mode != "RGB" else gray
    return Image.blend(img, ImageChops.soft_light(img, g), strength)


def jitter(rng, colour, amount):
    """Colour varied mostly in brightness (a little in hue), so neighbours stay one family."""
    d = rng.randint(-amount, amount)
    hue = max(1, amount // 4)
    return tuple(max(0, min(255, c + d + rng.randint(-hue, hue))) for c in colour)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def vgradient(w, h, top, bottom):
    col = Image.new("RGB", (1, h))
    for y in range(h):
        col.putpixel((0, y), mix(top, bottom, y / max(1, h - 1)))
    return col.resize((w, h))


def shadow_band(img, box, strength=90, blur=14):
    """Darkens img inside box with soft edges (a drop shadow)."""
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rectangle(box, fill=strength)
    mask = mask.filter(ImageFilter.GaussianBlur(blur))
    img.paste((0, 0, 0), (0, 0), mask)


def blob(rng, cx, cy, r, n=18, rough=0.22, squash=1.0):
    pts = []
    phase = rng.random() * 6.283
    for i in range(n):
        a = i * 2 * math.pi / n
        rr = r * (1 + rough * (rng.random() - 0.5) * 2) * (1 + 0.08 * math.sin(3 * a + phase))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    return pts


def vignette(img, strength=70):
    w, h = img.size
    mask = Image.new("L", (w // 10, h // 10), 0)
    d = ImageDraw.Draw(mask)
    d.rectangle([0, 0, w // 10, h // 10], outline=255, width=3)
    mask = mask.filter(ImageFilter.GaussianBlur(6)).resize((w, h), Image.BICUBIC)
    mask = mask.point(lambda v: v * strength // 255)
    img.paste((20, 12, 8), (0, 0), mask)


# ------------------------------------------------------------------------------------
# textures
# ------------------------------------------------------------------------------------
def wood_texture(rng, w, h, dark, light, vertical=False, rings=7.0):
    """Wood grain; grain runs along x (or y when vertical)."""
    if vertical:
        return wood_texture(rng, h, w, dark, light, False, rings).transpose(Image.ROTATE_90)
    base = fbm(rng, w, h, [60, 24, 9], stretch=14.0)
    warp = noise(rng, w, h, 300, 60)
    combined = Image.blend(base, warp, 0.35)
    lut = [int(128 + 110 * math.sin(v / 255 * rings * 2 * math.pi)) for v in range(256)]
    ringed = combined.point(lut)
    g = Image.blend(ringed, base, 0.45)
    tex = colorize(g, dark, light)
    streak = noise(rng, w, h, 90, 2)
    return shade(tex, streak, 0.35)


def planks(rng, img, box, thickness, dark, light, vertical=False, seam=(40, 25, 15), joints=True,
           tint=14):
    """Fills box with planks of wood (horizontal boards, or vertical when vertical)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    length = h if vertical else w
    across = w if vertical else h
    d = ImageDraw.Draw(img)
    pos = 0
    while pos < across:
        t = min(thickness + rng.randint(-thickness // 8, thickness // 8), across - pos)
        dk, lt = jitter(rng, dark, tint), jitter(rng, light, tint)
        cuts = [0]
        if joints:
            c = rng.randint(-length // 2, 0)
            while c < length:
                c += rng.randint(int(length * 0.35), int(length * 0.8))
                if 0 < c < length:
                    cuts.append(c)
        cuts.append(length)
        for a, b in zip(cuts, cuts[1:]):
            if b - a < 4:
                continue
            seg_dk, seg_lt = jitter(rng, dk, 6), jitter(rng, lt, 6)
            if vertical:
                tex = wood_texture(rng, t, b - a, seg_dk, seg_lt, vertical=True)
                img.paste(tex, (x0 + pos, y0 + a))
                d.line([(x0 + pos, y0 + a), (x0 + pos + t, y0 + a)], fill=seam, width=3)
            else:
                tex = wood_texture(rng, b - a, t, seg_dk, seg_lt)
                img.paste(tex, (x0 + a, y0 + pos))
                d.line([(x0 + a, y0 + pos), (x0 + a, y0 + pos + t)], fill=seam, width=3)
        if vertical:
            d.line([(x0 + pos, y0), (x0 + pos, y1)], fill=seam, width=4)
            d.line([(x0 + pos + 4, y0), (x0 + pos + 4, y1)], fill=mix(light, (255, 255, 255), 0.2), width=1)
        else:
            d.line([(x0, y0 + pos), (x1, y0 + pos)], fill=seam, width=4)
            d.line([(x0, y0 + pos + 4), (x1, y0 + pos + 4)], fill=mix(light, (255, 255, 255), 0.2), width=1)
        pos += t


def tiles(rng, img, box, size, grout, colours, gap=6, radius=6, jit=8, offset_rows=False,
          checker=False, texture=0.25):
    """Square tiles with grout lines; colours cycle (checker) or are chosen at random."""
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    d.rectangle(box, fill=grout)
    w, h = x1 - x0, y1 - y0
    layer = Image.new("RGB", (w, h), grout)
    ld = ImageDraw.Draw(layer)
    mask = Image.new("L", (w, h), 0)
    md = ImageDraw.Draw(mask)
    rows = h // size + 2
    cols = w // size + 2
    for r in range(rows):
        shift = (size // 2) if (offset_rows and r % 2) else 0
        for c in range(-1, cols):
            if checker:
                col = colours[(r + c) % len(colours)]
            else:
                col = colours[rng.randrange(len(colours))]
            col = jitter(rng, col, jit)
            tx, ty = c * size + shift, r * size
            rect = [tx + gap // 2, ty + gap // 2, tx + size - gap // 2, ty + size - gap // 2]
            ld.rounded_rectangle(rect, radius=radius, fill=col)
            md.rounded_rectangle(rect, radius=radius, fill=255)
            # a soft highlight on the upper edge of every tile
            ld.line([(rect[0] + radius, rect[1] + 3), (rect[2] - radius, rect[1] + 3)],
                    fill=mix(col, (255, 255, 255), 0.35), width=3)
    if texture:
        layer = shade(layer, fbm(rng, w, h, [160, 40, 12]), texture)
    img.paste(layer, (x0, y0), mask)


def bricks(rng, img, box, bw=150, bh=60, mortar=(200, 190, 175), colours=((170, 70, 50),), gap=8):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    layer = Image.new("RGB", (w, h), mortar)
    ld = ImageDraw.Draw(layer)
    for r in range(h // bh + 2):
        shift = -(bw // 2) if r % 2 else 0
        for c in range(w // bw + 2):
            col = jitter(rng, colours[rng.randrange(len(colours))], 14)
            bx, by = c * bw + shift, r * bh
            ld.rounded_rectangle([bx + gap // 2, by + gap // 2, bx + bw - gap // 2, by + bh - gap // 2],
                                 radius=5, fill=col)
    layer = shade(layer, fbm(rng, w, h, [90, 25, 6]), 0.45)
    layer = shade(layer, grain(rng, w, h, 30), 0.5)
    img.paste(layer, (x0, y0))


def shelf(rng, img, y, x0, x1, depth=46, dark=(110, 66, 36), light=(170, 112, 64)):
    """A wooden shelf board seen from the front at height y (top edge), with its shadow."""
    shadow_band(img, [x0, y + depth, x1, y + depth + 40], strength=110, blur=16)
    board = wood_texture(rng, x1 - x0, depth, dark, light)
    img.paste(board, (x0, y))
    d = ImageDraw.Draw(img)
    d.rectangle([x0, y, x1, y + 6], fill=mix(light, (255, 240, 210), 0.3))
    d.line([(x0, y + depth), (x1, y + depth)], fill=mix(dark, (0, 0, 0), 0.5), width=3)
    for bx in (x0 + 120, x1 - 160):
        d.polygon([(bx, y + depth), (bx + 40, y + depth), (bx + 40, y + depth + 60)],
                  fill=(70, 70, 76))


def grass(rng, img, box, base=((54, 110, 40), (96, 150, 58)), blades=None, density=1.0):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    g = colorize(fbm(rng, w, h, [240, 70, 20]), base[0], base[1])
    g = shade(g, grain(rng, w, h, 40), 0.6)
    d = ImageDraw.Draw(g)
    blades = blades or [(40, 96, 30), (70, 130, 44), (110, 170, 70), (140, 190, 80), (30, 80, 26)]
    n = int(w * h / 260 * density)
    for _ in range(n):
        x, y = rng.randrange(w), rng.randrange(h)
        ln = rng.randint(10, 26)
        a = -math.pi / 2 + rng.uniform(-0.6, 0.6)
        d.line([(x, y), (x + ln * math.cos(a), y + ln * math.sin(a))],
               fill=blades[rng.randrange(len(blades))], width=rng.choice((2, 2, 3)))
    img.paste(g, (x0, y0))


def soil(rng, w, h, dark=(70, 46, 30), light=(128, 90, 58), pebbles=True):
    s = colorize(fbm(rng, w, h, [200, 60, 16, 5]), dark, light)
    s = shade(s, grain(rng, w, h, 50), 0.7)
    if pebbles:
        d = ImageDraw.Draw(s)
        for _ in range(w * h // 2500):
            x, y = rng.randrange(w), rng.randrange(h)
            r = rng.randint(3, 9)
            c = jitter(rng, mix(light, (150, 140, 130), 0.5), 25)
            d.ellipse([x - r, y - r * 0.7, x + r, y + r * 0.7], fill=c)
    return s


def gravel(rng, w, h):
    s = colorize(fbm(rng, w, h, [150, 40, 10]), (120, 116, 108), (170, 166, 156))
    d = ImageDraw.Draw(s)
    for _ in range(w * h // 420):
        x, y = rng.randrange(w), rng.randrange(h)
        r = rng.randint(6, 15)
        c = jitter(rng, rng.choice([(150, 146, 138), (186, 180, 170), (120, 112, 104), (200, 194, 182)]), 14)
        d.ellipse([x - r, y - r * 0.75, x + r, y + r * 0.75], fill=c, outline=mix(c, (60, 56, 52), 0.5))
    return s


def concrete(rng, w, h):
    c = colorize(fbm(rng, w, h, [300, 90, 25, 6]), (118, 118, 114), (176, 174, 168))
    c = shade(c, grain(rng, w, h, 40), 0.6)
    d = ImageDraw.Draw(c)
    for _ in range(10):          # oil stains
        cx, cy, r = rng.randrange(w), rng.randrange(h), rng.randint(40, 120)
        stain = Image.new("L", (w, h), 0)
        ImageDraw.Draw(stain).polygon(blob(rng, cx, cy, r, squash=0.6), fill=70)
        c.paste((60, 58, 54), (0, 0), stain.filter(ImageFilter.GaussianBlur(12)))
    for x in range(0, w, 500):   # expansion joints
        d.line([(x, 0), (x, h)], fill=(96, 96, 92), width=4)
    return c


def sand(rng, w, h, dark=(196, 166, 112), light=(236, 214, 164)):
    base = fbm(rng, w, h, [260, 80, 20])
    s = colorize(base, dark, light)
    warp = noise(rng, w, h, 220)
    ramp = Image.linear_gradient("L").resize((w, h))
    waves = Image.blend(ramp, warp, 0.55)
    lut = [int(128 + 90 * math.sin(v / 255 * 34 * 2 * math.pi)) for v in range(256)]
    s = shade(s, waves.point(lut), 0.35)
    s = shade(s, grain(rng, w, h, 60), 0.55)
    d = ImageDraw.Draw(s)
    for _ in range(w * h // 3000):
        x, y = rng.randrange(w), rng.randrange(h)
        d.point((x, y), fill=jitter(rng, (150, 120, 80), 30))
    return s


def water(rng, w, h, deep=(22, 84, 130), shallow=(52, 150, 180)):
    wt = vgradient(w, h, deep, shallow)
    wt = shade(wt, fbm(rng, w, h, [300, 90, 30], stretch=2.5), 0.5)
    d = ImageDraw.Draw(wt)
    for _ in range(w * h // 2600):
        x, y = rng.randrange(w), rng.randrange(h)
        ln = rng.randint(30, 90)
        c = mix(shallow, (230, 245, 250), rng.uniform(0.3, 0.7))
        pts = [(x + i, y + 6 * math.sin(i / ln * math.pi)) for i in range(0, ln, 6)]
        d.line(pts, fill=c, width=rng.choice((2, 3)))
    return wt


def cobbles(rng, img, box, size=90, colours=((128, 122, 112), (150, 140, 126), (108, 104, 98)),
            gap=(64, 58, 52)):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    layer = Image.new("RGB", (w, h), gap)
    ld = ImageDraw.Draw(layer)
    for r in range(h // size + 2):
        shift = rng.randint(0, size)
        for c in range(-1, w // size + 2):
            cx = c * size + shift + rng.randint(-8, 8)
            cy = r * size + rng.randint(-8, 8)
            col = jitter(rng, colours[rng.randrange(len(colours))], 12)
            ld.polygon(blob(rng, cx + size / 2, cy + size / 2, size * 0.47, n=10, rough=0.1),
                       fill=col, outline=mix(col, (255, 255, 255), 0.2))
    layer = shade(layer, fbm(rng, w, h, [120, 30, 8]), 0.45)
    layer = shade(layer, grain(rng, w, h, 30), 0.5)
    img.paste(layer, (x0, y0))


def rock(rng, img, cx, cy, r, base=(120, 118, 112)):
    pts = blob(rng, cx, cy, r, n=12, rough=0.25, squash=0.8)
    shadow = Image.new("L", img.size, 0)
    ImageDraw.Draw(shadow).polygon([(x + 14, y + 18) for x, y in pts], fill=120)
    img.paste((0, 0, 0), (0, 0), shadow.filter(ImageFilter.GaussianBlur(10)))
    d = ImageDraw.Draw(img)
    d.polygon(pts, fill=jitter(rng, base, 12), outline=mix(base, (30, 30, 30), 0.5))
    hi = blob(rng, cx - r * 0.2, cy - r * 0.25, r * 0.55, n=10, rough=0.2, squash=0.7)
    d.polygon(hi, fill=mix(base, (230, 230, 225), 0.3))


def cabinet_doors(rng, img, box, cols, dark, light, knob=(200, 190, 160)):
    x0, y0, x1, y1 = box
    planks(rng, img, box, (x1 - x0) // (cols * 2) + 1, dark, light, vertical=True, joints=False)
    d = ImageDraw.Draw(img)
    dw = (x1 - x0) / cols
    for i in range(cols):
        a, b = x0 + i * dw, x0 + (i + 1) * dw
        d.rectangle([a, y0, b, y1], outline=mix(dark, (0, 0, 0), 0.5), width=6)
        d.rounded_rectangle([a + 40, y0 + 40, b - 40, y1 - 40], radius=16,
                            outline=mix(light, (255, 255, 255), 0.25), width=6)
        kx = b - 60 if i % 2 == 0 else a + 60
        d.ellipse([kx - 16, y0 + 90, kx + 16, y0 + 122], fill=knob, outline=(90, 80, 60), width=3)


def window(rng, img, box, frame=(236, 232, 222), sky=((120, 180, 230), (200, 230, 250))):
    x0, y0, x1, y1 = box
    sk = vgradient(x1 - x0, y1 - y0, sky[0], sky[1])
    d = ImageDraw.Draw(sk)
    for _ in range(5):
        cx, cy = rng.randrange(x1 - x0), rng.randrange((y1 - y0) // 2)
        for _k in range(5):
            r = rng.randint(30, 60)
            ox, oy = rng.randint(-70, 70), rng.randint(-20, 20)
            d.ellipse([cx + ox - r, cy + oy - r * 0.7, cx + ox + r, cy + oy + r * 0.7], fill=(250, 250, 252))
    img.paste(sk, (x0, y0))
    d = ImageDraw.Draw(img)
    d.rectangle(box, outline=frame, width=30)
    d.line([((x0 + x1) // 2, y0), ((x0 + x1) // 2, y1)], fill=frame, width=22)
    d.line([(x0, (y0 + y1) // 2), (x1, (y0 + y1) // 2)], fill=frame, width=22)
    shadow_band(img, [x0 - 20, y1, x1 + 20, y1 + 40], 80, 12)


def checked_cloth(rng, w, h, base, stripe, size=80):
    cloth = Image.new("RGB", (w, h), base)
    over = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(over)
    for x in range(0, w, size * 2):
        d.rectangle([x, 0, x + size, h], fill=110)
    over2 = Image.new("L", (w, h), 0)
    d2 = ImageDraw.Draw(over2)
    for y in range(0, h, size * 2):
        d2.rectangle([0, y, w, y + size], fill=110)
    cloth.paste(stripe, (0, 0), over)
    cloth.paste(stripe, (0, 0), over2)
    cloth = shade(cloth, fbm(rng, w, h, [400, 120, 30]), 0.4)
    cloth = shade(cloth, grain(rng, w, h, 30), 0.4)
    return cloth


# ------------------------------------------------------------------------------------
# maps: theme 0 Kitchen (cream tiles, warm wood, terracotta)
# ------------------------------------------------------------------------------------
K_WOOD = ((112, 68, 38), (178, 122, 72))
K_TILES = [(242, 236, 222), (234, 226, 208), (226, 214, 190)]
K_FLOOR = [(196, 84, 60), (236, 222, 196)]


def kitchen_0(rng):
    img = Image.new("RGB", (W, H))
    tiles(rng, img, (0, 0, W, 1950), 150, (200, 190, 172), K_TILES)
    window(rng, img, (640, 180, 1360, 760))
    for y in (900, 1400):
        shelf(rng, img, y, 60, W - 60, dark=K_WOOD[0], light=K_WOOD[1])
    shelf(rng, img, 420, 60, 560, dark=K_WOOD[0], light=K_WOOD[1])
    shelf(rng, img, 420, 1440, W - 60, dark=K_WOOD[0], light=K_WOOD[1])
    planks(rng, img, (0, 1950, W, 2080), 130, *K_WOOD, joints=False)
    shadow_band(img, [0, 2080, W, 2130], 120, 14)
    cabinet_doors(rng, img, (0, 2080, W, 2700), 4, (150, 96, 56), (196, 140, 86))
    tiles(rng, img, (0, 2700, W, H), 200, (120, 100, 90), K_FLOOR, checker=True, gap=4, radius=2)
    shadow_band(img, [0, 2700, W, 2740], 100, 12)
    vignette(img)
    return img


def kitchen_1(rng):
    """Pantry: a tall wooden cupboard with many shelves."""
    img = Image.new("RGB", (W, H))
    planks(rng, img, (0, 0, W, H), 170, (132, 84, 48), (190, 138, 88), vertical=True)
    back = Image.new("L", (W, H), 0)
    ImageDraw.Draw(back).rectangle([120, 120, W - 120, 2650], fill=70)
    img.paste((40, 22, 10), (0, 0), back.filter(ImageFilter.GaussianBlur(30)))
    for y in range(560, 2650, 520):
        shelf(rng, img, y, 120, W - 120, depth=56, dark=(96, 58, 30), light=(160, 106, 60))
    d = ImageDraw.Draw(img)
    for x in (0, W - 120):
        img.paste(wood_texture(rng, 120, 2700, (90, 54, 28), (140, 92, 52), vertical=True), (x, 0))
        d.line([(x + (120 if x == 0 else 0), 0), (x + (120 if x == 0 else 0), 2700)], fill=(50, 30, 16), width=5)
    img.paste(wood_texture(rng, W, 120, (90, 54, 28), (140, 92, 52)), (0, 0))
    tiles(rng, img, (0, 2700, W, H), 160, (120, 100, 90), K_FLOOR, checker=True, gap=4, radius=2)
    shadow_band(img, [0, 2700, W, 2750], 120, 14)
    vignette(img)
    return img


def kitchen_2(rng):
    """Dining table seen from above on a wooden floor."""
    img = Image.new("RGB", (W, H))
    planks(rng, img, (0, 0, W, H), 140, (120, 76, 44), (176, 124, 76))
    shadow_band(img, [170, 230, W - 130, H - 150], 140, 30)
    cloth = checked_cloth(rng, W - 300, H - 400, (246, 238, 226), (196, 70, 56))
    m = Image.new("L", cloth.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, cloth.size[0] - 1, cloth.size[1] - 1], radius=80, fill=255)
    img.paste(cloth, (150, 200), m)
    d = ImageDraw.Draw(img)
    for cx, cy in ((600, 700), (1400, 700), (600, 2300), (1400, 2300), (1000, 1500)):
        d.ellipse([cx - 260, cy - 200, cx + 260, cy + 200], fill=(232, 214, 170), outline=(180, 150, 100), width=8)
        d.ellipse([cx - 220, cy - 165, cx + 220, cy + 165], outline=(200, 176, 126), width=4)
    vignette(img)
    return img


def kitchen_3(rng):
    """Bakery: brick wall with a menu board, marble counter, tiled floor."""
    img = Image.new("RGB", (W, H))
    bricks(rng, img, (0, 0, W, 1800), colours=((178, 82, 56), (160, 70, 48), (190, 100, 70)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([500, 160, 1500, 760], radius=20, fill=(40, 48, 44), outline=K_WOOD[1], width=30)
    board = shade(Image.new("RGB", (940, 540), (44, 54, 50)), fbm(rng, 940, 540, [80, 20]), 0.5)
    img.paste(board, (530, 190))
    for i in range(6):
        y = 260 + i * 80
        d.line([(600, y), (600 + rng.randint(300, 780), y)], fill=(200, 204, 196), width=10)
    for y in (1000, 1450):
        shelf(rng, img, y, 60, W - 60, dark=K_WOOD[0], light=K_WOOD[1])
    marble = colorize(fbm(rng, W, 700, [300, 80, 20]), (180, 178, 176), (246, 244, 240))
    veins = noise(rng, W, 700, 140).point(lambda v: 255 if abs(v - 128) < 3 else 0)
    marble.paste((140, 136, 134), (0, 0), veins.filter(ImageFilter.GaussianBlur(1.2)))
    img.paste(marble, (0, 1800))
    d.rectangle([0, 1800, W, 1812], fill=(250, 250, 248))
    shadow_band(img, [0, 2500, W, 2540], 120, 12)
    cabinet_doors(rng, img, (0, 2500, W, 2780), 5, (150, 96, 56), (196, 140, 86))
    tiles(rng, img, (0, 2780, W, H), 110, (180, 170, 160), [(226, 222, 212), (208, 200, 188)], checker=True)
    vignette(img)
    return img


# ------------------------------------------------------------------------------------
# theme 1 Garden and theme 2 Workshop: shared wood (green, brown, grey)
# ------------------------------------------------------------------------------------
G_WOOD = ((100, 70, 44), (156, 118, 80))


def pegboard(rng, img, box):
    x0, y0, x1, y1 = box
    b = colorize(fbm(rng, x1 - x0, y1 - y0, [120, 30, 8]), (170, 130, 86), (206, 170, 122))
    d = ImageDraw.Draw(b)
    for y in range(30, y1 - y0 - 10, 60):
        for x in range(30, x1 - x0 - 10, 60):
            d.ellipse([x - 7, y - 7, x + 7, y + 7], fill=(80, 58, 38))
    img.paste(b, (x0, y0))
    ImageDraw.Draw(img).rectangle(box, outline=(90, 62, 38), width=14)


def workshop_0(rng):
    img = Image.new("RGB", (W, H))
    planks(rng, img, (0, 0, W, 1900), 160, *G_WOOD, vertical=True)
    pegboard(rng, img, (120, 160, 980, 1000))
    pegboard(rng, img, (1080, 160, 1880, 1000))
    shelf(rng, img, 1250, 60, W - 60, dark=G_WOOD[0], light=G_WOOD[1])
    shelf(rng, img, 1600, 60, W - 60, dark=G_WOOD[0], light=G_WOOD[1])
    planks(rng, img, (0, 1900, W, 2150), 125, (120, 84, 50), (176, 136, 92))
    shadow_band(img, [0, 2150, W, 2200], 140, 14)
    concrete_img = concrete(rng, W, H - 2150)
    img.paste(concrete_img, (0, 2150))
    d = ImageDraw.Draw(img)
    for x in (140, W - 200):
        d.rectangle([x, 2150, x + 60, 2700], fill=(88, 60, 36))
    vignette(img)
    return img


def garden_bed(rng, img, box, border=(150, 120, 90)):
    x0, y0, x1, y1 = box
    s = soil(rng, x1 - x0, y1 - y0)
    m = Image.new("L", s.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, s.size[0] - 1, s.size[1] - 1], radius=40, fill=255)
    img.paste(s, (x0, y0), m)
    ImageDraw.Draw(img).rounded_rectangle(box, radius=40, outline=border, width=22)


def garden_0(rng):
    """Garden: lawn, a winding stone path, flower beds, a pond."""
    img = Image.new("RGB", (W, H))
    grass(rng, img, (0, 0, W, H))
    d = ImageDraw.Draw(img)
    for i in range(0, 34):
        y = i * 92 + rng.randint(-10, 10)
        x = 1000 + 420 * math.sin(y / 600)
        for dx in (-90, 90):
            pts = blob(rng, x + dx + rng.randint(-15, 15), y, 62, n=10, rough=0.15, squash=0.75)
            d.polygon([(a + 8, b + 10) for a, b in pts], fill=(50, 80, 36))
            d.polygon(pts, fill=jitter(rng, (176, 168, 150), 14), outline=(120, 114, 100))
    garden_bed(rng, img, (80, 300, 700, 1100))
    garden_bed(rng, img, (1350, 1600, 1930, 2400))
    garden_bed(rng, img, (80, 2300, 620, 2900))
    pond = blob(rng, 1560, 700, 300, n=24, rough=0.12, squash=0.75)
    d.polygon([(a, b + 14) for a, b in pond], fill=(60, 70, 50))
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).polygon(pond, fill=255)
    img.paste(water(rng, W, H, (40, 96, 110), (90, 160, 160)), (0, 0), mask)
    d.line(pond + [pond[0]], fill=(150, 146, 130), width=16)
    vignette(img)
    return img


def workshop_1(rng):
    """Tool shed: board walls with shelves, a packed soil floor with straw."""
    img = Image.new("RGB", (W, H))
    planks(rng, img, (0, 0, W, 2000), 220, (92, 66, 44), (140, 108, 76), vertical=True)
    window(rng, img, (700, 140, 1300, 620), frame=(120, 90, 60), sky=((130, 180, 140), (200, 230, 190)))
    for y in (800, 1250, 1700):
        shelf(rng, img, y, 60, W - 60, dark=G_WOOD[0], light=G_WOOD[1])
    floor = soil(rng, W, H - 2000, (92, 70, 46), (150, 120, 82))
    d = ImageDraw.Draw(floor)
    for _ in range(2600):
        x, y = rng.randrange(W), rng.randrange(H - 2000)
        a = rng.uniform(0, math.pi)
        ln = rng.randint(14, 40)
        d.line([(x, y), (x + ln * math.cos(a), y + ln * math.sin(a))],
               fill=jitter(rng, (214, 184, 104), 20), width=2)
    img.paste(floor, (0, 2000))
    shadow_band(img, [0, 2000, W, 2060], 140, 16)
    vignette(img)
    return img


def garden_3(rng):
    """Greenhouse: glass wall on top, raised beds on gravel."""
    img = Image.new("RGB", (W, H))
    glass = vgradient(W, 1000, (170, 214, 200), (214, 236, 220))
    glass = shade(glass, fbm(rng, W, 1000, [400, 100]), 0.3)
    d = ImageDraw.Draw(glass)
    for x in range(-400, W, 260):
        d.polygon([(x, 1000), (x + 120, 1000), (x + 520, 0), (x + 400, 0)], fill=(226, 244, 236))
    for x in range(0, W + 1, 400):
        d.rectangle([x - 12, 0, x + 12, 1000], fill=(236, 238, 232))
    for y in (0, 330, 660, 990):
        d.rectangle([0, y - 10, W, y + 10], fill=(236, 238, 232))
    img.paste(glass, (0, 0))
    img.paste(gravel(rng, W, H - 1000), (0, 1000))
    shadow_band(img, [0, 1000, W, 1050], 110, 14)
    for bx, by, bw, bh in ((120, 1200, 780, 700), (1100, 1200, 780, 700), (120, 2150, 1760, 650)):
        shadow_band(img, [bx + 20, by + 30, bx + bw + 20, by + bh + 30], 130, 16)
        img.paste(soil(rng, bw, bh), (bx, by))
        dd = ImageDraw.Draw(img)
        for k in range(4):
            dd.rectangle([bx - 30 + k * 0, by - 30, bx + bw + 30, by], fill=G_WOOD[1])
        img.paste(wood_texture(rng, bw + 60, 40, *G_WOOD), (bx - 30, by - 40))
        img.paste(wood_texture(rng, bw + 60, 40, *G_WOOD), (bx - 30, by + bh))
        img.paste(wood_texture(rng, 40, bh, *G_WOOD, vertical=True), (bx - 30, by))
        img.paste(wood_texture(rng, 40, bh, *G_WOOD, vertical=True), (bx + bw - 10, by))
    vignette(img)
    return img


# ------------------------------------------------------------------------------------
# theme 3 Harbour & beach (sand, sea blue, weathered wood)
# ------------------------------------------------------------------------------------
H_WOOD = ((104, 86, 70), (164, 146, 124))


def shoreline(rng, img, y_base, amp=60):
    """Water above a wavy line at about y_base, sand below, with a foam band."""
    mask = Image.new("L", (W, H), 0)
    foam = Image.new("L", (W, H), 0)
    pts = [(x, y_base + amp * math.sin(x / 260 + 1.3) + 25 * math.sin(x / 90)) for x in range(0, W + 20, 20)]
    ImageDraw.Draw(mask).polygon([(0, 0), (W, 0)] + pts[::-1], fill=255)
    fd = ImageDraw.Draw(foam)
    fd.line(pts, fill=255, width=30)
    fd.line([(x, y - 70 + 12 * math.sin(x / 50)) for x, y in pts], fill=150, width=10)
    wet = Image.new("L", (W, H), 0)
    ImageDraw.Draw(wet).line([(x, y + 60) for x, y in pts], fill=110, width=130)
    img.paste((150, 120, 80), (0, 0), wet.filter(ImageFilter.GaussianBlur(30)))
    img.paste(water(rng, W, H), (0, 0), mask)
    img.paste((246, 250, 250), (0, 0), foam.filter(ImageFilter.GaussianBlur(5)))


def harbour_0(rng):
    """Beach: sea on top, foam, sand with ripples and rocks."""
    img = sand(rng, W, H)
    shoreline(rng, img, 950)
    for _ in range(7):
        rock(rng, img, rng.randrange(100, W - 100), rng.randrange(1200, H - 100), rng.randint(50, 110))
    vignette(img, 50)
    return img


def pier(rng, img, x0, x1, y0, y1):
    shadow_band(img, [x0 + 30, y0, x1 + 40, y1], 150, 18)
    planks(rng, img, (x0, y0, x1, y1), 110, *H_WOOD, seam=(40, 34, 28))
    d = ImageDraw.Draw(img)
    for y in range(y0 + 60, y1, 400):
        for x in (x0 + 20, x1 - 20):
            d.ellipse([x - 36, y - 36, x + 36, y + 36], fill=(84, 68, 54), outline=(50, 40, 32), width=6)
            d.ellipse([x - 20, y - 20, x + 20, y + 20], outline=(120, 100, 80), width=3)


def harbour_1(rng):
    """Pier: boardwalk over the water."""
    img = water(rng, W, H, (20, 70, 110), (40, 120, 150))
    pier(rng, img, 300, 1700, 0, H)
    d = ImageDraw.Draw(img)
    for y in range(200, H, 700):    # side walkways
        side = 0 if (y // 700) % 2 else 1
        if side:
            pier(rng, img, 1700, W, y, y + 300)
        else:
            pier(rng, img, 0, 300, y, y + 300)
    d.line([(300, 0), (300, H)], fill=(50, 40, 30), width=6)
    vignette(img, 50)
    return img


def harbour_2(rng):
    """Quay: water on top, a stone edge with bollards, cobblestones."""
    img = Image.new("RGB", (W, H))
    img.paste(water(rng, W, 900, (22, 78, 112), (40, 120, 150)), (0, 0))
    cobbles(rng, img, (0, 1000, W, H))
    d = ImageDraw.Draw(img)
    edge = colorize(fbm(rng, W, 120, [90, 20]), (110, 106, 100), (160, 156, 146))
    img.paste(edge, (0, 880))
    for x in range(0, W, 250):
        d.line([(x, 880), (x, 1000)], fill=(80, 76, 70), width=5)
    shadow_band(img, [0, 1000, W, 1040], 120, 10)
    for x in (300, 1000, 1700):
        d.ellipse([x - 70, 930, x + 70, 1070], fill=(50, 52, 56), outline=(20, 20, 22), width=6)
        d.ellipse([x - 40, 950, x + 40, 1030], fill=(80, 84, 90))
    for y in (1500, 2300):           # rails of the crane track
        d.rectangle([0, y, W, y + 24], fill=(96, 90, 84))
        d.line([(0, y + 4), (W, y + 4)], fill=(180, 176, 170), width=4)
    vignette(img, 50)
    return img


def harbour_3(rng):
    """Rock pools on a sandy shore."""
    img = sand(rng, W, H, (186, 160, 116), (226, 206, 160))
    shoreline(rng, img, 500, amp=40)
    for _ in range(9):
        cx, cy = rng.randrange(200, W - 200), rng.randrange(900, H - 200)
        r = rng.randint(150, 260)
        pts = blob(rng, cx, cy, r, n=22, rough=0.2, squash=0.7)
        m = Image.new("L", (W, H), 0)
        ImageDraw.Draw(m).polygon(pts, fill=255)
        img.paste(water(rng, W, H, (40, 110, 130), (90, 170, 170)), (0, 0), m)
        ImageDraw.Draw(img).line(pts + [pts[0]], fill=(110, 104, 96), width=24)
        for k in range(6):
            a = rng.uniform(0, 2 * math.pi)
            rock(rng, img, cx + r * math.cos(a), cy + r * 0.7 * math.sin(a), rng.randint(40, 70))
    vignette(img, 50)
    return img


# ------------------------------------------------------------------------------------
# props and furnishings shared by the themes below
# ------------------------------------------------------------------------------------
def prop(img, key, cx, cy, width=None, height=None, rot=0, shadow=110):
    """Pastes a clip art picture centred on (cx, cy) px with a soft shadow to the lower right."""
    pic = clipart.render(key, width, height)
    if rot:
        pic = pic.rotate(rot, expand=True, resample=Image.BICUBIC)
    x, y = int(cx - pic.size[0] / 2), int(cy - pic.size[1] / 2)
    if shadow:
        sh = pic.getchannel("A").point(lambda v: v * shadow // 255).filter(ImageFilter.GaussianBlur(12))
        img.paste((0, 0, 0), (x + 18, y + 22), sh)
    img.paste(pic, (x, y), pic)


def rug(rng, img, box, field, border, motif, fringe=(230, 220, 200)):
    """A woven rug: border bands, a field of diamonds, fringes on the short sides."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    r = Image.new("RGB", (w, h), field)
    d = ImageDraw.Draw(r)
    for k, col in enumerate((border, motif, border)):
        ins = 30 + k * 34
        d.rectangle([ins, ins, w - ins, h - ins], outline=col, width=22)
    step = 120
    for yy in range(160, h - 140, step):
        for xx in range(160 + (yy // step % 2) * step // 2, w - 140, step):
            d.polygon([(xx, yy - 44), (xx + 36, yy), (xx, yy + 44), (xx - 36, yy)], fill=motif)
            d.polygon([(xx, yy - 18), (xx + 14, yy), (xx, yy + 18), (xx - 14, yy)], fill=border)
    r = shade(r, fbm(rng, w, h, [200, 50, 12]), 0.35)
    r = shade(r, grain(rng, w, h, 40, 3), 0.5)
    shadow_band(img, [x0 + 10, y0 + 14, x1 + 14, y1 + 18], 110, 12)
    img.paste(r, (x0, y0))
    d = ImageDraw.Draw(img)
    for yy in (y0 - 30, y1):
        for xx in range(x0 + 10, x1 - 10, 16):
            d.line([(xx, yy), (xx + rng.randint(-4, 4), yy + 30)], fill=jitter(rng, fringe, 12), width=5)


def wallpaper(rng, img, box, base, stripe, motif):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    wp = Image.new("RGB", (w, h), base)
    d = ImageDraw.Draw(wp)
    for x in range(0, w, 160):
        d.rectangle([x, 0, x + 60, h], fill=stripe)
    for yy in range(60, h, 140):
        for x in range(110 + (yy // 140 % 2) * 80, w, 160):
            for a in range(5):
                ang = a * 2 * math.pi / 5
                d.ellipse([x + 14 * math.cos(ang) - 9, yy + 14 * math.sin(ang) - 9,
                           x + 14 * math.cos(ang) + 9, yy + 14 * math.sin(ang) + 9], fill=motif)
    wp = shade(wp, fbm(rng, w, h, [300, 80, 20]), 0.4)
    img.paste(wp, (x0, y0))


def bookshelf(rng, img, box, wood=((92, 56, 30), (150, 98, 56))):
    """A tall bookcase: wooden frame and shelves, rows of book spines."""
    x0, y0, x1, y1 = box
    img.paste(wood_texture(rng, x1 - x0, y1 - y0, *wood, vertical=True), (x0, y0))
    d = ImageDraw.Draw(img)
    spines = [(140, 40, 40), (40, 70, 130), (50, 110, 60), (170, 130, 50), (110, 50, 100), (200, 190, 160),
              (60, 50, 40), (150, 80, 40)]
    y = y0 + 40
    while y + 260 < y1:
        d.rectangle([x0 + 30, y, x1 - 30, y + 220], fill=(40, 24, 14))
        x = x0 + 36
        while x < x1 - 60:
            bw = rng.randint(26, 54)
            bh = rng.randint(150, 214)
            col = jitter(rng, spines[rng.randrange(len(spines))], 14)
            if rng.random() < 0.08:           # a book leaning over
                d.polygon([(x, y + 220), (x + bh * 0.5, y + 220 - bh * 0.85), (x + bh * 0.5 + bw, y + 220 - bh * 0.85),
                           (x + bw, y + 220)], fill=col)
                x += int(bh * 0.5) + bw + 6
                continue
            d.rectangle([x, y + 220 - bh, x + bw, y + 220], fill=col, outline=mix(col, (0, 0, 0), 0.4))
            d.line([(x + 4, y + 240 - bh), (x + bw - 4, y + 240 - bh)], fill=mix(col, (255, 230, 160), 0.5), width=4)
            x += bw + rng.randint(1, 5)
        img.paste(wood_texture(rng, x1 - x0 - 40, 40, *wood), (x0 + 20, y + 220))
        shadow_band(img, [x0 + 30, y + 258, x1 - 30, y + 280], 90, 8)
        y += 280


def crate_top(rng, img, box, wood=((150, 110, 66), (204, 164, 110)), fill_colours=None):
    """A wooden crate seen from above: four rim boards; its inside heaped with produce colours."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    shadow_band(img, [x0 + 16, y0 + 20, x1 + 16, y1 + 20], 130, 14)
    inner = Image.new("RGB", (w, h), (60, 40, 24))
    if fill_colours:
        d = ImageDraw.Draw(inner)
        for _ in range(w * h // 1400):
            cx, cy, r = rng.randrange(w), rng.randrange(h), rng.randint(24, 44)
            c = jitter(rng, fill_colours[rng.randrange(len(fill_colours))], 16)
            d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=mix(c, (0, 0, 0), 0.35))
            d.ellipse([cx - r + 4, cy - r + 2, cx + r - 6, cy + r - 8], fill=c)
            d.ellipse([cx - r * 0.5, cy - r * 0.6, cx - r * 0.1, cy - r * 0.2], fill=mix(c, (255, 255, 255), 0.35))
    img.paste(inner, (x0, y0))
    t = 44
    for bx in ((x0, y0, x1, y0 + t), (x0, y1 - t, x1, y1)):
        img.paste(wood_texture(rng, bx[2] - bx[0], t, *wood), (bx[0], bx[1]))
    for bx in ((x0, y0, x0 + t, y1), (x1 - t, y0, x1, y1)):
        img.paste(wood_texture(rng, t, bx[3] - bx[1], *wood, vertical=True), (bx[0], bx[1]))
    ImageDraw.Draw(img).rectangle(box, outline=mix(wood[0], (0, 0, 0), 0.5), width=4)


def awning(rng, img, y0, y1, c1, c2, stripe=160):
    """A striped shop awning along the top with a scalloped edge and its shadow."""
    d = ImageDraw.Draw(img)
    shadow_band(img, [0, y1, W, y1 + 70], 140, 24)
    for k, x in enumerate(range(0, W, stripe)):
        col = c1 if k % 2 == 0 else c2
        d.rectangle([x, y0, x + stripe, y1], fill=col)
        d.pieslice([x, y1 - stripe // 2, x + stripe, y1 + stripe // 2], 0, 180, fill=col)
    band = Image.new("L", (W, y1 - y0 + stripe), 0)
    ImageDraw.Draw(band).rectangle([0, 0, W, 40], fill=60)
    img.paste((255, 255, 255), (0, y0), band.filter(ImageFilter.GaussianBlur(14)))


def steel(rng, w, h, dark=(140, 146, 150), light=(206, 212, 214)):
    st = colorize(noise(rng, w, h, 400, 6), dark, light)
    return shade(st, grain(rng, w, h, 24, 2), 0.4)


def herringbone(rng, img, box, dark, light, bw=60, bl=240):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    layer = Image.new("RGB", (w, h), dark)
    for row in range(-2, h // bw + 4):
        for col in range(-2, w // bl + 4):
            for k in range(2):
                piece = wood_texture(rng, bl, bw, jitter(rng, dark, 10), jitter(rng, light, 10))
                piece = piece.rotate(45 if k == 0 else -45, expand=True)
                m = Image.new("L", (bl, bw), 255).rotate(45 if k == 0 else -45, expand=True)
                px = col * int(bl * 1.41) + k * int(bw * 0.71) - (row % 2) * int(bl * 0.7)
                py = row * int(bw * 1.41 * 1.0) * 2 + k * int(bw * 0.71)
                layer.paste(piece, (px, py), m)
    layer = shade(layer, fbm(rng, w, h, [300, 60]), 0.3)
    img.paste(layer, (x0, y0))


def tyre(img, cx, cy, r):
    d = ImageDraw.Draw(img)
    d.ellipse([cx - r + 14, cy - r + 18, cx + r + 14, cy + r + 18], fill=(30, 28, 26))
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(36, 36, 38), outline=(20, 20, 20), width=6)
    d.ellipse([cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55], fill=(90, 92, 96), outline=(20, 20, 20),
              width=5)
    for k in range(16):
        a = k * math.pi / 8
        d.line([(cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a)), (cx + r * 0.95 * math.cos(a),
                cy + r * 0.95 * math.sin(a))], fill=(58, 58, 60), width=8)


# ------------------------------------------------------------------------------------
# theme 0 Kitchen: the scullery
# ------------------------------------------------------------------------------------
def kitchen_4(rng):
    """Scullery: blue-and-white tiles, a window, a steel sink counter, cupboards, a checked floor."""
    img = Image.new("RGB", (W, H))
    tiles(rng, img, (0, 0, W, 1750), 120, (186, 196, 204), [(236, 242, 248), (90, 130, 190), (236, 242, 248)],
          gap=6, radius=4)
    window(rng, img, (560, 160, 1440, 780), frame=(240, 240, 236))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 960, W, 990], fill=(150, 96, 50))
    for x in range(120, W, 180):             # hooks on the rail
        d.arc([x - 16, 980, x + 16, 1030], 0, 180, fill=(90, 90, 96), width=6)
    shelf(rng, img, 1380, 60, W - 60, dark=K_WOOD[0], light=K_WOOD[1])
    counter = steel(rng, W, 280)
    img.paste(counter, (0, 1750))
    for cx in (600, 1400):
        d.rounded_rectangle([cx - 300, 1780, cx + 300, 1990], radius=30, fill=(150, 156, 160), outline=(110, 114, 118),
                            width=8)
        d.ellipse([cx - 24, 1870, cx + 24, 1910], fill=(80, 84, 88))
    shadow_band(img, [0, 2030, W, 2080], 120, 14)
    cabinet_doors(rng, img, (0, 2030, W, 2650), 4, (120, 140, 160), (170, 190, 206))
    tiles(rng, img, (0, 2650, W, H), 170, (90, 90, 96), [(40, 44, 54), (230, 230, 224)], checker=True, gap=3, radius=1)
    shadow_band(img, [0, 2650, W, 2690], 110, 12)
    vignette(img)
    return img


# ------------------------------------------------------------------------------------
# theme 1 Garden (grass greens, soil browns, flower colours)
# ------------------------------------------------------------------------------------
def leaf_litter(rng, img, count, colours=((196, 110, 40), (170, 70, 30), (210, 160, 50), (120, 80, 40))):
    d = ImageDraw.Draw(img)
    for _ in range(count):
        x, y = rng.randrange(W), rng.randrange(H)
        r = rng.randint(8, 18)
        a = rng.uniform(0, math.pi)
        c = jitter(rng, colours[rng.randrange(len(colours))], 18)
        pts = [(x + r * math.cos(a), y + r * math.sin(a)), (x + r * 0.4 * math.cos(a + 1.6), y + r * 0.4 * math.sin(a + 1.6)),
               (x - r * math.cos(a), y - r * math.sin(a)), (x + r * 0.4 * math.cos(a - 1.6), y + r * 0.4 * math.sin(a - 1.6))]
        d.polygon(pts, fill=c)


def garden_1(rng):
    """Orchard: long grass under fruit trees, fallen leaves, a gravel path, a cart."""
    img = Image.new("RGB", (W, H))
    grass(rng, img, (0, 0, W, H), base=((70, 116, 40), (120, 160, 60)), density=0.6)
    path = Image.new("L", (W, H), 0)
    pts = [(x, 1500 + 260 * math.sin(x / 380)) for x in range(-40, W + 60, 40)]
    ImageDraw.Draw(path).line(pts, fill=255, width=260)
    img.paste(gravel(rng, W, H), (0, 0), path.filter(ImageFilter.GaussianBlur(6)))
    leaf_litter(rng, img, 1400)
    for x, y, k, sz in ((380, 520, "round_tree", 620), (1560, 700, "autumn_tree", 660), (520, 2300, "autumn_tree", 640),
                        (1540, 2480, "round_tree", 600), (1000, 1100, "round_tree", 420)):
        prop(img, k, x, y, width=sz, shadow=140)
    prop(img, "wagon", 1450, 1750, width=420, rot=8)
    vignette(img, 60)
    return img


def garden_2(rng):
    """Vegetable patch: rows of dug soil between grass strips, plank edges, tulips at the ends."""
    img = Image.new("RGB", (W, H))
    grass(rng, img, (0, 0, W, H))
    y = 140
    while y < H - 300:
        bed = soil(rng, W - 240, 300, (78, 50, 30), (132, 92, 58))
        d = ImageDraw.Draw(bed)
        for fy in range(40, 300, 70):         # furrows
            d.line([(0, fy), (W - 240, fy + rng.randint(-6, 6))], fill=(58, 36, 22), width=12)
            d.line([(0, fy + 12), (W - 240, fy + 12)], fill=(150, 110, 72), width=4)
        shadow_band(img, [120, y + 10, W - 110, y + 320], 120, 12)
        img.paste(bed, (120, y))
        img.paste(wood_texture(rng, W - 200, 30, *G_WOOD), (100, y - 28))
        img.paste(wood_texture(rng, W - 200, 30, *G_WOOD), (100, y + 300))
        y += 480
    for yy in range(400, H - 200, 960):
        prop(img, "tulips", 70, yy, width=150, shadow=60)
        prop(img, "tulips", W - 70, yy + 480, width=150, shadow=60)
    prop(img, "wagon", 1700, H - 180, width=380)
    vignette(img, 60)
    return img


def garden_4(rng):
    """Patio: stone flags in a lawn, pots of geraniums, a table under a parasol."""
    img = Image.new("RGB", (W, H))
    grass(rng, img, (0, 0, W, H))
    d = ImageDraw.Draw(img)
    y = 260
    while y < H - 260:
        x = 220
        hh = rng.randint(220, 320)
        while x < W - 220:
            ww = rng.randint(240, 420)
            col = jitter(rng, rng.choice([(196, 182, 160), (176, 164, 146), (210, 198, 178)]), 10)
            box = [x, y, min(x + ww, W - 220), y + hh]
            d.rectangle([box[0] + 8, box[1] + 10, box[2] + 8, box[3] + 10], fill=(60, 80, 40))
            d.rectangle(box, fill=col, outline=mix(col, (0, 0, 0), 0.35), width=5)
            x += ww + 16
        y += hh + 16
    flags = Image.new("L", (W, H), 0)
    ImageDraw.Draw(flags).rectangle([220, 260, W - 220, H - 260], fill=255)
    img.paste(shade(img, fbm(rng, W, H, [260, 60, 14]), 0.5), (0, 0), flags)
    for x, y in ((110, 400), (110, 1300), (110, 2200), (W - 110, 850), (W - 110, 1750), (W - 110, 2650)):
        prop(img, "geranium", x, y, width=190, shadow=90)
    prop(img, "patio_set", 1000, 1450, width=820)
    vignette(img, 60)
    return img


# ------------------------------------------------------------------------------------
# theme 2 Workshop (grey, steel, worn wood)
# ------------------------------------------------------------------------------------
def metal_rack(rng, img, box, levels=3):
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    for x in (x0, x1 - 40):
        d.rectangle([x, y0, x + 40, y1], fill=(70, 90, 120), outline=(40, 50, 70), width=4)
        for yy in range(y0 + 20, y1, 40):
            d.ellipse([x + 14, yy, x + 26, yy + 12], fill=(30, 36, 50))
    for k in range(levels):
        yy = y0 + (k + 1) * (y1 - y0) // (levels + 1)
        shadow_band(img, [x0 + 40, yy + 30, x1 - 40, yy + 70], 110, 12)
        img.paste(steel(rng, x1 - x0 - 80, 34, (110, 120, 130), (180, 188, 196)), (x0 + 40, yy))


def workshop_2(rng):
    """Garage: steel racks on a painted brick wall, a concrete floor with tyres and drums."""
    img = Image.new("RGB", (W, H))
    bricks(rng, img, (0, 0, W, 1100), colours=((150, 140, 130), (130, 122, 114), (170, 160, 150)))
    metal_rack(rng, img, (80, 80, 980, 1060))
    metal_rack(rng, img, (1040, 80, 1940, 1060))
    img.paste(concrete(rng, W, H - 1100), (0, 1100))
    shadow_band(img, [0, 1100, W, 1150], 130, 14)
    d = ImageDraw.Draw(img)
    for x in (420, 1580):                 # parking lines
        for y in range(1250, H - 80, 120):
            d.rectangle([x - 16, y, x + 16, y + 70], fill=(220, 190, 60))
    for cx, cy in ((200, 1400), (200, 1640), (1800, 2700), (1790, 2460)):
        tyre(img, cx, cy, 120)
    prop(img, "barrel", 1800, 1400, height=300)
    prop(img, "barrel", 220, 2750, height=280)
    vignette(img)
    return img


def workshop_3(rng):
    """A carpenter's bench seen from above: thick boards, sawdust, pencil marks, two vices."""
    img = Image.new("RGB", (W, H))
    planks(rng, img, (0, 0, W, H), 90, (80, 60, 44), (120, 96, 70), joints=False)
    shadow_band(img, [150, 120, W - 110, H - 90], 170, 30)
    planks(rng, img, (130, 100, W - 130, H - 120), 310, (168, 126, 80), (222, 184, 130), vertical=True, joints=False)
    d = ImageDraw.Draw(img)
    for _ in range(5000):                 # sawdust
        x, y = rng.randrange(140, W - 140), rng.randrange(110, H - 130)
        d.point((x, y), fill=jitter(rng, (236, 212, 164), 20))
        if rng.random() < 0.2:
            d.ellipse([x - 3, y - 2, x + 3, y + 2], fill=jitter(rng, (226, 198, 150), 16))
    for _ in range(14):                   # pencil marks
        x, y = rng.randrange(200, W - 400), rng.randrange(200, H - 300)
        d.line([(x, y), (x + rng.randint(100, 300), y + rng.randint(-20, 20))], fill=(80, 76, 80), width=3)
    for cx, cy in ((130, 700), (W - 130, 2300)):
        d.rounded_rectangle([cx - 90, cy - 130, cx + 90, cy + 130], radius=14, fill=(60, 90, 140), outline=(30, 40, 60),
                            width=6)
        d.rectangle([cx - 20, cy - 180, cx + 20, cy + 180], fill=(150, 156, 164), outline=(60, 64, 70), width=4)
    vignette(img)
    return img


def workshop_4(rng):
    """Basement: a brick wall with pipes and a boiler, shelves, a concrete floor with boxes."""
    img = Image.new("RGB", (W, H))
    bricks(rng, img, (0, 0, W, 1700), colours=((140, 70, 50), (120, 60, 44), (156, 86, 60)))
    d = ImageDraw.Draw(img)
    for y, col in ((220, (150, 100, 60)), (300, (120, 124, 130))):
        shadow_band(img, [0, y + 20, W, y + 70], 100, 10)
        d.rectangle([0, y, W, y + 44], fill=col)
        d.line([(0, y + 10), (W, y + 10)], fill=mix(col, (255, 255, 255), 0.35), width=6)
        for x in range(150, W, 420):
            d.rectangle([x, y - 8, x + 34, y + 52], fill=mix(col, (0, 0, 0), 0.3))
    d.rectangle([1700, 300, 1744, 1700], fill=(120, 124, 130))
    shadow_band(img, [1200, 480, 1640, 1700], 130, 20)
    boiler = steel(rng, 380, 1150, (150, 70, 50), (210, 110, 80))
    m = Image.new("L", boiler.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, 379, 1149], radius=120, fill=255)
    img.paste(boiler, (1180, 460), m)
    d.ellipse([1300, 800, 1440, 940], fill=(230, 226, 210), outline=(60, 60, 60), width=8)
    d.line([(1370, 870), (1410, 830)], fill=(200, 40, 30), width=6)
    shelf(rng, img, 760, 60, 1100, dark=G_WOOD[0], light=G_WOOD[1])
    shelf(rng, img, 1200, 60, 1100, dark=G_WOOD[0], light=G_WOOD[1])
    img.paste(concrete(rng, W, H - 1700), (0, 1700))
    shadow_band(img, [0, 1700, W, 1760], 140, 16)
    for x, y, k, wd in ((300, 2100, "box_closed", 420), (1650, 2000, "carton", 400), (1500, 2700, "box_open", 460),
                        (420, 2700, "barrel", None)):
        if k == "barrel":
            prop(img, k, x, y, height=320)
        else:
            prop(img, k, x, y, width=wd)
    vignette(img)
    return img


# ------------------------------------------------------------------------------------
# theme 3 Harbour: the boat deck
# ------------------------------------------------------------------------------------
def rope_coil(img, cx, cy, r, col=(200, 170, 110)):
    d = ImageDraw.Draw(img)
    d.ellipse([cx - r + 10, cy - r + 14, cx + r + 10, cy + r + 14], fill=(60, 50, 40))
    rr = r
    while rr > 14:
        d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], outline=mix(col, (90, 70, 40), 0.4), width=16)
        d.ellipse([cx - rr + 3, cy - rr + 3, cx + rr - 3, cy + rr - 3], outline=col, width=9)
        rr -= 17


def harbour_4(rng):
    """Boat deck: teak planks with caulking, a hatch, coils of rope, a rail over the sea."""
    img = water(rng, W, H, (20, 70, 110), (40, 120, 150))
    shadow_band(img, [170, 0, W - 130, H], 160, 20)
    planks(rng, img, (150, 0, W - 150, H), 90, (150, 110, 70), (206, 166, 116), vertical=True, seam=(30, 24, 20))
    d = ImageDraw.Draw(img)
    for x in (150, W - 150):
        d.rectangle([x - 26, 0, x + 26, H], fill=(230, 230, 226), outline=(120, 120, 120), width=4)
        for y in range(100, H, 300):
            d.ellipse([x - 22, y - 22, x + 22, y + 22], fill=(180, 180, 176), outline=(90, 90, 90), width=4)
    hatch = (620, 1200, 1380, 1800)
    shadow_band(img, [hatch[0] + 20, hatch[1] + 24, hatch[2] + 20, hatch[3] + 24], 150, 14)
    d.rectangle(hatch, fill=(120, 84, 50), outline=(70, 50, 30), width=14)
    for x in range(hatch[0] + 60, hatch[2], 90):
        d.line([(x, hatch[1] + 20), (x, hatch[3] - 20)], fill=(90, 62, 36), width=6)
    for cx, cy, r in ((480, 600, 150), (1540, 2400, 170), (1500, 560, 120), (470, 2550, 130)):
        rope_coil(img, cx, cy, r)
    prop(img, "barrel", 1000, 2700, height=300)
    vignette(img, 50)
    return img


# ------------------------------------------------------------------------------------
# theme 4 Attic (dusty browns, faded paper, dim light)
# ------------------------------------------------------------------------------------
A_WOOD = ((96, 70, 50), (150, 118, 86))


def dust(rng, img, strength=40):
    """A dusty haze: light patches and a little desaturation."""
    haze = fbm(rng, W, H, [500, 160]).point(lambda v: max(0, v - 120) * strength // 135)
    img.paste((226, 214, 190), (0, 0), haze)


def attic_0(rng):
    """Attic: rafters under the roof, a round window with a shaft of light, dusty floorboards."""
    img = Image.new("RGB", (W, H))
    planks(rng, img, (0, 0, W, H), 150, *A_WOOD, vertical=True)
    roof = Image.new("RGB", (W, 1400), (60, 44, 32))
    roof = shade(roof, fbm(rng, W, 1400, [200, 40]), 0.5)
    img.paste(roof, (0, 0))
    d = ImageDraw.Draw(img)
    for x in range(-600, W + 600, 300):       # rafters
        d.polygon([(x, 1400), (x + 80, 1400), (x + 80 + 700, 0), (x + 700, 0)], fill=(120, 88, 58))
        d.line([(x + 80, 1400), (x + 780, 0)], fill=(70, 50, 34), width=8)
    d.rectangle([0, 1370, W, 1430], fill=(110, 80, 52))
    d.ellipse([760, 260, 1240, 740], fill=(90, 64, 40))
    window_img = vgradient(400, 400, (150, 196, 230), (220, 236, 246))
    m = Image.new("L", (400, 400), 0)
    ImageDraw.Draw(m).ellipse([0, 0, 399, 399], fill=255)
    img.paste(window_img, (800, 300), m)
    d.line([(1000, 300), (1000, 700)], fill=(90, 64, 40), width=18)
    d.line([(800, 500), (1200, 500)], fill=(90, 64, 40), width=18)
    shaft = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shaft).polygon([(820, 600), (1180, 600), (1600, 2900), (500, 2900)], fill=70)
    img.paste((255, 236, 190), (0, 0), shaft.filter(ImageFilter.GaussianBlur(60)))
    prop(img, "suitcases", 350, 1750, width=520)
    prop(img, "box_closed", 1650, 1800, width=460)
    prop(img, "chair", 1650, 2650, height=520)
    dust(rng, img)
    vignette(img, 90)
    return img


def attic_1(rng):
    """Box room: floorboards crowded with cardboard boxes, suitcases and stacks of books."""
    img = Image.new("RGB", (W, H))
    planks(rng, img, (0, 0, W, H), 130, *A_WOOD)
    rug(rng, img, (500, 1000, 1500, 2000), (120, 40, 40), (200, 160, 80), (40, 60, 90))
    spots = [("box_closed", 300, 400, 480), ("carton", 1000, 330, 440), ("box_open", 1700, 420, 470),
             ("suitcases", 320, 1500, 500), ("book_stack", 1720, 1400, 360), ("carton", 1700, 2200, 420),
             ("box_closed", 330, 2550, 460), ("book_stack", 1000, 2650, 340), ("box_open", 1650, 2800, 400)]
    for k, x, y, wd in spots:
        prop(img, k, x, y, width=wd, rot=rng.randint(-8, 8))
    dust(rng, img)
    vignette(img, 90)
    return img


def attic_2(rng):
    """Old study: bookcases on a papered wall, a desk with a lamp, a rug on the floor."""
    img = Image.new("RGB", (W, H))
    wallpaper(rng, img, (0, 0, W, 1700), (120, 40, 44), (104, 32, 38), (190, 150, 90))
    bookshelf(rng, img, (60, 80, 900, 1680))
    bookshelf(rng, img, (1100, 80, 1940, 1680))
    planks(rng, img, (0, 1700, W, H), 110, (84, 50, 30), (140, 92, 56))
    shadow_band(img, [0, 1700, W, 1760], 140, 16)
    rug(rng, img, (240, 1950, 1760, 2850), (40, 60, 100), (190, 150, 80), (140, 40, 40))
    prop(img, "cabinet_lamp", 1000, 1500, width=520)
    prop(img, "chair", 1600, 2050, height=460)
    dust(rng, img, 30)
    vignette(img, 90)
    return img


def attic_3(rng):
    """Sewing room: flowered wallpaper, a cutting table under a checked cloth, bolts of fabric."""
    img = Image.new("RGB", (W, H))
    wallpaper(rng, img, (0, 0, W, 1300), (222, 206, 180), (210, 192, 164), (170, 120, 130))
    planks(rng, img, (0, 1300, W, H), 120, *A_WOOD)
    shadow_band(img, [0, 1300, W, 1350], 130, 14)
    shadow_band(img, [200, 1480, W - 160, 2780], 150, 30)
    cloth = checked_cloth(rng, W - 400, 1260, (236, 226, 206), (110, 140, 170), size=70)
    img.paste(cloth, (200, 1450))
    d = ImageDraw.Draw(img)
    for k, col in enumerate(((180, 60, 60), (60, 110, 160), (210, 170, 70), (90, 140, 80), (150, 90, 150))):
        x = 160 + k * 340
        shadow_band(img, [x + 14, 300, x + 234, 1240], 110, 12)
        d.rectangle([x, 280, x + 220, 1220], fill=col)
        for yy in range(300, 1220, 40):
            d.line([(x, yy), (x + 220, yy + 6)], fill=mix(col, (255, 255, 255), 0.25), width=6)
    dust(rng, img, 30)
    vignette(img, 80)
    return img


def attic_4(rng):
    """Music room: a herringbone floor, a round rug, an upright piano against the wall, a guitar."""
    img = Image.new("RGB", (W, H))
    wallpaper(rng, img, (0, 0, W, 1100), (70, 86, 76), (62, 78, 68), (170, 160, 110))
    herringbone(rng, img, (0, 1100, W, H), (120, 80, 48), (176, 128, 80))
    shadow_band(img, [0, 1100, W, 1160], 140, 16)
    d = ImageDraw.Draw(img)
    shadow_band(img, [330, 260, 1700, 1160], 150, 20)
    d.rectangle([300, 220, 1680, 1120], fill=(34, 24, 20))
    d.rectangle([300, 760, 1680, 900], fill=(240, 236, 226))
    for x in range(300, 1680, 46):
        d.line([(x, 760), (x, 900)], fill=(60, 60, 60), width=3)
        if (x // 46) % 7 not in (2, 6):
            d.rectangle([x + 30, 760, x + 56, 850], fill=(20, 20, 20))
    shadow_band(img, [440, 1740, 1640, 2840], 120, 24)
    d.ellipse([400, 1700, 1600, 2800], fill=(150, 50, 50), outline=(210, 170, 90), width=30)
    d.ellipse([560, 1860, 1440, 2640], outline=(210, 170, 90), width=14)
    d.ellipse([760, 2060, 1240, 2440], fill=(170, 70, 60), outline=(40, 50, 80), width=14)
    prop(img, "guitar", 1750, 1500, height=560, rot=-12)
    prop(img, "chair", 260, 1550, height=480)
    dust(rng, img, 30)
    vignette(img, 80)
    return img


# ------------------------------------------------------------------------------------
# theme 5 Market (awning stripes, crates, sunlit stone)
# ------------------------------------------------------------------------------------
PRODUCE = [[(200, 40, 30), (220, 70, 40)], [(240, 150, 30), (250, 180, 60)], [(110, 170, 50), (80, 140, 40)],
           [(240, 210, 60)], [(120, 50, 110), (90, 40, 90)], [(200, 120, 60), (170, 90, 50)]]


def market_0(rng):
    """Fruit stall: a red-and-white awning over rows of crates heaped with produce, cobbles below."""
    img = Image.new("RGB", (W, H))
    cobbles(rng, img, (0, 0, W, H), colours=((170, 160, 140), (190, 178, 156), (150, 142, 126)))
    awning(rng, img, 0, 360, (200, 40, 40), (246, 240, 230))
    for row, y in enumerate(range(520, H - 300, 520)):
        for col, x in enumerate(range(90, W - 300, 620)):
            crate_top(rng, img, (x, y, x + 560, y + 440), fill_colours=PRODUCE[(row * 3 + col) % len(PRODUCE)])
    vignette(img, 60)
    return img


def market_1(rng):
    """Flower market: tin buckets of flowers on the cobbles, a green awning, tables of pots."""
    img = Image.new("RGB", (W, H))
    cobbles(rng, img, (0, 0, W, H))
    awning(rng, img, 0, 320, (40, 120, 70), (236, 236, 220))
    d = ImageDraw.Draw(img)
    flowers = [(220, 60, 90), (250, 200, 60), (240, 120, 40), (190, 120, 220), (250, 250, 240), (230, 40, 40)]
    for y in range(560, H - 200, 330):
        for x in range(170 + (y // 330 % 2) * 160, W - 120, 330):
            r = 130
            d.ellipse([x - r + 12, y - r + 16, x + r + 12, y + r + 16], fill=(60, 56, 52))
            d.ellipse([x - r, y - r, x + r, y + r], fill=(170, 176, 182), outline=(110, 114, 120), width=10)
            c = flowers[rng.randrange(len(flowers))]
            for _ in range(26):
                fx, fy = x + rng.randint(-90, 90), y + rng.randint(-90, 90)
                if (fx - x) ** 2 + (fy - y) ** 2 > 100 ** 2:
                    continue
                d.ellipse([fx - 20, fy - 20, fx + 20, fy + 20], fill=(60, 120, 50))
                d.ellipse([fx - 14, fy - 14, fx + 14, fy + 14], fill=jitter(rng, c, 20))
    prop(img, "geranium", 1850, 2850, width=220)
    prop(img, "tulips", 150, 2850, width=220)
    vignette(img, 60)
    return img


def market_2(rng):
    """Bazaar: patterned rugs laid out on sandy ground under an orange awning."""
    img = sand(rng, W, H, (180, 150, 110), (214, 190, 150))
    awning(rng, img, 0, 300, (220, 120, 30), (120, 40, 60), stripe=200)
    palettes = [((120, 30, 40), (220, 180, 90), (40, 60, 110)), ((30, 70, 100), (210, 190, 140), (160, 50, 40)),
                ((60, 90, 50), (220, 200, 150), (130, 40, 50)), ((140, 80, 30), (240, 220, 170), (50, 40, 80))]
    k = 0
    for y in range(480, H - 500, 860):
        for x in (120, 1040):
            rug(rng, img, (x + rng.randint(-20, 20), y, x + 840, y + 700), *palettes[k % len(palettes)])
            k += 1
    prop(img, "barrel", 1000, H - 230, height=300)
    vignette(img, 60)
    return img


def market_3(rng):
    """Baker's and cheese stall: a long counter of boards, wicker baskets, a chalk board, a cloth."""
    img = Image.new("RGB", (W, H))
    planks(rng, img, (0, 0, W, H), 200, (150, 104, 60), (206, 160, 104), joints=False)
    awning(rng, img, 0, 280, (50, 80, 150), (236, 230, 210))
    d = ImageDraw.Draw(img)
    board = (700, 420, 1300, 820)
    d.rectangle(board, fill=(90, 60, 36))
    img.paste(shade(Image.new("RGB", (540, 340), (40, 48, 44)), fbm(rng, 540, 340, [80, 20]), 0.5), (730, 450))
    for i in range(4):
        d.line([(780, 510 + i * 70), (780 + rng.randint(200, 400), 510 + i * 70)], fill=(220, 222, 214), width=8)
    for cx, cy in ((330, 1200), (1000, 1300), (1670, 1200), (330, 2500), (1670, 2500)):
        r = 260
        d.ellipse([cx - r + 14, cy - r + 18, cx + r + 14, cy + r + 18], fill=(70, 46, 26))
        basket = Image.new("RGB", (2 * r, 2 * r), (180, 130, 70))
        bd = ImageDraw.Draw(basket)
        for yy in range(0, 2 * r, 26):
            for xx in range(-(yy // 26 % 2) * 20, 2 * r, 40):
                bd.ellipse([xx, yy, xx + 36, yy + 24], fill=jitter(rng, (200, 150, 84), 14),
                           outline=(130, 90, 44))
        m = Image.new("L", (2 * r, 2 * r), 0)
        ImageDraw.Draw(m).ellipse([0, 0, 2 * r - 1, 2 * r - 1], fill=255)
        img.paste(basket, (cx - r, cy - r), m)
        d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=(120, 80, 40), width=18)
    cloth = checked_cloth(rng, 900, 700, (240, 236, 226), (190, 60, 50), size=60)
    shadow_band(img, [570, 1860, 1490, 2580], 120, 20)
    img.paste(cloth, (550, 1840))
    vignette(img, 60)
    return img


def market_4(rng):
    """Fish market: crushed ice on steel trays, blue tiles, wooden crates."""
    img = Image.new("RGB", (W, H))
    tiles(rng, img, (0, 0, W, H), 140, (150, 170, 180), [(70, 130, 170), (90, 150, 190), (60, 116, 160)], gap=5)
    for y in (300, 1250, 2200):
        tray = steel(rng, W - 200, 700)
        img.paste(tray, (100, y))
        ice = colorize(fbm(rng, W - 280, 620, [40, 12, 4]), (170, 200, 214), (248, 252, 255))
        d = ImageDraw.Draw(ice)
        for _ in range(900):
            x, yy = rng.randrange(W - 280), rng.randrange(620)
            r = rng.randint(6, 16)
            d.polygon(blob(rng, x, yy, r, n=6, rough=0.3), fill=jitter(rng, (236, 246, 252), 10))
        img.paste(ice, (140, y + 40))
        shadow_band(img, [100, y + 700, W - 100, y + 760], 120, 14)
    crate_top(rng, img, (60, 1000, 360, 1200))
    crate_top(rng, img, (1640, 1960, 1940, 2160))
    vignette(img, 50)
    return img


# Each theme's five places, in level order.
MAPS = {
    (0, 0): kitchen_0, (0, 1): kitchen_1, (0, 2): kitchen_2, (0, 3): kitchen_3, (0, 4): kitchen_4,
    (1, 0): garden_0, (1, 1): garden_1, (1, 2): garden_2, (1, 3): garden_3, (1, 4): garden_4,
    (2, 0): workshop_0, (2, 1): workshop_1, (2, 2): workshop_2, (2, 3): workshop_3, (2, 4): workshop_4,
    (3, 0): harbour_0, (3, 1): harbour_1, (3, 2): harbour_2, (3, 3): harbour_3, (3, 4): harbour_4,
    (4, 0): attic_0, (4, 1): attic_1, (4, 2): attic_2, (4, 3): attic_3, (4, 4): attic_4,
    (5, 0): market_0, (5, 1): market_1, (5, 2): market_2, (5, 3): market_3, (5, 4): market_4,
}

# ------------------------------------------------------------------------------------
# theme previews
# ------------------------------------------------------------------------------------
def make_preview(theme, map_img, out_dir, rng, atlas, sprites):
    """400x300 theme button picture: a crop of the first map with some of its objects."""
    crop_w = 1000
    y = {0: 1450, 1: 1200, 2: 1200, 3: 900, 4: 1500, 5: 500}[theme]
    pic = map_img.crop((500, y, 500 + crop_w, y + crop_w * 3 // 4)).resize((400, 300), Image.LANCZOS).convert("RGBA")
    names = [o["name"] for o in OBJECTS if theme in o["themes"] and o["hide"]]
    rng.shuffle(names)
    spots = [(70, 80), (200, 60), (330, 90), (110, 200), (250, 190), (360, 230), (40, 250), (180, 270)]
    for (x, yy), n in zip(spots, names):
        s = sprites[n]
        im = atlas.crop((s["x"], s["y"], s["x"] + s["w"], s["y"] + s["h"]))
        im = im.rotate(rng.randint(-25, 25), expand=True, resample=Image.BICUBIC)
        k = 0.9
        im = im.resize((int(im.size[0] * k), int(im.size[1] * k)), Image.LANCZOS)
        pic.alpha_composite(im, (x - im.size[0] // 2, yy - im.size[1] // 2))
    frame = Image.new("L", pic.size, 0)
    ImageDraw.Draw(frame).rounded_rectangle([0, 0, 399, 299], radius=28, fill=255)
    pic.putalpha(ImageChops.multiply(pic.getchannel("A"), frame))
    pic.save(os.path.join(out_dir, "ui", f"preview_t{theme}.png"), optimize=True)


def draw(job):
    """Draws one map (and the theme's preview for a first level); runs in a worker process."""
    t, lv, seed, out = job
    name = f"t{t}_l{lv}"
    rng = random.Random(seed * 1000 + t * 10 + lv)
    img = MAPS[(t, lv)](rng)
    assert img.size == (W, H), name
    # Drawn larger and stored smaller: the scaling smooths the drawing, and the map is mostly
    # seen under clutter, so 80 px per unit keeps the download small without looking soft.
    small = img.resize((OUT_W, OUT_H), Image.LANCZOS)
    path = os.path.join(out, "maps", name + ".jpg")
    small.save(path, quality=JPEG_QUALITY, optimize=True)
    if lv == 0:
        atlas = Image.open(os.path.join(out, "objects.png")).convert("RGBA")
        with open(os.path.join(out, "objects.json")) as f:
            sprites = json.load(f)["sprites"]
        make_preview(t, img, out, random.Random(seed * 77 + t), atlas, sprites)
    return f"make_maps: {name}.jpg {os.path.getsize(path) // 1024} KB"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "content", "art"))
    ap.add_argument("--only", default=None, help="draw one map, e.g. t1_l2")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    args = ap.parse_args()
    if not clipart.available():
        raise SystemExit("make_maps: needs the clip art of openclipart-svg and rsvg-convert (librsvg2-bin)")
    os.makedirs(os.path.join(args.out, "maps"), exist_ok=True)
    os.makedirs(os.path.join(args.out, "ui"), exist_ok=True)
    jobs = [(t, lv, args.seed, args.out) for (t, lv) in sorted(MAPS) if not args.only or args.only == f"t{t}_l{lv}"]
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for line in pool.imap(draw, jobs):
            print(line)
    if not args.only:
        clipart.write_licence(os.path.join(args.out, "..", "LICENSES"))


if __name__ == "__main__":
    main()
