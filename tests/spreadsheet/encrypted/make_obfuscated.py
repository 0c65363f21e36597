"""Writes the XOR-obfuscated workbooks beside this script: make_obfuscated.py. Run it with Debian's python3.

Excel 95 and 97 obfuscated a workbook by XOR; LibreOffice reads such workbooks but writes none, so they are obfuscated
here: the BIFF8 one from the plain workbook that LibreOffice wrote (plain.xls), the BIFF5 one from an Excel 95 workbook
that Gnumeric writes in code page 949 (plain-95.xls). Each counts only once LibreOffice reads it, under Excel's default
password without asking, to the cells that it reads of its plain copy; the one under another password only once
LibreOffice opens it under that password and not without."""

import os
import pathlib
import struct
import subprocess
import tempfile

import olefile
import openpyxl
import xlwt.CompoundDoc

import make_encrypted
from office import Office

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_PASSWORD = make_encrypted.DEFAULT_PASSWORD
OTHER_PASSWORD = "secret"
BOF, FILEPASS, BOUNDSHEET = make_encrypted.BOF, make_encrypted.FILEPASS, make_encrypted.BOUNDSHEET

# The key of a password begins at the code of its length, and each bit 0x40 of its characters, from the last one's on,
# XORs in one of the matrix's codes, counted down from its end.
INITIAL_CODES = [0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C, 0x0E10, 0xF1CE, 0x313E, 0x1872, 0xE139, 0xD40F, 0x84F9, 0x280C,
                 0xA96A, 0x4EC3]
MATRIX = [
    0xAEFC, 0x4DD9, 0x9BB2, 0x2745, 0x4E8A, 0x9D14, 0x2A09, 0x7B61, 0xF6C2, 0xFDA5, 0xEB6B, 0xC6F7, 0x9DCF, 0x2BBF,
    0x4563, 0x8AC6, 0x05AD, 0x0B5A, 0x16B4, 0x2D68, 0x5AD0, 0x0375, 0x06EA, 0x0DD4, 0x1BA8, 0x3750, 0x6EA0, 0xDD40,
    0xD849, 0xA0B3, 0x5147, 0xA28E, 0x553D, 0xAA7A, 0x44D5, 0x6F45, 0xDE8A, 0xAD35, 0x4A4B, 0x9496, 0x390D, 0x721A,
    0xEB23, 0xC667, 0x9CEF, 0x29FF, 0x53FE, 0xA7FC, 0x5FD9, 0x47D3, 0x8FA6, 0x0F6D, 0x1EDA, 0x3DB4, 0x7B68, 0xF6D0,
    0xB861, 0x60E3, 0xC1C6, 0x93AD, 0x377B, 0x6EF6, 0xDDEC, 0x45A0, 0x8B40, 0x06A1, 0x0D42, 0x1A84, 0x3508, 0x6A10,
    0xAA51, 0x4483, 0x8906, 0x022D, 0x045A, 0x08B4, 0x1168, 0x76B4, 0xED68, 0xCAF1, 0x85C3, 0x1BA7, 0x374E, 0x6E9C,
    0x3730, 0x6E60, 0xDCC0, 0xA9A1, 0x4363, 0x86C6, 0x1DAD, 0x3331, 0x6662, 0xCCC4, 0x89A9, 0x0373, 0x06E6, 0x0DCC,
    0x1021, 0x2042, 0x4084, 0x8108, 0x1231, 0x2462, 0x48C4,
]
# What follows a password shorter than 15 characters in the array.
PADDING = [0xBB, 0xFF, 0xFF, 0xBA, 0xFF, 0xFF, 0xB9, 0x80, 0x00, 0xBE, 0x0F, 0x00, 0xBF, 0x0F, 0x00]


def password_bytes(password):
    """A byte a character, its low one unless that is zero, of at most 15 characters."""
    return [(ord(c) & 0xFF) or (ord(c) >> 8) for c in password[:15]]


def xor_key(password):
    key, element = INITIAL_CODES[len(password) - 1], len(MATRIX) - 1
    for char in reversed(password):
        for _ in range(7):
            if char & 0x40:
                key ^= MATRIX[element]
            char, element = (char << 1) & 0xFF, element - 1
    return key


def verifier(password):
    value = 0
    for byte in reversed([len(password), *password]):
        value = ((value >> 14) & 1 | (value << 1) & 0x7FFF) ^ byte
    return value ^ 0xCE4B


