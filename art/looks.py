"""The palette: what each look paints with in each state.

Whatever should follow the theme is a shade of the stock colour. Everything else is a pure grey, which tinting leaves
alone.
"""

from typing import NamedTuple

STOCK = (30, 135, 220)
KEY = "#ff00ff"
NONE = "none"
WHITE = "#ffffff"


class Paint(NamedTuple):
    fill: str = NONE
    line: str = NONE
    ink: str = NONE


def accent(lightness=0.0):
    """The stock colour, mixed towards white (up to 1) or black (down to -1)."""
    target = 255 if lightness > 0 else 0
    return "#" + "".join(f"{round(c + (target - c) * abs(lightness)):02x}" for c in STOCK)


def grey(level):
    return "#" + f"{level:02x}" * 3


def light(opacity):
    return f"rgba(255,255,255,{opacity:.3f})"


def shade(opacity):
    return f"rgba(0,0,0,{opacity:.3f})"


def look(normal, hover=None, pressed=None, disabled=None):
    states = {"normal": normal, "hover": hover, "pressed": pressed, "disabled": disabled}
    return {state: Paint(*paint) for state, paint in states.items() if paint is not None}


TRACK = grey(245)

LOOKS = {
    "plain": look(()),
    # Under white captions.
    "primary": look(
        (accent(), NONE, WHITE), (accent(0.16), NONE, WHITE), (accent(-0.2), NONE, WHITE), (grey(184), NONE, WHITE)
    ),
    # Under black captions.
    "button": look(
        (WHITE, grey(200), grey(90)),
        (accent(0.91), accent(0.2), accent()),
        (accent(0.76), accent(-0.1), accent(-0.25)),
        (grey(243), grey(222), grey(190)),
    ),
    "soft": look((accent(0.86),), (accent(0.76), accent(0.45)), (accent(0.6), accent(0.1))),
    "tab": look((accent(0.88), NONE, accent()), (shade(0.05), NONE, shade(0.18)), (accent(0.76), NONE, accent(0.3))),
    "navigation": look((accent(0.74),), (shade(0.06),)),
    "inverse": look((WHITE, NONE, accent())),
    "highlight": look((accent(0.78),)),
    "unchecked": look((WHITE, grey(160)), (accent(0.92), accent()), disabled=(grey(243), grey(208))),
    # Glyphs on a light ground, and on the title band.
    "tool": look((NONE, NONE, grey(96)), (shade(0.08), NONE, accent()), (shade(0.17), NONE, accent(-0.25))),
    "icon": look((NONE, NONE, accent())),
    "caption": look((NONE, NONE, WHITE), (light(0.22), NONE, WHITE), (shade(0.2), NONE, WHITE)),
    "close": look((NONE, NONE, WHITE), ("#e5484d", NONE, WHITE), ("#b9353a", NONE, WHITE)),
    "keycaption": look((KEY, NONE, WHITE), (accent(0.22), NONE, WHITE), (accent(-0.2), NONE, WHITE)),
    "frame": look((NONE, shade(0.22))),
    "hairline": look((shade(0.22),)),
    "region": look((grey(128), grey(128))),
    "panel": look((WHITE, grey(218)), (WHITE, accent())),
    "outline": look((NONE, shade(0.16)), (NONE, accent())),
    "separator": look((shade(0.12),)),
    "trough": look((grey(226),)),
    "scroll": look((TRACK, NONE, grey(140)), (grey(226), NONE, grey(70)), (accent(), NONE, WHITE)),
    "thumb": look((TRACK, NONE, grey(196)), (TRACK, NONE, grey(156)), (TRACK, NONE, accent())),
    "loosethumb": look((NONE, NONE, shade(0.24)), (NONE, NONE, shade(0.4)), (NONE, NONE, accent())),
    # These continue colours that the library paints itself.
    "classic": look(("#2b96d4", accent(-0.25), accent())),
    "menu": look(("#f1faff", grey(186), accent(0.86))),
    # A message tip writes on black. A tooltip paints its own face over this one.
    "bubble": look((grey(0), grey(0))),
    "balloon": look(("#f6fbff", "#0d76c1")),
    "dark": look((grey(48), grey(72), grey(184)), (grey(66), grey(96), WHITE)),
}
