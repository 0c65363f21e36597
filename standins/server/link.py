"""The line over which the stand-in libraries and the tests call the server (standins/client is its other end).

A block is a 32-bit little-endian length and that many bytes. A row is a block of blocks, one for each text.
A call is one row: the function's name, then its arguments. The answer is a block of rows, of which the first
is empty on success and holds the reason otherwise.
"""

from . import codepage

LENGTH_SIZE = 4


def serve(service, connection, reader):
    while prefix := reader.read(LENGTH_SIZE):
        name, *arguments = map(codepage.decode, _split(reader.read(int.from_bytes(prefix, "little"))))
        try:
            rows = [_row(()), *map(_row, service.call(name, arguments) or ())]
        except Exception as error:  # Whatever went wrong, the caller is the one who needs to hear of it.
            rows = [_row([ascii(error)])]
        connection.sendall(_block(b"".join(rows)))


def _split(data):
    end = 0
    while end < len(data):
        start = end + LENGTH_SIZE
        end = start + int.from_bytes(data[end:start], "little")
        yield data[start:end]


def _block(data):
    return len(data).to_bytes(LENGTH_SIZE, "little") + data


def _row(values):
    return _block(b"".join(_block(_bytes(value)) for value in values))


def _bytes(value):
    if isinstance(value, bytes):
        return value
    return b"" if value is None else codepage.encode(str(value))
