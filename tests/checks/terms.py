#!/usr/bin/env python3
"""Every term is there in both languages, and so is every one that the code or a layout names, or that a term's words
for a mouse stand in for."""
import re
import sys
import tomllib
from pathlib import Path

USES = {
    "*.cpp": re.compile(r'(?:ToI2|ShowDefaultMessage)\("([^"]+)"\s*[,)]'),
    "*.xml": re.compile(r'\bterm="([^"$]+)"'),
}

terms = {}
for table in Path("assets/text").rglob("*.toml"):
    terms |= tomllib.loads(table.read_text())

wrong = [f"{key} needs exactly en and ko" for key, texts in terms.items() if set(texts) != {"en", "ko"}]
# A term's words for a mouse stand in for the term itself.
wrong += [f"{key} stands in for no term" for key in terms if key.endswith("_Mouse") and key[:-6] not in terms]
for pattern, use in USES.items():
    for file in [*Path("src").rglob(pattern), *Path("assets").rglob(pattern)]:
        wrong += [f"{file}: there is no term {key}" for key in use.findall(file.read_text()) if key not in terms]
sys.exit("\n".join(wrong) or None)
