"""The host's settings, call memos, to-dos and calls, and the server's half of ZupData.dll."""

from .statements import insert, opener, query, update

SCHEMA = """
CREATE TABLE setting (grp TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (grp, key));

-- `flag` is '1' for a personal memo and '2' for a shared one.
CREATE TABLE memo (
    seqno INTEGER PRIMARY KEY,
    flag TEXT NOT NULL DEFAULT '1',
    caller TEXT DEFAULT '', receiver TEXT DEFAULT '', name TEXT DEFAULT '', direction TEXT DEFAULT 'r',
    call_memo TEXT DEFAULT '', state TEXT DEFAULT '', content TEXT DEFAULT '', date TEXT DEFAULT '');

CREATE TABLE todo (
    seqno INTEGER PRIMARY KEY,
    option INTEGER DEFAULT 0, x INTEGER DEFAULT 0, y INTEGER DEFAULT 0, w INTEGER DEFAULT 0, h INTEGER DEFAULT 0,
    memo TEXT DEFAULT '', shown INTEGER DEFAULT 1,
    call_memo INTEGER DEFAULT 0, call_memo_kind TEXT DEFAULT '', phone TEXT DEFAULT '', name TEXT DEFAULT '');

-- `began` is local time, YYYY-MM-DD hh:mm:ss.
CREATE TABLE call (began TEXT NOT NULL, outcome TEXT NOT NULL CHECK (outcome IN ('received', 'made', 'missed')));
"""

# Any flag but the personal one stands for the shared memos.
FLAG = "iif(? = '1', '1', '2')"

CALLS = {
    "QES_Init": opener("YOL.dat"),
    "QES_GetEnv": query("SELECT value FROM setting WHERE grp = ? AND key = ?"),
    "QES_GetCallCounts": query(
        "SELECT strftime('%Y', began), strftime('%m', began), strftime('%d', began), strftime('%H', began), "
        "sum(outcome = 'received'), sum(outcome = 'made'), sum(outcome = 'missed') FROM call "
        "WHERE strftime('%Y%m%d', began) >= ?1 AND (?2 = '' OR strftime('%Y%m%d', began) <= ?2) "
        "GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"),
    "WUD_GetMemo": query(f"SELECT count(*) FROM memo WHERE seqno = ? AND flag = {FLAG}"),
    "WUD_GetMemoCount": query(f"SELECT count(*) FROM memo WHERE flag = {FLAG}"),
    "WUD_GetMemoList": query("SELECT seqno, receiver, caller, name, call_memo, state, date, content, flag FROM memo "
                             f"WHERE flag = {FLAG} ORDER BY seqno"),
    "WUD_NewMemoExt": insert("INSERT INTO memo (flag, caller, receiver, name, direction, call_memo, state, content, date) "
                             f"VALUES ({FLAG}, ?, ?, ?, ?, ?, ?, ?, ?)"),
    "ROF_GetToDo": query("SELECT count(*) FROM todo WHERE seqno = ?"),
    "ROF_GetToDoCount": query("SELECT count(*) FROM todo"),
    "ROF_GetToDoList": query("SELECT seqno, call_memo, option, x, y, w, h, call_memo_kind, phone, name, memo FROM todo "
                             "ORDER BY seqno"),
    "ROF_SetToDo": insert("INSERT INTO todo (option, x, y, w, h, memo) VALUES (?, ?, ?, ?, ?, ?)"),
    "ROF_SetToDoShow": update("UPDATE todo SET shown = ?2 WHERE seqno = ?1"),
    "ROF_SetToDoCallMemo": update("UPDATE todo SET call_memo = ?2, call_memo_kind = ?3, phone = ?4, name = ?5 "
                                  "WHERE seqno = ?1"),
}
