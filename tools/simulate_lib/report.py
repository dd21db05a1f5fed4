"""Builds report.md and its charts from the players' CSVs and summaries."""
import csv
import importlib.util
import json
import os
import statistics

from . import botlog, runner, stats

# Charts are drawn off screen, and files do not depend on where or when they were made.
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

PNG_METADATA = {"Software": None}


def load_arm(arm_dir, numbers=None):
    """The players of one arm found in arm_dir/players: {id: (rows, summary)}."""
    players_dir = os.path.join(arm_dir, "players")
    players = {}
    if not os.path.isdir(players_dir):
        return players
    for name in sorted(os.listdir(players_dir)):
        if not name.endswith(".csv"):
            continue
        player = name[:-4]
        summary_file = os.path.join(players_dir, player + ".json")
        summary = {}
        if os.path.exists(summary_file):
            with open(summary_file, encoding="utf-8") as file:
                summary = json.load(file)
        players[player] = (runner.read_csv(os.path.join(players_dir, name)), summary)
    return players


def _number(value):
    if value in ("", None):
        return None
    return float(value)


def _mean(values):
    return statistics.fmean(values) if values else 0.0


STOP_REASONS = ("diploma", "churned", "days over", "game failed")


def stop_reason(rows, summary):
    """Why a player's play ended: the diploma, churn, the run's days, or a game that failed."""
    if summary.get("status", 0) != 0:
        return "game failed"
    if any(row["diploma"] == "1" for row in rows):
        return "diploma"
    if any(row.get("churned") == "1" for row in rows):
        return "churned"
    return "days over"


def funnel_steps(most):
    """The question numbers the funnel shows, up to `most`."""
    steps = [1, 5, 10, 20, 30, 50, 75, 100, 150, 200, 300, 400, 500, 750, 1000]
    return [n for n in steps if n <= most] or [1]


def _percentile(values, share):
    if not values:
        return 0.0
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


