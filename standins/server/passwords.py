"""Salted hashes. One round only: this store holds invented people, and a bench registers ten thousand of them."""

import hashlib
import os

SALT_SIZE = 16


def hashed(password):
    return _with_salt(os.urandom(SALT_SIZE), password)


def matches(stored, password):
    return stored is not None and stored == _with_salt(stored[:SALT_SIZE], password)


def _with_salt(salt, password):
    return salt + hashlib.sha256(salt + password.encode()).digest()
