#!/usr/bin/python3
"""Runs tools/simulate --scheduler on a Dask scheduler and two workers started on loopback: the
players come back from the workers with the same CSVs and report as a run here, each record
naming the worker that played it.
Usage: dask_test.py GAME. Exits 77 (skipped) without python3-distributed or simulated time."""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

try:
    import distributed
except ImportError:
    distributed = None

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIMULATE = os.path.join(REPO, "tools", "simulate")
SKIPPED = 77
GAME = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(REPO, "build", "release", "trivia-trail")


def files(folder, pattern):
    found = {}
    for path in sorted(glob.glob(os.path.join(folder, pattern))):
        with open(path, "rb") as file:
            found[os.path.relpath(path, folder)] = file.read()
    return found


class DaskClusterTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="simulate-dask-")
        scheduler_file = os.path.join(cls.dir, "scheduler.json")
        # The workers start elsewhere than the tree, as on another machine.
        quiet = dict(cwd=cls.dir, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.processes = [subprocess.Popen(["dask", "scheduler", "--host", "127.0.0.1", "--port", "0",
                                           "--no-dashboard", "--scheduler-file", scheduler_file], **quiet)]
        deadline = time.monotonic() + 60
        while not os.path.exists(scheduler_file) and time.monotonic() < deadline:
            time.sleep(0.2)
        cls.processes += [subprocess.Popen(["dask", "worker", "--scheduler-file", scheduler_file,
                                            "--nthreads", "1", "--no-dashboard", "--name", f"w{n}"], **quiet)
                          for n in (1, 2)]
        with open(scheduler_file) as file:
            info = json.load(file)
        with distributed.Client(info["address"]) as client:
            client.wait_for_workers(2, timeout=60)
        common = ["--players", "4", "--days", "0.5", "--seed", "8", "--game", GAME]
        cls.cluster = subprocess.run([SIMULATE, *common, "--scheduler", info["address"],
                                      "--out", os.path.join(cls.dir, "cluster")], capture_output=True,
                                     text=True)
        cls.here = subprocess.run([SIMULATE, *common, "--jobs", "2", "--out", os.path.join(cls.dir, "here")],
                                  capture_output=True, text=True)

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            process.terminate()
            process.wait(timeout=30)
        shutil.rmtree(cls.dir)

    def test_the_cluster_plays_the_players_as_they_play_here(self):
        self.assertEqual(self.cluster.returncode, 0, self.cluster.stderr[-3000:])
        self.assertEqual(self.here.returncode, 0, self.here.stderr[-3000:])
        cluster, here = (os.path.join(self.dir, name) for name in ("cluster", "here"))
        self.assertEqual(len(files(cluster, "players/*.csv")), 4)
        self.assertEqual(files(cluster, "players/*.csv"), files(here, "players/*.csv"))
        self.assertEqual(files(cluster, "report.md"), files(here, "report.md"))

    def test_each_record_names_the_worker_that_played_it(self):
        workers = set()
        for path in glob.glob(os.path.join(self.dir, "cluster", "players", "*.json")):
            with open(path) as file:
                summary = json.load(file)
            self.assertTrue(summary["machine"])
            self.assertTrue(summary["worker"].startswith("tcp://127.0.0.1:"), summary["worker"])
            workers.add(summary["worker"])
        self.assertEqual(len(workers), 2, "both workers played")
        self.assertFalse(os.path.exists(os.path.join(self.dir, "cluster", "players", "p0001")),
                         "the players' data folders stay on the workers")


if __name__ == "__main__":
    if distributed is None:
        print("skipped: no python3-distributed (scripts/setup installs it)")
        sys.exit(SKIPPED)
    help_text = subprocess.run([GAME, "--help"], capture_output=True, text=True, timeout=60).stdout
    if "--fast" not in help_text or shutil.which("dask") is None:
        print(f"skipped: the game {GAME} has no --fast, or no dask command")
        sys.exit(SKIPPED)
    unittest.main()
