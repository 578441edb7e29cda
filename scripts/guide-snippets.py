#!/usr/bin/env python3
"""Writes each code block of a Markdown page to a file of its own, so that tests compile and run the page's own text.

    guide-snippets.py PAGE FOLDER [USER_FOLDER...]

A block is named by the comment on the line before it, `<!-- snippet: send-on-enter -->`, and becomes
FOLDER/guide/send-on-enter.inc (C++) or .cmake. A C++ file starts with a #line directive, so that the compiler's
messages point into the page. Every block must have a name, and when user folders are given, every name must be used
by a file in one of them (`guide/send-on-enter.inc`). Files are rewritten only when they change, so that an edit of the
page rebuilds only what includes the blocks that it touched.
"""

import pathlib
import re
import sys

MARK = re.compile(r"^\s*<!-- snippet: ([a-z0-9-]+) -->\s*$")
FENCE = re.compile(r"^(\s*)```(\w*)\s*$")
EXTENSIONS = {"cpp": "inc", "cmake": "cmake", "sh": "sh"}


def blocks(page):
    """Yields (name, language, first line number, text) for each fenced block of the page."""
    lines = page.read_text().splitlines()
    name = None
    index = 0
    while index < len(lines):
        line = lines[index]
        if mark := MARK.match(line):
            name = mark.group(1)
        elif fence := FENCE.match(line):
            indent, language = fence.groups()
            start = index + 1
            index = start
            while not lines[index].strip() == "```":
                index += 1
            body = [text[len(indent):] if text.startswith(indent) else text.lstrip() for text in lines[start:index]]
            yield name, language, start + 1, "\n".join(body) + "\n"
            name = None
        elif line.strip():
            name = None
        index += 1


def main(page, folder, *user_folders):
    page = pathlib.Path(page)
    out = pathlib.Path(folder) / "guide"
    out.mkdir(parents=True, exist_ok=True)
    errors = []
    written = set()
    for name, language, line, text in blocks(page):
        if not name:
            errors.append(f"{page}:{line}: a code block without a name (<!-- snippet: NAME --> on the line before it)")
            continue
        extension = EXTENSIONS.get(language, "txt")
        file = out / f"{name}.{extension}"
        if file.name in written:
            errors.append(f"{page}:{line}: a second block named {name}")
            continue
        written.add(file.name)
        if extension == "inc":
            text = f'#line {line} "{page.as_posix()}"\n{text}'
        if not file.exists() or file.read_text() != text:
            file.write_text(text)
    for stale in out.iterdir():
        if stale.name not in written:
            stale.unlink()

    if user_folders:
        used = "\n".join(source.read_text(errors="replace") for folder in user_folders
                         for source in pathlib.Path(folder).rglob("*") if source.suffix in (".cpp", ".h", ".sh"))
        for name in sorted(written):
            if f"guide/{name}" not in used:
                errors.append(f"{page}: no test compiles the block {pathlib.Path(name).stem}")
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
