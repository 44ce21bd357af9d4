#!/usr/bin/python3
"""Builds the TrueType font Zelvorith-NQA from its glyph source.

usage: build_font.py GLYPHS OUTPUT.ttf
"""
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Zelvorith-NQA"
UNITS_PER_EM = 1000
STEP = 100        # font units a grid step
LEFT = 80         # left side bearing of the grid's x = 0
HALF_PEN = 35     # half the pen's width
DOT_RADIUS = 60
ASCENT = 800
DESCENT = 200
# A fixed date in the head table keeps the build reproducible.
TIMESTAMP = 3692217600  # 2021-01-01, seconds since 1904


def parse(path):
    glyphs = []
    with open(path, encoding="ascii") as source:
        for number, line in enumerate(source, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 2)
            if len(parts) < 2:
                sys.exit(f"{path}:{number}: a glyph needs a character and an advance")
            char = " " if parts[0] == "space" else parts[0]
            strokes = []
            for stroke in (parts[2].split(";") if len(parts) > 2 else []):
                words = stroke.split()
                dot = words[:1] == ["dot"]
                points = [tuple(int(v) for v in w.split(",")) for w in (words[1:] if dot else words)]
                strokes.append(("dot" if dot else "line", points))
            glyphs.append((char, int(parts[1]), strokes))
    return glyphs


def clockwise(points):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return points if area < 0 else points[::-1]


def polygon(centre, radius, corners=8):
    cx, cy = centre
    return [(round(cx + radius * math.cos(2 * math.pi * (k + 0.5) / corners)),
             round(cy + radius * math.sin(2 * math.pi * (k + 0.5) / corners))) for k in range(corners)]


def segment(p, q):
    (x0, y0), (x1, y1) = p, q
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length * HALF_PEN, (x1 - x0) / length * HALF_PEN
    return [(round(x0 + nx), round(y0 + ny)), (round(x1 + nx), round(y1 + ny)),
            (round(x1 - nx), round(y1 - ny)), (round(x0 - nx), round(y0 - ny))]


def contours(strokes):
    """Overlapping clockwise contours: the non-zero fill joins them."""
    out = []
    for kind, points in strokes:
        units = [(LEFT + x * STEP, y * STEP) for x, y in points]
        if kind == "dot":
            out += [polygon(u, DOT_RADIUS) for u in units]
            continue
        out += [segment(p, q) for p, q in zip(units, units[1:])]
        out += [polygon(u, HALF_PEN) for u in units]  # round joins and ends
    return [clockwise(c) for c in out]


def name_of(char):
    return {" ": "space", ".": "period", ",": "comma", "!": "exclam", "?": "question"}.get(char, char)


def build(glyphs, output):
    order = [".notdef"] + [name_of(c) for c, _, _ in glyphs]
    outlines, metrics, cmap = {}, {}, {}
    notdef = [clockwise([(LEFT, 0), (LEFT, 600), (LEFT + 400, 600), (LEFT + 400, 0)])]
    for name, advance, shape in [(".notdef", 5, notdef)] + \
            [(name_of(c), a, contours(s)) for c, a, s in glyphs]:
        pen = TTGlyphPen(None)
        for contour in shape:
            pen.moveTo(contour[0])
            for point in contour[1:]:
                pen.lineTo(point)
            pen.closePath()
        outlines[name] = pen.glyph()
        xs = [x for contour in shape for x, _ in contour]
        metrics[name] = (advance * STEP + LEFT, min(xs) if xs else 0)
    for char, _, _ in glyphs:
        cmap[ord(char)] = name_of(char)

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular",
                            "uniqueFontIdentifier": FAMILY + " Regular", "fullName": FAMILY,
                            "psName": FAMILY, "version": "Version 1.0"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                     usWinAscent=ASCENT, usWinDescent=DESCENT, achVendID="STLV")
    builder.setupPost()
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build(parse(sys.argv[1]), sys.argv[2])
