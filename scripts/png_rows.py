# SPDX-License-Identifier: GPL-3.0-or-later
"""The pixels of a PNG without a library: 8 bits a channel, RGB or RGBA, not interlaced (the
program's pictures and the browsers' screenshots). Used by the page's generator and its tests."""

import struct
import zlib


def decode(data):
    """Width, height, bytes per pixel (3 or 4) and the rows of the PNG in data, each a bytearray
    of width * bytes per pixel, the filters undone."""
    pos, idat, head = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if head is None:
        raise ValueError("not a PNG")
    width, height, depth, colour, _, _, interlace = head
    if depth != 8 or interlace != 0 or colour not in (2, 6):
        raise ValueError("not an 8-bit RGB or RGBA PNG without interlace")
    bpp = 3 if colour == 2 else 4
    raw, stride, rows = zlib.decompress(idat), width * bpp, []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, bpp, rows
