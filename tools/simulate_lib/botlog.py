"""Reads the bot's log (bot-log.jsonl) and sums it up a row per session."""
import json

LIFE_SOURCES = ("initial", "streak", "milestone", "wheel", "bonus", "video", "shop", "churn", "other")
LIFE_CAUSES = ("wrong", "timeout", "skip", "other")
HINT_SOURCES = LIFE_SOURCES
HINT_CAUSES = ("hint", "wrong", "timeout", "skip", "other")
OUTCOMES = ("right", "wrong", "skipped", "timeout")

COLUMNS = (
    ["player", "profile", "session", "start", "minutes", "day", "questions"]
    + list(OUTCOMES)
    + ["last_question", "lives_end", "hints_end"]
    + [f"lives_from_{s}" for s in LIFE_SOURCES]
    + [f"lives_for_{c}" for c in LIFE_CAUSES]
    + [f"hints_from_{s}" for s in HINT_SOURCES]
    + [f"hints_for_{c}" for c in HINT_CAUSES]
    + ["interstitials", "videos", "videos_watched", "shop_offers", "milestones", "lives_empty",
       "first_empty_minute", "first_empty_question", "diploma", "churned", "cold_start"]
)


PHASES = ("before", "after")  # of the break question
BREAK_QUESTION = 20  # the host's breakQuestionNumber when the settings give none


def ads_by_placement(events, break_question):
    """Interstitials and videos by kind, placement and phase, and the minutes of play in each
    phase: an ad is after the break question once the player has finished that many questions.
    The time between two events of a session is play in the phase the first one left."""
    ads = {"interstitial": {}, "video": {}}
    minutes = dict.fromkeys(PHASES, 0.0)
    finished, previous = 0, None  # previous: (session, t) of the event before
    for event in events:
        t, kind = float(event["t"]), event["event"]
        phase = "after" if finished >= break_question else "before"
        if previous and previous[0] == event["session"]:
            minutes[phase] += (t - previous[1]) / 60
        previous = (event["session"], t)
        if kind == "question" and isinstance(event.get("number"), int):
            finished = max(finished, event["number"])
        elif kind in ads:
            counts = ads[kind].setdefault(str(event.get("placement", "")), dict.fromkeys(PHASES, 0))
            counts[phase] += 1
    return {"ads": ads, "minutes": {phase: round(m, 3) for phase, m in minutes.items()}}


def read_events(path):
    """The log's events in order, and the problems met: lines that are not JSON objects with
    the common fields are skipped and named."""
    events, problems = [], []
    with open(path, encoding="utf-8") as log:
        for number, line in enumerate(log, 1):
            if not line.strip():
                continue
            try:
                event = json.loads(line)
            except json.JSONDecodeError as error:
                problems.append(f"line {number}: not JSON ({error.msg})")
                continue
            if (not isinstance(event, dict) or not isinstance(event.get("t"), (int, float))
                    or not isinstance(event.get("session"), int) or not isinstance(event.get("event"), str)):
                problems.append(f"line {number}: lacks t, session or event")
                continue
            events.append(event)
    return events, problems


def _new_row(player, profile, session):
    row = {column: 0 for column in COLUMNS}
    row.update(player=player, profile=profile, session=session, milestones="", first_empty_minute="",
               first_empty_question="", lives_end="", hints_end="", start=None)
    return row


def _named(value, names, problems, what):
    if value in names:
        return value
    problems.append(f"{what} {value!r} is not one the log knows; counted as other")
    return "other"


def session_rows(events, player, profile):
    """One row per session, in session order, and the problems met. Days count from the first
    session's start (day 1); minutes run from a session's start to its end (or last event)."""
    rows, problems = {}, []
    last_t = {}
    first_t = None
    milestones = {}
    for event in events:
        number, kind, t = event["session"], event["event"], float(event["t"])
        row = rows.get(number)
        if row is None:
            row = rows[number] = _new_row(player, profile, number)
            milestones[number] = []
        if row["start"] is None or kind == "session_start":
            row["start"] = t if row["start"] is None else min(row["start"], t)
        first_t = t if first_t is None else min(first_t, t)
        last_t[number] = max(last_t.get(number, t), t)
        if kind == "question":
            outcome = event.get("outcome")
            if outcome not in OUTCOMES:
                problems.append(f"question {event.get('number')}: outcome {outcome!r} unknown")
                continue
            row["questions"] += 1
            row[outcome] += 1
            if isinstance(event.get("number"), int):
                row["last_question"] = max(row["last_question"], event["number"])
        elif kind in ("lives", "hints"):
            delta = event.get("delta")
            if not isinstance(delta, int) or not isinstance(event.get(kind), int):
                problems.append(f"{kind} event without an integer delta and count")
                continue
            row[f"{kind}_end"] = event[kind]
            if delta > 0:
                names = LIFE_SOURCES if kind == "lives" else HINT_SOURCES
                row[f"{kind}_from_{_named(event.get('source'), names, problems, 'source')}"] += delta
            elif delta < 0:
                names = LIFE_CAUSES if kind == "lives" else HINT_CAUSES
                row[f"{kind}_for_{_named(event.get('cause'), names, problems, 'cause')}"] -= delta
        elif kind == "interstitial":
            row["interstitials"] += 1
        elif kind == "video":
            row["videos"] += 1
            row["videos_watched"] += 1 if event.get("watched") is True else 0
        elif kind == "shop_offer":
            row["shop_offers"] += 1
        elif kind == "milestone":
            milestones[number].append(str(event.get("number")))
        elif kind == "lives_empty":
            if row["lives_empty"] == 0:
                row["first_empty_minute"] = round((t - row["start"]) / 60, 2)
                row["first_empty_question"] = row["questions"]
            row["lives_empty"] += 1
        elif kind == "diploma":
            row["diploma"] = 1
        elif kind == "churned":
            row["churned"] = 1
        elif kind == "cold_start":
            row["cold_start"] = 1
        elif kind not in ("session_start", "session_end"):
            problems.append(f"event {kind!r} unknown; skipped")

    ordered = []
    unset = {"lives_end": "", "hints_end": "", "last_question": 0}
    carried = dict(unset)
    for number in sorted(rows):
        row = rows[number]
        for column in carried:  # a session without a change keeps the count it started with
            if row[column] == unset[column]:
                row[column] = carried[column]
            carried[column] = row[column]
        row["minutes"] = round((last_t[number] - row["start"]) / 60, 2)
        row["day"] = int((row["start"] - first_t) // 86400) + 1
        row["milestones"] = ";".join(milestones[number])
        row["start"] = round(row["start"], 3)
        ordered.append(row)
    return ordered, problems
