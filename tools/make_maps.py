#!/usr/bin/python3
"""Draws the level map backgrounds and the theme previews with PIL.

Everything is procedural (no source art): textures are built from seeded value noise,
wood grain, tiles, planks, grass blades, sand ripples, water waves and simple shapes.
Each theme keeps one palette and kind of place; its four levels vary the layout.

Output (see docs/content.md):
  content/art/maps/t<theme>_l<level>.jpg   2000x3000 px (100 px per world unit, 20x30 units)
  content/art/ui/preview_t<theme>.png      400x300 theme button pictures

Usage: /usr/bin/python3 tools/make_maps.py [--seed N] [--out content/art] [--only t1_l2]
Deterministic: all randomness comes from random.Random(seed + per-picture salt).
"""
import argparse
import json
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_catalogue import OBJECTS, THEMES  # noqa: E402

W, H = 2000, 3000          # map size in px; 100 px per unit -> 20 x 30 world units
JPEG_QUALITY = 85
MAP_SOFTEN = 0.7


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
# theme 1 Workshop & garden (green, brown, grey)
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


def workshop_1(rng):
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


def workshop_2(rng):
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


def workshop_3(rng):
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
# theme 2 Harbour & beach (sand, sea blue, weathered wood)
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


MAPS = {
    (0, 0): kitchen_0, (0, 1): kitchen_1, (0, 2): kitchen_2, (0, 3): kitchen_3,
    (1, 0): workshop_0, (1, 1): workshop_1, (1, 2): workshop_2, (1, 3): workshop_3,
    (2, 0): harbour_0, (2, 1): harbour_1, (2, 2): harbour_2, (2, 3): harbour_3,
}


# ------------------------------------------------------------------------------------
# theme previews
# ------------------------------------------------------------------------------------
def make_preview(theme, map_img, out_dir, rng, atlas, sprites):
    """400x300 theme button picture: a crop of the first map with some of its objects."""
    crop_w = 1000
    y = {0: 1450, 1: 1200, 2: 900}[theme]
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


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "content", "art"))
    ap.add_argument("--only", default=None, help="draw one map, e.g. t1_l2")
    args = ap.parse_args()
    maps_dir = os.path.join(args.out, "maps")
    os.makedirs(maps_dir, exist_ok=True)
    os.makedirs(os.path.join(args.out, "ui"), exist_ok=True)
    atlas = Image.open(os.path.join(args.out, "objects.png")).convert("RGBA")
    with open(os.path.join(args.out, "objects.json")) as f:
        sprites = json.load(f)["sprites"]
    for (t, lv), fn in sorted(MAPS.items()):
        name = f"t{t}_l{lv}"
        if args.only and args.only != name:
            continue
        rng = random.Random(args.seed * 1000 + t * 10 + lv)
        img = fn(rng)
        assert img.size == (W, H), name
        # a slight softening: the map is shown at 60-160 screen px per unit, and single-pixel
        # detail would only make the JPEG large
        img = img.filter(ImageFilter.GaussianBlur(MAP_SOFTEN))
        img.save(os.path.join(maps_dir, name + ".jpg"), quality=JPEG_QUALITY, optimize=True)
        print(f"make_maps: {name}.jpg {os.path.getsize(os.path.join(maps_dir, name + '.jpg')) // 1024} KB")
        if lv == 0:
            make_preview(t, img, args.out, random.Random(args.seed * 77 + t), atlas, sprites)
    assert len(THEMES) == 3


if __name__ == "__main__":
    main()
