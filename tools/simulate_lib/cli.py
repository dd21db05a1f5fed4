"""The command line of tools/simulate."""
import argparse
import concurrent.futures
import itertools
import json
import os
import shutil
import sys

from . import content, profiles, report, runner

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_GAME = os.path.join(REPO, "build", "release", "trivia-trail")
DEFAULT_START = 1735722000  # a fixed first start keeps runs with the same seed alike
RUN_FILE = "run.json"
ONLINE = "localNetwork"


def shard(text):
    try:
        k, n = (int(part) for part in text.split("/"))
    except ValueError:
        raise argparse.ArgumentTypeError("expected K/N, e.g. 2/8")
    if not 1 <= k <= n:
        raise argparse.ArgumentTypeError("K must be from 1 to N")
    return k, n


def latency(text):
    """SECONDS, or MIN-MAX to draw each request's latency from the player's seed."""
    try:
        low, _, high = text.partition("-")
        low, high = float(low), float(high or low)
    except ValueError:
        raise argparse.ArgumentTypeError("expected SECONDS or MIN-MAX, e.g. 0.1 or 0.05-0.4")
    if not 0 <= low <= high <= 600:
        raise argparse.ArgumentTypeError("expected 0 <= MIN <= MAX <= 600 seconds")
    return [low, high]


def sweep(text):
    """NAME=V1,V2,...: a host setting and its values (JSON each, else text)."""
    name, _, values = text.partition("=")
    if not name or not values:
        raise argparse.ArgumentTypeError("expected NAME=V1,V2,..., e.g. timeBetweenAds=60,90,180")

    def value(item):
        try:
            return json.loads(item)
        except json.JSONDecodeError:
            return item

    return name, [value(item) for item in values.split(",")]


def parse(argv):
    parser = argparse.ArgumentParser(
        prog="tools/simulate",
        description="Plays simulated players with the game's bot and reports the economy and ad pacing.")
    parser.add_argument("--players", type=int, default=50, help="how many players (default 50)")
    parser.add_argument("--days", type=float, default=7, help="simulated days each player plays (default 7)")
    parser.add_argument("--out", required=True, help="the folder for the players, the CSVs and the report")
    parser.add_argument("--settings", help="host settings (JSON) every player's host answers with")
    parser.add_argument("--compare", help="a second host settings file to run the same players under")
    parser.add_argument("--sweep", type=sweep, action="append", metavar="NAME=V1,V2,...",
                        help="play the same players under each value of the host setting NAME (more than "
                             "one: every combination) and chart each figure against it")
    parser.add_argument("--seed", type=int, default=1,
                        help="draws the players' profiles and seeds (default 1)")
    parser.add_argument("--seeds", type=int, default=1, metavar="K",
                        help="repeat with K seeds from --seed (in DIR/seeds/SEED/); the report shows each "
                             "figure's 95%% interval over them")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="games at once (default: the cores)")
    parser.add_argument("--game", default=DEFAULT_GAME,
                        help="the game binary (default build/release/trivia-trail)")
    parser.add_argument("--start-time", type=int, default=DEFAULT_START,
                        help=f"simulated first start, epoch seconds (default {DEFAULT_START})")
    parser.add_argument("--web-latency", type=latency, default=[0.1, 0.1], metavar="SECONDS|MIN-MAX",
                        help="simulated seconds a web request takes, or a range each request's is "
                             "drawn from with the player's seed (default 0.1)")
    parser.add_argument("--timeout", type=float, default=3600, help="wall seconds one player may take")
    parser.add_argument("--content-base", metavar="URL",
                        help="the content server the players fetch from (default: content/, served by the "
                             "tool on a port the system picks)")
    parser.add_argument("--no-server", action="store_true",
                        help="serve no content/ to the players (their requests fail: much slower)")
    parser.add_argument("--scheduler", metavar="tcp://HOST:PORT",
                        help="play the players as tasks of this Dask cluster's scheduler instead of here; "
                             "each worker needs the game and this tree at the same paths")
    parser.add_argument("--shard", type=shard, help="play only slice K of N of the players, write no report")
    parser.add_argument("--merge", nargs="+", metavar="DIR",
                        help="build the report from these slices' folders")
    args = parser.parse_args(argv)
    if args.players < 1 or args.days <= 0 or args.jobs < 1 or args.seeds < 1:
        parser.error("--players, --days, --seeds and --jobs must be positive")
    if args.seeds > 1 and (args.shard or args.merge):
        parser.error("--seeds takes no --shard or --merge: slice each seed's run instead")
    if args.merge and args.shard:
        parser.error("--merge takes no --shard")
    args.game = os.path.abspath(args.game)  # the same path on every worker
    if args.scheduler and args.content_base:
        parser.error("--scheduler takes no --content-base: each task serves content/ on a port of its own")
    if args.sweep and args.compare:
        parser.error("--sweep takes no --compare: the sweep's values are its comparison")
    return args


