#!/usr/bin/env python3
"""Each language keeps one word for each thing, one spelling and one way of writing counts.

Reads every term under assets/text and every line of the conversations; names the text and the word to use.
"""
import re
import sys
import tomllib
from pathlib import Path

# (pattern, what to write instead). Patterns match inside a text of that language.
KOREAN = [
    (r"명예", "명성 (honour)"),
    (r"캐시", "골드 (cash)"),
    (r"요금", "이용료 (fee)"),
    (r"업그레이드", "강화 (upgrade)"),
    (r"레벨 업", "레벨업"),
    (r"두 배로 받기", "2배 받기"),
    (r"출석부", "출석 도장"),
    (r"[@#$] (만큼|부터|까지|마다)", "the particle joined to the placeholder"),
]
ENGLISH = [
    (r"(?i)\bhonor", "honour"),
    (r"(?i)\bcolor", "colour"),
    (r"(?i)\bfavorite", "favourite"),
    (r"(?i)\btravel(er|ed|ing)", "travell-"),
    (r"(?i)\b(neighbor|flavor|harbor|parlor|behavior)", "-our"),
    # A service's own name keeps its spelling.
    (r"(?i)(?<!Game )\b(center|theater)\b", "-re"),
    (r"(?i)\b(catalog|fulfill|gray)\b", "catalogue, fulfil, grey"),
    (r"(?i)\bdonut", "doughnut"),
    (r"(?i)\b(real|organ|apolog|recogn|memor|special)iz(e|es|ed|ing)\b", "-ise"),
    (r"\b(Mr|Mrs|Dr)\.", "no full stop after Mr, Mrs, Dr"),
    (r"(?i)\blarder\b", "pantry"),
    (r"(?i)\bdaily gift\b", "Daily Stamp"),
    (r"(?i)\bmail box\b", "Mailbox"),
    (r"\bLv(?! )", "\"Lv 3\""),
]
EVERY_LANGUAGE = [
    (r"  ", "one blank"),
    (r"(?<![A-Za-z])x(?=[\d@#])", "× for a multiple"),
    (r"[\d@#] +%", "no blank before %"),
]
# Shop words: in Korean 상점 is the shop that sells gems, and a store in a building is 가게.
SHOP_TERMS = {"GoToShop?"}
# Texts that name the mole hunt's tool, which is drawn as a lens.
TOOL = {"WhackAMoleHint", "GuestWhackAMole_GameRule"}
TOOL_NAMES = {"en": "magnifying glass", "ko": "돋보기"}
# Titles that name a thing are in title case; a title that is a sentence keeps sentence case.
SMALL_WORDS = {"a", "an", "the", "and", "or", "of", "to", "in", "on", "at", "for", "with", "by", "from"}
SENTENCE = re.compile(r"[.!?]$|\b(is|are|was|has|have)\b")


def titles():
    keys = set()
    for layout in Path("assets/screens").rglob("*.xml"):
        for tag in re.findall(r"<text\b[^>]*>", layout.read_text()):
            if 'style="heading"' in tag and (term := re.search(r'\bterm="([^"$]+)"', tag)):
                keys.add(term.group(1))
    return keys


def in_title_case(text):
    words = re.findall(r"[A-Za-z][\w'-]*", text)
    return all(w[0].isupper() or (i > 0 and w in SMALL_WORDS) for i, w in enumerate(words))


def faults(where, language, text):
    rules = EVERY_LANGUAGE + (KOREAN if language == "ko" else ENGLISH)
    for pattern, instead in rules:
        if found := re.search(pattern, text):
            yield f"{where} ({language}): {found.group(0)!r} in {text!r}: use {instead}"


wrong = []
terms = {}
for table in sorted(Path("assets/text").glob("*.toml")):
    for key, texts in tomllib.loads(table.read_text()).items():
        terms[key] = texts
        for language, text in texts.items():
            wrong += faults(f"{table}: {key}", language, text)
        if "상점" in texts.get("ko", "") and key not in SHOP_TERMS:
            wrong.append(f"{table}: {key} (ko): 상점 is the shop; a store is 가게")
        if key in TOOL:
            wrong += [f"{table}: {key} ({lang}): call the tool {name}" for lang, name in TOOL_NAMES.items()
                      if name not in texts.get(lang, "")]

for story in sorted(Path("assets/text/stories").glob("*.story")):
    for number, line in enumerate(story.read_text().splitlines(), 1):
        if " | " not in line:
            continue
        en, ko = line.split(" | ", 1)
        wrong += faults(f"{story}:{number}", "en", en.split(": ", 1)[-1])
        wrong += faults(f"{story}:{number}", "ko", ko)

for key in sorted(titles()):
    text = terms.get(key, {}).get("en", "")
    if text and not SENTENCE.search(text) and not in_title_case(text):
        wrong.append(f"title {key}: {text!r} is a name, so it takes title case")

sys.exit("\n".join(wrong) or None)
