"""The shapes that pictures.txt names. Each takes a width, a height, a paint and a word, and answers SVG."""

import scenes
from glyphs import GLYPHS
from looks import KEY, NONE, WHITE, accent, grey, shade

RADIUS = 3
SPINNER_FRAMES = 8

# For each corner size, how many pixels the outermost rows lose to the colour key.
CORNER_STEPS = {2: (1,), 5: (3, 1, 1)}


def _rect(x, y, w, h, fill, radius=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="{fill}"/>'


def _bordered(x, y, w, h, paint, radius):
    if paint.line == NONE:
        return _rect(x, y, w, h, paint.fill, radius)
    return (
        f'<rect x="{x + 0.5}" y="{y + 0.5}" width="{w - 1}" height="{h - 1}" rx="{max(radius - 0.5, 0)}" '
        f'fill="{paint.fill}" stroke="{paint.line}"/>'
    )


def _glyph(w, h, colour, name, centre=None):
    x, y = centre or (w / 2, h / 2)
    return f'<g transform="translate({x} {y})" color="{colour}">{GLYPHS[name]}</g>' if name else ""


def _cut_corners(w, h, steps, line, key=KEY):
    """Rounds the corners in whole pixels, so that the key colour has no fringe, and leads the border round them."""
    parts = []
    for row, cut in enumerate((*steps, 0)):
        border_end = max(cut + 1, steps[row - 1] if row else 0)
        for y in (row, h - 1 - row):
            for width, colour in ((border_end, line), (cut, key)):
                parts += [_rect(0, y, width, 1, colour), _rect(w - width, y, width, 1, colour)]
    return "".join(parts)


def flat(w, h, paint, glyph):
    return _rect(0, 0, w, h, paint.fill) + _glyph(w, h, paint.ink, glyph)


def scroll_button(w, h, paint, glyph):
    """A flat button whose symbol stands on whole pixels in the way that it points, so that the bar of a to-top or
    to-bottom symbol stays one pixel thick in a button of odd size."""
    sideways = glyph in ("left", "right", "first", "last")
    centre = (w // 2, h / 2) if sideways else (w / 2, h // 2)
    return _rect(0, 0, w, h, paint.fill) + _glyph(w, h, paint.ink, glyph, centre)


def box(w, h, paint, glyph):
    return _bordered(0, 0, w, h, paint, RADIUS) + _glyph(w, h, paint.ink, glyph)


def cell(w, h, paint, glyph):
    return _bordered(0, 0, w, h, paint, 0) + _glyph(w, h, paint.ink, glyph)


def disc(w, h, paint, glyph):
    return _bordered(0, 0, w, h, paint, w / 2) + _glyph(w, h, paint.ink, glyph)


def bar(w, h, paint, _):
    return _rect(0, 0, w, h, paint.fill, 1.5)


def half(w, h, paint, side):
    """One half of a split button. The right half carries the line between the two."""
    if side == "left":
        return _bordered(0, 0, w + 2 * RADIUS, h, paint, RADIUS)
    return _bordered(-2 * RADIUS, 0, w + 2 * RADIUS, h, paint, RADIUS) + _rect(0, 0, 1, h, paint.line)


def tab(w, h, paint, _):
    return _rect(0, 0, w, h + RADIUS, paint.fill, RADIUS) + _rect(0, h - 2, w, 2, paint.ink)


def caption(w, h, paint, glyph):
    """A title-band button. The faint rim keeps its white glyph visible on a light theme colour."""
    rim = "".join(
        f'<g transform="translate({offset})">{_glyph(w, h, shade(0.17), glyph)}</g>'
        for offset in ("-1 0", "1 0", "0 -1", "0 1")
    )
    return _rect(0, 0, w, h, paint.fill) + rim + _glyph(w, h, paint.ink, glyph)


def thumb(w, h, paint, _):
    """The grip takes half the bar's thickness, in whole pixels on both sides."""
    inset = (min(w, h) + 1) // 4
    x, y = (inset, 1) if h > w else (1, inset)
    return _rect(0, 0, w, h, paint.fill) + _rect(x, y, w - 2 * x, h - 2 * y, paint.ink, 3)


def divider(_w, h, paint, _):
    return _rect(0, 3, 1, h - 6, paint.fill)


def corner(w, h, paint, which):
    x = 0 if "left" in which else -2 * w
    y = 0 if "top" in which else -2 * h
    return _bordered(x, y, 3 * w, 3 * h, paint, w)


def keyed(w, h, paint, corner_size):
    return cell(w, h, paint, "") + _cut_corners(w, h, CORNER_STEPS[int(corner_size)], paint.line)


def keyed_button(w, h, paint, glyph):
    return keyed(w, h, paint, 2) + _glyph(w, h, paint.ink, glyph)


def menu(w, h, paint, gutter):
    icon_column = _rect(1, 1, 29, h - 2, paint.ink) if gutter else ""
    return cell(w, h, paint, "") + icon_column + _cut_corners(w, h, CORNER_STEPS[5], paint.line)


def classic_frame(w, h, paint, _):
    """The one-picture frame, whose colour key is white."""
    title_band = _rect(1, 1, w - 2, 29, paint.ink)
    return cell(w, h, paint, "") + title_band + _cut_corners(w, h, CORNER_STEPS[5], paint.line, WHITE)


def pointer(w, h, paint, direction):
    """A balloon's arrow, in whole pixels because the window's region is cut along it. Its base is open."""
    parts = []
    for row in range(h):
        y = row if direction == "up" else h - 1 - row
        parts.append(_rect(w // 2 - row, y, 2 * row + 1, 1, paint.line))
        if row:
            parts.append(_rect(w // 2 - row + 1, y, 2 * row - 1, 1, paint.fill))
    return "".join(parts)


def logo(w, _h, paint, _):
    """A quill on a speech bubble."""
    return (
        f'<g transform="scale({w / 32})">'
        f'<path d="M9 1h14a8 8 0 0 1 8 8v14a8 8 0 0 1-8 8H1V9a8 8 0 0 1 8-8z" fill="{paint.fill}"/>'
        f'<path d="M25 6C15 7 10 13 10 22c5 0 8-1.5 10-4l-2.5-1 4.5-1.5C24 13 25 10 25 6z" fill="{paint.ink}"/>'
        f'<path d="M12 19.5 19 12" stroke="{paint.fill}" stroke-width="1.2" stroke-linecap="round"/>'
        f'<path d="M7 25.5 11 21" stroke="{paint.ink}" stroke-width="1.8" stroke-linecap="round"/></g>'
    )


def spinner(w, h, _paint, frame):
    dots = (
        f'<circle cx="{w / 2}" cy="{h / 8}" r="{w / 10}" fill="{accent(age / (SPINNER_FRAMES + 1))}" '
        f'transform="rotate({(int(frame) - age) * 360 / SPINNER_FRAMES} {w / 2} {h / 2})"/>'
        for age in range(SPINNER_FRAMES)
    )
    return _rect(0, 0, w, h, WHITE) + "".join(dots)


def avatar(w, _h, _paint, number):
    n = int(number)
    hue = n * 150 % 360
    skin = ("#f7d3b5", "#e5b087", "#b97c55", "#fbe0cb", "#8a5a3c")[n % 5]
    hair = (grey(40), "#6b4026", grey(58), "#c98a3a", "#3d2a20", "#9c4a2b", grey(214))[n % 7]
    behind = (
        "",
        '<path d="M10.5 18a9.5 10 0 0 1 19 0l1 13h-21z"/>',
        '<circle cx="20" cy="7" r="4"/>',
        '<circle cx="20" cy="16" r="10.5"/>',
    )[n % 4]
    fringe = (
        "M12 18c-2-13 18-13 16 0l-2-5c-4 1.5-8 1.5-12 0z",
        "M12 19c-2-14 18-14 16 0-2-2-4-4-5-6.5-3 3-7 4.5-11 6.5z",
        "M12 17c-1-12 17-12 16 0-4-1-6.5-2-8-4.5-1.5 2.5-4 3.5-8 4.5z",
    )[n % 3]
    return (
        f'<g transform="scale({w / 40})">{_rect(0, 0, 40, 40, f"hsl({hue},70%,84%)", 6)}<g fill="{hair}">{behind}</g>'
        f'<path d="M7 40c0-14 26-14 26 0z" fill="hsl({hue},52%,46%)"/>{_rect(17, 23, 6, 9, skin, 3)}'
        f'<ellipse cx="20" cy="18.5" rx="7.5" ry="8.5" fill="{skin}"/><path d="{fringe}" fill="{hair}"/>'
        f'<g fill="{grey(40)}"><circle cx="17" cy="19.5" r="1"/><circle cx="23" cy="19.5" r="1"/></g>'
        f'<path d="M17.8 23q2.2 1.8 4.4 0" fill="none" stroke="{shade(0.55)}" stroke-linecap="round"/></g>'
    )


def scene(w, h, _paint, name):
    return scenes.draw(name, w, h)
