"""Serves for as long as one command runs, and ends with that command's exit code."""

import os
import signal
import subprocess
import sys
import tempfile
from functools import partial
from pathlib import Path

from . import certificates, link, web
from .listener import listen
from .service import Service

# The variable that names each HTTPS port, and the certificate shown there.
HTTPS_PORTS = {
    "ZUP_HTTPS_PORT": "trusted",
    "ZUP_UNKNOWN_ISSUER_PORT": "unknown-issuer",
    "ZUP_WRONG_NAME_PORT": "wrong-name",
    "ZUP_EXPIRED_PORT": "expired",
}


def start(cache):
    """Starts listening and returns the environment variables that lead a client here."""
    folder = certificates.prepare(cache)
    service = Service()
    pages = partial(web.serve, service)
    ports = {"ZUP_LINK_PORT": listen(partial(link.serve, service)), "ZUP_HTTP_PORT": listen(pages)}
    for variable, name in HTTPS_PORTS.items():
        ports[variable] = listen(pages, partial(certificates.context, folder, name))
    service.open(f"localhost:{ports['ZUP_HTTPS_PORT']}")
    variables = {variable: str(port) for variable, port in ports.items()}
    return variables | {"ZUP_TRUSTED_CERTIFICATE": str(folder / certificates.AUTHORITY)}


def run(command, variables):
    """Runs the command and returns its exit code as a shell would. A request to stop is passed on to it."""
    try:
        child = subprocess.Popen(command, env=os.environ | variables)
    except OSError as error:
        print(f"{command[0]}: {error.strerror}", file=sys.stderr)
        return 127
    for stop in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(stop, lambda number, _frame: child.send_signal(number))
    code = child.wait()
    return code if code >= 0 else 128 - code


def main(command):
    if not command:
        return "usage: scripts/with-server COMMAND [ARGUMENT...]"
    with tempfile.TemporaryDirectory(prefix="zup-server-") as scratch:
        return run(command, start(Path(os.environ.get("ZUP_CACHE") or scratch).absolute()))


sys.exit(main(sys.argv[1:]))
