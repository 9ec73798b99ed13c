#!/usr/bin/python3
"""Draws the interface pictures with PIL and describes them in content/art/ui/ui.json.

One style for every picture: shapes drawn 4x larger and scaled down (smooth edges), a
vertical gradient fill, a rim a shade darker than the fill, a soft gloss on the upper
part, and a darker base under round faces (the same 3D step as the coin and the check
mark).  Glyphs on round faces are white with a shadow in the face's rim colour.
Sizes are for a 1440x2560 layout (2x of 720x1280), so the pictures stay sharp on phones.

Output (see docs/content.md):
  content/art/ui/<name>.png   one file per picture
  content/art/ui/ui.json      file, size, 9-slice border where marked, hotspot of the hand

Usage: /usr/bin/python3 tools/make_ui_art.py [--out content/art] [--sheet sheet.png]
  --sheet   also writes a contact sheet of every picture (for looking at them)
Deterministic: no randomness; the same Pillow gives the same files.
"""
import argparse
import json
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4                      # supersampling factor
OUTLINE = (48, 40, 64)      # the dark ink of hands, pointers and icons on light faces
WHITE = (255, 255, 255)

# the palette shared by all pictures: (top of the fill, bottom of the fill, rim)
GREEN = ((120, 210, 90), (50, 150, 50), (30, 100, 30))
BLUE = ((110, 180, 245), (40, 104, 200), (26, 62, 140))
GREY = ((214, 214, 220), (150, 152, 164), (96, 98, 112))
RED = ((250, 120, 100), (206, 52, 46), (130, 26, 26))
GOLD = ((255, 226, 110), (236, 160, 30), (170, 100, 10))
PURPLE = ((190, 130, 240), (120, 60, 200), (70, 30, 130))
CREAM = ((255, 250, 238), (242, 228, 200), (150, 104, 60))
WOOD = ((196, 130, 72), (132, 80, 40), (80, 46, 22))
NAVY = ((70, 90, 170), (30, 40, 100), (16, 20, 60))


