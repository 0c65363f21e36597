"""Prints the figure lines on standard input (see bench/Figure.h) as a table, and fails if one misses its bound."""

import sys

HEADER = ("figure", "measured", "against", "", "ratio", "bound", "")
LEFT_ALIGNED = {0, 2, 6}


def amount(value, unit):
    return f"{value:,.{0 if value >= 100 or value == int(value) else 1}f} {unit}"


def row(what, value, unit, against, reference, bound):
    value, reference, bound = float(value), float(reference), float(bound)
    verdict = "ok" if value <= bound * reference else "MISSED"
    return what, amount(value, unit), against, amount(reference, unit), f"{value / reference:.2f}", f"{bound:g}", verdict


def main():
    rows = []
    for line in sys.stdin.buffer:
        kind, *fields = line.decode(errors="replace").rstrip().split("\t")
        if kind == "figure":
            rows.append(row(*fields))
        else:
            print(kind, *fields, file=sys.stderr)

    widths = [max(map(len, column)) for column in zip(HEADER, *rows)]
    for cells in [HEADER, *rows]:
        aligned = (c.ljust(w) if i in LEFT_ALIGNED else c.rjust(w) for i, (c, w) in enumerate(zip(cells, widths)))
        print("  ".join(aligned).rstrip())
    return 0 if rows and all(cells[-1] == "ok" for cells in rows) else 1


sys.exit(main())
