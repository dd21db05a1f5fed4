#!/usr/bin/python3
"""Builds the English question file and the picture table from tools/content.

Writes assets/Json_files/ENGLISH_questions.json, the served copy
content/Json_files/ENGLISH_questions.json and tools/content/pictures.tsv
(identity -> source art), which make_pictures.py turns into pictures.
"""

import json
import random
import sys
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True  # the content modules are plain data
ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools" / "content"))

import picture_questions  # noqa: E402
import text_questions  # noqa: E402
import truefalse_questions  # noqa: E402
import typed_questions  # noqa: E402

CLIPART_DIR = Path("/usr/share/openclipart/png")
PICTURE_URL = "http://127.0.0.1:8765/pictures/s1600/{}.jpg"

EMOJI_CREDIT = {
    "author": "Noto Color Emoji",
    "author_url": "https://github.com/googlefonts/noto-emoji",
    "licence": "SIL Open Font License 1.1",
    "licence_url": "https://openfontlicense.org",
}
CLIPART_LICENCE = {
    "licence": "Public Domain (CC0 1.0)",
    "licence_url": "https://creativecommons.org/publicdomain/zero/1.0/",
}

# Category name -> (questions, how answers are written).
CATEGORIES = [
    ("guessThePicture_JSON", picture_questions.QUESTIONS, "choice"),
    ("withoutPicture_JSON", text_questions.QUESTIONS, "choice"),
    ("trueFalse_JSON", truefalse_questions.QUESTIONS, "truefalse"),
    ("QA_JSON", typed_questions.QUESTIONS, "typed"),
]

GRID_ROWS = 3
GRID_COLUMNS = 10
MAX_TYPED_LETTERS = 20


def credit(art):
    if art.startswith("e:"):
        return dict(EMOJI_CREDIT)
    author = Image.open(CLIPART_DIR / art[2:]).info.get("Author", "").strip()
    if not author:
        raise ValueError(f"clip art without an author: {art}")
    return {"author": author, "author_url": "https://openclipart.org", **CLIPART_LICENCE}


def answers(identity, kind, answer):
    if kind == "choice":
        if len(answer) != 4 or len(set(answer)) != 4:
            raise ValueError(f"{identity}: needs four different answers")
        options = [{"answer": text, "correct": i == 0} for i, text in enumerate(answer)]
        random.Random(identity).shuffle(options)
        return options
    if kind == "truefalse":
        return [{"answer": "true" if answer else "false"}]
    check_typed(identity, answer)
    return [answer]


def grid_positions(answer):
    """Lays the answer out on the letter grid; returns the last cell used."""
    words = []
    word = ""
    for ch in answer:
        word += ch
        if ch == " ":
            words.append(word)
            word = ""
    words.append(word)
    p = 0
    for w in words:
        col = p % GRID_COLUMNS
        if col + len(w) - 1 > GRID_COLUMNS - 1:
            t = w.rstrip()
            if col + len(t) - 1 <= GRID_COLUMNS - 1:
                w = t
            elif len(t) <= GRID_COLUMNS - 1:
                p = p - col + GRID_COLUMNS
            else:
                if col == GRID_COLUMNS - 1:
                    p = p - col + GRID_COLUMNS
                    col = 0
                cut = GRID_COLUMNS - 1 - col
                w = w[:cut] + "-" + w[cut:]
                if len(w) - (cut + 1) >= GRID_COLUMNS:
                    cut2 = 2 * GRID_COLUMNS - 1 - col
                    w = w[:cut2] + "-" + w[cut2:]
        p += len(w)
    return p - 1


def check_typed(identity, answer):
    if answer != " ".join(answer.split()):
        raise ValueError(f"{identity}: stray spaces in {answer!r}")
    if not all("A" <= ch <= "Z" or ch == " " for ch in answer):
        raise ValueError(f"{identity}: {answer!r} is not plain capital letters")
    if len(answer.replace(" ", "")) > MAX_TYPED_LETTERS:
        raise ValueError(f"{identity}: {answer!r} has too many letters for the keyboard")
    if grid_positions(answer) >= GRID_ROWS * GRID_COLUMNS:
        raise ValueError(f"{identity}: {answer!r} does not fit the letter grid")


