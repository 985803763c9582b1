#!/usr/bin/env python3
"""Writes golden.aie, an experiment file made without the program's own code: the text in
GBK, the 4-byte length and zero padding, DES in ECB mode by openssl under the key folded
from the default password with each key byte's bits reversed into FIPS order.
Run by hand from this folder; the output is committed and every build must read it.
Other fixture scripts wrap their experiments with its functions."""
import subprocess
import struct

PASSWORD = "★◇▲※〓§☆"
RECORDS = [
    "电源1■电源■0■0■40■60■6■0.5■0■0■0■假■0■0■0■0",
    "电灯1■电灯■0■0■200■60■0■10■0■6■0■真■0■0■0■0",
    "理想电流表3■双流表■2■0■400■60■0■0■3■0■0■假■0■0■0■0",
    "变阻器2■变阻器■37■0■100■300■0■50■0■0■0■假■0■0■0■0",
    "电动机1■电动机■0■0■300■300■0■18■0■6■2■假■0■0■0■0",
    "电阻4■电阻■0■0■10■10■0■1e+013■0■0■0■假■0■0■0■0",
    "多用表1■多用表■6■4■500■250■222.6■91.8■0■0■0■假■499■598■577■598",
    "电源1∧⊙电灯1∨⊙80|60┇200|70┇⊙255",
    "电灯1∧⊙理想电流表3∧⊙250|60┇400|70┇⊙0",
    "理想电流表3∨⊙变阻器2左∧⊙400|80┇100|300┇⊙65280",
    "多用表1∧⊙变阻器2右∨⊙⊙0",
    "◎电动机1∨◎310|310┇320|330┇◎16711680",
]


def experiment_text(records):
    return "".join(r + "‖" for r in records).encode("gbk")


def wrap(text):
    """The file's bytes around an experiment text."""
    buffer = struct.pack("<i", len(text)) + text
    buffer += b"\0" * (-len(buffer) % 8)
    key = bytearray(8)
    for i, b in enumerate(PASSWORD.encode("gbk")):
        key[i % 8] ^= b
    fips_key = bytes(int(f"{b:08b}"[::-1], 2) for b in key)
    return subprocess.run(
        ["openssl", "enc", "-des-ecb", "-nopad", "-K", fips_key.hex(),
         "-provider", "legacy", "-provider", "default"],
        input=buffer, capture_output=True, check=True).stdout


if __name__ == "__main__":
    text = experiment_text(RECORDS)
    with open("golden.txt", "wb") as f:
        f.write(text)
    with open("golden.aie", "wb") as f:
        f.write(wrap(text))
