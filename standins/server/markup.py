"""Writes the XML of the replies."""

ESCAPES = str.maketrans({"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;"})


def escape(value):
    return str(value).translate(ESCAPES)


def element(name, content="", **attributes):
    """An element around content that is markup already."""
    pairs = "".join(f' {key}="{escape(value)}"' for key, value in attributes.items())
    return f"<{name}{pairs}>{content}</{name}>"


def record(name, fields):
    """An element with one child for each entry of the dictionary."""
    return element(name, "".join(f"<{key}>{escape(value)}</{key}>" for key, value in fields.items()))


def document(root):
    return f'<?xml version="1.0" encoding="EUC-KR"?>\n{root}\n'.encode("cp949", "replace")
