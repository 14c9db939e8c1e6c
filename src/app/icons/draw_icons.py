#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the editor's built-in tool bar icons (16 and 24 pixels, plain and hot) as PNG files, so
# that every button has an image on a machine without a desktop icon theme, and each tool bar
# image again at twice its size ("@2x"), from the same drawing, for screens scaled by 2. Run it
# in this folder after changing a drawing; the PNGs and icons.qrc are committed.
import math, struct, zlib, os

def png(path, w, h, px):
    raw = b''.join(b'\0' + bytes(v for p in px[y*w:(y+1)*w] for v in p) for y in range(h))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

def col(s):
    s = s.lstrip('#'); return tuple(int(s[i:i+2], 16) for i in (0, 2, 4))

# Shapes live on a 24 x 24 grid; each is (test(x, y) -> bool, colour).
def rect(x0, y0, x1, y1, c): return (lambda x, y: x0 <= x < x1 and y0 <= y < y1, col(c))
def frame(x0, y0, x1, y1, t, c):
    return (lambda x, y: x0 <= x < x1 and y0 <= y < y1 and not (x0+t <= x < x1-t and y0+t <= y < y1-t), col(c))
def disc(cx, cy, r, c): return (lambda x, y: (x-cx)**2 + (y-cy)**2 <= r*r, col(c))
def ring(cx, cy, r, t, c): return (lambda x, y: (r-t)**2 <= (x-cx)**2 + (y-cy)**2 <= r*r, col(c))
def seg(x0, y0, x1, y1, t, c):
    def f(x, y):
        dx, dy = x1-x0, y1-y0; L = dx*dx + dy*dy
        u = 0 if L == 0 else max(0, min(1, ((x-x0)*dx + (y-y0)*dy) / L))
        return (x-x0-u*dx)**2 + (y-y0-u*dy)**2 <= (t/2)**2
    return (f, col(c))
def poly(pts, c):
    def f(x, y):
        inside = False
        for i in range(len(pts)):
            (ax, ay), (bx, by) = pts[i], pts[i-1]
            if (ay > y) != (by > y) and x < (bx-ax)*(y-ay)/(by-ay) + ax: inside = not inside
        return inside
    return (f, col(c))
def arc(cx, cy, r, t, a0, a1, c):
    def f(x, y):
        d = math.hypot(x-cx, y-cy)
        if not (r-t <= d <= r): return False
        a = math.degrees(math.atan2(cy-y, x-cx)) % 360
        return (a0 <= a <= a1) if a0 <= a1 else (a >= a0 or a <= a1)
    return (f, col(c))

INK, PAPER, EDGE = '#303030', '#ffffff', '#606060'
def page(x0=5, y0=2, x1=19, y1=22): return [rect(x0, y0, x1, y1, PAPER), frame(x0, y0, x1, y1, 1.2, EDGE)]
def lines(x0, x1, ys, c='#7090c0'): return [rect(x0, y, x1, y+1.2, c) for y in ys]
def arrow_down(cx, y0, y1, c): return [seg(cx, y0, cx, y1-3, 2.4, c), poly([(cx-4, y1-5), (cx+4, y1-5), (cx, y1)], c)]
def arrow_up(cx, y0, y1, c): return [seg(cx, y1, cx, y0+3, 2.4, c), poly([(cx-4, y0+5), (cx+4, y0+5), (cx, y0)], c)]
def lens(cx, cy): return [disc(cx, cy, 5, '#d8ecff'), ring(cx, cy, 5.5, 2, '#304070'), seg(cx+4, cy+4, cx+9, cy+9, 3, '#704020')]
def letter(ch, x0, y0, s, c, slant=0.0):
    glyphs = {'B': ["1110", "1001", "1110", "1001", "1001", "1110"],
              'I': ["0111", "0010", "0010", "0010", "0010", "0111"],
              'U': ["1001", "1001", "1001", "1001", "1001", "0110"],
              'A': ["0110", "1001", "1001", "1111", "1001", "1001"],
              'T': ["1111", "0110", "0110", "0110", "0110", "0110"]}
    g = glyphs[ch]
    def f(x, y):
        x = x + slant * (y - y0 - len(g) * s)   # lean the letter to the right
        return (0 <= int((y-y0)/s) < len(g) and 0 <= int((x-x0)/s) < 4 and y >= y0 and x >= x0
                and g[int((y-y0)/s)][int((x-x0)/s)] == '1')
    return (f, col(c))
