"""What one member of the sample company keeps in the host: friends, call memos, to-dos and a quarter's calls."""

import random
from datetime import datetime, timedelta

from . import address_book as book

# book, name, group path, mobile, office, company, team, title, memo
FRIENDS = (
    (book.PERSONAL, "한지민", "거래처/서울", "01055550201", "025550201", "다온유통", "구매팀", "과장", "분기마다 견적 요청"),
    (book.PERSONAL, "오태양", "거래처/부산", "01055550202", "0515550202", "바다물류", "운영팀", "부장", ""),
    (book.PERSONAL, "서가을", "동창", "01055550203", "", "", "", "", "매년 송년회 총무"),
    (book.PERSONAL, "임새벽", "", "01055550204", "", "", "", "", ""),
    (book.SHARED, "문하늘", "협력사", "01055550205", "025550205", "누리통신", "기술지원팀", "대리", "회선 장애 담당"),
    (book.SHARED, "배소담", "협력사", "", "025550206", "소담인쇄", "", "대표", ""),
)

# flag, caller, name, call memo, state, content, date
MEMOS = (
    ("1", "01055550201", "한지민", "견적 문의", "진행중", "복합기 12대, 금요일까지 회신", "2024-03-04 10:12:00"),
    ("1", "0515550202", "오태양", "납기 확인", "완료", "3월 15일 출고로 안내", "2024-03-06 14:40:00"),
    ("1", "01055550203", "서가을", "모임 일정", "대기", "장소는 다시 연락", "2024-03-08 18:05:00"),
    ("2", "025550205", "문하늘", "회선 점검", "완료", "3층 교환기 점검 끝", "2024-03-11 09:30:00"),
)
OWN_LINE = "07055550105"

# x, y, memo, call memo, its kind, phone, name
TODOS = (
    (40, 60, "견적서 보내기\r\n금요일 오전까지", 1, "1", "01055550201", "한지민"),
    (280, 60, "주간 보고 정리", 0, "", "", ""),
)

CALLS_FROM, CALL_DAYS, CALL_COUNT = datetime(2024, 1, 1), 91, 600

CHANGE = ("2024-03-12 08:00:00", "UPDATE addr_entry SET title = '과장' WHERE book = '2' AND name = '문하늘'")


def load(store):
    """Fills an empty store."""
    _add_friends(store)
    store.executemany("INSERT INTO memo (receiver, flag, caller, name, call_memo, state, content, date) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)", [(OWN_LINE, *memo) for memo in MEMOS])
    store.executemany("INSERT INTO todo (w, h, x, y, memo, call_memo, call_memo_kind, phone, name) "
                      "VALUES (220, 160, ?, ?, ?, ?, ?, ?, ?)", TODOS)
    store.executemany("INSERT INTO call VALUES (?, ?)", _calls())
    store.execute("INSERT INTO sync_change (changed, sql) VALUES (?, ?)", CHANGE)


def _add_friends(store):
    groups = {"": book.TOP}

    def group_of(kind, path):
        if path not in groups:
            parent, _, name = path.rpartition("/")
            [[groups[path]]] = book.new_group(store, kind, name, group_of(kind, parent))
        return groups[path]

    for kind, name, path, mobile, office, company, team, title, memo in FRIENDS:
        [[entry]] = book.new_entry(store, kind, name, "", company, team, title, "", "", "", memo)
        book.new_link(store, kind, group_of(kind, path), entry)
        for number_kind, number in (("m", mobile), ("o", office)):
            if number:
                [[phone]] = book.new_phone(store, entry, number_kind, number)
                book.set_number(store, entry, kind, number_kind, phone)


def _calls():
    """In office hours, and the same in every run."""
    chance = random.Random(1)
    for _ in range(CALL_COUNT):
        began = CALLS_FROM + timedelta(days=chance.randrange(CALL_DAYS), minutes=chance.randrange(9 * 60, 18 * 60))
        yield str(began), chance.choices(("received", "made", "missed"), (5, 4, 1))[0]