# ------------------------------------------------------------------------------------
# drawing helpers (all coordinates in fractions of the picture or in supersampled px)
# ------------------------------------------------------------------------------------
def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def down(img):
    return img.resize((img.size[0] // SS, img.size[1] // SS), Image.LANCZOS)


def new_mask(img):
    return Image.new("L", img.size, 0)


def vgrad(size, top, bottom, y0=0, y1=None):
    """RGBA image of the size with a vertical gradient from y0 to y1 (px), clamped outside."""
    w, h = size
    y1 = h if y1 is None else y1
    col = Image.new("RGBA", (1, h))
    for y in range(h):
        t = min(1.0, max(0.0, (y - y0) / max(1, y1 - 1 - y0)))
        col.putpixel((0, y), mix(top, bottom, t) + (255,))
    return col.resize((w, h))


def bbox_of(mask):
    return mask.getbbox() or (0, 0, mask.size[0], mask.size[1])


def dilate(mask, px):
    """The mask grown by about px supersampled pixels (rounded corners)."""
    if px <= 0:
        return mask
    blurred = mask.filter(ImageFilter.GaussianBlur(px / 1.75))
    return ImageChops.lighter(mask, blurred.point(lambda v: 255 if v >= 10 else 0))


def erode(mask, px):
    inv = ImageChops.invert(mask)
    return ImageChops.invert(dilate(inv, px))


def shifted(mask, dx, dy):
    out = Image.new("L", mask.size, 0)
    out.paste(mask, (int(dx), int(dy)))
    return out


def fill(img, mask, colours, rim=None, rim_px=0, gloss=0):
    """Paints a part: rim (the mask grown), the gradient fill, a gloss on its upper part."""
    if rim is not None and rim_px:
        img.paste(rim + (255,), (0, 0), dilate(mask, rim_px))
    x0, y0, x1, y1 = bbox_of(mask)
    if isinstance(colours[0], int):
        img.paste(colours + (255,), (0, 0), mask)
    else:
        img.paste(vgrad(img.size, colours[0], colours[1], y0, y1), (0, 0), mask)
    if gloss:
        g = new_mask(img)
        h = y1 - y0
        ImageDraw.Draw(g).rounded_rectangle([x0 + (x1 - x0) * 0.1, y0 + h * 0.05, x1 - (x1 - x0) * 0.1, y0 + h * 0.45],
                                            radius=h * 0.2, fill=gloss)
        img.paste(WHITE + (255,), (0, 0), ImageChops.multiply(g.filter(ImageFilter.GaussianBlur(h * 0.03)),
                                                               erode(mask, rim_px)))


def drop_shadow(img, dy=0.03, blur=0.025, strength=90):
    """A soft shadow of the whole picture under it, offset down by dy of its height."""
    a = img.getchannel("A")
    h = img.size[1]
    sh = shifted(a, 0, dy * h).filter(ImageFilter.GaussianBlur(blur * h))
    sh = sh.point(lambda v: v * strength // 255)
    base = Image.new("RGBA", img.size, (0, 0, 0, 0))
    base.putalpha(sh)
    return Image.alpha_composite(base, img)


def face(img, box, colours, white_ring=True, base_drop=0.05):
    """A round face: a darker base under it, a gradient disc, a white ring, a gloss."""
    top, bottom, rim = colours
    x0, y0, x1, y1 = box
    s = y1 - y0
    m = new_mask(img)
    ImageDraw.Draw(m).ellipse([x0, y0 + s * base_drop, x1, y1], fill=255)
    img.paste(rim + (255,), (0, 0), m)
    disc = new_mask(img)
    ImageDraw.Draw(disc).ellipse([x0, y0, x1, y1 - s * base_drop], fill=255)
    img.paste(vgrad(img.size, top, bottom, y0, y1), (0, 0), disc)
    if white_ring:
        ring = ImageChops.subtract(disc, erode(disc, s * 0.045))
        img.paste(WHITE + (255,), (0, 0), ring)
    g = new_mask(img)
    ImageDraw.Draw(g).ellipse([x0 + s * 0.16, y0 + s * 0.08, x1 - s * 0.16, y0 + s * 0.48], fill=60)
    img.paste(WHITE + (255,), (0, 0), ImageChops.multiply(g.filter(ImageFilter.GaussianBlur(s * 0.03)), disc))
    return disc


def glyph(img, mask, colour=WHITE, shadow=None, dy=0.02):
    """A flat symbol with a shadow under it (on faces: white with the face's rim colour)."""
    if shadow is not None:
        img.paste(shadow + (200,), (0, 0), shifted(mask, 0, img.size[1] * dy))
    img.paste(colour + (255,), (0, 0), mask)


def rounded_box(w, h, radius, colours, border_w, shadow=True, inset=6, gloss=50):
    """A 9-slice friendly rounded box: gradient fill, rim, gloss, drop shadow below."""
    top, bottom, rim = colours
    img = canvas(w, h)
    ins = inset * SS if shadow else 0
    m = new_mask(img)
    ImageDraw.Draw(m).rounded_rectangle([ins // 2, 0, img.size[0] - 1 - ins // 2, img.size[1] - 1 - ins],
                                        radius=radius * SS, fill=255)
    if shadow:
        sh = new_mask(img)
        ImageDraw.Draw(sh).rounded_rectangle([ins // 2, ins, img.size[0] - 1 - ins // 2, img.size[1] - 1],
                                             radius=radius * SS, fill=90)
        img.paste((0, 0, 0, 255), (0, 0), sh)
        img.putalpha(sh)
    img.paste(vgrad(img.size, top, bottom), (0, 0), m)
    b = border_w * SS
    inner = new_mask(img)
    ImageDraw.Draw(inner).rounded_rectangle([ins // 2 + b, b, img.size[0] - 1 - ins // 2 - b, img.size[1] - 1 - ins - b],
                                            radius=max(1, radius * SS - b), fill=255)
    img.paste(rim + (255,), (0, 0), ImageChops.subtract(m, inner))
    if gloss:
        gl = new_mask(img)
        ImageDraw.Draw(gl).rounded_rectangle([ins // 2 + 2 * b, 2 * b, img.size[0] - 1 - ins // 2 - 2 * b,
                                              int(img.size[1] * 0.42)], radius=max(1, radius * SS - 2 * b), fill=gloss)
        img.paste((255, 255, 255, 255), (0, 0), ImageChops.multiply(gl, inner))
    img.putalpha(ImageChops.lighter(img.getchannel("A"), m))
    return img


def star_points(cx, cy, r1, r2, n=5, turn=0.0):
    return [(cx + (r1 if i % 2 == 0 else r2) * math.sin(i * math.pi / n + turn),
             cy - (r1 if i % 2 == 0 else r2) * math.cos(i * math.pi / n + turn)) for i in range(2 * n)]


# ------------------------------------------------------------------------------------
# pictures that were drawn first (panel, slots, button, check, coin, hand, curtain)
# ------------------------------------------------------------------------------------
def panel_box(w, h, radius, top, bottom, rim, border_w):
    return down(rounded_box(w, h, radius, (top, bottom, rim), border_w))


def check_mark(size=72):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    s = size * SS
    d.ellipse([2 * SS, 4 * SS, s - 2 * SS, s], fill=(30, 110, 40, 255))
    d.ellipse([2 * SS, 2 * SS, s - 2 * SS, s - 4 * SS], fill=(70, 180, 70, 255), outline=(255, 255, 255, 255),
              width=4 * SS)
    pts = [(0.27 * s, 0.52 * s), (0.44 * s, 0.68 * s), (0.74 * s, 0.34 * s)]
    d.line(pts, fill=(255, 255, 255, 255), width=int(0.12 * s), joint="curve")
    for p in (pts[0], pts[-1]):
        r = 0.06 * s
        d.ellipse([p[0] - r, p[1] - r, p[0] + r, p[1] + r], fill=(255, 255, 255, 255))
    return down(img)


def coin_face(d, s, x0, y0, w, thick):
    """One coin seen from the front: dark edge, gold face, inner ring, star, shine."""
    d.ellipse([x0, y0 + thick, x0 + w, y0 + w], fill=(170, 110, 10, 255))
    d.ellipse([x0, y0, x0 + w, y0 + w - thick], fill=(250, 196, 40, 255), outline=(200, 140, 20, 255),
              width=max(1, int(w * 0.045)))
    ins = w * 0.18
    d.ellipse([x0 + ins, y0 + ins * 0.9, x0 + w - ins, y0 + w - thick - ins * 0.9 + thick * 0.2],
              outline=(230, 160, 30, 255), width=max(1, int(w * 0.045)))
    cx, cy = x0 + w / 2, y0 + (w - thick) / 2
    d.polygon(star_points(cx, cy, w * 0.2, w * 0.085), fill=(255, 236, 140, 255), outline=(210, 150, 30, 255))
    d.arc([x0 + w * 0.1, y0 + w * 0.09, x0 + w * 0.9, y0 + w * 0.86], 200, 260, fill=(255, 250, 220, 255),
          width=max(1, int(w * 0.06)))


def coin(size=72):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    s = size * SS
    d.ellipse([2 * SS, 5 * SS, s - 2 * SS, s - 1], fill=(170, 110, 10, 255))
    d.ellipse([2 * SS, 1 * SS, s - 2 * SS, s - 5 * SS], fill=(250, 196, 40, 255), outline=(200, 140, 20, 255),
              width=3 * SS)
    d.ellipse([0.2 * s, 0.17 * s, 0.8 * s, 0.77 * s], outline=(230, 160, 30, 255), width=3 * SS)
    cx, cy, r1, r2 = 0.5 * s, 0.47 * s, 0.2 * s, 0.085 * s
    d.polygon(star_points(cx, cy, r1, r2), fill=(255, 236, 140, 255), outline=(210, 150, 30, 255))
    d.arc([0.12 * s, 0.1 * s, 0.88 * s, 0.84 * s], 200, 260, fill=(255, 250, 220, 255), width=4 * SS)
    return down(img)


def hand_pointer(size=128):
    """A round cartoon hand pointing up-left, white with a dark outline, in a soft ring."""
    img = canvas(size, size)
    s = size * SS
    ring = ImageDraw.Draw(img)
    ring.ellipse([0.02 * s, 0.02 * s, 0.98 * s, 0.98 * s], fill=(255, 255, 255, 60),
                 outline=(255, 255, 255, 200), width=3 * SS)
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    d.rounded_rectangle([0.40 * s, 0.14 * s, 0.54 * s, 0.62 * s], radius=0.07 * s, fill=255)
    d.rounded_rectangle([0.34 * s, 0.48 * s, 0.80 * s, 0.86 * s], radius=0.14 * s, fill=255)
    d.ellipse([0.24 * s, 0.50 * s, 0.44 * s, 0.70 * s], fill=255)
    for k in range(3):
        x = 0.53 + k * 0.095
        d.ellipse([x * s, 0.42 * s, (x + 0.12) * s, 0.60 * s], fill=255)
    outline = m.filter(ImageFilter.MaxFilter(4 * SS + 1))
    img.paste((40, 40, 60, 255), (0, 0), outline)
    img.paste((255, 255, 255, 255), (0, 0), m)
    dd = ImageDraw.Draw(img)
    for k in range(2):
        x = 0.625 + k * 0.095
        dd.line([(x * s, 0.50 * s), (x * s, 0.58 * s)], fill=(170, 170, 190, 255), width=2 * SS)
    dd.arc([0.42 * s, 0.15 * s, 0.52 * s, 0.23 * s], 200, 340, fill=(200, 210, 230, 255), width=2 * SS)
    img = img.rotate(-20, resample=Image.BICUBIC, center=(s / 2, s / 2))
    return down(img)


def hand_hotspot(size=128):
    """Pixel of hand.png where the fingertip touches (the point the tutorial aims at)."""
    x, y = 0.47 - 0.5, 0.145 - 0.5            # fingertip before the 20 degree turn
    a = math.radians(20)                       # clockwise on screen
    return [round(size * (0.5 + x * math.cos(a) - y * math.sin(a))),
            round(size * (0.5 + x * math.sin(a) + y * math.cos(a)))]


def curtain(w=540, h=960):
    """Full-screen loading curtain: velvet folds in the game's deep blue, stretchable."""
    col = Image.new("RGB", (w, 1))
    for x in range(w):
        v = 0.5 + 0.5 * math.sin(x / w * 2 * math.pi * 7)
        v = v ** 1.6
        col.putpixel((x, 0), mix((18, 24, 60), (62, 78, 150), v))
    img = col.resize((w, h))
    img = Image.composite(img, Image.new("RGB", (w, h), (10, 12, 30)),
                          Image.linear_gradient("L").resize((w, h)).point(lambda v: 255 - v // 3))
    d = ImageDraw.Draw(img)
    for x in range(0, w, 6):
        d.point((x, h - 40), fill=(200, 170, 80))
    d.rectangle([0, h - 36, w, h], fill=(190, 150, 60))
    d.rectangle([0, h - 36, w, h - 30], fill=(230, 200, 110))
    return img


# ------------------------------------------------------------------------------------
# economy
# ------------------------------------------------------------------------------------
def coin_stack(size=128):
    """A pile of coins: three short stacks seen from the side, the front one highest."""
    img = canvas(size, size)
    s = size * SS
    d = ImageDraw.Draw(img)
    w, t = 0.42 * s, 0.065 * s

    def stack(x0, base, n):
        for k in range(n):
            y = base - k * t
            d.ellipse([x0, y - w * 0.32, x0 + w, y + w * 0.32 - t * 0.2], fill=(170, 110, 10, 255))
            d.ellipse([x0, y - w * 0.32 - t, x0 + w, y + w * 0.32 - t], fill=(246, 190, 40, 255),
                      outline=(200, 140, 20, 255), width=int(0.012 * s))
        y = base - n * t
        d.ellipse([x0 + w * 0.18, y - w * 0.2, x0 + w * 0.82, y + w * 0.14], outline=(226, 156, 30, 255),
                  width=int(0.012 * s))

    stack(0.04 * s, 0.78 * s, 5)
    stack(0.54 * s, 0.80 * s, 4)
    stack(0.29 * s, 0.92 * s, 7)
    coin_face(d, s, 0.56 * s, 0.04 * s, 0.36 * s, 0.04 * s)
    return down(drop_shadow(img, 0.0, 0.02, 70))


def ticket(w=112, h=80):
    """A golden-pink admission ticket with notched ends and a star."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    d.rounded_rectangle([0.04 * W, 0.12 * H, 0.96 * W, 0.86 * H], radius=0.08 * H, fill=255)
    r = 0.13 * H
    for cx in (0.04 * W, 0.96 * W):
        d.ellipse([cx - r, 0.49 * H - r, cx + r, 0.49 * H + r], fill=0)
    img2 = canvas(w, h)
    fill(img2, m, ((255, 150, 190), (226, 70, 120)), rim=(140, 30, 70), rim_px=0.035 * H, gloss=60)
    dd = ImageDraw.Draw(img2)
    for y in range(int(0.2 * H), int(0.8 * H), int(0.09 * H)):
        dd.line([(0.72 * W, y), (0.72 * W, y + 0.045 * H)], fill=(255, 230, 240, 255), width=int(0.025 * H))
    dd.polygon(star_points(0.4 * W, 0.5 * H, 0.24 * H, 0.1 * H), fill=(255, 236, 140, 255),
               outline=(200, 120, 30, 255), width=int(0.02 * H))
    return down(drop_shadow(img2, 0.03, 0.02, 80))


def plus_badge(size=64):
    img = canvas(size, size)
    s = size * SS
    face(img, [0.04 * s, 0.04 * s, 0.96 * s, 0.96 * s], GREEN)
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    d.rounded_rectangle([0.42 * s, 0.22 * s, 0.58 * s, 0.72 * s], radius=0.05 * s, fill=255)
    d.rounded_rectangle([0.25 * s, 0.39 * s, 0.75 * s, 0.55 * s], radius=0.05 * s, fill=255)
    glyph(img, m, WHITE, GREEN[2])
    return down(img)


def price_tag(w=176, h=72):
    """A rounded tag with a punched hole on the left, to carry a price (9-slice)."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    d.rounded_rectangle([0.16 * H, 0.06 * H, W - 0.04 * H, 0.86 * H], radius=0.2 * H, fill=255)
    d.polygon([(0.02 * H, 0.46 * H), (0.4 * H, 0.06 * H), (0.4 * H, 0.86 * H)], fill=255)
    r = 0.09 * H
    d.ellipse([0.3 * H - r, 0.46 * H - r, 0.3 * H + r, 0.46 * H + r], fill=0)
    fill(img, m, CREAM[:2], rim=GOLD[2], rim_px=0.045 * H, gloss=50)
    return down(drop_shadow(img, 0.04, 0.02, 80))


# ------------------------------------------------------------------------------------
# boosters
# ------------------------------------------------------------------------------------
def compass_glyph(img, s, cx, cy, r):
    d = ImageDraw.Draw(img)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(250, 248, 240, 255), outline=(120, 90, 40, 255),
              width=int(r * 0.16))
    for k in range(8):
        a = k * math.pi / 4
        r0 = r * (0.62 if k % 2 else 0.55)
        d.line([(cx + r0 * math.sin(a), cy - r0 * math.cos(a)), (cx + r * 0.8 * math.sin(a), cy - r * 0.8 * math.cos(a))],
               fill=(150, 130, 100, 255), width=int(r * 0.06))
    nw = r * 0.2
    d.polygon([(cx, cy - r * 0.72), (cx + nw, cy), (cx - nw, cy)], fill=(220, 50, 40, 255))
    d.polygon([(cx, cy + r * 0.72), (cx + nw, cy), (cx - nw, cy)], fill=(90, 100, 120, 255))
    d.ellipse([cx - r * 0.09, cy - r * 0.09, cx + r * 0.09, cy + r * 0.09], fill=(240, 200, 80, 255))


def magnet_mask(img, s, cx, cy, r, open_down=True):
    """A horseshoe magnet: the ring of a circle and two legs, opening down."""
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    thick = r * 0.55
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    d.ellipse([cx - r + thick, cy - r + thick, cx + r - thick, cy + r - thick], fill=0)
    d.rectangle([cx - r, cy, cx + r, cy + r], fill=0)
    d.rectangle([cx - r, cy - 1, cx - r + thick, cy + r * 0.9], fill=255)
    d.rectangle([cx + r - thick, cy - 1, cx + r, cy + r * 0.9], fill=255)
    tips = new_mask(img)
    ImageDraw.Draw(tips).rectangle([cx - r, cy + r * 0.55, cx + r, cy + r * 0.9], fill=255)
    return m, ImageChops.multiply(m, tips)


def magnet_into(img, s, cx, cy, r):
    body, tips = magnet_mask(img, s, cx, cy, r)
    fill(img, body, ((250, 100, 90), (196, 40, 40)), rim=(110, 20, 24), rim_px=r * 0.08, gloss=70)
    fill(img, tips, ((240, 242, 248), (170, 176, 190)))
    d = ImageDraw.Draw(img)
    d.line([(cx - r, cy + r * 0.55), (cx - r * 0.45, cy + r * 0.55)], fill=(110, 20, 24, 255), width=int(r * 0.05))
    d.line([(cx + r * 0.45, cy + r * 0.55), (cx + r, cy + r * 0.55)], fill=(110, 20, 24, 255), width=int(r * 0.05))


def magnifier_into(img, s, cx, cy, r):
    d = ImageDraw.Draw(img)
    a = math.radians(45)
    hx0, hy0 = cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a)
    hx1, hy1 = cx + r * 1.9 * math.cos(a), cy + r * 1.9 * math.sin(a)
    d.line([(hx0, hy0), (hx1, hy1)], fill=(80, 46, 22, 255), width=int(r * 0.5))
    d.line([(hx0, hy0), (hx1, hy1)], fill=(170, 104, 54, 255), width=int(r * 0.34))
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(70, 74, 90, 255))
    d.ellipse([cx - r * 0.78, cy - r * 0.78, cx + r * 0.78, cy + r * 0.78], fill=(190, 226, 250, 255))
    d.arc([cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6], 190, 260, fill=(255, 255, 255, 255),
          width=int(r * 0.14))
    d.ellipse([cx - r * 0.93, cy - r * 0.93, cx + r * 0.93, cy + r * 0.93], outline=(160, 166, 184, 255),
              width=int(r * 0.1))


def booster_face(kind, size=160):
    img = canvas(size, size)
    s = size * SS
    face(img, [0.03 * s, 0.03 * s, 0.97 * s, 0.97 * s], BLUE)
    if kind == "compass":
        compass_glyph(img, s, 0.5 * s, 0.47 * s, 0.3 * s)
    elif kind == "magnet":
        magnet_into(img, s, 0.5 * s, 0.48 * s, 0.24 * s)
    else:
        magnifier_into(img, s, 0.44 * s, 0.41 * s, 0.2 * s)
    return down(img)


def compass_arrow(w=64, h=128):
    """A red arrow pointing up with a dark outline (the compass points it at an object)."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    m = new_mask(img)
    ImageDraw.Draw(m).polygon([(0.5 * W, 0.05 * H), (0.92 * W, 0.44 * H), (0.64 * W, 0.44 * H), (0.64 * W, 0.94 * H),
                               (0.36 * W, 0.94 * H), (0.36 * W, 0.44 * H), (0.08 * W, 0.44 * H)], fill=255)
    m = m.filter(ImageFilter.GaussianBlur(0.01 * H)).point(lambda v: 255 if v > 128 else 0)
    fill(img, m, RED[:2], rim=WHITE, rim_px=0.035 * W * 2)
    img.paste(OUTLINE + (255,), (0, 0), ImageChops.subtract(dilate(dilate(m, 0.07 * W), 0.05 * W), dilate(m, 0.07 * W)))
    return down(img)


def target_marker(size=160):
    """A ring with four ticks that marks a found object (the magnifier's mark)."""
    img = canvas(size, size)
    s = size * SS
    d = ImageDraw.Draw(img)
    c = s / 2
    for r, w, col in ((0.40, 0.09, OUTLINE), (0.40, 0.06, (255, 214, 60)), (0.40, 0.02, (255, 250, 210))):
        d.ellipse([c - r * s, c - r * s, c + r * s, c + r * s], outline=col + (255,), width=int(w * s))
    for k in range(4):
        a = k * math.pi / 2
        x0, y0 = c + 0.33 * s * math.sin(a), c - 0.33 * s * math.cos(a)
        x1, y1 = c + 0.49 * s * math.sin(a), c - 0.49 * s * math.cos(a)
        d.line([(x0, y0), (x1, y1)], fill=OUTLINE + (255,), width=int(0.075 * s))
        d.line([(x0, y0), (x1, y1)], fill=(255, 214, 60, 255), width=int(0.04 * s))
    return down(img)


def highlight(size=192):
    """A soft warm glow ring, transparent in the middle (drawn behind a marked object)."""
    img = Image.new("RGBA", (size, size), (255, 236, 150, 0))
    a = Image.new("L", (size, size), 0)
    c = (size - 1) / 2
    px = a.load()
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c) / (size / 2)
            v = math.exp(-((r - 0.62) / 0.2) ** 2) if r < 1 else 0.0
            px[x, y] = int(230 * v)
    img.putalpha(a)
    return img


def magnet_trail(size=64):
    """A soft round blob, white fading out (the trail of a pulled object, tinted at run time)."""
    img = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    a = Image.new("L", (size, size), 0)
    c = (size - 1) / 2
    px = a.load()
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c) / (size / 2)
            px[x, y] = int(255 * max(0.0, 1 - r) ** 1.6)
    img.putalpha(a)
    return img


def magnet_icon(size=128):
    img = canvas(size, size)
    s = size * SS
    magnet_into(img, s, 0.5 * s, 0.46 * s, 0.36 * s)
    return down(drop_shadow(img, 0.03, 0.02, 80))


# ------------------------------------------------------------------------------------
# windows
# ------------------------------------------------------------------------------------
def window_frame(size=208):
    """A window: cream paper inside a navy frame with gold studs at the corners (9-slice)."""
    img = rounded_box(size, size, 52, (NAVY[0], NAVY[1], NAVY[2]), 4, inset=8, gloss=40)
    s = size * SS
    inner = new_mask(img)
    b = 18 * SS
    ImageDraw.Draw(inner).rounded_rectangle([b + 4 * SS, b, s - 1 - b - 4 * SS, s - 1 - 8 * SS - b],
                                            radius=36 * SS, fill=255)
    img.paste(vgrad(img.size, CREAM[0], CREAM[1], b, s - b), (0, 0), inner)
    gold = ImageChops.subtract(dilate(inner, 3 * SS), inner)
    img.paste(GOLD[1] + (255,), (0, 0), gold)
    d = ImageDraw.Draw(img)
    for cx, cy in ((b + 8 * SS, b - 4 * SS), (s - b - 8 * SS, b - 4 * SS)):
        r = 5 * SS
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=GOLD[0] + (255,), outline=GOLD[2] + (255,), width=SS)
    return down(img)


def window_header(w=480, h=120):
    """A red ribbon banner with folded tails, for a window's title (9-slice across)."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    tail = new_mask(img)
    d = ImageDraw.Draw(tail)
    for sgn in (-1, 1):
        x_out = W / 2 + sgn * W * 0.5
        x_in = W / 2 + sgn * W * 0.36
        d.polygon([(x_in, 0.3 * H), (x_out - sgn * 0.01 * W, 0.3 * H), (x_out - sgn * 0.08 * W, 0.58 * H),
                   (x_out - sgn * 0.01 * W, 0.86 * H), (x_in, 0.86 * H)], fill=255)
    fill(img, tail, (RED[1], mix(RED[1], (0, 0, 0), 0.3)), rim=RED[2], rim_px=0.03 * H)
    fold = new_mask(img)
    d = ImageDraw.Draw(fold)
    for sgn in (-1, 1):
        x_band = W / 2 + sgn * W * 0.43
        x_in = W / 2 + sgn * W * 0.36
        d.polygon([(x_band, 0.72 * H), (x_in, 0.72 * H), (x_in, 0.86 * H)], fill=255)
    img.paste(RED[2] + (255,), (0, 0), fold)
    band = new_mask(img)
    ImageDraw.Draw(band).rounded_rectangle([0.07 * W, 0.08 * H, 0.93 * W, 0.72 * H], radius=0.1 * H, fill=255)
    fill(img, band, RED[:2], rim=RED[2], rim_px=0.035 * H, gloss=70)
    dd = ImageDraw.Draw(img)
    for y in (0.17 * H, 0.63 * H):
        for x in range(int(0.1 * W), int(0.9 * W), int(0.03 * W)):
            dd.line([(x, y), (x + 0.015 * W, y)], fill=(255, 200, 190, 200), width=int(0.02 * H))
    return down(drop_shadow(img, 0.04, 0.02, 80))


def close_button(size=96):
    img = canvas(size, size)
    s = size * SS
    face(img, [0.04 * s, 0.04 * s, 0.96 * s, 0.96 * s], RED)
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    c, r, w = 0.5 * s, 0.2 * s, int(0.13 * s)
    d.line([(c - r, 0.46 * s - r), (c + r, 0.46 * s + r)], fill=255, width=w)
    d.line([(c + r, 0.46 * s - r), (c - r, 0.46 * s + r)], fill=255, width=w)
    m = m.filter(ImageFilter.GaussianBlur(0.03 * s)).point(lambda v: 255 if v > 110 else 0)
    glyph(img, m, WHITE, RED[2])
    return down(img)


def video_icon(size=96):
    """A purple badge with a white film camera (watch a video for a reward)."""
    img = canvas(size, size)
    s = size * SS
    face(img, [0.04 * s, 0.04 * s, 0.96 * s, 0.96 * s], PURPLE)
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    d.rounded_rectangle([0.2 * s, 0.34 * s, 0.6 * s, 0.62 * s], radius=0.06 * s, fill=255)
    d.polygon([(0.58 * s, 0.48 * s), (0.8 * s, 0.34 * s), (0.8 * s, 0.62 * s)], fill=255)
    d.ellipse([0.22 * s, 0.18 * s, 0.36 * s, 0.32 * s], fill=255)
    d.ellipse([0.4 * s, 0.18 * s, 0.54 * s, 0.32 * s], fill=255)
    d.polygon([(0.35 * s, 0.41 * s), (0.35 * s, 0.55 * s), (0.47 * s, 0.48 * s)], fill=0)
    glyph(img, m, WHITE, PURPLE[2])
    return down(img)


def timer_icon(size=96):
    """A stopwatch: white face with a blue case, a crown on top, one hand."""
    img = canvas(size, size)
    s = size * SS
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0.42 * s, 0.04 * s, 0.58 * s, 0.18 * s], radius=0.03 * s, fill=BLUE[2] + (255,))
    d.rounded_rectangle([0.36 * s, 0.02 * s, 0.64 * s, 0.09 * s], radius=0.03 * s, fill=BLUE[1] + (255,))
    d.line([(0.74 * s, 0.2 * s), (0.82 * s, 0.12 * s)], fill=BLUE[2] + (255,), width=int(0.08 * s))
    case = new_mask(img)
    ImageDraw.Draw(case).ellipse([0.1 * s, 0.14 * s, 0.9 * s, 0.94 * s], fill=255)
    fill(img, case, BLUE[:2], rim=BLUE[2], rim_px=0.03 * s, gloss=60)
    d.ellipse([0.2 * s, 0.24 * s, 0.8 * s, 0.84 * s], fill=(252, 252, 248, 255), outline=(190, 196, 210, 255),
              width=int(0.02 * s))
    c = (0.5 * s, 0.54 * s)
    for k in range(12):
        a = k * math.pi / 6
        r0 = 0.22 * s if k % 3 else 0.18 * s
        d.line([(c[0] + r0 * math.sin(a), c[1] - r0 * math.cos(a)), (c[0] + 0.26 * s * math.sin(a),
                c[1] - 0.26 * s * math.cos(a))], fill=OUTLINE + (255,), width=int(0.025 * s))
    d.polygon([(c[0] - 0.035 * s, c[1]), (c[0] + 0.035 * s, c[1]), (c[0] + 0.16 * s, c[1] - 0.14 * s)],
              fill=(220, 50, 40, 255))
    d.ellipse([c[0] - 0.04 * s, c[1] - 0.04 * s, c[0] + 0.04 * s, c[1] + 0.04 * s], fill=OUTLINE + (255,))
    return down(drop_shadow(img, 0.03, 0.02, 70))


def lock_icon(size=96):
    """A padlock: a steel shackle and a gold body with a keyhole."""
    img = canvas(size, size)
    s = size * SS
    d = ImageDraw.Draw(img)
    d.arc([0.26 * s, 0.06 * s, 0.74 * s, 0.62 * s], 180, 360, fill=GREY[2] + (255,), width=int(0.14 * s))
    d.arc([0.28 * s, 0.08 * s, 0.72 * s, 0.6 * s], 180, 360, fill=GREY[0] + (255,), width=int(0.09 * s))
    d.rectangle([0.26 * s, 0.33 * s, 0.4 * s, 0.46 * s], fill=GREY[2] + (255,))
    d.rectangle([0.6 * s, 0.33 * s, 0.74 * s, 0.46 * s], fill=GREY[2] + (255,))
    d.rectangle([0.28 * s, 0.33 * s, 0.37 * s, 0.46 * s], fill=GREY[0] + (255,))
    d.rectangle([0.63 * s, 0.33 * s, 0.72 * s, 0.46 * s], fill=GREY[0] + (255,))
    body = new_mask(img)
    ImageDraw.Draw(body).rounded_rectangle([0.14 * s, 0.4 * s, 0.86 * s, 0.94 * s], radius=0.1 * s, fill=255)
    fill(img, body, GOLD[:2], rim=GOLD[2], rim_px=0.03 * s, gloss=70)
    d.ellipse([0.43 * s, 0.55 * s, 0.57 * s, 0.69 * s], fill=OUTLINE + (255,))
    d.polygon([(0.46 * s, 0.64 * s), (0.54 * s, 0.64 * s), (0.56 * s, 0.82 * s), (0.44 * s, 0.82 * s)],
              fill=OUTLINE + (255,))
    return down(drop_shadow(img, 0.03, 0.02, 70))


def no_internet(size=160):
    """A grey face with the wireless sign, crossed out in red (no connection)."""
    img = canvas(size, size)
    s = size * SS
    face(img, [0.03 * s, 0.03 * s, 0.97 * s, 0.97 * s], GREY)
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    c = (0.5 * s, 0.7 * s)
    for r in (0.42, 0.29, 0.16):
        d.arc([c[0] - r * s, c[1] - r * s, c[0] + r * s, c[1] + r * s], 225, 315, fill=255, width=int(0.075 * s))
    d.ellipse([c[0] - 0.055 * s, c[1] - 0.055 * s, c[0] + 0.055 * s, c[1] + 0.055 * s], fill=255)
    glyph(img, m, WHITE, GREY[2])
    slash = new_mask(img)
    ImageDraw.Draw(slash).line([(0.24 * s, 0.22 * s), (0.76 * s, 0.78 * s)], fill=255, width=int(0.1 * s))
    slash = slash.filter(ImageFilter.GaussianBlur(0.02 * s)).point(lambda v: 255 if v > 110 else 0)
    img.paste(WHITE + (255,), (0, 0), dilate(slash, 0.03 * s))
    img.paste(RED[1] + (255,), (0, 0), slash)
    return down(img)


# ------------------------------------------------------------------------------------
# adverts (the substitute screens)
# ------------------------------------------------------------------------------------
def rays(img, cx, cy, n, colour, alpha, turn=0.0):
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    R = max(img.size) * 1.5
    for k in range(n):
        a0 = turn + k * 2 * math.pi / n
        a1 = a0 + math.pi / n
        d.polygon([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)), (cx + R * math.cos(a1), cy + R * math.sin(a1))],
                  fill=alpha)
    img.paste(colour + (255,), (0, 0), m)


def paste_scaled(img, pic, cx, cy, k):
    p = pic.resize((max(1, int(pic.size[0] * k)), max(1, int(pic.size[1] * k))), Image.LANCZOS)
    img.alpha_composite(p, (int(cx - p.size[0] / 2), int(cy - p.size[1] / 2)))


def ad_interstitial(w=540, h=960):
    """A made-up advert poster: sun rays, an open chest spilling coins, sparkles."""
    img = vgrad((w, h), (40, 150, 220), (20, 50, 120))
    rays(img, w / 2, h * 0.45, 16, (120, 210, 255), 60)
    glow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(glow).ellipse([w * 0.1, h * 0.25, w * 0.9, h * 0.65], fill=160)
    img.paste((255, 240, 180, 255), (0, 0), glow.filter(ImageFilter.GaussianBlur(60)))
    paste_scaled(img, chest(True), w / 2, h * 0.47, 1.5)
    cs = coin_stack()
    paste_scaled(img, cs, w * 0.2, h * 0.66, 1.0)
    paste_scaled(img, cs, w * 0.8, h * 0.68, 0.9)
    d = ImageDraw.Draw(img)
    for x, y, r in ((0.15, 0.2, 18), (0.82, 0.16, 24), (0.9, 0.42, 14), (0.1, 0.45, 12), (0.7, 0.82, 16)):
        d.polygon(star_points(x * w, y * h, r, r * 0.35, 4), fill=(255, 255, 230, 255))
    band = Image.new("RGBA", (w, int(h * 0.16)), (0, 0, 0, 0))
    ImageDraw.Draw(band).rectangle([0, 0, w, band.size[1]], fill=(10, 20, 60, 150))
    img.alpha_composite(band, (0, int(h * 0.84)))
    return img.convert("RGB")


def ad_video(w=540, h=960):
    """A made-up video advert: a dark stage with a spotlight, a big play button, a film strip."""
    img = vgrad((w, h), (60, 30, 90), (16, 8, 30))
    spot = Image.new("L", (w, h), 0)
    ImageDraw.Draw(spot).polygon([(w * 0.42, 0), (w * 0.58, 0), (w * 0.95, h * 0.75), (w * 0.05, h * 0.75)], fill=70)
    img.paste((255, 230, 200, 255), (0, 0), spot.filter(ImageFilter.GaussianBlur(30)))
    d = ImageDraw.Draw(img)
    for y in (int(h * 0.08), int(h * 0.86)):
        d.rectangle([0, y, w, y + 60], fill=(20, 16, 24, 255))
        for x in range(10, w, 44):
            d.rounded_rectangle([x, y + 12, x + 26, y + 48], radius=5, fill=(220, 210, 200, 255))
    big = canvas(240, 240)
    s = 240 * SS
    face(big, [0.03 * s, 0.03 * s, 0.97 * s, 0.97 * s], PURPLE)
    m = new_mask(big)
    ImageDraw.Draw(m).polygon([(0.4 * s, 0.28 * s), (0.4 * s, 0.66 * s), (0.72 * s, 0.47 * s)], fill=255)
    glyph(big, m, WHITE, PURPLE[2])
    paste_scaled(img, down(big), w / 2, h * 0.46, 1.0)
    for x, y, k in ((0.22, 0.7, 0.9), (0.78, 0.7, 0.9)):
        paste_scaled(img, ticket(), x * w, y * h, k)
    return img.convert("RGB")


def ad_banner(w=640, h=100):
    """A made-up banner: a blue strip with coins, a ticket and a green button shape."""
    img = down(rounded_box(w, h, 18, ((90, 170, 240), (30, 90, 190), (20, 50, 120)), 3, shadow=False))
    paste_scaled(img, coin_stack(), 60, h / 2, 0.7)
    paste_scaled(img, ticket(), 150, h / 2, 0.8)
    btn = panel_box(170, 70, 30, GREEN[0], GREEN[1], GREEN[2], 4)
    img.alpha_composite(btn, (w - 190, (h - 70) // 2))
    return img


# ------------------------------------------------------------------------------------
# daily reward and chest
# ------------------------------------------------------------------------------------
def calendar(size=160):
    """A calendar page: two rings, a red header, a grid of days with one circled."""
    img = canvas(size, size)
    s = size * SS
    page = new_mask(img)
    ImageDraw.Draw(page).rounded_rectangle([0.08 * s, 0.12 * s, 0.92 * s, 0.92 * s], radius=0.1 * s, fill=255)
    fill(img, page, ((255, 255, 255), (230, 226, 216)), rim=(120, 110, 100), rim_px=0.025 * s)
    head = new_mask(img)
    ImageDraw.Draw(head).rounded_rectangle([0.08 * s, 0.12 * s, 0.92 * s, 0.36 * s], radius=0.1 * s, fill=255)
    ImageDraw.Draw(head).rectangle([0.08 * s, 0.26 * s, 0.92 * s, 0.36 * s], fill=255)
    fill(img, head, RED[:2], gloss=60)
    d = ImageDraw.Draw(img)
    for x in (0.3, 0.7):
        d.rounded_rectangle([(x - 0.04) * s, 0.04 * s, (x + 0.04) * s, 0.2 * s], radius=0.04 * s,
                            fill=GREY[1] + (255,), outline=GREY[2] + (255,), width=int(0.015 * s))
    for r in range(3):
        for c in range(4):
            x, y = 0.2 + c * 0.18, 0.46 + r * 0.15
            col = (210, 204, 192) if (r, c) != (1, 2) else GOLD[1]
            d.rounded_rectangle([(x - 0.06) * s, (y - 0.05) * s, (x + 0.06) * s, (y + 0.05) * s], radius=0.02 * s,
                                fill=col + (255,))
    d.ellipse([0.46 * s, 0.52 * s, 0.82 * s, 0.72 * s], outline=RED[1] + (255,), width=int(0.025 * s))
    return down(drop_shadow(img, 0.03, 0.02, 70))


DAY_CARDS = {
    "day_card": (CREAM[0], CREAM[1], (200, 170, 120)),
    "day_card_current": ((255, 246, 190), (255, 208, 90), (214, 120, 20)),
    "day_card_missed": ((236, 220, 220), (206, 186, 186), (160, 110, 110)),
    "day_card_locked": ((186, 190, 204), (140, 146, 164), (96, 100, 120)),
}


def day_card(name, w=160, h=192):
    """One day of the calendar (9-slice); the current one glows."""
    top, bottom, rim = DAY_CARDS[name]
    card = rounded_box(w - 16, h - 16, 26, (top, bottom, rim), 4, inset=6)
    img = canvas(w, h)
    if name == "day_card_current":
        glow = new_mask(img)
        ImageDraw.Draw(glow).rounded_rectangle([3 * SS, 3 * SS, (w - 3) * SS, (h - 3) * SS], radius=30 * SS, fill=200)
        img.paste((255, 236, 120, 255), (0, 0), glow.filter(ImageFilter.GaussianBlur(3 * SS)))
    img.alpha_composite(card, (8 * SS, 8 * SS))
    return down(img)


def chest(open_lid=False, w=256, h=256):
    """A wooden chest with gold bands and a lock plate; open: the lid back, coins and a glow."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    x0, x1 = 0.1 * W, 0.9 * W
    body_top, body_bot = 0.52 * H, 0.92 * H
    d = ImageDraw.Draw(img)
    if open_lid:
        glow = new_mask(img)
        ImageDraw.Draw(glow).ellipse([0.16 * W, 0.2 * H, 0.84 * W, 0.66 * H], fill=220)
        img.paste((255, 232, 140, 255), (0, 0), glow.filter(ImageFilter.GaussianBlur(0.06 * H)))
        lid = new_mask(img)
        ImageDraw.Draw(lid).polygon([(x0 + 0.04 * W, body_top), (x1 - 0.04 * W, body_top), (x1 - 0.08 * W, 0.22 * H),
                                     (x0 + 0.08 * W, 0.22 * H)], fill=255)
        fill(img, lid, (WOOD[1], WOOD[2]), rim=OUTLINE, rim_px=0.012 * H)
        inside = new_mask(img)
        ImageDraw.Draw(inside).polygon([(x0 + 0.1 * W, body_top), (x1 - 0.1 * W, body_top), (x1 - 0.12 * W, 0.28 * H),
                                        (x0 + 0.12 * W, 0.28 * H)], fill=255)
        img.paste((60, 34, 18, 255), (0, 0), inside)
        for bx in (0.3, 0.7):
            band = new_mask(img)
            ImageDraw.Draw(band).rectangle([(bx - 0.04) * W, 0.22 * H, (bx + 0.04) * W, body_top], fill=255)
            fill(img, ImageChops.multiply(band, lid), GOLD[:2])
        d = ImageDraw.Draw(img)
        for k, (cx, cy) in enumerate(((0.3, 0.5), (0.42, 0.46), (0.55, 0.47), (0.67, 0.5), (0.48, 0.41), (0.36, 0.43),
                                      (0.6, 0.42))):
            coin_face(d, W, (cx - 0.07) * W, (cy - 0.07) * H, 0.14 * W, 0.02 * W)
    body = new_mask(img)
    ImageDraw.Draw(body).rounded_rectangle([x0, body_top, x1, body_bot], radius=0.04 * W, fill=255)
    fill(img, body, WOOD[:2], rim=OUTLINE, rim_px=0.014 * H)
    d = ImageDraw.Draw(img)
    for k in range(1, 4):
        y = body_top + (body_bot - body_top) * k / 4
        d.line([(x0 + 0.02 * W, y), (x1 - 0.02 * W, y)], fill=WOOD[2] + (255,), width=int(0.008 * H))
    if not open_lid:
        lid = new_mask(img)
        ImageDraw.Draw(lid).rounded_rectangle([x0 - 0.01 * W, 0.3 * H, x1 + 0.01 * W, body_top + 0.04 * H],
                                              radius=0.14 * W, fill=255)
        ImageDraw.Draw(lid).rectangle([x0 - 0.01 * W, 0.42 * H, x1 + 0.01 * W, body_top + 0.04 * H], fill=255)
        fill(img, lid, (WOOD[0], WOOD[1]), rim=OUTLINE, rim_px=0.014 * H, gloss=60)
    top = 0.3 * H if not open_lid else body_top
    for bx in (0.26, 0.74):
        band = new_mask(img)
        ImageDraw.Draw(band).rectangle([(bx - 0.045) * W, top, (bx + 0.045) * W, body_bot], fill=255)
        if not open_lid:
            band = ImageChops.multiply(band, ImageChops.lighter(body, lid))
        else:
            band = ImageChops.multiply(band, body)
        fill(img, band, GOLD[:2], rim=GOLD[2], rim_px=0.006 * H)
    plate = new_mask(img)
    py = body_top + 0.03 * H
    ImageDraw.Draw(plate).rounded_rectangle([0.42 * W, py - 0.07 * H, 0.58 * W, py + 0.1 * H], radius=0.03 * W, fill=255)
    fill(img, plate, GOLD[:2], rim=GOLD[2], rim_px=0.01 * H, gloss=80)
    d = ImageDraw.Draw(img)
    d.ellipse([0.48 * W, py - 0.01 * H, 0.52 * W, py + 0.03 * H], fill=OUTLINE + (255,))
    d.rectangle([0.49 * W, py + 0.02 * H, 0.51 * W, py + 0.07 * H], fill=OUTLINE + (255,))
    return down(drop_shadow(img, 0.02, 0.015, 90))


MULTIPLIER_COLOURS = [(230, 80, 70), (250, 160, 50), (90, 190, 80), (250, 160, 50), (230, 80, 70)]


def multiplier_bar(w=560, h=80):
    """A rounded bar of five coloured sections (the chest's multipliers are laid over it)."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    outer = new_mask(img)
    ImageDraw.Draw(outer).rounded_rectangle([0, 0, W - 1, H - 1], radius=H * 0.3, fill=255)
    img.paste(NAVY[2] + (255,), (0, 0), outer)
    inner = erode(outer, 0.1 * H)
    n = len(MULTIPLIER_COLOURS)
    for i, col in enumerate(MULTIPLIER_COLOURS):
        sec = new_mask(img)
        ImageDraw.Draw(sec).rectangle([i * W / n, 0, (i + 1) * W / n, H], fill=255)
        sec = ImageChops.multiply(sec, inner)
        img.paste(vgrad(img.size, mix(col, WHITE, 0.35), mix(col, (0, 0, 0), 0.15)), (0, 0), sec)
    d = ImageDraw.Draw(img)
    for i in range(1, n):
        d.line([(i * W / n, 0.1 * H), (i * W / n, 0.9 * H)], fill=NAVY[2] + (255,), width=int(0.05 * H))
    g = new_mask(img)
    ImageDraw.Draw(g).rounded_rectangle([0.02 * W, 0.14 * H, 0.98 * W, 0.42 * H], radius=0.14 * H, fill=70)
    img.paste(WHITE + (255,), (0, 0), ImageChops.multiply(g, inner))
    return down(img)


def multiplier_pointer(w=56, h=72):
    """A white triangle pointing down with a dark outline, sweeping over the bar."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    m = new_mask(img)
    ImageDraw.Draw(m).polygon([(0.14 * W, 0.1 * H), (0.86 * W, 0.1 * H), (0.5 * W, 0.86 * H)], fill=255)
    m = m.filter(ImageFilter.GaussianBlur(0.03 * H)).point(lambda v: 255 if v > 120 else 0)
    fill(img, m, ((255, 255, 255), (220, 224, 236)), rim=OUTLINE, rim_px=0.06 * W)
    return down(drop_shadow(img, 0.04, 0.02, 90))


# ------------------------------------------------------------------------------------
# tabs and menu
# ------------------------------------------------------------------------------------
def tab_bar(w=200, h=136):
    """The menu's bottom bar: navy with a light top edge (9-slice)."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    m = new_mask(img)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, W - 1, H + 40 * SS], radius=36 * SS, fill=255)
    img.paste(vgrad(img.size, NAVY[0], NAVY[1]), (0, 0), m)
    edge = ImageChops.subtract(m, shifted(m, 0, 4 * SS))
    img.paste((150, 170, 240, 255), (0, 0), edge)
    return down(img)


def tab_selected(w=176, h=136):
    """The chosen tab: a raised blue box with a gold top edge (9-slice)."""
    img = rounded_box(w, h, 32, (BLUE[0], BLUE[1], BLUE[2]), 4, shadow=False, gloss=60)
    W = w * SS
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0.2 * W, 2 * SS, 0.8 * W, 9 * SS], radius=3 * SS, fill=GOLD[0] + (255,))
    return down(img)


def tab_themes(size=112):
    """A framed picture of hills under a sun (the themes tab)."""
    img = canvas(size, size)
    s = size * SS
    frame = new_mask(img)
    ImageDraw.Draw(frame).rounded_rectangle([0.1 * s, 0.16 * s, 0.9 * s, 0.84 * s], radius=0.08 * s, fill=255)
    fill(img, frame, GOLD[:2], rim=GOLD[2], rim_px=0.03 * s, gloss=60)
    pic = new_mask(img)
    ImageDraw.Draw(pic).rounded_rectangle([0.19 * s, 0.25 * s, 0.81 * s, 0.75 * s], radius=0.04 * s, fill=255)
    fill(img, pic, ((150, 210, 250), (220, 240, 250)))
    hills = new_mask(img)
    d = ImageDraw.Draw(hills)
    d.ellipse([0.05 * s, 0.52 * s, 0.6 * s, 1.0 * s], fill=255)
    d.ellipse([0.4 * s, 0.46 * s, 1.0 * s, 1.1 * s], fill=255)
    fill(img, ImageChops.multiply(hills, pic), ((110, 200, 90), (50, 140, 50)))
    d = ImageDraw.Draw(img)
    d.ellipse([0.58 * s, 0.3 * s, 0.72 * s, 0.44 * s], fill=(255, 220, 80, 255))
    return down(drop_shadow(img, 0.03, 0.02, 70))


def tab_shop(size=112):
    """A shopping bag with a handle and a star (the shop tab)."""
    img = canvas(size, size)
    s = size * SS
    d = ImageDraw.Draw(img)
    d.arc([0.32 * s, 0.1 * s, 0.68 * s, 0.5 * s], 180, 360, fill=OUTLINE + (255,), width=int(0.08 * s))
    d.arc([0.33 * s, 0.11 * s, 0.67 * s, 0.49 * s], 180, 360, fill=(240, 200, 120, 255), width=int(0.04 * s))
    bag = new_mask(img)
    ImageDraw.Draw(bag).polygon([(0.2 * s, 0.32 * s), (0.8 * s, 0.32 * s), (0.88 * s, 0.9 * s), (0.12 * s, 0.9 * s)],
                                fill=255)
    bag = bag.filter(ImageFilter.GaussianBlur(0.02 * s)).point(lambda v: 255 if v > 128 else 0)
    fill(img, bag, RED[:2], rim=RED[2], rim_px=0.03 * s, gloss=60)
    d.polygon(star_points(0.5 * s, 0.6 * s, 0.16 * s, 0.07 * s), fill=(255, 236, 140, 255),
              outline=GOLD[2] + (255,), width=int(0.015 * s))
    return down(drop_shadow(img, 0.03, 0.02, 70))


def tab_daily(size=112):
    """A gift box with a ribbon and a bow (the daily reward tab)."""
    img = canvas(size, size)
    s = size * SS
    d = ImageDraw.Draw(img)
    for sgn in (-1, 1):
        loop = new_mask(img)
        ImageDraw.Draw(loop).ellipse([0.5 * s + sgn * 0.02 * s - (0.2 * s if sgn < 0 else 0), 0.1 * s,
                                      0.5 * s + sgn * 0.02 * s + (0.2 * s if sgn > 0 else 0), 0.34 * s], fill=255)
        fill(img, loop, GOLD[:2], rim=GOLD[2], rim_px=0.025 * s)
    box = new_mask(img)
    ImageDraw.Draw(box).rounded_rectangle([0.16 * s, 0.44 * s, 0.84 * s, 0.9 * s], radius=0.05 * s, fill=255)
    fill(img, box, PURPLE[:2], rim=PURPLE[2], rim_px=0.025 * s)
    lid = new_mask(img)
    ImageDraw.Draw(lid).rounded_rectangle([0.1 * s, 0.3 * s, 0.9 * s, 0.48 * s], radius=0.05 * s, fill=255)
    fill(img, lid, PURPLE[:2], rim=PURPLE[2], rim_px=0.025 * s, gloss=70)
    rib = new_mask(img)
    ImageDraw.Draw(rib).rectangle([0.43 * s, 0.3 * s, 0.57 * s, 0.9 * s], fill=255)
    fill(img, ImageChops.multiply(rib, ImageChops.lighter(box, lid)), GOLD[:2])
    d.ellipse([0.43 * s, 0.24 * s, 0.57 * s, 0.36 * s], fill=GOLD[1] + (255,), outline=GOLD[2] + (255,),
              width=int(0.015 * s))
    return down(drop_shadow(img, 0.03, 0.02, 70))


def badge_dot(size=40):
    img = canvas(size, size)
    s = size * SS
    face(img, [0.06 * s, 0.06 * s, 0.94 * s, 0.94 * s], RED, base_drop=0.06)
    return down(img)


def gear_mask(img, cx, cy, r, teeth=8):
    m = new_mask(img)
    d = ImageDraw.Draw(m)
    pts = []
    for k in range(teeth * 4):
        a = k * 2 * math.pi / (teeth * 4) - math.pi / (teeth * 4) * 1.5
        rr = r if (k % 4) in (1, 2) else r * 0.76
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=255)
    m = m.filter(ImageFilter.GaussianBlur(r * 0.04)).point(lambda v: 255 if v > 128 else 0)
    d = ImageDraw.Draw(m)
    d.ellipse([cx - r * 0.32, cy - r * 0.32, cx + r * 0.32, cy + r * 0.32], fill=0)
    return m


def menu_face(colours, draw_glyph, size=96, off=False):
    """A round menu button face with a white glyph; `off` greys it and crosses it out."""
    img = canvas(size, size)
    s = size * SS
    cols = GREY if off else colours
    face(img, [0.04 * s, 0.04 * s, 0.96 * s, 0.96 * s], cols)
    m = new_mask(img)
    draw_glyph(m, s)
    glyph(img, m, WHITE, cols[2])
    if off:
        slash = new_mask(img)
        ImageDraw.Draw(slash).line([(0.26 * s, 0.24 * s), (0.74 * s, 0.72 * s)], fill=255, width=int(0.09 * s))
        slash = slash.filter(ImageFilter.GaussianBlur(0.02 * s)).point(lambda v: 255 if v > 110 else 0)
        img.paste(WHITE + (255,), (0, 0), dilate(slash, 0.03 * s))
        img.paste(RED[1] + (255,), (0, 0), slash)
    return down(img)


def gear_glyph(m, s):
    m.paste(255, (0, 0), gear_mask(m, 0.5 * s, 0.46 * s, 0.3 * s))


def speaker_glyph(m, s, waves=True):
    d = ImageDraw.Draw(m)
    d.rectangle([0.22 * s, 0.37 * s, 0.34 * s, 0.55 * s], fill=255)
    d.polygon([(0.3 * s, 0.37 * s), (0.5 * s, 0.2 * s), (0.5 * s, 0.72 * s), (0.3 * s, 0.55 * s)], fill=255)
    if waves:
        for r in (0.12, 0.22):
            d.arc([0.5 * s - r * s, 0.46 * s - r * s, 0.5 * s + r * s, 0.46 * s + r * s], -50, 50, fill=255,
                  width=int(0.06 * s))


def phone_glyph(m, s, waves=True):
    d = ImageDraw.Draw(m)
    d.rounded_rectangle([0.37 * s, 0.2 * s, 0.63 * s, 0.72 * s], radius=0.05 * s, fill=255)
    d.rounded_rectangle([0.41 * s, 0.26 * s, 0.59 * s, 0.62 * s], radius=0.02 * s, fill=0)
    d.ellipse([0.48 * s, 0.64 * s, 0.52 * s, 0.68 * s], fill=0)
    if waves:
        for sgn in (-1, 1):
            for k in (0, 1):
                x = 0.5 * s + sgn * (0.19 + 0.08 * k) * s
                pts = [(x + sgn * 0.025 * s * (1 if j % 2 else -1), (0.3 + 0.08 * j) * s) for j in range(5)]
                d.line(pts, fill=255, width=int(0.04 * s), joint="curve")


def shield_glyph(m, s):
    d = ImageDraw.Draw(m)
    d.polygon([(0.5 * s, 0.16 * s), (0.76 * s, 0.26 * s), (0.72 * s, 0.54 * s), (0.5 * s, 0.76 * s),
               (0.28 * s, 0.54 * s), (0.24 * s, 0.26 * s)], fill=255)
    d.line([(0.38 * s, 0.45 * s), (0.47 * s, 0.55 * s), (0.63 * s, 0.35 * s)], fill=0, width=int(0.06 * s),
           joint="curve")


def toggle(on, w=128, h=64):
    """A switch: a rounded track (green when on, grey when off) and a white knob."""
    img = canvas(w, h)
    W, H = w * SS, h * SS
    cols = GREEN if on else GREY
    track = new_mask(img)
    ImageDraw.Draw(track).rounded_rectangle([0.02 * W, 0.1 * H, 0.98 * W, 0.9 * H], radius=0.4 * H, fill=255)
    img.paste(cols[2] + (255,), (0, 0), track)
    inner = erode(track, 0.06 * H)
    img.paste(vgrad(img.size, cols[1], cols[0]), (0, 0), inner)
    kx = 0.98 * W - 0.46 * H if on else 0.02 * W + 0.46 * H
    knob = new_mask(img)
    ImageDraw.Draw(knob).ellipse([kx - 0.42 * H, 0.04 * H, kx + 0.42 * H, 0.88 * H], fill=255)
    img.paste((0, 0, 0, 90), (0, 0), shifted(knob, 0, 0.06 * H).filter(ImageFilter.GaussianBlur(0.03 * H)))
    fill(img, knob, ((255, 255, 255), (220, 224, 232)), rim=cols[2], rim_px=0.03 * H)
    return down(img)


def shadow_hole(size=256):
    """A white disc with a soft edge on transparent: the hole the tutorial cuts in its dimming."""
    img = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    a = Image.new("L", (size, size), 0)
    c = (size - 1) / 2
    px = a.load()
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c) / (size / 2)
            t = min(1.0, max(0.0, (0.98 - r) / 0.3))
            px[x, y] = int(255 * t * t * (3 - 2 * t))
    img.putalpha(a)
    return img


# ------------------------------------------------------------------------------------
def pictures():
    """name -> (picture, 9-slice border or None).  Border = insets in px: left, top, right, bottom."""
    btn = [50, 44, 50, 50]
    return {
        "panel": (panel_box(160, 160, 36, (255, 250, 238), (242, 228, 200), (150, 104, 60), 5), [44, 44, 44, 50]),
        "slot": (panel_box(112, 112, 24, (255, 255, 255), (232, 226, 214), (200, 180, 150), 3), [30, 30, 30, 36]),
        "slot_done": (panel_box(112, 112, 24, (210, 244, 196), (150, 214, 130), (70, 150, 60), 3), [30, 30, 30, 36]),
        "button": (panel_box(280, 104, 44, *GREEN, 5), btn),
        "check": (check_mark(72), None),
        "coin": (coin(72), None),
        "hand": (hand_pointer(128), None),
        "curtain": (curtain(), None),
        # economy
        "coin_stack": (coin_stack(), None),
        "ticket": (ticket(), None),
        "plus_badge": (plus_badge(), None),
        "price_tag": (price_tag(), [40, 24, 24, 28]),
        # boosters
        "booster_compass": (booster_face("compass"), None),
        "booster_magnet": (booster_face("magnet"), None),
        "booster_magnifier": (booster_face("magnifier"), None),
        "compass_arrow": (compass_arrow(), None),
        "target_marker": (target_marker(), None),
        "highlight": (highlight(), None),
        "magnet_trail": (magnet_trail(), None),
        "magnet_icon": (magnet_icon(), None),
        # windows
        "window_frame": (window_frame(), [64, 64, 64, 72]),
        "window_header": (window_header(), [120, 0, 120, 0]),
        "close_button": (close_button(), None),
        "button_green": (panel_box(280, 104, 44, *GREEN, 5), btn),
        "button_blue": (panel_box(280, 104, 44, *BLUE, 5), btn),
        "button_grey": (panel_box(280, 104, 44, *GREY, 5), btn),
        "video_icon": (video_icon(), None),
        "timer_icon": (timer_icon(), None),
        "lock": (lock_icon(), None),
        "no_internet": (no_internet(), None),
        # adverts
        "ad_interstitial": (ad_interstitial(), None),
        "ad_video": (ad_video(), None),
        "ad_banner": (ad_banner(), None),
        # daily reward and chest
        "calendar": (calendar(), None),
        "day_card": (day_card("day_card"), [40, 40, 40, 44]),
        "day_card_current": (day_card("day_card_current"), [40, 40, 40, 44]),
        "day_card_missed": (day_card("day_card_missed"), [40, 40, 40, 44]),
        "day_card_locked": (day_card("day_card_locked"), [40, 40, 40, 44]),
        "chest": (chest(False), None),
        "chest_open": (chest(True), None),
        "multiplier_bar": (multiplier_bar(), None),
        "multiplier_pointer": (multiplier_pointer(), None),
        # tabs and menu
        "tab_bar": (tab_bar(), [40, 40, 40, 40]),
        "tab_selected": (tab_selected(), [36, 36, 36, 36]),
        "tab_themes": (tab_themes(), None),
        "tab_shop": (tab_shop(), None),
        "tab_daily": (tab_daily(), None),
        "badge_dot": (badge_dot(), None),
        "gear": (menu_face(BLUE, gear_glyph), None),
        "toggle_on": (toggle(True), None),
        "toggle_off": (toggle(False), None),
        "sound_on": (menu_face(BLUE, speaker_glyph), None),
        "sound_off": (menu_face(BLUE, lambda m, s: speaker_glyph(m, s, False), off=True), None),
        "haptics_on": (menu_face(BLUE, phone_glyph), None),
        "haptics_off": (menu_face(BLUE, lambda m, s: phone_glyph(m, s, False), off=True), None),
        "privacy": (menu_face(GREEN, shield_glyph), None),
        # tutorial
        "shadow_hole": (shadow_hole(), None),
    }


def contact_sheet(pics, path):
    """Every picture on a checkerboard with its name, for looking at the set."""
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 13)
    cell_w, cell_h, cols = 200, 230, 8
    rows = (len(pics) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * cell_w, rows * cell_h), (255, 255, 255))
    check = Image.new("RGB", (cell_w, cell_h), (236, 236, 240))
    cd = ImageDraw.Draw(check)
    for y in range(0, cell_h, 16):
        for x in range(0, cell_w, 16):
            if (x // 16 + y // 16) % 2:
                cd.rectangle([x, y, x + 15, y + 15], fill=(206, 206, 214))
    for i, (name, (img, _)) in enumerate(pics.items()):
        cx, cy = (i % cols) * cell_w, (i // cols) * cell_h
        sheet.paste(check, (cx, cy))
        im = img.convert("RGBA")
        k = min(1.0, (cell_w - 12) / im.size[0], (cell_h - 40) / im.size[1])
        im = im.resize((max(1, int(im.size[0] * k)), max(1, int(im.size[1] * k))), Image.LANCZOS)
        sheet.paste(im, (cx + (cell_w - im.size[0]) // 2, cy + 6 + (cell_h - 40 - im.size[1]) // 2), im)
        ImageDraw.Draw(sheet).text((cx + 6, cy + cell_h - 26), f"{name} {img.size[0]}x{img.size[1]}", fill=(20, 20, 30),
                                   font=font)
    if path.endswith(".jpg"):
        sheet.save(path, quality=82, optimize=True)
    else:
        sheet.save(path, optimize=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "content", "art"))
    ap.add_argument("--sheet", default=None)
    args = ap.parse_args()
    ui = os.path.join(args.out, "ui")
    os.makedirs(ui, exist_ok=True)
    pics = pictures()
    meta = {}
    for name, (img, border) in pics.items():
        img.save(os.path.join(ui, name + ".png"), optimize=True)
        entry = {"file": f"art/ui/{name}.png", "w": img.size[0], "h": img.size[1]}
        if border:
            entry["border"] = border
        if name == "hand":
            entry["hotspot"] = hand_hotspot(img.size[0])   # fingertip, px from the top left
        meta[name] = entry
    with open(os.path.join(ui, "ui.json"), "w") as f:
        f.write("{\"pictures\": {\n" + ",\n".join(f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in meta.items())
                + "\n}}\n")
    if args.sheet:
        contact_sheet(pics, args.sheet)
    total = sum(os.path.getsize(os.path.join(ui, n + ".png")) for n in pics)
    print(f"make_ui_art: {len(pics)} pictures, {total // 1024} KB")


if __name__ == "__main__":
    main()
