#!/usr/bin/env python3
"""Draws the roof-tracing page's pictures in resources/Trace10001 with smooth edges.

rt_base, rt_line and rt_pulse are drawn whole; in rt_bg only the hills are redrawn (the sky,
clouds, sun and house are kept as they are). Edges are antialiased by supersampling. The shapes
sit where the trace texture rt_trace expects them; that texture is data and is not touched.

Usage: roof_trace_pictures.py [resources/Trace10001]
"""
import math
import os
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    i, idat = 8, b''
    while i < len(data):
        n, = struct.unpack('>I', data[i:i + 4])
        kind, body = data[i + 4:i + 8], data[i + 8:i + 8 + n]
        i += 12 + n
        if kind == b'IHDR':
            w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
            if depth != 8 or ctype not in (2, 6) or body[12] != 0:
                raise ValueError(path + ': only 8-bit RGB/RGBA, not interlaced')
        elif kind == b'IDAT':
            idat += body
    raw, bpp = zlib.decompress(idat), 3 if ctype == 2 else 4
    stride, prev, p, rows = w * bpp, bytearray(w * bpp), 0, []
    for _ in range(h):
        f, line = raw[p], bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                q = a + b - c
                pa, pb, pc = abs(q - a), abs(q - b), abs(q - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:(x + 1) * bpp]) for x in range(w)])
        prev = line
    return w, h, rows


def write_png(path, w, h, rows, alpha):
    raw = b''.join(b'\0' + bytes(v for px in row for v in px[:4 if alpha else 3]) for row in rows)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

    head = struct.pack('>IIBBBBB', w, h, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', head) + chunk(b'IDAT', zlib.compress(raw, 9)) +
                  chunk(b'IEND', b''))


SS = 8  # samples per pixel side


def coverage(inside, x, y):
    hits = 0
    for j in range(SS):
        for i in range(SS):
            hits += inside(x + (i + 0.5) / SS, y + (j + 0.5) / SS)
    return hits / (SS * SS)


def draw_shape(path, size, color, inside):
    w, h = size
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            a = round(color[3] * coverage(inside, x, y))
            row.append(color[:3] + (a,) if a else (255, 255, 255, 0))
        rows.append(row)
    write_png(path, w, h, rows, True)


def roof(apex_y, inner_y, bottom_y):
    # A roof chevron at 45 degrees from its apex at x = 50.5, cut flat at bottom_y.
    def inside(x, y):
        d = abs(x - 50.5)
        return y <= bottom_y and y - inner_y <= d <= y - apex_y
    return inside


def hill(mid, amp, period, low_x):
    # The hill's top edge: highest (smallest y) at low_x.
    return lambda x: mid - amp * math.cos(2 * math.pi * (x - low_x) / period)


BACK_HILL, BACK_COLOR = hill(175.57, 13.89, 441.5, 331.0), (140, 204, 115)
FRONT_HILL, FRONT_COLOR = hill(195.67, 10.05, 285.0, 152.5), (107, 179, 89)
HOUSE = (192, 119, 290, 206)  # x0, y0, x1, y1, kept as drawn
HILL_ROWS = (150, 216)


def sky(y):
    top, bottom = (140, 199, 250), (216, 237, 255)
    return tuple(t + (b - t) * y / 239 for t, b in zip(top, bottom))


def redraw_hills(path):
    w, h, rows = read_png(path)
    hill_colors = {BACK_COLOR, FRONT_COLOR}
    for y in range(*HILL_ROWS):
        for x in range(w):
            if HOUSE[0] <= x < HOUSE[2] and HOUSE[1] <= y < HOUSE[3]:
                continue
            cover = [(sum(min(1.0, max(0.0, y + 1 - top(x + (i + 0.5) / SS))) for i in range(SS)) / SS, color)
                     for top, color in ((BACK_HILL, BACK_COLOR), (FRONT_HILL, FRONT_COLOR))]
            if not any(k for k, _ in cover) and rows[y][x][:3] not in hill_colors:
                continue  # open sky
            c = sky(y)
            for k, color in cover:
                c = tuple(a + (b - a) * k for a, b in zip(c, color))
            rows[y][x] = tuple(round(v) for v in c)
    write_png(path, w, h, rows, False)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), '..', '..', 'resources', 'Trace10001')
    draw_shape(os.path.join(folder, 'rt_base.png'), (100, 100), (205, 205, 215, 255), roof(17, 23, 52))
    draw_shape(os.path.join(folder, 'rt_line.png'), (100, 100), (170, 170, 190, 255), roof(18, 21, 51))
    draw_shape(os.path.join(folder, 'rt_pulse.png'), (100, 100), (255, 240, 180, 150),
               lambda x, y: (x - 50.5) ** 2 + (y - 37.5) ** 2 <= 40 ** 2)
    redraw_hills(os.path.join(folder, 'rt_bg.png'))


if __name__ == '__main__':
    main()
