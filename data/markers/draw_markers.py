#!/usr/bin/env python3
"""Draws the four turnout marker images that routes written by Korvex name.

turnout.gif and turnout2.gif show a switch to the left and to the right from the switch on;
turnout3.gif and turnout4.gif are the advance warnings of each, shown for the 800 m before it.
The simulator shows the colour 64,64,64 as transparent, so the corners are painted in it.
Run it in this folder to draw the images again: python3 draw_markers.py
"""

SIZE = 64
PALETTE = [
    (64, 64, 64),     # 0: transparent to the simulator
    (0, 0, 0),        # 1: outline and track
    (255, 255, 255),  # 2: sign face
    (255, 204, 0),    # 3: advance warning face
    (40, 40, 40),     # 4: spare
    (200, 0, 0),      # 5: spare
    (0, 0, 200),      # 6: spare
    (128, 128, 128),  # 7: spare
]


def draw(left, advance):
    face = 3 if advance else 2
    px = [[0] * SIZE for _ in range(SIZE)]
    for y in range(4, SIZE - 4):
        for x in range(4, SIZE - 4):
            edge = x < 7 or x >= SIZE - 7 or y < 7 or y >= SIZE - 7
            px[y][x] = 1 if edge else face

    def dot(x, y):
        for dy in range(-2, 2):
            for dx in range(-2, 2):
                if 7 <= x + dx < SIZE - 7 and 7 <= y + dy < SIZE - 7:
                    px[y + dy][x + dx] = 1

    # The straight track, bottom to top.
    for y in range(12, SIZE - 12):
        dot(32, y)
    # The diverging track leaves the straight one half-way and runs to the upper corner.
    for i in range(0, 21):
        y = 38 - i
        x = 32 - i if left else 32 + i
        dot(x, y)
    if advance:
        # Two bars under the track: the switch lies ahead.
        for x in range(20, 45):
            for y in (50, 51, 54, 55):
                px[y][x] = 1
    return px


def lzw_uncompressed(pixels, min_code_size=3):
    """Codes every pixel as itself, with a clear code often enough that the code width stays
    min_code_size + 1: a valid GIF data stream without a compression table."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    codes = []
    run = 0
    for p in pixels:
        if run == 0:
            codes.append(clear)
        codes.append(p)
        run = (run + 1) % 5
    codes.append(end)
    out, acc, nbits = bytearray(), 0, 0
    for c in codes:
        acc |= c << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    if nbits:
        out.append(acc & 0xFF)
    blocks = bytearray([min_code_size])
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks.append(len(chunk))
        blocks += chunk
    blocks.append(0)
    return bytes(blocks)


def gif(px):
    h, w = len(px), len(px[0])
    data = bytearray(b"GIF89a")
    data += w.to_bytes(2, "little") + h.to_bytes(2, "little")
    data += bytes([0xF2, 0, 0])  # global colour table of 8 entries
    for r, g, b in PALETTE:
        data += bytes([r, g, b])
    data += b"," + (0).to_bytes(2, "little") * 2
    data += w.to_bytes(2, "little") + h.to_bytes(2, "little") + b"\x00"
    data += lzw_uncompressed([v for row in px for v in row])
    data += b";"
    return bytes(data)


if __name__ == "__main__":
    for name, left, advance in [("turnout.gif", True, False), ("turnout2.gif", False, False),
                                ("turnout3.gif", True, True), ("turnout4.gif", False, True)]:
        with open(name, "wb") as f:
            f.write(gif(draw(left, advance)))
