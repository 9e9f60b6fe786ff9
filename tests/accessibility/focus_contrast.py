#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the focus mark of every Tab stop of the running program from screenshots.

Run it beside the program on the accessibility bus (tests/accessibility/atspi-tree.sh runs it
with --contrast in place of the tree walker). For each page it clicks the page's button, then
presses Tab round the whole cycle; at each stop it takes the focused control's place from the
accessibility tree and a screenshot. The mark of a stop is the set of pixels around the control
that differ from a screenshot where the focus stood far away. A mark pixel's contrast (WCAG
relative luminance) is the lower of two ratios: against its own colour without the focus, and
the best against an unchanged pixel within 3 pixels. The stop's figure is what at least 20
mark pixels reach; a stop without such a mark reads 1.0.

Prints one line per stop and a summary per page; with --require R exits 1 when a stop stays
under R."""

import os
import struct
import subprocess
import sys
import time

import pyatspi
from PIL import Image

# Centres of the page buttons in the window, left to right (the window stands at 0, 0).
PAGE_BUTTONS = [("surround", (145, 170)), ("effect", (405, 170)), ("volume", (655, 170)),
                ("equalizer", (915, 170)), ("lighting", (1120, 170))]
MARGIN = 10
REACH = 3
MARK_PIXELS = 20


def _channel(c):
    c /= 255.0
    return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4


# A channel's linear value, by its 8-bit value.
CHANNEL = [_channel(c) for c in range(256)]


def luminance(rgb):
    r, g, b = rgb[:3]
    return 0.2126 * CHANNEL[r] + 0.7152 * CHANNEL[g] + 0.0722 * CHANNEL[b]


def ratio(la, lb):
    """The contrast of two relative luminances."""
    hi, lo = max(la, lb), min(la, lb)
    return (hi + 0.05) / (lo + 0.05)


def read_screen():
    """The screen as the file the X server keeps it in (Xvfb -fbdir, XWD format)."""
    with open(os.environ["HC_XVFB_SCREEN"], "rb") as f:
        return f.read()


def region(data, box):
    """The bytes of the pixels within `box` (4 bytes a pixel)."""
    fields = struct.unpack(">25I", data[:100])
    start, line, width, height = fields[0] + 12 * fields[19], fields[12], fields[4], fields[5]
    x0, y0 = max(0, box[0]), max(0, box[1])
    x1, y1 = min(width, box[2]), min(height, box[3])
    return b"".join(data[start + y * line + 4 * x0:start + y * line + 4 * x1]
                    for y in range(y0, y1))


def wait_still(box, settle=0.1, timeout=3.0):
    """The screen's file once nothing within `box` has changed for `settle` seconds (or at
    `timeout`: a blinking caret never stands still). Only the box: the surround page's
    speakers may turn elsewhere on the screen."""
    end = time.time() + timeout
    data = read_screen()
    last = region(data, box)
    while True:
        time.sleep(settle)
        data = read_screen()
        now = region(data, box)
        if now == last or time.time() > end:
            return data
        last = now


def screenshot(data):
    """The screen's file as an image."""
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        raise SystemExit("unexpected screen format: %d bits per pixel" % bits_per_pixel)
    start = header_size + 12 * ncolors
    mode = "BGRX" if byte_order == 0 else "XRGB"
    return Image.frombuffer("RGB", (width, height), data[start:start + bytes_per_line * height],
                            "raw", mode, bytes_per_line, 1).copy()


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def stop_of(node):
    """What tells one Tab stop from another: the control's role and its box with the margin."""
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (node.getRoleName(), (ext.x - MARGIN, ext.y - MARGIN, ext.x + ext.width + MARGIN,
                                 ext.y + ext.height + MARGIN))


def next_stop(app, previous, timeout=2.0):
    """The focused control and its stop once the focus has left `previous` (a key pressed has
    been handled), or whatever has it at `timeout` (a page with a single stop)."""
    end = time.time() + timeout
    while True:
        time.sleep(0.05)
        node = focused(app)
        if node is not None:
            key = stop_of(node)
            if key != previous or time.time() > end:
                return node, key
        elif time.time() > end:
            return None, None


def focused(app):
    stack = [app]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        states = node.getState()
        if states.contains(pyatspi.STATE_FOCUSED) and node.getRoleName() not in ("frame", "filler",
                                                                                  "panel", "dialog"):
            return node
        if node is app or states.contains(pyatspi.STATE_SHOWING):
            for i in range(node.childCount):
                stack.append(node.getChildAtIndex(i))
    return None


def window_extremes(rows, reach, pick):
    """For each pixel, `pick` (max or min) of the values of `rows` within `reach` of it in both
    directions: a square window, taken one direction at a time."""
    height, width = len(rows), len(rows[0]) if rows else 0
    across = []
    for row in rows:
        across.append([pick(row[max(0, x - reach):x + reach + 1]) for x in range(width)])
    result = []
    for y in range(height):
        band = across[max(0, y - reach):y + reach + 1]
        result.append([pick(r[x] for r in band) for x in range(width)])
    return result


