#!/usr/bin/python3
"""Builds the question files and the picture table from tools/content.

Writes assets/Json_files/ENGLISH_questions.json and the served copy in content/Json_files/,
the same pair for every translation tools/content/translations/<LANGUAGE>.json (format in the
README there), and tools/content/pictures.tsv (identity -> source art, and
<LANGUAGE>/<identity> -> source art for a translation's own picture), which make_pictures.py turns
into pictures. With --template, prints the English texts in the translation format.
"""

import argparse
import difflib
import html
import itertools
import json
import random
import re
import sys
import unicodedata
import urllib.parse
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

sys.dont_write_bytecode = True  # the content modules are plain data
ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools" / "content"))

import picture_questions  # noqa: E402
import text_questions  # noqa: E402
import truefalse_questions  # noqa: E402
import typed_questions  # noqa: E402

CLIPART_DIR = Path("/usr/share/openclipart/png")
ART_DIR = ROOT / "tools" / "content" / "art"
TRANSLATIONS_DIR = ROOT / "tools" / "content" / "translations"
TARGETS = [ROOT / "assets" / "Json_files", ROOT / "content" / "Json_files"]
# The collection's files carry a title but no item number, so a credit links to a search for it.
CLIPART_SEARCH_URL = "https://openclipart.org/search/?query={}"
OWN_ART_AUTHOR = "Trivia Trail"
SERIES = ROOT / "tools" / "content" / "series.txt"
INTERFACE_DIR = ROOT / "assets" / "Localization" / "Interface"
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
THAI_SARA_AM = "\u0e33"  # a spacing vowel that stays with its consonant


def clip_art_text(text):
    """A text of a clip-art file's metadata as it was meant: some carry HTML entities of UTF-8
    read as Latin-1 ("Josu&Atilde;&copy;" for "Josué")."""
    text = html.unescape(text).strip()
    try:
        return text.encode("latin-1").decode("utf-8")
    except (UnicodeEncodeError, UnicodeDecodeError):
        return text


def clipart_credit(info, title_key, art):
    author = clip_art_text(info.get("Author", ""))
    title = clip_art_text(info.get(title_key, ""))
    if not author or not title:
        raise ValueError(f"clip art without an author or a title: {art}")
    url = CLIPART_SEARCH_URL.format(urllib.parse.quote_plus(title))
    return {"author": author, "author_url": url, **CLIPART_LICENCE}


def credit(art):
    kind, name = art[:2], art[2:]
    if kind == "e:":
        return dict(EMOJI_CREDIT)
    if kind == "c:":
        return clipart_credit(Image.open(CLIPART_DIR / name).info, "Title", art)
    if kind == "a:":
        info = Image.open(ART_DIR / name).info
        if "Source" in info:  # cut from a clip-art file
            return clipart_credit(info, "SourceTitle", art)
        if info.get("Author") != OWN_ART_AUTHOR:
            raise ValueError(f"drawing without its author: {art}")
        return {"author": OWN_ART_AUTHOR, "author_url": "", **CLIPART_LICENCE}
    raise ValueError(f"unknown kind of art: {art}")


def answers(identity, kind, answer, english=True):
    if kind == "choice":
        if len(answer) != 4 or len(set(answer)) != 4:
            raise ValueError(f"{identity}: needs four different answers")
        options = [{"answer": text, "correct": i == 0} for i, text in enumerate(answer)]
        random.Random(identity).shuffle(options)
        return options
    if kind == "truefalse":
        return [{"answer": "true" if answer else "false"}]
    if english:  # a translation's typed answers are checked against its own letters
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


def letter_clusters(text):
    """The letters of a typed answer as its keys show them: a letter with its marks (Thai vowel
    and tone marks, combining accents) is one key."""
    clusters = []
    for ch in unicodedata.normalize("NFC", text):
        if clusters and (unicodedata.category(ch) in ("Mn", "Mc", "Me") or ch == THAI_SARA_AM):
            clusters[-1] += ch
        else:
            clusters.append(ch)
    return clusters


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


def separate_topics(order, before=()):
    """Reorders questions so that those on the same topic are not played close together, also
    after the questions `before` them."""
    pending = list(order)
    placed = list(before)[-TOPIC_GAP:]
    while pending:
        recent = set().union(*(e["topics"] for e in placed[-TOPIC_GAP:]))
        pick = next((e for e in pending if not e["topics"] & recent), pending[0])
        pending.remove(pick)
        placed.append(pick)
    return placed[len(list(before)[-TOPIC_GAP:]):]


