#!/usr/bin/python3
"""Tests how tools/make_questions.py turns a translation into a language's question file."""

import copy
import itertools
import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import make_questions as mq  # noqa: E402

# One question of each kind; emoji art needs no file for its credit.
CATEGORIES = [
    ("guessThePicture_JSON", [("e:🐆", 1, "Which cat?", ["Cheetah", "Lion", "Puma", "Lynx"], "Fast.")], "choice"),
    ("withoutPicture_JSON", [("e:🐪", 2, "Largest hot desert?", ["Sahara", "Gobi", "Kalahari", "Atacama"],
                              "Big.")], "choice"),
    ("trueFalse_JSON", [("e:🌋", 3, "Mauna Kea is taller than Everest.", True, "From its base.")], "truefalse"),
    ("QA_JSON", [("e:🌏", 1, "Which ocean?", "INDIAN OCEAN", "Warm.")], "typed"),
]

FRENCH = {
    "guessThePicture_JSON_ID_1": {"question": "Quel félin ?", "answers": ["Guépard", "Lion", "Puma", "Lynx"],
                                  "fun_fact": "Rapide."},
    "withoutPicture_JSON_ID_1": {"question": "Plus grand désert chaud ?",
                                 "answers": ["Sahara", "Gobi", "Kalahari", "Atacama"], "fun_fact": "Grand."},
    "trueFalse_JSON_ID_1": {"question": "Le Mauna Kea est plus haut que l'Everest.", "answers": [True],
                            "fun_fact": "Depuis sa base."},
    "QA_JSON_ID_1": {"question": "Quel océan ?", "answers": ["OCÉAN INDIEN"], "fun_fact": "Chaud."},
}


def changed(identity, **members):
    translation = copy.deepcopy(FRENCH)
    for name, value in members.items():
        if value is None:
            translation[identity].pop(name)
        else:
            translation[identity][name] = value
    return translation