def align(kind):
    out = []
    for i, w in enumerate([16, 10, 16, 10, 16]):
        y = 4 + i*3.6
        x0 = {'left': 4, 'center': 12 - w/2, 'right': 20 - w}[kind]
        out.append(rect(x0, y, x0 + w, y + 2, INK))
    return out

ICONS = {
    'new': page() + [poly([(14, 2), (19, 2), (19, 7)], '#ffd040')],
    'open': [poly([(2, 7), (9, 7), (11, 9), (21, 9), (21, 20), (2, 20)], '#c89030'),
             poly([(5, 12), (23, 12), (20, 20), (2, 20)], '#f0c050')],
    'save': [rect(3, 3, 21, 21, '#3060b0'), rect(7, 3, 17, 10, '#e8e8e8'), rect(13, 4, 15, 9, '#3060b0'),
             rect(6, 13, 18, 21, '#f8f8f8'), rect(8, 15, 16, 16, '#a0a0a0'), rect(8, 18, 16, 19, '#a0a0a0')],
    'print': [rect(7, 3, 17, 10, PAPER), frame(7, 3, 17, 10, 1, EDGE), rect(2, 9, 22, 18, '#808890'),
              rect(7, 15, 17, 22, PAPER), frame(7, 15, 17, 22, 1, EDGE), disc(19, 12, 1, '#40e040')],
    'preview': page(3, 2, 15, 20) + lines(5, 13, [6, 9, 12]) + lens(15, 15),
    'pagesetup': page(3, 2, 17, 22) + [frame(6, 5, 14, 19, 1, '#c04040'), disc(18, 17, 4.5, '#707070'),
                                        disc(18, 17, 1.8, '#e0e0e0')],
    'close': page() + [seg(8, 9, 16, 17, 3, '#d03030'), seg(16, 9, 8, 17, 3, '#d03030')],
    'cut': [seg(7, 2, 14, 15, 2, '#606060'), seg(17, 2, 10, 15, 2, '#606060'),
            ring(7, 18, 4, 2, '#d03030'), ring(17, 18, 4, 2, '#d03030')],
    'copy': page(3, 2, 14, 16) + lines(5, 12, [5, 8, 11]) + page(10, 8, 21, 22) + lines(12, 19, [11, 14, 17]),
    'paste': [rect(4, 4, 18, 22, '#c08040'), rect(8, 2, 14, 6, '#909090'), rect(10, 9, 21, 22, PAPER),
              frame(10, 9, 21, 22, 1, EDGE)] + lines(12, 19, [12, 15, 18]),
    'undo': [arc(13, 14, 7, 2.6, 330, 180, '#2060c0'), poly([(2, 14), (10, 14), (6, 20)], '#2060c0')],
    'redo': [arc(11, 14, 7, 2.6, 0, 210, '#2060c0'), poly([(14, 14), (22, 14), (18, 20)], '#2060c0')],
    'find': lens(10, 10),
    'replace': [letter('A', 2, 3, 1.5, '#2060c0'), seg(11, 12, 20, 12, 2, '#309030'),
                poly([(17, 8), (22, 12), (17, 16)], '#309030'), letter('B', 14, 14, 1.4, '#c04040')],
    'searchnext': lens(9, 8) + arrow_down(18, 11, 23, '#309030'),
    'searchprev': lens(9, 14) + arrow_up(18, 1, 13, '#309030'),
    'insertdate': [rect(3, 4, 21, 21, PAPER), frame(3, 4, 21, 21, 1.2, EDGE), rect(3, 4, 21, 9, '#d03030')]
                  + [rect(6 + (i % 4) * 3.8, 11 + (i // 4) * 3.5, 8 + (i % 4) * 3.8, 13 + (i // 4) * 3.5, '#606060')
                     for i in range(8)],
    'bold': [letter('B', 5, 3, 3, INK)],
    'italic': [letter('I', 5, 3, 3, INK, 0.3)],
    'underline': [letter('U', 6, 2, 2.8, INK), rect(4, 20, 20, 22, INK)],
    'fontcolor': [letter('A', 6, 1, 2.7, INK), rect(3, 19, 21, 23, '#e02020')],
    'bkgcolor': [rect(3, 3, 21, 18, '#ffff40'), letter('A', 7, 4, 2.2, INK), rect(3, 19, 21, 23, '#ffff40'),
                 frame(3, 19, 21, 23, 1, EDGE)],
    'alignleft': align('left'), 'aligncenter': align('center'), 'alignright': align('right'),
    'bullets': sum(([disc(5, y, 2, '#2060c0'), rect(9, y-1, 21, y+1, INK)] for y in (5, 12, 19)), []),
    'indent': [rect(3, 3, 21, 5, INK), rect(11, 8, 21, 10, INK), rect(11, 13, 21, 15, INK), rect(3, 18, 21, 20, INK),
               poly([(3, 7), (8, 11.5), (3, 16)], '#2060c0')],
    'outdent': [rect(3, 3, 21, 5, INK), rect(11, 8, 21, 10, INK), rect(11, 13, 21, 15, INK), rect(3, 18, 21, 20, INK),
                poly([(8, 7), (3, 11.5), (8, 16)], '#2060c0')],
    'test': [disc(12, 12, 9, '#f0d030'), ring(12, 12, 9, 1.2, '#a08000'), letter('T', 8, 6, 2, INK)],
    'app': [rect(3, 2, 21, 22, PAPER), frame(3, 2, 21, 22, 1.2, '#204080'), rect(3, 2, 21, 7, '#3060b0'),
            letter('B', 7, 9, 1.1, '#3060b0')] + lines(13, 19, [10, 13, 16, 19], INK),
}

def render(shapes, size, hot, ss=4):
    px = []
    for py in range(size):
        for pxl in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(ss):
                for sx in range(ss):
                    x = (pxl + (sx + .5) / ss) * 24 / size
                    y = (py + (sy + .5) / ss) * 24 / size
                    c = None
                    for test, colour in shapes:
                        if test(x, y): c = colour
                    if c is not None:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 1
            n = acc[3]
            if n == 0: px.append((0, 0, 0, 0)); continue
            r, g, b = acc[0] / n, acc[1] / n, acc[2] / n
            if not hot:   # the plain set is muted; the hot set shows full colour under the mouse
                grey = .3 * r + .59 * g + .11 * b
                r, g, b = (grey * .65 + r * .35, grey * .65 + g * .35, grey * .65 + b * .35)
            px.append((int(r), int(g), int(b), int(255 * n / (ss * ss))))
    return px

if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    files = []
    for name, shapes in ICONS.items():
        sizes = (16, 32) if name == 'app' else (16, 24)
        scales = (1,) if name == 'app' else (1, 2)
        for size in sizes:
            for hot in (False, True):
                for scale in scales:
                    fn = f'{name}_{size}{"_hot" if hot else ""}{"@2x" if scale == 2 else ""}.png'
                    png(os.path.join(here, fn), size * scale, size * scale, render(shapes, size * scale, hot))
                    files.append(fn)
    with open(os.path.join(here, 'icons.qrc'), 'w') as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/qor/icons">\n')
        for fn in files: f.write(f'  <file>{fn}</file>\n')
        f.write('</qresource>\n</RCC>\n')
