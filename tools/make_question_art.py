#!/usr/bin/python3
"""Draws the question art that neither the emoji font nor the clip-art collection has.

Writes tools/content/art/<name>.png (transparent, about 1000 px), each with its author and
title in the PNG text chunks, where make_questions.py reads the credit. Pieces cut from a
clip-art file also carry that file in "Source". Run it again after changing a drawing.
"""

import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw, PngImagePlugin

ROOT = Path(__file__).resolve().parent.parent
ART_DIR = ROOT / "tools" / "content" / "art"
CLIPART_DIR = Path("/usr/share/openclipart/png")
OWN_AUTHOR = "Trivia Trail"

SIZE = 1024  # drawn large and scaled down by make_pictures.py, which smooths the edges


def canvas():
    image = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def sputnik():
    """A polished sphere with four long antennae swept back."""
    image, draw = canvas()
    cx, cy, r = 380, 420, 170
    for i, (length, spread) in enumerate([(560, -0.42), (600, -0.16), (600, 0.12), (560, 0.38)]):
        angle = math.pi * 0.22 + spread
        x0, y0 = cx + r * 0.55 * math.cos(angle), cy + r * 0.55 * math.sin(angle)
        x1, y1 = x0 + length * math.cos(angle), y0 + length * math.sin(angle)
        draw.line([(x0, y0), (x1, y1)], fill=(96, 104, 116, 255), width=12)
        draw.ellipse([x1 - 9, y1 - 9, x1 + 9, y1 + 9], fill=(80, 88, 100, 255))
    # Shading: rings from the dark rim to a bright highlight up and to the left.
    steps = 60
    for step in range(steps):
        t = step / (steps - 1)
        radius = r * (1 - t * 0.85)
        ox, oy = cx - r * 0.35 * t, cy - r * 0.35 * t
        shade = int(120 + 125 * t)
        draw.ellipse([ox - radius, oy - radius, ox + radius, oy + radius],
                     fill=(shade, shade + 4, shade + 10, 255))
    draw.ellipse([cx - r, cy - r, cx + r, cy + r], outline=(70, 76, 86, 255), width=6)
    # The seam between the two half shells.
    draw.arc([cx - r, cy - r * 0.28, cx + r, cy + r * 0.28], 0, 180, fill=(90, 96, 108, 255), width=5)
    return image, "Sputnik 1", None


def wicket():
    """Three stumps with two bails, standing on a strip of grass."""
    image, draw = canvas()
    draw.rounded_rectangle([130, 860, 894, 930], radius=30, fill=(118, 178, 84, 255))
    wood, shadow, grain = (236, 205, 150, 255), (196, 160, 104, 255), (214, 182, 126, 255)
    xs = [372, 512, 652]
    for x in xs:
        draw.rounded_rectangle([x - 24, 190, x + 24, 880], radius=18, fill=wood)
        draw.rectangle([x + 8, 200, x + 24, 870], fill=shadow)
        draw.line([(x - 8, 230), (x - 8, 840)], fill=grain, width=4)
    for left, right in [(xs[0], xs[1]), (xs[1], xs[2])]:
        draw.rounded_rectangle([left - 14, 158, right + 14, 188], radius=14, fill=wood)
        draw.rounded_rectangle([left + 30, 150, right - 30, 196], radius=20, fill=wood)
        draw.line([(left + 30, 184), (right - 30, 184)], fill=shadow, width=6)
    return image, "Cricket wicket", None


