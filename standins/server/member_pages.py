"""The member page and the group-order page."""

from . import company
from .markup import document, element, record

# The children of "mem_info", and where each comes from.
MEMBER_ELEMENTS = {
    "id": "id", "name": "name", "group": "coalesce(path, '')", "position": "position",
    "mnumber": "mobile", "onumber": "office", "fnumber": "fax", "hnumber": "home",
    "email": "email", "zipcode": "zipcode", "address": "address",
}


def check_id(store, fields):
    (count,) = store.execute("SELECT count(*) FROM member WHERE id = ?", (fields["mi_id"],)).fetchone()
    return document(record("item", {"exist_flag": count}))


def add_department(store, fields):
    parent, name = int(fields["parent_cgseq"]), fields["cg_name"]
    if not name or not company.has_department(store, parent):
        return document(record("item", {"result": "fail"}))
    seqno = company.add_department(store, parent, int(fields["parent_order"]), name)
    return document(record("item", {"result": "success", "cg_seqno": seqno}))


def order_department(store, fields):
    moved = company.move_department(store, int(fields["cg_srcseqno"]), int(fields["cg_dstseqno"]))
    return document(element("item", res=200 if moved else 404))


def list_members(store, _fields):
    rows = store.execute(f"SELECT {', '.join(MEMBER_ELEMENTS.values())} FROM member "
                         "LEFT JOIN department_path ON department_path.seqno = department ORDER BY member.seqno")
    return document(element("item", "\n".join(record("mem_info", dict(zip(MEMBER_ELEMENTS, row))) for row in rows)))


PAGES = {
    ("/member.jsp", "check_id"): check_id,
    ("/member.jsp", "batch_add_cgroup"): add_department,
    ("/member.jsp", "get_company_org"): list_members,
    ("/group_order.jsp", "group_order"): order_department,
}
