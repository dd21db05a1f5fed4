#!/usr/bin/python3
"""Runs tools/simulate with the built game: two players' figures against their store,
analytics.jsonl and host-log.jsonl, and the same seed gives the same CSVs byte for byte under
other --jobs, a slow content server and shards.
Usage: real_game_test.py GAME. Exits 77 (skipped) when the game lacks simulated time."""
import csv
import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIMULATE = os.path.join(REPO, "tools", "simulate")
SKIPPED = 77
GAME = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(REPO, "build", "release", "trivia-trail")
PLAYERS = ["p0001", "p0002", "p0003", "p0004"]

sys.path.insert(0, os.path.join(REPO, "tools"))
from simulate_lib import content  # noqa: E402


class SlowHandler(content.QuietHandler):
    """Answers as a loaded machine would: each answer a random while late."""
    def do_GET(self):
        time.sleep(random.uniform(0.1, 0.4))
        super().do_GET()


def slow_server():
    """content/ served slowly on a port of its own."""
    return content.serve(REPO, SlowHandler)


def lines(path):
    with open(path) as file:
        return [json.loads(line) for line in file if line.strip()]


class RealGameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="simulate-game-")

        def simulate(name, *options):
            out = os.path.join(cls.dir, name)
            result = subprocess.run([SIMULATE, "--players", str(len(PLAYERS)), "--days", "1", "--seed", "5",
                                     "--game", GAME, "--out", out, *options], capture_output=True, text=True)
            return out, result

        cls.runs = [simulate("first", "--jobs", "4")]
        server = slow_server()
        cls.runs.append(simulate("slow", "--jobs", "1", "--content-base", content.base_of(server)))
        server.shutdown()
        server.server_close()
        cls.slices = [simulate(f"slice{k}", "--jobs", "2", "--shard", f"{k}/2") for k in (1, 2)]
        cls.merged = subprocess.run([SIMULATE, "--merge", *(out for out, _ in cls.slices),
                                     "--out", os.path.join(cls.dir, "merged")], capture_output=True, text=True)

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
            self.assertIn(f"| all | {len(PLAYERS)} |", text)
            self.assertIn("Every player's figures agree.", text)
            self.assertEqual(len(os.listdir(os.path.join(out, "charts"))), 7)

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

    def test_the_same_seed_gives_the_same_csvs_whatever_the_jobs_the_wire_or_the_slices(self):
        for _, result in self.slices:
            self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        self.assertEqual(self.merged.returncode, 0, self.merged.stderr[-3000:])
        folders = {"--jobs 1 on a slow server": self.runs[1][0]}
        for player in PLAYERS:
            slice_of = self.slices[(int(player[1:]) - 1) % 2][0]
            for name, folder in dict(folders, **{"a slice": slice_of}).items():
                with self.subTest(player=player, run=name):
                    with open(os.path.join(self.runs[0][0], "players", player + ".csv"), "rb") as file:
                        expected = file.read()
                    with open(os.path.join(folder, "players", player + ".csv"), "rb") as file:
                        self.assertEqual(file.read(), expected)
        with open(os.path.join(self.dir, "merged", "report.md"), "rb") as merged, \
                open(os.path.join(self.runs[0][0], "report.md"), "rb") as whole:
            self.assertEqual(merged.read(), whole.read())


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
