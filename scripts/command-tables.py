#!/usr/bin/env python3
"""Prints docs/script-commands.md, from the command tables in the sources."""

import pathlib
import re

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "wskinlib"

# Title, source file, name of the table.
TABLES = [
    ("Skinned window", "window/WSkinObjX.cpp", "kCommands"),
    ("Every control", "control/WSkinCtrlScript.cpp", "kCommands"),
    ("Caption", "text/WSkinTextScript.cpp", "kCommands"),
    ("Static", "static/WSkinStatic.cpp", "kCommands"),
    ("Button", "button/WSkinBtnScript.cpp", "kCommands"),
    ("Four-state button drawer", "button/WSkinBtnDraw4State.cpp", "kCommands"),
    ("Colour button drawer", "button/WSkinBtnDrawColor.cpp", "kCommands"),
    ("Edit", "edit/WSEditScript.cpp", "kCommands"),
    ("Control list", "list/WSkinCtrlListScript.cpp", "kCommands"),
    ("Owner-drawn list", "list/WSListCtrlScript.cpp", "kCommands"),
    ("Script-driven row", "list/WSPyListItem.cpp", "kCommands"),
    ("Menu service events", "popup/WSMenuScript.cpp", "kServiceEvents"),
    ("Menu", "popup/WSMenuScript.cpp", "kDescCommands"),
    ("Menu item", "popup/WSMenuScript.cpp", "kItemCommands"),
]
COLUMNS = 3


def read_table(path, name):
    body = re.search(name + r"\[\d*\] = \{(.*?)\n\s*\};", (SOURCES / path).read_text(), re.S)[1]
    for number, reverse, operation in re.findall(r"\{(\d+), Call(Reversed)?<((?:[^,{}])+)", body):
        # Of `ReadPair<&IWSEdit::GetSel>` the member says most; of `SetNineGrid<Static>` the function.
        member = re.search(r"::(\w+)", operation) or re.search(r"(\w+)", operation)
        yield f"{number} | `{member[1]}`" + (" ⇄" if reverse else "")


print("# Script commands\n")
print("This page is written from the command tables in the library's sources. [Scripting](scripting.md) says how to call")
print("the commands. Each takes the parameters of the operation that it names; with ⇄, in reverse order.")
for title, path, name in TABLES:
    cells = list(read_table(path, name))
    rows = -(-len(cells) // COLUMNS)
    cells += [" | "] * (rows * COLUMNS - len(cells))
    print(f"\n## {title}\n\nIn `wskinlib/{path}`.\n")
    print("| Id | Operation " * COLUMNS + "|\n" + "|--:|---" * COLUMNS + "|")
    for row in range(rows):
        print("| " + " | ".join(cells[row::rows]) + " |")
