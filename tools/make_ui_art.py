#!/usr/bin/python3
"""Draws the interface artwork of Trivia Trail into assets/ui.

Icons are white on transparent so that a scene tints them with the theme's colours; the
background and the logos carry their own colours; each language's logo spells the
game's name of its interface document. Shapes are drawn four times larger and
scaled down, which smooths their edges.
"""

import math
import os
import sys
from xml.etree import ElementTree

from PIL import Image, ImageDraw, ImageFilter, ImageFont

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "ui")
SS = 4  # supersampling
WHITE = (255, 255, 255, 255)
BOLD_FONT = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"


def canvas(size):
    return Image.new("RGBA", (size * SS, size * SS), (255, 255, 255, 0))


def save(image, name, size=None):
    if size:
        image = image.resize((size, size), Image.LANCZOS)
    image.save(os.path.join(OUT, name), optimize=True)


def heart(size=128):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    points = []
    for i in range(360):
        t = math.radians(i)
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((s / 2 + x * s / 36, s * 0.44 - y * s / 36))
    d.polygon(points, fill=WHITE)
    save(im, "heart.png", size)


def star(size=128, name="star.png"):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    points = []
    for i in range(10):
        r = s * (0.48 if i % 2 == 0 else 0.2)
        a = math.radians(-90 + i * 36)
        points.append((s / 2 + r * math.cos(a), s * 0.53 + r * math.sin(a)))
    d.polygon(points, fill=WHITE)
    save(im, name, size)


def disc(size=256):
    im = canvas(size)
    ImageDraw.Draw(im).ellipse((0, 0, size * SS - 1, size * SS - 1), fill=WHITE)
    save(im, "disc.png", size)


def ring(size=256, width=0.14):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    d.ellipse((0, 0, s - 1, s - 1), fill=WHITE)
    inset = s * width
    d.ellipse((inset, inset, s - inset, s - inset), fill=(255, 255, 255, 0))
    save(im, "timer_ring.png", size)


def coin(size=128):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    d.ellipse((0, 0, s - 1, s - 1), fill=WHITE)
    inset = s * 0.12
    d.ellipse((inset, inset, s - inset, s - inset), outline=(255, 255, 255, 110), width=int(s * 0.05))
    font = ImageFont.truetype(BOLD_FONT, int(s * 0.5))
    d.text((s / 2, s / 2), "$", font=font, fill=(255, 255, 255, 120), anchor="mm")
    save(im, "coin.png", size)


def check(size=128):
    im = canvas(size)
    s = size * SS
    ImageDraw.Draw(im).line([(s * 0.18, s * 0.52), (s * 0.42, s * 0.76), (s * 0.84, s * 0.26)], fill=WHITE,
                            width=int(s * 0.14), joint="curve")
    save(im, "check.png", size)


def cross(size=128):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    w = int(s * 0.14)
    d.line([(s * 0.22, s * 0.22), (s * 0.78, s * 0.78)], fill=WHITE, width=w)
    d.line([(s * 0.78, s * 0.22), (s * 0.22, s * 0.78)], fill=WHITE, width=w)
    save(im, "cross.png", size)


def bulb(size=128):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    d.ellipse((s * 0.2, s * 0.06, s * 0.8, s * 0.66), fill=WHITE)
    d.rectangle((s * 0.36, s * 0.55, s * 0.64, s * 0.78), fill=WHITE)
    d.rounded_rectangle((s * 0.36, s * 0.8, s * 0.64, s * 0.94), radius=s * 0.05, fill=WHITE)
    save(im, "hint.png", size)


def back_arrow(size=128):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    w = int(s * 0.13)
    d.line([(s * 0.58, s * 0.2), (s * 0.28, s * 0.5), (s * 0.58, s * 0.8)], fill=WHITE, width=w, joint="curve")
    d.line([(s * 0.3, s * 0.5), (s * 0.82, s * 0.5)], fill=WHITE, width=w)
    save(im, "back.png", size)


def gear(size=128):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    c = s / 2
    points = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = s * (0.47 if (i % 4) in (1, 2) else 0.36)
        points.append((c + r * math.cos(a), c + r * math.sin(a)))
    d.polygon(points, fill=WHITE)
    r = s * 0.15
    d.ellipse((c - r, c - r, c + r, c + r), fill=(255, 255, 255, 0))
    save(im, "settings.png", size)


