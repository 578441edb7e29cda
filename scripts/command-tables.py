#!/usr/bin/env python3
"""Prints docs/script-commands.md, from the command tables in the sources.

What a command reads and answers follows from the signature of the function that its table names, as it does for the
dispatcher (control/Script.h): this reads those signatures from the headers and from the table's own file.
"""

import pathlib
import re
import sys
import textwrap

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "wskinlib"
INCLUDE = ROOT / "inc"  # the package's include/
HEADERS = [INCLUDE, SOURCES]

# Title, source file, name of the table, and what the table cannot say of itself.
TABLES = [
    ("Skinned window", "window/WSkinObjX.cpp", "kCommands", ""),
    ("Every control", "control/WSkinCtrlScript.cpp", "kCommands", ""),
    ("Caption", "text/WSkinTextScript.cpp", "kCommands", ""),
    ("Static", "static/WSkinStatic.cpp", "kCommands", ""),
    ("Button", "button/WSkinBtnScript.cpp", "kCommands", ""),
    ("Four-state button drawer", "button/WSkinBtnDraw4State.cpp", "kCommands", ""),
    ("Colour button drawer", "button/WSkinBtnDrawColor.cpp", "kCommands", ""),
    ("Edit", "edit/WSEditScript.cpp", "kCommands", ""),
    ("Control list", "list/WSkinCtrlListScript.cpp", "kCommands", ""),
    ("Owner-drawn list", "list/WSListCtrlScript.cpp", "kCommands", ""),
    ("Script-driven row", "list/WSPyListItem.cpp", "kCommands", ""),
    ("Menu service events", "popup/WSMenuScript.cpp", "kServiceEvents",
     "Sent with `g_menuLib->OnScriptEvent(id, argument)`, which has no `handled` and no command -100."),
    ("Menu", "popup/WSMenuScript.cpp", "kDescCommands", ""),
    ("Menu item", "popup/WSMenuScript.cpp", "kItemCommands", ""),
]

NUMBERS = {"int", "unsigned", "unsigned int", "long", "unsigned long", "unsigned char", "short", "COLORREF", "DWORD",
           "UINT", "BYTE", "size_t", "LONG_PTR"}
# Typed references that a script knows by another name.
OBJECTS = {"IImSet": "set", "IImList": "list", "IWSkinText": "caption",
           "IWSkinPos": "position object", "IWSkinCtrlDraw": "drawer", "IImCursor": "cursor object",
           "CPellow": "window object", "IWSMenuDesc": "menu", "IWSMenuItem": "menu item",
           "CWSPyListItemObj": "script row", "IImIMap": "map"}
# Names that an operation gives a parameter that it does not read.
UNREAD = {"unused", "ignored"}
SHAPES = {"WLRect": "rectangle: left, top, right, bottom", "RECT": "rectangle: left, top, right, bottom",
          "WLPoint": "point: x, y", "POINT": "point: x, y", "SIZE": "size: width, height",
          "WLSize": "size: width, height"}


def fail(message):
    sys.exit(f"command-tables.py: {message}")


def without_comments(text):
    return re.sub(r"//[^\n]*", "", text)


def matching(text, start):
    """The index just past the bracket that closes the one at `start`."""
    depth = 0
    for index in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[index], 0)
        if depth == 0:
            return index + 1
    fail("unbalanced braces")


def split_top(text, separator=","):
    parts, depth, current = [], 0, ""
    for char in text:
        depth += {"<": 1, "(": 1, "{": 1, ">": -1, ")": -1, "}": -1}.get(char, 0)
        if char == separator and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += char
    return [part.strip() for part in parts + [current] if part.strip()]


def parse_parameter(text):
    text = text.split("=")[0].strip()
    words = re.match(r"(.*?)(\w+)$", text)
    declared = words[1].strip() if words else ""
    if not declared or declared == "const" or declared.endswith("::") or words[2] in ("int", "long", "char", "short"):
        return text, None  # unnamed
    return declared, words[2]


def bare(type_text):
    """The type without const, references and namespaces, as `Argument` and `ToValue` see it."""
    type_text = re.sub(r"\b(const|volatile|wnd_lib::|std::)\s*", "", type_text).replace("&", "").strip()
    return re.sub(r"\s+", " ", type_text).replace(" *", "*")


