"""The server's half of PirraApi.dll. Each call is named after the function that makes it."""

from . import company


def member_api(store):
    return store.execute("SELECT member_api FROM company").fetchall()


def child_departments(store, parent):
    return store.execute("SELECT name, seqno, rank FROM department WHERE parent = ? ORDER BY rank, seqno",
                         (parent,)).fetchall()


def service_lines(store):
    return store.execute("SELECT telnum, printed FROM line ORDER BY rowid").fetchall()


def insert_member(store, department, member_id, password, *details):
    if not member_id or not password or not company.has_department(store, int(department)):
        raise ValueError("a member needs an ID, a password and a known department")
    return [[company.add_member(store, department, member_id, password, details)]]


CALLS = {
    "PirraGetMemberApi": member_api,
    "PirraGetChildGroups": child_departments,
    "FennSvcSvcFullList": service_lines,
    "FennSvcMemberInsert": insert_member,
    "FennSvcMemberAddService": company.assign_line,
}
