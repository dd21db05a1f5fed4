"""Serves content/ at the address the game fetches it from, while the players play: without a
content server every request of theirs fails and is retried, and simulated time crawls."""
import functools
import http.server
import json
import os
import socket
import threading
import urllib.parse


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a game that quits mid-download hangs up on its request


def address(repo):
    """The (host, port) of the game's picture host, from assets/config/addresses.json."""
    with open(os.path.join(repo, "assets", "config", "addresses.json"), encoding="utf-8") as file:
        url = urllib.parse.urlsplit(json.load(file)["pictureHost"])
    return url.hostname, url.port or 80


def serve(repo):
    """Starts serving content/ in a thread and returns the server, or None when something
    already answers at the address (scripts/serve-content, or another run's server)."""
    host, port = address(repo)
    with socket.socket() as probe:
        if probe.connect_ex((host, port)) == 0:
            return None
    handler = functools.partial(QuietHandler, directory=os.path.join(repo, "content"))
    try:
        server = QuietServer((host, port), handler)
    except OSError:
        return None  # taken since the probe
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server