class Translations(unittest.TestCase):
    def setUp(self):
        self.saved = (mq.CATEGORIES, mq.SERIES)
        mq.CATEGORIES, mq.SERIES = CATEGORIES, Path("/nonexistent/series.txt")
        self.english, _ = mq.build_english()

    def tearDown(self):
        mq.CATEGORIES, mq.SERIES = self.saved

    def build(self, translation):
        return mq.build_translation(self.english, "FRENCH", translation)

    def test_keeps_everything_but_the_texts(self):
        french = self.build(FRENCH)
        self.assertEqual(list(french), list(self.english))
        self.assertEqual(french["schedule"], self.english["schedule"])
        for category, _, _ in CATEGORIES:
            ours, theirs = french[category]["1"], self.english[category]["1"]
            for member in ("link_to_picture", "difficulty", "author", "author_url", "licence", "verzija_slike"):
                self.assertEqual(ours[member], theirs[member], (category, member))
        self.assertEqual(french["QA_JSON"]["1"]["question"], "Quel océan ?")
        self.assertEqual(french["QA_JSON"]["1"]["answers"], ["OCÉAN INDIEN"])
        self.assertEqual(french["trueFalse_JSON"]["1"]["answers"], [{"answer": "true"}])

    def test_choices_are_shuffled_as_in_english(self):
        french = self.build(FRENCH)["guessThePicture_JSON"]["1"]["answers"]
        english = self.english["guessThePicture_JSON"]["1"]["answers"]
        self.assertEqual([a["correct"] for a in french], [a["correct"] for a in english])
        self.assertEqual(next(a["answer"] for a in french if a["correct"]), "Guépard")
        # The wrong answers keep their English places too.
        self.assertEqual([a["answer"] for a in french if a["answer"] != "Guépard"],
                         [a["answer"] for a in english if a["answer"] != "Cheetah"])

    def test_the_english_template_builds_the_english_file(self):
        self.assertEqual(self.build(mq.template()), self.english)

    def test_a_replaced_question_keeps_the_shared_picture_where_it_fits(self):
        french = self.build(changed("QA_JSON_ID_1", question="Quelle mer ?", answers=["MER ROUGE"],
                                    replacement=True, picture="e:🌏"))
        self.assertEqual(french["QA_JSON"]["1"]["answers"], ["MER ROUGE"])
        self.assertEqual(french["QA_JSON"]["1"]["link_to_picture"], self.english["QA_JSON"]["1"]["link_to_picture"])

    def test_a_replaced_question_gets_a_picture_of_its_own_in_its_language(self):
        # Any kind of question may be replaced; its own picture is named by language and identity.
        pictures = []
        french = mq.build_translation(self.english, "FRENCH", changed(
            "withoutPicture_JSON_ID_1", question="Plus grand lac salé ?", replacement=True, picture="e:🧂"),
            pictures)
        self.assertEqual(pictures, [("FRENCH/withoutPicture_JSON_ID_1", "e:🧂")])
        entry = french["withoutPicture_JSON"]["1"]
        self.assertEqual(entry["link_to_picture"], mq.PICTURE_URL.format("FRENCH/withoutPicture_JSON_ID_1"))
        self.assertEqual(entry["author"], mq.EMOJI_CREDIT["author"])
        # The other questions keep the shared pictures.
        self.assertEqual(french["QA_JSON"]["1"]["link_to_picture"], self.english["QA_JSON"]["1"]["link_to_picture"])

    def test_the_games_own_drawings_are_credited_to_the_game_by_its_name_in_the_language(self):
        saved = mq.CATEGORIES
        mq.CATEGORIES = [("QA_JSON", [("a:sputnik.png", 1, "Which ocean?", "INDIAN OCEAN", "Warm.")], "typed")]
        try:
            english, _ = mq.build_english()
            french = mq.build_translation(english, "FRENCH", {"QA_JSON_ID_1": FRENCH["QA_JSON_ID_1"]})
        finally:
            mq.CATEGORIES = saved
        self.assertEqual(english["QA_JSON"]["1"]["author"], "Trivia Trail")
        self.assertEqual(french["QA_JSON"]["1"]["author"], mq.quiz_name("FRENCH"))
        self.assertEqual(mq.quiz_name("FRENCH"), "Le Sentier du Quiz")
        with self.assertRaises(ValueError):
            mq.quiz_name("KLINGON")

    def test_faults(self):
        cases = [
            ("missing", {k: v for k, v in FRENCH.items() if k != "QA_JSON_ID_1"}, "QA_JSON_ID_1: missing"),
            ("extra", {**FRENCH, "QA_JSON_ID_2": FRENCH["QA_JSON_ID_1"]},
             "QA_JSON_ID_2: not a question of the English file"),
            ("three choices", changed("withoutPicture_JSON_ID_1", answers=["Sahara", "Gobi", "Kalahari"]),
             "needs four non-empty answers"),
            ("same choice twice", changed("withoutPicture_JSON_ID_1", answers=["Sahara", "Gobi", "Gobi", "Atacama"]),
             "two answers are the same"),
            ("empty choice", changed("withoutPicture_JSON_ID_1", answers=["Sahara", " ", "Gobi", "Atacama"]),
             "needs four non-empty answers"),
            ("statement turned false", changed("trueFalse_JSON_ID_1", answers=[False]), "must be true, as in English"),
            ("true as text", changed("trueFalse_JSON_ID_1", answers=["true"]), "must be true"),
            ("lower case", changed("QA_JSON_ID_1", answers=["océan indien"]), "must be capital letters"),
            ("two spaces", changed("QA_JSON_ID_1", answers=["OCÉAN  INDIEN"]), "single spaces"),
            ("digits", changed("QA_JSON_ID_1", answers=["1984"]), "must be capital letters"),
            ("two typed answers", changed("QA_JSON_ID_1", answers=["OCÉAN", "INDIEN"]), "exactly one answer"),
            ("too many letters", changed("QA_JSON_ID_1", answers=["LES TROIS PETITS COCHONS"]),
             "does not fit the keyboard or the letter grid"),
            ("too many rows", changed("QA_JSON_ID_1", answers=["A B C D E F G H I J K L M N O P"]),
             "does not fit the keyboard or the letter grid"),
            ("replacement without its picture", changed("guessThePicture_JSON_ID_1", replacement=True),
             "guessThePicture_JSON_ID_1: a replaced question names its \"picture\": the English art 'e:🐆'"),
            ("replacement false", changed("QA_JSON_ID_1", replacement=False, picture="e:🌏"),
             "\"replacement\" is only true"),
            ("picture of a question not replaced", changed("QA_JSON_ID_1", picture="e:🌊"),
             "only a replaced question (\"replacement\": true) has a \"picture\""),
            ("picture not a text", changed("QA_JSON_ID_1", replacement=True, picture=["e:🌊"]),
             "\"picture\" is a text"),
            ("picture of no known art", changed("QA_JSON_ID_1", replacement=True, picture="x:wave"),
             "\"picture\" 'x:wave': unknown kind of art"),
            ("picture of a missing drawing", changed("QA_JSON_ID_1", replacement=True, picture="a:no_such.png"),
             "\"picture\" 'a:no_such.png'"),
            ("unknown member", changed("QA_JSON_ID_1", note="x"), "unknown members ['note']"),
            ("no fun fact", changed("QA_JSON_ID_1", fun_fact=None), "must be non-empty texts"),
            ("answers not a list", changed("QA_JSON_ID_1", answers="OCÉAN INDIEN"), "is not an array"),
            ("not an object", [], "not a JSON object"),
        ]
        for name, translation, fault in cases:
            with self.subTest(name):
                with self.assertRaises(ValueError) as raised:
                    self.build(translation)
                self.assertIn(fault, str(raised.exception))

    def test_every_fault_is_reported_at_once(self):
        translation = changed("QA_JSON_ID_1", answers=["ocean"])
        del translation["trueFalse_JSON_ID_1"]
        with self.assertRaises(ValueError) as raised:
            self.build(translation)
        message = str(raised.exception)
        self.assertIn("trueFalse_JSON_ID_1: missing", message)
        self.assertIn("QA_JSON_ID_1: the typed answer must be capital letters", message)