def speaker(size=128, on=True):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    d.polygon([(s * 0.12, s * 0.38), (s * 0.3, s * 0.38), (s * 0.52, s * 0.18), (s * 0.52, s * 0.82),
               (s * 0.3, s * 0.62), (s * 0.12, s * 0.62)], fill=WHITE)
    w = int(s * 0.07)
    if on:
        for r in (0.18, 0.32):
            d.arc((s * (0.5 - r), s * (0.5 - r), s * (0.5 + r), s * (0.5 + r)), -50, 50, fill=WHITE, width=w)
            d.arc((s * (0.5 - r) + s * 0.08, s * (0.5 - r), s * (0.5 + r) + s * 0.08, s * (0.5 + r)), -50, 50,
                  fill=WHITE, width=w)
    else:
        d.line([(s * 0.62, s * 0.36), (s * 0.9, s * 0.64)], fill=WHITE, width=w)
        d.line([(s * 0.9, s * 0.36), (s * 0.62, s * 0.64)], fill=WHITE, width=w)
    save(im, "sound_on.png" if on else "sound_off.png", size)


def share(size=128):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    nodes = [(0.72, 0.22), (0.28, 0.5), (0.72, 0.78)]
    w = int(s * 0.07)
    d.line([(s * nodes[0][0], s * nodes[0][1]), (s * nodes[1][0], s * nodes[1][1]),
            (s * nodes[2][0], s * nodes[2][1])], fill=WHITE, width=w)
    r = s * 0.13
    for x, y in nodes:
        d.ellipse((s * x - r, s * y - r, s * x + r, s * y + r), fill=WHITE)
    save(im, "share.png", size)


def background(width=270, height=480):
    # a sky gradient with soft light bubbles; scaled up smoothly by the renderer
    top, bottom = (96, 170, 255), (36, 99, 214)
    im = Image.new("RGBA", (width, height))
    px = im.load()
    for y in range(height):
        t = y / (height - 1)
        row = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        for x in range(width):
            px[x, y] = row
    glow = Image.new("RGBA", (width, height), (255, 255, 255, 0))
    d = ImageDraw.Draw(glow)
    for cx, cy, r, a in [(40, 60, 46, 34), (230, 130, 70, 26), (70, 330, 58, 22), (220, 420, 40, 30),
                         (150, 250, 24, 28)]:
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(255, 255, 255, a))
    glow = glow.filter(ImageFilter.GaussianBlur(3))
    im = Image.alpha_composite(im, glow)
    im.convert("RGB").save(os.path.join(OUT, "background.png"), optimize=True)


INTERFACE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Localization", "Interface")
NOTO = "/usr/share/fonts/truetype/noto/"
CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
# The face of the Noto CJK collection each language's lettering is drawn in.
CJK_FACES = {"JAPANESE": 0, "KOREAN": 1, "CHINESE": 2}


def quiz_name(language):
    # Text 0 of the language's interface document: the game's name.
    root = ElementTree.parse(os.path.join(INTERFACE, language + ".xml")).getroot()
    return root[0].text.strip()


def logo_font(language, name, size):
    if language in CJK_FACES:
        return ImageFont.truetype(CJK_BOLD, size, index=CJK_FACES[language])
    if any("\u0600" <= ch <= "\u06ff" for ch in name):
        return ImageFont.truetype(NOTO + "NotoSansArabic-Bold.ttf", size, layout_engine=ImageFont.Layout.RAQM)
    if any("\u0e00" <= ch <= "\u0e7f" for ch in name):
        return ImageFont.truetype(NOTO + "NotoSansThai-Bold.ttf", size, layout_engine=ImageFont.Layout.RAQM)
    return ImageFont.truetype(BOLD_FONT, size)


def logo_lines(name):
    # Two lines split at the space nearest the middle; a name without spaces splits between two
    # characters (Chinese, Japanese), except Thai, whose words have no space to split at.
    spaces = [i for i, ch in enumerate(name) if ch == " "]
    if spaces:
        cut = min(spaces, key=lambda i: abs(2 * i - len(name)))
        return [name[:cut], name[cut + 1:]]
    if any("\u0e00" <= ch <= "\u0e7f" for ch in name):
        return [name]
    cut = (len(name) + 1) // 2
    return [name[:cut], name[cut:]]