def xor_array(password):
    """The 16 bytes that the stream's bytes are XORed with: the password's and then the padding's, each XORed with the
    key's high byte at an odd place and its low byte at an even one, and rotated right by a bit."""
    key = xor_key(password)
    sources = (password + PADDING)[:16]
    return [(lambda b: (b >> 1 | b << 7) & 0xFF)(byte ^ (key >> 8 if place % 2 else key & 0xFF))
            for place, byte in enumerate(sources)]


def rotated_left(byte, bits):
    return (byte << bits | byte >> (8 - bits)) & 0xFF


def obfuscated_stream(stream, password, excel95):
    """The stream with a FilePass record after its first Bof, and the fields of every record after it obfuscated:
    each byte rotated left by 5 bits and XORed with the array at its place in the stream plus its record's size."""
    chars = password_bytes(password)
    array = xor_array(chars)
    file_pass = (b"" if excel95 else struct.pack("<H", 0)) + struct.pack("<HH", xor_key(chars), verifier(chars))
    records = make_encrypted.records_of(stream)
    delta = 4 + len(file_pass)
    records = [records[0], (FILEPASS, file_pass)] + [(k, make_encrypted.moved(k, f, delta)) for k, f in records[1:]]
    out = bytearray()
    for index, (kind, fields) in enumerate(records):
        out += struct.pack("<HH", kind, len(fields))
        begin = len(out)
        out += fields
        if index < 2 or kind in make_encrypted.CLEAR:
            continue
        for at in range(begin + (4 if kind == BOUNDSHEET else 0), len(out)):
            out[at] = rotated_left(out[at], 5) ^ array[(at + len(fields)) % 16]
    return bytes(out)


def save(path, stream, excel95):
    """In a compound file, as the stream "Book" for Excel 95 and "Workbook" after it."""
    xlwt.CompoundDoc.XlsDoc().save(str(path), stream)
    if excel95:
        data = bytearray(path.read_bytes())
        entry = data.index("Workbook".encode("utf-16-le") + b"\0\0")
        data[entry : entry + 64] = ("Book".encode("utf-16-le") + b"\0\0").ljust(64, b"\0")
        struct.pack_into("<H", data, entry + 64, len("Book") * 2 + 2)
        path.write_bytes(bytes(data))


def stream_of(path):
    with olefile.OleFileIO(str(path)) as compound:
        return compound.openstream("Book" if compound.exists("Book") else "Workbook").read()


def write_excel95(target, folder):
    """Korean texts in code page 949, numbers, dates, a text of the 255 characters that Excel 95 keeps in a cell, and a
    second sheet."""
    source = folder / "95.xlsx"
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "첫째"
    sheet.append(["아이디", "이름", "점수", "가입일"])
    for n in range(1, 120):
        sheet.append([f"id{n:03d}", "김" * (n % 5 + 1) + "영희", n * 0.5, 45351 + n])
        sheet.cell(n + 1, 4).number_format = "yyyy-mm-dd"
    sheet["E2"] = "가나다" * 85
    second = book.create_sheet("둘째")
    second["A1"] = "둘째"
    second["B2"] = 42
    book.save(source)
    locale = folder / "locale"
    locale.mkdir()
    subprocess.run(["localedef", "-i", "ko_KR", "-f", "UTF-8", locale / "ko_KR.UTF-8"], capture_output=True)
    subprocess.run(["ssconvert", "-T", "Gnumeric_Excel:excel_biff7", source, target], check=True,
                   env=dict(os.environ, LC_ALL="ko_KR.UTF-8", LOCPATH=str(locale)), stdin=subprocess.DEVNULL,
                   capture_output=True)


def main():
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        write_excel95(HERE / "plain-95.xls", folder)
        made = [
            ("default-xor.xls", "plain.xls", DEFAULT_PASSWORD, False),
            ("default-xor-95.xls", "plain-95.xls", DEFAULT_PASSWORD, True),
            ("password-xor.xls", "plain.xls", OTHER_PASSWORD, False),
        ]
        for name, plain, password, excel95 in made:
            save(folder / name, obfuscated_stream(stream_of(HERE / plain), password, excel95), excel95)
        office = Office(folder)
        try:
            for name, plain, password, _ in made:
                expected = office.cells(HERE / plain)
                assert expected and expected[0][1][1][:2] in (["id001", "김김철수"], ["id001", "김김영희"]), plain
                if password == DEFAULT_PASSWORD:
                    assert office.cells(folder / name) == expected, name
                else:
                    assert office.cells(folder / name) is None, f"{name} opens without its password"
                    assert office.cells(folder / name, password) == expected, name
                (HERE / name).write_bytes((folder / name).read_bytes())
        finally:
            office.close()


if __name__ == "__main__":
    main()
