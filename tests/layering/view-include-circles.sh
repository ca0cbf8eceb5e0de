#!/usr/bin/env bash
# Prints the include circles of view/ between its folders: the strongly connected components
# (Tarjan) of the graph whose units are the folders of view/ and whose edges are the #include
# lines of view/**/*.{h,cpp} naming a header in another folder of view/. For each circle: its
# folders, then every edge inside it with the files that make it. Prints "no circle" and exits 0
# when there is none, else exits 1: the layering tests run it on the tree, so that a new circle
# fails.
# Usage: view-include-circles.sh [source-root]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
[ -d "$root/view" ] || { echo "view-include-circles: no view/ under $root" >&2; exit 2; }

python3 - "$root" <<'PY'
import os, re, sys
from collections import defaultdict

root = sys.argv[1]
include = re.compile(r'^\s*#\s*include\s*"(view/[^"]+)"')
edges = defaultdict(lambda: defaultdict(list))  # folder -> folder -> ["file -> header"]
folders = set()
for directory, _, names in os.walk(os.path.join(root, "view")):
    for name in sorted(names):
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.relpath(os.path.join(directory, name), root)
        source = os.path.dirname(path)
        folders.add(source)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for line in text:
                match = include.match(line)
                if match and os.path.dirname(match.group(1)) != source:
                    target = os.path.dirname(match.group(1))
                    folders.add(target)
                    edges[source][target].append(f"{path} -> {match.group(1)}")

index, low, on_stack, stack, circles = {}, {}, set(), [], []

def connect(v):  # Tarjan's algorithm
    index[v] = low[v] = len(index)
    stack.append(v)
    on_stack.add(v)
    for w in sorted(edges[v]):
        if w not in index:
            connect(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        component = []
        while True:
            w = stack.pop()
            on_stack.discard(w)
            component.append(w)
            if w == v:
                break
        if len(component) > 1:
            circles.append(sorted(component))

sys.setrecursionlimit(10000)
for folder in sorted(folders):
    if folder not in index:
        connect(folder)

if not circles:
    print("no circle")
for number, circle in enumerate(sorted(circles), 1):
    print(f"circle {number}: {len(circle)} folders: {' '.join(circle)}")
    members = set(circle)
    for source in circle:
        for target in sorted(edges[source]):
            if target in members:
                print(f"  {source} -> {target}")
                for line in edges[source][target]:
                    print(f"    {line}")
sys.exit(1 if circles else 0)
PY
