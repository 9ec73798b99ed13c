"""Geometry shared by the level generator, the level checker and the preview renderer.

World: units, y up, map centred on (0, 0); 100 atlas px (1x) = 1 unit at scale 1.
Rotation: degrees, counter-clockwise as seen on screen (y up), about the sprite centre.
Masks are rasterised at RES px per unit into a global pixel grid whose origin is the
map's upper-left corner (x right, y down).
"""
import json
import math
import os

from PIL import Image, ImageChops, ImageDraw

RES = 50            # mask resolution, px per world unit
ALPHA_OPAQUE = 128  # a pixel at least this opaque counts as covered / visible
ATLAS_PPU = 100


class Atlas:
    def __init__(self, art_dir):
        with open(os.path.join(art_dir, "objects.json")) as f:
            self.meta = json.load(f)
        self.sprites = self.meta["sprites"]
        self.image = Image.open(os.path.join(art_dir, self.meta["texture"])).convert("RGBA")
        self._alpha = {}
        self._rgba = {}
        self._features = {}
        self._colour = {}

    def rgba(self, name):
        if name not in self._rgba:
            s = self.sprites[name]
            self._rgba[name] = self.image.crop((s["x"], s["y"], s["x"] + s["w"], s["y"] + s["h"]))
        return self._rgba[name]

    def alpha(self, name):
        if name not in self._alpha:
            self._alpha[name] = self.rgba(name).getchannel("A")
        return self._alpha[name]

    def size_units(self, name, scale=1.0):
        s = self.sprites[name]
        return s["w"] * scale / ATLAS_PPU, s["h"] * scale / ATLAS_PPU

    def features(self, name):
        """(mean colour, aspect of the opaque box, share of the box that is opaque): what makes
        two pictures look alike at a glance."""
        if name not in self._features:
            a = self.alpha(name)
            box = a.getbbox() or (0, 0, a.size[0], a.size[1])
            bw, bh = box[2] - box[0], box[3] - box[1]
            opaque = a.crop(box).point(lambda v: 255 if v >= ALPHA_OPAQUE else 0).histogram()[255]
            self._features[name] = (self.mean_colour(name), bw / max(1, bh), opaque / max(1, bw * bh))
        return self._features[name]

    def likeness(self, a, b):
        """Distance between two pictures' looks: 0 for the same picture, about 1 for unlike ones."""
        (ca, ra, fa), (cb, rb, fb) = self.features(a), self.features(b)
        colour = math.sqrt(sum((x - y) ** 2 for x, y in zip(ca, cb))) / 120
        return colour + abs(math.log(ra / rb)) * 0.6 + abs(fa - fb) * 1.2

    def mean_colour(self, name):
        if name in self._colour:
            return self._colour[name]
        im = self.rgba(name)
        px = im.resize((12, 12), Image.BOX)
        r = g = b = n = 0
        for (pr, pg, pb, pa) in px.getdata():
            if pa > 128:
                r, g, b, n = r + pr, g + pg, b + pb, n + 1
        n = max(1, n)
        self._colour[name] = (r / n, g / n, b / n)
        return self._colour[name]


def rotated_half_extents(w, h, rotation):
    a = math.radians(rotation)
    c, s = abs(math.cos(a)), abs(math.sin(a))
    return (w * c + h * s) / 2, (w * s + h * c) / 2


def corners(x, y, w, h, rotation):
    """World corners of a rotated w x h box centred on (x, y)."""
    a = math.radians(rotation)
    c, s = math.cos(a), math.sin(a)
    out = []
    for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        out.append((x + dx * c - dy * s, y + dx * s + dy * c))
    return out


def hull_world(atlas, inst):
    """The sprite's convex hull in world coordinates."""
    s = atlas.sprites[inst["picture"]]
    k = inst["scale"] / ATLAS_PPU
    a = math.radians(inst["rotation"])
    c, sn = math.cos(a), math.sin(a)
    pts = []
    for px, py in s.get("hull") or [[0, 0], [s["w"], 0], [s["w"], s["h"]], [0, s["h"]]]:
        lx, ly = (px - s["w"] / 2) * k, (s["h"] / 2 - py) * k
        pts.append((inst["position"][0] + lx * c - ly * sn, inst["position"][1] + lx * sn + ly * c))
    return pts


def point_in_convex(pts, p):
    sign = 0
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        cr = (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)
        if abs(cr) < 1e-12:
            continue
        if sign == 0:
            sign = 1 if cr > 0 else -1
        elif (cr > 0) != (sign > 0):
            return False
    return True


class Masks:
    """Rasterised alpha masks of placed pictures, cached per instance."""

    def __init__(self, atlas, map_rect):
        self.atlas = atlas
        self.left = map_rect["x"]
        self.top = map_rect["y"] + map_rect["h"]
        self._cache = {}

    def to_px(self, x, y):
        return (x - self.left) * RES, (self.top - y) * RES

    def stamp(self, inst):
        """(mask L image with 0/255 values, left px, top px) of an instance."""
        key = id(inst)
        hit = self._cache.get(key)
        if hit is not None and hit[0] == (inst["picture"], inst["scale"], inst["rotation"], tuple(inst["position"])):
            return hit[1]
        a = self.atlas.alpha(inst["picture"])
        f = inst["scale"] * RES / ATLAS_PPU
        size = (max(1, round(a.size[0] * f)), max(1, round(a.size[1] * f)))
        m = a.resize(size, Image.BILINEAR).rotate(inst["rotation"], resample=Image.BILINEAR, expand=True)
        m = m.point(lambda v: 255 if v >= ALPHA_OPAQUE else 0)
        cx, cy = self.to_px(*inst["position"])
        left, top = round(cx - m.size[0] / 2), round(cy - m.size[1] / 2)
        out = (m, left, top)
        self._cache[key] = ((inst["picture"], inst["scale"], inst["rotation"], tuple(inst["position"])), out)
        return out

    @staticmethod
    def count(mask):
        return mask.histogram()[255]

    def in_frame(self, inst, frame):
        """The instance's mask pasted into the frame (mask, left, top) of another one."""
        _, fl, ft = frame
        m, l, t = self.stamp(inst)
        canvas = Image.new("L", frame[0].size, 0)
        canvas.paste(m, (l - fl, t - ft))
        return canvas

    def coverage(self, target, above):
        """Share of target's opaque pixels hidden under the pictures in `above`."""
        frame = self.stamp(target)
        own = frame[0]
        total = self.count(own)
        if not above or total == 0:
            return 0.0
        union = Image.new("L", own.size, 0)
        for d in above:
            union = ImageChops.lighter(union, self.in_frame(d, frame))
        return self.count(ImageChops.darker(union, own)) / total

    def share(self, target, other):
        frame = self.stamp(target)
        total = max(1, self.count(frame[0]))
        return self.count(ImageChops.darker(self.in_frame(other, frame), frame[0])) / total

    def centre_disk(self, target, radius_units):
        frame = self.stamp(target)
        m = Image.new("L", frame[0].size, 0)
        cx, cy = self.to_px(*target["position"])
        cx, cy = cx - frame[1], cy - frame[2]
        r = radius_units * RES
        ImageDraw.Draw(m).ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
        return m

    def covers_centre(self, target, other, radius_units):
        disk = self.centre_disk(target, radius_units)
        return self.count(ImageChops.darker(self.in_frame(other, self.stamp(target)), disk)) > 0


def bounding_radius(atlas, inst):
    w, h = atlas.size_units(inst["picture"], inst["scale"])
    return 0.5 * math.hypot(w, h)
