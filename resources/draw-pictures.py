#!/usr/bin/python3
"""Draws every picture of Headset Companion.

Run it from anywhere:  resources/draw-pictures.py
It writes the pictures next to itself (resources/) and the desktop icons to
data/headset-companion.png and data/icons/, replacing what is there. The output depends only
on this script, Pillow and the DejaVu Sans font, so a redraw is reproducible.

Every shape is drawn at SS times the final size and scaled down with Lanczos:
Pillow's primitives are not antialiased, the downscale is what smooths them.
All coordinates below are in final pixels; the helpers do the scaling.
"""

import glob
import io
import math
import os
import random
import struct
import sys

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont
except ImportError:
    sys.exit("draw-pictures: Pillow is missing; install the Debian package python3-pil")

HERE = os.path.dirname(os.path.abspath(__file__))
DATA_DIR = os.path.join(os.path.dirname(HERE), "data")
SS = 4
JPEG_QUALITY = 92

TEAL = (0x58, 0xBB, 0xB9)
DARK_TEAL = (0x00, 0x87, 0x92)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# The main window is 1200 x 807 and shows background.png (1000 x 640) stretched.
WINDOW_SIZE = (1200, 807)
BACKGROUND_SIZE = (1000, 640)


# ---------------------------------------------------------------- fonts

def _find_font(name):
    hits = sorted(glob.glob("/usr/share/fonts/**/" + name, recursive=True))
    if not hits:
        sys.exit("draw-pictures: %s not found; install the Debian package fonts-dejavu-core" % name)
    return hits[0]


FONT_FILES = {
    "regular": _find_font("DejaVuSans.ttf"),
    "bold": _find_font("DejaVuSans-Bold.ttf"),
}


def font(size, weight="regular"):
    return ImageFont.truetype(FONT_FILES[weight], max(1, int(round(size * SS))))


# ---------------------------------------------------------------- colours

def rgba(colour, alpha=None):
    if len(colour) == 3:
        colour = tuple(colour) + (255,)
    if alpha is not None:
        colour = colour[:3] + (int(alpha),)
    return tuple(int(c) for c in colour)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def _stop_colour(stops, t):
    """stops: [(t, colour), ...] with t ascending in 0..1."""
    if t <= stops[0][0]:
        return rgba(stops[0][1])
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, 0.0 if t1 == t0 else (t - t0) / (t1 - t0))
    return rgba(stops[-1][1])


def colourize(t_image, stops):
    """Maps an 'L' image of positions (0..255) to colours through gradient stops."""
    table = [_stop_colour(stops, v / 255.0) for v in range(256)]
    bands = [t_image.point([table[v][i] for v in range(256)]) for i in range(4)]
    return Image.merge("RGBA", bands)


def _normalise(stops):
    """[(position, colour)] in pixels -> (first, last, [(t, colour)])."""
    first, last = stops[0][0], stops[-1][0]
    span = float(last - first) or 1.0
    return first, span, [((p - first) / span, c) for p, c in stops]


def bezier(p0, p1, p2, p3, n=32):
    pts = []
    for i in range(n + 1):
        t = i / float(n)
        u = 1 - t
        pts.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return pts


# ---------------------------------------------------------------- masks

class Mask:
    """An 8-bit coverage image at SS times the final size, drawn in final pixels."""

    def __init__(self, size, image=None):
        self.size = size
        self.img = image if image is not None else Image.new("L", size, 0)
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def _s(v):
        return v * SS

    def _pts(self, pts):
        return [(x * SS, y * SS) for x, y in pts]

    def ellipse(self, cx, cy, rx, ry=None, v=255, width=0):
        ry = rx if ry is None else ry
        self.d.ellipse([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS],
                       fill=None if width else v, outline=v if width else None,
                       width=int(round(width * SS)))
        return self

    def rect(self, x0, y0, x1, y1, r=0, v=255):
        box = [x0 * SS, y0 * SS, x1 * SS, y1 * SS]
        if r > 0:
            self.d.rounded_rectangle(box, radius=r * SS, fill=v)
        else:
            self.d.rectangle(box, fill=v)
        return self

    def poly(self, pts, v=255):
        self.d.polygon(self._pts(pts), fill=v)
        return self

    def line(self, pts, width, v=255, caps=True):
        self.d.line(self._pts(pts), fill=v, width=max(1, int(round(width * SS))), joint="curve")
        if caps:
            for x, y in (pts[0], pts[-1]):
                self.ellipse(x, y, width / 2.0, v=v)
        return self

    def arc(self, cx, cy, r, a0, a1, width, v=255, caps=False):
        """Arc whose outer edge has radius r; angles in degrees, 0 = 3 o'clock, clockwise."""
        self.d.arc([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], a0, a1,
                   fill=v, width=max(1, int(round(width * SS))))
        if caps:
            rm = r - width / 2.0
            for a in (a0, a1):
                self.ellipse(cx + rm * math.cos(math.radians(a)), cy + rm * math.sin(math.radians(a)),
                             width / 2.0, v=v)
        return self

    def text(self, x, y, s, fnt, anchor="mm", v=255, tracking=0.0):
        if not tracking:
            self.d.text((x * SS, y * SS), s, font=fnt, fill=v, anchor=anchor)
            return self
        widths = [fnt.getlength(ch) for ch in s]
        total = sum(widths) + tracking * SS * (len(s) - 1)
        px = x * SS - {"l": 0, "m": total / 2.0, "r": total}[anchor[0]]
        for ch, w in zip(s, widths):
            self.d.text((px, y * SS), ch, font=fnt, fill=v, anchor="l" + anchor[1])
            px += w + tracking * SS
        return self

    def copy(self):
        return Mask(self.size, self.img.copy())

    def clip(self, other):
        self.img = ImageChops.multiply(self.img, other.img)
        self.d = ImageDraw.Draw(self.img)
        return self

    def cut(self, other):
        self.img = ImageChops.subtract(self.img, other.img)
        self.d = ImageDraw.Draw(self.img)
        return self

    def add(self, other):
        self.img = ImageChops.lighter(self.img, other.img)
        self.d = ImageDraw.Draw(self.img)
        return self

    def shifted(self, dx, dy):
        moved = Image.new("L", self.size, 0)
        moved.paste(self.img, (int(round(dx * SS)), int(round(dy * SS))))
        return Mask(self.size, moved)

    def grown(self, px):
        """Dilates by px final pixels (used for the gaps that separate overlapping shapes)."""
        k = int(round(px * SS)) * 2 + 1
        return Mask(self.size, self.img.filter(ImageFilter.MaxFilter(min(k, 31))) if k <= 31
                    else self._grow_big(px))

    def _grow_big(self, px):
        img = self.img
        steps = int(math.ceil(px * SS / 15.0))
        for _ in range(steps):
            img = img.filter(ImageFilter.MaxFilter(31))
        return img

    def rounded(self, radius):
        """Rounds the corners of a hard shape: blur, then cut at half coverage."""
        soft = self.img.filter(ImageFilter.GaussianBlur(radius * SS))
        return Mask(self.size, soft.point(lambda v: 255 if v >= 128 else 0))

    def blurred(self, radius):
        return Mask(self.size, self.img.filter(ImageFilter.GaussianBlur(radius * SS)))

    def scaled(self, factor):
        return Mask(self.size, self.img.point(lambda v: int(v * factor + 0.5)))


