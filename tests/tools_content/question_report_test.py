#!/usr/bin/python3
"""Tests the summary tools/question_report.py prints of a question file."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import question_report as qr  # noqa: E402


def choice(correct_at, difficulty, text="Which?"):
    answers = [{"answer": f"A{i}", "correct": i == correct_at} for i in range(4)]
    return {"question": text, "answers": answers, "fun_fact": "Fact.", "difficulty": difficulty}


class Report(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        document = {
            "schedule": [f"withoutPicture_JSON_ID_{n}" for n in range(1, 11)] + ["QA_JSON_ID_1", "trueFalse_JSON_ID_1"],
            "withoutPicture_JSON": {str(n): choice(n % 4, 1 if n <= 5 else 3) for n in range(1, 11)},
            "QA_JSON": {"1": {"question": "東京はどこ？", "answers": ["トウキョウ"], "fun_fact": "F.", "difficulty": 2}},
            "trueFalse_JSON": {"1": {"question": "S.", "answers": [{"answer": "false"}], "fun_fact": "F.",
                                     "difficulty": 2}},
        }
        self.path = Path(self.folder.name) / "JAPANESE_questions.json"
        self.path.write_text(json.dumps(document, ensure_ascii=False), encoding="utf-8")

    def tearDown(self):
        self.folder.cleanup()

    def test_the_shape_of_a_file(self):
        lines = qr.report(self.path).splitlines()
        self.assertIn("Series: 12 questions; milestones after question 2 (5 lives) and 6 (10 lives)", lines)
        self.assertIn("      1-2              2       0     0   1.00", lines)
        self.assertIn("     11-12             0       2     0   2.00", lines)
        self.assertEqual([line for line in lines if line.startswith("  ") and line[3:4] == ":"],
                         ["  1:     2  ######", "  2:     3  #########", "  3:     3  #########", "  4:     2  ######"])
        self.assertIn("True/false: 0 true, 1 false", lines)
        self.assertIn("  typed answers: longest 5 of 20 keys (QA_JSON_ID_1: トウキョウ)", lines)

    def test_wide_characters_take_two_cells_and_marks_none(self):
        for text, width in (("Paris", 5), ("東京", 4), ("ไก่", 2), ("e\u0301", 1)):
            with self.subTest(text=text):
                self.assertEqual(qr.cells(text), width)

    def test_a_schedule_naming_missing_questions_is_told(self):
        document = json.loads(self.path.read_text(encoding="utf-8"))
        document["schedule"].append("QA_JSON_ID_9")
        self.path.write_text(json.dumps(document), encoding="utf-8")
        self.assertIn("Scheduled but missing: 1; held but not scheduled: 0", qr.report(self.path))


if __name__ == "__main__":
    unittest.main()