def logo(language, width=900, height=360):
    # The game's name in the language's own letters, on two lines where it splits, with a dotted
    # trail under it, in the palette's yellow and white.
    s = SS // 2
    im = Image.new("RGBA", (width * s, height * s), (0, 0, 0, 0))
    name = quiz_name(language)
    lines = logo_lines(name)
    rows = [0.3, 0.68] if len(lines) == 2 else [0.46]
    colours = [(255, 210, 63, 255), (255, 255, 255, 255)]
    stroke = int(9 * s)
    # One size for both lines: the largest at which the longer line fits the width and a row.
    size = int(150 * s)
    while size > 20:
        font = logo_font(language, name, size)
        boxes = [font.getbbox(text, stroke_width=stroke) for text in lines]
        if all(b[2] - b[0] <= im.width * 0.94 and b[3] - b[1] <= im.height * (0.82 / len(lines)) for b in boxes):
            break
        size -= 4 * s
    placed = [(text, colours[i], rows[i]) for i, text in enumerate(lines)]
    shadow = Image.new("RGBA", im.size, (0, 0, 0, 0))
    sd = ImageDraw.Draw(shadow)
    for text, _, y in placed:
        sd.text((im.width / 2 + 6 * s, im.height * y + 10 * s), text, font=font, fill=(13, 40, 110, 150), anchor="mm")
    shadow = shadow.filter(ImageFilter.GaussianBlur(6 * s))
    im = Image.alpha_composite(im, shadow)
    d = ImageDraw.Draw(im)
    for text, colour, y in placed:
        d.text((im.width / 2, im.height * y), text, font=font, fill=colour, anchor="mm",
               stroke_width=stroke, stroke_fill=(29, 42, 68, 255))
    # the trail: dots growing towards a star
    for i in range(7):
        x = im.width * (0.12 + i * 0.1)
        y = im.height * 0.93 - math.sin(i / 6 * math.pi) * 14 * s
        r = (5 + i * 1.5) * s
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 210, 63, 255), outline=(29, 42, 68, 255), width=2 * s)
    im = im.resize((width, height), Image.LANCZOS)
    os.makedirs(os.path.join(OUT, "logos"), exist_ok=True)
    im.save(os.path.join(OUT, "logos", language + ".png"), optimize=True)


def logos():
    # One logo for every language that has an interface document, drawn from its name.
    for file in sorted(os.listdir(INTERFACE)):
        if file.endswith(".xml"):
            logo(file[:-4])


# The wheel of fortune's face: eight sectors of light colours, the first clockwise from the top,
# on a deep blue rim with a hub. Its labels are texts of the scene.
WHEEL_COLOURS = [(255, 210, 63, 255), (255, 255, 255, 255), (154, 215, 255, 255), (255, 179, 193, 255)]


def wheel(size=1024):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    rim = s * 0.045
    d.ellipse((0, 0, s - 1, s - 1), fill=(31, 79, 184, 255))
    box = (rim, rim, s - rim, s - rim)
    for k in range(8):
        start = -90 + 45 * k  # degrees from three o'clock, clockwise on screen
        d.pieslice(box, start, start + 45, fill=WHEEL_COLOURS[k % len(WHEEL_COLOURS)])
    centre = s / 2
    radius = s / 2 - rim
    for k in range(8):
        a = math.radians(-90 + 45 * k)
        d.line((centre, centre, centre + radius * math.cos(a), centre + radius * math.sin(a)),
               fill=(29, 42, 68, 255), width=int(s * 0.008))
    hub = s * 0.09
    d.ellipse((centre - hub, centre - hub, centre + hub, centre + hub), fill=(31, 79, 184, 255))
    d.ellipse((centre - hub * 0.55, centre - hub * 0.55, centre + hub * 0.55, centre + hub * 0.55),
              fill=(255, 210, 63, 255))
    save(im, "wheel.png", size)


# The pointer over the wheel's top: a triangle pointing down, white to be tinted.
def pointer(size=128):
    im = canvas(size)
    d = ImageDraw.Draw(im)
    s = size * SS
    d.polygon([(s * 0.12, s * 0.1), (s * 0.88, s * 0.1), (s * 0.5, s * 0.95)], fill=WHITE)
    save(im, "pointer.png", size)


def main():
    os.makedirs(OUT, exist_ok=True)
    heart()
    star()
    disc()
    ring()
    coin()
    check()
    cross()
    bulb()
    back_arrow()
    gear()
    speaker(on=True)
    speaker(on=False)
    share()
    background()
    logos()
    wheel()
    pointer()
    return 0


if __name__ == "__main__":
    sys.exit(main())