def longship():
    """A Viking longship under a striped square sail, shields along its side."""
    image, draw = canvas()
    hull, dark = (146, 92, 52, 255), (104, 62, 32, 255)
    # Mast and sail first, so that the hull overlaps their feet.
    draw.rectangle([500, 150, 524, 640], fill=dark)
    draw.rectangle([380, 170, 644, 186], fill=dark)
    sail = [(392, 186), (632, 186), (660, 560), (364, 560)]
    draw.polygon(sail, fill=(244, 238, 226, 255))
    # Red stripes that widen with the sail towards its foot.
    for i in range(4):
        x0 = 392 + i * 60
        drift = 7 * (i - 1.5)
        draw.polygon([(x0, 186), (x0 + 30, 186), (x0 + 40 + drift, 560), (x0 - 2 + drift, 560)],
                     fill=(196, 48, 44, 255))
    draw.polygon(sail, outline=dark, width=6)
    # Hull: a shallow crescent rising to a curled prow and stern.
    top = [(140 + 7.44 * i, 640 + 36 * math.sin(math.pi * i / 100)) for i in range(101)]
    bottom = [(220 + 5.84 * i, 700 + 80 * math.sin(math.pi * i / 100)) for i in range(101)]
    draw.polygon(top + bottom[::-1], fill=hull)
    for k in range(1, 3):
        line = [(160 + 7.1 * i, 650 + 14 * k + (36 + 14 * k) * math.sin(math.pi * i / 100)) for i in range(101)]
        draw.line(line, fill=dark, width=5)
    for x, y, mirror in [(140, 640, -1), (884, 640, 1)]:
        neck = [(x, y), (x + mirror * 26, y - 120), (x + mirror * 10, y - 230), (x - mirror * 40, y - 262)]
        draw.line(neck, fill=hull, width=34, joint="curve")
        draw.ellipse([x - mirror * 40 - 30, y - 292, x - mirror * 40 + 30, y - 232], fill=hull)
        draw.ellipse([x - mirror * 40 - 8, y - 274, x - mirror * 40 + 8, y - 258], fill=(250, 220, 120, 255))
    colours = [(214, 170, 40, 255), (40, 92, 160, 255), (196, 48, 44, 255)]
    for i in range(8):
        sx = 250 + i * 75
        sy = 640 + 36 * math.sin(math.pi * (sx - 140) / 744) - 6
        draw.ellipse([sx - 32, sy - 32, sx + 32, sy + 32], fill=colours[i % 3], outline=dark, width=5)
        draw.ellipse([sx - 9, sy - 9, sx + 9, sy + 9], fill=(200, 200, 206, 255))
    # Waves under the keel.
    for row, y in enumerate([800, 850]):
        points = [(100 + 8 * i, y + 14 * math.sin(i / 4 + row)) for i in range(104)]
        draw.line(points, fill=(70, 140, 200, 255), width=14, joint="curve")
    return image, "Viking longship", None


def welsh_dragon():
    """The red dragon alone, cut out of a flag of Wales."""
    source = "signs_and_symbols/flags/europe/united_kingdom/uk_wales.png"
    flag = Image.open(CLIPART_DIR / source).convert("RGBA")
    pixels = flag.load()
    for y in range(flag.height):
        for x in range(flag.width):
            r, g, b, a = pixels[x, y]
            # Keep the red body and its dark outline; drop the white and green field.
            if not (r > 110 and g < 90 and b < 90) and not (r < 90 and g < 60 and b < 60 and a > 0):
                pixels[x, y] = (0, 0, 0, 0)
    box = flag.getchannel("A").getbbox()
    return flag.crop(box), "Red dragon of Wales", source


def goldfish():
    """A round orange goldfish with a long forked tail, swimming to the left."""
    image, draw = canvas()
    orange, deep, light = (246, 130, 24, 255), (214, 92, 10, 255), (255, 178, 74, 255)
    # The tail: two long lobes fanning out behind the body, with darker rays.
    for sign in (-1, 1):
        lobe = [(640, 500), (900, 500 + sign * 330), (960, 500 + sign * 250), (860, 500 + sign * 60)]
        draw.polygon(lobe, fill=light)
        for k in range(4):
            t = (k + 1) / 5
            draw.line([(660, 500), (900 + 60 * t, 500 + sign * (330 - 80 * t))], fill=orange, width=10)
    draw.polygon([(560, 270), (700, 250), (650, 380)], fill=deep)  # back fin
    draw.polygon([(470, 690), (560, 820), (600, 700)], fill=deep)  # belly fin
    draw.ellipse([170, 300, 720, 700], fill=orange)
    draw.ellipse([230, 360, 640, 560], fill=light)  # light on the flank
    for k in range(5):  # scales
        x = 360 + k * 60
        draw.arc([x - 40, 430, x + 40, 530], 300, 60, fill=deep, width=8)
    draw.polygon([(390, 540), (470, 640), (500, 560)], fill=deep)  # side fin
    draw.ellipse([250, 400, 330, 480], fill=(255, 255, 255, 255))
    draw.ellipse([268, 418, 318, 468], fill=(28, 28, 36, 255))
    draw.arc([176, 500, 236, 560], 100, 230, fill=deep, width=8)  # mouth
    return image, "Goldfish", None


