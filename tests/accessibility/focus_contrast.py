#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the focus mark of every Tab stop of the running program from screenshots.

Run it beside the program on the accessibility bus (tests/accessibility/atspi-tree.sh runs it
with --contrast in place of the tree walker). For each page it clicks the page's button, then
presses Tab round the whole cycle; at each stop it takes the focused control's place from the
accessibility tree and a screenshot. The mark of a stop is the set of pixels around the control
that differ from a screenshot where the focus stood far away. Its contrast is the best ratio
(WCAG relative luminance) between a mark pixel and an unchanged pixel next to it; a stop
without any changed pixel has no mark (1.0).

Prints one line per stop and a summary per page; with --require R exits 1 when a stop stays
under R."""

import io
import subprocess
import sys
import time

import pyatspi
from PIL import Image

# Centres of the page buttons in the window, left to right (the window stands at 0, 0).
PAGE_BUTTONS = [("surround", (145, 170)), ("effect", (405, 170)), ("volume", (655, 170)),
                ("equalizer", (915, 170)), ("lighting", (1120, 170))]
MARGIN = 10


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb[:3]
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    hi, lo = max(la, lb), min(la, lb)
    return (hi + 0.05) / (lo + 0.05)


def screenshot():
    png = subprocess.run(["import", "-window", "root", "png:-"], check=True,
                         capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGB")


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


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


def mark_contrast(shot, base, box):
    x0, y0, x1, y1 = box
    x0, y0 = max(0, x0), max(0, y0)
    x1, y1 = min(shot.width, x1), min(shot.height, y1)
    a, b = shot.load(), base.load()
    changed = set()
    for y in range(y0, y1):
        for x in range(x0, x1):
            pa, pb = a[x, y], b[x, y]
            if sum(abs(pa[i] - pb[i]) for i in range(3)) > 24:
                changed.add((x, y))
    best = 1.0
    for (x, y) in changed:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (x + dx, y + dy)
            if n in changed or not (x0 <= n[0] < x1 and y0 <= n[1] < y1):
                continue
            best = max(best, contrast(a[x, y], a[n]))
    return best, len(changed)


def overlaps(p, q):
    return not (p[2] <= q[0] or q[2] <= p[0] or p[3] <= q[1] or q[3] <= p[1])


def find_app(name="headset-companion", timeout=30.0):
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
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "headset"],
                            capture_output=True, text=True).stdout.split()
    target = window[0] if window else None
    time.sleep(2)
    failures = 0
    for page, (px, py) in PAGE_BUTTONS:
        xdo("mousemove", str(px), str(py), "click", "1")
        xdo("mousemove", "1919", "1079")
        time.sleep(0.6)
        stops = []
        seen = []
        for _ in range(60):
            if target:
                xdo("key", "--window", target, "Tab")
            else:
                xdo("key", "Tab")
            time.sleep(0.35)
            node = focused(app)
            if node is None:
                continue
            ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            box = (ext.x - MARGIN, ext.y - MARGIN, ext.x + ext.width + MARGIN,
                   ext.y + ext.height + MARGIN)
            key = (node.getRoleName(), box)
            if key in seen:
                break
            seen.append(key)
            stops.append((node.getRoleName(), node.name, box, screenshot()))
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
