"""Encrypts .xlsx workbooks as Excel does, in its standard and its agile encryption.

Run as a program, it writes the workbooks that the tests keep beside it: make_encrypted_xlsx.py [FOLDER]. Each counts only once
msoffcrypto-tool, which shares nothing with this, has decrypted it to the package that went in, and openpyxl reads
from that what the tests expect. The peer tests import it to make more kinds.
"""

import base64
import hashlib
import hmac
import io
import pathlib
import random
import struct
import subprocess
import sys
import tempfile

import msoffcrypto
import openpyxl
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

# Excel opens a workbook under this password without asking for one.
DEFAULT_PASSWORD = "VelvetSweatshop"

ROWS = [["아이디", "이름", "이동전화"], ["007", "홍길동", "010-1234-5678"], ["=1+2", "", "끝"]]

# The block keys that tell apart the keys spun from one password hash.
VERIFIER_INPUT_BLOCK = bytes.fromhex("fea7d2763b4b9e79")
VERIFIER_VALUE_BLOCK = bytes.fromhex("d7aa0f6d3061344e")
KEY_VALUE_BLOCK = bytes.fromhex("146e0be7abacd0d6")
HMAC_KEY_BLOCK = bytes.fromhex("5fb2ad010cb9e1f6")
HMAC_VALUE_BLOCK = bytes.fromhex("a0677f02b22c8433")

SEGMENT = 4096


def package_of(rows):
    book = openpyxl.Workbook()
    for row in rows:
        book.active.append(row)
    for row in book.active.iter_rows():
        for cell in row:
            cell.data_type = "s"
    out = io.BytesIO()
    book.save(out)
    return out.getvalue()


def aes(key, data, iv=None):
    mode = modes.CBC(iv) if iv else modes.ECB()
    encryptor = Cipher(algorithms.AES(key), mode).encryptor()
    return encryptor.update(padded(data, 16)) + encryptor.finalize()


def b64(data):
    return base64.b64encode(data).decode()


def padded(data, size, filler=b"\0"):
    return data + filler * (-len(data) % size)


def spun_hash(name, salt, password, spins):
    digest = hashlib.new(name, salt + password.encode("utf-16-le")).digest()
    for iterator in range(spins):
        digest = hashlib.new(name, struct.pack("<I", iterator) + digest).digest()
    return digest


