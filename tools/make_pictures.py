#!/usr/bin/python3
"""Makes the question pictures from tools/content/pictures.tsv.

Each row names a picture and its source art: a question identity for the picture every
language shows, or <LANGUAGE>/<identity> for the picture of a question that a translation
replaced with one the shared picture does not fit. The art is "e:<emoji>" for a glyph of
the Noto Color Emoji font, "c:<path>" for a file of the openclipart PNG collection, "a:<file>"
for a drawing of tools/content/art.
Every picture is a 512x512 JPEG on a plain light background, written to
assets/LocalQuestionImages/<identity>.jpg (packed with the app) and
content/pictures/s512/<identity>.jpg (served for download).
"""

import hashlib
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "tools" / "content" / "pictures.tsv"
TARGETS = [ROOT / "assets" / "LocalQuestionImages", ROOT / "content" / "pictures" / "s512"]
CLIPART_DIR = Path("/usr/share/openclipart/png")
ART_DIR = ROOT / "tools" / "content" / "art"
EMOJI_FONT = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
EMOJI_SIZE = 109  # the only size the colour bitmaps come in

SIZE = 512
ART_BOX = 430
BACKGROUNDS = [
    (238, 244, 252), (252, 243, 232), (236, 248, 238), (248, 238, 248),
    (252, 250, 232), (234, 246, 248), (246, 240, 234), (240, 240, 250),
]


def emoji_art(text, font):
    canvas = Image.new("RGBA", (EMOJI_SIZE * 4, EMOJI_SIZE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((EMOJI_SIZE // 2, EMOJI_SIZE // 4), text, font=font, embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        raise ValueError(f"the emoji font has no glyph for {text!r}")
    art = canvas.crop(box)
    if art.width > EMOJI_SIZE * 1.6:
        raise ValueError(f"{text!r} is drawn as more than one glyph")
    return art


def file_art(path):
    art = Image.open(path).convert("RGBA")
    box = art.getchannel("A").getbbox()
    return art.crop(box) if box else art


def compose(art, identity):
    scale = ART_BOX / max(art.width, art.height)
    art = art.resize((max(1, round(art.width * scale)), max(1, round(art.height * scale))), Image.LANCZOS)
    shade = BACKGROUNDS[int(hashlib.md5(identity.encode()).hexdigest(), 16) % len(BACKGROUNDS)]
    picture = Image.new("RGBA", (SIZE, SIZE), shade + (255,))
    picture.alpha_composite(art, ((SIZE - art.width) // 2, (SIZE - art.height) // 2))
    return picture.convert("RGB")


def main(only):
    font = ImageFont.truetype(str(EMOJI_FONT), EMOJI_SIZE)
    for target in TARGETS:
        target.mkdir(parents=True, exist_ok=True)
    count = 0
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        identity, source = line.split("\t")
        if only and identity not in only:
            continue
        kind, name = source[:2], source[2:]
        if kind == "e:":
            art = emoji_art(name, font)
        else:
            art = file_art((CLIPART_DIR if kind == "c:" else ART_DIR) / name)
        picture = compose(art, identity)
        for target in TARGETS:
            path = target / f"{identity}.jpg"
            path.parent.mkdir(parents=True, exist_ok=True)
            picture.save(path, "JPEG", quality=88, optimize=True)
        count += 1
    print(f"{count} pictures written")
    return 0


if __name__ == "__main__":
    # Identities on the command line make only those pictures; none makes them all.
    sys.exit(main(set(sys.argv[1:])))
