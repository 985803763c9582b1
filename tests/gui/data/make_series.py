#!/usr/bin/env python3
"""Writes series19.aie: the source and 19 resistors in series, an experiment whose schematic
is 19 grid units wide (a window 1892 px wide at the designed scale), for the window test.
Wrapped as golden.aie is (tests/files/data/make_golden.py). Run by hand from this folder;
the output is committed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "files", "data"))
from make_golden import experiment_text, wrap  # noqa: E402

COUNT = 19


def resistor(i):
    left, top = 150 + (i - 1) % 4 * 150, 40 + (i - 1) // 4 * 60
    return "电阻%d■电阻■0■0■%d■%d■0■10■0■0■0■假■0■0■0■0" % (i, left, top), (left + 5, top + 10), (left + 113, top + 10)


records = ["电源1■电源■0■0■20■60■6■0.5■0■0■0■假■0■0■0■0"]
ends = [((41, 66), (74, 66))]  # the source's terminals, then each resistor's
for i in range(1, COUNT + 1):
    text, a, b = resistor(i)
    records.append(text)
    ends.append((a, b))
names = ["电源1"] + ["电阻%d" % i for i in range(1, COUNT + 1)]
chain = [("电源1∧", ends[0][0])]
for i in range(1, COUNT + 1):
    chain += [(names[i] + "∧", ends[i][0]), (names[i] + "∨", ends[i][1])]
chain.append(("电源1∨", ends[0][1]))
for (a, pa), (b, pb) in zip(chain[0::2], chain[1::2]):
    records.append("%s⊙%s⊙%d|%d┇%d|%d┇⊙0" % (a, b, pa[0], pa[1], pb[0], pb[1]))

with open("series19.aie", "wb") as f:
    f.write(wrap(experiment_text(records)))