# Texts this alike ask the same thing when their answers are the same too; statements this alike
# repeat one another whatever their truth.
SAME_QUESTION = 0.85
SAME_STATEMENT = 0.95


def words(text):
    return " ".join(re.findall(r"\w+", unicodedata.normalize("NFKC", text).casefold()))


def correct_answer(question):
    """The correct answer of a built question, None for a statement."""
    options = question["answers"]
    if "correct" in options[0]:
        return next(o["answer"] for o in options if o["correct"])
    return None if options[0] in ({"answer": "true"}, {"answer": "false"}) else options[0]


def repeats(document):
    """Faults a program can see in a question file: an answer named in its own question, a
    question asked twice (the same answer to a near-same text, a near-same statement), one
    picture showing two questions."""
    faults = []
    questions = [(f"{category}_ID_{number}", question) for category, members in document.items()
                 if category != "schedule" for number, question in members.items()]
    by_answer = {}
    statements = []
    for identity, question in questions:
        text = words(question["question"])
        answer = correct_answer(question)
        if answer is None:
            # Articles and the like aside, so that "a" or "the" does not make another statement.
            statements.append((identity, " ".join(w for w in text.split() if len(w) > 3) or text))
            continue
        answer = words(answer)
        if len(answer) > 2 and re.search(rf"(^| ){re.escape(answer)}( |$)", text):
            faults.append(f"{identity}: its question names its answer {answer!r}")
        by_answer.setdefault(answer, []).append((identity, text))
    for group in list(by_answer.values()) + [statements]:
        limit = SAME_STATEMENT if group is statements else SAME_QUESTION
        for (first, a), (second, b) in itertools.combinations(group, 2):
            alike = difflib.SequenceMatcher(None, a, b)
            if alike.real_quick_ratio() >= limit and alike.quick_ratio() >= limit and alike.ratio() >= limit:
                faults.append(f"{first} and {second} ask the same thing")
    return faults


def shared_pictures(entries):
    """Picture questions that show the same art: a picture belongs to one question."""
    shown = {}
    for entry in entries:
        if entry["category"] == "guessThePicture_JSON":
            shown.setdefault(entry["art"], []).append(entry["identity"])
    return [f"{' and '.join(identities)} show the same picture {art}"
            for art, identities in shown.items() if len(identities) > 1]


def english_questions():
    """Every question of the English modules: (identity, category, kind, fields) in file order."""
    for category, questions, kind in CATEGORIES:
        for number, (art, difficulty, text, answer, fun_fact) in enumerate(questions, start=1):
            identity = f"{category}_ID_{number}"
            if difficulty not in (1, 2, 3):
                raise ValueError(f"{identity}: difficulty {difficulty}")
            yield identity, category, kind, {"art": art, "difficulty": difficulty, "question": text,
                                             "answer": answer, "fun_fact": fun_fact}


def question_entry(identity, kind, fields, text, answer, fun_fact, english=True, picture=None):
    """`picture` names a picture of the translation's own ("<LANGUAGE>/<identity>") drawn from
    fields["art"]; without it the question shows the picture every language shares."""
    return {
        "question": text,
        "answers": answers(identity, kind, answer, english),
        "link_to_picture": PICTURE_URL.format(picture or identity),
        "fun_fact": fun_fact,
        "difficulty": fields["difficulty"],
        **credit(fields["art"]),
        "verzija_slike": 1,
    }


# How far a question's place may stray from its difficulty: easier questions stay mixed in as the
# series gets harder.
DIFFICULTY_SPREAD = 2.0
# Kinds are spread evenly within each stretch of this many new questions.
KIND_STRETCH = 40


def rising(entries, before):
    """The order of play of questions new to the series, after the questions `before` them:
    difficulty rising gently along them with easier ones mixed in, kinds spread, topics apart."""
    jitter = random.Random("series")
    keyed = sorted(entries, key=lambda e: e["difficulty"] + jitter.uniform(-DIFFICULTY_SPREAD, DIFFICULTY_SPREAD))
    spread = []
    for start in range(0, len(keyed), KIND_STRETCH):
        spread.extend(interleave(keyed[start:start + KIND_STRETCH]))
    return separate_topics(spread, before)


def read_series():
    """The order of play so far: a player's place is a count of finished questions, so the
    questions already played keep their places and new ones only follow them."""
    return SERIES.read_text(encoding="utf-8").split() if SERIES.exists() else []