# ---------------------------------------------------------------- canvas

class Pic:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.size = (w * SS, h * SS)
        self.img = Image.new("RGBA", self.size, rgba(bg))

    def mask(self):
        return Mask(self.size)

    def full(self):
        return Mask(self.size, Image.new("L", self.size, 255))

    # paints ------------------------------------------------------------
    def solid(self, colour):
        return Image.new("RGBA", self.size, rgba(colour))

    def vgrad(self, stops):
        """Vertical gradient; stops are (y in final pixels, colour)."""
        first, span, norm = _normalise(stops)
        col = Image.new("L", (1, self.size[1]))
        col.putdata([int(255 * min(1.0, max(0.0, (y / SS - first) / span))) for y in range(self.size[1])])
        return colourize(col.resize(self.size, Image.NEAREST), norm)

    def hgrad(self, stops):
        first, span, norm = _normalise(stops)
        row = Image.new("L", (self.size[0], 1))
        row.putdata([int(255 * min(1.0, max(0.0, (x / SS - first) / span))) for x in range(self.size[0])])
        return colourize(row.resize(self.size, Image.NEAREST), norm)

    def hpattern(self, fn, stops):
        """Horizontal pattern: fn(x in final pixels) -> 0..1, mapped through stops."""
        row = Image.new("L", (self.size[0], 1))
        row.putdata([int(255 * min(1.0, max(0.0, fn(x / float(SS))))) for x in range(self.size[0])])
        return colourize(row.resize(self.size, Image.NEAREST), stops)

    def rgrad(self, cx, cy, r, stops, ry=None):
        """Elliptic radial gradient; stops are (t 0 centre .. 1 rim, colour); outside = last stop."""
        ry = r if ry is None else ry
        base = Image.radial_gradient("L").point(lambda v: min(255, int(v * 181.0 / 128.0)))
        w, h = max(1, int(2 * r * SS)), max(1, int(2 * ry * SS))
        t = Image.new("L", self.size, 255)
        t.paste(base.resize((w, h), Image.BILINEAR), (int((cx - r) * SS), int((cy - ry) * SS)))
        return colourize(t, stops)

    # drawing -----------------------------------------------------------
    def paint(self, paint, mask=None, opacity=1.0):
        src = self.solid(paint) if isinstance(paint, tuple) else paint
        alpha = src.getchannel("A")
        if mask is not None:
            alpha = ImageChops.multiply(alpha, mask.img)
        if opacity < 1.0:
            alpha = alpha.point(lambda v: int(v * opacity + 0.5))
        layer = src.copy()
        layer.putalpha(alpha)
        self.img.alpha_composite(layer)

    def glow(self, mask, paint, radius, opacity=1.0):
        self.paint(paint, mask.blurred(radius), opacity)

    def vignette(self, strength=200, inner=0.55):
        self.paint(self.rgrad(self.w / 2.0, self.h / 2.0, self.w * 0.72,
                              [(0, (0, 0, 0, 0)), (inner, (0, 0, 0, 0)), (1, (0, 0, 0, strength))],
                              ry=self.h * 0.78))

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)

    def save(self, name, directory=HERE):
        path = os.path.join(directory, name)
        out = self.result()
        if name.endswith(".jpg"):
            flat = Image.new("RGB", out.size, BLACK)
            flat.paste(out, mask=out.getchannel("A"))
            flat.save(path, quality=JPEG_QUALITY, optimize=True)
        else:
            if out.getchannel("A").getextrema() == (255, 255):
                out = out.convert("RGB")     # fully opaque: no alpha channel to carry
            out.save(path, optimize=True)
        print("wrote %s (%dx%d)" % (os.path.relpath(path, os.path.dirname(HERE)), out.size[0], out.size[1]))
        return out


# ---------------------------------------------------------------- the headset motif

def headset(m, cx, cy, s, weight=1.0, mic=True, parts=("band", "shell", "pad", "mic")):
    """Adds the headset glyph to mask m: centred at (cx, cy), s pixels wide.

    weight thickens the strokes for small sizes; parts selects pieces so that
    callers can colour the shells and the cushions differently.
    """
    if not mic:
        cy += 0.06 * s
    bw = 0.075 * s * weight
    r_out = 0.40 * s
    band_cy = cy - 0.46 * s + r_out
    xe = r_out - bw / 2.0                 # x of the band's ends, relative to cx
    cup_top, cup_bot = cy - 0.05 * s, cy + 0.33 * s
    if "band" in parts:
        m.arc(cx, band_cy, r_out, 180, 360, bw)
        for side in (-1, 1):
            m.line([(cx + side * xe, band_cy), (cx + side * xe, cup_top + 0.06 * s)], bw, caps=False)
    gap = 0.022 * s * min(weight, 1.3)
    for side in (-1, 1):
        x = cx + side * xe
        outer, inner = x + side * 0.095 * s, x - side * 0.055 * s
        if "shell" in parts:
            m.rect(min(outer, inner), cup_top, max(outer, inner), cup_bot, r=0.06 * s)
        if "pad" in parts:
            p0, p1 = inner - side * gap, inner - side * (gap + 0.055 * s * weight)
            m.rect(min(p0, p1), cup_top + 0.035 * s, max(p0, p1), cup_bot - 0.035 * s, r=0.03 * s * weight)
    if mic and "mic" in parts:
        x = cx - xe
        start = (x - 0.02 * s, cup_bot - 0.03 * s)
        end = (cx - 0.14 * s, cy + 0.445 * s)
        path = bezier(start, (x - 0.03 * s, cup_bot + 0.09 * s), (cx - 0.30 * s, end[1]), end, 24)
        m.line(path, 0.035 * s * weight)
        m.rect(end[0] - 0.01 * s, end[1] - 0.03 * s * weight, end[0] + 0.12 * s, end[1] + 0.03 * s * weight,
               r=0.03 * s * weight)
    return m


def teal_paint(pic, y0, y1):
    return pic.vgrad([(y0, (0x7A, 0xD3, 0xD0)), ((y0 + y1) / 2.0, TEAL), (y1, DARK_TEAL)])


# ---------------------------------------------------------------- shell pictures

