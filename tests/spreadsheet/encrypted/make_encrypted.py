"""Writes the encrypted workbooks beside this script: make_encrypted.py. Run it with Debian's python3.

LibreOffice writes RC4 workbooks, under Excel's default password and under another. The CryptoAPI RC4 ones are
encrypted here from the plain workbook that LibreOffice writes; each workbook counts only once msoffcrypto-tool
decrypts it to what xlrd reads of the plain one."""

import hashlib
import io
import pathlib
import struct
import tempfile

import msoffcrypto
import olefile
import uno
import xlrd
import xlwt.CompoundDoc
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms
from office import Office, prop

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_PASSWORD = "VelvetSweatshop"  # Excel's, which it opens without asking
OTHER_PASSWORD = "secret"

BOF, FILEPASS, BOUNDSHEET, INDEX, EXTSST = 0x0809, 0x002F, 0x0085, 0x020B, 0x00FF
CLEAR = {BOF, FILEPASS, 0x00E1, 0x0138, 0x0194, 0x0195, 0x0196}  # and the sheet position of a BoundSheet record
BLOCK = 1024


def fill(document):
    """Texts that spread the shared texts over several records, numbers, dates, and a second sheet."""
    sheets = document.Sheets
    sheet = sheets.getByIndex(0)
    locale = uno.createUnoStruct("com.sun.star.lang.Locale")
    date = document.NumberFormats.queryKey("YYYY-MM-DD", locale, False)
    for column, title in enumerate(["아이디", "이름", "이동전화", "가입일", "점수"]):
        sheet.getCellByPosition(column, 0).setString(title)
    for n in range(1, 160):
        sheet.getCellByPosition(0, n).setString(f"id{n:03d}")
        sheet.getCellByPosition(1, n).setString("김" * (n % 7 + 1) + "철수")
        sheet.getCellByPosition(2, n).setString(f"010-{n:04d}-5678")
        sheet.getCellByPosition(3, n).setValue(45351 + n)
        sheet.getCellByPosition(3, n).NumberFormat = date
        sheet.getCellByPosition(4, n).setValue(n * 1.25)
    sheet.getCellByPosition(5, 1).setString("가나다" * 3000)
    sheets.insertNewByName("second", 1)
    second = sheets.getByIndex(1)
    second.getCellByPosition(0, 0).setString("둘째")
    second.getCellByPosition(1, 1).setValue(42)


def write_with_libreoffice(folder):
    """The plain workbook, and the same under each password."""
    office = Office(folder)
    try:
        document = office.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (prop("Hidden", True),))
        fill(document)
        for name, password in ("plain.xls", None), ("default-rc4.xls", DEFAULT_PASSWORD), ("password-rc4.xls",
                                                                                          OTHER_PASSWORD):
            properties = [prop("FilterName", "MS Excel 97"), prop("Overwrite", True)]
            if password:
                properties.append(prop("Password", password))
            document.storeToURL((folder / name).as_uri(), tuple(properties))
        document.close(True)
    finally:
        office.close()


def records_of(stream):
    records, at = [], 0
    while at + 4 <= len(stream):
        kind, size = struct.unpack_from("<HH", stream, at)
        records.append((kind, stream[at + 4 : at + 4 + size]))
        at += 4 + size
    return records


def moved(kind, fields, delta):
    """A record whose fields give places in the stream, with each place moved by delta."""
    def shift(fields, first, count=None):
        count = (len(fields) - first) // 4 if count is None else count
        places = struct.unpack_from(f"<{count}I", fields, first)
        return fields[:first] + struct.pack(f"<{count}I", *(p + delta for p in places)) + fields[first + 4 * count :]

    if kind == BOUNDSHEET:
        return shift(fields, 0, 1)
    if kind == INDEX:
        return shift(fields, 12)
    if kind == EXTSST:
        entries = bytearray(fields)
        for at in range(2, len(fields) - 7, 8):
            struct.pack_into("<I", entries, at, struct.unpack_from("<I", fields, at)[0] + delta)
        return bytes(entries)
    return fields


def rc4(key, size):
    return Cipher(algorithms.ARC4(key), mode=None).encryptor().update(bytes(size))