def white_eagle():
    """A white eagle with a golden crown, beak and talons on a red shield, its wings raised and its
    head turned to its right, as heraldry draws it."""
    image, draw = canvas()
    red, white, gold, line = (212, 33, 61, 255), (250, 250, 250, 255), (245, 190, 40, 255), (170, 170, 180, 255)
    draw.rectangle([142, 60, 882, 560], fill=red)
    draw.ellipse([142, 160, 882, 980], fill=red)
    cx = 512

    def mirrored(points, sign):
        return [(cx + sign * x, y) for x, y in points]

    # Raised wings, their long flight feathers spread like fingers at the outer edge.
    wing = [(50, 400), (120, 220), (230, 150), (350, 130), (380, 190), (310, 215), (390, 270), (300, 290),
            (370, 350), (280, 365), (330, 430), (240, 430), (260, 500), (120, 470)]
    # The tail and the legs, spread, with golden talons.
    tail = [(40, 600), (120, 760), (50, 730), (0, 790)]
    for sign in (-1, 1):
        draw.polygon(mirrored(wing, sign), fill=white, outline=line)
        draw.polygon(mirrored(tail, sign), fill=white, outline=line)
        knee, foot = (cx + sign * 60, 560), (cx + sign * 170, 650)
        draw.line([knee, foot], fill=white, width=44)
        for t in range(3):
            draw.line([foot, (foot[0] + sign * (25 + 22 * t), foot[1] + 45 - 28 * t)], fill=gold, width=14)
    draw.ellipse([cx - 75, 330, cx + 75, 640], fill=white, outline=line, width=3)
    # The neck and the head in profile, looking right, with the hooked beak and the crown.
    draw.polygon([(cx - 40, 360), (cx - 10, 260), (cx + 50, 255), (cx + 45, 360)], fill=white)
    draw.ellipse([cx - 25, 205, cx + 75, 290], fill=white, outline=line, width=3)
    draw.polygon([(cx + 62, 232), (cx + 125, 240), (cx + 118, 272), (cx + 98, 262), (cx + 62, 268)], fill=gold)
    draw.ellipse([cx + 30, 228, cx + 48, 246], fill=(40, 30, 30, 255))
    draw.polygon([(cx - 15, 212), (cx - 25, 140), (cx + 5, 175), (cx + 25, 125), (cx + 45, 175),
                  (cx + 75, 140), (cx + 65, 212)], fill=gold)
    return image, "White eagle of Poland", None


def great_pyramid():
    """The Great Pyramid of Giza on the sand under a low sun: a lit face and a shaded one."""
    image, draw = canvas()
    draw.ellipse([640, 150, 820, 330], fill=(255, 196, 60, 255))
    draw.rounded_rectangle([40, 780, 984, 900], radius=50, fill=(230, 196, 120, 255))
    apex, left, right, front = (470, 170), (80, 820), (940, 820), (600, 860)
    draw.polygon([apex, left, front], fill=(224, 178, 96, 255))  # the lit face
    draw.polygon([apex, front, right], fill=(176, 128, 62, 255))  # the face in shade
    # Courses of stone across both faces.
    for k in range(1, 12):
        t = k / 12
        y_left, y_front, y_right = (apex[1] + (p[1] - apex[1]) * t for p in (left, front, right))
        x_left, x_front, x_right = (apex[0] + (p[0] - apex[0]) * t for p in (left, front, right))
        draw.line([(x_left, y_left), (x_front, y_front)], fill=(196, 150, 76, 255), width=5)
        draw.line([(x_front, y_front), (x_right, y_right)], fill=(150, 106, 48, 255), width=5)
    return image, "Great Pyramid of Giza", None


def emmental():
    """A wedge of Emmental cheese seen from the side, its faces full of round holes."""
    image, draw = canvas()
    top, side, hole, edge = (255, 228, 122, 255), (246, 202, 72, 255), (200, 146, 34, 255), (168, 118, 30, 255)
    apex_top, apex_bottom = (130, 520), (130, 760)
    back, front_top, front_bottom = (780, 300), (900, 430), (900, 720)
    draw.polygon([apex_top, back, front_top], fill=top, outline=edge, width=4)
    draw.polygon([apex_top, front_top, front_bottom, apex_bottom], fill=side, outline=edge, width=4)
    # Holes, the cheesemakers' "eyes": round on the upright face, flattened on the top.
    for x, y, r in [(300, 620, 45), (480, 560, 30), (560, 680, 38), (720, 560, 50), (820, 670, 28),
                    (390, 710, 22), (640, 610, 20)]:
        draw.ellipse([x - r, y - r, x + r, y + r], fill=hole)
        draw.arc([x - r, y - r, x + r, y + r], 200, 340, fill=edge, width=5)
    for x, y, rx, ry in [(620, 380, 40, 16), (760, 370, 30, 12), (450, 450, 28, 11)]:
        draw.ellipse([x - rx, y - ry, x + rx, y + ry], fill=hole)
    return image, "Wedge of Emmental cheese", None


ART = {
    "goldfish": goldfish,
    "great_pyramid": great_pyramid,
    "white_eagle": white_eagle,
    "sputnik": sputnik,
    "wicket": wicket,
    "longship": longship,
    "welsh_dragon": welsh_dragon,
    "emmental": emmental,
}


def main():
    ART_DIR.mkdir(parents=True, exist_ok=True)
    for name, draw in ART.items():
        image, title, source = draw()
        info = PngImagePlugin.PngInfo()
        info.add_text("Title", title)
        if source:
            original = Image.open(CLIPART_DIR / source).info
            info.add_text("Author", original["Author"].strip())
            info.add_text("Source", source)
            info.add_text("SourceTitle", original.get("Title", "").strip())
        else:
            info.add_text("Author", OWN_AUTHOR)
        image.save(ART_DIR / f"{name}.png", pnginfo=info, optimize=True)
    print(f"{len(ART)} drawings written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
