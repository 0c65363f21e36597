"""한빛물산, a small invented company."""

import os

from . import company

# Top to bottom, as the tree shows them.
DEPARTMENTS = (
    "경영지원부", "경영지원부/인사팀", "경영지원부/재무팀",
    "영업부", "영업부/영업1팀", "영업부/영업2팀",
    "개발부", "개발부/서버팀", "개발부/단말팀",
)

# The first eight are in use below; the others are free for new members.
LINES = [f"070555501{number:02}" for number in range(1, 31)]

# ID, name, department, position, duty, mobile
MEMBERS = (
    ("minjun.kim", "김민준", "", "대표이사", "대표", "01055550101"),
    ("seoyeon.lee", "이서연", "경영지원부", "부장", "부서장", "01055550102"),
    ("jiho.park", "박지호", "경영지원부/인사팀", "과장", "팀장", "01055550103"),
    ("haeun.choi", "최하은", "경영지원부/재무팀", "대리", "팀원", "01055550104"),
    ("doyun.jung", "정도윤", "영업부/영업1팀", "차장", "팀장", "01055550105"),
    ("sua.kang", "강수아", "영업부/영업2팀", "사원", "팀원", "01055550106"),
    ("siwoo.cho", "조시우", "개발부/서버팀", "책임", "팀장", "01055550107"),
    ("jiyu.yoon", "윤지유", "개발부/단말팀", "선임", "팀원", "01055550108"),
)

DOMAIN = "hanbit.example"
FAX, ZIPCODE, ADDRESS = "025550100", "04500", "서울특별시 중구 한빛로 12"


def load(store):
    """Fills an empty store."""
    departments = {"": company.ROOT}
    for rank, path in enumerate(DEPARTMENTS, start=1):
        parent, _, name = path.rpartition("/")
        departments[path] = company.add_department(store, departments[parent], rank, name)
    store.executemany("INSERT INTO line VALUES (?, ?)", [(_telnum(line), line) for line in LINES])
    for (login, name, path, position, duty, mobile), office in zip(MEMBERS, LINES):
        email = f"{login}@{DOMAIN}"
        details = (name, mobile, office, "", FAX, position, duty, email, ZIPCODE, ADDRESS)
        member = company.add_member(store, departments[path], email, os.urandom(12).hex(), details)
        company.assign_line(store, _telnum(office), member)


def _telnum(printed):
    return "82" + printed.removeprefix("0")
