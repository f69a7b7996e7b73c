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
    (r"깽깽이", "가락이: the old word slights a fiddle and a region"),
    (r"수수께끼의|수수께끼 나그네", "수수께끼 신사, the name on his plate"),
    (r"바로 완공", "즉시 완공"),
    (r"집배원", "우체부"),
    (r"스킵", "건너뛰기"),
    (r"게임 센터", "Game Center, as the service writes it"),
    (r"@ ?님", "no 님 after a name, which may carry a title of its own"),
    (r"오픈!", "해금! (a kind is unlocked, not a store opening)"),
    (r"쓸 데", "쓸데"),
    (r"당신", "a form of address that suits the speaker"),
    (r"도시(?!락)", "마을, 고장: Brindlemoor is a village"),
    (r"점쟁이", "점술가: the old word slights"),
    (r"백수", "동물의 왕: 백수 is also \"jobless\""),
]
# Instructions say what the player picks up, which is 골드, and what costs nothing, which is 무료.
INSTRUCTIONS = re.compile(r"^(Tutorial|TipMessage|Staff_Buff_|IncOffLineMaxTime_Description$)")
MONEY = re.compile(r"돈(?!통)")
# The bonus cash facility is a treasure cart: "cash bar" is a pay bar, and 바 alone is a pub.
BONUS = re.compile(r"^(BonusCashBar|BonusTitle)")
BONUS_PUB = {"en": re.compile(r"(?i)\bbars?\b"), "ko": re.compile(r"(?<![가-힣])바(?:$|[^가-힣]|[에의는가를도])")}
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
    (r"(?i)\b(the|a) pelkin\b", "Pelkin, by his name"),
    (r"(?i)\bcandy\b", "sweets, Sweetshop"),
    (r"(?i)\btout(s|ed|ing)?\b", "crier, call in: a tout is a scalper, and an insult in Northern Ireland"),
    (r"(?i)\bcash bar\b", "the Treasure Cart: a cash bar is a pay bar"),
    (r"\bdisk\b", "storage"),
    (r"^Pick up cash", "Pick up a pile of cash, as of leaves"),
    (r"^\d(st|nd|rd|th)$", "the ordinal in words: it is read in running text"),
    (r"^@: [a-z]", "a whole sentence, not a lower-case clause after a label"),
]
# Terms only: in the stories 부탁 is also "please", and anybody may claim or take.
TERMS_ONLY = {
    "ko": [(r"부탁", "의뢰 (request)")],
    "en": [(r"(?i)\bclaim", "Collect, the one verb for taking a reward"),
           (r"^Take( all| ×@)?$", "Collect, the one verb for taking a reward")],
}
# Named features keep their capitals in running text.
FEATURES = ["Daily Stamp", "Request Board", "Tip Jar", "Ladder Maze"]
# In a story or a catalogue entry a store is a store; "shop" stays in a kind's name ("the toy shop").
STORY_SHOP = re.compile(r"(?i)\b(the|these|those|this|that|a|an|first|second|third|next|every) shops?\b|\bshops\b")
# A guest is a special visitor; a player who has not signed in is not one.
ACCOUNT_GUEST = re.compile(r"(?i)\bguests?\b")
# A speech bubble is not the Balloon Stall's wares.
BALLOON = re.compile(r"(?i)\bballoon\b(?! stall)")
# Each of these has a name of its own.
NAMED = re.compile(r"^(Track\d+|Buff(Site|Stall|Speed)|Stall\d|SpecialQuestBoard|TipObj|BonusCashBar|AutoTout|QueueSign)$")
EVERY_LANGUAGE = [
    (r"  ", "one blank"),
    (r"(?<![A-Za-z])x(?=[\d@#])", "× for a multiple"),
    (r"[\d@#] +%", "no blank before %"),
    (r"[“”‘’]", "straight quotation marks, as everywhere else"),
]
# Pelkin's cry is said one way.
CRY = (re.compile(r"(?i)step right up"), "자, 어서 오세요")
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
    if language == "en":
        for name in FEATURES:
            for found in re.finditer(re.escape(name), text, re.IGNORECASE):
                if found.group(0) != name:
                    yield f"{where} (en): {found.group(0)!r} in {text!r}: the feature is {name}"


def cried(where, en, ko):
    if CRY[0].search(en) and CRY[1] not in ko:
        yield f"{where} (ko): Pelkin cries {CRY[1]!r} in {ko!r}"


def says_shop(where, text):
    if found := STORY_SHOP.search(text):
        yield f"{where} (en): {found.group(0)!r} in {text!r}: a store"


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
        wrong += [f"{table}: {key} ({language}): {found.group(0)!r} in {texts[language]!r}: use {instead}"
                  for language, rules in TERMS_ONLY.items() for pattern, instead in rules
                  if (found := re.search(pattern, texts.get(language, "")))]
        en, ko = texts.get("en", ""), texts.get("ko", "")
        if INSTRUCTIONS.match(key) and ("동전" in ko or MONEY.search(ko)):
            wrong.append(f"{table}: {key} (ko): an instruction says 골드, not 동전 or 돈")
        if INSTRUCTIONS.match(key) and "공짜" in ko:
            wrong.append(f"{table}: {key} (ko): an instruction says 무료, not 공짜")
        if BONUS.match(key):
            wrong += [f"{table}: {key} ({language}): {texts[language]!r} reads as a pub"
                      for language, pub in BONUS_PUB.items() if pub.search(texts.get(language, ""))]
        wrong += cried(f"{table}: {key}", en, ko)
        if key.endswith("_Description"):
            wrong += says_shop(f"{table}: {key}", en)
        if table.name == "account.toml" and ACCOUNT_GUEST.search(en):
            wrong.append(f"{table}: {key} (en): {en!r}: a guest is a special visitor; say signed in or not")
        if re.search(r"\bRank\b", en) and key != "@TownRank":
            wrong.append(f"{table}: {key} (en): {en!r}: only the town has a rank")
        if BALLOON.search(en) and not key.startswith("Stall3"):
            wrong.append(f"{table}: {key} (en): {en!r}: a speech bubble")

for story in sorted(Path("assets/text/stories").glob("*.story")):
    for number, line in enumerate(story.read_text().splitlines(), 1):
        if " | " not in line:
            continue
        en, ko = line.split(" | ", 1)
        en = en.split(": ", 1)[-1]
        wrong += faults(f"{story}:{number}", "en", en)
        wrong += faults(f"{story}:{number}", "ko", ko)
        wrong += cried(f"{story}:{number}", en, ko)
        wrong += says_shop(f"{story}:{number}", en)

names = {}
for key, texts in terms.items():
    if NAMED.match(key):
        names.setdefault(texts["en"], []).append(key)
wrong += [f"{' and '.join(keys)} (en): both are called {name!r}" for name, keys in names.items() if len(keys) > 1]
# The message that points to the facilities names their tab.
if terms["Facility"]["en"] != terms["BuildingListFacilities"]["en"]:
    wrong.append(f"Facility (en): {terms['Facility']['en']!r} names the tab {terms['BuildingListFacilities']['en']!r}")

for key in sorted(titles()):
    text = terms.get(key, {}).get("en", "")
    if text and not SENTENCE.search(text) and not in_title_case(text):
        wrong.append(f"title {key}: {text!r} is a name, so it takes title case")

sys.exit("\n".join(wrong) or None)
