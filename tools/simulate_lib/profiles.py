"""The kinds of player the simulator draws from, and the draw itself."""
import dataclasses
import random

# Each knob is drawn uniformly from its range; weight is the profile's share of the players.
PROFILES = {
    "casual": dict(weight=0.5, correct_rate=(0.5, 0.7), hint_rate=(0.02, 0.08), video_rate=(0.1, 0.5),
                   shop_rate=(0.0, 0.1), session_minutes=(3, 8), gap_minutes=(240, 720)),
    "regular": dict(weight=0.35, correct_rate=(0.6, 0.8), hint_rate=(0.05, 0.15), video_rate=(0.4, 0.8),
                    shop_rate=(0.1, 0.3), session_minutes=(8, 20), gap_minutes=(120, 360)),
    "binger": dict(weight=0.15, correct_rate=(0.7, 0.9), hint_rate=(0.1, 0.25), video_rate=(0.7, 1.0),
                   shop_rate=(0.3, 0.6), session_minutes=(25, 60), gap_minutes=(30, 120)),
}
KNOBS = ("correct_rate", "hint_rate", "video_rate", "shop_rate", "session_minutes", "gap_minutes")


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

    @property
    def id(self):
        return f"p{self.number:04d}"


def draw(seed, number):
    """Player `number` (from 1) of a run with `seed`: the same whichever slice runs it."""
    rng = random.Random(f"trivia-trail-simulation:{seed}:{number}")
    names = sorted(PROFILES)
    profile = rng.choices(names, weights=[PROFILES[n]["weight"] for n in names])[0]
    knobs = {knob: round(rng.uniform(*PROFILES[profile][knob]), 2) for knob in KNOBS}
    return Player(number=number, profile=profile, start_offset=rng.randrange(0, 12 * 3600, 60),
                  seed=rng.randrange(1, 2**31), **knobs)


def in_shard(number, shard):
    """Whether player `number` belongs to slice (k, n): every n-th player from the k-th."""
    k, n = shard
    return (number - 1) % n == k - 1