class Classes:
    """The classes of the headers: their bases and the declarations of their members."""

    def __init__(self):
        self.classes = {}
        self.enums = set()
        for folder in HEADERS:
            for path in folder.rglob("*.h"):
                self.read(path)

    def read(self, path):
        text = without_comments(path.read_text())
        self.enums.update(re.findall(r"\benum\s+(?:class\s+)?(\w+)", text))
        for found in re.finditer(r"\b(?:class|struct)\s+(?:QUILLET_API\s+)?(\w+)\s*(?::([^{;]*))?\{", text):
            body_start = found.end() - 1
            body = text[body_start + 1 : matching(text, body_start) - 1]
            bases = []
            for base in split_top(found[2] or ""):
                base = re.sub(r"^(public|protected|private)\s+", "", base)
                intf = re.match(r"TWSkinIntf<(\w+)>", base)
                bases.append(intf[1] if intf else re.sub(r"<.*", "", base).split("::")[-1])
            self.classes.setdefault(found[1], (path, bases, self.flatten(body)))

    @staticmethod
    def flatten(body):
        """The body with the bodies of its functions and nested classes taken out."""
        out, index = "", 0
        while index < len(body):
            if body[index] == "{":
                index = matching(body, index)
                out += ";"
            else:
                out += body[index]
                index += 1
        return re.sub(r"\b(public|protected|private)\s*:", ";", out)

    def member(self, class_name, name):
        """The class that declares the member, and its result and parameters."""
        seen, queue = set(), [class_name]
        while queue:
            current = queue.pop(0)
            if current in seen or current not in self.classes:
                continue
            seen.add(current)
            path, bases, body = self.classes[current]
            found = re.search(r"(?:^|[;:)\n])\s*(?:virtual\s+|static\s+|inline\s+)*([\w:<>,\s\*&]+?)\s*\b" + name +
                              r"\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)", body)
            if found:
                return current, found[1].strip(), [parse_parameter(p) for p in split_top(found[2])]
            queue += bases
        fail(f"no member {class_name}::{name}")


class Source:
    """A file of command tables: its own functions, with their contracts, and its script classes."""

    def __init__(self, path):
        self.text = (SOURCES / path).read_text()
        self.functions = {}
        pattern = (r"((?:^[ \t]*///[^\n]*\n)*)^(?:template <[^\n]*>\n)?(?!return\b)([\w:<>,\* \t&]+?)[ \t]+\*?(\w+)"
                   r"\(([^()]*)\)\s*(?:const\s*)?\{")
        for found in re.finditer(pattern, self.text, re.M):
            note = " ".join(line.strip()[3:].strip() for line in found[1].splitlines())
            note = re.sub(r"^(?!I )[A-Z](?=[a-z ])", lambda capital: capital[0].lower(), note)  # it follows a colon
            parameters = [parse_parameter(p) for p in split_top(without_comments(found[4]))]
            self.functions[found[3]] = (found[2].strip(), parameters[1:], note)
        constants = dict(re.findall(r'\b(\w+)\[\] = "([^"]*)"', self.text))
        self.wrappers = {}
        self.aliases = {}
        for receiver, module, name, table in re.findall(
                r'ScriptClass<(\w+)>[^{;]*\{\s*(\w+|"[^"]*"),\s*"([^"]*)",\s*(\w+)', self.text):
            self.wrappers[table] = (receiver, constants.get(module, module.strip('"')) + "." + name)

    def table(self, name):
        start = re.search(r"ScriptCommand<(\w+)> " + name + r"\[\d*\] = \{", self.text)
        # A table of a template is named after its parameter; its script class names the class.
        if re.search(r"template <class " + start[1] + ">", self.text):
            self.aliases[start[1]] = self.wrappers[name][0]
        body = self.text[start.end() - 1 : matching(self.text, start.end() - 1)]
        return re.findall(r"\{(-?\d+), Call(Reversed)?<((?:[^<>]|<[^<>]*>)+?)(?:, ([^{}<>]+))?>\}", body)


def argument_kind(type_text, classes):
    type_text = bare(type_text)
    if type_text == "bool":
        return "flag"
    if type_text in ("float", "double"):
        return "real"
    if type_text in NUMBERS or type_text in classes.enums:
        return "number"
    if type_text in ("POINT*", "SIZE*", "RECT*"):
        return None
    reference = re.fullmatch(r"CImObT<(\w+)>", type_text)
    simple = {"char*": "narrow text", "wchar_t*": "wide text", "CWSCtrl": "control", "CImObj": "value",
              "CImg": "image"}
    if type_text in simple:
        return simple[type_text]
    if reference:
        return OBJECTS.get(reference[1], f"`{reference[1]}`")
    fail(f"no script form for the parameter type {type_text}")


def result_kind(type_text, classes):
    type_text = bare(re.sub(r"^(virtual|static|inline)\s+", "", type_text))
    if type_text == "void":
        return "none"
    if type_text in SHAPES:
        return SHAPES[type_text]
    if type_text == "CImObj":
        return "value"
    if type_text == "char*":
        return "narrow text"
    if type_text == "CImObT<IImWStr>":
        return "wide text"
    return argument_kind(type_text, classes)


