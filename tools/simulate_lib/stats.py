"""Per-player figures, their spread, and 95% intervals for means and for paired differences."""
import math
import statistics

# Student's t at 97.5% for 1 to 30 degrees of freedom; the normal 1.96 beyond.
T975 = [12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228, 2.201, 2.179, 2.160, 2.145,
        2.131, 2.120, 2.110, 2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048,
        2.045, 2.042]

# name: how one player's CSV rows and summary give it.
PLAYER_FIGURES = {
    "questions": lambda rows: sum(int(r["questions"]) for r in rows),
    "hours of play": lambda rows: sum(float(r["minutes"]) for r in rows) / 60,
    "sessions": len,
    "days played": lambda rows: len({r["day"] for r in rows}),
    "interstitials": lambda rows: sum(int(r["interstitials"]) for r in rows),
    "videos watched": lambda rows: sum(int(r["videos_watched"]) for r in rows),
    "lives paid by videos": lambda rows: sum(int(r["lives_from_video"]) for r in rows),
    "times out of lives": lambda rows: sum(int(r["lives_empty"]) for r in rows),
    "cold starts": lambda rows: sum(int(r.get("cold_start") or 0) for r in rows),
    "reached the diploma": lambda rows: float(any(r["diploma"] == "1" for r in rows)),
    "churned": lambda rows: float(any(r.get("churned") == "1" for r in rows)),
    "played on D1": lambda rows: float(any(int(r["day"]) == 2 for r in rows)),
}
SHARES = {"reached the diploma", "churned", "played on D1"}  # shown as percentages


def player_figures(rows):
    return {name: figure(rows) for name, figure in PLAYER_FIGURES.items()}


def percentile(values, share):
    """The value below which `share` of the values lie, linearly between neighbours."""
    if not values:
        return 0.0
    ordered = sorted(values)
    position = share * (len(ordered) - 1)
    low = int(math.floor(position))
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def interval(values):
    """The mean of the values and the half-width of its 95% interval (None with fewer than two)."""
    if not values:
        return 0.0, None
    mean = statistics.fmean(values)
    if len(values) < 2:
        return mean, None
    t = T975[len(values) - 2] if len(values) - 1 <= len(T975) else 1.96
    return mean, t * statistics.stdev(values) / math.sqrt(len(values))


def paired(base, other):
    """The mean difference other - base over the keys both have, with its 95% half-width, and
    whether the difference is within noise (its interval holds 0)."""
    keys = sorted(set(base) & set(other))
    delta, half = interval([other[k] - base[k] for k in keys])
    return delta, half, half is None or abs(delta) <= half
