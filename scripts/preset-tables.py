#!/usr/bin/env python3
"""Prints docs/presets.md, from the preset tables in the sources and the comment above each of their rows."""

import codecs
import pathlib
import re

LIBRARY = pathlib.Path(__file__).resolve().parent.parent / "wskinlib"
SOURCES = LIBRARY / "factory"

# Source file, name of the table, and the kind of control that a row takes when the row does not say.
TABLES = [
    ("PresetsButton.cpp", "kPictureLooks", "HasPictures"),
    ("PresetsButton.cpp", "kRecipes", None),
    ("PresetsButton.cpp", "kCheckLooks", "check"),
    ("Presets.cpp", "kRecipes", None),
]

# What a row's test of the control says, as the kind of control that takes the preset.
KINDS = {
    "HasPictures": "picture",
    "HasIconOrPictures": "picture",
    "Has<&IWSkinQuery::QueryBtn>": "button",
    "Has<&IWSkinQuery::QueryListLabelBtn>": "label",
    "check": "check",
    "IsStaticWith<&IWSkinQuery::QueryProgressCtrl>": "progress",
    "IsStaticWith<&IWSkinQuery::QuerySpin>": "spin",
    "IsScrollBar": "bar",
    "IsStatic": "static",
}

# Title of each section, and what takes its presets.
SECTIONS = [
    ("Buttons", ["picture", "button", "label"]),
    ("Check boxes and radios", ["check"]),
    ("Progress bars, spins and scroll bars", ["progress", "spin", "bar"]),
    ("Statics", ["static"]),
]

TAKERS = {
    "picture": "picture button",
    "button": "any button",
    "label": "`CreateListLabelBtn`",
    "check": "check box, radio",
    "progress": "`CreateProgress`",
    "spin": "`CreateSpin`",
    "bar": "scroll bar",
    "static": "picture static",
}

# Names that the library's own controls ask for and that no table defines, with what asks and what then happens. Each
# must still be asked for in the sources, and every name that the sources ask for is either defined or here.
ASKED = {
    "listlabel_config2": "`IWSTableCtrl::SetColumns` with `usePreset`, for every column title but the last. The "
    "default tables do not know it, so the titles keep the plain look of `CreateListLabelBtn`, a caption with no "
    "picture, unless a call-back of the host's gives them one.",
}

# A preset name in a creator's call or in `LoadConfig`, in the library outside the factory.
ASKING = re.compile(r'(?:g_skinRes->Create\w+\([^;]*?|LoadConfig\()(?:\w+ \? )?"([a-z]\w*)"')

PICTURES = {
    "Buttons": "![The button presets, each under its name](presets-buttons.png)",
    "Check boxes and radios": "![The other presets, each under its name](presets-others.png)",
}


def name_of(literal):
    """The name as the library compares it: octal escapes are bytes of code page 936."""
    return codecs.escape_decode(literal.encode("ascii", "backslashreplace"))[0].decode("cp936")


def body_of(path, table):
    text = (SOURCES / path).read_text()
    return re.search(table + r"\[\] = \{\n(.*?)\n\};", text, re.S)[1]


def read_rows(path, table, default):
    """Yields the name, the kind of control and the description of each row."""
    rows = re.finditer(r'^ *// ([^\n]*)\n *\{(?:\.name = )?"((?:[^"\\]|\\.)*)",\s*(.*?)(?=\n *//|\n *\{|\Z)',
                       body_of(path, table) + "\n", re.S | re.M)
    for row in rows:
        description, name, rest = row.groups()
        test = default
        if default is None:
            test = re.match(r"([\w:<>&]+)", rest)[1]
        elif fits := re.search(r"\.fits = ([\w:<>&]+)", rest):
            test = fits[1]
        yield name_of(name), KINDS[test], description


def read_aliases():
    body = body_of("Presets.cpp", "kAliases")
    return re.findall(r'\{"([^"]+)", "([^"]+)"\}', body)