class Figures:
    """What one arm's players add up to."""

    def __init__(self, players, days):
        self.players = players
        self.count = len(players)
        rows = [row for player in sorted(players) for row in players[player][0]]
        self.sessions = len(rows)
        per_session = [int(row["questions"]) for row in rows]
        self.questions_per_session = per_session
        self.session_questions = (_mean(per_session), statistics.median(per_session) if per_session else 0,
                                  _percentile(per_session, 0.9))
        self.session_minutes = _mean([float(row["minutes"]) for row in rows])
        self.hours = sum(float(row["minutes"]) for row in rows) / 60
        last_day = max([days] + [int(row["day"]) for row in rows]) if days else max(
            [int(row["day"]) for row in rows], default=0)
        self.day_numbers = list(range(1, int(last_day) + 1))
        by_day = {day: 0 for day in self.day_numbers}
        for row in rows:
            by_day[int(row["day"])] = by_day.get(int(row["day"]), 0) + int(row["questions"])
        self.questions_per_day = [by_day[day] / max(self.count, 1) for day in self.day_numbers]
        total = lambda column: sum(int(row[column]) for row in rows)  # noqa: E731
        per_player = lambda column: total(column) / max(self.count, 1)  # noqa: E731
        self.questions = per_player("questions")
        self.outcomes = {outcome: per_player(outcome) for outcome in botlog.OUTCOMES}
        self.lives_from = {s: per_player(f"lives_from_{s}") for s in botlog.LIFE_SOURCES}
        self.lives_for = {c: per_player(f"lives_for_{c}") for c in botlog.LIFE_CAUSES}
        self.hints_from = sum(per_player(f"hints_from_{s}") for s in botlog.HINT_SOURCES)
        self.hints_for = {c: per_player(f"hints_for_{c}") for c in botlog.HINT_CAUSES}
        hours = max(self.hours, 1e-9)
        self.per_hour = {
            "interstitials": total("interstitials") / hours,
            "videos": total("videos") / hours,
            "videos watched": total("videos_watched") / hours,
        }
        self.shop_offers = per_player("shop_offers")

        # Ads by kind, placement and phase of the break question, with the play of each phase.
        self.ads = {"interstitial": {}, "video": {}}
        self.phase_hours = dict.fromkeys(botlog.PHASES, 0.0)
        self.player_days = len({(row["player"], row["day"]) for row in rows})
        for player in sorted(players):
            summary = players[player][1]
            for kind, placements in summary.get("ads", {}).items():
                for placement, counts in placements.items():
                    total_counts = self.ads[kind].setdefault(placement, dict.fromkeys(botlog.PHASES, 0))
                    for phase in botlog.PHASES:
                        total_counts[phase] += counts[phase]
            for phase in botlog.PHASES:
                self.phase_hours[phase] += summary.get("minutes", {}).get(phase, 0) / 60
        self.lives_earned = sum(self.lives_from.values())

        # Play time and questions before the lives first ran out, per player who ran out.
        self.first_empty_minutes, self.first_empty_questions = [], []
        self.milestones, self.diplomas = {}, 0
        self.profiles = {}
        for player in sorted(players):
            player_rows, summary = players[player]
            profile = (player_rows[0]["profile"] if player_rows
                       else summary.get("player", {}).get("profile", ""))
            self.profiles[profile] = self.profiles.get(profile, 0) + 1
            played_minutes, played_questions = 0.0, 0
            for row in player_rows:
                if _number(row["first_empty_minute"]) is not None:
                    self.first_empty_minutes.append(played_minutes + float(row["first_empty_minute"]))
                    self.first_empty_questions.append(played_questions + int(row["first_empty_question"]))
                    break
                played_minutes += float(row["minutes"])
                played_questions += int(row["questions"])
            reached = {int(n) for row in player_rows for n in row["milestones"].split(";") if n}
            for number in reached:
                self.milestones[number] = self.milestones.get(number, 0) + 1
            self.diplomas += any(row["diploma"] == "1" for row in player_rows)

        # Retention: who played on which day, how far each got, and why each stopped.
        self.active_by_day = [self.share(len({row["player"] for row in rows if int(row["day"]) == day}))
                              for day in self.day_numbers]
        self.furthest = []
        self.stopped = dict.fromkeys(STOP_REASONS, 0)
        for player in sorted(players):
            player_rows, summary = players[player]
            self.furthest.append(max([int(row["last_question"]) for row in player_rows], default=0))
            self.stopped[stop_reason(player_rows, summary)] += 1

        self.per_player = {player: stats.player_figures(players[player][0]) for player in sorted(players)}
        self.profile_of = {player: (players[player][0][0]["profile"] if players[player][0]
                                    else players[player][1].get("player", {}).get("profile", ""))
                           for player in sorted(players)}

        self.failed_checks = []
        self.failed_runs = []
        self.problems = []
        for player in sorted(players):
            summary = players[player][1]
            for item in summary.get("checks", []):
                if not item["ok"]:
                    self.failed_checks.append((player, item))
            if summary.get("status", 0) != 0:
                self.failed_runs.append((player, summary.get("status")))
            self.problems += [(player, problem) for problem in summary.get("problems", [])]

    def share(self, count):
        return count / self.count if self.count else 0.0


def _figure(name, value):
    return _pct(value) if name in stats.SHARES else _f(value)


