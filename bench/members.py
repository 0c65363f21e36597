"""The bench's sheet of 50,000 members in 13 columns, and xlwt writing it."""

import xlwt


def rows(numbers=int):
    """The rows; numbers(value) gives the cell of the phone-line and postcode columns."""
    return [
        [f"user{n}", f"홍길동{n}", f"영업{n % 40}팀", "과장", f"010-{n % 9000 + 1000}-{n:05}", numbers(15880000 + n),
         f"02-555-{n}", f"031-777-{n}", f"user{n}@example.com", numbers(10000 + n), f"서울특별시 중구 세종대로 {n}",
         f"secret{n}", "고객 지원"]
        for n in range(50_000)
    ]


def save_with_xlwt(path, sheet_rows):
    book = xlwt.Workbook()
    sheet = book.add_sheet("members")
    for r, row in enumerate(sheet_rows):
        for c, cell in enumerate(row):
            sheet.write(r, c, cell)
    book.save(str(path))
