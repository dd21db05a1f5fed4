#!/usr/bin/python3
"""Writes the desktop's house ads into content/ads/: the list (ads.json), a picture and an icon for
each ad, and the network's ad marker. The ads are for made-up games and apps of our own studio;
every picture is drawn here from shapes.

Run from anywhere: /usr/bin/python3 tools/make_house_ads.py
"""
import json
import math
import pathlib
import random

from PIL import Image, ImageDraw, ImageFont

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "ads"
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
HOME = "https://www.example.com/trivia-trail/studio/"

ADS = [
    {
        "id": "lantern_lake",
        "headline": "Lantern Lake",
        "body": "Light the floating lanterns and guide the fireflies home. "
        "A calm puzzle game with 200 levels and no timers.",
        "callToAction": "PLAY FREE",
        "colors": ((23, 42, 94), (255, 196, 87)),
        "value": 1200,
        "icon": True,
    },
    {
        "id": "star_sprout",
        "headline": "Star Sprout",
        "body": "Plant seeds that grow into constellations. Water them every day "
        "and watch your sky garden bloom.",
        "callToAction": "INSTALL",
        "colors": ((24, 110, 72), (255, 236, 140)),
        "value": 900,
        "icon": True,
    },
    {
        "id": "word_wagon",
        "headline": "Word Wagon",
        "body": "Load the wagon with words before the train leaves. Quick rounds "
        "for the bus, long journeys for the weekend.",
        "callToAction": "GET IT",
        "colors": ((150, 48, 45), (255, 220, 200)),
        "value": 1500,
        "icon": True,
    },
    {
        "id": "pocket_planets",
        "headline": "Pocket Planets",
        "body": "Point your phone at the night sky and learn the name of every "
        "planet you can see.",
        "callToAction": "LEARN MORE",
        "colors": ((36, 24, 80), (180, 160, 255)),
        "value": 700,
        "icon": False,  # an ad without an icon
    },
]


def gradient(size, top, bottom):
    image = Image.new("RGB", size)
    draw = ImageDraw.Draw(image)
    for y in range(size[1]):
        t = y / max(1, size[1] - 1)
        draw.line([(0, y), (size[0], y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    return image


def scene(ad, size):
    dark, light = ad["colors"]
    deep = tuple(max(0, c - 20) for c in dark)
    image = gradient(size, deep, tuple(min(255, c + 60) for c in dark))
    draw = ImageDraw.Draw(image)
    rng = random.Random(ad["id"])
    w, h = size
    for _ in range(60):  # sparkles
        x, y, r = rng.randrange(w), rng.randrange(h), rng.choice((2, 3, 4))
        draw.ellipse([x - r, y - r, x + r, y + r], fill=light)
    for i in range(5):  # the ad's motif: glowing discs in a row
        cx = w * (i + 1) / 6
        cy = h * (0.55 + 0.12 * math.sin(i * 1.3))
        r = h * (0.08 + 0.02 * (i % 2))
        for k in range(6, 0, -1):
            glow = tuple(int(d + (l - d) * ((7 - k) / 6) ** 0.7) for d, l in zip(dark, light))
            draw.ellipse([cx - r * k / 3, cy - r * k / 3, cx + r * k / 3, cy + r * k / 3], fill=glow)
    draw.rectangle([0, int(h * 0.8), w, h], fill=deep)
    font = ImageFont.truetype(BOLD, int(h * 0.12))
    draw.text((w / 2, h * 0.2), ad["headline"], font=font, fill=light, anchor="mm")
    return image


def icon(ad, side):
    dark, light = ad["colors"]
    image = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([0, 0, side - 1, side - 1], radius=side // 5, fill=dark)
    draw.ellipse([side * 0.2, side * 0.2, side * 0.8, side * 0.8], fill=light)
    font = ImageFont.truetype(BOLD, side // 3)
    draw.text((side / 2, side / 2), ad["headline"][0], font=font, fill=dark, anchor="mm")
    return image


def marker():
    image = Image.new("RGBA", (140, 70), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([0, 0, 139, 69], radius=35, fill=(255, 255, 255, 235))
    draw.ellipse([14, 17, 50, 53], outline=(29, 42, 68), width=4)
    draw.rectangle([30, 31, 34, 45], fill=(29, 42, 68))
    draw.ellipse([29, 22, 35, 28], fill=(29, 42, 68))
    draw.text((92, 35), "AD", font=ImageFont.truetype(BOLD, 34), fill=(29, 42, 68), anchor="mm")
    return image


def main():
    (OUT / "pictures").mkdir(parents=True, exist_ok=True)
    entries = []
    for ad in ADS:
        scene(ad, (1200, 675)).save(OUT / "pictures" / f"{ad['id']}.png", optimize=True)
        entry = {k: ad[k] for k in ("headline", "body", "callToAction")}
        entry["image"] = f"pictures/{ad['id']}.png"
        if ad["icon"]:
            icon(ad, 256).save(OUT / "pictures" / f"{ad['id']}_icon.png", optimize=True)
            entry["icon"] = f"pictures/{ad['id']}_icon.png"
        entry["link"] = HOME + ad["id"].replace("_", "-")
        entry["value"] = ad["value"]
        entries.append(entry)
    marker().save(OUT / "marker.png", optimize=True)
    with open(OUT / "ads.json", "w", encoding="utf-8") as out:
        json.dump({"marker": "marker.png", "ads": entries}, out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main()