def spread_sections(arms):
    """Each figure's spread over the players, its means by profile, and with two arms the paired
    differences with their 95% intervals."""
    md = ["\n## Spread over players\n",
          "Each player's own figure over the run: the mean, and the 10th, 50th and 90th percentiles.\n"]
    for name, f in arms:
        values = {figure: [p[figure] for p in f.per_player.values()] for figure in stats.PLAYER_FIGURES}
        md.append(f"\n**{name}**\n")
        md.append(_table(["figure", "mean", "p10", "p50", "p90"], [
            [figure, _figure(figure, stats.interval(v)[0])]
            + [_f(stats.percentile(v, q)) if figure not in stats.SHARES else "" for q in (0.1, 0.5, 0.9)]
            for figure, v in values.items()]))
    md.append("\n## By profile (means per player)\n")
    for name, f in arms:
        profiles = sorted(set(f.profile_of.values()))
        md.append(f"\n**{name}**\n")
        md.append(_table(["figure"] + profiles, [
            [figure] + [_figure(figure, stats.interval([f.per_player[p][figure] for p in f.per_player
                                                         if f.profile_of[p] == profile])[0])
                        for profile in profiles]
            for figure in stats.PLAYER_FIGURES]))
    if len(arms) == 2:
        (base_name, base), (other_name, other) = arms
        md.append("\n## Differences\n")
        md.append(f"The same players under both settings: each difference is the mean of the players' own "
                  f"differences ({other_name} minus {base_name}) with its 95% interval; a difference whose "
                  f"interval holds 0 is within noise.\n")
        rows = []
        for figure in stats.PLAYER_FIGURES:
            values = lambda f: {p: v[figure] for p, v in f.per_player.items()}  # noqa: E731
            delta, half, noise = stats.paired(values(base), values(other))
            scale = 100 if figure in stats.SHARES else 1
            unit = " points" if figure in stats.SHARES else ""
            rows.append([figure, _figure(figure, stats.interval(list(values(base).values()))[0]),
                         _figure(figure, stats.interval(list(values(other).values()))[0]),
                         f"{delta * scale:+.2f}{unit}", "" if half is None else f"±{half * scale:.2f}",
                         "within noise" if noise else "a difference"])
        md.append(_table(["figure", base_name, other_name, "difference", "95% interval", "verdict"], rows))
    return md


def sweep_section(arms, arm_metas, charts_dir):
    """Each figure's mean per player at every point of the sweep, with its 95% interval over the
    players, and a chart of each against the first swept setting (a line for each value of the others)."""
    names = list(arm_metas[0]["sweep"])
    means = [{figure: stats.interval([p[figure] for p in f.per_player.values()])
              for figure in stats.PLAYER_FIGURES} for _, f in arms]
    md = ["\n## Sweep\n", "The same players at every point of the sweep: each figure's mean per player, "
          "± its 95% interval over the players.\n"]
    md.append(_table(["figure"] + [name for name, _ in arms], [
        [figure] + [_figure(figure, mean) + ("" if half is None else " ± " + _figure(figure, half))
                    for mean, half in (m[figure] for m in means)]
        for figure in stats.PLAYER_FIGURES]))
    figures = list(stats.PLAYER_FIGURES)
    columns = 4
    figure, axes = plt.subplots((len(figures) + columns - 1) // columns, columns, figsize=(14, 9))
    lines = {}
    for arm, m in zip(arm_metas, means):
        others = tuple((k, json.dumps(v)) for k, v in arm["sweep"].items() if k != names[0])
        lines.setdefault(others, []).append((arm["sweep"][names[0]], m))
    for axis, name in zip(axes.flat, figures):
        for others, points in lines.items():
            label = " ".join(f"{k}={v}" for k, v in others) or None
            axis.errorbar([str(x) for x, _ in points], [p[name][0] for _, p in points],
                          yerr=[p[name][1] or 0 for _, p in points], marker="o", capsize=3, label=label)
        axis.set_title(name, fontsize=9)
        axis.set_xlabel(names[0], fontsize=8)
        if len(lines) > 1:
            axis.legend(fontsize=6)
    for axis in list(axes.flat)[len(figures):]:
        axis.set_visible(False)
    md.append(f"\n![sweep]({_save(figure, charts_dir, 'sweep.png')})\n")
    return md


def _table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(str(cell) for cell in row) + " |" for row in rows]
    return "\n".join(lines) + "\n"


def _f(value, digits=2):
    return f"{value:.{digits}f}"


def _pct(value):
    return f"{100 * value:.0f}%"


def _bars(axis, labels, series, ylabel):
    """Grouped bars: one group per label, one bar per arm."""
    width = 0.8 / max(len(series), 1)
    for i, (name, values) in enumerate(series):
        axis.bar([x + i * width for x in range(len(labels))], values, width, label=name)
    axis.set_xticks([x + width * (len(series) - 1) / 2 for x in range(len(labels))], labels, rotation=30,
                    ha="right")
    axis.set_ylabel(ylabel)
    axis.legend()


def _save(figure, charts_dir, name):
    figure.tight_layout()
    figure.savefig(os.path.join(charts_dir, name), dpi=90, metadata=PNG_METADATA)
    plt.close(figure)
    return f"charts/{name}"


