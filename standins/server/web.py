"""As much of HTTP as the clients use, by hand, so that a reply can go wrong at any byte."""

from collections import namedtuple

from . import forms

FIRST_SEND = 16384

Request = namedtuple("Request", "method path head body fields")
Reply = namedtuple("Reply", "status body")


def serve(service, connection, reader):
    while request := _read_request(reader):
        reply, fault = service.request(request)
        if fault and fault.action in BREAKDOWNS:
            BREAKDOWNS[fault.action](connection, reply, fault)
            return
        # A small reply leaves in one packet, and a large one is not copied.
        connection.sendall(_head(reply) + reply.body[:FIRST_SEND])
        if len(reply.body) > FIRST_SEND:
            connection.sendall(memoryview(reply.body)[FIRST_SEND:])


def _read_request(reader):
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


def _head(reply):
    return (b"HTTP/1.1 %d %s\r\nContent-Type: text/xml; charset=EUC-KR\r\nContent-Length: %d\r\n\r\n"
            % (reply.status, b"OK" if reply.status == 200 else b"Error", len(reply.body)))


def _silence(connection, _reply, _fault):
    while connection.recv(4096):
        pass


def _cut(connection, reply, fault):
    connection.sendall(_head(reply) + reply.body[:fault.number])


def _stall(connection, reply, fault):
    _cut(connection, reply, fault)
    _silence(connection, reply, fault)


def _raw(connection, _reply, fault):
    connection.sendall(fault.data)


# The faults that end the connection.
BREAKDOWNS = {"silence": _silence, "cut": _cut, "stall": _stall, "raw": _raw}
