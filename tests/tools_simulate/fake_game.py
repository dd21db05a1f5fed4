#!/usr/bin/python3
"""Stands in for the game under tools/simulate: takes the bot's options and writes a small, made-up
but self-consistent play into the data folder (bot log, store, analytics and host log), the same
for the same options. Initial lives come from host-settings.json, as the game's host sends them."""
import argparse
import json
import os
import random
import sqlite3
import sys

parser = argparse.ArgumentParser(allow_abbrev=False)
parser.add_argument("--headless", action="store_true", required=True)
parser.add_argument("--fast", action="store_true", required=True)
parser.add_argument("--data-dir", required=True)
for option in ("--autoplay", "--seed", "--start-time"):
    parser.add_argument(option, type=int, required=True)
for option in ("--days", "--session-minutes", "--gap-minutes", "--correct-rate", "--hint-rate",
               "--video-rate", "--shop-rate", "--web-latency", "--churn-base", "--churn-per-empty-end",
               "--churn-per-ad", "--churn-per-wrong-streak", "--streak-video-rate", "--skip-rate",
               "--ask-friend-rate", "--share-fun-fact-rate", "--video-close-rate", "--answer-seconds",
               "--reading-speed", "--session-spread", "--gap-spread", "--cold-start-hours"):
    parser.add_argument(option, type=float, required=True)
parser.add_argument("--web-latency-max", type=float)
parser.add_argument("--content-base")
parser.add_argument("--no-share-pictures", action="store_true", required=True)
parser.add_argument("--day-pattern", action="store_true", required=True)
args = parser.parse_args()
for rate in (args.correct_rate, args.hint_rate, args.video_rate, args.shop_rate):
    if not 0 <= rate <= 1:
        sys.exit("a rate out of 0..1")

settings = {}
if os.path.exists(os.path.join(args.data_dir, "host-settings.json")):
    with open(os.path.join(args.data_dir, "host-settings.json")) as file:
        settings = json.load(file)
if settings.get("fakeCrash"):
    sys.exit(3)

rng = random.Random(args.seed)
bot, analytics, host = [], [], []
state = {"lives": settings.get("initialLives", 10), "hints": 10, "right": 0, "wrong": 0, "number": 0}


def log(t, session, event, **fields):
    bot.append(dict(t=round(t, 3), session=session, event=event, **fields))


t, end, session = args.start_time, args.start_time + args.days * 86400, 0
while t < end and state["number"] < args.autoplay:
    session += 1
    log(t, session, "session_start")
    if session == 1:
        log(t, session, "lives", delta=state["lives"], lives=state["lives"], source="initial")
        log(t, session, "hints", delta=10, hints=10, source="initial")
    clock = t
    ads = 0
    for _ in range(int(args.session_minutes * 3)):
        clock += 20
        state["number"] += 1
        right = rng.random() < args.correct_rate
        state["right" if right else "wrong"] += 1
        log(clock, session, "question", number=state["number"], kind="QuestionScreen",
            outcome="right" if right else "wrong")
        analytics.append({"name": "question_finished", "param": str(state["number"])})
        if not right:
            state["lives"] -= 1
            log(clock, session, "lives", delta=-1, lives=state["lives"], cause="wrong")
        if state["number"] % 10 == 0:
            log(clock, session, "milestone", number=state["number"])
            state["lives"] += 2
            log(clock, session, "lives", delta=2, lives=state["lives"], source="milestone")
        if state["number"] % 4 == 0:
            log(clock, session, "interstitial", placement="CONTINUE_QUESTION")
            ads += 1
            host.append({"direction": "message", "name": "InterstitialOpened", "arguments": ["true"]})
        if state["lives"] == 0:
            log(clock, session, "lives_empty")
            watched = rng.random() < args.video_rate
            log(clock, session, "video", placement="OUT_OF_LIVES", watched=watched)
            ads += 1
            host.append({"direction": "message", "name": "VideoAdFinished",
                         "arguments": [str(watched).lower()]})
            host.append({"direction": "message", "name": "VideoPlayBackClosed", "arguments": [""]})
            if not watched:
                break
            state["lives"] += 1
            log(clock, session, "lives", delta=1, lives=state["lives"], source="video")
    log(t + args.session_minutes * 60, session, "session_end")
    chance = min(1, args.churn_base + args.churn_per_ad * ads)
    if chance > 0 and rng.random() < chance:
        log(t + args.session_minutes * 60, session, "churned", chance=round(chance, 4))
        break
    t += (args.session_minutes + args.gap_minutes) * 60

with open(os.path.join(args.data_dir, "bot-log.jsonl"), "w") as file:
    file.writelines(json.dumps(line) + "\n" for line in bot)
for name, lines in (("analytics.jsonl", analytics), ("host-log.jsonl", host)):
    with open(os.path.join(args.data_dir, name), "w") as file:
        file.writelines(json.dumps(line) + "\n" for line in lines)
store = sqlite3.connect(os.path.join(args.data_dir, "store.sqlite3"))
store.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
store.executemany("INSERT INTO prefs VALUES (?, ?)", [
    ("LIVES_NUMBER_KEY", state["lives"]), ("HINT_NUMBER_KEY", state["hints"]),
    ("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS", state["right"]),
    ("NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS", state["wrong"] + settings.get("fakeStoreOffBy", 0))])
store.commit()
store.close()
