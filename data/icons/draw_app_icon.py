#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the desktop's application icon: the hicolor theme's PNG sizes and a scalable SVG, all
# from the drawing of the window icon in src/app/icons/draw_icons.py (its full-colour form), so
# that the menu, the file manager and the window show one picture. Run it after changing that
# drawing; the files under hicolor/ are committed, and --check (a test) finds them out of date.
import os, struct, sys, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'src', 'app', 'icons'))
import draw_icons  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)
NAME = 'qor'

def num(v):
    return f'{v:.4f}'.rstrip('0').rstrip('.')

def box(x0, y0, x1, y1):
    return f'M{num(x0)} {num(y0)}H{num(x1)}V{num(y1)}H{num(x0)}Z'

# Each shape of draw_icons is (test, colour); the test is a closure over the drawing
# primitive's arguments, which name the primitive and give its geometry back.
def svg_element(shape):
    test, colour = shape
    kind = test.__qualname__.split('.')[0]
    arg = dict(zip(test.__code__.co_freevars, (c.cell_contents for c in test.__closure__ or ())))
    fill = '#%02x%02x%02x' % colour
    if kind == 'rect':
        return f'<path fill="{fill}" d="{box(arg["x0"], arg["y0"], arg["x1"], arg["y1"])}"/>'
    if kind == 'frame':
        x0, y0, x1, y1, t = (arg[k] for k in ('x0', 'y0', 'x1', 'y1', 't'))
        return (f'<path fill="{fill}" fill-rule="evenodd" '
                f'd="{box(x0, y0, x1, y1)}{box(x0 + t, y0 + t, x1 - t, y1 - t)}"/>')
    if kind == 'letter':
        g, x0, y0, s, slant = (arg[k] for k in ('g', 'x0', 'y0', 's', 'slant'))
        cells = ''.join(box(x0 + c * s, y0 + r * s, x0 + (c + 1) * s, y0 + (r + 1) * s)
                        for r, row in enumerate(g) for c, bit in enumerate(row) if bit == '1')
        # The raster test leans the glyph by moving x with y; the same shear as a transform.
        base = y0 + len(g) * s
        shear = '' if slant == 0 else f' transform="matrix(1 0 {num(-slant)} 1 {num(slant * base)} 0)"'
        return f'<path fill="{fill}"{shear} d="{cells}"/>'
    raise SystemExit(f'draw_app_icon.py: no SVG form for the primitive {kind!r}; add one here')

def svg(shapes):
    body = '\n'.join('  ' + svg_element(s) for s in shapes)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
            f'{body}\n</svg>\n')

# The pixels of a PNG file as written by draw_icons.png (8-bit RGBA, no row filters), or None.
def png_pixels(path):
    with open(path, 'rb') as f:
        data = f.read()
    pos, idat, size = 8, b'', None
    while pos + 8 <= len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            size = struct.unpack('>II', body[:8])
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    if size is None:
        return None
    w, h = size
    raw = zlib.decompress(idat)
    rows = [raw[y * (4 * w + 1):(y + 1) * (4 * w + 1)] for y in range(h)]
    if any(len(r) != 4 * w + 1 or r[0] != 0 for r in rows):
        return None
    return [tuple(r[1 + 4 * x:5 + 4 * x]) for r in rows for x in range(w)]

def outputs():
    shapes = draw_icons.ICONS['app']
    for size in SIZES:
        yield (os.path.join('hicolor', f'{size}x{size}', 'apps', f'{NAME}.png'),
               lambda size=size: draw_icons.render(shapes, size, hot=True), size)
    yield os.path.join('hicolor', 'scalable', 'apps', f'{NAME}.svg'), lambda: svg(shapes), None

if __name__ == '__main__':
    # --check: fail when a committed file is not what the drawing gives now.
    check = sys.argv[1:] == ['--check']
    stale = []
    for name, make, size in outputs():
        path = os.path.join(HERE, name)
        if check:
            if size is None:
                with open(path) as f:
                    same = f.read() == make()
            else:
                same = os.path.exists(path) and png_pixels(path) == make()
            if not same:
                stale.append(name)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if size is None:
            with open(path, 'w') as f:
                f.write(make())
        else:
            draw_icons.png(path, size, size, make())
    if stale:
        sys.exit('not what the window icon\'s drawing gives (run data/icons/draw_app_icon.py): '
                 + ', '.join(stale))