def build_english():
    document = {"schedule": []}
    entries = []
    for identity, category, kind, fields in english_questions():
        number = identity.rsplit("_", 1)[1]
        document.setdefault(category, {})[number] = question_entry(
            identity, kind, fields, fields["question"], fields["answer"], fields["fun_fact"])
        entries.append({"identity": identity, "category": category, "difficulty": fields["difficulty"],
                        "art": fields["art"], "topics": topics(fields["question"], fields["answer"])})

    by_identity = {e["identity"]: e for e in entries}
    series = read_series()
    gone = [identity for identity in series if identity not in by_identity]
    if gone:
        raise ValueError(f"{len(gone)} questions of the series are gone, so players' places would move: "
                         f"{', '.join(gone[:5])}")
    if len(set(series)) != len(series):
        raise ValueError(f"{SERIES.name} names a question twice")
    played = [by_identity[identity] for identity in series]
    new = [e for e in entries if e["identity"] not in set(series)]
    document["schedule"] = series + [e["identity"] for e in rising(new, played)]
    faults = shared_pictures(entries) + repeats(document)
    if faults:
        raise ValueError("ENGLISH: " + "\nENGLISH: ".join(faults))
    return document, entries


def template_answer(kind, answer):
    if kind == "choice":
        return list(answer)
    return [answer]


def template():
    """The English texts in the translation format, to translate in place."""
    return {identity: {"question": fields["question"], "answers": template_answer(kind, fields["answer"]),
                       "fun_fact": fields["fun_fact"]}
            for identity, _, kind, fields in english_questions()}


TRANSLATION_MEMBERS = {"question", "answers", "fun_fact", "replacement", "picture"}


def replaced_picture(identity, english_art, entry, faults):
    """The art of a replaced question's own picture; None when it keeps the English picture, or
    after adding its faults. A question that asks something else than the English one must say
    which picture it shows: the English art where that still fits, or art of its own."""
    replaced = "replacement" in entry
    if replaced and entry["replacement"] is not True:
        faults.append(f"{identity}: \"replacement\" is only true")
        return None
    if "picture" not in entry:
        if replaced:
            faults.append(f"{identity}: a replaced question names its \"picture\": the English art "
                          f"{english_art!r} where it still fits the new question, or art of its own")
        return None
    if not replaced:
        faults.append(f"{identity}: only a replaced question (\"replacement\": true) has a \"picture\"")
        return None
    art = entry["picture"]
    if not isinstance(art, str):
        faults.append(f"{identity}: \"picture\" is a text")
        return None
    if art == english_art:
        return None
    try:
        credit(art)
    except (ValueError, OSError) as fault:
        faults.append(f"{identity}: \"picture\" {art!r}: {fault}")
        return None
    return art


def translated_answer(identity, kind, english, given, faults):
    """The translation's answer in the form answers() takes, or None after adding its faults."""
    if not isinstance(given, list):
        faults.append(f"{identity}: \"answers\" is not an array")
        return None
    if kind == "choice":
        if len(given) != 4 or not all(isinstance(a, str) and a.strip() for a in given):
            faults.append(f"{identity}: needs four non-empty answers, the correct one first")
            return None
        if len(set(given)) != 4:
            faults.append(f"{identity}: two answers are the same")
            return None
        return given
    if len(given) != 1:
        faults.append(f"{identity}: needs exactly one answer")
        return None
    if kind == "truefalse":
        if given[0] is not english:
            faults.append(f"{identity}: the answer must be {json.dumps(english)}, as in English")
            return None
        return given[0]
    answer = given[0]
    if not isinstance(answer, str) or answer != " ".join(answer.split()):
        faults.append(f"{identity}: the typed answer must be a text with single spaces: {answer!r}")
        return None
    letters = [c for c in letter_clusters(answer) if c not in " '"]
    if not letters or any(not c[0].isalpha() or c != c.upper() for c in letters):
        faults.append(f"{identity}: the typed answer must be capital letters: {answer!r}")
        return None
    one_cell_each = "".join(c if c in " '" else "A" for c in letter_clusters(answer))
    if len(letters) > MAX_TYPED_LETTERS or grid_positions(one_cell_each) >= GRID_ROWS * GRID_COLUMNS:
        faults.append(f"{identity}: {answer!r} does not fit the keyboard or the letter grid")
        return None
    return answer


