#!/usr/bin/env python3
"""No two pictures of one sheet are drawn alike, and none has pure black or words in it. What a customer carries
out of one store differs by more than its colours."""
import re
import sys
from collections import defaultdict
from pathlib import Path
from xml.etree import ElementTree

SVG = "{http://www.w3.org/2000/svg}"
COLOUR = re.compile(r'#[0-9A-Fa-f]{3,6}\b')
BLACK = re.compile(r'#000(?:000)?\b|\bblack\b|rgb\(\s*0\s*,\s*0\s*,\s*0\s*\)', re.IGNORECASE)

wrong = []
for sheet in sorted(Path("assets/art").rglob("*.svg")):
    text = sheet.read_text()
    wrong += [f"{sheet}: pure black" for _ in BLACK.finditer(text)][:1]
    root = ElementTree.fromstring(text)
    if root.find(f".//{SVG}text") is not None:
        wrong.append(f"{sheet}: words belong in the layouts, not in a picture")
    drawings = defaultdict(list)
    for symbol in root.iter(f"{SVG}symbol"):
        drawing = re.sub(r"\s+", " ", "".join(ElementTree.tostring(part, encoding="unicode") for part in symbol))
        drawings[drawing].append(symbol.get("id"))
    wrong += [f"{sheet}: {' and '.join(ids)} are drawn alike" for ids in drawings.values() if len(ids) > 1]
    if sheet.name == "items.svg":
        shapes = defaultdict(list)
        for drawing, ids in drawings.items():
            shapes[COLOUR.sub("#", drawing)] += ids
        wrong += [f"{sheet}: {' and '.join(ids)} differ only in colour" for ids in shapes.values() if len(ids) > 1]
sys.exit("\n".join(wrong) or None)
