#!/usr/bin/python3
"""Tests tools/simulate: the CSV rows and checks from hand-written logs, the report's figures, and
whole runs with a stand-in game (slices and their merge, comparisons, failures)."""
import glob
import json
import os
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tools"))

from simulate_lib import profiles, report, runner, stats  # noqa: E402

SIMULATE = os.path.join(REPO, "tools", "simulate")
FAKE_GAME = os.path.join(HERE, "fake_game.py")
FIXTURES = os.path.join(HERE, "fixtures")


def make_store(folder, rows):
    store = sqlite3.connect(os.path.join(folder, "store.sqlite3"))
    store.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
    store.executemany("INSERT INTO prefs VALUES (?, ?)", rows.items())
    store.commit()
    store.close()


def fixture_player(number, profile):
    return profiles.Player(number=number, profile=profile, correct_rate=0.7, hint_rate=0.1, video_rate=0.5,
                           shop_rate=0.2, session_minutes=5, gap_minutes=60, start_offset=0, seed=number)


class FixtureCase(unittest.TestCase):
    """Two players' data folders copied from the fixtures, each with a store made from its rows."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="simulate-test-")
        self.players_dir = os.path.join(self.dir, "players")
        for name in ("p0001", "p0002"):
            folder = os.path.join(self.players_dir, name)
            shutil.copytree(os.path.join(FIXTURES, name), folder)
            with open(os.path.join(folder, "store.json")) as file:
                make_store(folder, json.load(file))
        self.players = [fixture_player(1, "regular"), fixture_player(2, "casual")]

    def tearDown(self):
        shutil.rmtree(self.dir)

    def summarise(self, index=0):
        summary = runner.summarise(self.players_dir, self.players[index], 0)
        rows = runner.read_csv(os.path.join(self.players_dir, f"{self.players[index].id}.csv"))
        return rows, summary

    def edit(self, player, name, change):
        path = os.path.join(self.players_dir, player, name)
        with open(path) as file:
            text = file.read()
        with open(path, "w") as file:
            file.write(change(text))


class SessionRowsTest(FixtureCase):
    def test_each_session_adds_up_its_own_events(self):
        rows, _ = self.summarise()
        self.assertEqual(len(rows), 2)
        expected = {
            "session": ("1", "2"), "day": ("1", "2"), "minutes": ("2.0", "3.0"), "questions": ("3", "2"),
            "right": ("2", "0"), "wrong": ("1", "0"), "skipped": ("0", "1"), "timeout": ("0", "1"),
            "last_question": ("3", "5"),
            "lives_from_initial": ("10", "0"), "lives_from_milestone": ("2", "0"),
            "lives_from_video": ("1", "0"),
            "lives_for_wrong": ("1", "0"), "lives_for_timeout": ("0", "1"), "lives_for_skip": ("0", "1"),
            "hints_from_initial": ("10", "0"), "hints_from_shop": ("1", "0"), "hints_for_hint": ("1", "0"),
            "interstitials": ("1", "1"), "videos": ("2", "0"), "videos_watched": ("1", "0"),
            "shop_offers": ("1", "0"), "milestones": ("3", ""), "lives_empty": ("0", "0"),
            "first_empty_minute": ("", ""), "diploma": ("0", "0"),
            # The second session changes no hints: it keeps the count the first ended with.
            "lives_end": ("12", "10"), "hints_end": ("10", "10"),
        }
        for column, values in expected.items():
            with self.subTest(column=column):
                self.assertEqual((rows[0][column], rows[1][column]), values)

    def test_lives_running_out_and_the_diploma(self):
        rows, _ = self.summarise(1)
        self.assertEqual(len(rows), 1)
        for column, value in {"first_empty_minute": "0.5", "first_empty_question": "1", "lives_empty": "1",
                              "diploma": "1", "milestones": "2", "lives_end": "4", "hints_end": "",
                              "minutes": "4.0"}.items():
            with self.subTest(column=column):
                self.assertEqual(rows[0][column], value)

    def test_a_session_without_changes_keeps_the_counts_it_started_with(self):
        self.edit("p0002", "bot-log.jsonl", lambda text: text.replace(
            '{"t": 1735725840.000, "session": 1, "event": "session_end"}',
            '{"t": 1735725800.000, "session": 1, "event": "lives", "delta": -4, "lives": 0, '
            '"cause": "other"}\n'
            '{"t": 1735725840.000, "session": 1, "event": "session_end"}\n'
            '{"t": 1735730000.000, "session": 2, "event": "session_start"}\n'
            '{"t": 1735730060.000, "session": 2, "event": "session_end"}'))
        rows, _ = self.summarise(1)
        self.assertEqual([(r["questions"], r["lives_end"], r["last_question"], r["minutes"]) for r in rows],
                         [("2", "0", "2", "4.0"), ("0", "0", "2", "1.0")])

    def test_lines_the_log_does_not_know_are_named_and_the_rest_counted(self):
        self.edit("p0001", "bot-log.jsonl",
                  lambda text: text.replace('"source": "video"', '"source": "lottery"')
                  + "not json\n" + '{"t": 1735812100, "event": "question"}\n')
        rows, summary = self.summarise()
        self.assertEqual(rows[0]["lives_from_other"], "1")
        self.assertEqual(rows[0]["lives_from_video"], "0")
        self.assertEqual(rows[1]["questions"], "2")
        problems = "\n".join(summary["problems"])
        for expected in ("'lottery'", "line 25: not JSON", "line 26: lacks t, session or event"):
            self.assertIn(expected, problems)


class RecordsCheckTest(FixtureCase):
    def failed(self, index=0):
        return {c["what"]: (c["bot"], c["game"]) for c in self.summarise(index)[1]["checks"] if not c["ok"]}

    def test_the_fixtures_agree_with_their_records(self):
        for index in (0, 1):
            with self.subTest(player=index + 1):
                self.assertEqual(self.failed(index), {})
        checked = {c["what"] for c in self.summarise(1)[1]["checks"]}
        # The diploma rewrites the answer counters, and a log without hints has no count to check.
        self.assertNotIn("store right answers", checked)
        self.assertNotIn("store hints", checked)
        self.assertIn("store lives", checked)

    def test_a_record_that_disagrees_is_caught(self):
        def store(key, value):
            def change(_):
                folder = os.path.join(self.players_dir, "p0001")
                connection = sqlite3.connect(os.path.join(folder, "store.sqlite3"))
                connection.execute("UPDATE prefs SET value = ? WHERE key = ?", (value, key))
                connection.commit()
                connection.close()
            return change

        def text(name, old, new):
            return lambda _: self.edit("p0001", name, lambda t: t.replace(old, new, 1))

        cases = [
            ("store lives", store("LIVES_NUMBER_KEY", 9), (10, 9)),
            ("store hints", store("HINT_NUMBER_KEY", 11), (10, 11)),
            ("store timeout answers", store("NUM_OF_TIMED_OUT_QUESTIONS", 0), (1, 0)),
            ("analytics finished questions", text("analytics.jsonl", '"question_finished"', '"other"'),
             (5, 4)),
            ("host interstitials shown",
             text("host-log.jsonl", '"InterstitialOpened", "arguments": ["true"]',
                  '"Nothing", "arguments": []'),
             (2, 1)),
            ("host videos watched", text("host-log.jsonl", '["true"]}\n{"time": "2025-01-01T09:01:10',
                                         '["false"]}\n{"time": "2025-01-01T09:01:10'), (1, 0)),
            ("host videos played", text("host-log.jsonl", "VideoPlayBackClosed", "Closed"), (2, 1)),
            ("analytics diploma",
             text("analytics.jsonl", '"ftu1_step1_loading_scr_imp"', '"diploma_achieved"'), (False, True)),
        ]
        for what, change, figures in cases:
            with self.subTest(what=what):
                self.tearDown()
                self.setUp()
                change(None)
                self.assertEqual(self.failed(), {what: figures})

    def test_a_count_the_game_never_changed_is_the_starting_one(self):
        def drop_hints():
            connection = sqlite3.connect(os.path.join(self.players_dir, "p0001", "store.sqlite3"))
            connection.execute("DELETE FROM prefs WHERE key = 'HINT_NUMBER_KEY'")
            connection.commit()
            connection.close()

        # p0001 ends with the 10 hints it started with: a store without the key agrees.
        drop_hints()
        self.assertEqual(self.failed(), {})
        # Had it started with 12, the missing key would still read 12, and disagree with the 10 it ended with.
        self.edit("p0001", "bot-log.jsonl", lambda t: t.replace(
            '"delta": 10, "hints": 10, "source": "initial"', '"delta": 12, "hints": 12, "source": "initial"', 1)
            .replace('"delta": -1, "hints": 9, "cause": "hint"', '"delta": -3, "hints": 9, "cause": "hint"', 1))
        self.assertEqual(self.failed(), {"store hints": (10, 12)})

    def test_a_missing_store_fails_the_check(self):
        os.remove(os.path.join(self.players_dir, "p0001", "store.sqlite3"))
        self.assertEqual(self.failed(), {"store": ("", "missing")})


class ReportTest(FixtureCase):
    META = {"players": 2, "days": 2, "seed": 7, "start_time": 1735722000, "shard": None,
            "arms": [{"name": "base", "label": "defaults", "settings": None}]}

    def write_report(self):
        for index in (0, 1):
            runner.summarise(self.players_dir, self.players[index], 0)
        clean = report.write(self.dir, self.META, [[self.dir]])
        with open(os.path.join(self.dir, "report.md")) as file:
            return clean, file.read()

    def test_the_report_carries_the_fixtures_figures(self):
        clean, text = self.write_report()
        self.assertTrue(clean)
        for row in [
            "| all | 2 |", "| regular | 1 |", "| casual | 1 |",
            "| sessions | 3 |", "| minutes per session | 3.00 |",
            "| questions per session (mean) | 2.33 |", "| questions per session (median) | 2.00 |",
            "| questions per session (90th percentile) | 3.00 |", "| questions per player | 3.50 |",
            "| 1 | 2.50 |", "| 2 | 1.00 |",
            "| initial | 5.50 |", "| milestone | 2.50 |", "| video | 1.00 |",
            "| wrong | 1.00 |", "| timeout | 0.50 |", "| skip | 0.50 |",
            "| hours of play | 0.15 |", "| interstitials | 13.33 |", "| videos | 20.00 |",
            "| videos watched | 13.33 |",
            "| players whose lives ran out | 50% |", "| minutes of play (median) | 0.50 |",
            "| questions (median) | 1.00 |",
            "| milestone 2 | 50% |", "| milestone 3 | 50% |", "| diploma | 50% |",
            "Every player's figures agree.",
        ]:
            with self.subTest(row=row):
                self.assertIn(row + "\n", text)
        for chart in glob.glob(os.path.join(self.dir, "charts", "*.png")):
            self.assertIn(f"(charts/{os.path.basename(chart)})", text)
        self.assertEqual(len(glob.glob(os.path.join(self.dir, "charts", "*.png"))), 7)

    def test_retention_tells_who_played_on_which_day_how_far_and_why_each_stopped(self):
        _, text = self.write_report()
        for row in ("| D1 | 50% |", "| stopped: diploma | 50% |", "| stopped: days over | 50% |",
                    "| 1 | 100% |", "| 5 | 50% |"):
            with self.subTest(row=row):
                self.assertIn(row + "\n", text)
        self.assertIn("defaults: 50% stopped before the days ran out.", text)

        self.edit("p0001", "bot-log.jsonl", lambda log: log + json.dumps(
            {"t": 1735812180.0, "session": 2, "event": "churned", "chance": 0.2}) + "\n")
        _, text = self.write_report()
        self.assertEqual(runner.read_csv(os.path.join(self.players_dir, "p0001.csv"))[-1]["churned"], "1")
        for row in ("| stopped: churned | 50% |", "| stopped: days over | 0% |"):
            with self.subTest(row=row):
                self.assertIn(row + "\n", text)
        self.assertIn("defaults: 100% stopped before the days ran out.", text)

    def test_ads_are_shown_by_placement_around_the_break_question(self):
        for index in (0, 1):
            runner.summarise(self.players_dir, self.players[index], 0, 3 if index == 0 else 20)
        report.write(self.dir, self.META, [[self.dir]])
        with open(os.path.join(self.dir, "report.md")) as file:
            text = file.read()
        # p0001 passes question 3 a minute in: 1 minute before, 4 after; p0002 stays before.
        summary = runner.summarise(self.players_dir, self.players[0], 0, 3)
        self.assertEqual(summary["minutes"], {"before": 1.0, "after": 4.0})
        self.assertEqual(summary["ads"], {
            "interstitial": {"ENTRY_CONTINUE": {"before": 1, "after": 0},
                             "CONTINUE_FUN_FACT": {"before": 0, "after": 1}},
            "video": {"SHOP": {"before": 0, "after": 1}, "WHEEL": {"before": 0, "after": 1}}})
        for row in ("| video | SHOP | 0.00 | 15.00 | 6.67 | 0.33 |",
                    "| interstitial | all interstitials |",
                    "Lives paid by videos: 1.00 per player, 11% of the lives earned."):
            with self.subTest(row=row):
                self.assertIn(row, text)

    def test_the_play_before_the_lives_first_ran_out_spans_sessions(self):
        self.edit("p0001", "bot-log.jsonl", lambda text: text.replace(
            '{"t": 1735812060.000, "session": 2, "event": "interstitial"',
            '{"t": 1735812060.000, "session": 2, "event": "lives_empty"}\n'
            '{"t": 1735812060.000, "session": 2, "event": "interstitial"'))
        _, text = self.write_report()
        # Two minutes and three questions of the first session, then one minute and two questions.
        for row in ("| players whose lives ran out | 100% |", "| minutes of play (median) | 1.75 |",
                    "| questions (median) | 3.00 |"):
            self.assertIn(row + "\n", text)

    def test_disagreements_and_lost_players_are_listed(self):
        store = sqlite3.connect(os.path.join(self.players_dir, "p0001", "store.sqlite3"))
        store.execute("UPDATE prefs SET value = 3 WHERE key = 'LIVES_NUMBER_KEY'")
        store.commit()
        store.close()
        self.META = dict(self.META, players=3)
        clean, text = self.write_report()
        self.assertFalse(clean)
        self.assertIn("- defaults p0001: store lives: bot 10, game 3\n", text)
        self.assertIn("defaults: 1 of the 3 players have no figures.", text)


def simulate(*args):
    # The stand-in game fetches nothing: no content server for it.
    return subprocess.run([SIMULATE, "--game", FAKE_GAME, "--jobs", "2", "--no-server", *args],
                          capture_output=True, text=True)


def folder_files(folder, pattern):
    found = {}
    for path in sorted(glob.glob(os.path.join(folder, pattern))):
        with open(path, "rb") as file:
            found[os.path.relpath(path, folder)] = file.read()
    return found


class WholeRunTest(unittest.TestCase):
    """tools/simulate with the stand-in game."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="simulate-run-")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def settings(self, name, values):
        with open(self.path(name), "w") as file:
            json.dump(values, file)
        return self.path(name)

    def run_ok(self, *args):
        result = simulate(*args)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def test_slices_merge_to_the_report_of_one_run(self):
        common = ["--players", "5", "--days", "1.5", "--seed", "11"]
        self.run_ok(*common, "--out", self.path("whole"))
        for k in (1, 2, 3):
            self.run_ok(*common, "--shard", f"{k}/3", "--out", self.path(f"slice{k}"))
        self.assertFalse(os.path.exists(self.path("slice1", "report.md")))
        self.assertEqual(sorted(folder_files(self.path("slice2"), "players/*.csv")),
                         ["players/p0002.csv", "players/p0005.csv"])
        self.run_ok("--merge", *[self.path(f"slice{k}") for k in (1, 2, 3)], "--out", self.path("merged"))

        whole = folder_files(self.path("whole"), "report.md")
        self.assertIn(b"| all | 5 |", whole["report.md"])
        self.assertIn(b"Every player's figures agree.", whole["report.md"])
        self.assertEqual(folder_files(self.path("merged"), "report.md"), whole)
        self.assertEqual(folder_files(self.path("merged"), "charts/*.png"),
                         folder_files(self.path("whole"), "charts/*.png"))
        sliced = {}
        for k in (1, 2, 3):
            sliced.update(folder_files(self.path(f"slice{k}"), "players/*.csv"))
        self.assertEqual(sliced, folder_files(self.path("whole"), "players/*.csv"))

        # The long table holds every player's sessions, each naming where it was played.
        table = runner.read_csv(self.path("merged", "sessions.csv"))
        players = [row for n in range(1, 6)
                   for row in runner.read_csv(self.path("whole", "players", f"p{n:04d}.csv"))]
        figures = [{k: v for k, v in row.items() if k not in ("arm", "machine", "worker")} for row in table]
        self.assertEqual(figures, players)
        self.assertEqual({(row["arm"], row["machine"]) for row in table}, {("defaults", socket.gethostname())})
        self.assertTrue(all(row["worker"] for row in table))

    def test_a_run_in_a_used_folder_reports_only_its_own_players(self):
        self.run_ok("--players", "4", "--days", "1", "--out", self.path("run"))
        self.run_ok("--players", "2", "--days", "1", "--out", self.path("run"))
        with open(self.path("run", "report.md")) as file:
            text = file.read()
        self.assertIn("| all | 2 |", text)
        self.assertNotIn("have no figures", text)

    def test_each_player_plays_with_its_profile_and_the_settings(self):
        settings = self.settings("low-lives.json", {"initialLives": 3, "timeBetweenAds": 30})
        self.run_ok("--players", "3", "--days", "0.5", "--seed", "4", "--settings", settings,
                    "--out", self.path("run"))
        for number in (1, 2, 3):
            player = profiles.draw(4, number)
            folder = self.path("run", "players", player.id)
            with open(os.path.join(folder, "host-settings.json")) as file:
                # Online unless the settings say otherwise.
                self.assertEqual(json.load(file),
                                 {"initialLives": 3, "timeBetweenAds": 30, "network": "localNetwork"})
            rows = runner.read_csv(self.path("run", "players", player.id + ".csv"))
            self.assertEqual(rows[0]["lives_from_initial"], "3")
            self.assertEqual({row["profile"] for row in rows}, {player.profile})
            self.assertAlmostEqual(float(rows[0]["minutes"]), player.session_minutes, delta=0.01)
            self.assertEqual(float(rows[0]["start"]), 1735722000 + player.start_offset)

    def test_a_comparison_shows_both_settings_side_by_side(self):
        base = self.settings("ten.json", {"initialLives": 10})
        other = self.settings("two.json", {"initialLives": 2, "network": "mobileData", "timeBetweenAds": 45})
        self.run_ok("--players", "4", "--days", "1", "--settings", base, "--compare", other,
                    "--out", self.path("run"))
        with open(self.path("run", "report.md")) as file:
            text = file.read()
        self.assertIn("| profile | ten | two |", text)
        for row in ("| initialLives | 10 | 2 |", '| network | "localNetwork" | "mobileData" |',
                    "| timeBetweenAds | (default) | 45 |"):
            self.assertIn(row, text)
        with open(self.path("run", "compare", "players", "p0001", "host-settings.json")) as file:
            self.assertEqual(json.load(file)["network"], "mobileData")
        self.assertIn("| initial | 10.00 | 2.00 |", text)
        # The same players under both: their own differences, and what is noise.
        self.assertIn("| figure | ten | two | difference | 95% interval | verdict |", text)
        self.assertIn("| hours of play | ", text)
        hours = next(line for line in text.splitlines()
                     if line.startswith("| hours of play | ") and "±" in line)
        self.assertTrue(hours.endswith("| within noise |"), hours)
        self.assertEqual(sorted(folder_files(self.path("run"), "players/*.csv")),
                         sorted(folder_files(self.path("run", "compare"), "players/*.csv")))

    def test_a_sweep_plays_the_same_players_at_every_point_of_its_grid(self):
        base = self.settings("base.json", {"timeBetweenAds": 45})
        self.run_ok("--players", "3", "--days", "1", "--settings", base, "--sweep", "initialLives=2,5",
                    "--sweep", "breakQuestionNumber=10,30", "--out", self.path("run"))
        points = [(2, 10), (2, 30), (5, 10), (5, 30)]
        for number, (lives, break_question) in enumerate(points, 1):
            with self.subTest(lives=lives, break_question=break_question):
                folder = self.path("run", f"sweep{number}", "players")
                with open(os.path.join(folder, "p0001", "host-settings.json")) as file:
                    self.assertEqual(json.load(file), {"timeBetweenAds": 45, "initialLives": lives,
                                                       "breakQuestionNumber": break_question,
                                                       "network": "localNetwork"})
                self.assertEqual(sorted(os.path.basename(p) for p in glob.glob(os.path.join(folder, "*.csv"))),
                                 ["p0001.csv", "p0002.csv", "p0003.csv"])
                self.assertEqual(runner.read_csv(os.path.join(folder, "p0002.csv"))[0]["lives_from_initial"],
                                 str(lives))
        with open(self.path("run", "report.md")) as file:
            text = file.read()
        self.assertIn("## Sweep", text)
        self.assertIn("| figure | initialLives=2 breakQuestionNumber=10 | initialLives=2 breakQuestionNumber=30 "
                      "| initialLives=5 breakQuestionNumber=10 | initialLives=5 breakQuestionNumber=30 |", text)
        self.assertTrue(os.path.exists(self.path("run", "charts", "sweep.png")))

    def test_failures_of_the_game_are_reported_and_fail_the_run(self):
        cases = [
            ({"fakeCrash": True}, "the game ended with 3"),
            ({"fakeStoreOffBy": 1}, "store wrong answers: bot"),
        ]
        for values, expected in cases:
            with self.subTest(expected=expected):
                out = self.path(expected.split()[0])
                result = simulate("--players", "2", "--days", "1", "--settings",
                                  self.settings("bad.json", values), "--out", out)
                self.assertEqual(result.returncode, 1, result.stderr)
                with open(os.path.join(out, "report.md")) as file:
                    self.assertIn(expected, file.read())

    def test_merge_refuses_slices_that_do_not_belong_together(self):
        self.run_ok("--players", "2", "--days", "1", "--seed", "1", "--shard", "1/2", "--out", self.path("a"))
        self.run_ok("--players", "2", "--days", "1", "--seed", "2", "--shard", "2/2", "--out", self.path("b"))
        result = simulate("--merge", self.path("a"), self.path("b"), "--out", self.path("m"))
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("other players, days, seed or settings", result.stderr)
        result = simulate("--merge", self.path("a"), self.path("a"), "--out", self.path("m"))
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("p0001 is in both", result.stderr)

    def test_seeds_repeat_the_run_and_report_each_figure_over_them(self):
        common = ["--players", "3", "--days", "1"]
        self.run_ok(*common, "--seed", "4", "--seeds", "2", "--out", self.path("seeds"))
        self.run_ok(*common, "--seed", "5", "--out", self.path("five"))
        self.assertEqual(folder_files(self.path("seeds", "seeds", "5"), "players/*.csv"),
                         folder_files(self.path("five"), "players/*.csv"))
        with open(self.path("seeds", "report.md")) as file:
            text = file.read()
        self.assertIn("| figure | seed 4 | seed 5 | mean | 95% interval |", text)
        per_player = lambda seed: [  # noqa: E731
            stats.player_figures(runner.read_csv(path))["questions"]
            for path in sorted(glob.glob(self.path("seeds", "seeds", seed, "players", "*.csv")))]
        mean, half = stats.interval([stats.interval(per_player(s))[0] for s in ("4", "5")])
        self.assertIn(f"| {mean:.2f} | ±{half:.2f} |", next(line for line in text.splitlines()
                                                          if line.startswith("| questions |")))

    def test_merge_names_a_missing_slice(self):
        common = ["--players", "5", "--days", "1", "--seed", "3"]
        for k in (1, 3):
            self.run_ok(*common, "--shard", f"{k}/3", "--out", self.path(f"s{k}"))
        result = simulate("--merge", self.path("s1"), self.path("s3"), "--out", self.path("m"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("slice 2/3 is missing", result.stderr)
        self.assertFalse(os.path.exists(self.path("m", "report.md")))

    def test_bad_arguments_stop_before_playing(self):
        settings = self.settings("list.json", [1, 2])
        for args, message in [
            (["--shard", "3/2"], "K must be from 1 to N"),
            (["--shard", "x"], "expected K/N"),
            (["--settings", settings], "are not a JSON object"),
            (["--game", self.path("none")], "no game at"),
            (["--sweep", "initialLives"], "expected NAME=V1,V2"),
            (["--sweep", "initialLives=1,2", "--compare", settings], "--sweep takes no --compare"),
            (["--seeds", "2", "--shard", "1/2"], "--seeds takes no --shard"),
        ]:
            with self.subTest(args=args):
                result = simulate("--players", "1", "--out", self.path("bad"), *args)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertFalse(os.path.exists(self.path("bad", "players", "p0001")))


class StatsTest(unittest.TestCase):
    def test_percentiles_lie_between_neighbours(self):
        for values, share, expected in [([5], 0.9, 5), ([1, 2, 3, 4, 5], 0.5, 3), ([1, 2, 3, 4, 5], 0.1, 1.4),
                                        ([10, 0, 20], 0.9, 18), ([], 0.5, 0)]:
            with self.subTest(values=values, share=share):
                self.assertAlmostEqual(stats.percentile(values, share), expected)

    def test_intervals_of_means_and_of_paired_differences(self):
        self.assertEqual(stats.interval([4.0]), (4.0, None))
        mean, half = stats.interval([1, 2, 3])
        self.assertEqual(mean, 2)
        self.assertAlmostEqual(half, 4.303 / 3 ** 0.5, places=3)
        many = [1, 3] * 40
        self.assertAlmostEqual(stats.interval(many)[1], 1.96 / 80 ** 0.5 * stats.statistics.stdev(many))
        # Paired by player: a steady small gain is a difference, a large swing either way noise.
        base = {"a": 10, "b": 20, "c": 30, "d": 40}
        self.assertFalse(stats.paired(base, {k: v + 1 + (k == "a") * 0.1 for k, v in base.items()})[2])
        self.assertTrue(stats.paired(base, {"a": 20, "b": 10, "c": 40, "d": 31})[2])
        self.assertEqual(stats.paired(base, {"a": 11, "z": 0})[:2], (1, None), "only players in both count")


class ProfilesTest(unittest.TestCase):
    def test_slices_share_out_every_player_once(self):
        for n in (1, 2, 3, 7):
            with self.subTest(slices=n):
                owners = [[k for k in range(1, n + 1) if profiles.in_shard(number, (k, n))]
                          for number in range(1, 30)]
                self.assertTrue(all(len(o) == 1 for o in owners))

    def test_draws_stay_within_their_profile(self):
        drawn = [profiles.draw(3, number) for number in range(1, 200)]
        self.assertEqual({p.profile for p in drawn}, set(profiles.PROFILES))
        for player in drawn:
            for knob in profiles.KNOBS:
                low, high = profiles.PROFILES[player.profile][knob]
                self.assertTrue(low <= getattr(player, knob) <= high, (player, knob))
        self.assertNotEqual(profiles.draw(3, 1), profiles.draw(4, 1))


if __name__ == "__main__":
    unittest.main()
