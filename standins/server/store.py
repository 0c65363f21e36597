"""The SQLite database, which lives in memory for as long as the server runs."""

import sqlite3

from . import passwords


def create(schemas):
    store = sqlite3.connect(":memory:", isolation_level=None, check_same_thread=False)
    store.create_function("password_matches", 2, passwords.matches)
    store.execute("PRAGMA foreign_keys = ON")
    for schema in schemas:
        store.executescript(schema)
    return store