def quiz_name(language):
    """The game's name in a language, text 0 of its interface document: the author of the game's
    own drawings in that language's credits."""
    try:
        return ElementTree.parse(INTERFACE_DIR / f"{language}.xml").getroot()[0].text.strip()
    except (OSError, ElementTree.ParseError, IndexError, AttributeError) as fault:
        raise ValueError(f"{language}: no game's name in its interface document: {fault}") from fault


def build_translation(english, language, translation, pictures=None):
    """The question file of one language: the English file with the translation's texts. The
    pictures of its own are added to `pictures` as (name, art)."""
    pictures = [] if pictures is None else pictures
    faults = []
    if not isinstance(translation, dict):
        raise ValueError(f"{language}: the translation is not a JSON object")
    document = {"schedule": list(english["schedule"])}
    known = set()
    for identity, category, kind, fields in english_questions():
        known.add(identity)
        entry = translation.get(identity)
        if not isinstance(entry, dict):
            faults.append(f"{identity}: missing" if entry is None else f"{identity}: not an object")
            continue
        extra = set(entry) - TRANSLATION_MEMBERS
        if extra:
            faults.append(f"{identity}: unknown members {sorted(extra)}")
        own_art = replaced_picture(identity, fields["art"], entry, faults)
        texts = [entry.get("question"), entry.get("fun_fact")]
        if not all(isinstance(t, str) and t.strip() for t in texts):
            faults.append(f"{identity}: \"question\" and \"fun_fact\" must be non-empty texts")
            continue
        answer = translated_answer(identity, kind, fields["answer"], entry.get("answers"), faults)
        if answer is None:
            continue
        number = identity.rsplit("_", 1)[1]
        picture = None
        if own_art:
            fields = {**fields, "art": own_art}
            picture = f"{language}/{identity}"
            pictures.append((picture, own_art))
        question = question_entry(identity, kind, fields, texts[0], answer, texts[1], english=False,
                                  picture=picture)
        if question["author"] == OWN_ART_AUTHOR:
            question["author"] = quiz_name(language)
        document.setdefault(category, {})[number] = question
    for identity in sorted(set(translation) - known):
        faults.append(f"{identity}: not a question of the English file")
    if not faults:
        faults = repeats(document)
    if faults:
        raise ValueError(f"{language}: " + f"\n{language}: ".join(faults))
    # Keep the English file's member order so that a language differs from it only in its texts.
    return {key: document[key] for key in english if key in document}


def write(language, document):
    text = json.dumps(document, ensure_ascii=False, indent=2) + "\n"
    for target in TARGETS:
        target.mkdir(parents=True, exist_ok=True)
        (target / f"{language}_questions.json").write_text(text, encoding="utf-8")


def build(languages=()):
    """Writes English and every translation (or only `languages`); a broken translation is not
    written and its faults are returned, the others are written all the same."""
    english, entries = build_english()
    write("ENGLISH", english)
    pictures = [(e["identity"], e["art"]) for e in entries]
    table = ROOT / "tools" / "content" / "pictures.tsv"
    listed = [tuple(row.split("\t", 1)) for row in table.read_text(encoding="utf-8").splitlines()
              if "/" in row.split("\t", 1)[0]] if table.exists() else []
    built = {"ENGLISH": english}
    faults = []
    for path in sorted(TRANSLATIONS_DIR.glob("*.json")):
        language = path.stem
        own = []
        try:
            document = build_translation(english, language, json.loads(path.read_text(encoding="utf-8")), own)
        except (ValueError, json.JSONDecodeError) as fault:
            if not languages or language in languages:
                faults.append(f"{language}: {fault}" if isinstance(fault, json.JSONDecodeError) else str(fault))
            # Its file stays as it was, and so do its own pictures.
            pictures.extend(row for row in listed if row[0].startswith(f"{language}/"))
            continue
        # Every language's own pictures stay in the table, those of the languages not written too.
        pictures.extend(own)
        if languages and language not in languages:
            continue
        built[language] = document
        write(language, document)
    SERIES.write_text(
        "".join(f"{identity}\n" for identity in english["schedule"]), encoding="utf-8")
    table.write_text("".join(f"{name}\t{art}\n" for name, art in pictures), encoding="utf-8")
    return built, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--template", action="store_true",
                        help="print the English texts in the translation format and write nothing")
    parser.add_argument("languages", nargs="*", help="build only these translations (default: all)")
    arguments = parser.parse_args()
    if arguments.template:
        print(json.dumps(template(), ensure_ascii=False, indent=2))
        return 0
    built, faults = build(set(arguments.languages))
    for language, document in built.items():
        print(f"{language}: {len(document['schedule'])} questions written")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