def mark_contrast(shot, base, box):
    x0, y0, x1, y1 = box
    x0, y0 = max(0, x0), max(0, y0)
    x1, y1 = min(shot.width, x1), min(shot.height, y1)
    if x1 <= x0 or y1 <= y0:
        return 1.0, 0
    a, b = shot.load(), base.load()
    lum_a, lum_b, changed = [], [], []
    for y in range(y0, y1):
        row_a, row_b, row_changed = [], [], []
        for x in range(x0, x1):
            pa, pb = a[x, y], b[x, y]
            row_a.append(luminance(pa))
            row_b.append(luminance(pb))
            row_changed.append(sum(abs(pa[i] - pb[i]) for i in range(3)) > 24)
        lum_a.append(row_a)
        lum_b.append(row_b)
        changed.append(row_changed)
    # A mark pixel must stand out twice: against what was there before (the change the
    # focus makes) and against the unchanged pixels within REACH of it (a mark drawn in bands,
    # white edged with black, is seen against what lies just beyond its edge). A tint that
    # barely changes a button, or text whose edges shift, reaches neither. Against a set of
    # luminances the contrast is highest at its brightest or its darkest, so only those two of
    # the unchanged pixels around are needed.
    inf = float("inf")
    brightest = window_extremes([[-inf if c else v for v, c in zip(row, cs)]
                                 for row, cs in zip(lum_a, changed)], REACH, max)
    darkest = window_extremes([[inf if c else v for v, c in zip(row, cs)]
                               for row, cs in zip(lum_a, changed)], REACH, min)
    values = []
    count = 0
    for y, row_changed in enumerate(changed):
        for x, is_changed in enumerate(row_changed):
            if not is_changed:
                continue
            count += 1
            la = lum_a[y][x]
            change = ratio(la, lum_b[y][x])
            around = 1.0
            if brightest[y][x] != -inf:
                around = max(around, ratio(la, brightest[y][x]), ratio(la, darkest[y][x]))
            values.append(min(change, around))
    values.sort()
    # What a visible stretch of the mark reaches, not a stray pixel.
    best = values[-MARK_PIXELS] if len(values) >= MARK_PIXELS else 1.0
    return best, count


def overlaps(p, q):
    return not (p[2] <= q[0] or q[2] <= p[0] or p[3] <= q[1] or q[3] <= p[1])


def find_app(name="Headset Companion", timeout=30.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    return None


def main():
    require = None
    if "--require" in sys.argv:
        require = float(sys.argv[sys.argv.index("--require") + 1])
    app = find_app()
    if app is None:
        print("the program never appeared on the accessibility bus", file=sys.stderr)
        return 1
    target = None
    end = time.time() + 10
    while target is None and time.time() < end:
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "headset"],
                                capture_output=True, text=True).stdout.split()
        target = window[0] if window else None
        if target is None:
            time.sleep(0.1)
    # No fixed waits: the window is first let settle, and after a Tab the screen is read once
    # the focus has moved and the control's box has then stood still.
    wait_still((0, 0, 1920, 1080), settle=0.3)
    failures = 0
    for page, (px, py) in PAGE_BUTTONS:
        xdo("mousemove", str(px), str(py), "click", "1")
        xdo("mousemove", "1919", "1079")
        node = focused(app)
        previous = stop_of(node) if node is not None else None
        stops = []
        seen = []
        for _ in range(60):
            if target:
                xdo("windowfocus", target)
            xdo("key", "Tab")
            node, key = next_stop(app, previous)
            if node is None:
                continue
            previous = key
            box = key[1]
            if key in seen:
                break
            seen.append(key)
            stops.append((node.getRoleName(), node.name, box, screenshot(wait_still(box))))
            if "--save" in sys.argv:
                folder = sys.argv[sys.argv.index("--save") + 1]
                stops[-1][3].save(os.path.join(folder, "%s-%02d.png" % (page, len(stops))))
        results = []
        for i, (role, name, box, shot) in enumerate(stops):
            # The screenshot of the stop farthest away serves as "not focused here".
            others = [s for s in stops if not overlaps(s[2], box)]
            if not others:
                results.append((role, name, 1.0, 0))
                continue
            far = max(others, key=lambda s: abs(s[2][0] - box[0]) + abs(s[2][1] - box[1]))
            best, pixels = mark_contrast(shot, far[3], box)
            results.append((role, name, best, pixels))
        passing = sum(1 for r in results if r[2] >= 3.0)
        for role, name, best, pixels in results:
            print("  %-10s %-14s %-28r %6.2f:1 (%d px)" % (page, role, name, best, pixels))
        worst = min((r[2] for r in results), default=1.0)
        print("%-10s tab stops %d, mark >= 3:1 on %d, worst %.2f:1" % (page, len(results), passing,
                                                                      worst))
        if require is not None:
            failures += sum(1 for r in results if r[2] < require)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
