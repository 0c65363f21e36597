"""The address books, and the server's half of ZupAddr.dll."""

from .statements import insert, opener, query, update

PERSONAL, SHARED = "1", "2"
TOP = 0

SCHEMA = """
-- mobile, office, home and fax are numbers of addr_phone rows, or 0.
CREATE TABLE addr_entry (
    seqno INTEGER PRIMARY KEY,
    book TEXT NOT NULL DEFAULT '1',
    name TEXT NOT NULL,
    email TEXT DEFAULT '', company TEXT DEFAULT '', team TEXT DEFAULT '', title TEXT DEFAULT '',
    business TEXT DEFAULT '', zipcode TEXT DEFAULT '', address TEXT DEFAULT '', memo TEXT DEFAULT '',
    network_group TEXT DEFAULT '', how_met TEXT DEFAULT '', key_man TEXT DEFAULT '', interests TEXT DEFAULT '',
    mobile INTEGER DEFAULT 0, office INTEGER DEFAULT 0, home INTEGER DEFAULT 0, fax INTEGER DEFAULT 0);
CREATE INDEX addr_entry_by_name ON addr_entry (name);

CREATE TABLE addr_phone (
    seqno INTEGER PRIMARY KEY,
    entry INTEGER NOT NULL REFERENCES addr_entry ON DELETE CASCADE,
    kind TEXT NOT NULL,
    number TEXT NOT NULL);

-- The top of a book is number 0 and has no row.
CREATE TABLE addr_group (
    seqno INTEGER PRIMARY KEY,
    book TEXT NOT NULL DEFAULT '1',
    parent INTEGER NOT NULL DEFAULT 0 CHECK (parent >= 0),
    name TEXT NOT NULL);
CREATE INDEX addr_group_by_parent ON addr_group (parent);

CREATE TABLE addr_link (
    entry INTEGER NOT NULL REFERENCES addr_entry ON DELETE CASCADE,
    grp INTEGER NOT NULL CHECK (grp >= 0),
    book TEXT NOT NULL DEFAULT '1',
    PRIMARY KEY (entry, grp));

CREATE TABLE sync_info (
    sc_seqno INTEGER, cg_seqno INTEGER, mi_seqno INTEGER, si_table TEXT, si_date TEXT,
    PRIMARY KEY (sc_seqno, cg_seqno, mi_seqno, si_table));

CREATE VIEW addr_group_path AS
    WITH RECURSIVE walk (seqno, path) AS (
        SELECT seqno, name FROM addr_group WHERE parent = 0
        UNION ALL
        SELECT child.seqno, path || '/' || name FROM addr_group AS child JOIN walk ON child.parent = walk.seqno)
    SELECT * FROM walk;

-- An entry as a person sees it, in the columns of the import.
CREATE VIEW contact AS
    SELECT e.seqno, e.book, e.name, coalesce(g.path, '') AS path,
        coalesce(m.number, '') AS mobile, coalesce(o.number, '') AS office,
        coalesce(h.number, '') AS home, coalesce(f.number, '') AS fax,
        company, team, title, business, zipcode, address, email, memo, network_group, how_met, key_man, interests
    FROM addr_entry AS e
    LEFT JOIN addr_group_path AS g ON g.seqno = (SELECT max(grp) FROM addr_link WHERE entry = e.seqno)
    LEFT JOIN addr_phone AS m ON m.seqno = e.mobile LEFT JOIN addr_phone AS o ON o.seqno = e.office
    LEFT JOIN addr_phone AS h ON h.seqno = e.home LEFT JOIN addr_phone AS f ON f.seqno = e.fax;
"""

NUMBER_COLUMNS = {"m": "mobile", "o": "office", "h": "home", "f": "fax"}

new_entry = insert("INSERT INTO addr_entry (book, name, email, company, team, title, business, zipcode, address, memo) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
set_extras = update("UPDATE addr_entry SET network_group = ?3, how_met = ?4, key_man = ?5, interests = ?6 "
                    "WHERE seqno = ?1 AND book = ?2")
new_phone = insert("INSERT INTO addr_phone (entry, kind, number) VALUES (?, ?, ?)")
new_group = insert("INSERT INTO addr_group (book, name, parent) VALUES (?, ?, ?)")
new_link = insert("INSERT INTO addr_link (book, grp, entry) VALUES (?, ?, ?)")


def set_number(store, entry, book, kind, phone):
    sql = f"UPDATE addr_entry SET {NUMBER_COLUMNS[kind]} = ? WHERE seqno = ? AND book = ?"
    return update(sql)(store, phone, entry, book)


def run_statement(store, sql):
    if not sql:
        raise ValueError("no statement")
    return [[max(store.execute(sql).rowcount, 0)]]


CALLS = {
    "MAV_Init": opener("WEX.dat", "ADT.dat"),
    "MAV_FindDataName": query("SELECT seqno, mobile, office, home, fax, book FROM addr_entry WHERE name = ?"),
    "MAV_GetGroupList": query("SELECT seqno, name FROM addr_group WHERE book = ? AND parent = ?"),
    "MAV_GetContactList": query(
        "SELECT name, path, mobile, office, home, fax, company, team, title, business, zipcode, address, email, memo, "
        "network_group, how_met, key_man, interests FROM contact WHERE book = ? ORDER BY seqno"),
    "MAV_GetPhone": query("SELECT number FROM addr_phone AS p JOIN addr_entry AS e ON e.seqno = p.entry "
                          "WHERE book = ? AND p.seqno = ?"),
    "MAV_GetLink": query("SELECT count(*) FROM addr_link WHERE book = ? AND grp = ? AND entry = ?"),
    "MAV_GetSyncInfo": query("SELECT si_date FROM sync_info WHERE si_table = ?"),
    "MAV_NewData": new_entry,
    "MAV_SetDataExt": set_extras,
    "MAV_NewPhone": new_phone,
    "MAV_SetDataNumber": set_number,
    "MAV_NewGroup": new_group,
    "MAV_NewLink": new_link,
    "MAV_Exec": run_statement,
}