def read_settings(path):
    """The host settings a player's host answers with. Players are online, as on a phone, unless
    the settings say which network they have: offline, the game offers no videos."""
    settings = {}
    if path is not None:
        try:
            with open(path, encoding="utf-8") as file:
                settings = json.load(file)
        except (OSError, json.JSONDecodeError) as error:
            sys.exit(f"simulate: cannot read the settings {path}: {error}")
        if not isinstance(settings, dict):
            sys.exit(f"simulate: the settings {path} are not a JSON object")
    return {**settings, "network": settings.get("network", ONLINE)}


def arms_of(args):
    """The runs to make: the settings, and the comparison's when asked for, or every point of the
    sweep's grid over the settings."""
    if args.sweep:
        settings = read_settings(args.settings)
        names = [name for name, _ in args.sweep]
        arms = []
        for number, values in enumerate(itertools.product(*(v for _, v in args.sweep)), 1):
            point = dict(zip(names, values))
            label = " ".join(f"{k}={json.dumps(v)}" for k, v in point.items())
            arms.append({"name": f"sweep{number}", "label": label,
                         "settings": {**settings, **point}, "sweep": point})
        return arms
    base = os.path.splitext(os.path.basename(args.settings))[0] if args.settings else "defaults"
    arms = [{"name": "base", "label": base, "settings": read_settings(args.settings)}]
    if args.compare:
        label = os.path.splitext(os.path.basename(args.compare))[0]
        arms.append({"name": "compare", "label": label if label != base else label + " (compare)",
                     "settings": read_settings(args.compare)})
    return arms


def arm_dir(out, arm):
    return out if arm["name"] == "base" else os.path.join(out, arm["name"])


def play_here(args, runs):
    """Plays the (arm, player) runs `--jobs` at a time on this machine; yields (index, summary)."""
    server = None if args.no_server or args.content_base else content.serve(REPO)
    base = args.content_base or (content.base_of(server) if server else None)
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = {pool.submit(runner.play, args.game, os.path.join(arm_dir(args.out, arm), "players"),
                                   player, args.days, args.start_time, arm["settings"], args.timeout,
                                   args.web_latency, base): index
                       for index, (arm, player) in enumerate(runs)}
            for done in concurrent.futures.as_completed(futures):
                yield futures[done], done.result()
    finally:
        if server:
            server.shutdown()
            server.server_close()


def play_on_cluster(args, runs):
    """Plays the runs as tasks of the Dask cluster at --scheduler; yields (index, summary)."""
    from . import cluster

    yield from cluster.play_all(
        args.scheduler, [(os.path.join(arm_dir(args.out, arm), "players"), player, arm["settings"])
                         for arm, player in runs],
        os.path.join(REPO, "tools"), game=args.game, repo=REPO, days=args.days, start_time=args.start_time,
        timeout=args.timeout, web_latency=args.web_latency, serve=not args.no_server)


