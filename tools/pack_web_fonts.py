#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its texts use, for the browser build.

Usage: pack_web_fonts.py OUT_DIR TEXT_DIR...
Every face the desktop finds with fontconfig is found the same way here, subset with fontTools to
the characters of the interface texts and question files under the TEXT_DIRs (plus printable
ASCII, for typed answers and numbers), and listed in OUT_DIR/fonts.tsv for the game.
"""
import pathlib
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# The families of the game's font chain (FontChain::families), regular and bold.
FAMILIES = ["Noto Sans", "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans CJK JP", "DejaVu Sans"]
TEXT_SUFFIXES = {".xml", ".json", ".txt"}


def find_face(family: str, bold: bool):
    """The file and face index fontconfig gives for the family, or None for a substitute."""
    pattern = f"{family}:weight={'bold' if bold else 'regular'}"
    out = subprocess.run(["fc-match", "-f", "%{family}\t%{file}\t%{index}", pattern],
                         capture_output=True, text=True, check=True).stdout
    families, file, index = out.split("\t")
    if family.lower() not in (f.lower() for f in families.split(",")):
        return None
    return pathlib.Path(file), int(index or 0)


def characters(dirs) -> str:
    chars = {chr(c) for c in range(0x20, 0x7f)}
    for d in dirs:
        for path in pathlib.Path(d).rglob("*"):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                chars.update(path.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u00a0"))


def cut(source: pathlib.Path, index: int, text: str, target: pathlib.Path) -> None:
    font = TTCollection(str(source)).fonts[index] if source.suffix == ".ttc" else TTFont(str(source))
    options = subset.Options()
    options.layout_features = ["*"]  # shaping needs them all: joining forms, marks, ligatures
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    font.save(str(target))


def main() -> int:
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    text = characters(sys.argv[2:])
    lines = []
    for family in FAMILIES:
        for bold in (False, True):
            face = find_face(family, bold)
            if face is None:
                print(f"pack_web_fonts: {family}{' Bold' if bold else ''} not found", file=sys.stderr)
                continue
            source, index = face
            weight = "bold" if bold else "regular"
            name = family.replace(" ", "") + f"-{weight}" + (".otf" if source.suffix in (".ttc", ".otf") else ".ttf")
            cut(source, index, text, out / name)
            lines.append(f"{family}\t{weight}\t/fonts/{name}\t0\n")
    (out / "fonts.tsv").write_text("".join(lines), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
