"""Serves content/ at the address the game fetches it from, while the players play: without a
content server every request of theirs fails and is retried, and simulated time crawls."""
import functools
import http.server
import os
import threading


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a game that quits mid-download hangs up on its request


def serve(repo, handler_class=QuietHandler):
    """Starts serving content/ on 127.0.0.1 at a port the system picks, in a thread; the players
    reach it with the game's --content-base (base_of)."""
    handler = functools.partial(handler_class, directory=os.path.join(repo, "content"))
    server = QuietServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def base_of(server):
    return f"http://127.0.0.1:{server.server_address[1]}"
