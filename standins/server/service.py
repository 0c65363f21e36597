"""Routes page requests and library calls to the modules that answer them, and takes the tests' orders.

A module in MODULES may define
    SCHEMA  the SQL that creates its tables,
    PAGES   {(path, mode): function(store, fields) -> reply body}, where `fields` is the form as a dictionary,
    CALLS   {name: function(store, *texts) -> rows, or None for no rows}; an exception fails the call.
"""

import sqlite3
from threading import Lock

from . import (address_book, address_pages, codepage, company, faults, host_data, member_pages, platform_calls, sample,
               sample_desk, store)
from .web import Reply

MODULES = (company, member_pages, platform_calls, address_book, address_pages, host_data)

SCHEMAS = [getattr(module, "SCHEMA", "") for module in MODULES]
PAGES = {key: page for module in MODULES for key, page in getattr(module, "PAGES", {}).items()}
CALLS = {name: call for module in MODULES for name, call in getattr(module, "CALLS", {}).items()}


class Service:
    def __init__(self):
        self._lock = Lock()
        self._address = ""
        self._store = None
        self._faults, self._requests, self._calls = [], [], []
        self._orders = {
            "test.reset": self._reset,
            "test.sample": self._load_sample,
            "test.query": lambda sql, *values: self._store.execute(sql, values).fetchall(),
            "test.fault": self._add_fault,
            "test.requests": self._list_requests,
            "test.calls": lambda: [self._calls],
        }

    def open(self, address):
        """Starts with the sample company. `address` is the host and port under which the pages are announced."""
        self._address = address
        self._reset()
        self._load_sample()

    def request(self, request):
        """Returns the reply to a page request, and the fault that is to spoil its delivery, if any."""
        fields = dict(request.fields)
        mode = fields.get("mode")
        with self._lock:
            self._requests.append(request)
            fault = faults.due(self._faults, request.path, mode)
            if fault and fault.action not in ("cut", "stall", "send"):
                return Reply(fault.number, fault.data), fault
            return self._run_page(PAGES.get((request.path, mode)), fields), fault

    def call(self, name, arguments):
        with self._lock:
            if name in self._orders:
                return self._orders[name](*arguments)
            self._calls.append(name)
            if faults.due(self._faults, name):
                raise RuntimeError("failed to order")
            return CALLS[name](self._store, *arguments)

    def _run_page(self, page, fields):
        if not page:
            return Reply(404, b"")
        try:
            return Reply(200, page(self._store, fields))
        except (KeyError, ValueError, OverflowError, sqlite3.Error) as error:
            return Reply(400, ascii(error).encode())

    def _reset(self):
        self._store = store.create(SCHEMAS)
        self._store.execute("INSERT INTO company (member_api) VALUES (?)", (self._address,))
        self._faults, self._requests, self._calls = [], [], []

    def _load_sample(self):
        sample.load(self._store)
        sample_desk.load(self._store)

    def _add_fault(self, target, action, number, data, first, times):
        self._faults.append(faults.Fault(target, action, int(number), codepage.encode(data), int(first), int(times)))

    def _list_requests(self):
        return [(request.method, request.path, request.head, request.body,
                 *(text for field in request.fields for text in field)) for request in self._requests]
