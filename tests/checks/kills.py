#!/usr/bin/env python3
"""Kills the driver at random moments of play: touches, back keys, drags, absences and failing services.

Each restart must find a whole town, and once the auto-save has begun, one at most 5 s behind what the game last
showed before the kill.

Then it claims rewards and kills the driver while their coins fly: mails of gems, cash bundles paid with tickets, a daily
quest and an achievement, in a town where nothing else moves gems or cash. Each restart must find every claim that the
game showed as taken, and the wallet must hold exactly what the claims found taken paid.

usage: kills.py DRIVER KILLS [--seed N] [--town NAME] [--claims N]
"""
import argparse
import copy
import json
import random
import sqlite3
import subprocess
import tempfile
import time
from contextlib import closing
from decimal import Decimal
from pathlib import Path

RECORDS = ["AuthData", "WealthData", "AdditionalData", "InGameData", "PostBoxData"]
AUTO_SAVE_START = 10
AUTO_SAVE_PERIOD = 5
SERVICES = ["network", "cloud", "ads", "time"]


def seconds(span):
    days, _, clock = span.rpartition(".")
    hours, minutes, secs = map(int, clock.split(":"))
    return ((int(days or 0) * 24 + hours) * 60 + minutes) * 60 + secs


class Life:
    """One run of the game, from launch to the kill."""

    def __init__(self, driver, folder, flags, chance):
        self.chance = chance
        command = [driver, "--data-dir", folder, "--seed", str(chance.randrange(10**6)), *flags]
        self.game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.size = (2360, 1080)
        self.busy = False

    def ask(self, command):
        print(command, file=self.game.stdin, flush=True)
        line = self.game.stdout.readline()
        assert line, f"the driver died at {command!r}"
        answer = json.loads(line)
        assert answer["ok"] or not command.startswith(("look", "records")), f"{command}: {answer}"
        return answer

    def play_time(self):
        return seconds(self.ask("records")["records"]["Auth"]["TotalPlayTime"])

    def tap_enabled(self, name):
        """A tap on the first match of the name that can be tapped, such as the one row whose reward is ready."""
        for node in self.ask("look")["nodes"]:
            if node["tap"] and (node["path"] + "/").endswith(f"/{name}/"):
                x, y, width, height = node["rect"]
                return f"tap {x + width // 2} {y + height // 2}"
        return f"tap {name}"

    def anywhere(self):
        return f"{self.chance.randrange(self.size[0])} {self.chance.randrange(self.size[1])}"

    def touch(self):
        """One random act of a player; it may quit the game."""
        roll = self.chance.randrange(100)
        if roll < 65:
            targets = [node["rect"] for node in self.ask("look")["nodes"] if node["tap"]]
            if targets:
                x, y, width, height = self.chance.choice(targets)
                return f"tap {x + width // 2} {y + height // 2}"
            return f"tap {self.anywhere()}"
        if roll < 72:
            return f"tap {self.anywhere()}"
        if roll < 78:
            return f"drag {self.anywhere()} {self.anywhere()} 0.2"
        if roll < 86:
            return "back"
        if roll < 87:
            return f"away {self.chance.randrange(1, 3000)}"
        if roll < 91:
            return f"set {self.chance.choice(SERVICES)} {self.chance.choice(['on', 'off'])}"
        return f"wait {self.chance.uniform(0.1, 3)}"

    def play_and_kill(self):
        """Plays, then kills the game in the middle of what it is doing. Returns the play time shown last once the
        auto-save had begun, if it had."""
        assert self.ask("until txt_cash 10")["ok"], "the town did not come back"
        begun = self.play_time() + AUTO_SAVE_START + 1
        reached = None
        for _ in range(self.chance.randrange(2, 60)):
            # A player's pace: about a touch a second.
            for command in [self.touch(), f"wait {self.chance.uniform(0.1, 1.5)}"]:
                if self.ask(command).get("quit"):
                    return reached
            shown = self.play_time()
            if shown >= begun:
                reached = shown
        # The kill lands inside a burst of play, often in the middle of a flush. What the game showed up to then
        # still comes out of the pipe.
        burst = [self.touch() for _ in range(self.chance.randrange(1, 4))]
        burst += [f"wait {self.chance.uniform(0.1, 1)}" for _ in range(self.chance.randrange(1, 30))]
        print("\n".join(f"{command}\nrecords" for command in burst), file=self.game.stdin, flush=True)
        time.sleep(self.chance.random() * 0.4)
        self.game.kill()
        answered = 0
        for line in self.game.stdout:
            answer = json.loads(line) if line.endswith("\n") else {}
            answered += line.endswith("\n")
            if "records" in answer and seconds(answer["records"]["Auth"]["TotalPlayTime"]) >= begun:
                reached = seconds(answer["records"]["Auth"]["TotalPlayTime"])
        self.game.wait()
        self.busy = answered < 2 * len(burst)
        return reached


