"""Writes spreadsheet/parse/text/CharsetLabels.inc: every label of the WHATWG Encoding Standard, as browsers know them,
with the Windows code page that holds its encoding. Run it with Debian's python3 (python3-webencodings):

    command -p python3 scripts/lib/charset_labels.py

0 stands for an encoding that no code page of the system holds (none of iso-8859-8-i, -10, -14 and -16 is known to
Windows or to Wine 8, nor is x-user-defined), or that browsers read as no text at all; it is refused by name. A code
page that the system may not know is kept: Windows has GB18030's 54936 and ISO-2022-JP's 50221, Wine 8 neither, and
such a text is refused by name at run time. Those two take no MB_ERR_INVALID_CHARS, and are checked by encoding back.
"""

import pathlib

import webencodings.labels

OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "spreadsheet/parse/text/CharsetLabels.inc"

# The standard's "replacement" encoding, which reads no text at all: these labels name encodings that it no longer
# decodes, for they served attacks. The labels' table here predates some of them.
REPLACEMENT_LABELS = ["csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-kr", "replacement"]
# Labels that the standard has added since.
NEWER_LABELS = {
    "unicode11utf8": "utf-8", "unicode20utf8": "utf-8", "x-unicode20utf8": "utf-8",
    "csunicode": "utf-16le", "iso-10646-ucs-2": "utf-16le", "ucs-2": "utf-16le", "unicode": "utf-16le",
    "unicodefeff": "utf-16le", "unicodefffe": "utf-16be", "ms932": "shift_jis",
}
# Names of code page 949 that Windows programs write, which the standard does not list. A browser that does not know
# a label reads the page as its user's language has it, which for our users is this code page.
KOREAN_WINDOWS_NAMES = ["cp949", "euckr", "ks_c_5601", "ms949", "uhc", "x-windows-949"]

CODE_PAGES = {
    "utf-8": 65001,
    "ibm866": 866,
    "iso-8859-2": 28592,
    "iso-8859-3": 28593,
    "iso-8859-4": 28594,
    "iso-8859-5": 28595,
    "iso-8859-6": 28596,
    "iso-8859-7": 28597,
    "iso-8859-8": 28598,
    "iso-8859-8-i": 0,  # 38598 is not known to the system
    "iso-8859-10": 0,  # neither are 28600, 28604 and 28606
    "iso-8859-13": 28603,
    "iso-8859-14": 0,
    "iso-8859-15": 28605,
    "iso-8859-16": 0,
    "koi8-r": 20866,
    "koi8-u": 21866,
    "macintosh": 10000,
    "windows-874": 874,
    "windows-1250": 1250,
    "windows-1251": 1251,
    "windows-1252": 1252,
    "windows-1253": 1253,
    "windows-1254": 1254,
    "windows-1255": 1255,
    "windows-1256": 1256,
    "windows-1257": 1257,
    "windows-1258": 1258,
    "x-mac-cyrillic": 10007,
    "gbk": 936,
    "gb18030": 54936,
    "big5": 950,
    "euc-jp": 20932,
    "iso-2022-jp": 50221,  # the one of the three that keeps half-width katakana as they are written
    "shift_jis": 932,
    "euc-kr": 949,
    "utf-16be": 1201,
    "utf-16le": 1200,
    "x-user-defined": 0,
    "replacement": 0,
}


def labels():
    table = dict(webencodings.labels.LABELS)
    table.update((label, "replacement") for label in REPLACEMENT_LABELS)
    table.update(NEWER_LABELS)
    table.update((label, "euc-kr") for label in KOREAN_WINDOWS_NAMES)
    return sorted(table.items())


def table():
    rows = [f'    {{u"{label}", {CODE_PAGES[encoding]}, "{encoding}"}},' for label, encoding in labels()]
    return ("// Written by scripts/lib/charset_labels.py: a label, the code page of its encoding (0 for none that\n"
            "// is read), and the encoding's name. Sorted by label.\n" + "\n".join(rows) + "\n")


def main():
    OUTPUT.write_text(table())


if __name__ == "__main__":
    main()