def interleave(entries):
    """Orders one difficulty level so that the kinds are spread evenly."""
    by_kind = {}
    for entry in entries:
        by_kind.setdefault(entry["category"], []).append(entry)
    placed = {kind: 0 for kind in by_kind}
    order = []
    while len(order) < len(entries):
        last = order[-1]["category"] if order else None
        candidates = [k for k in by_kind if placed[k] < len(by_kind[k])]
        candidates.sort(key=lambda k: ((placed[k] + 0.5) / len(by_kind[k]), k == last))
        kind = candidates[0]
        order.append(by_kind[kind][placed[kind]])
        placed[kind] += 1
    return order


# Questions whose text or correct answer share one of these words are kept apart in play.
TOPICS = [
    "amazon", "norway", "oslo", "liberty", "new york", "japan", "tokyo", "fuji", "koala", "everest",
    "mauna kea", "penguin", "camel", "owl", "bee", "honey", "whale", "moon", "saturn", "jupiter",
    "mars", "planet", "australia", "canberra", "uluru", "kangaroo", "ireland", "dublin", "france",
    "paris", "italy", "italian", "greek", "greece", "athens", "olympi", "egypt", "nile", "composer",
    "wrote", "painted", "flag", "capital", "elephant", "snake", "cobra", "frog", "swan", "sun",
    "star", "chess", "tennis", "wall", "volcano", "etna", "carbon", "light", "sound", "heart",
    "blood", "bone", "tooth", "teeth", "brain", "hydrogen", "oxygen", "gold", "spider", "shark",
    "dolphin", "lion", "wolf", "south america", "africa", "russia", "china", "mexico", "spain",
    "united states", "ocean", "river", "desert", "island", "year", "first", "scientist",
]
TOPIC_GAP = 6


def topics(question, answer):
    correct = answer[0] if isinstance(answer, list) else str(answer)
    text = f" {question} {correct} ".lower()
    return {topic for topic in TOPICS if topic in text}


def separate_topics(order):
    """Reorders a level so that questions on the same topic are not played close together."""
    pending = list(order)
    placed = []
    while pending:
        recent = set().union(*(e["topics"] for e in placed[-TOPIC_GAP:]))
        pick = next((e for e in pending if not e["topics"] & recent), pending[0])
        pending.remove(pick)
        placed.append(pick)
    return placed


def build():
    document = {"schedule": []}
    entries = []
    for category, questions, kind in CATEGORIES:
        members = {}
        for number, (art, difficulty, text, answer, fun_fact) in enumerate(questions, start=1):
            identity = f"{category}_ID_{number}"
            if difficulty not in (1, 2, 3):
                raise ValueError(f"{identity}: difficulty {difficulty}")
            members[str(number)] = {
                "question": text,
                "answers": answers(identity, kind, answer),
                "link_to_picture": PICTURE_URL.format(identity),
                "fun_fact": fun_fact,
                "difficulty": difficulty,
                **credit(art),
                "verzija_slike": 1,
            }
            entries.append({"identity": identity, "category": category, "difficulty": difficulty,
                            "art": art, "topics": topics(text, answer)})
        document[category] = members

    for level in (1, 2, 3):
        # Spread each kind's questions over the level instead of playing them in file order.
        level_entries = [e for e in entries if e["difficulty"] == level]
        random.Random(level).shuffle(level_entries)
        document["schedule"].extend(e["identity"] for e in separate_topics(interleave(level_entries)))

    text = json.dumps(document, ensure_ascii=False, indent=2) + "\n"
    for target in (ROOT / "assets" / "Json_files", ROOT / "content" / "Json_files"):
        target.mkdir(parents=True, exist_ok=True)
        (target / "ENGLISH_questions.json").write_text(text, encoding="utf-8")

    table = "".join(f"{e['identity']}\t{e['art']}\n" for e in entries)
    (ROOT / "tools" / "content" / "pictures.tsv").write_text(table, encoding="utf-8")
    return document


if __name__ == "__main__":
    built = build()
    print(f"{len(built['schedule'])} questions written")
