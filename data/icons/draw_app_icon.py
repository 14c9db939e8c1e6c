#!/usr/bin/env python3
# Draws the desktop's application icon: the hicolor theme's PNG sizes and a scalable SVG, all
# from the drawing of the window icon in src/app/icons/draw_icons.py (its full-colour form), so
# that the menu, the file manager and the window show one picture. Run it after changing that
# drawing; the files under hicolor/ are committed.
import os, sys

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

if __name__ == '__main__':
    shapes = draw_icons.ICONS['app']
    for size in SIZES:
        folder = os.path.join(HERE, 'hicolor', f'{size}x{size}', 'apps')
        os.makedirs(folder, exist_ok=True)
        draw_icons.png(os.path.join(folder, f'{NAME}.png'), size, size,
                       draw_icons.render(shapes, size, hot=True))
    folder = os.path.join(HERE, 'hicolor', 'scalable', 'apps')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f'{NAME}.svg'), 'w') as f:
        f.write(svg(shapes))
