#!/usr/bin/env python3
"""Fails when a relative link in the Markdown under a folder leads to no file or folder there.

    check-links.py FOLDER
"""

import pathlib
import re
import sys

# [text](target) and ![text](target), outside code.
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^```.*?^```", re.S | re.M)
CODE = re.compile(r"`[^`\n]*`")

root = pathlib.Path(sys.argv[1]).resolve()
broken = 0
for page in sorted(root.rglob("*.md")):
    if any(part == "build" or part.startswith(".") for part in page.relative_to(root).parts):
        continue
    text = CODE.sub("", FENCE.sub("", page.read_text()))
    for target in LINK.findall(text):
        if re.match(r"[a-z]+:", target) or target.startswith("#"):
            continue
        path = (page.parent / target.split("#")[0]).resolve()
        if not path.exists() or not path.is_relative_to(root):
            print(f"{page.relative_to(root)}: {target} leads nowhere in {root.name}")
            broken += 1
sys.exit(1 if broken else 0)
