#!/usr/bin/env python3
"""Writes seeds near the limits of an experiment (1 000 components, 2 000 wires) into a
folder, as experiment texts the reader keeps whole, for long fuzz runs at those limits
(fuzz/CMakeLists.txt): ladders of 499 rungs, plain and with rheostats, and random meshes
with up to 100 rheostats. Kept out of fuzz/corpus: each is about 100 KB and takes seconds.

Usage: limit_seeds.py FOLDER
"""
import os
import random
import sys

SOURCE = "电源1"


def component(name, kind, state=0, resistance=10, voltage=0, rated=0):
    fields = [name, kind, state, 0, 0, 0, voltage, resistance, 0, rated, 0, "假", 0, 0, 0, 0]
    return "■".join(str(f) for f in fields)


def write(path, components, wires):
    records = components + [f"{a}⊙{b}⊙0|0┇⊙0" for a, b in wires]
    with open(path, "wb") as out:
        out.write("‖".join(records).encode("gb18030"))


def ladder(rungs, rheostats):
    """Series resistors, a shunt to the source's minus at every rung; `rheostats` of the
    shunts, spread evenly, are rheostats by their coil ends."""
    components = [component(SOURCE, "电源", resistance=0.5, voltage=6)]
    wires = []
    node = SOURCE + "∧"
    used = 0
    for k in range(1, rungs + 1):
        series = f"电阻{2 * k - 1}"
        components.append(component(series, "电阻", resistance=1 + k % 7))
        wires.append((node, series + "∧"))
        if rheostats and k % max(1, rungs // rheostats) == 0 and used < rheostats:
            used += 1
            shunt = f"变阻器{used}"
            components.append(component(shunt, "变阻器", state=40, resistance=20))
            wires += [(series + "∨", shunt + "左∧"), (shunt + "右∨", SOURCE + "∨")]
        else:
            shunt = f"电阻{2 * k}"
            components.append(component(shunt, "电阻", resistance=10 + k % 13))
            wires += [(series + "∨", shunt + "∧"), (shunt + "∨", SOURCE + "∨")]
        node = series + "∨"
    return components, wires


def mesh(nodes, others, rheostats, seed):
    """A backbone of resistors that joins every node to the source, `others` resistors
    and `rheostats` rheostats (all three terminals) between random nodes."""
    rng = random.Random(seed)
    components = [component(SOURCE, "电源", resistance=0.5, voltage=6)]
    at = [[SOURCE + "∧"], [SOURCE + "∨"]] + [[] for _ in range(nodes - 2)]
    n = 0
    for i in range(2, nodes + others):
        n += 1
        name = f"电阻{n}"
        components.append(component(name, "电阻", resistance=rng.randint(1, 100)))
        a = rng.randrange(i) if i < nodes else rng.randrange(nodes)
        b = i if i < nodes else rng.randrange(nodes)
        at[a].append(name + "∧")
        at[b].append(name + "∨")
    for r in range(1, rheostats + 1):
        name = f"变阻器{r}"
        components.append(component(name, "变阻器", state=rng.randint(0, 100), resistance=20))
        for end in ("左∧", "左∨", "右∨"):
            at[rng.randrange(nodes)].append(name + end)
    wires = [pair for node in at for pair in zip(node, node[1:])]
    return components, wires


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "ladder499.txt"), *ladder(499, 0))
    write(os.path.join(folder, "ladder499-rheostats.txt"), *ladder(499, 10))
    write(os.path.join(folder, "mesh300.txt"), *mesh(300, 600, 30, 3))
    write(os.path.join(folder, "mesh600.txt"), *mesh(600, 380, 10, 4))
    write(os.path.join(folder, "mesh200-rheostats.txt"), *mesh(200, 500, 100, 9))


if __name__ == "__main__":
    main()