def check_every_row_is_read():
    for path, table, _ in TABLES:
        written = len(re.findall(r'^ *\{(?:\.name = )?"', body_of(path, table), re.M))
        read = len(list(read_rows(path, table, _)))
        if written != read:
            raise SystemExit(f"preset-tables: {read} of the {written} rows of {table} in {path} have a comment")


def read_asked(defined):
    """The names that the library asks for and does not define."""
    asked = set()
    for path in sorted(LIBRARY.rglob("*")):
        if path.suffix in (".cpp", ".inl", ".h") and SOURCES not in path.parents:
            asked.update(name for name in ASKING.findall(path.read_text()) if name.lower() not in defined)
    if asked != set(ASKED):
        raise SystemExit(f"preset-tables: the library asks for {sorted(asked)} without defining them; "
                         f"ASKED describes {sorted(ASKED)}")


check_every_row_is_read()
rows = [row for path, table, default in TABLES for row in read_rows(path, table, default)]
kind_of = {name: kind for name, kind, _ in rows}
aliases = read_aliases()
read_asked({name.lower() for name in kind_of} | {name.lower() for name, _ in aliases})

print("# Presets\n")
print("This page is written from the preset tables in the library's sources.")
print("""
A preset is a named look. A creator that takes a `preset` applies it last; any control takes one later through
`LoadConfig(name)`, which answers 0 for a name that it does not know or a control of another kind. Names are compared
without regard to the case of ASCII letters; narrow names are in code page 936.

The kinds of control that take them:

- **picture button**: what `CreateImageButton`, `CreateInfoButton`, `CreateSwitchButton`, `CreateIconButton` and
  `CreateListLabelBtn` make, each with a drawer of four pictures. `CreateButton` and `CreateColorButton` make buttons
  without one.
- **any button**: those, and also the buttons of `CreateButton` and `CreateColorButton`, check boxes and radios. The
  preset gives the button a colour drawer of its own.
- **check box, radio**: `CreateCheckBox` and `CreateRadio` ignore their last argument and apply "chkbox_nconfig" and
  "radio_nconfig"; give them another look with `LoadConfig`. A check box takes the radio pictures too.
- **scroll bar**: `CreateScrollBarV`, `CreateScrollBarH`, and the `scrollBarPreset` of `CreateCtrlList` and
  `CreateTreeCtrl`, which goes to the list's own bar.
- **picture static**: what `CreateStaticDraw` makes, and the face of a progress bar or a spin. The statics of
  `CreateStatic` and `CreateStaticColor` take none.

`CreateSlider` takes no preset. Give a slider its pictures with `SetTrackImage` and `SetFillImage`, and its thumb
(`GetThumbCtrl`) pictures through `QueryBtn4State()->SetStateImage`, as the gallery's
[Ranges page](../examples/gallery/pages/RangePage.cpp) does. The pictures below come from the gallery's
[Presets page](../examples/gallery/pages/PresetsPage.cpp); a look that shows only under the mouse is shown hovered, and
a light one on the theme colour. To add names of your own, see [the host's guide](host-guide.md#presets).""")

for title, kinds in SECTIONS:
    print(f"\n## {title}\n")
    if title in PICTURES:
        print(PICTURES[title] + "\n")
    print("| Preset | Taken by | Gives |\n|---|---|---|")
    for name, kind, description in rows:
        if kind in kinds:
            print(f"| `{name}` | {TAKERS[kind]} | {description} |")
    for name, same_as in aliases:
        if kind_of[same_as] in kinds:
            print(f"| `{name}` | {TAKERS[kind_of[same_as]]} | The same as `{same_as}`. |")

print("\n## Names without a look\n")
print("The library's own controls ask for these, and no table above defines them.\n")
print("| Preset | Asked for by |\n|---|---|")
for name, asker in ASKED.items():
    print(f"| `{name}` | {asker} |")
