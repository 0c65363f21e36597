"""Code page 949, which every client speaks. Bytes that are no text survive the way there and back."""


def decode(data):
    return data.decode("cp949", "surrogateescape")


def encode(text):
    return text.encode("cp949", "surrogateescape")