def charts(arms, charts_dir):
    """Draws the charts; returns their paths relative to the report."""
    os.makedirs(charts_dir, exist_ok=True)
    drawn = {}

    figure, axis = plt.subplots(figsize=(7, 4))
    most = max([max(f.questions_per_session, default=0) for _, f in arms] + [1])
    bins = list(range(0, int(most) + 2, max(1, int(most) // 30 + 1)))
    for name, figures in arms:
        axis.hist(figures.questions_per_session, bins=bins, histtype="step", linewidth=2, label=name)
    axis.set_xlabel("questions in a session")
    axis.set_ylabel("sessions")
    axis.legend()
    drawn["questions_per_session"] = _save(figure, charts_dir, "questions_per_session.png")

    figure, axis = plt.subplots(figsize=(7, 4))
    for name, figures in arms:
        axis.plot(figures.day_numbers, figures.questions_per_day, marker="o", label=name)
    axis.set_xlabel("day")
    axis.set_ylabel("questions per player")
    axis.legend()
    drawn["questions_per_day"] = _save(figure, charts_dir, "questions_per_day.png")

    figure, (earned, spent) = plt.subplots(1, 2, figsize=(10, 4))
    _bars(earned, list(botlog.LIFE_SOURCES), [(n, list(f.lives_from.values())) for n, f in arms],
          "lives earned per player")
    _bars(spent, list(botlog.LIFE_CAUSES), [(n, list(f.lives_for.values())) for n, f in arms],
          "lives spent per player")
    drawn["lives"] = _save(figure, charts_dir, "lives.png")

    figure, axis = plt.subplots(figsize=(7, 4))
    kinds = list(arms[0][1].per_hour)
    _bars(axis, kinds, [(n, [f.per_hour[k] for k in kinds]) for n, f in arms], "per hour of play")
    drawn["ads_per_hour"] = _save(figure, charts_dir, "ads_per_hour.png")

    figure, axis = plt.subplots(figsize=(7, 4))
    for name, figures in arms:
        minutes = sorted(figures.first_empty_minutes)
        shares = [(i + 1) / max(figures.count, 1) for i in range(len(minutes))]
        axis.step([0] + minutes, [0] + shares, where="post", label=name)
    axis.set_xlabel("minutes of play")
    axis.set_ylabel("share of players whose lives ran out")
    axis.set_ylim(0, 1)
    axis.legend()
    drawn["first_empty"] = _save(figure, charts_dir, "first_empty.png")

    figure, axis = plt.subplots(figsize=(8, 4))
    numbers = sorted({n for _, f in arms for n in f.milestones})
    labels = [str(n) for n in numbers] + ["diploma"]
    _bars(axis, labels,
          [(n, [f.share(f.milestones.get(m, 0)) for m in numbers] + [f.share(f.diplomas)]) for n, f in arms],
          "share of players")
    axis.set_ylim(0, 1)
    axis.set_xlabel("milestone (question number)")
    drawn["milestones"] = _save(figure, charts_dir, "milestones.png")

    figure, (days_axis, funnel_axis) = plt.subplots(1, 2, figsize=(10, 4))
    for name, figures in arms:
        days_axis.plot(figures.day_numbers, figures.active_by_day, marker="o", label=name)
        most = max(figures.furthest, default=0)
        numbers = list(range(1, most + 1))
        funnel_axis.plot(numbers, [figures.share(sum(1 for q in figures.furthest if q >= n)) for n in numbers],
                         label=name)
    days_axis.set_xlabel("day")
    days_axis.set_ylabel("share of players active")
    days_axis.set_ylim(0, 1)
    days_axis.legend()
    funnel_axis.set_xlabel("question number")
    funnel_axis.set_ylabel("share of players who finished it")
    funnel_axis.set_ylim(0, 1)
    funnel_axis.legend()
    drawn["retention"] = _save(figure, charts_dir, "retention.png")
    return drawn


SESSION_COLUMNS = ["arm", "machine", "worker"] + list(botlog.COLUMNS)


def write_sessions(out_dir, arms):
    """One long table of every arm's sessions, sessions.csv, and sessions.parquet where pyarrow is
    installed: the players' rows with the arm, machine and worker that played them."""
    path = os.path.join(out_dir, "sessions.csv")
    with open(path, "w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, fieldnames=SESSION_COLUMNS, lineterminator="\n")
        writer.writeheader()
        for label, players in arms:
            for player in sorted(players):
                rows, summary = players[player]
                where = {"arm": label, "machine": summary.get("machine", ""),
                         "worker": summary.get("worker", "")}
                writer.writerows(dict(row, **where) for row in rows)
    if importlib.util.find_spec("pyarrow") is None:
        return
    from pyarrow import csv as arrow_csv, parquet

    parquet.write_table(arrow_csv.read_csv(path), os.path.join(out_dir, "sessions.parquet"))


def write(out_dir, meta, arm_dirs):
    """Writes out_dir/report.md and out_dir/charts/ for the arms of `meta`, whose players were
    written under arm_dirs (one list of folders per arm)."""
    arms, loaded = [], []
    for arm, dirs in zip(meta["arms"], arm_dirs):
        players = {}
        for folder in dirs:
            players.update(load_arm(folder))
        loaded.append((arm["label"], players))
        arms.append((arm["label"], Figures(players, meta["days"])))
    write_sessions(out_dir, loaded)
    drawn = charts(arms, os.path.join(out_dir, "charts"))
    names = [name for name, _ in arms]
    header = lambda first: [first] + names  # noqa: E731
    md = ["# Simulated play\n"]
    md.append(f"{meta['players']} players, up to {meta['days']:g} days each, seed {meta['seed']}, first start "
              f"at {meta['start_time']} (epoch seconds) plus each player's offset. "
              + "; ".join(f"{name}: {_pct(f.share(f.count - f.stopped['days over']))} stopped before the "
                          "days ran out" for name, f in arms) + ".\n")

    md.append("## Settings\n")
    keys = sorted({k for arm in meta["arms"] for k in (arm["settings"] or {})})
    if keys:
        md.append(_table(header("setting"), [
            [key] + [json.dumps(arm["settings"][key]) if key in (arm["settings"] or {}) else "(default)"
                     for arm in meta["arms"]]
            for key in keys]))
    else:
        md.append("The host's defaults.\n")

    md.append("\n## Players\n")
    profiles = sorted({p for _, f in arms for p in f.profiles})
    md.append(_table(header("profile"), [[p] + [f.profiles.get(p, 0) for _, f in arms] for p in profiles]
                     + [["all"] + [f.count for _, f in arms]]))
    missing = [(name, meta["players"] - f.count) for name, f in arms if f.count != meta["players"]]
    for name, count in missing:
        md.append(f"\n{name}: {count} of the {meta['players']} players have no figures.\n")

    md.append("\n## Questions\n")
    md.append(_table(header("figure"), [
        ["sessions"] + [f.sessions for _, f in arms],
        ["minutes per session"] + [_f(f.session_minutes) for _, f in arms],
        ["questions per session (mean)"] + [_f(f.session_questions[0]) for _, f in arms],
        ["questions per session (median)"] + [_f(f.session_questions[1]) for _, f in arms],
        ["questions per session (90th percentile)"] + [_f(f.session_questions[2]) for _, f in arms],
        ["questions per player"] + [_f(f.questions) for _, f in arms],
    ] + [[f"{o} per player"] + [_f(f.outcomes[o]) for _, f in arms] for o in botlog.OUTCOMES]))
    md.append(f"\n![questions per session]({drawn['questions_per_session']})\n")
    days = sorted({d for _, f in arms for d in f.day_numbers})
    md.append("\n" + _table(header("day"), [
        [day] + [_f(f.questions_per_day[day - 1]) if day <= len(f.questions_per_day) else "" for _, f in arms]
        for day in days]))
    md.append(f"\n![questions per day]({drawn['questions_per_day']})\n")

    md.append("\n## Lives and hints (per player)\n")
    md.append(_table(header("lives earned by"), [[s] + [_f(f.lives_from[s]) for _, f in arms]
                                                 for s in botlog.LIFE_SOURCES]))
    md.append("\n" + _table(header("lives spent on"), [[c] + [_f(f.lives_for[c]) for _, f in arms]
                                                      for c in botlog.LIFE_CAUSES]))
    md.append("\n" + _table(header("hints"), [["earned"] + [_f(f.hints_from) for _, f in arms]] + [
        [f"spent on {c}"] + [_f(f.hints_for[c]) for _, f in arms] for c in botlog.HINT_CAUSES]))
    md.append(f"\n![lives]({drawn['lives']})\n")

    md.append("\n## Ads (per hour of play)\n")
    md.append(_table(header("figure"), [["hours of play"] + [_f(f.hours) for _, f in arms]] + [
        [kind] + [_f(f.per_hour[kind]) for _, f in arms] for kind in arms[0][1].per_hour]
        + [["shop offers taken per player"] + [_f(f.shop_offers) for _, f in arms]]))
    md.append(f"\n![ads per hour]({drawn['ads_per_hour']})\n")

    md.append("\n## Ads by placement, around the break question\n")
    md.append("Before the break question the host spaces interstitials by `timeBetweenAds` and "
              "`questionNumberForShowingAd`, after it by `timeBetweenAdsAfterBreakQuestion` and "
              "`questionNumberForShowingAdAfterBreakQuestion`: a player past the break question sees "
              "only the second pair at work. Rates are per hour of play in the phase; a player-day is a "
              "day on which a player played.\n")
    for (name, f), arm in zip(arms, meta["arms"]):
        settings = arm["settings"] or {}
        md.append(f"\n**{name}**: break question {settings.get('breakQuestionNumber', botlog.BREAK_QUESTION)}, "
                  f"{_f(f.phase_hours['before'])} hours of play before it and {_f(f.phase_hours['after'])} "
                  f"after, {f.player_days} player-days.\n")
        rows = []
        for kind in ("interstitial", "video"):
            placements = f.ads[kind]
            every = {phase: sum(c[phase] for c in placements.values()) for phase in botlog.PHASES}
            for placement, counts in sorted(placements.items()) + [(f"all {kind}s", every)]:
                rows.append([kind, placement]
                            + [_f(counts[phase] / f.phase_hours[phase]) if f.phase_hours[phase] else ""
                               for phase in botlog.PHASES]
                            + [_f(sum(counts.values()) / max(f.hours, 1e-9)),
                               _f(sum(counts.values()) / max(f.player_days, 1))])
        md.append(_table(["ad", "placement", "per hour before", "per hour after", "per hour", "per player-day"],
                         rows))
        paid = f.lives_from["video"] / f.lives_earned if f.lives_earned else 0
        md.append(f"\nLives paid by videos: {_f(f.lives_from['video'])} per player, {_pct(paid)} of the lives "
                  "earned.\n")

    md.append("\n## Until the lives first run out\n")
    md.append(_table(header("figure"), [
        ["players whose lives ran out"] + [_pct(f.share(len(f.first_empty_minutes))) for _, f in arms],
        ["minutes of play (median)"] + [_f(statistics.median(f.first_empty_minutes))
                                        if f.first_empty_minutes else "" for _, f in arms],
        ["questions (median)"] + [_f(statistics.median(f.first_empty_questions))
                                  if f.first_empty_questions else "" for _, f in arms],
    ]))
    md.append(f"\n![first empty lives]({drawn['first_empty']})\n")

    md.append("\n## Milestones and the diploma (share of players)\n")
    numbers = sorted({n for _, f in arms for n in f.milestones})
    md.append(_table(header("reached"), [[f"milestone {n}"] + [_pct(f.share(f.milestones.get(n, 0)))
                                                                for _, f in arms] for n in numbers]
                     + [["diploma"] + [_pct(f.share(f.diplomas)) for _, f in arms]]))
    md.append(f"\n![milestones]({drawn['milestones']})\n")

    md.append("\n## Retention\n")
    md.append("DN is the share of players who played on the N-th day after their first (day N + 1 of "
              "the CSVs); a player who churned or reached the diploma plays no more.\n")
    marks = [d for d in (1, 7, 30) if d < max(len(f.day_numbers) for _, f in arms)]
    md.append(_table(header("figure"), [
        [f"D{d}"] + [_pct(f.active_by_day[d]) if d < len(f.active_by_day) else "" for _, f in arms]
        for d in marks]
        + [[f"stopped: {reason}"] + [_pct(f.share(f.stopped[reason])) for _, f in arms]
           for reason in STOP_REASONS]))
    steps = funnel_steps(max(max(f.furthest, default=0) for _, f in arms))
    md.append("\n" + _table(header("finished question"), [
        [n] + [_pct(f.share(sum(1 for q in f.furthest if q >= n))) for _, f in arms] for n in steps]))
    md.append(f"\n![retention]({drawn['retention']})\n")

    md += spread_sections(arms)
    if any("sweep" in arm for arm in meta["arms"]):
        md += sweep_section(arms, meta["arms"], os.path.join(out_dir, "charts"))

    md.append("\n## Checks\n")
    md.append("The bot's figures against the store, analytics.jsonl and host-log.jsonl of each player.\n")
    faults = []
    for name, f in arms:
        faults += [f"- {name} {player}: the game ended with {status}" for player, status in f.failed_runs]
        faults += [f"- {name} {player}: {item['what']}: bot {item['bot']}, game {item['game']}"
                   for player, item in f.failed_checks]
        faults += [f"- {name} {player}: bot log: {problem}" for player, problem in f.problems]
    md.append("\n".join(faults) if faults else "Every player's figures agree.")
    clean = not faults
    with open(os.path.join(out_dir, "report.md"), "w", encoding="utf-8") as file:
        file.write("\n".join(part.strip("\n") + "\n" for part in md))
    return clean


def write_seeds(out_dir, meta, seed_arm_dirs):
    """Writes out_dir/report.md over runs of several seeds: each figure's mean per player in every
    seed, their mean and its 95% interval, and with two arms the per-seed differences."""
    labels = [arm["label"] for arm in meta["arms"]]
    by_seed = {}  # seed: [Figures of each arm]
    for seed, arm_dirs in sorted(seed_arm_dirs.items()):
        by_seed[seed] = [Figures(load_arm(folder), meta["days"]) for folder in arm_dirs]
    seeds = sorted(by_seed)
    mean_of = lambda f, figure: stats.interval([p[figure] for p in f.per_player.values()])[0]  # noqa: E731
    md = ["# Simulated play over seeds\n",
          f"{meta['players']} players, up to {meta['days']:g} days each, seeds {seeds[0]} to {seeds[-1]}; each "
          "seed's own report is in seeds/SEED/report.md. A figure is the mean per player in a seed; the "
          "interval is the 95% interval of its mean over the seeds.\n"]
    for index, label in enumerate(labels):
        md.append(f"\n## {label}\n")
        rows = []
        for figure in stats.PLAYER_FIGURES:
            values = [mean_of(by_seed[seed][index], figure) for seed in seeds]
            mean, half = stats.interval(values)
            rows.append([figure] + [_figure(figure, v) for v in values] + [
                _figure(figure, mean), "" if half is None else "±" + _figure(figure, half)])
        md.append(_table(["figure"] + [f"seed {s}" for s in seeds] + ["mean", "95% interval"], rows))
    if len(labels) == 2:
        md.append(f"\n## Differences ({labels[1]} minus {labels[0]})\n")
        md.append("The difference in each seed, their mean and its 95% interval; a difference whose interval "
                  "holds 0 is within noise.\n")
        rows = []
        for figure in stats.PLAYER_FIGURES:
            deltas = [mean_of(by_seed[s][1], figure) - mean_of(by_seed[s][0], figure) for s in seeds]
            mean, half = stats.interval(deltas)
            noise = half is None or abs(mean) <= half
            scale, unit = (100, " points") if figure in stats.SHARES else (1, "")
            rows.append([figure] + [f"{d * scale:+.2f}" for d in deltas]
                        + [f"{mean * scale:+.2f}{unit}", "" if half is None else f"±{half * scale:.2f}",
                           "within noise" if noise else "a difference"])
        md.append(_table(["figure"] + [f"seed {s}" for s in seeds] + ["mean", "95% interval", "verdict"], rows))
    with open(os.path.join(out_dir, "report.md"), "w", encoding="utf-8") as file:
        file.write("\n".join(part.strip("\n") + "\n" for part in md))