def describe(entry, source, classes, headers):
    """The cells of one command, and a note when the command does more than call the operation."""
    number, reverse, operation, options = entry
    options = options or ""
    flags = {int(i) for i in re.findall(r"FlagAt\((\d+)\)", options)}
    member = re.search(r"&(\w+)::(\w+)", operation)
    local = re.match(r"&?(\w+)", operation)[1]
    if local in source.functions:
        result, parameters, note = source.functions[local]
        named = member[2] if member else local
        if not note:
            fail(f"{local}, which command {number} names, says in no `///` comment what the command does")
    elif member:
        owner, result, parameters = classes.member(source.aliases.get(member[1], member[1]), member[2])
        named, note = member[2], ""
        headers.add(classes.classes[owner][0])
    else:
        fail(f"command {number} names {operation}, which is neither a member nor a function of its file")

    values = []
    for index, (type_text, name) in enumerate(parameters):
        kind = "flag" if index in flags else argument_kind(type_text, classes)
        if (local in source.functions and not name) or name in UNREAD:
            kind = None  # what a function of the table's file does not name, it does not use
        values.append(f"*{name}* {kind}" if kind and name else kind or "unused")
    if reverse:
        values.reverse()
    if all(value == "unused" for value in values):
        argument = "none"
    elif len(values) == 1:
        argument = values[0]
    else:
        argument = "list: " + ", ".join(values)

    answer = result_kind(result, classes)
    if "kNoResult" in options and answer != "none":
        answer = "none (dropped)"
    name_cell = f"`{named}`" + (" ⇄" if reverse else "") + (" ◆" if note else "")
    return f"| {number} | {name_cell} | {argument} | {answer} |", (f"{number} `{named}`: {note}" if note else "")


LEGEND = [
    "*Argument*: none, one value, or a list of values in the order given; a set serves for that list. A name in "
    "italics is that of the operation's parameter. *Unused* holds a place in the list that nothing reads.",
    "A *flag* is any value, read as true or false, and reaches the operation as 1 or 0. A *number* is read as an "
    "integer (a colour is one: 0x00BBGGRR), a *real* as a floating-point number. A *wide text* is read as 16-bit text, "
    "narrow text being converted; a *narrow text* as 8-bit text, and a wide one there reads as empty.",
    "A *control* is a control's value, as a factory event or a command answers it. A *caption*, a *drawer*, a *menu*, "
    "a *menu item* and a *script row* are the objects that the factory's events, the menu's events and the list's "
    "command 1014 make. A *list* is an `IImList` (`CImObj::ListOf` makes one) and a *set* an `IImSet` "
    "(`g_tavlon->NewSet`, then `SetAt`), both in `include/tavlon/imcontainers.h`; as a parameter, neither serves for "
    "the other. A *window object* is a `CPellow` (`include/pellow/pellow.h`), a *cursor object* an `IImCursor` "
    "(`include/pellow/imcursor.h`), an *image* an `IImgObj` (`include/corvane/img.h`) and a *position object* an "
    "`IWSkinPos`; an object of any other kind is named by its class. A *value* is taken as it is.",
    "*Answer*: none is an empty value, and so is none (dropped), where the operation's own answer is not passed on. A "
    "rectangle, a point or a size is a list of numbers, in the order given.",
    "⇄: the list gives the operation's parameters in reverse order, as shown.",
    "◆: the command calls the operation otherwise, or does more; the note below the table says how.",
]


def say(text, first="", rest=""):
    print(textwrap.fill(text, 120, initial_indent=first, subsequent_indent=rest, break_on_hyphens=False,
                        break_long_words=False))


def main():
    classes = Classes()
    print("# Script commands\n")
    say("This page is written from the command tables in the library's sources. [Scripting](scripting.md) says how to "
        "call the commands. For each command it gives what it reads and what it answers, and the operation that it "
        "calls, whose contract is in the header named above its table.")
    print()
    for line in LEGEND:
        say(line, "- ", "  ")
    for title, path, name, intro in TABLES:
        source = Source(path)
        headers = set()
        rows, notes = zip(*(describe(entry, source, classes, headers) for entry in source.table(name)))
        print(f"\n## {title}\n")
        wrapper = source.wrappers.get(name)
        shipped = sorted(f"`include/{path.relative_to(INCLUDE)}`" for path in headers if INCLUDE in path.parents)
        say(" ".join(([intro] if intro else []) + ([f"Command -100 answers `{wrapper[1]}`."] if wrapper else []) +
                     (["The operations are in " + " and ".join(shipped) + "."] if shipped else [])))
        print()
        print("| Id | Operation | Argument | Answer |\n|--:|---|---|---|")
        print("\n".join(rows))
        notes = [note for note in notes if note]
        if notes:
            print()
            for note in notes:
                say(note, "- ", "  ")


main()
