"""Checks the bot's figures against what the game itself kept: the store, analytics.jsonl and
host-log.jsonl of the player's data folder."""
import json
import os
import sqlite3

STORE_COUNTERS = {
    "right": "NUM_OF_CORRECTLY_ANSWERED_QUESTIONS",
    "wrong": "NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS",
    "skipped": "NUM_OF_SKIPED_QUESTIONS",
    "timeout": "NUM_OF_TIMED_OUT_QUESTIONS",
}


def read_store(path):
    """The store's rows as a dict; None when there is no store."""
    if not os.path.exists(path):
        return None
    try:
        connection = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        try:
            return dict(connection.execute("SELECT key, value FROM prefs"))
        finally:
            connection.close()
    except sqlite3.Error as error:
        return {"": f"unreadable: {error}"}


def read_lines(path):
    """The JSON objects of a .jsonl file; lines that are not JSON are skipped."""
    if not os.path.exists(path):
        return []
    lines = []
    with open(path, encoding="utf-8") as file:
        for line in file:
            try:
                lines.append(json.loads(line))
            except json.JSONDecodeError:
                continue
    return lines


def bot_figures(events):
    """What the bot's log says, in the terms the game's records can confirm."""
    figures = {outcome: 0 for outcome in STORE_COUNTERS}
    figures.update(questions=0, lives=None, hints=None, interstitials=0, videos=0, videos_watched=0,
                   diploma=False)
    for event in events:
        kind = event["event"]
        if kind == "question" and event.get("outcome") in STORE_COUNTERS:
            figures["questions"] += 1
            figures[event["outcome"]] += 1
        elif kind in ("lives", "hints") and isinstance(event.get(kind), int):
            figures[kind] = event[kind]
        elif kind == "interstitial":
            figures["interstitials"] += 1
        elif kind == "video":
            figures["videos"] += 1
            figures["videos_watched"] += event.get("watched") is True
        elif kind == "diploma":
            figures["diploma"] = True
    return figures


def _messages(host_log, name, argument=None):
    return sum(1 for line in host_log
               if line.get("direction") == "message" and line.get("name") == name
               and (argument is None or line.get("arguments") == [argument]))


def check(folder, events):
    """A list of checks, each {what, bot, game, ok}."""
    bot = bot_figures(events)
    checks = []

    def add(what, bot_value, game_value):
        checks.append({"what": what, "bot": bot_value, "game": game_value, "ok": bot_value == game_value})

    store = read_store(os.path.join(folder, "store.sqlite3"))
    if store is None or "" in store:
        checks.append({"what": "store", "bot": "", "game": "missing" if store is None else store[""],
                       "ok": False})
    else:
        # A count the game never changed is not in the store: it is still the starting one.
        def starting(kind):
            return next((e[kind] for e in events if e["event"] == kind and e.get("source") == "initial"), None)

        if bot["lives"] is not None:
            add("store lives", bot["lives"], store.get("LIVES_NUMBER_KEY", starting("lives")))
        if bot["hints"] is not None:
            add("store hints", bot["hints"], store.get("HINT_NUMBER_KEY", starting("hints")))
        # The diploma rewrites the counters to the full score.
        if not bot["diploma"]:
            for outcome, key in STORE_COUNTERS.items():
                add(f"store {outcome} answers", bot[outcome], store.get(key, 0))

    analytics = read_lines(os.path.join(folder, "analytics.jsonl"))
    add("analytics finished questions", bot["questions"],
        sum(1 for line in analytics if line.get("name") == "question_finished"))
    add("analytics diploma", bot["diploma"],
        any(line.get("name") == "diploma_achieved" for line in analytics))

    host_log = read_lines(os.path.join(folder, "host-log.jsonl"))
    add("host interstitials shown", bot["interstitials"], _messages(host_log, "InterstitialOpened", "true"))
    add("host videos played", bot["videos"], _messages(host_log, "VideoPlayBackClosed"))
    add("host videos watched", bot["videos_watched"], _messages(host_log, "VideoAdFinished", "true"))
    return checks