def standard(package, password, key_bits=128, version=(3, 2), seed=1):
    """The standard encryption: AES in ECB under a key spun 50,000 times with SHA-1."""
    rng = random.Random(seed)
    salt, verifier = rng.randbytes(16), rng.randbytes(16)
    final = hashlib.sha1(spun_hash("sha1", salt, password, 50_000) + struct.pack("<I", 0)).digest()
    # The hash in 64 bytes of 0x36, and in 64 of 0x5C: the zeros that pad it take the byte of the XOR.
    derived = b"".join(hashlib.sha1(bytes(byte ^ pad for byte in padded(final, 64))).digest() for pad in (0x36, 0x5C))
    key = derived[:key_bits // 8]

    algorithm = {128: 0x660E, 192: 0x660F, 256: 0x6610}[key_bits]
    provider = "Microsoft Enhanced RSA and AES Cryptographic Provider\0".encode("utf-16-le")
    flags = 0x04 | 0x20  # CryptoAPI, AES
    header = struct.pack("<IIIIIIII", flags, 0, algorithm, 0x8004, key_bits, 0x18, 0, 0) + provider
    verifier_hash = hashlib.sha1(verifier).digest()
    info = (struct.pack("<HHII", *version, flags, len(header)) + header + struct.pack("<I", 16) + salt
            + aes(key, verifier) + struct.pack("<I", len(verifier_hash)) + aes(key, verifier_hash))
    stream = struct.pack("<Q", len(package)) + aes(key, padded(package, SEGMENT))
    return compound_file({"EncryptionInfo": info, "EncryptedPackage": stream})


def agile(package, password, hash_name="SHA512", key_bits=256, spins=100_000, seed=2):
    """The agile encryption: the package in segments under a random key, which the password's key encrypts."""
    rng = random.Random(seed)
    name = hash_name.lower().replace("-", "")
    hash_size = hashlib.new(name).digest_size
    secret = rng.randbytes(key_bits // 8)
    data_salt, password_salt = rng.randbytes(16), rng.randbytes(16)

    def iv(salt, block):
        return padded(hashlib.new(name, salt + block).digest()[:16], 16, b"\x36")

    segments = [package[at:at + SEGMENT] for at in range(0, len(package), SEGMENT)]
    stream = struct.pack("<Q", len(package)) + b"".join(
        aes(secret, segment, iv(data_salt, struct.pack("<I", index))) for index, segment in enumerate(segments))
    hmac_key = rng.randbytes(hash_size)
    hmac_value = hmac.new(hmac_key, stream, name).digest()

    spun = spun_hash(name, password_salt, password, spins)

    def password_key(block):
        return padded(hashlib.new(name, spun + block).digest()[:key_bits // 8], key_bits // 8, b"\x36")

    verifier = rng.randbytes(16)

    def algorithm(salt):
        return (f'saltSize="16" blockSize="16" keyBits="{key_bits}" hashSize="{hash_size}" cipherAlgorithm="AES" '
                f'cipherChaining="ChainingModeCBC" hashAlgorithm="{hash_name}" saltValue="{b64(salt)}"')

    values = {
        "encryptedVerifierHashInput": aes(password_key(VERIFIER_INPUT_BLOCK), verifier, password_salt),
        "encryptedVerifierHashValue": aes(password_key(VERIFIER_VALUE_BLOCK), hashlib.new(name, verifier).digest(),
                                          password_salt),
        "encryptedKeyValue": aes(password_key(KEY_VALUE_BLOCK), secret, password_salt),
    }
    xml = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'
        '<encryption xmlns="http://schemas.microsoft.com/office/2006/encryption" '
        'xmlns:p="http://schemas.microsoft.com/office/2006/keyEncryptor/password" '
        'xmlns:c="http://schemas.microsoft.com/office/2006/keyEncryptor/certificate">'
        f'<keyData {algorithm(data_salt)}/>'
        f'<dataIntegrity encryptedHmacKey="{b64(aes(secret, hmac_key, iv(data_salt, HMAC_KEY_BLOCK)))}" '
        f'encryptedHmacValue="{b64(aes(secret, hmac_value, iv(data_salt, HMAC_VALUE_BLOCK)))}"/>'
        '<keyEncryptors><keyEncryptor uri="http://schemas.microsoft.com/office/2006/keyEncryptor/password">'
        f'<p:encryptedKey spinCount="{spins}" {algorithm(password_salt)} '
        + " ".join(f'{key}="{b64(value)}"' for key, value in values.items())
        + '/></keyEncryptor></keyEncryptors></encryption>')
    info = struct.pack("<HHI", 4, 4, 0x40) + xml.encode()
    return compound_file({"EncryptionInfo": info, "EncryptedPackage": stream})


def compound_file(streams):
    """A compound file of 512-byte sectors that holds the streams at its top level."""
    sector, mini_sector, cutoff = 512, 64, 4096
    end_of_chain, free, table_sector = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD
    sectors, table = [], []

    def add_chain(data, size):
        if not data:
            return end_of_chain
        first = len(table)
        count = -(-len(data) // size)
        table.extend(range(first + 1, first + count))
        table.append(end_of_chain)
        sectors.append(padded(data, size))
        return first

    mini, mini_table, placed = b"", [], []
    for data in streams.values():
        if len(data) < cutoff:
            first = len(mini_table)
            count = -(-len(data) // mini_sector)
            mini_table.extend(list(range(first + 1, first + count)) + [end_of_chain])
            mini += padded(data, mini_sector)
            placed.append(first)
        else:
            placed.append(add_chain(data, sector))
    mini_start = add_chain(mini, sector)
    mini_table_bytes = struct.pack(f"<{len(mini_table)}I", *mini_table)
    mini_table_start = add_chain(padded(mini_table_bytes, sector, b"\xff"), sector)

    def entry(name, kind, child, right, start, size):
        encoded = name.encode("utf-16-le") + b"\0\0"
        return (padded(encoded, 64) + struct.pack("<HBBIII", len(encoded), kind, 1, free, right, child)
                + bytes(16 + 4 + 16) + struct.pack("<IQ", start, size))

    names = list(streams)
    directory = entry("Root Entry", 5, 1, free, mini_start, len(mini))
    for index, name in enumerate(names):
        following = index + 2 if index + 1 < len(names) else free
        directory += entry(name, 2, free, following, placed[index], len(streams[name]))
    directory_start = add_chain(padded(directory, sector), sector)

    table_count = 1
    while (len(table) + table_count) * 4 > table_count * sector:
        table_count += 1
    assert table_count <= 109
    table_ids = list(range(len(table), len(table) + table_count))
    table.extend([table_sector] * table_count)
    table_bytes = padded(struct.pack(f"<{len(table)}I", *table), sector, b"\xff")

    header = (b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + bytes(16)
              + struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + bytes(6)
              + struct.pack("<IIIIIIIII", 0, table_count, directory_start, 0, cutoff, mini_table_start,
                            1 if mini_table else 0, end_of_chain, 0)
              + struct.pack("<109I", *(table_ids + [free] * (109 - table_count))))
    return header + b"".join(sectors) + table_bytes


def decrypted_by_msoffcrypto(workbook, password):
    """What msoffcrypto-tool makes of the workbook, or None where it refuses it."""
    with tempfile.TemporaryDirectory() as folder:
        encrypted, plain = pathlib.Path(folder, "in.xlsx"), pathlib.Path(folder, "out.xlsx")
        encrypted.write_bytes(workbook)
        done = subprocess.run(["msoffcrypto-tool", "-p", password, encrypted, plain], capture_output=True)
        return plain.read_bytes() if done.returncode == 0 else None


def integrity_holds(workbook):
    """Whether msoffcrypto accepts the agile workbook's code of integrity."""
    office = msoffcrypto.OfficeFile(io.BytesIO(workbook))
    office.load_key(password=DEFAULT_PASSWORD)
    office.decrypt(io.BytesIO(), verify_integrity=True)
    return True


def rows_of(package):
    sheet = openpyxl.load_workbook(io.BytesIO(package)).worksheets[0]
    return [["" if cell is None else str(cell) for cell in row] for row in sheet.values]


def checked(workbook, package, password=DEFAULT_PASSWORD):
    assert decrypted_by_msoffcrypto(workbook, password) == package, "msoffcrypto-tool does not decrypt it"
    return workbook


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent)
    package = package_of(ROWS)
    assert rows_of(package) == ROWS
    books = {
        "standard.xlsx": checked(standard(package, DEFAULT_PASSWORD), package),
        "agile.xlsx": checked(agile(package, DEFAULT_PASSWORD), package),
        "agile-password.xlsx": checked(agile(package, "secret"), package, "secret"),
    }
    assert integrity_holds(books["agile.xlsx"])
    assert decrypted_by_msoffcrypto(books["agile-password.xlsx"], DEFAULT_PASSWORD) is None
    for name, workbook in books.items():
        (folder / name).write_bytes(workbook)


if __name__ == "__main__":
    main()
