"""Reads the fields of a URL-encoded or multipart form, as (name, value) pairs in the order sent."""

import re
from urllib.parse import unquote_to_bytes

from . import codepage


def parse(content_type, data):
    kind, _, boundary = content_type.partition(b"; boundary=")
    fields = _multipart(data, boundary) if kind == b"multipart/form-data" else _urlencoded(data)
    return [(codepage.decode(name), codepage.decode(value)) for name, value in fields]


def _urlencoded(data):
    for field in filter(None, data.replace(b"+", b" ").split(b"&")):
        name, _, value = field.partition(b"=")
        yield unquote_to_bytes(name), unquote_to_bytes(value)


def _multipart(data, boundary):
    for part in (b"\r\n" + data).split(b"\r\n--" + boundary)[1:-1]:
        head, _, value = part.partition(b"\r\n\r\n")
        if name := re.search(rb'; name="([^"]*)"', head):
            yield name[1], value
