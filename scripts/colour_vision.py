#!/usr/bin/env python3
"""How a picture of the program looks to viewers with protanopia and deuteranopia.

Reads an indexed PNG as pendulums-render or pendulums-stability writes it, applies the full-severity
Machado-Oliveira-Fernandes matrices in linear RGB to its palette, writes FILE-protanopia.png and
FILE-deuteranopia.png beside it, and prints the CIE L*a*b* distance (CIE76) between the colour
numbers named on the command line, for normal vision and each deficiency.

Usage: scripts/colour_vision.py PICTURE.png NAME=NUMBER ...   e.g. stable=3 unstable=1 band=14
"""
import itertools
import math
import struct
import sys
import zlib

MATRICES = {
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
}


def chunks(data):
    at = 8
    while at < len(data):
        length, = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def encoded(v):
    v = min(1.0, max(0.0, v))
    return round(255 * (12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055))


def lab(rgb):
    r, g, b = (linear(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def simulate(rgb, matrix):
    v = [linear(c) for c in rgb]
    return tuple(encoded(sum(matrix[i][j] * v[j] for j in range(3))) for i in range(3))


def main():
    path, pairs = sys.argv[1], dict(arg.split("=") for arg in sys.argv[2:])
    data = open(path, "rb").read()
    palette, used = [], set()
    for kind, body in chunks(data):
        if kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        if kind == b"IDAT":
            used.add(True)
    visions = {"normal": palette}
    for name, matrix in MATRICES.items():
        visions[name] = [simulate(c, matrix) for c in palette]
        out = bytearray()
        for kind, body in chunks(data):
            if kind == b"PLTE":
                body = bytes(c for colour in visions[name] for c in colour)
            out += struct.pack(">I", len(body)) + kind + body
            out += struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
        open(path.replace(".png", f"-{name}.png"), "wb").write(data[:8] + out)
    for (a, na), (b, nb) in itertools.combinations(pairs.items(), 2):
        d = [math.dist(lab(visions[v][int(na)]), lab(visions[v][int(nb)])) for v in visions]
        print(f"{a} / {b}: " + ", ".join(f"{v} {x:.0f}" for v, x in zip(visions, d)))


if __name__ == "__main__":
    main()
