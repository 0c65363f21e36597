"""A private authority and the server's certificates: a good one, and one for each way of being wrong."""

import subprocess
import tempfile
from functools import cache
from pathlib import Path

AUTHORITY = "authority.der"
CACHE_NAME = "certificates-1"  # Count up when _make changes.
LIFE_IN_DAYS = 3650


def prepare(cache_folder):
    """Returns the folder that holds the certificates, making them when the cache has none."""
    folder = cache_folder / CACHE_NAME
    if not folder.exists():
        cache_folder.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=cache_folder) as scratch:
            fresh = Path(scratch, "certificates")
            fresh.mkdir(mode=0o700)
            _make(fresh)
            try:
                fresh.rename(folder)
            except OSError:
                if not folder.exists():  # Otherwise a server that started beside this one was quicker.
                    raise
    return folder


@cache
def context(folder, name):
    """The TLS set-up that shows the named certificate."""
    import ssl  # Slow to load, and most runs never ask for it.

    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.num_tickets = 0
    tls.load_cert_chain(folder / f"{name}.pem", folder / "server.key")
    return tls


def _make(folder):
    def openssl(arguments):
        subprocess.run(["openssl", *arguments.split()], cwd=folder, check=True, capture_output=True)

    for owner in ("authority", "stranger"):
        openssl(f"req -x509 -newkey rsa:2048 -nodes -keyout {owner}.key -out {owner}.pem -days {LIFE_IN_DAYS} "
                f"-subj /CN=ZupImport-stand-in-{owner}")
    openssl(f"x509 -in authority.pem -outform DER -out {AUTHORITY}")
    openssl("genrsa -out server.key 2048")
    for serial, (name, issuer, host, days) in enumerate((
        ("trusted", "authority", "localhost", LIFE_IN_DAYS),
        ("unknown-issuer", "stranger", "localhost", LIFE_IN_DAYS),
        ("wrong-name", "authority", "elsewhere.invalid", LIFE_IN_DAYS),
        ("expired", "authority", "localhost", -1),
    ), start=1):
        openssl(f"req -new -key server.key -out request.csr -subj /CN={host} -addext subjectAltName=DNS:{host}")
        openssl(f"x509 -req -in request.csr -copy_extensions copy -CA {issuer}.pem -CAkey {issuer}.key "
                f"-set_serial {serial} -days {days} -out {name}.pem")
        with open(folder / f"{name}.pem", "a") as chain:
            chain.write((folder / f"{issuer}.pem").read_text())
    # Without its key, the authority can never vouch for anything else.
    for spent in ("authority.key", "stranger.key", "request.csr"):
        (folder / spent).unlink()
