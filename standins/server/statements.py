"""Library calls that are one SQL statement each. The call's arguments fill its question marks."""


def query(sql):
    """Answers the rows found."""
    return lambda store, *values: store.execute(sql, values).fetchall()


def insert(sql):
    """Answers the new row's number."""
    return lambda store, *values: [[store.execute(sql, values).lastrowid]]


def update(sql):
    """Answers how many rows changed."""
    return lambda store, *values: [[store.execute(sql, values).rowcount]]


def opener(*data_files):
    """Succeeds for these data files only."""

    def open_store(_store, data_file):
        if data_file not in data_files:
            raise FileNotFoundError(data_file)

    return open_store
