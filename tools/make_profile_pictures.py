#!/usr/bin/python3
"""Draws the accounts of the local profile service into content/profiles, and the settings'
profile placeholder into assets/ui.

Each account is <id>.json (its identifier and name) and <id>.png, a 120x120 avatar: a head and
shoulders in the account's colours. Shapes are drawn four times larger and scaled down.
"""

import json
import os

from PIL import Image, ImageDraw

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PROFILES = os.path.join(ROOT, "content", "profiles")
UI = os.path.join(ROOT, "assets", "ui")
SIDE = 120
SS = 4

# Identifier, name, background, skin, shirt.
ACCOUNTS = [
    ("10001", "Mira Castellanos", (255, 182, 39), (241, 194, 160), (36, 99, 214)),
    ("10002", "Tomas Okafor", (46, 194, 126), (141, 85, 54), (194, 65, 63)),
    ("10003", "Yuki Arendt", (123, 68, 201), (250, 215, 185), (255, 210, 63)),
]


def avatar(background, skin, shirt):
    s = SIDE * SS
    im = Image.new("RGBA", (s, s), background + (255,))
    d = ImageDraw.Draw(im)
    d.ellipse((s * 0.18, s * 0.66, s * 0.82, s * 1.25), fill=shirt + (255,))
    d.ellipse((s * 0.32, s * 0.18, s * 0.68, s * 0.60), fill=skin + (255,))
    return im.resize((SIDE, SIDE), Image.LANCZOS)


def main():
    os.makedirs(PROFILES, exist_ok=True)
    for identifier, name, background, skin, shirt in ACCOUNTS:
        avatar(background, skin, shirt).save(os.path.join(PROFILES, identifier + ".png"), optimize=True)
        with open(os.path.join(PROFILES, identifier + ".json"), "w", encoding="utf-8") as out:
            json.dump({"id": identifier, "name": name}, out, ensure_ascii=False)
            out.write("\n")
    avatar((223, 230, 242), (184, 196, 214), (184, 196, 214)).save(
        os.path.join(UI, "profile_placeholder.png"), optimize=True)


if __name__ == "__main__":
    main()
