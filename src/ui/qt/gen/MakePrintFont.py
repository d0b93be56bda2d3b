#!/usr/bin/python3
"""Writes the printing copy of one face of a Noto CJK collection.

    MakePrintFont.py <collection.ttc> <family in it> <style> <new family> <out.otf>

Qt's PDF writer tells a reader which character each glyph stands for by the
lowest code point that the font's character map gives that glyph. Noto CJK
maps the Kangxi radicals and the CJK radicals supplement (U+2E80-U+2FDF) to
the glyphs of the ideographs they look like, so a PDF printed with it reads
back "⽬" for 目 and "⾦" for 金; a few other code points that no GBK text can
hold take the glyphs of characters that it can (U+301C WAVE DASH for ～,
U+2215 for ／ ...). The copy written here leaves those code points out of its
character map, so that every glyph reads back as the character the program
drew. The copy gets a family name of its own so that it cannot be taken for
the installed face.

A printout draws every character in cells of a fixed width: half an em for a
character of one byte in GBK, a whole em for one of two. The copy maps the
ASCII characters to the face's half-width glyphs, and gives every other
glyph a GBK character is drawn with that is not as wide as its cells (the
Greek and Cyrillic letters, the accented pinyin vowels, ° ′ · ...) the
advance of its cells, its outline centred in them (narrowed where it is
wider: Ж Ш №). So each character's glyph fills its cells exactly, the glyphs
of a text stand edge to edge, and a reader of a saved PDF takes "HRB400Φ25"
for one word, not for "HRB400 Φ 25". Every other glyph, and the glyph order,
stay the face's own.

Tables other than the character map, the names, the outlines and the
advances are copied as they are, without being read, which keeps the run
short.
"""

import os
import sys

from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection, TTFont

RADICALS = range(0x2E80, 0x2FE0)


def rank(cp):
    """How likely a text is to hold the character: 0 in GB 2312, 1 in the
    rest of GBK, 2 outside GBK."""
    for r, codec in enumerate(("gb2312", "gbk")):
        try:
            chr(cp).encode(codec)
            return r
        except UnicodeEncodeError:
            pass
    return 2


def dropped_code_points(cmap):
    """The code points to leave out of the character map `cmap` (code point ->
    glyph name): the radicals, and every code point whose glyph a higher and
    more likely code point also names, since the lower one would be read back
    in its place (U+2215 DIVISION SLASH for ／, U+301C WAVE DASH for ～)."""
    by_glyph = {}
    for cp, glyph in cmap.items():
        by_glyph.setdefault(glyph, []).append(cp)
    drop = set()
    for cp, glyph in cmap.items():
        if cp in RADICALS or any(other > cp and rank(other) < rank(cp) for other in by_glyph[glyph]):
            drop.add(cp)
    return drop


def half_width_glyphs(font):
    """The face's half-width glyph of each glyph that has one (glyph name ->
    glyph name), from the single substitutions of its `hwid` feature."""
    if "GSUB" not in font:
        return {}
    gsub = font["GSUB"].table
    lookups = set()
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag == "hwid":
            lookups.update(record.Feature.LookupListIndex)
    found = {}
    for index in sorted(lookups):
        lookup = gsub.LookupList.Lookup[index]
        for sub in lookup.SubTable:
            if lookup.LookupType == 7:  # an extension: the substitution is inside
                sub = sub.ExtSubTable
            if sub.LookupType == 1:
                found.update(sub.mapping)
    return found


def half_width_ascii(font):
    """The printable ASCII code points (U+0020..U+007E) with the glyph to map
    them to: the face's half-width glyph, where it is exactly half the em wide."""
    best = font.getBestCmap()
    half = half_width_glyphs(font)
    em = font["head"].unitsPerEm
    metrics = font["hmtx"]
    remap = {}
    for cp in range(0x20, 0x7F):
        glyph = half.get(best.get(cp))
        if glyph is not None and 2 * metrics[glyph][0] == em:
            remap[cp] = glyph
    return remap


def gbk_cells(cp):
    """The half-width cells a printout gives the character: its bytes in GBK
    (1 or 2), or None when GBK has no code for it. The euro sign is the
    single byte 0x80, as in the C library's CP936 that the program's tables
    come from (Python's codec has no code for it)."""
    if cp == 0x20AC:
        return 1
    try:
        return len(chr(cp).encode("gbk"))
    except UnicodeEncodeError:
        return None