def cryptoapi_file_pass(key_bits, major, password):
    """The FilePass record's fields, and the key of each block."""
    salt = hashlib.md5(b"salt %d" % key_bits).digest()
    verifier = hashlib.md5(b"verifier %d" % key_bits).digest()
    base = hashlib.sha1(salt + password.encode("utf-16-le")).digest()

    def block_key(block):
        key = hashlib.sha1(base + struct.pack("<I", block)).digest()[: key_bits // 8]
        return key + bytes(16 - len(key)) if key_bits == 40 else key

    provider = ("Microsoft Base Cryptographic Provider v1.0" if key_bits == 40 else
                "Microsoft Enhanced Cryptographic Provider v1.0").encode("utf-16-le") + b"\0\0"
    flags = 0x04  # CryptoAPI
    header = struct.pack("<8I", flags, 0, 0x6801, 0x8004, key_bits, 1, 0, 0) + provider
    both = verifier + hashlib.sha1(verifier).digest()
    encrypted = bytes(a ^ b for a, b in zip(both, rc4(block_key(0), len(both))))
    verifier_fields = struct.pack("<I", 16) + salt + encrypted[:16] + struct.pack("<I", 20) + encrypted[16:]
    fields = struct.pack("<HHHII", 1, major, 2, flags, len(header)) + header + verifier_fields
    return fields, block_key


def rc4_file_pass(password):
    """The fields of a FilePass record of RC4 with MD5, and the key of each block."""
    salt = hashlib.md5(b"salt").digest()
    verifier = hashlib.md5(b"verifier").digest()
    base = hashlib.md5((hashlib.md5(password.encode("utf-16-le")).digest()[:5] + salt) * 16).digest()[:5]

    def block_key(block):
        return hashlib.md5(base + struct.pack("<I", block)).digest()

    both = verifier + hashlib.md5(verifier).digest()
    encrypted = bytes(a ^ b for a, b in zip(both, rc4(block_key(0), len(both))))
    return struct.pack("<HHH", 1, 1, 1) + salt + encrypted, block_key


def encrypted_stream(stream, file_pass, block_key):
    """The stream with the FilePass record after its first Bof, and every record after it encrypted."""
    records = records_of(stream)
    delta = 4 + len(file_pass)
    records = [records[0], (FILEPASS, file_pass)] + [(k, moved(k, f, delta)) for k, f in records[1:]]

    out, keys = bytearray(), {}
    for index, (kind, fields) in enumerate(records):
        out += struct.pack("<HH", kind, len(fields))
        begin = len(out)
        out += fields
        if index < 2 or kind in CLEAR:
            continue
        for at in range(begin + (4 if kind == BOUNDSHEET else 0), len(out)):
            block = at // BLOCK
            if block not in keys:
                keys[block] = rc4(block_key(block), BLOCK)
            out[at] ^= keys[block][at % BLOCK]
    # The container pads the stream with zeros to a whole sector, which msoffcrypto-tool reads as record heads of four
    # bytes, so the last sheet's end is followed by a record of nothing that brings the stream to a multiple of four.
    padding = -(len(out) + 4) % 4
    return bytes(out + struct.pack("<HH", 0, padding) + bytes(padding))


def encrypt_with_cryptoapi(plain, target, key_bits, major):
    stream = olefile.OleFileIO(str(plain)).openstream("Workbook").read()
    xlwt.CompoundDoc.XlsDoc().save(str(target), encrypted_stream(stream, *cryptoapi_file_pass(key_bits, major,
                                                                                              DEFAULT_PASSWORD)))


def decrypted(path, password):
    with open(path, "rb") as file:
        office = msoffcrypto.OfficeFile(file)
        office.load_key(password=password)
        out = io.BytesIO()
        office.decrypt(out)
        return out.getvalue()


def cells(contents):
    book = xlrd.open_workbook(file_contents=contents)
    return [[sheet.row_values(r) for r in range(sheet.nrows)] for sheet in book.sheets()]


def main():
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        write_with_libreoffice(folder)
        for name in "plain.xls", "default-rc4.xls", "password-rc4.xls":
            (HERE / name).write_bytes((folder / name).read_bytes())
    encrypt_with_cryptoapi(HERE / "plain.xls", HERE / "default-cryptoapi-128.xls", 128, 4)
    encrypt_with_cryptoapi(HERE / "plain.xls", HERE / "default-cryptoapi-40.xls", 40, 2)

    expected = cells((HERE / "plain.xls").read_bytes())
    for name in "default-rc4.xls", "default-cryptoapi-128.xls", "default-cryptoapi-40.xls":
        assert cells(decrypted(HERE / name, DEFAULT_PASSWORD)) == expected, name
    assert cells(decrypted(HERE / "password-rc4.xls", OTHER_PASSWORD)) == expected
    try:
        decrypted(HERE / "password-rc4.xls", DEFAULT_PASSWORD)
        raise AssertionError("the password workbook opens under the default password")
    except msoffcrypto.exceptions.InvalidKeyError:
        pass


if __name__ == "__main__":
    main()