def stored_town(folder):
    with closing(sqlite3.connect(Path(folder, "town.db").as_uri() + "?mode=ro", uri=True)) as store:
        assert store.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
        stored = dict(store.execute("SELECT key, value FROM preferences"))
    assert not [key for key in stored if key.endswith(".unreadable")], "a record was kept aside as unreadable"
    return {key: json.loads(stored[key]) for key in RECORDS}


MAIL_GEMS = 77
MAILS = [f"P_KILL{index:02}" for index in range(12)]
TICKETS = 3
BUNDLE = "CashRewardTicket_A"
QUEST = "AutoTout"
ACHIEVEMENT = "BuildSite"


class Claim:
    """A reward that flies: the taps that open it and the one that claims it, how often the first town offers it, the
    gems that each claim pays, and how many times a town shows it taken."""

    def __init__(self, taps, offered, gems, times):
        self.taps, self.offered, self.gems, self.times = taps, offered, gems, times


CLAIMS = {
    "mail": Claim(["btn_menu", "btn_postBox", "rt_getBtn"], len(MAILS), MAIL_GEMS,
                  lambda town: sum(key in town["PostBox"]["ReceivedMail"] for key in MAILS)),
    "bundle": Claim(["btn_shop", "btn_wealthTab", "_cashItems/btn_purchase", "btn_yes"], TICKETS, 0,
                    lambda town: TICKETS - town["Wealth"][BUNDLE]),
    "quest": Claim(["btn_quest", "tabBtn_dailyQuest", "DailyQuestItem/btn_reward"], 1, 10,
                   lambda town: int(town["Additional"]["DailyQuest"]["Quests"][QUEST]["IsTodayClear"])),
    "achievement": Claim(["btn_quest", "tabBtn_achievement", "AchievementItem/btn_reward"], 1, 10,
                         lambda town: town["Additional"]["Achievement"]["Achievements"][ACHIEVEMENT]["GotRewardCnt"]),
}


def claims_town(folder):
    """The first town, which nobody but the player earns in, with mails to take, tickets to spend and quests done."""
    town = json.loads(Path("tests/towns/after-tutorial.json").read_text())
    mail = {"EndTime": "01/01/2030 00:00:00", "AssetType": "Gem", "Cnt": str(MAIL_GEMS), "Description": "Thanks",
            "MailState": "InPostBox"}
    town["PostBox"]["PersonalPostBox"] = {key: copy.deepcopy(mail) for key in MAILS}
    town["Wealth"][BUNDLE] = TICKETS
    town["Additional"]["DailyQuest"]["Quests"][QUEST]["ProgressCount"] = 1
    achievement = town["Additional"]["Achievement"]["Achievements"][ACHIEVEMENT]
    assert achievement["ProgressCount"] >= achievement["NeedCount"] and achievement["GotRewardCnt"] == 0
    path = Path(folder, "claims.json")
    path.write_text(json.dumps(town))
    return town, path


def taken(town):
    return {kind: claim.times(town) for kind, claim in CLAIMS.items()}


def bundle_cash(driver, folder, chance):
    """What one bundle pays, as a claim left to land shows it."""
    life = Life(driver, str(Path(folder, "measure")), ["--town", str(claims_town(folder)[1])], chance)
    try:
        assert life.ask("until txt_cash 10")["ok"], "the town did not come up"
        before = Decimal(life.ask("records")["records"]["Wealth"]["Cash"])
        for name in CLAIMS["bundle"].taps:
            assert life.ask(f"tap {name}")["ok"], f"cannot tap {name}"
            life.ask("wait 0.5")
        life.ask("wait 3")
        return Decimal(life.ask("records")["records"]["Wealth"]["Cash"]) - before
    finally:
        life.game.kill()
        life.game.wait()


