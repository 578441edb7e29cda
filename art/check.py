#!/usr/bin/env python3
"""Fails when a source names a picture that was not rendered. Usage: check.py RESOURCE_FOLDER SOURCE_FOLDER...

Only a path written as one string literal can be checked, so a bare folder or a format string fails too.
"""

import re
import sys
from pathlib import Path

# A literal that starts with "image\\", and the adjacent literals that a formatter may have broken it into.
PICTURE_LITERAL = re.compile(r'"(image\\\\[^"]*(?:"\s*L?"[^"]*)*)"', re.IGNORECASE)
ESCAPE = re.compile(r'\\\\|\\[ux]([0-9a-fA-F]{4})|"\s*L?"')


def unescape(match):
    if match[1]:
        return chr(int(match[1], 16))
    return "/" if match[0] == "\\\\" else ""


def named_pictures(folder):
    for source in sorted(Path(folder).rglob("*")):
        if source.suffix in (".h", ".cpp", ".inl"):
            text = source.read_text(encoding="utf-8")
            for literal in PICTURE_LITERAL.finditer(text):
                line = text.count("\n", 0, literal.start()) + 1
                yield f"{source}:{line}", ESCAPE.sub(unescape, literal[1])


def main(resources, *folders):
    files = (file for file in Path(resources, "image").rglob("*") if file.is_file())
    rendered = {file.relative_to(resources).as_posix().lower() for file in files}
    if not rendered:
        return f"FAILED: no pictures in {resources}"
    named = [entry for folder in folders for entry in named_pictures(folder)]
    missing = [
        f"{place}: FAILED: {path} is not in art/pictures.txt" for place, path in named if path.lower() not in rendered
    ]
    print(f"{len(named)} picture paths checked against {len(rendered)} files")
    return "\n".join(missing) or None


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) > 2 else __doc__)