def draw_background():
    W, H = BACKGROUND_SIZE
    pic = Pic(W, H, BLACK)
    pic.paint(pic.rgrad(W * 0.5, H * 0.62, W * 0.75, [(0, (24, 27, 28)), (0.55, (9, 10, 11)), (1, (0, 0, 0))],
                        ry=H * 0.85))
    # A faintly lighter header: the window's logo and page buttons sit in the top 230 window pixels.
    header = window_to_background(0, 230)[1]
    pic.paint(pic.vgrad([(0, (18, 22, 23, 255)), (header, (0, 0, 0, 0))]), opacity=0.8)

    cx, cy = W * 0.5, H * 0.66
    # Dial ticks, rings and the headset, all in dark greys so white text stays legible on top.
    ticks = pic.mask()
    for i in range(120):
        a = math.radians(i * 3)
        r0 = 300 if i % 5 else 292
        ticks.line([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                    (cx + 312 * math.cos(a), cy + 312 * math.sin(a))], 1.6 if i % 5 else 2.4, caps=False)
    pic.paint((32, 36, 37), ticks)
    pic.paint((22, 25, 26), pic.mask().ellipse(cx, cy, 280, width=2))
    ring = pic.mask().ellipse(cx, cy, 258, width=30)
    pic.paint(pic.vgrad([(cy - 260, (30, 34, 35)), (cy + 260, (14, 16, 17))]), ring)
    pic.paint((40, 46, 47), pic.mask().ellipse(cx, cy, 258, width=1.5))
    pic.paint(pic.rgrad(cx, cy, 228, [(0, (20, 23, 24)), (1, (9, 10, 11))]), pic.mask().ellipse(cx, cy, 228))
    pic.paint((26, 30, 31), pic.mask().ellipse(cx, cy, 228, width=2))
    # Sound waves leaving the emblem on both sides.
    for i, r in enumerate((330, 372, 414, 456)):
        waves = pic.mask()
        waves.arc(cx, cy, r, 330, 30, 3, caps=True)
        waves.arc(cx, cy, r, 150, 210, 3, caps=True)
        pic.paint((30, 34, 35), waves, opacity=1.0 - i * 0.2)
    shell = headset(pic.mask(), cx, cy, 300, parts=("band", "shell", "mic"))
    pad = headset(pic.mask(), cx, cy, 300, parts=("pad",))
    pic.paint(pic.vgrad([(cy - 150, (44, 50, 51)), (cy + 150, (22, 25, 26))]), shell)
    pic.paint(pic.vgrad([(cy - 150, (0, 52, 56)), (cy + 150, (0, 30, 33))]), pad)
    pic.vignette(150, 0.6)
    return pic.save("background.png")


def window_to_background(x, y):
    return (x * BACKGROUND_SIZE[0] / float(WINDOW_SIZE[0]), y * BACKGROUND_SIZE[1] / float(WINDOW_SIZE[1]))


def background_colour(background, window_rect):
    """Mean colour of the stretched background under a widget, so small JPGs blend in."""
    x, y, w, h = window_rect
    x0, y0 = window_to_background(x, y)
    x1, y1 = window_to_background(x + w, y + h)
    region = background.convert("RGB").crop((int(x0), int(y0), int(math.ceil(x1)), int(math.ceil(y1))))
    return region.resize((1, 1), Image.BOX).getpixel((0, 0))


def draw_logo():
    pic = Pic(453, 152)
    cx, cy, r = 76, 76, 66
    pic.paint(pic.rgrad(cx, cy, r, [(0, (0, 60, 64, 140)), (1, (0, 30, 33, 60))]), pic.mask().ellipse(cx, cy, r))
    pic.paint(teal_paint(pic, cy - r, cy + r), pic.mask().ellipse(cx, cy, r, width=5))
    pic.paint(teal_paint(pic, cy - 50, cy + 50), headset(pic.mask(), cx, cy + 2, 90, parts=("band", "shell", "mic")))
    pic.paint(WHITE, headset(pic.mask(), cx, cy + 2, 90, parts=("pad",)))

    left, right = 166, 446
    big, small = font(60, "bold"), font(25, "regular")

    def tracked(fnt, text, width):
        natural = sum(fnt.getlength(ch) for ch in text) / SS
        return (width - natural) / (len(text) - 1)

    top = pic.mask().text(left, 78, "HEADSET", big, anchor="ls", tracking=tracked(big, "HEADSET", right - left))
    pic.paint(pic.vgrad([(30, WHITE), (78, (214, 222, 222))]), top)
    pic.paint(TEAL, pic.mask().rect(left, 90, right, 92))
    pic.paint(TEAL, pic.mask().text(left, 126, "COMPANION", small, anchor="ls",
                                    tracking=tracked(small, "COMPANION", right - left)))
    return pic.save("1.png")


def draw_app_icon(size, weight=1.0, mic=True):
    pic = Pic(size, size)
    inset = size * 0.04
    box = (inset, inset, size - inset, size - inset)
    square = pic.mask().rect(*box, r=size * 0.22)
    pic.paint(pic.vgrad([(box[1], (40, 50, 52)), (box[3], (12, 15, 16))]), square)
    rim = square.copy().cut(pic.mask().rect(box[0] + max(1.0, size / 64.0), box[1] + max(1.0, size / 64.0),
                                            box[2] - max(1.0, size / 64.0), box[3] - max(1.0, size / 64.0),
                                            r=size * 0.21))
    pic.paint(pic.vgrad([(box[1], rgba(TEAL, 150)), (box[3], rgba(DARK_TEAL, 40))]), rim)
    s = size * (0.66 if mic else 0.74)
    glyph = headset(pic.mask(), size / 2.0, size / 2.0, s, weight=weight, mic=mic)
    pic.glow(glyph, rgba(TEAL, 120), size * 0.04)
    pic.paint(teal_paint(pic, size * 0.2, size * 0.8), glyph)
    return pic


def write_ico(path, frames):
    """Writes an ICO of PNG-compressed frames in the order given.

    Pillow sorts the frames smallest first; readers that take the first frame
    (QImage does) would then see 16 x 16. Largest first keeps ZYR.ico at 64 x 64.
    """
    blobs = []
    for frame in frames:
        buf = io.BytesIO()
        frame.save(buf, format="PNG", optimize=True)
        blobs.append(buf.getvalue())
    header = struct.pack("<HHH", 0, 1, len(frames))
    offset = len(header) + 16 * len(frames)
    directory = b""
    for frame, blob in zip(frames, blobs):
        w, h = frame.size
        directory += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(header + directory + b"".join(blobs))


# Size, stroke weight and microphone of each small icon: the smallest leave out the
# microphone and draw thicker, so the headset still reads at 16 pixels.
SMALL_ICONS = ((64, 1.0, True), (48, 1.1, True), (32, 1.3, True), (24, 1.5, False), (16, 1.8, False))


def draw_tray_icon():
    frames = []
    for size, weight, mic in SMALL_ICONS:
        frames.append(draw_app_icon(size, weight, mic).result())
    path = os.path.join(HERE, "ZYR.ico")
    write_ico(path, frames)
    print("wrote resources/ZYR.ico (%s)" % ", ".join("%dx%d" % f.size for f in frames))
    icon = draw_app_icon(256)
    icon.save("headset-companion.png", DATA_DIR)
    # The desktop's icon theme (hicolor) picks the size nearest to what it shows.
    icons_dir = os.path.join(DATA_DIR, "icons")
    os.makedirs(icons_dir, exist_ok=True)
    for size, weight, mic in SMALL_ICONS + ((128, 1.0, True),):
        draw_app_icon(size, weight, mic).save("headset-companion-%d.png" % size, icons_dir)
    return icon


def _hex(colour):
    return "#%02x%02x%02x" % tuple(colour[:3])


