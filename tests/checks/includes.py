#!/usr/bin/env python3
"""Each folder of src/ includes only those before it, and the rules include nothing that draws."""
import re
import sys
from pathlib import Path

ORDER = "engine platform foundation model presentation town rewards minigames management goals tools app".split()
RULES = ("platform", "foundation", "model")
ENGINE_FOR_RULES = ("engine/core/", "engine/scene/")


def is_allowed(folder, header):
    target = header.split("/")[0]
    if target not in ORDER or ORDER.index(target) > ORDER.index(folder):
        return False
    return folder not in RULES or target != "engine" or header.startswith(ENGINE_FOR_RULES)


wrong = [
    f"{file}: must not include {header}"
    for file in sorted(Path("src").rglob("*"))
    if file.suffix in (".h", ".cpp")
    for header in re.findall(r'^#include "(.*)"', file.read_text(), re.M)
    if not is_allowed(file.parts[1], header)
]
sys.exit("\n".join(wrong) or None)
