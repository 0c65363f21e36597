"""The address-book sync page, and the servlet that keeps the books that live on the server."""

from . import address_book
from .markup import document, element, escape, record

SERVLET = "/servlet/quarn.gimo.address.AddressSync"

SCHEMA = """
-- What the sync page hands out: statements for the host's book, each with the time at which the server learnt of it.
-- `cnt` is how many rows the statement should change; one with 0 may fail.
CREATE TABLE sync_change (seqno INTEGER PRIMARY KEY, changed TEXT NOT NULL, sql TEXT NOT NULL, cnt INTEGER DEFAULT 1);
"""


def sync(store, fields):
    changes = store.execute("SELECT changed, sql, cnt FROM sync_change WHERE changed > ? ORDER BY seqno",
                            (fields["sync_date"],)).fetchall()
    statements = "".join(element("sql", escape(sql), cnt=count) for _, sql, count in changes)
    date = max((changed for changed, _, _ in changes), default=fields["sync_date"])
    root = element("quarn_data", statements, result=200, date=date)
    return f'<?xml version="1.0" encoding="UTF-8"?>\n{root}\n'.encode()


def servlet(operation, parameters, reply, echo=False):
    """A page that runs an operation of the book on the named parameters. It answers the new record's number under the
    name `reply`, or with `echo` the parameter of that name, if the operation changed anything."""

    def page(store, fields):
        [[number]] = operation(store, *(fields[name] for name in parameters.split()))
        return document(record("item", {reply: fields[reply] if echo and number else number}))

    return page


PAGES = {
    ("/data/sync.jsp", "AD"): sync,
    (SERVLET, "add_addr_data"): servlet(
        address_book.new_entry,
        "svc ad_name ad_email ad_company ad_team ad_title ad_business ad_zipcode ad_address ad_memo", "ad_seqno"),
    (SERVLET, "upd_addr_telnum"): servlet(
        address_book.set_number, "ad_seqno svc ap_number_kind ap_seqno", "ad_seqno", echo=True),
    (SERVLET, "upd_addr_data2"): servlet(
        address_book.set_extras, "ad_seqno svc ng_name ad_met_chance ad_keyman ad_favorite", "ad_seqno", echo=True),
    (SERVLET, "add_addr_group"): servlet(address_book.new_group, "svc ag_name ag_parent", "ag_seqno"),
    (SERVLET, "add_addr_link"): servlet(address_book.new_link, "svc ag_seqno ad_seqno", "ag_seqno", echo=True),
    (SERVLET, "add_addr_phone"): servlet(address_book.new_phone, "ad_seqno ap_number_kind ap_number", "ap_seqno"),
}