def glyphs_to_fit(font, cmap):
    """The glyphs that GBK characters are drawn with (cmap: code point ->
    glyph name) whose advance is not the width of their cells, with that
    width in font units (glyph name -> width)."""
    half_em = font["head"].unitsPerEm // 2
    metrics = font["hmtx"]
    widths = {}
    for cp, glyph in cmap.items():
        cells = gbk_cells(cp)
        if cells is not None:
            widths.setdefault(glyph, set()).add(cells * half_em)
    fit = {}
    for glyph, ws in widths.items():
        if len(ws) != 1:
            sys.exit("glyph %s stands for characters of different widths: %s" % (glyph, sorted(ws)))
        width = ws.pop()
        if metrics[glyph][0] != width:
            fit[glyph] = width
    return fit


def fit_glyphs(font, fit):
    """Gives each glyph of `fit` (glyph name -> width) that advance, its
    outline centred in it, narrowed where it is wider. The outline is drawn
    anew without its hints (the printouts are drawn unhinted)."""
    char_strings = font["CFF "].cff.topDictIndex[0].CharStrings
    glyph_set = font.getGlyphSet()
    metrics = font["hmtx"]
    for glyph, width in fit.items():
        advance, lsb = metrics[glyph]
        scale = min(1.0, width / advance) if advance > 0 else 1.0
        shift = (width - advance * scale) / 2
        old = char_strings[glyph]
        private = old.private
        pen = T2CharStringPen(width - getattr(private, "nominalWidthX", 0), glyph_set)
        glyph_set[glyph].draw(TransformPen(pen, (scale, 0, 0, 1, shift, 0)))
        char_strings[glyph] = pen.getCharString(private=private, globalSubrs=old.globalSubrs)
        metrics[glyph] = (width, int(round(lsb * scale + shift)))


def face_index(path, family, style):
    names = []
    for i, face in enumerate(TTCollection(path, lazy=True).fonts):
        n = face["name"]
        names.append("%s %s" % (n.getDebugName(1), n.getDebugName(2)))
        if n.getDebugName(1) == family and n.getDebugName(2) == style:
            return i
    sys.exit("%s holds no face %s %s (it holds: %s)" % (path, family, style, ", ".join(names)))


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__)
    source, family, style, new_family, out = argv[1:]
    font = TTFont(source, fontNumber=face_index(source, family, style), lazy=True,
                  recalcBBoxes=False, recalcTimestamp=False)

    cmap = font["cmap"]
    ascii_glyphs = half_width_ascii(font)
    for table in cmap.tables:
        if table.isUnicode() and table.format != 14:
            for cp, glyph in ascii_glyphs.items():
                if cp in table.cmap:
                    table.cmap[cp] = glyph
    fit = glyphs_to_fit(font, font.getBestCmap())
    fit_glyphs(font, fit)
    drop = dropped_code_points(font.getBestCmap())
    for table in cmap.tables:
        if table.format == 14:
            for selector, entries in table.uvsDict.items():
                table.uvsDict[selector] = [e for e in entries if e[0] not in drop]
        elif table.isUnicode():
            for cp in drop:
                table.cmap.pop(cp, None)

    # Every name that holds the family, in every language it is given in.
    old_ps = font["name"].getDebugName(6)
    new_ps = new_family.replace(" ", "") + "-" + style.replace(" ", "")
    full = new_family if style == "Regular" else "%s %s" % (new_family, style)
    names = {1: new_family, 3: new_ps, 4: full, 6: new_ps, 16: new_family, 17: style}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
        elif old_ps and old_ps in record.toUnicode():
            record.string = record.toUnicode().replace(old_ps, new_ps)

    # Tables read on the way (for the glyph names, the metrics) are written
    # back as they came, not compiled again; the horizontal header, which the
    # advances read and count their long metrics into, is written with them.
    for tag in list(font.tables):
        if tag not in ("cmap", "name", "CFF ", "hmtx"):
            del font.tables[tag]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    font.save(out + ".part")
    os.replace(out + ".part", out)
    print("%s: %d ASCII characters set half-width, %d glyphs fitted to their cells, "
          "%d code points left out of the character map" % (out, len(ascii_glyphs), len(fit), len(drop)))


if __name__ == "__main__":
    main(sys.argv)
