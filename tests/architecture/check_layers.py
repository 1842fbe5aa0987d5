#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a layer its own layer may
not use, or when the README's layer table and the build's layers differ.

usage: check_layers.py README.md BUILD/layers.txt SRC_DIR
"""
import os
import re
import sys

SDK_LAYERS = {"host_xplane", "top"}


def read_readme(path):
    """Layer name -> (the layers it may use, its folders), from the README's layer table."""
    layers = {}
    in_table = False
    for line in open(path, encoding="utf-8"):
        if line.startswith("### Layers"):
            in_table = True
            continue
        if in_table and line.startswith("#"):
            break
        if not in_table or not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 4 or not re.match(r"^\d+$", cells[0]):
            continue
        name = re.findall(r"`([^`]+)`", cells[1])
        if not name:
            continue
        where = {w[len("src/"):] for w in re.findall(r"`(src/[^`]+)`", cells[2])}
        # A folder named in passing inside a tree's own description is part of that tree.
        trees = [w[:-len("/...")] for w in where if w.endswith("/...")]
        where = {w for w in where if w.endswith("/...") or not any(w.startswith(t + "/") for t in trees)}
        layers[name[0]] = (set(re.findall(r"`([^`]+)`", cells[3])), where)
    return layers


def read_build(path):
    files, uses, where, order = {}, {}, {}, []
    for line in open(path, encoding="utf-8"):
        parts = line.split()
        if parts and parts[0] == "file":
            files[parts[1]] = parts[2]
        elif parts and parts[0] == "layer":
            uses[parts[1]] = set(parts[2:])
            order.append(parts[1])
        elif parts and parts[0] == "where":
            where[parts[1]] = set(parts[2:])
    return files, uses, where, order


def closure(uses):
    allowed = {}
    for layer in uses:
        seen, stack = {layer}, [layer]
        while stack:
            for below in uses.get(stack.pop(), ()):
                if below not in seen:
                    seen.add(below)
                    stack.append(below)
        allowed[layer] = seen
    return allowed


def main():
    readme, build, src = sys.argv[1:4]
    problems = []
    table = read_readme(readme)
    files, uses, where, order = read_build(build)
    if not table:
        problems.append(f"{readme}: no layer table under '### Layers'")
    for layer in order:
        if layer not in table:
            problems.append(f"{readme}: layer {layer} of src/CMakeLists.txt is missing from the table")
        else:
            if table[layer][0] != uses[layer]:
                problems.append(f"{readme}: layer {layer} may use {sorted(table[layer][0])} in the table "
                                f"but {sorted(uses[layer])} in src/CMakeLists.txt")
            if table[layer][1] != where.get(layer, set()):
                problems.append(f"{readme}: layer {layer} is in {sorted(table[layer][1])} in the table "
                                f"but {sorted(where.get(layer, set()))} in src/CMakeLists.txt")
    for layer in table:
        if layer not in uses:
            problems.append(f"{readme}: layer {layer} is not in src/CMakeLists.txt")

    # A layer is whole folders: no folder's files fall in two layers.
    folder_layers = {}
    for rel, layer in files.items():
        folder_layers.setdefault(os.path.dirname(rel), set()).add(layer)
    for folder, layers in sorted(folder_layers.items()):
        if len(layers) > 1:
            problems.append(f"src/{folder}: its files fall in layers {sorted(layers)}: a layer is whole folders")

    allowed = closure(uses)
    include = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(folder, name), src)
            layer = files.get(rel)
            if layer is None:
                # The other operating system's platform code is not built here.
                if not rel.startswith("platform/"):
                    problems.append(f"src/{rel}: belongs to no layer of src/CMakeLists.txt")
                continue
            for number, line in enumerate(open(os.path.join(folder, name), encoding="utf-8", errors="replace"), 1):
                m = include.match(line)
                if not m:
                    continue
                target = m.group(1)
                if os.path.basename(target).startswith("XPLM") and layer not in SDK_LAYERS:
                    problems.append(f"src/{rel}:{number}: includes {target}: only "
                                    f"{' and '.join(sorted(SDK_LAYERS))} may use the SDK")
                    continue
                target_layer = files.get(target)
                if target_layer is None or target_layer in allowed[layer]:
                    continue
                problems.append(f"src/{rel}:{number}: includes {target}: layer {layer} may not use "
                                f"layer {target_layer}")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layer problem(s); the layers are in src/CMakeLists.txt and README.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
