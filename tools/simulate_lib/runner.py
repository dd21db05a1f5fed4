"""Plays one simulated player with the game and writes its CSV and summary."""
import csv
import dataclasses
import json
import os
import shutil
import socket
import subprocess
import threading

from . import botlog, records

QUESTIONS = 100000  # as many as the game plays: the days or the diploma end the run


def command(game, folder, player, days, start_time, web_latency, content_base=None):
    low, high = web_latency
    return [
        game, "--headless", "--fast", "--data-dir", folder,
        "--autoplay", str(QUESTIONS), "--days", str(days),
        "--session-minutes", str(player.session_minutes), "--gap-minutes", str(player.gap_minutes),
        "--correct-rate", str(player.correct_rate), "--hint-rate", str(player.hint_rate),
        "--video-rate", str(player.video_rate), "--shop-rate", str(player.shop_rate),
        "--churn-base", str(player.churn_base), "--churn-per-empty-end", str(player.churn_per_empty_end),
        "--churn-per-ad", str(player.churn_per_ad),
        "--churn-per-wrong-streak", str(player.churn_per_wrong_streak),
        "--streak-video-rate", str(player.streak_video_rate), "--skip-rate", str(player.skip_rate),
        "--ask-friend-rate", str(player.ask_friend_rate),
        "--share-fun-fact-rate", str(player.share_fun_fact_rate),
        "--video-close-rate", str(player.video_close_rate), "--answer-seconds", str(player.answer_seconds),
        "--reading-speed", str(player.reading_speed), "--session-spread", str(player.session_spread),
        "--gap-spread", str(player.gap_spread), "--day-pattern",
        "--cold-start-hours", str(player.cold_start_hours),
        "--seed", str(player.seed), "--start-time", str(start_time + player.start_offset),
        "--web-latency", str(low), "--no-share-pictures",
    ] + (["--web-latency-max", str(high)] if high > low else []) + (
        ["--content-base", content_base] if content_base else [])


def play(game, players_dir, player, days, start_time, settings, timeout, web_latency, content_base=None,
         worker=None):
    """Runs the game for `player` in players_dir/<id>/ and writes <id>.csv and <id>.json beside
    it. Returns the summary."""
    folder = os.path.join(players_dir, player.id)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    with open(os.path.join(folder, "host-settings.json"), "w", encoding="utf-8") as file:
        json.dump(settings, file, indent=2)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
               XDG_PICTURES_DIR=os.path.join(folder, "pictures"))
    with open(os.path.join(folder, "game.log"), "w", encoding="utf-8") as out:
        try:
            status = subprocess.run(command(game, folder, player, days, start_time, web_latency, content_base),
                                    stdout=out, stderr=subprocess.STDOUT, env=env, timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            status = "timeout"
        except OSError as error:
            status = f"not started: {error.strerror}"
    return summarise(players_dir, player, status, settings.get("breakQuestionNumber", botlog.BREAK_QUESTION),
                     worker)


def summarise(players_dir, player, status, break_question=botlog.BREAK_QUESTION, worker=None):
    """Reads what a played player left in its folder and writes its CSV and summary."""
    folder = os.path.join(players_dir, player.id)
    log = os.path.join(folder, "bot-log.jsonl")
    if os.path.exists(log):
        events, problems = botlog.read_events(log)
    else:
        events, problems = [], ["no bot-log.jsonl"]
    rows, row_problems = botlog.session_rows(events, player.id, player.profile)
    write_csv(os.path.join(players_dir, f"{player.id}.csv"), rows)
    summary = {
        "player": dataclasses.asdict(player),
        "machine": socket.gethostname(),
        "worker": worker or f"{os.getpid()}/{threading.current_thread().name}",
        "status": status,
        "problems": problems + row_problems,
        "checks": records.check(folder, events) if events else [],
        "break_question": break_question,
        **botlog.ads_by_placement(events, break_question),
    }
    write_summary(players_dir, player, summary)
    return summary


def write_summary(players_dir, player, summary):
    with open(os.path.join(players_dir, f"{player.id}.json"), "w", encoding="utf-8") as file:
        json.dump(summary, file, indent=1, sort_keys=True)


def write_csv(path, rows):
    with open(path, "w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, fieldnames=botlog.COLUMNS, lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as file:
        return list(csv.DictReader(file))
