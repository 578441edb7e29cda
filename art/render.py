#!/usr/bin/env python3
"""Renders every picture of pictures.txt. Usage: render.py FOLDER"""

import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

import shapes
from looks import LOOKS, Paint

ICON_SIZES = (16, 24, 32, 48)
FRAME_DELAY_CENTISECONDS = 9


class Picture(NamedTuple):
    format: str
    shape: str
    word: str
    width: int
    height: int
    paint: Paint


def expand(pattern):
    braces = re.fullmatch(r"(.*)\{(.*)\}(.*)", pattern)
    return [braces[1] + name + braces[3] for name in braces[2].split(",")] if braces else [pattern]


def read_row(pattern, shape, sizes, look="plain", states="normal"):
    paths = expand(pattern)
    shape, _, word = shape.partition(":")

    def per_path(column):
        return column.split(",") if "," in column else [column] * len(paths)

    for path, size, state in zip(paths, per_path(sizes), per_path(states), strict=True):
        width, height = map(int, size.split("x"))
        yield path, Picture(Path(path).suffix.lower(), shape, word, width, height, LOOKS[look][state])


def read_table():
    lines = Path(__file__).with_name("pictures.txt").read_text(encoding="utf-8").splitlines()
    return dict(entry for line in lines if line.strip() and line[0] != "#" for entry in read_row(*line.split()))


def run(command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def to_png(picture):
    body = getattr(shapes, picture.shape)(picture.width, picture.height, picture.paint, picture.word)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{picture.width}" height="{picture.height}">{body}</svg>'
    return run(["rsvg-convert"], svg.encode())


def combine(frames, options, output):
    with tempfile.TemporaryDirectory() as folder:
        files = [Path(folder, f"{index}.png") for index in range(len(frames))]
        for file, frame in zip(files, frames):
            file.write_bytes(to_png(frame))
        return run(["convert", *options, *files, output])


def encode(picture):
    if picture.format == ".ico":
        return combine([picture._replace(width=size, height=size) for size in ICON_SIZES], [], "ico:-")
    if picture.format == ".gif":
        frames = [picture._replace(word=str(index)) for index in range(shapes.SPINNER_FRAMES)]
        return combine(frames, ["-delay", str(FRAME_DELAY_CENTISECONDS), "-loop", "0"], "gif:-")
    return to_png(picture)


def main(folder):
    table = read_table()
    distinct = list(set(table.values()))
    with ThreadPoolExecutor() as pool:
        encoded = dict(zip(distinct, pool.map(encode, distinct)))
    for path, picture in table.items():
        file = Path(folder, path)
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(encoded[picture])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
