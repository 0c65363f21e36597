"""As much of HTTP as the clients use, by hand, so that a reply can go wrong at any byte."""

from collections import namedtuple

from . import forms

FIRST_SEND = 16384
CHUNK_SIZE = 16  # tests/support/StandIn.h has it too; small, so that even a short reply goes in several chunks

TLS_HANDSHAKE = b"\x16"  # the first byte of a TLS client's greeting

Request = namedtuple("Request", "method path head body fields")
Reply = namedtuple("Reply", "status body")


def serve(service, connection, reader):
    while request := _read_request(reader):
        reply, fault = service.request(request)
        if fault and fault.action in BREAKDOWNS:
            BREAKDOWNS[fault.action](connection, reply, fault)
            return
        # A small reply leaves in one packet, and a large one is not copied.
        connection.sendall(_head(reply, b"length") + reply.body[:FIRST_SEND])
        if len(reply.body) > FIRST_SEND:
            connection.sendall(memoryview(reply.body)[FIRST_SEND:])


def _read_request(reader):
    if reader.peek(1)[:1] == TLS_HANDSHAKE:
        return None  # A client that takes this port for an HTTPS one gets nothing from it.
    lines = []
    while (line := reader.readline()).strip():
        lines.append(line)
    if not lines:
        return None
    method, target, _version = lines[0].split()
    path, _, query = target.partition(b"?")
    headers = {name.lower(): value.strip() for name, _, value in (line.partition(b":") for line in lines[1:])}
    body = reader.read(int(headers.get(b"content-length", 0)))
    fields = forms.parse(headers.get(b"content-type", b""), query if method == b"GET" else body)
    return Request(method, path.decode("latin-1"), b"".join(lines), body, fields)


def _head(reply, framing, closing=False):
    """With closing, the head says that the connection ends after this reply. Without it, a client would keep the
    connection for its next request and, when the end arrived late, send that request into the closed connection."""
    ends = {b"length": b"Content-Length: %d" % len(reply.body), b"chunks": b"Transfer-Encoding: chunked",
            b"close": b"Connection: close"}[framing or b"length"]
    if closing and framing != b"close":
        ends += b"\r\nConnection: close"
    return (b"HTTP/1.1 %d %s\r\nContent-Type: text/xml; charset=EUC-KR\r\n%s\r\n\r\n"
            % (reply.status, b"OK" if reply.status == 200 else b"Error", ends))


def _framed(body, framing, end=None):
    """The body as that framing sends it. With an end, only the bytes before it and nothing that would close the body:
    in chunks, a chunk that the end falls in is announced whole and left unfinished, and the last chunk is missing."""
    if framing != b"chunks":
        return body[:end]
    pieces = []
    for start in range(0, len(body) if end is None else end, CHUNK_SIZE):
        piece = body[start:start + CHUNK_SIZE]
        if end is not None and start + len(piece) > end:
            return b"".join(pieces) + b"%x\r\n" % len(piece) + piece[:end - start]
        pieces.append(b"%x\r\n%s\r\n" % (len(piece), piece))
    return b"".join(pieces) + (b"" if end is not None else b"0\r\n\r\n")


def _send(connection, reply, fault):
    connection.sendall(_head(reply, fault.data, closing=True) + _framed(reply.body, fault.data))


def _silence(connection, _reply, _fault):
    while connection.recv(4096):
        pass


def _cut(connection, reply, fault):
    end = min(fault.number if fault.number >= 0 else len(reply.body) + fault.number, len(reply.body))
    connection.sendall(_head(reply, fault.data, closing=True) + _framed(reply.body, fault.data, max(end, 0)))


def _stall(connection, reply, fault):
    _cut(connection, reply, fault)
    _silence(connection, reply, fault)


def _raw(connection, _reply, fault):
    connection.sendall(fault.data)


# The faults that end the connection.
BREAKDOWNS = {"silence": _silence, "cut": _cut, "stall": _stall, "raw": _raw, "send": _send}
