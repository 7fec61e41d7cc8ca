#!/usr/bin/python3
"""Copies each country's flag out of a colour emoji font, as <code>.png.

Usage: extract_flags.py FONT COUNTRIES.json FOLDER
"""
import json
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

REGIONAL_INDICATOR_A = 0x1F1E6


def ligatures(font):
    """Maps each sequence of glyphs to the glyph that replaces it."""
    found = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            table = getattr(table, "ExtSubTable", table)
            for first, entries in getattr(table, "ligatures", {}).items():
                for entry in entries:
                    found[(first, *entry.Component)] = entry.LigGlyph
    return found


def main(font_file, countries_file, folder):
    font = TTFont(font_file)
    glyphs = font.getBestCmap()
    flags = ligatures(font)
    pictures = font["CBDT"].strikeData[0]
    folder.mkdir(parents=True, exist_ok=True)
    for country in json.loads(countries_file.read_text(encoding="utf-8"))["Countries"]:
        # A flag is the ligature of the two regional indicators that spell the country's code.
        letters = tuple(glyphs[REGIONAL_INDICATOR_A + ord(letter) - ord("A")] for letter in country["Code"])
        if letters not in flags:
            sys.exit(f"{font_file} has no flag for {country['CountryName']}")
        (folder / f"{country['Code']}.png").write_bytes(pictures[flags[letters]].imageData)


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
