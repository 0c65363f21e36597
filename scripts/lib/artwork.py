"""Draws the library's built-in images and the pictures in module/res. Run by scripts/artwork."""

import base64
import io
import math
import textwrap
from pathlib import Path

from PIL import Image, ImageColor, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
OVERSAMPLING = 16
FONT = "NanumBarunGothicBold.ttf"

WHITE = "#FFFFFF"
BLACK = "#000000"
KEY = "#FF00FF"  # transparent in a BITMAP resource
MARKER = "#FF3248"  # replaced by a progress bar's fill colour
CAPTION = "#F7F7F9"
HAIRLINE = "#E4E4EA"
INK = "#555555"
GREY = "#9A9AA6"
FRAME = "#777777"
TRACK = "#E9E9EE"
MENU = "#F4F4F4"
VIOLET = "#6461FA"
BLUE = "#0584FE"
GREEN = "#1E9E52"
AMBER = "#F5A800"
RED = "#E5372E"


class Canvas:
    """A picture drawn with anti-aliased shapes. Coordinates are pixel edges; a colour of None erases."""

    def __init__(self, width, height, ground=(0, 0, 0, 0)):
        self.image = Image.new("RGBA", (width, height), ground)

    def _paint(self, colour, shape):
        mask = Image.new("L", [side * OVERSAMPLING for side in self.image.size])
        shape(ImageDraw.Draw(mask))
        coverage = mask.reduce(OVERSAMPLING)
        if colour is None:
            alpha = self.image.getchannel("A")
            alpha.paste(0, mask=coverage)
            self.image.putalpha(alpha)
        else:
            layer = Image.new("RGBA", self.image.size, colour)
            layer.putalpha(coverage)
            self.image.alpha_composite(layer)
        return self

    @staticmethod
    def _points(points):
        return [(x * OVERSAMPLING, y * OVERSAMPLING) for x, y in points]

    @staticmethod
    def _edges(left, top, right, bottom):
        return [left * OVERSAMPLING, top * OVERSAMPLING, right * OVERSAMPLING - 1, bottom * OVERSAMPLING - 1]

    def box(self, colour, left, top, right, bottom, radius=0):
        edges = self._edges(left, top, right, bottom)
        return self._paint(colour, lambda pen: pen.rounded_rectangle(edges, radius * OVERSAMPLING, fill=255))

    def disc(self, colour, x, y, radius):
        edges = self._edges(x - radius, y - radius, x + radius, y + radius)
        return self._paint(colour, lambda pen: pen.ellipse(edges, fill=255))

    def stroke(self, colour, width, *points, filled=False):
        """A line through the points with round ends and joints."""

        def shape(pen):
            if filled:
                pen.polygon(self._points(points), fill=255)
            pen.line(self._points(points), fill=255, width=round(width * OVERSAMPLING))
            for x, y in points:
                pen.ellipse(self._edges(x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=255)

        return self._paint(colour, shape)

    def caption(self, colour, size, text):
        """Centred. Drawn at its real size, where the font's hints keep it sharp."""
        centre = [side // 2 for side in self.image.size]
        ImageDraw.Draw(self.image).text(centre, text, colour, ImageFont.truetype(FONT, size), anchor="mm")
        return self

    def cross(self, colour, width, centre, arm):
        near, far = centre - arm, centre + arm
        return self.stroke(colour, width, (near, near), (far, far)).stroke(colour, width, (near, far), (far, near))

    def tick(self, colour, width, size=1.0):
        """A check mark for a 16 x 16 cell."""
        corners = ((-5, 0.4), (-1.6, 3.8), (5, -3.6))
        return self.stroke(colour, width, *[(8 + x * size, 8 + y * size) for x, y in corners])


def row(*cells):
    width, height = cells[0].image.size
    strip = Image.new("RGBA", (width * len(cells), height))
    for index, cell in enumerate(cells):
        strip.paste(cell.image, (index * width, 0))
    return strip


def keyed(image):
    """A BITMAP has no alpha: soft edges are blended with white, and what is nearly clear becomes the key."""
    flat = Image.alpha_composite(Image.new("RGBA", image.size, WHITE), image).convert("RGB")
    flat.paste(ImageColor.getrgb(KEY), mask=image.getchannel("A").point(lambda alpha: 255 if alpha < 64 else 0))
    return flat


def information(size, colour, letter):
    centre = size / 2
    canvas = Canvas(size, size).disc(colour, centre, centre, centre)
    canvas.disc(letter, centre, size * 0.28, size * 0.085)
    return canvas.stroke(letter, size * 0.13, (centre, size * 0.48), (centre, size * 0.74)).image


def progress_bar(fill):
    """The track above the bar."""
    return Canvas(125, 40).box(TRACK, 0, 2, 125, 18, radius=8).box(fill, 0, 22, 125, 38, radius=8).image


def settings_glyph():
    canvas = Canvas(30, 30).disc(BLACK, 15, 15, 6.6)
    for tooth in range(8):
        angle = tooth * math.pi / 4
        canvas.stroke(BLACK, 3.2, (15, 15), (15 + 7.4 * math.cos(angle), 15 + 7.4 * math.sin(angle)))
    return canvas.disc(None, 15, 15, 3.2).image


def caption_strip():
    return Canvas(200, 32, CAPTION).box(HAIRLINE, 0, 31, 200, 32).image


def close_button(size):
    """Normal, hover, pressed. Opaque, since the caption is not painted behind its buttons."""
    states = ((CAPTION, INK), (RED, WHITE), ("#B32A23", WHITE))
    faces = [Canvas(size, size, CAPTION).box(back, 0, 0, size, size, 5) for back, _ in states]
    return row(*[face.cross(mark, 1.4, size / 2, 4.5) for face, (_, mark) in zip(faces, states)])


def frame_pieces():
    """Cut from one small window: the strips are 200 wide, the sides 100 high."""
    top, edge = 34, 6
    height = top + 100 + edge
    window = Canvas(200, height, FRAME).box(WHITE, 1, 1, 199, height - 1)
    window.box(CAPTION, 1, 1, 199, top).box(HAIRLINE, 1, top - 1, 199, top)
    return {
        "FrameTop.bmp": window.image.crop((0, 0, 200, top)),
        "FrameLeft.bmp": window.image.crop((0, top, edge, top + 100)),
        "FrameRight.bmp": window.image.crop((200 - edge, top, 200, top + 100)),
        "FrameBottom.bmp": window.image.crop((0, top + 100, 200, height)),
    }


def button(text, main=False):
    """Normal, hover, pressed. The main button of a dialog is filled."""
    backs = (VIOLET, "#7B79FB", "#4F4CD8") if main else ("#F0F0F5", "#E4E3FF", "#D2D0FD")
    ink = WHITE if main else "#202020"
    return row(*[Canvas(75, 25, WHITE).box(back, 0, 0, 75, 25, radius=5).caption(ink, 12, text) for back in backs])


def check_boxes():
    """None, clear, checked."""
    clear = Canvas(16, 16).box(INK, 1, 1, 15, 15, radius=2).box(WHITE, 2, 2, 14, 14, radius=1)
    checked = Canvas(16, 16).box(VIOLET, 1, 1, 15, 15, radius=2).tick(WHITE, 1.8, size=0.7)
    return keyed(row(Canvas(16, 16), clear, checked))


def scroll_thumb(colour):
    return Canvas(10, 80, WHITE).box(colour, 1, 0, 9, 80, radius=4).image


def menu_icons():
    """Blank, and the mark of the chosen item."""
    return row(Canvas(16, 16, MENU), Canvas(16, 16, MENU).tick(VIOLET, 2))


def status_icons():
    """Waiting, working, passed, registered, warning, error. No two share a shape."""
    waiting = Canvas(16, 16).disc(GREY, 8, 8, 7).disc(WHITE, 8, 8, 5.6)
    waiting.stroke(GREY, 1.4, (8, 4.6), (8, 8.2), (10.4, 9.6))
    working = Canvas(16, 16).stroke(VIOLET, 2, (5, 3.5), (12.5, 8), (5, 12.5), (5, 3.5), filled=True)
    passed = Canvas(16, 16).tick(WHITE, 4.8).tick(BLUE, 2.4)  # the halo shows it on a selected row
    registered = Canvas(16, 16).disc(GREEN, 8, 8, 7).tick(WHITE, 1.8, size=0.66)
    warning = Canvas(16, 16).stroke(AMBER, 2, (8, 2), (14.6, 13.5), (1.4, 13.5), (8, 2), filled=True)
    warning.box(BLACK, 7.2, 5, 8.8, 10, radius=0.5).disc(BLACK, 8, 12, 1)
    error = Canvas(16, 16).box(RED, 1, 1, 15, 15, radius=3).cross(WHITE, 1.8, 8, 2.8)
    return keyed(row(waiting, working, passed, registered, warning, error))


def module_pictures():
    thumb, active_thumb = scroll_thumb("#C4C4CE"), scroll_thumb("#8E8E9C")
    return {
        "Caption.bmp": caption_strip(),
        "CloseButton.bmp": close_button(24),
        "FrameClose.bmp": close_button(20),
        **frame_pieces(),
        "ButtonOk.bmp": button("확인", main=True),
        "ButtonNext.bmp": button("다음", main=True),
        "ButtonExport.bmp": button("내보내기", main=True),
        "ButtonCancel.bmp": button("취소"),
        "ButtonSelectAll.bmp": button("전체선택"),
        "ButtonSelectNone.bmp": button("전체해제"),
        "CheckBoxes.bmp": check_boxes(),
        "MenuIcons.bmp": menu_icons(),
        "StatusIcons.bmp": status_icons(),
        "ScrollV.bmp": thumb,
        "ScrollVActive.bmp": active_thumb,
        "ScrollH.bmp": thumb.transpose(Image.TRANSPOSE),
        "ScrollHActive.bmp": active_thumb.transpose(Image.TRANSPOSE),
        "Progress.png": progress_bar(BLUE),
        "Toast.png": information(18, WHITE, None).crop((-6, 0, 26, 18)),  # with room on both sides
    }


def built_in_images():
    """In the order of enum BuiltInImage."""
    return {
        "MessageIcon": information(15, VIOLET, WHITE),
        "ProgressBar": progress_bar(MARKER),
        "SettingsGlyph": settings_glyph(),
        "CloseGlyph": Canvas(30, 30).cross(BLACK, 2.2, 15, 6.5).image,
        "MinimizeGlyph": Canvas(30, 30).stroke(BLACK, 2.2, (8, 20), (22, 20)).image,
    }


def header_of(images):
    lines = ["#pragma once", "", "// Written by scripts/artwork: Base64 of PNG files, in the order of BuiltInImage."]
    lines += ["", "#include <array>", "", "inline constexpr std::array kBuiltInImages{"]
    for name, image in images.items():
        file = io.BytesIO()
        image.save(file, "PNG", optimize=True)
        pieces = textwrap.wrap(base64.b64encode(file.getvalue()).decode(), 112)
        lines += [f"    // {name}", "\n".join(f'    "{piece}"' for piece in pieces) + ","]
    return "\n".join(lines + ["};", ""])


def main():
    for name, image in module_pictures().items():
        (image.convert("RGB") if name.endswith(".bmp") else image).save(ROOT / "module/res" / name)
    (ROOT / "ui/src/mfc/gdiplus/BuiltInImages.h").write_text(header_of(built_in_images()))


if __name__ == "__main__":
    main()