def draw_scalable_icon():
    """The desktop icon as SVG, for icon themes' scalable size: the same shapes as
    draw_app_icon(256) (rounded square, teal rim, headset with microphone), drawn as paths."""
    size = 256.0
    inset = size * 0.04
    x0, x1 = inset, size - inset
    rim = size / 64.0
    s = size * 0.66
    cx = cy = size / 2.0
    bw = 0.075 * s
    r_out = 0.40 * s
    band_cy = cy - 0.46 * s + r_out
    xe = r_out - bw / 2.0
    cup_top, cup_bot = cy - 0.05 * s, cy + 0.33 * s
    gap = 0.022 * s

    def n(v):
        return ("%.2f" % v).rstrip("0").rstrip(".")

    def rect(a, b, top, bottom, r):
        return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"/>' % (
            n(min(a, b)), n(top), n(abs(b - a)), n(bottom - top), n(r))

    shapes = ['<path d="M%s %sV%sA%s %s 0 0 1 %s %sV%s" fill="none" stroke-width="%s"/>' % (
        n(cx - xe), n(cup_top + 0.06 * s), n(band_cy), n(xe), n(xe), n(cx + xe), n(band_cy),
        n(cup_top + 0.06 * s), n(bw))]
    for side in (-1, 1):
        x = cx + side * xe
        outer, inner = x + side * 0.095 * s, x - side * 0.055 * s
        shapes.append(rect(outer, inner, cup_top, cup_bot, 0.06 * s))
        p0, p1 = inner - side * gap, inner - side * (gap + 0.055 * s)
        shapes.append(rect(p0, p1, cup_top + 0.035 * s, cup_bot - 0.035 * s, 0.03 * s))
    x = cx - xe
    start = (x - 0.02 * s, cup_bot - 0.03 * s)
    end = (cx - 0.14 * s, cy + 0.445 * s)
    c1, c2 = (x - 0.03 * s, cup_bot + 0.09 * s), (cx - 0.30 * s, end[1])
    shapes.append('<path d="M%s %sC%s %s %s %s %s %s" fill="none" stroke-width="%s" '
                  'stroke-linecap="round"/>' % (n(start[0]), n(start[1]), n(c1[0]), n(c1[1]),
                                                n(c2[0]), n(c2[1]), n(end[0]), n(end[1]), n(0.035 * s)))
    shapes.append(rect(end[0] - 0.01 * s, end[0] + 0.12 * s, end[1] - 0.03 * s, end[1] + 0.03 * s,
                       0.03 * s))
    glyph = "\n    ".join(shapes)

    text = """<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- Drawn by resources/draw-pictures.py; change the script, not this file. -->
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="face" x1="0" y1="{x0}" x2="0" y2="{x1}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{face}"/>
      <stop offset="1" stop-color="#0c0f10"/>
    </linearGradient>
    <linearGradient id="rim" x1="0" y1="{x0}" x2="0" y2="{x1}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{teal}" stop-opacity="0.59"/>
      <stop offset="1" stop-color="{dark}" stop-opacity="0.16"/>
    </linearGradient>
    <linearGradient id="glyph" x1="0" y1="{g0}" x2="0" y2="{g1}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#7ad3d0"/>
      <stop offset="0.5" stop-color="{teal}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
    <filter id="glow" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur stdDeviation="{blur}"/>
    </filter>
  </defs>
  <rect x="{x0}" y="{x0}" width="{w}" height="{w}" rx="{r}" fill="url(#face)"/>
  <rect x="{rx}" y="{rx}" width="{rw}" height="{rw}" rx="{rr}" fill="none" stroke="url(#rim)" stroke-width="{rim}"/>
  <g fill="{teal}" stroke="{teal}" opacity="0.47" filter="url(#glow)">
    {glyph}
  </g>
  <g fill="url(#glyph)" stroke="url(#glyph)">
    {glyph}
  </g>
</svg>
""".format(x0=n(x0), x1=n(x1), w=n(x1 - x0), r=n(size * 0.22), rx=n(x0 + rim / 2), rw=n(x1 - x0 - rim),
           rr=n(size * 0.22 - rim / 2), rim=n(rim), teal=_hex(TEAL), dark=_hex(DARK_TEAL),
           g0=n(size * 0.2), g1=n(size * 0.8), face=_hex((40, 50, 52)), blur=n(size * 0.04 / 2), glyph=glyph)
    path = os.path.join(DATA_DIR, "icons", "headset-companion.svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    print("wrote data/icons/headset-companion.svg")


def draw_status(name, size, active, bg):
    w, h = size
    pic = Pic(w, h, bg)
    pic.paint(pic.rgrad(w / 2.0, 36, 40, [(0, rgba(DARK_TEAL if active else (90, 90, 90), 70)),
                                          (1, (0, 0, 0, 0))]))
    glyph = headset(pic.mask(), w / 2.0, 36, 52, weight=1.15, mic=False)
    if active:
        pic.glow(glyph, rgba(TEAL, 150), 3)
        pic.paint(teal_paint(pic, 14, 62), glyph)
        colour = TEAL
    else:
        pic.paint(pic.vgrad([(14, (150, 150, 150)), (62, (92, 92, 92))]), glyph)
        colour = (150, 150, 150)
    label = font(15, "bold")
    pic.paint(colour, pic.mask().text(w / 2.0, 86, "active" if active else "inactive", label, anchor="ms"))
    pic.save(name)


def draw_minimize(bg):
    pic = Pic(71, 71, bg)
    # Stretched to 31 x 21: the bar comes out about 14 x 2 pixels.
    pic.paint(WHITE, pic.mask().rect(19, 38, 52, 45, r=2))
    pic.save("minimize.jpg")


def draw_close():
    pic = Pic(44, 44)
    cross = pic.mask().line([(13, 13), (31, 31)], 4.2).line([(31, 13), (13, 31)], 4.2)
    pic.paint(WHITE, cross)
    pic.save("close.png")


def draw_language(bg):
    pic = Pic(32, 22, bg)
    cx, cy, r = 16, 11, 9
    inside = pic.mask().ellipse(cx, cy, r - 0.5)
    lines = pic.mask()
    lines.ellipse(cx, cy, 3.8, r, width=1.4)
    lines.line([(cx - r, cy), (cx + r, cy)], 1.4, caps=False)
    lines.line([(cx - r, cy - 4.6), (cx + r, cy - 4.6)], 1.2, caps=False)
    lines.line([(cx - r, cy + 4.6), (cx + r, cy + 4.6)], 1.2, caps=False)
    lines.clip(inside)
    lines.add(pic.mask().ellipse(cx, cy, r, width=1.6))
    pic.paint(teal_paint(pic, cy - r, cy + r), lines)
    pic.save("languageGreen.jpg")


# ---------------------------------------------------------------- environment pictures

EW, EH = 851, 511


def seat_row(pic, y, width, height, gap, rim_colour, body_colour, offset=0.0):
    seats = pic.mask()
    x = -width / 2.0 + offset
    while x < EW:
        seats.rect(x + gap / 2.0, y, x + width - gap / 2.0, y + height + 40, r=width * 0.28)
        x += width
    pic.paint(pic.vgrad([(y, body_colour), (y + height, mix(body_colour, BLACK, 0.6))]), seats)
    rim = seats.copy().cut(seats.shifted(0, 2.2))
    pic.paint(rim_colour, rim)


def curtain(pic, pts, fold, phase, shade):
    m = pic.mask().poly(pts)
    pic.paint(pic.hpattern(lambda x: 0.5 + 0.5 * math.cos(2 * math.pi * (x + phase) / fold),
                           [(0, (38, 6, 14)), (0.55, (92, 16, 30)), (1, (140, 30, 46))]), m)
    pic.paint(shade, m)
    return m


def draw_theater():
    pic = Pic(EW, EH, (6, 6, 9))
    pic.paint(pic.vgrad([(0, (12, 12, 18)), (380, (8, 8, 12)), (EH, (3, 3, 5))]))
    # Screen with its glow on the back wall.
    sx0, sy0, sx1, sy1 = 232, 96, 619, 300
    screen = pic.mask().rect(sx0, sy0, sx1, sy1, r=3)
    pic.glow(screen, rgba(DARK_TEAL, 170), 40)
    pic.paint(pic.rgrad((sx0 + sx1) / 2.0, sy0 + 40, 260,
                        [(0, (120, 215, 210)), (0.45, (20, 150, 158)), (1, (0, 70, 80))], ry=190), screen)
    hills = pic.mask()
    hills.poly([(sx0, sy1)] + [(x, 258 - 22 * math.sin((x - sx0) / 60.0) - 10 * math.sin(x / 23.0))
                               for x in range(sx0, sx1 + 1, 4)] + [(sx1, sy1)])
    pic.paint((0, 58, 66), hills.clip(screen), opacity=0.8)
    # Stage floor and apron.
    stage = pic.mask().poly([(120, 330), (731, 330), (790, 372), (61, 372)])
    pic.paint(pic.vgrad([(330, (42, 30, 28)), (372, (22, 16, 15))]), stage)
    pic.paint(pic.rgrad(425, 338, 220, [(0, rgba(TEAL, 70)), (1, (0, 0, 0, 0))], ry=18), stage)
    pic.paint(pic.vgrad([(372, (30, 22, 20)), (392, (12, 9, 8))]), pic.mask().rect(61, 372, 790, 392))
    pic.paint((70, 56, 44), pic.mask().rect(61, 371, 790, 373))
    # Projector beam from behind the audience.
    beam = pic.mask().poly([(410, 560), (sx0 + 6, sy1 - 4), (sx0 + 6, sy0 + 4), (sx1 - 6, sy0 + 4),
                            (sx1 - 6, sy1 - 4), (440, 560)])
    pic.paint(pic.vgrad([(sy0, (170, 235, 235, 36)), (EH, (170, 235, 235, 8))]), beam.blurred(5))
    # Curtains and valance.
    shade = pic.vgrad([(0, (0, 0, 0, 130)), (200, (0, 0, 0, 0)), (390, (0, 0, 0, 140))])
    left = [(0, 0), (222, 0)] + bezier((222, 0), (222, 140), (140, 200), (118, 258), 24) \
        + bezier((118, 258), (100, 300), (170, 360), (178, 392), 24) + [(0, 392)]
    curtain(pic, left, 34, 0, shade)
    curtain(pic, [(EW - x, y) for x, y in left], 34, 17, shade)
    for x in (120, EW - 120):
        pic.paint(pic.vgrad([(250, (214, 178, 96)), (266, (120, 90, 40))]),
                  pic.mask().rect(x - 22, 250, x + 22, 266, r=7))
    valance = pic.mask().rect(0, 0, EW, 46)
    for i in range(14):
        valance.ellipse(i * EW / 13.0, 46, EW / 26.0 + 2, 18)
    curtain(pic, [(0, 0), (EW, 0), (EW, 1), (0, 1)], 30, 5, shade)
    pic.paint(pic.hpattern(lambda x: 0.5 + 0.5 * math.cos(2 * math.pi * x / 30.0),
                           [(0, (50, 8, 18)), (1, (150, 34, 50))]), valance)
    pic.paint(pic.vgrad([(0, (0, 0, 0, 120)), (64, (0, 0, 0, 20))]), valance)
    trim = valance.copy().cut(valance.shifted(0, -3))
    pic.paint((190, 150, 80), trim)
    # Rows of seats, lit from the screen along their top edges.
    seat_row(pic, 404, 44, 34, 5, (40, 92, 96), (30, 26, 30))
    seat_row(pic, 432, 58, 42, 6, (46, 104, 108), (26, 22, 26), offset=22)
    seat_row(pic, 470, 76, 60, 8, (54, 116, 120), (20, 17, 20), offset=4)
    pic.vignette(170, 0.5)
    pic.save("theater.jpg")


def draw_bathroom():
    pic = Pic(EW, EH, (10, 14, 15))
    floor_y = 340
    # Tiled wall: each tile slightly different, lit from the upper right.
    random.seed(7)
    wall = pic.mask().rect(0, 0, EW, floor_y)
    pic.paint(pic.rgrad(620, 60, 700, [(0, (44, 70, 74)), (1, (16, 26, 28))], ry=420), wall)
    tiles = pic.mask()
    size, grout = 56, 2.5
    for row in range(int(floor_y / size) + 1):
        for col in range(int(EW / size) + 2):
            x, y = col * size - 18, floor_y - (row + 1) * size
            tiles.rect(x + grout / 2, y + grout / 2, x + size - grout / 2, y + size - grout / 2, r=2,
                       v=random.randint(30, 70))
    pic.paint((190, 230, 230), tiles.clip(wall), opacity=0.28)
    grout = wall.copy().cut(tiles.copy().scaled(8.0))
    pic.paint((4, 8, 9), grout, opacity=0.7)
    # Echo rings spreading from the tub.
    echo_c = (390, 238)
    for i, r in enumerate(range(90, 520, 38)):
        ring = pic.mask().ellipse(echo_c[0], echo_c[1], r, width=2.2)
        pic.paint(rgba(TEAL, max(10, 120 - i * 10)), ring.clip(wall))
    # Frosted window.
    win = pic.mask().rect(672, 40, 792, 170, r=6)
    pic.glow(win, rgba(TEAL, 90), 30)
    pic.paint(pic.vgrad([(40, (120, 180, 182)), (170, (40, 90, 96))]), win)
    frame = pic.mask().rect(672, 40, 792, 170, r=6).cut(pic.mask().rect(678, 46, 786, 164, r=3))
    frame.rect(730, 40, 734, 170).rect(672, 103, 792, 107)
    pic.paint((26, 40, 42), frame)
    # Towel on a rail.
    towel = pic.mask().rect(52, 150, 128, 262, r=4)
    pic.paint(pic.hgrad([(52, (0, 84, 92)), (90, (0, 122, 132)), (128, (0, 70, 78))]), towel)
    pic.paint((10, 30, 34), pic.mask().rect(52, 236, 128, 240).rect(52, 246, 128, 248))
    pic.paint(pic.vgrad([(142, (200, 210, 212)), (150, (90, 98, 100))]), pic.mask().rect(38, 142, 142, 150, r=4))
    # Floor tiles in perspective.
    floor = pic.mask().rect(0, floor_y, EW, EH)
    pic.paint(pic.vgrad([(floor_y, (20, 28, 30)), (EH, (30, 42, 44))]), floor)
    grid = pic.mask()
    vp = (425, 150)
    for i in range(-12, 13):
        bx = 425 + i * 95
        t = (floor_y - vp[1]) / float(EH - vp[1])
        grid.line([(vp[0] + (bx - vp[0]) * t, floor_y), (bx, EH)], 1.6, caps=False)
    y, step = floor_y, 10.0
    while y < EH:
        grid.line([(0, y), (EW, y)], 1.6, caps=False)
        y += step
        step *= 1.45
    pic.paint((8, 12, 13), grid.clip(floor))
    pic.paint((52, 74, 78), pic.mask().rect(0, floor_y - 2, EW, floor_y + 1))
    # Bathtub with foam.
    pic.paint((0, 0, 0, 170), pic.mask().ellipse(384, 420, 250, 24).blurred(10))
    body = pic.mask().rect(170, 240, 598, 414, r=70).clip(pic.mask().rect(0, 280, EW, EH))
    pic.paint(pic.vgrad([(280, (150, 162, 164)), (414, (62, 70, 72))]), body)
    pic.paint(pic.hgrad([(170, (0, 0, 0, 110)), (300, (0, 0, 0, 0)), (480, (0, 0, 0, 0)), (598, (0, 0, 0, 130))]),
              body)
    for x in (214, 554):
        pic.paint(pic.vgrad([(404, (170, 150, 96)), (428, (90, 72, 40))]), pic.mask().rect(x - 14, 404, x + 14, 428, r=6))
    foam = pic.mask()
    random.seed(3)
    for _ in range(70):
        foam.ellipse(random.uniform(215, 545), random.uniform(248, 270), random.uniform(6, 15))
    pic.paint(pic.vgrad([(236, (226, 238, 238)), (275, (150, 170, 172))]), foam)
    rim = pic.mask().rect(156, 264, 612, 288, r=12)
    pic.paint(pic.vgrad([(264, (214, 222, 224)), (288, (120, 130, 132))]), rim)
    bubbles = pic.mask()
    for cx, cy, r in ((300, 200, 7), (330, 176, 4), (470, 190, 9), (452, 150, 5), (372, 136, 3.5), (512, 160, 3)):
        bubbles.ellipse(cx, cy, r, width=1.4)
    pic.paint((200, 235, 235, 170), bubbles)
    # Faucet.
    chrome = pic.vgrad([(190, (220, 228, 230)), (270, (110, 118, 120))])
    tap = pic.mask().line([(582, 266), (582, 214)], 9, caps=False)
    tap.arc(562, 214, 24, 180, 360, 9)
    tap.line([(542, 214), (542, 228)], 9)
    pic.paint(chrome, tap)
    pic.paint(rgba(TEAL, 200), pic.mask().ellipse(542, 246, 3, 5))
    pic.vignette(190, 0.45)
    pic.save("bathroom.jpg")


def ridge(base, waves, x):
    return base + sum(a * math.sin(x / f + p) for a, f, p in waves)


def pine(m, x, y, h):
    tiers, top = 4, y - h
    m.rect(x - h * 0.035, y - h * 0.2, x + h * 0.035, y + 2)
    left, right = [(x, top)], []
    for k in range(tiers):
        yk = top + h * 0.82 * (k + 1) / tiers
        wk = h * 0.32 * (k + 1) / tiers
        left.append((x - wk, yk))
        if k < tiers - 1:
            left.append((x - wk * 0.45, yk - h * 0.02))
    right = [(2 * x - px, py) for px, py in reversed(left[1:])]
    m.poly(left + right)


def draw_outdoor():
    pic = Pic(EW, EH)
    pic.paint(pic.vgrad([(0, (4, 9, 17)), (170, (8, 32, 46)), (330, (34, 104, 108))]))
    pic.paint(pic.rgrad(300, 340, 420, [(0, rgba(TEAL, 90)), (1, (0, 0, 0, 0))], ry=140))
    random.seed(11)
    stars = pic.mask()
    for _ in range(150):
        x, y = random.uniform(0, EW), random.uniform(0, 250)
        stars.ellipse(x, y, random.uniform(0.5, 1.5), v=int(random.uniform(70, 255) * (1 - y / 300.0)))
    pic.paint((230, 245, 245), stars)
    # Moon.
    moon = pic.mask().ellipse(680, 92, 30)
    pic.paint(pic.rgrad(680, 92, 140, [(0, rgba(TEAL, 110)), (1, (0, 0, 0, 0))]))
    pic.paint(pic.rgrad(670, 82, 40, [(0, (244, 246, 236)), (1, (190, 206, 200))]), moon)
    craters = pic.mask().ellipse(668, 84, 6).ellipse(690, 100, 4).ellipse(676, 108, 3).clip(moon)
    pic.paint((150, 170, 166), craters, opacity=0.5)
    # Layers of hills, paler with distance, with mist between them and pines on the nearer ones.
    layers = [
        (300, [(18, 90, 0.3), (10, 37, 1.2)], (20, 64, 70), 0, 0),
        (342, [(20, 110, 2.0), (8, 41, 0.5)], (13, 44, 50), 16, 26),
        (402, [(24, 130, 4.0), (10, 47, 1.7)], (7, 26, 30), 10, 46),
        (468, [(22, 150, 1.0), (8, 53, 2.9)], (3, 11, 13), 7, 90),
    ]
    random.seed(5)
    for base, waves, colour, count, tree_h in layers:
        hill = pic.mask().poly([(0, EH)] + [(x, ridge(base, waves, x)) for x in range(0, EW + 4, 4)] + [(EW, EH)])
        for _ in range(count):
            x = random.uniform(0, EW)
            pine(hill, x, ridge(base, waves, x) + 3, tree_h * random.uniform(0.7, 1.2))
        pic.paint(colour, hill)
        mist = pic.mask().rect(0, base - 10, EW, base + 40).blurred(18)
        pic.paint((150, 210, 210), mist, opacity=0.10)
    birds = pic.mask()
    for bx, by, s in ((210, 120, 9), (232, 132, 7), (250, 112, 6)):
        birds.line([(bx - s, by - s * 0.4), (bx, by)], 1.6).line([(bx, by), (bx + s, by - s * 0.4)], 1.6)
    pic.paint((10, 24, 30), birds)
    pic.vignette(150, 0.55)
    pic.save("outdoor.jpg")


def leaf(m, x, y, length, angle, width):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tip = (x + ux * length, y + uy * length)
    side1 = bezier((x, y), (x + ux * length * 0.3 + nx * width, y + uy * length * 0.3 + ny * width),
                   (x + ux * length * 0.7 + nx * width, y + uy * length * 0.7 + ny * width), tip, 12)
    side2 = bezier(tip, (x + ux * length * 0.7 - nx * width, y + uy * length * 0.7 - ny * width),
                   (x + ux * length * 0.3 - nx * width, y + uy * length * 0.3 - ny * width), (x, y), 12)
    m.poly(side1 + side2)


def draw_livingroom():
    pic = Pic(EW, EH)
    floor_y = 392
    pic.paint(pic.vgrad([(0, (24, 24, 24)), (floor_y, (34, 32, 30))]))
    stripes = pic.mask()
    for x in range(0, EW, 28):
        stripes.rect(x, 0, x + 12, floor_y)
    pic.paint((0, 0, 0), stripes, opacity=0.12)
    # Lamp light on the wall (warm) and the television's glow (teal).
    pic.paint(pic.rgrad(150, 150, 260, [(0, (255, 200, 130, 70)), (1, (0, 0, 0, 0))], ry=230))
    pic.paint(pic.rgrad(655, 215, 300, [(0, rgba(DARK_TEAL, 120)), (1, (0, 0, 0, 0))], ry=230))
    # Floor boards.
    floor = pic.mask().rect(0, floor_y, EW, EH)
    pic.paint(pic.vgrad([(floor_y, (44, 32, 25)), (EH, (26, 19, 15))]), floor)
    boards = pic.mask()
    for i in range(-20, 30):
        bx = 425 + i * 60
        boards.line([(425 + (bx - 425) * 0.25, floor_y), (bx, EH)], 1.4, caps=False)
    pic.paint((16, 11, 9), boards.clip(floor))
    pic.paint(pic.vgrad([(floor_y - 12, (46, 44, 42)), (floor_y, (30, 28, 27))]),
              pic.mask().rect(0, floor_y - 12, EW, floor_y))
    # Framed picture above the sofa.
    frame = pic.mask().rect(180, 70, 330, 170, r=2)
    pic.paint((58, 50, 40), frame)
    art = pic.mask().rect(190, 80, 320, 160)
    pic.paint(pic.vgrad([(80, (30, 80, 90)), (160, (14, 40, 46))]), art)
    pic.paint((8, 30, 34), pic.mask().poly([(190, 160), (235, 115), (262, 138), (290, 104), (320, 140), (320, 160)]))
    pic.paint((200, 190, 150), pic.mask().ellipse(295, 96, 8).clip(art))
    # Rug.
    rug = pic.mask().ellipse(360, 456, 270, 40)
    pic.paint(pic.rgrad(360, 456, 270, [(0, (0, 70, 78)), (1, (0, 40, 46))], ry=40), rug)
    pic.paint(rgba(TEAL, 90), pic.mask().ellipse(360, 456, 240, 32, width=2).ellipse(360, 456, 150, 18, width=2))
    # Floor lamp, standing behind the sofa.
    pic.paint(pic.rgrad(150, 120, 120, [(0, (255, 214, 150, 110)), (1, (0, 0, 0, 0))]))
    cone = pic.mask().poly([(118, 138), (182, 138), (260, 392), (40, 392)])
    pic.paint(pic.vgrad([(138, (255, 210, 140, 40)), (392, (255, 210, 140, 0))]), cone.blurred(6))
    pic.paint((30, 28, 26), pic.mask().rect(147, 130, 153, 392))
    pic.paint((40, 36, 32), pic.mask().ellipse(150, 392, 30, 6))
    shade = pic.mask().poly([(124, 82), (176, 82), (192, 140), (108, 140)])
    pic.glow(shade, (255, 200, 120, 160), 12)
    pic.paint(pic.vgrad([(82, (250, 226, 180)), (140, (214, 170, 110))]), shade)
    # Sofa.
    fabric = pic.vgrad([(230, (78, 92, 96)), (400, (38, 46, 48))])
    pic.paint((0, 0, 0, 150), pic.mask().ellipse(255, 404, 220, 14).blurred(8))
    back = pic.mask().rect(70, 232, 440, 330, r=26)
    pic.paint(fabric, back)
    pic.paint((28, 34, 36), pic.mask().rect(253, 244, 257, 320))
    seat = pic.mask().rect(80, 318, 430, 368, r=14)
    pic.paint(pic.vgrad([(318, (84, 100, 104)), (368, (50, 60, 63))]), seat)
    pic.paint((34, 40, 42), pic.mask().rect(253, 322, 257, 366))
    pic.paint(pic.vgrad([(368, (44, 52, 55)), (392, (26, 31, 33))]), pic.mask().rect(70, 364, 440, 392, r=8))
    for x0 in (40, 416):
        arm = pic.mask().rect(x0, 282, x0 + 54, 396, r=20)
        pic.paint(pic.vgrad([(282, (90, 106, 110)), (396, (40, 48, 50))]), arm)
    for x in (70, 430):
        pic.paint((20, 14, 10), pic.mask().rect(x - 4, 394, x + 4, 404, r=2))
    pillows = pic.mask()
    pillows.poly([(104, 268), (170, 258), (180, 318), (112, 324)])
    pillows.poly([(330, 260), (396, 268), (390, 324), (322, 318)])
    pic.paint(pic.vgrad([(258, TEAL), (322, DARK_TEAL)]), pillows.rounded(6))
    # Television on a low cabinet.
    pic.paint(pic.vgrad([(312, (52, 40, 32)), (380, (30, 23, 18))]), pic.mask().rect(500, 312, 812, 382, r=4))
    pic.paint((20, 15, 12), pic.mask().rect(654, 320, 658, 374).rect(500, 345, 812, 347))
    pic.paint((14, 12, 10), pic.mask().rect(514, 382, 522, 392).rect(790, 382, 798, 392))
    tv = pic.mask().rect(516, 128, 796, 290, r=4)
    pic.glow(tv, rgba(TEAL, 130), 28)
    pic.paint((12, 14, 15), tv)
    screen = pic.mask().rect(523, 135, 789, 283, r=2)
    pic.paint(pic.rgrad(610, 170, 260, [(0, (96, 200, 200)), (0.5, (0, 128, 138)), (1, (0, 52, 60))], ry=170), screen)
    pic.paint((0, 60, 70), pic.mask().poly([(523, 283)] + [(x, 250 - 18 * math.sin((x - 523) / 40.0))
                                                         for x in range(523, 790, 4)] + [(789, 283)]), opacity=0.7)
    pic.paint((20, 18, 16), pic.mask().rect(640, 290, 672, 312))
    # Plant in the corner.
    leaves = pic.mask()
    for angle, length in ((-150, 70), (-125, 90), (-100, 100), (-80, 96), (-58, 86), (-35, 66), (-112, 60), (-68, 62)):
        leaf(leaves, 826, 360, length, angle, 10)
    pic.paint(pic.vgrad([(260, (40, 110, 90)), (360, (14, 50, 42))]), leaves)
    pic.paint(pic.vgrad([(352, (70, 66, 62)), (400, (34, 32, 30))]), pic.mask().poly([(800, 352), (852, 352), (844, 404), (808, 404)]))
    pic.vignette(180, 0.5)
    pic.save("livingroom.jpg")


def draw_no_effect():
    pic = Pic(EW, EH)
    pic.paint(pic.vgrad([(0, (16, 20, 21)), (EH, (5, 6, 7))]))
    pic.paint(pic.rgrad(EW / 2.0, 250, 420, [(0, rgba(DARK_TEAL, 50)), (1, (0, 0, 0, 0))], ry=200))
    grid = pic.mask()
    for x in range(0, EW + 1, 40):
        grid.line([(x + 5.5, 0), (x + 5.5, EH)], 1, caps=False)
    for y in range(15, EH + 1, 40):
        grid.line([(0, y), (EW, y)], 1, caps=False)
    pic.paint((60, 90, 92), grid, opacity=0.18)
    mid = 255
    # Waves dying away into the flat line: the sound passes through untouched.
    for k, (amp, period, phase) in enumerate(((60, 70, 0.0), (40, 46, 1.2), (24, 32, 2.1))):
        pts = []
        for x in range(0, EW + 1, 2):
            fade = max(0.0, 1 - x / 430.0) ** 1.6
            pts.append((x, mid + amp * fade * math.sin(x / period * 2 * math.pi / 3 + phase)))
        pic.paint(rgba(TEAL, 90 - k * 22), pic.mask().line(pts, 2.2))
    flat = pic.mask().line([(0, mid), (EW, mid)], 3.2, caps=False)
    pic.glow(flat, rgba(TEAL, 220), 6)
    pic.paint(pic.hgrad([(0, (120, 210, 208)), (EW / 2.0, TEAL), (EW, (120, 210, 208))]), flat)
    # Ten equalizer bands, every one at 0 dB.
    bands = ("32", "64", "125", "250", "500", "1K", "2K", "4K", "8K", "16K")
    left, step = 110, 70
    labels = font(13)
    for i, name in enumerate(bands):
        x = left + i * step
        pic.paint((70, 76, 78), pic.mask().rect(x - 2, 120, x + 2, 390, r=2))
        knob = pic.mask().ellipse(x, mid, 11)
        pic.glow(knob, rgba(TEAL, 150), 5)
        pic.paint(pic.vgrad([(mid - 11, TEAL), (mid + 11, DARK_TEAL)]), knob)
        pic.paint((14, 18, 19), pic.mask().ellipse(x, mid, 4))
        pic.paint((170, 180, 180), pic.mask().text(x, 420, name, labels, anchor="ms"))
    scale_x = left + 9 * step + 62
    pic.paint((210, 220, 220), pic.mask().text(scale_x, mid - 12, "0 dB", font(16, "bold"), anchor="ms"))
    pic.paint((140, 150, 150), pic.mask().text(scale_x, 128, "+12 dB", labels, anchor="ms"))
    pic.paint((140, 150, 150), pic.mask().text(scale_x, 394, "-12 dB", labels, anchor="ms"))
    pic.vignette(160, 0.55)
    pic.save("noEffect.jpg")


# ---------------------------------------------------------------- page pictures

def draw_head():
    pic = Pic(468, 469)
    cx, cy = 234, 234.5
    ring = pic.mask().ellipse(cx, cy, 226, width=13)
    inside = pic.mask().ellipse(cx, cy, 204)
    body = pic.mask().ellipse(cx, 280 + 200, 190, 200).clip(inside)
    head = pic.mask().ellipse(cx, 160, 76, 90)
    body.cut(head.grown(10))
    collar = pic.mask().poly([(cx - 54, 276), (cx + 54, 276), (cx, 360)])
    tie = pic.mask().poly([(cx - 17, 288), (cx + 17, 288), (cx + 11, 314), (cx - 11, 314)])
    tie.poly([(cx - 10, 318), (cx + 10, 318), (cx + 27, 404), (cx, 432), (cx - 27, 404)])
    body.cut(collar).cut(tie.grown(7))
    shape = body.add(head).add(tie.clip(inside)).add(ring)
    pic.paint(WHITE, shape)
    pic.save("head.png")


def draw_speaker():
    pic = Pic(94, 79)
    grey = pic.vgrad([(8, (178, 178, 178)), (71, (112, 112, 112))])
    box = pic.mask().rect(6, 27, 24, 52, r=3)
    cone = pic.mask().poly([(22, 27), (44, 9), (47, 9), (47, 70), (44, 70), (22, 52)])
    pic.paint(grey, box.add(cone))
    for i, r in enumerate((16, 28, 40)):
        pic.paint(grey, pic.mask().arc(50, 39.5, r, -48, 48, 5, caps=True), opacity=1.0 - i * 0.22)
    pic.save("speaker.png")


def draw_sign(name, plus):
    pic = Pic(76, 74)
    cx, cy, r = 38, 37, 35.5
    disc = pic.mask().ellipse(cx, cy, r)
    pic.paint((0, 0, 0, 120), disc.shifted(0, 1).blurred(1))
    pic.paint(pic.rgrad(cx, cy - 14, 50, [(0, (84, 86, 88)), (1, (34, 35, 36))]), disc)
    pic.paint(pic.vgrad([(cy - r, (120, 122, 124)), (cy + r, (40, 40, 42))]), pic.mask().ellipse(cx, cy, r, width=1.6))
    sign = pic.mask().rect(cx - 17, cy - 3.5, cx + 17, cy + 3.5, r=2)
    if plus:
        sign.rect(cx - 3.5, cy - 17, cx + 3.5, cy + 17, r=2)
    pic.paint((236, 238, 238), sign)
    pic.save(name)


RED = (232, 72, 72)


def draw_mic_mute():
    pic = Pic(64, 64)
    mic = pic.mask().rect(24, 6, 40, 36, r=8)
    mic.arc(32, 27, 16, 0, 180, 3.6, caps=True)
    mic.line([(32, 43), (32, 53)], 3.6, caps=False)
    mic.line([(22, 55), (42, 55)], 3.6)
    slash = pic.mask().line([(12, 8), (52, 56)], 5)
    pic.paint(WHITE, mic.cut(slash.grown(3.5)))
    pic.paint(RED, slash)
    pic.save("micPhoneMute.png")


def draw_speaker_mute():
    pic = Pic(64, 64)
    spk = pic.mask().rect(5, 23, 19, 41, r=2.5)
    spk.poly([(17, 23), (33, 10), (35, 10), (35, 54), (33, 54), (17, 41)])
    pic.paint(WHITE, spk)
    cross = pic.mask().line([(42, 24), (58, 40)], 4.6).line([(58, 24), (42, 40)], 4.6)
    pic.paint(RED, cross)
    pic.save("speakerMute.png")


def main(argv):
    """Draws everything, or only the pictures whose names are given (e.g. theater.jpg)."""
    os.makedirs(DATA_DIR, exist_ok=True)
    background = draw_background()          # the small JPGs take their backdrop from it
    status_bg = background_colour(background, (1080, 67, 51, 41))
    jobs = [
        ("1.png", draw_logo),
        ("ZYR.ico", draw_tray_icon),
        ("headset-companion.svg", draw_scalable_icon),
        ("enConnect.jpg", lambda: draw_status("enConnect.jpg", (81, 94), True, status_bg)),
        ("enDisconnect.jpg", lambda: draw_status("enDisconnect.jpg", (83, 94), False, status_bg)),
        ("minimize.jpg", lambda: draw_minimize(background_colour(background, (1140, 4, 31, 21)))),
        ("close.png", draw_close),
        ("languageGreen.jpg", lambda: draw_language(background_colour(background, (1090, 0, 51, 41)))),
        ("theater.jpg", draw_theater),
        ("bathroom.jpg", draw_bathroom),
        ("outdoor.jpg", draw_outdoor),
        ("livingroom.jpg", draw_livingroom),
        ("noEffect.jpg", draw_no_effect),
        ("head.png", draw_head),
        ("speaker.png", draw_speaker),
        ("plus.png", lambda: draw_sign("plus.png", True)),
        ("minus.png", lambda: draw_sign("minus.png", False)),
        ("micPhoneMute.png", draw_mic_mute),
        ("speakerMute.png", draw_speaker_mute),
    ]
    known = {name for name, _ in jobs} | {"background.png"}
    unknown = [n for n in argv if n not in known]
    if unknown:
        sys.exit("draw-pictures: no picture named %s" % ", ".join(unknown))
    for name, job in jobs:
        if not argv or name in argv:
            job()


if __name__ == "__main__":
    main(sys.argv[1:])