def claim_and_kill(driver, folder, lives, chance):
    """Claims a reward in each life and kills the game while its coins fly. Returns the lives, and the claims found
    taken."""
    start, town_file = claims_town(folder)
    paid = bundle_cash(driver, folder, chance)
    assert paid > 0, "a bundle paid nothing"
    shown = found = dict.fromkeys(CLAIMS, 0)
    gem_claims = airborne = 0
    for life_index in range(lives):
        kinds = [kind for kind, claim in CLAIMS.items() if found[kind] < claim.offered]
        if not kinds:
            return life_index, found, gem_claims, airborne
        kind = chance.choice(kinds)
        flags = [] if life_index else ["--town", str(town_file)]
        life = Life(driver, folder, flags, chance)
        try:
            assert life.ask("until txt_cash 10")["ok"], "the town did not come back"
            for name in CLAIMS[kind].taps[:-1]:
                life.ask(f"tap {name}")
                life.ask("wait 0.5")
            # The claim, then frames and looks at the records until the kill lands, somewhere in the flight.
            print(life.tap_enabled(CLAIMS[kind].taps[-1]), file=life.game.stdin, flush=True)
            print("\n".join(["records", "look", "wait 0.05"] * 40 + ["records"]), file=life.game.stdin, flush=True)
            time.sleep(chance.uniform(0.05, 0.6))
            life.game.kill()
            # Whether the last look before the kill found gems that the wallet holds still short of their counter.
            gems, in_air = None, False
            for line in life.game.stdout:
                answer = json.loads(line) if line.endswith("\n") else {}
                if "records" in answer:
                    gems = answer["records"]["Wealth"]["Gem"]
                    shown = {kind: max(shown[kind], times) for kind, times in taken(answer["records"]).items()}
                elif "nodes" in answer and gems is not None:
                    counter = shown_gems(answer)
                    in_air = counter is not None and counter < gems
            gem_claims += CLAIMS[kind].gems > 0
            airborne += in_air
        finally:
            life.game.kill()
            life.game.wait()

        stored = {key.removesuffix("Data"): record for key, record in stored_town(folder).items()}
        found = taken(stored)
        lost = [kind for kind in CLAIMS if shown[kind] > found[kind]]
        assert not lost, f"life {life_index}: shown taken, and then not found taken: {lost}"
        gems = start["Wealth"]["Gem"] + sum(CLAIMS[kind].gems * times for kind, times in found.items())
        assert stored["Wealth"]["Gem"] == gems, f"life {life_index}: {found} found taken, yet " \
                                                f"{stored['Wealth']['Gem']} gems and not {gems}"
        cash = Decimal(start["Wealth"]["Cash"]) + paid * found["bundle"]
        assert Decimal(stored["Wealth"]["Cash"]) == cash, f"life {life_index}: {found} found taken, yet " \
                                                          f"{stored['Wealth']['Cash']} cash and not {cash}"
    return lives, found, gem_claims, airborne


def shown_gems(look):
    """What the wallet's gem counter shows, or None when it is not on screen."""
    for node in look["nodes"]:
        if (node["path"] + "/").endswith("/txt_gem/"):
            return int("".join(filter(str.isdigit, node.get("text", ""))) or 0)
    return None


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("driver")
    arguments.add_argument("kills", type=int)
    arguments.add_argument("--seed", type=int, default=1)
    arguments.add_argument("--town", default="mid")
    arguments.add_argument("--claims", type=int, default=6)
    options = arguments.parse_args()
    chance = random.Random(options.seed)
    worst = -10**9
    timed = quits = busy = 0
    with tempfile.TemporaryDirectory() as folder:
        for kill in range(options.kills):
            flags = [] if kill else ["--town", f"tests/towns/{options.town}.json"]
            life = Life(options.driver, folder, flags, chance)
            try:
                reached = life.play_and_kill()
            finally:
                life.game.kill()
                life.game.wait()
            quits += life.game.returncode == 0
            busy += life.busy
            town = stored_town(folder)
            if reached is None:
                continue
            behind = reached - seconds(town["AuthData"]["TotalPlayTime"])
            assert behind <= AUTO_SAVE_PERIOD, f"kill {kill} lost {behind} s of play"
            worst = max(worst, behind)
            timed += 1
    print(f"{options.kills} kills ({busy} in the middle of a command, {quits} after quitting), a whole town after each; "
          f"{timed} after the auto-save had begun, at worst {worst} s behind")
    with tempfile.TemporaryDirectory() as folder:
        lives, found, gem_claims, airborne = claim_and_kill(options.driver, folder, options.claims, chance)
    print(f"{lives} kills just after a claim, {airborne} of the {gem_claims} after a claim of gems with gems still in "
          f"the air; found taken with all they paid: {found}")


main()
