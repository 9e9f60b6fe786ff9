#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include graph of src/ by unit: a .h and its .cpp are one unit ("app/mainwindow").

    tests/architecture/unitgraph.py [SRC_DIR]

Prints the edges that cross folders, counted per folder pair, and every pair of units that
include each other (directly). Only project includes ("folder/file.h") count."""
import os
import re
import sys
from collections import Counter

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '../../src')
include = re.compile(r'^\s*#\s*include\s+"([a-z]+/[^"]+)\.h"', re.M)
edges = set()
for folder, _, files in os.walk(root):
    for name in files:
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(folder, name)
        unit = os.path.relpath(os.path.splitext(path)[0], root)
        with open(path, encoding='utf-8', errors='replace') as f:
            for target in include.findall(f.read()):
                if target != unit:
                    edges.add((unit, target))

folders = Counter((a.split('/')[0], b.split('/')[0]) for a, b in edges
                  if a.split('/')[0] != b.split('/')[0])
print('folder -> folder (unit edges)')
for (a, b), n in sorted(folders.items()):
    print(f'  {a:9} -> {b:9} {n}')
mutual = sorted({tuple(sorted((a, b))) for a, b in edges if (b, a) in edges})
print(f'mutual pairs: {len(mutual)}')
for a, b in mutual:
    print(f'  {a} <-> {b}')
