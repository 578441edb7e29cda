"""The scenery of the built-in skins.

A scene is only light and shade, so it lies on the skin's colour without a seam and survives tinting. It hangs in the
bottom right corner of its area and fades out to the left and the top. A title band may show no more than its lowest 40
pixels, so each has something to see there, quiet enough for white captions.
"""

import math
import random

from looks import light, shade


def _disc(x, y, radius, fill):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{fill}"/>'


def _polygon(points, fill):
    return f'<polygon points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in points)}" fill="{fill}"/>'


def _swell(x, level, height, length, phase):
    return level + height * math.sin(x / length + phase)


def _wave(w, h, fill, *swell):
    return _polygon([(0, h), *((x, h - _swell(x, *swell)) for x in range(0, w + 3, 3)), (w, h)], fill)


def _sun(x, y):
    return [_disc(x, y, radius, light(opacity)) for radius, opacity in ((52, 0.06), (36, 0.09), (22, 0.3))]


def _leaf(x, y, length, angle, fill):
    return (
        f'<path d="M0 0Q.4-.22 1 0Q.4.22 0 0z" fill="{fill}" '
        f'transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f}) scale({length:.1f})"/>'
    )


def peaks(w, h, rng):
    yield from _sun(w - 190, h - 98)
    for height, spacing, fill in ((88, 130, light(0.11)), (52, 95, shade(0.1)), (24, 60, shade(0.13))):
        for x in range(w - 30, 0, -spacing):
            rise = height * rng.uniform(0.7, 1.15)
            summit = (x + rng.uniform(-20, 20), h - rise)
            yield _polygon([(x - rise * 1.5, h), summit, (x + rise * 1.5, h)], fill)
            yield _polygon([(x - rise * 1.5, h), summit, (x - rise * 0.3, h)], light(0.07))


def blossom(w, h, rng):
    for column in range(w // 52 + 1):
        for row in range(h // 46 + 1):
            x, y = w - column * 52 - rng.uniform(0, 34), h - row * 46 - rng.uniform(4, 34)
            size, turn, fill = rng.uniform(5, 18), rng.uniform(0, 72), light(rng.uniform(0.1, 0.28))
            for petal in range(5):
                yield (
                    f'<path d="M0-.15C-.55-.5-.35-1-.1-1L0-.88.1-1C.35-1 .55-.5 0-.15z" fill="{fill}" '
                    f'transform="translate({x:.1f} {y:.1f}) rotate({turn + 72 * petal:.0f}) scale({size:.1f})"/>'
                )


def bamboo(w, h, rng):
    for x in range(w - 18, 0, -44):
        fill = rng.choice((light(0.16), light(0.1), shade(0.12)))
        width, joint = rng.uniform(4, 9), rng.randint(36, 52)
        yield f'<g transform="rotate({rng.uniform(-4, 6):.1f} {x} {h})">'
        for y in range(h - rng.randint(8, 30), -joint, -joint):
            yield f'<rect x="{x}" y="{y}" width="{width:.1f}" height="{joint - 2}" rx="2" fill="{fill}"/>'
            if rng.random() < 0.6:
                side = rng.choice((0, 180))
                for angle in (-28, 4, 36):
                    yield _leaf(x + width / 2, y, rng.uniform(20, 32), side + angle, fill)
        yield "</g>"


def skyline(w, h, rng):
    yield from _sun(w - 150, h - 92)
    for tallest, fill, lit in ((96, light(0.08), 0), (46, shade(0.24), 0.4)):
        x = w
        while x > 0:
            width, height = rng.randrange(16, 35, 6), rng.randint(tallest // 3, tallest)
            x -= width + 2
            yield f'<rect x="{x}" y="{h - height}" width="{width}" height="{height}" fill="{fill}"/>'
            for left in range(x + 4, x + width - 4, 6):
                for top in range(h - height + 4, h - 3, 7):
                    if rng.random() < lit:
                        yield f'<rect x="{left}" y="{top}" width="2" height="3" fill="{light(0.32)}"/>'


def dunes(w, h, _rng):
    yield from _sun(w - 170, h - 84)
    yield _wave(w, h, light(0.15), 48, 18, 80, 1)
    yield _wave(w, h, light(0.14), 28, 14, 62, 3.4)
    yield _wave(w, h, light(0.16), 11, 9, 90, 0.4)


def sea(w, h, _rng):
    yield from _sun(w - 110, h - 104)
    for x, size in ((w - 190, 26), (w - 310, 16)):
        y = h - 16
        yield _polygon([(x, y), (x, y - size), (x - size * 0.6, y)], light(0.55))
        yield _polygon([(x + 2, y), (x + 2, y - size * 0.75), (x + size * 0.5, y)], light(0.35))
        yield _polygon([(x - size * 0.7, y + 2), (x + size * 0.6, y + 2), (x + 5, y + 6), (x - 7, y + 6)], light(0.55))
    for level, length, phase in ((44, 46, 0), (28, 34, 2), (12, 24, 4.5), (6, 19, 1)):
        yield _wave(w, h, light(0.11), level, 2 + level / 8, length, phase)


def meadow(w, h, rng):
    yield from _sun(w - 130, h - 108)
    yield _wave(w, h, light(0.13), 54, 16, 76, 2)
    yield _wave(w, h, light(0.12), 26, 12, 64, 4.6)
    ground = (9, 5, 70, 1)
    yield _wave(w, h, shade(0.14), *ground)
    for column in range(w - 20, 0, -38):
        x, size = column + rng.uniform(-12, 12), rng.uniform(13, 26)
        y = h - _swell(x, *ground)
        right = [(1, 0), (1, 3), (size * 0.34, 3), (size * 0.14, size * 0.5), (size * 0.25, size * 0.5), (0, size)]
        outline = right + [(-dx, dy) for dx, dy in reversed(right)]
        yield _polygon([(x + dx, y - dy) for dx, dy in outline], shade(0.14))


def night(w, h, rng):
    for _ in range(w * h // 520):
        yield _disc(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.4, 1.1), light(rng.uniform(0.2, 0.75)))
    yield f'<path d="M{w - 170} {h - 116}a19 19 0 1 0 19 27a17 17 0 0 1-19-27z" fill="{light(0.8)}"/>'
    yield _wave(w, h, light(0.05), 26, 13, 72, 1)
    yield _wave(w, h, light(0.06), 11, 8, 54, 3.6)


def _fade(name, w, h, end):
    return (
        f'<linearGradient id="{name}-ramp" {end}><stop stop-color="#000"/><stop offset="1" stop-color="#fff"/>'
        f'</linearGradient><mask id="{name}"><rect width="{w}" height="{h}" fill="url(#{name}-ramp)"/></mask>'
    )


def draw(name, w, h):
    zoom = 2 if h > 300 else 1
    scenery = "".join(globals()[name](w // zoom, h // zoom, random.Random(name)))
    fades = _fade("left", w, h, 'x2="0.6"') + _fade("top", w, h, 'x2="0" y2="0.25"')
    return f'{fades}<g mask="url(#left)"><g mask="url(#top)"><g transform="scale({zoom})">{scenery}</g></g></g>'
