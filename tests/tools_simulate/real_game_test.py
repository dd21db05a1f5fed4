#!/usr/bin/python3
"""Runs tools/simulate with the built game: two players' figures against their store,
analytics.jsonl and host-log.jsonl, and two runs with the same seed give the same CSVs.
Usage: real_game_test.py GAME. Exits 77 (skipped) when the game lacks simulated time."""
import csv
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIMULATE = os.path.join(REPO, "tools", "simulate")
SKIPPED = 77
GAME = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(REPO, "build", "release", "trivia-trail")


def lines(path):
    with open(path) as file:
        return [json.loads(line) for line in file if line.strip()]


class RealGameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="simulate-game-")
        cls.runs = []
        for name in ("first", "second"):
            out = os.path.join(cls.dir, name)
            result = subprocess.run([SIMULATE, "--players", "2", "--days", "1", "--seed", "5",
                                     "--jobs", "2", "--game", GAME, "--out", out],
                                    capture_output=True, text=True)
            cls.runs.append((out, result))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def rows(self, out, player):
        with open(os.path.join(out, "players", player + ".csv")) as file:
            return list(csv.DictReader(file))

    def test_the_runs_end_clean_with_a_report(self):
        for out, result in self.runs:
            self.assertEqual(result.returncode, 0, result.stderr[-3000:])
            with open(os.path.join(out, "report.md")) as file:
                text = file.read()
            self.assertIn("| all | 2 |", text)
            self.assertIn("Every player's figures agree.", text)
            self.assertEqual(len(os.listdir(os.path.join(out, "charts"))), 6)

    def test_the_csv_figures_are_the_games_own(self):
        out = self.runs[0][0]
        for player in ("p0001", "p0002"):
            with self.subTest(player=player):
                rows = self.rows(out, player)
                self.assertTrue(rows)
                folder = os.path.join(out, "players", player)
                store = sqlite3.connect(f"file:{os.path.join(folder, 'store.sqlite3')}?mode=ro", uri=True)
                prefs = dict(store.execute("SELECT key, value FROM prefs"))
                store.close()
                total = lambda column: sum(int(row[column]) for row in rows)  # noqa: E731
                self.assertGreater(total("questions"), 0)
                self.assertEqual(int(rows[-1]["lives_end"]), prefs["LIVES_NUMBER_KEY"])
                if rows[-1]["hints_end"]:
                    self.assertEqual(int(rows[-1]["hints_end"]), prefs["HINT_NUMBER_KEY"])
                if not any(row["diploma"] == "1" for row in rows):
                    self.assertEqual(total("right"), prefs.get("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS", 0))
                    self.assertEqual(total("wrong"), prefs.get("NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS", 0))
                analytics = lines(os.path.join(folder, "analytics.jsonl"))
                finished = [int(a["param"]) for a in analytics if a["name"] == "question_finished"]
                self.assertEqual(sorted(finished), list(range(1, total("questions") + 1)))
                host = lines(os.path.join(folder, "host-log.jsonl"))
                messages = [(h["name"], h["arguments"]) for h in host if h["direction"] == "message"]
                self.assertEqual(total("interstitials"), messages.count(("InterstitialOpened", ["true"])))
                self.assertEqual(total("videos_watched"), messages.count(("VideoAdFinished", ["true"])))

    def test_the_same_seed_gives_the_same_csvs(self):
        for player in ("p0001", "p0002"):
            with self.subTest(player=player):
                self.assertEqual(self.rows(self.runs[0][0], player), self.rows(self.runs[1][0], player))


if __name__ == "__main__":
    try:
        help_text = subprocess.run([GAME, "--help"], capture_output=True, text=True, timeout=60).stdout
    except OSError as error:
        help_text = ""
        print(f"skipped: cannot run the game {GAME}: {error}")
        sys.exit(SKIPPED)
    if "--fast" not in help_text:
        print(f"skipped: the game {GAME} has no --fast (simulated time)")
        sys.exit(SKIPPED)
    unittest.main()
