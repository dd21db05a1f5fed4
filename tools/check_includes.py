#!/usr/bin/env python3
"""Fails when a source file includes a header from a higher floor of src/.

Floors, lowest first; the folders of one floor may include each other:
platform, foundation, questions, ui, quiz/economy/ads/social, shell, scenes, app and web (the runners).
"""
import pathlib
import re
import sys

FLOORS = [["platform"], ["foundation"], ["questions"], ["ui"], ["quiz", "economy", "ads", "social"],
          ["shell"], ["scenes"], ["app", "web"]]
FLOOR_OF = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def faults(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in FLOOR_OF:
            yield f"{path}: the folder {folder}/ stands on no floor"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target not in FLOOR_OF:
                yield f"{path}:{number}: includes from {target}/, which stands on no floor"
            elif FLOOR_OF[target] > FLOOR_OF[folder]:
                yield f"{path}:{number}: {folder}/ includes {target}/, a higher floor"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    found = list(faults(src))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