def simulate(args):
    if not os.access(args.game, os.X_OK):
        sys.exit(f"simulate: no game at {args.game} (build it, or give --game)")
    meta = {"players": args.players, "days": args.days, "seed": args.seed, "start_time": args.start_time,
            "arms": arms_of(args), "web_latency": args.web_latency,
            "shard": list(args.shard) if args.shard else None}
    numbers = [n for n in range(1, args.players + 1) if not args.shard or profiles.in_shard(n, args.shard)]
    players = [profiles.draw(args.seed, n) for n in numbers]
    for arm in meta["arms"]:
        # Players of an earlier run in the same folder would count in this one's report.
        players_dir = os.path.join(arm_dir(args.out, arm), "players")
        shutil.rmtree(players_dir, ignore_errors=True)
        os.makedirs(players_dir)
    with open(os.path.join(args.out, RUN_FILE), "w", encoding="utf-8") as file:
        json.dump(meta, file, indent=1, sort_keys=True)

    runs = [(arm, player) for arm in meta["arms"] for player in players]
    clean = True
    for index, summary in (play_on_cluster if args.scheduler else play_here)(args, runs):
        arm, player = runs[index]
        failed = [c["what"] for c in summary["checks"] if not c["ok"]]
        clean = clean and summary["status"] == 0 and not failed and not summary["problems"]
        print(f"simulate: {arm['label']} {player.id} ({player.profile}): status {summary['status']}"
              + (f", disagrees on {', '.join(failed)}" if failed else ""), file=sys.stderr)
    if args.shard:
        return 0 if clean else 1
    clean = report.write(args.out, meta, [[arm_dir(args.out, arm)] for arm in meta["arms"]]) and clean
    print(f"simulate: report in {os.path.join(args.out, 'report.md')}", file=sys.stderr)
    return 0 if clean else 1


def merge(args):
    metas = []
    for folder in args.merge:
        try:
            with open(os.path.join(folder, RUN_FILE), encoding="utf-8") as file:
                metas.append(json.load(file))
        except (OSError, json.JSONDecodeError) as error:
            sys.exit(f"simulate: {folder} is not a simulation's folder: {error}")
    common = lambda meta: {k: v for k, v in meta.items() if k != "shard"}  # noqa: E731
    for folder, meta in zip(args.merge[1:], metas[1:]):
        if common(meta) != common(metas[0]):
            sys.exit(f"simulate: {folder} was run with other players, days, seed or settings than "
                     f"{args.merge[0]}")
    meta = dict(common(metas[0]), shard=None)
    arm_dirs = [[arm_dir(folder, arm) for folder in args.merge] for arm in meta["arms"]]
    for dirs in arm_dirs:
        seen = {}
        for folder in dirs:
            for player in report.load_arm(folder):
                if player in seen:
                    sys.exit(f"simulate: {player} is in both {seen[player]} and {folder}")
                seen[player] = folder
    slices = {tuple(m["shard"]) if m.get("shard") else (1, 1) for m in metas}
    count = max(n for _, n in slices)
    if len({n for _, n in slices}) > 1:
        sys.exit("simulate: the folders are slices of different splits: "
                 + ", ".join(f"{k}/{n}" for k, n in sorted(slices)))
    missing = [f"{k}/{count}" for k in range(1, count + 1) if (k, count) not in slices]
    if missing:
        sys.exit(f"simulate: {'slice' if len(missing) == 1 else 'slices'} {', '.join(missing)} "
                 f"{'is' if len(missing) == 1 else 'are'} missing: the report would lack their players")
    os.makedirs(args.out, exist_ok=True)
    clean = report.write(args.out, meta, arm_dirs)
    print(f"simulate: report in {os.path.join(args.out, 'report.md')}", file=sys.stderr)
    return 0 if clean else 1


def simulate_seeds(args):
    """Runs the players under each of the seeds, then reports over the seeds."""
    seed_arm_dirs, clean = {}, True
    for seed in range(args.seed, args.seed + args.seeds):
        run = argparse.Namespace(**dict(vars(args), seed=seed, out=os.path.join(args.out, "seeds", str(seed))))
        os.makedirs(run.out, exist_ok=True)
        clean = simulate(run) == 0 and clean
        seed_arm_dirs[seed] = [arm_dir(run.out, arm) for arm in arms_of(args)]
    meta = {"players": args.players, "days": args.days, "arms": arms_of(args)}
    report.write_seeds(args.out, meta, seed_arm_dirs)
    print(f"simulate: report over the seeds in {os.path.join(args.out, 'report.md')}", file=sys.stderr)
    return 0 if clean else 1


def main(argv=None):
    args = parse(sys.argv[1:] if argv is None else argv)
    os.makedirs(args.out, exist_ok=True)
    if args.merge:
        return merge(args)
    return simulate_seeds(args) if args.seeds > 1 else simulate(args)
