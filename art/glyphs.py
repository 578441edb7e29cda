"""Small symbols, as SVG around the origin, in the current colour."""


def stroke(path, width=1.0, cap="round"):
    return (
        f'<path d="{path}" fill="none" stroke="currentColor" stroke-width="{width}" '
        f'stroke-linecap="{cap}" stroke-linejoin="{"round" if cap == "round" else "miter"}"/>'
    )


def solid(path):
    return f'<path d="{path}" fill="currentColor" fill-rule="evenodd"/>'


def circle(x, y, radius):
    """A circle as path data."""
    arc = f"a{radius} {radius} 0 1 0"
    return f"M{x - radius} {y}{arc} {2 * radius} 0{arc} {-2 * radius} 0z"


def turned(glyph, degrees):
    return f'<g transform="rotate({degrees})">{glyph}</g>'


_UP = stroke("M-3 1.5 0-1.5 3 1.5", 1.4)
_TOP = stroke("M-3 3 0 0 3 3", 1.4) + solid("M-4-3h8v1h-8z")
_PIN = "M-2.5-5.5h5v4l2 3h-9l2-3z"
_PIN_NEEDLE = stroke("M0 1.5v4.5", 1.3)

GLYPHS = {
    "": "",
    "up": _UP,
    "right": turned(_UP, 90),
    "down": turned(_UP, 180),
    "left": turned(_UP, 270),
    "top": _TOP,
    "last": turned(_TOP, 90),
    "bottom": turned(_TOP, 180),
    "first": turned(_TOP, 270),
    "drop_down": solid("M-3.5-2h7L0 2z"),
    "close": stroke("M-4.5-4.5 4.5 4.5M4.5-4.5-4.5 4.5", 1.3),
    "dismiss": stroke("M-3-3 3 3M3-3-3 3", 1.3),
    "minimise": solid("M-5 0h10v1h-10z"),
    "maximise": stroke("M-4.5-4.5h9v9h-9z"),
    "restore": stroke("M-4.5-2.5h7v7h-7zM-2.5-2.5v-2h7v7h-2"),
    "pin": turned(stroke(_PIN, 1.1) + _PIN_NEEDLE, 45),
    "pinned": solid(_PIN) + stroke(_PIN) + _PIN_NEEDLE,
    "menu": solid("M-5-4h10v1h-10zM-5 0h10v1h-10zM-5 4h10v1h-10z"),
    "drop": stroke("M0-5.5C2-3 4.2-.8 4.2 1.5a4.2 4.2 0 0 1-8.4 0C-4.2-.8-2-3 0-5.5z", 1.2),
    "tick": stroke("M-3.4.2-1 2.6 3.5-2.4", 1.7),
    "dot": solid(circle(0, 0, 2.8)),
    "info": solid(circle(0, -3.2, 1.1)) + stroke("M0-.4v4", 1.7),
    "new": stroke("M-8.5 2.5v-5l4 5v-5M1.5-2.5h-4v5h4M-2.5 0h3M3.5-2.5l1.5 5 1.5-4 1.5 4 1.5-5", 1.1),
    "folder": solid("M-7-5a1 1 0 0 1 1-1h4l2 2h6a1 1 0 0 1 1 1v1h-14zM-7-1h14v6a1 1 0 0 1-1 1h-12a1 1 0 0 1-1-1z"),
    "file": stroke("M-5.5-6.5h7l4 4v9h-11zM1.5-6.5v4h4M-2.5.5h5M-2.5 3.5h5"),
    "star": solid("M0-7 2.2-2.4 7.2-1.7 3.6 1.8 4.4 6.8 0 4.4-4.4 6.8-3.6 1.8-7.2-1.7-2.2-2.4z"),
    "mail": stroke("M-6.5-4.5h13v9h-13zM-6.5-4 0 1 6.5-4"),
    "search": stroke(circle(-1.5, -1.5, 4.5) + "M2 2 6 6", 1.5),
    "about": stroke(circle(0, 0, 6.5), 1.2) + solid(circle(0, -3, 1.1) + "M-1-1h2v5h-2z"),
    "user": solid(circle(0, -3.5, 3.2) + "M-6 7c0-8 12-8 12 0z"),
    "gear": stroke(circle(0, 0, 3.8), 2.8) + "".join(turned(solid("M-1.3-7h2.6v3h-2.6z"), 45 * n) for n in range(8)),
    "page_buttons": stroke("M-5.5-4.5h11a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2h-11a2 2 0 0 1-2-2v-5a2 2 0 0 1 2-2z")
    + solid("M-4-1h8v2h-8z"),
    "page_text": stroke("M-5.5-3.5v-2h11v2M0-5.5v11M-2.5 5.5h5", 1.3),
    "page_edits": stroke("M-6.5 6.5l1-4 8-8 3 3-8 8zM.5-3.5l3 3M1.5 6.5h5"),
    "page_ranges": stroke("M-6.5-3.5h13M-6.5 3.5h13") + solid(circle(-2.5, -3.5, 2.5) + circle(2.5, 3.5, 2.5)),
    "page_lists": "".join(solid(f"M-7 {y - 1}h3v3h-3zM-2 {y}h9v1h-9z") for y in (-5, 0, 5)),
    "page_tree": stroke("M-4.5-3v7.5h5M-4.5-.5h5") + solid("M-7-7h6v4h-6zM1-2h6v3h-6zM1 3h6v3h-6z"),
    "page_tables": stroke("M-6.5-5.5h13v11h-13zM-6.5 1.5h13M-1.5-5.5v11") + solid("M-6.5-5.5h13v3.5h-13z"),
    "page_menus": stroke("M-5.5-6.5h11v13h-11zM-2.5-3.5h5M-2.5 3.5h5") + solid("M-5.5-1.5h11v3h-11z"),
    "page_tips": stroke("M-6.5-5.5h13v9h-7l-3 3v-3h-3zM-3.5-2.5h7M-3.5.5h4"),
    "page_combo": stroke("M-7.5-4.5h15v9h-15zM-4.5.5h3M1-1l2 2 2-2"),
    "page_windows": stroke("M-6.5-5.5h13v11h-13z") + solid("M-6.5-5.5h13v3.5h-13z"),
    "page_drag": "".join(turned(stroke("M0 0v-7M-2-5 0-7 2-5", 1.2), 90 * n) for n in range(4)),
    "page_script": stroke("M-4-3.5-7.3 0-4 3.5M4-3.5 7.3 0 4 3.5M1.5-5.5l-3 11", 1.2),
}
