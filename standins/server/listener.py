"""Loopback ports, with a thread for each connection."""

import socket
from threading import Thread


def listen(serve, make_tls=None):
    """Listens on a free port and returns its number. `serve` gets each connection and a reader for it."""
    listener = socket.create_server(("127.0.0.1", 0))

    def accept():
        while True:
            connection, _ = listener.accept()
            Thread(target=_converse, args=(connection, serve, make_tls), daemon=True).start()

    Thread(target=accept, daemon=True).start()
    return listener.getsockname()[1]


def _converse(connection, serve, make_tls):
    try:
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        if make_tls:
            connection = make_tls().wrap_socket(connection, server_side=True)
        with connection.makefile("rb") as reader:
            serve(connection, reader)
    except OSError:
        pass  # The client hung up or refused the certificate, as it may.
    finally:
        connection.close()
