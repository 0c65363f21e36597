"""The company directory: departments, service lines and members."""

from . import passwords

ROOT = 0

SCHEMA = """
CREATE TABLE company (member_api TEXT NOT NULL);

-- The company itself is number 0 and has no row. `rank` counts through the whole tree, top to bottom.
CREATE TABLE department (
    seqno INTEGER PRIMARY KEY,
    parent INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    rank INTEGER NOT NULL DEFAULT 0);
CREATE INDEX department_by_parent ON department (parent);

CREATE VIEW department_path AS
    WITH RECURSIVE walk (seqno, path) AS (
        SELECT seqno, name FROM department WHERE parent = 0
        UNION ALL
        SELECT child.seqno, path || '/' || name FROM department AS child JOIN walk ON child.parent = walk.seqno)
    SELECT * FROM walk;

-- `telnum` is the platform's key for a line, `printed` the digits that people dial.
CREATE TABLE line (telnum TEXT PRIMARY KEY, printed TEXT NOT NULL);

-- Ask password_matches(password, 'text') to check a password.
CREATE TABLE member (
    seqno INTEGER PRIMARY KEY,
    department INTEGER NOT NULL DEFAULT 0,
    id TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password BLOB,
    name TEXT DEFAULT '',
    mobile TEXT DEFAULT '', office TEXT DEFAULT '', home TEXT DEFAULT '', fax TEXT DEFAULT '',
    position TEXT DEFAULT '', duty TEXT DEFAULT '',
    email TEXT DEFAULT '', zipcode TEXT DEFAULT '', address TEXT DEFAULT '');

CREATE TABLE member_line (
    member INTEGER NOT NULL REFERENCES member ON DELETE CASCADE,
    telnum TEXT NOT NULL REFERENCES line ON DELETE CASCADE,
    PRIMARY KEY (member, telnum));
"""

MEMBER_DETAILS = ("name", "mobile", "office", "home", "fax", "position", "duty", "email", "zipcode", "address")


def has_department(store, seqno):
    return seqno == ROOT or _place_of(store, seqno) is not None


def add_department(store, parent, rank, name):
    """Returns the new department's number."""
    _make_room(store, rank)
    return store.execute("INSERT INTO department (parent, rank, name) VALUES (?, ?, ?)", (parent, rank, name)).lastrowid


def move_department(store, seqno, sibling):
    """Puts a department right after its sibling. False when the two are not siblings."""
    moved, leader = _place_of(store, seqno), _place_of(store, sibling)
    if not moved or not leader or moved[0] != leader[0]:
        return False
    rank = leader[1] + 1
    if moved[1] != rank:
        _make_room(store, rank)
        store.execute("UPDATE department SET rank = ? WHERE seqno = ?", (rank, seqno))
    return True


def add_member(store, department, member_id, password, details):
    """Returns the new member's number. `details` follows MEMBER_DETAILS. An ID that is taken raises an error."""
    return store.execute(
        f"INSERT INTO member (department, id, password, {', '.join(MEMBER_DETAILS)}) "
        f"VALUES (?, ?, ?{', ?' * len(MEMBER_DETAILS)})",
        (department, member_id, passwords.hashed(password), *details)).lastrowid


def assign_line(store, telnum, member):
    """An unknown line or member raises an error."""
    store.execute("INSERT OR IGNORE INTO member_line (member, telnum) VALUES (?, ?)", (member, telnum))


def _place_of(store, seqno):
    return store.execute("SELECT parent, rank FROM department WHERE seqno = ?", (seqno,)).fetchone()


def _make_room(store, rank):
    store.execute("UPDATE department SET rank = rank + 1 WHERE rank >= ?", (rank,))