class Build(unittest.TestCase):
    """The files written from a folder of translations, one of them broken."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = Path(self.folder.name)
        (root / "tools" / "content" / "translations").mkdir(parents=True)
        self.saved = (mq.CATEGORIES, mq.ROOT, mq.TRANSLATIONS_DIR, mq.TARGETS, mq.SERIES)
        mq.CATEGORIES, mq.ROOT, mq.SERIES = CATEGORIES, root, root / "tools" / "content" / "series.txt"
        mq.TRANSLATIONS_DIR = root / "tools" / "content" / "translations"
        mq.TARGETS = [root / "assets", root / "content"]
        (mq.TRANSLATIONS_DIR / "FRENCH.json").write_text(json.dumps(FRENCH), encoding="utf-8")
        broken = {k: v for k, v in FRENCH.items() if k != "QA_JSON_ID_1"}
        (mq.TRANSLATIONS_DIR / "ITALIAN.json").write_text(json.dumps(broken), encoding="utf-8")
        (mq.TRANSLATIONS_DIR / "POLISH.json").write_text("{", encoding="utf-8")

    def tearDown(self):
        mq.CATEGORIES, mq.ROOT, mq.TRANSLATIONS_DIR, mq.TARGETS, mq.SERIES = self.saved
        self.folder.cleanup()

    def written(self):
        return sorted(path.name for path in mq.TARGETS[0].glob("*.json"))

    def test_a_broken_translation_is_reported_and_not_written_while_the_others_are(self):
        built, faults = mq.build()
        self.assertEqual(sorted(built), ["ENGLISH", "FRENCH"])
        self.assertEqual(self.written(), ["ENGLISH_questions.json", "FRENCH_questions.json"])
        self.assertEqual((mq.TARGETS[0] / "FRENCH_questions.json").read_text(encoding="utf-8"),
                         (mq.TARGETS[1] / "FRENCH_questions.json").read_text(encoding="utf-8"))
        self.assertEqual(len(faults), 2)
        self.assertIn("ITALIAN: QA_JSON_ID_1: missing", faults[0])
        self.assertTrue(faults[1].startswith("POLISH: "), faults[1])

    def test_named_languages_only(self):
        _, faults = mq.build({"FRENCH"})
        self.assertEqual(faults, [])
        self.assertEqual(self.written(), ["ENGLISH_questions.json", "FRENCH_questions.json"])

    def test_the_picture_table_keeps_every_languages_own_pictures(self):
        spanish = changed("QA_JSON_ID_1", question="¿Qué mar?", answers=["MAR ROJO"], replacement=True,
                          picture="e:🌊")
        (mq.TRANSLATIONS_DIR / "SPANISH.json").write_text(json.dumps(spanish), encoding="utf-8")
        table = mq.ROOT / "tools" / "content" / "pictures.tsv"
        for languages in (set(), {"FRENCH"}):
            with self.subTest(languages=languages):
                mq.build(languages)
                rows = table.read_text(encoding="utf-8").splitlines()
                self.assertEqual(rows[:4], [f"{category}_ID_1\t{questions[0][0]}" for category, questions, _ in CATEGORIES])
                self.assertEqual(rows[4:], ["SPANISH/QA_JSON_ID_1\te:🌊"])

    def test_a_translation_broken_later_keeps_its_own_pictures_in_the_table(self):
        spanish = changed("QA_JSON_ID_1", question="¿Qué mar?", answers=["MAR ROJO"], replacement=True,
                          picture="e:🌊")
        path = mq.TRANSLATIONS_DIR / "SPANISH.json"
        path.write_text(json.dumps(spanish), encoding="utf-8")
        mq.build()
        del spanish["trueFalse_JSON_ID_1"]
        path.write_text(json.dumps(spanish), encoding="utf-8")
        _, faults = mq.build()
        self.assertTrue(any(f.startswith("SPANISH: ") for f in faults), faults)
        rows = (mq.ROOT / "tools" / "content" / "pictures.tsv").read_text(encoding="utf-8").splitlines()
        self.assertIn("SPANISH/QA_JSON_ID_1\te:🌊", rows)


def many(tag, count, difficulty_of):
    """A category of `count` choice questions with the given difficulties, each with art of its own."""
    return [(f"e:{chr(0x1F400 + n)}", difficulty_of(n), f"{tag} {n}?", [f"{tag}{n}{letter}" for letter in "ABCD"],
             "Fact.") for n in range(count)]


class Series(unittest.TestCase):
    """The order of play as the series grows: players' places are counts of finished questions."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.saved = (mq.CATEGORIES, mq.SERIES)
        self.series = mq.SERIES = Path(self.folder.name) / "series.txt"

    def tearDown(self):
        mq.CATEGORIES, mq.SERIES = self.saved
        self.folder.cleanup()

    def schedule(self, pictures, texts):
        mq.CATEGORIES = [("guessThePicture_JSON", many("Picture", pictures, lambda n: 3 - n % 3), "choice"),
                         ("withoutPicture_JSON", many("Text", texts, lambda n: 1 + n % 3), "choice")]
        return mq.build_english()[0]["schedule"]

    def test_questions_played_so_far_keep_their_places_and_new_ones_follow(self):
        first = self.schedule(30, 30)
        self.series.write_text("".join(f"{i}\n" for i in first), encoding="utf-8")
        grown = self.schedule(90, 60)
        self.assertEqual(grown[:60], first)
        self.assertEqual(len(set(grown)), 150)

    def test_new_questions_get_harder_along_the_series_with_easier_ones_mixed_in(self):
        schedule = self.schedule(300, 300)
        difficulty = {f"{category}_ID_{n + 1}": question[1]
                      for category, questions, _ in mq.CATEGORIES for n, question in enumerate(questions)}
        thirds = [[difficulty[i] for i in schedule[k * 200:(k + 1) * 200]] for k in range(3)]
        means = [sum(third) / len(third) for third in thirds]
        self.assertLess(means[0] + 0.5, means[2])
        self.assertIn(1, thirds[1])
        self.assertIn(3, thirds[1])
        kinds = [i.split("_ID_")[0] for i in schedule]
        self.assertLessEqual(max(len(list(run)) for _, run in itertools.groupby(kinds)), 3)

    def test_a_question_gone_from_the_series_is_refused(self):
        self.series.write_text("withoutPicture_JSON_ID_1\nwithoutPicture_JSON_ID_9\n", encoding="utf-8")
        with self.assertRaisesRegex(ValueError, "withoutPicture_JSON_ID_9"):
            self.schedule(1, 1)


