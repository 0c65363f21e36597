"""Writes spreadsheet/parse/text/Gb18030Tables.inc: what the WHATWG Encoding Standard's gb18030 decoder gives, which
browsers use for the gbk labels too, beyond what the system's code page 936 gives.

    command -p python3 scripts/lib/gb18030_tables.py [--check]

With --check it fails where the committed table differs from the one written here. Python's gb18030 codec follows
the 2000 edition of GB 18030; the standard follows the later ones, which LATER_EDITIONS lists. Both tables were
checked against headless Chromium, code for code: every two-byte code and every four-byte code of the first plane.
"""

import pathlib
import sys

OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "spreadsheet/parse/text/Gb18030Tables.inc"

# Two-byte codes whose character the standard changed after the 2000 edition: the 2005 one gave A8BC its character
# (and its four-byte code the private one), the standard gave A3A0 the ideographic space, and the 2022 one gave
# vertical forms and ideographs to codes that had private characters.
LATER_EDITIONS = {
    0xA3A0: 0x3000, 0xA8BC: 0x1E3F,
    0xA6D9: 0xFE10, 0xA6DA: 0xFE12, 0xA6DB: 0xFE11, 0xA6DC: 0xFE13, 0xA6DD: 0xFE14, 0xA6DE: 0xFE15, 0xA6DF: 0xFE16,
    0xA6EC: 0xFE17, 0xA6ED: 0xFE18, 0xA6F3: 0xFE19,
    0xFE59: 0x9FB4, 0xFE61: 0x9FB5, 0xFE66: 0x9FB6, 0xFE67: 0x9FB7, 0xFE6D: 0x9FB8, 0xFE7E: 0x9FB9, 0xFE90: 0x9FBA,
    0xFEA0: 0x9FBB,
}
# The standard's table of four-byte codes has this many rows, and begins so.
RANGE_ROWS = 207
FIRST_RANGES = [(0, 0x0080), (36, 0x00A5), (38, 0x00A9), (45, 0x00B2), (50, 0x00B8), (81, 0x00D8)]
# The four-byte codes of the first plane have the pointers below this; those of the other planes begin at the
# standard's last row, and follow one another to the end of Unicode.
BMP_POINTERS = 39420
OTHER_PLANES = (189000, 0x10000)


def is_private(code_point):
    return 0xE000 <= code_point <= 0xF8FF


def decoded(code, codec):
    try:
        text = code.decode(codec)
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 else None


def two_byte_codes():
    for lead in range(0x81, 0xFF):
        for trail in [*range(0x40, 0x7F), *range(0x80, 0xFF)]:
            yield lead << 8 | trail


def replacements():
    """Code -> character, for the two-byte codes where code page 936 (whose characters are GBK's, and private ones
    for the codes that GBK has none for) gives a private character and the standard a character."""
    found = {}
    for code in two_byte_codes():
        code_bytes = code.to_bytes(2, "big")
        character = decoded(code_bytes, "gb18030")
        gbk = decoded(code_bytes, "gbk")
        if character is not None and not is_private(character) and (gbk is None or is_private(gbk)):
            found[code] = character
    found.update(LATER_EDITIONS)
    return sorted(found.items())


def four_byte_code(pointer):
    b1, rest = divmod(pointer, 12600)
    b2, rest = divmod(rest, 1260)
    b3, b4 = divmod(rest, 10)
    return bytes([b1 + 0x81, b2 + 0x30, b3 + 0x81, b4 + 0x30])


def ranges():
    """The first pointer of each run of four-byte codes whose characters follow one another, and its character."""
    rows = []
    previous = None
    for pointer in range(BMP_POINTERS):
        character = decoded(four_byte_code(pointer), "gb18030")
        if character is not None and character != (previous or -2) + 1:
            rows.append((pointer, character))
        previous = character
    rows.append(OTHER_PLANES)
    assert len(rows) == RANGE_ROWS and rows[:len(FIRST_RANGES)] == FIRST_RANGES, len(rows)
    return rows


def table():
    lines = ["// Written by scripts/lib/gb18030_tables.py; do not edit.",
             "// The two-byte codes where code page 936 gives a private character and gb18030 another, sorted:",
             "constexpr Gb18030Replacement kGb18030Replacements[] = {"]
    lines += [f"    {{0x{code:04X}, 0x{character:04X}}}," for code, character in replacements()]
    lines += ["};", "",
              "// The standard's ranges of four-byte codes: where each begins, by its pointer, and its character.",
              "constexpr Gb18030Range kGb18030Ranges[] = {"]
    lines += [f"    {{{pointer}, 0x{character:04X}}}," for pointer, character in ranges()]
    lines += ["};", ""]
    return "\n".join(lines)


def main():
    if sys.argv[1:] == ["--check"]:
        sys.exit(0 if OUTPUT.read_text() == table() else f"{OUTPUT} is not the table that {__file__} writes")
    OUTPUT.write_text(table())


if __name__ == "__main__":
    main()
