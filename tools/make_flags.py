#!/usr/bin/python3
"""Draws the flag of each game language from the Noto Color Emoji font into assets/ui/flags/."""
import os

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
FLAGS = {
    "ENGLISH": "GB", "FRENCH": "FR", "SPANISH": "ES", "RUSSIAN": "RU", "PORTUGUESE": "PT",
    "GERMAN": "DE", "ARABIC": "SA", "ITALIAN": "IT", "THAI": "TH", "POLISH": "PL",
    "SERBIAN": "RS", "CROATIAN": "HR", "CHINESE": "CN", "BULGARIAN": "BG", "TURKISH": "TR",
    "KOREAN": "KR", "JAPANESE": "JP",
}


def regional_indicators(country):
    return "".join(chr(0x1F1E6 + ord(letter) - ord("A")) for letter in country)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = os.path.join(root, "assets", "ui", "flags")
    os.makedirs(out, exist_ok=True)
    font = ImageFont.truetype(FONT, 109)
    for language, country in FLAGS.items():
        glyph = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
        ImageDraw.Draw(glyph).text((0, 0), regional_indicators(country), font=font, embedded_color=True)
        glyph.crop(glyph.getbbox()).save(os.path.join(out, language + ".png"))
    print(f"{len(FLAGS)} flags written to {out}")


if __name__ == "__main__":
    main()