class Repeats(unittest.TestCase):
    """What a program can see of a question asked twice or giving itself away."""

    CASES = [
        ("the flag question on two flags", [
            ("guessThePicture_JSON", ("e:🇯🇵", "Which country's flag is this?", ["Japan", "China", "Laos", "Peru"])),
            ("guessThePicture_JSON", ("e:🇨🇦", "Which country's flag is this?", ["Canada", "Peru", "Chad", "Mali"]))], None),
        ("an answer named in its question", [
            ("guessThePicture_JSON", ("e:🍄", "Mushrooms belong to which kingdom of fungi?",
                                      ["Fungi", "Plants", "Animals", "Bacteria"]))], "names its answer"),
        ("a word that only starts with the answer", [
            ("withoutPicture_JSON", ("e:🌊", "Which sea lies between Africa and Arabia?",
                                     ["Red Sea", "Black Sea", "Dead Sea", "North Sea"])),
            ("QA_JSON", ("e:🎨", "Which colour do you get by mixing red and yellow? Reddish?", "ORANGE"))], None),
        ("the same answer to a near-same text in two kinds", [
            ("withoutPicture_JSON", ("e:🥐", "What is the capital of France?", ["Paris", "Lyon", "Nice", "Lille"])),
            ("QA_JSON", ("e:🗼", "What is the capital city of France?", "PARIS"))], "ask the same thing"),
        ("near-same texts with other answers", [
            ("QA_JSON", ("e:🦢", "What is a young swan called?", "CYGNET")),
            ("QA_JSON", ("e:🐄", "What is a young cow called?", "CALF"))], None),
        ("a statement made twice", [
            ("trueFalse_JSON", ("e:🍅", "Botanically, a tomato is a fruit.", True)),
            ("trueFalse_JSON", ("e:🍅", "Botanically, the tomato is a fruit.", True))], "ask the same thing"),
        ("statements on two subjects", [
            ("trueFalse_JSON", ("e:🍌", "Botanically, a banana is a berry.", True)),
            ("trueFalse_JSON", ("e:🍓", "Botanically, a strawberry is a berry.", False))], None),
        ("one picture on two picture questions", [
            ("guessThePicture_JSON", ("e:🐆", "Which cat is this?", ["Cheetah", "Lion", "Puma", "Lynx"])),
            ("guessThePicture_JSON", ("e:🐆", "How fast can this cat run?", ["100 km/h", "50 km/h", "20 km/h", "200 km/h"]))],
         "show the same picture"),
    ]
    KINDS = {"guessThePicture_JSON": "choice", "withoutPicture_JSON": "choice", "trueFalse_JSON": "truefalse",
             "QA_JSON": "typed"}

    def setUp(self):
        self.saved = (mq.CATEGORIES, mq.SERIES)
        mq.SERIES = Path("/nonexistent/series.txt")

    def tearDown(self):
        mq.CATEGORIES, mq.SERIES = self.saved

    def test_cases(self):
        for name, questions, fault in self.CASES:
            with self.subTest(name):
                categories = {}
                for category, (art, text, answer) in questions:
                    categories.setdefault(category, []).append((art, 1, text, answer, "Fact."))
                mq.CATEGORIES = [(c, q, self.KINDS[c]) for c, q in categories.items()]
                if fault is None:
                    mq.build_english()
                else:
                    with self.assertRaisesRegex(ValueError, fault):
                        mq.build_english()

    def test_a_translation_that_names_its_answer_is_not_written(self):
        mq.CATEGORIES = CATEGORIES
        english, _ = mq.build_english()
        given = changed("guessThePicture_JSON_ID_1", question="Quel félin, un guépard ?")
        with self.assertRaisesRegex(ValueError, "guessThePicture_JSON_ID_1: its question names its answer"):
            mq.build_translation(english, "FRENCH", given)


class Credits(unittest.TestCase):
    def test_clip_art_links_to_a_search_for_its_title(self):
        credit = mq.clipart_credit({"Author": " Gerald G. ", "Title": "Violin (Colour)"}, "Title", "c:x.png")
        self.assertEqual(credit["author"], "Gerald G.")
        self.assertEqual(credit["author_url"], "https://openclipart.org/search/?query=Violin+%28Colour%29")

    def test_clip_art_texts_are_read_as_they_were_meant(self):
        for given, meant in (("Josu&Atilde;&copy; Alcalde", "Josué Alcalde"), ("José Alcalde", "José Alcalde"),
                             ("Tom &amp; Jerry", "Tom & Jerry"), ("Ã‰cole", "Ã‰cole")):
            with self.subTest(given=given):
                self.assertEqual(mq.clipart_credit({"Author": given, "Title": "T"}, "Title", "c:x.png")["author"], meant)

    def test_clip_art_without_an_author_or_a_title_is_refused(self):
        for info in ({"Title": "Violin"}, {"Author": "Gerald G."}):
            with self.subTest(info=info), self.assertRaises(ValueError):
                mq.clipart_credit(info, "Title", "c:x.png")


if __name__ == "__main__":
    unittest.main()
