"""Writes the HTML standard's named character references as a C++ table: spreadsheet/parse/web/HtmlReferenceNames.inc.

Run it with no argument to write the table, or with --check to fail where the committed table differs from the one
that the standard's list gives (Python's html.entities.html5 is that list).
"""

import html.entities
import pathlib
import sys

TABLE = pathlib.Path(__file__).resolve().parents[2] / "spreadsheet/parse/web/HtmlReferenceNames.inc"


def table():
    names = html.entities.html5
    # Every name that may go without its semicolon is there with one too, standing for the same characters.
    legacy = {name for name in names if not name.endswith(";")}
    assert all(names[name + ";"] == names[name] for name in legacy)
    listed = sorted(name[:-1] for name in names if name.endswith(";"))
    lines = ["// Written by scripts/lib/html_references.py from the HTML standard's list of named character references;",
             "// do not edit. The names, without their semicolons, sorted as ASCII:",
             "constexpr char kReferenceNames[] ="]
    row = ""
    for name in listed:
        if len(row) + len(name) > 100:
            lines.append(f'    "{row}"')
            row = ""
        row += name
    lines.append(f'    "{row}";')
    lines.append("")
    lines.append("// Where each name begins in kReferenceNames, how long it is, whether it may go without its semicolon, "
                 "and the")
    lines.append("// one or two characters that it stands for.")
    lines.append("constexpr NamedReference kNamedReferences[] = {")
    offset = 0
    for name in listed:
        characters = [ord(c) for c in names[name + ";"]] + [0]
        assert characters[1] <= 0xFFFF
        lines.append(f"    {{{offset}, {len(name)}, {str(name in legacy).lower()}, 0x{characters[0]:04X}, "
                     f"0x{characters[1]:04X}}}, // {name}")
        offset += len(name)
    lines.append("};")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        sys.exit(0 if TABLE.read_text() == table() else f"{TABLE} is not what {__file__} writes")
    TABLE.write_text(table())
