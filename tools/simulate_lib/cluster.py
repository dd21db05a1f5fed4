"""Plays the players as tasks of an existing Dask cluster (Debian's python3-distributed): each
task plays one player in a folder of its worker's, on a content server of its own, and returns
the player's records, from which the report is built."""
import os
import shutil
import tempfile

from . import content, runner


def play_remote(game, repo, player, days, start_time, settings, timeout, web_latency, serve):
    """Runs on a worker: the player's CSV text and summary."""
    from distributed import get_worker

    folder = tempfile.mkdtemp(prefix="simulate-")
    server = content.serve(repo) if serve else None
    try:
        summary = runner.play(game, folder, player, days, start_time, settings, timeout, web_latency,
                              content.base_of(server) if server else None, worker=get_worker().address)
        with open(os.path.join(folder, player.id + ".csv"), encoding="utf-8") as file:
            return file.read(), summary
    finally:
        if server:
            server.shutdown()
            server.server_close()
        shutil.rmtree(folder, ignore_errors=True)


def play_all(address, runs, tools_dir, **common):
    """Submits each (players_dir, player, settings) of `runs` to the scheduler at `address`, writes
    the records each task returns into its players_dir, and yields (index in runs, summary)."""
    from distributed import Client, as_completed

    with Client(address) as client:
        # The workers import this package from where the game is installed, as here.
        client.run(exec, f"import sys\nif {tools_dir!r} not in sys.path: sys.path.insert(0, {tools_dir!r})")
        futures = {client.submit(play_remote, player=player, settings=settings, pure=False, **common): index
                   for index, (_, player, settings) in enumerate(runs)}
        for future in as_completed(futures):
            index = futures[future]
            players_dir, player, _ = runs[index]
            csv_text, summary = future.result()
            with open(os.path.join(players_dir, player.id + ".csv"), "w", encoding="utf-8") as file:
                file.write(csv_text)
            runner.write_summary(players_dir, player, summary)
            yield index, summary
