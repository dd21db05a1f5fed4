"""The kinds of player the simulator draws from, and the draw itself."""
import dataclasses
import json
import os
import random

# Each knob is drawn uniformly from its range; weight is the profile's share of the players. The
# churn knobs make the chance of not coming back after a session (the game's --churn-* options);
# the rest are the game's bot options of the same names.
PROFILE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "profiles.json")
with open(PROFILE_FILE, encoding="utf-8") as _file:
    PROFILES = json.load(_file)
KNOBS = ("correct_rate", "hint_rate", "video_rate", "shop_rate", "session_minutes", "gap_minutes",
         "churn_base", "churn_per_empty_end", "churn_per_ad", "churn_per_wrong_streak", "streak_video_rate",
         "skip_rate", "ask_friend_rate", "share_fun_fact_rate", "video_close_rate", "answer_seconds",
         "reading_speed", "session_spread", "gap_spread", "cold_start_hours")


@dataclasses.dataclass(frozen=True)
class Player:
    number: int
    profile: str
    correct_rate: float
    hint_rate: float
    video_rate: float
    shop_rate: float
    session_minutes: float
    gap_minutes: float
    start_offset: int  # seconds after the run's start time at which this player first plays
    seed: int
    churn_base: float = 0
    churn_per_empty_end: float = 0
    churn_per_ad: float = 0
    churn_per_wrong_streak: float = 0
    streak_video_rate: float = 0.5
    skip_rate: float = 0.05
    ask_friend_rate: float = 0.05
    share_fun_fact_rate: float = 0.05
    video_close_rate: float = 0
    answer_seconds: float = 0
    reading_speed: float = 15
    session_spread: float = 0
    gap_spread: float = 0
    cold_start_hours: float = 0  # away this long, the phone has ended the game: it starts cold

    @property
    def id(self):
        return f"p{self.number:04d}"


def draw(seed, number):
    """Player `number` (from 1) of a run with `seed`: the same whichever slice runs it."""
    rng = random.Random(f"trivia-trail-simulation:{seed}:{number}")
    names = sorted(PROFILES)
    profile = rng.choices(names, weights=[PROFILES[n]["weight"] for n in names])[0]
    knobs = {knob: round(rng.uniform(*PROFILES[profile][knob]), 4) for knob in KNOBS}
    return Player(number=number, profile=profile, start_offset=rng.randrange(0, 12 * 3600, 60),
                  seed=rng.randrange(1, 2**31), **knobs)


def in_shard(number, shard):
    """Whether player `number` belongs to slice (k, n): every n-th player from the k-th."""
    k, n = shard
    return (number - 1) % n == k - 1
