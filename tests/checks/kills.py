#!/usr/bin/env python3
"""Kills the driver at random moments of play: touches, back keys, drags, absences and failing services.

Each restart must find a whole town, and once the auto-save has begun, one at most 5 s behind what the game last
showed before the kill.

Then it claims rewards and kills the driver while their coins fly: mails of gems, cash bundles paid with tickets, a daily
quest and an achievement, in a town where nothing else moves gems or cash. Each restart must find every claim that the
game showed as taken, and the wallet must hold exactly what the claims found taken paid.

Last, with --killer, it takes each kind of claim in a town made for it and ends the game at every write to the store
that the claim makes, and at random moments inside the frame that pays (a tenth of a millisecond to a few after the
tap). The store must then hold all of the claim and what it pays, or none of it, and a restart must find the same.

usage: kills.py DRIVER KILLS [--seed N] [--town NAME] [--claims N] [--killer LIB] [--per-kind N] [--kinds A,B]
"""
import argparse
import concurrent.futures
import copy
import os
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


def tap_enabled(nodes, name):
    """A tap on the first match of the name that can be tapped, such as the one row whose reward is ready."""
    for node in nodes:
        if node["tap"] and (node["path"] + "/").endswith(f"/{name}/"):
            x, y, width, height = node["rect"]
            return f"tap {x + width // 2} {y + height // 2}"
    return f"tap {name}"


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
        return tap_enabled(self.ask("look")["nodes"], name)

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


NOW = "06/01/2026 10:00:00"
SEED = 5


class Kind:
    """A claim for the write kills: how its town differs from the first, the commands that open it, the one that claims,
    and what of the stored records it changes, as a tuple."""

    def __init__(self, town, opens, claim, state, settle=5, base="after-tutorial", offer=None):
        self.town, self.opens, self.claim, self.state, self.settle, self.base = town, opens, claim, state, settle, base
        # The commands that show the claim again after a restart, and the name of what the player would tap to claim
        # it, which must be there exactly when none of the claim was stored.
        self.offer = offer


def sample_town(name):
    return json.loads(Path(f"tests/towns/{name}.json").read_text())


def with_mail(town):
    town["PostBox"]["PersonalPostBox"] = {"P_KILL00": {"EndTime": "01/01/2030 00:00:00", "AssetType": "Gem", "Cnt": "77",
                                                       "Description": "Thanks", "MailState": "InPostBox"}}


def with_tickets(town):
    town["Wealth"]["AdsSkipTicket"] = 3


def with_no_energy(town):
    with_tickets(town)
    town["Wealth"]["Gem"] = 500
    town["InGame"]["Energy"]["RemainingEnergy"] = 0


def with_bundle(town):
    town["Wealth"][BUNDLE] = 1


def with_quest(town):
    town["Additional"]["DailyQuest"]["Quests"][QUEST]["ProgressCount"] = 1


def with_bonus(town):
    daily = town["Additional"]["DailyQuest"]
    for quest in daily["Quests"].values():
        quest["IsTodayClear"] = True
    daily["QuestClearCnt"] = 5
    daily["BonusRewardTypes"], daily["BonusRewardCnts"] = ["PureHonor", "Leaf", "AdsSkipTicket"], [10, 50, 1]


def with_offline(town):
    with_tickets(town)
    town["Additional"]["OfflineReward"]["LastGetOfflineRewardTime"] = "06/01/2026 07:00:00"


def with_full_costumes(town):
    town["Wealth"]["Gem"] = 500
    for kind in town["InGame"]["Costumes"].values():
        for costume in kind.values():
            # Short of full by less than a pick, so that every pick pays spare pieces as gems.
            costume["PieceCnt"] = 545


def with_prep(town):
    town["InGame"]["Facility"]["PrepIngredientsGame"]["Level"] = 1


def with_tour_back(town):
    """The full town, whose tour came back an hour ago with gems and honour."""
    town["InGame"]["Facility"]["TouristAttraction"]["TouristInfo1"] = {
        "CustomerType": "Cat", "EndTime": "06/01/2026 09:00:00", "TouristItem": ["Item5", "Item6"]}


def with_bar_due(town):
    """The full town, whose bonus bar was last taken long ago: it shows 10 to 20 s after the start."""
    with_tickets(town)
    town["InGame"]["Facility"]["BonusCashBar"]["LastGetTime"] = "06/01/2026 08:00:00"


def with_tips(town):
    """The full town, whose tip jar is full: emptying it asks whether to watch an ad for more."""
    with_tickets(town)
    town["InGame"]["Facility"]["TipObj"]["SavedCnt"] = 150


# The tip jar is below the first view of the full town.
TIP_JAR = ["drag 900 900 900 300 0.5", "tap TipObj/_content", "tap btn_getCash"]


def with_ladder(town):
    """Three floors on the first site and nothing else that opens a guest: the first guest, two minutes in, is the
    ladder's, whose missed goals a ticket pays."""
    with_tickets(town)
    site = town["InGame"]["Sites"][0]
    site["BuiltFloorNum"] = 3
    for floor in site["FSDatas"][:3]:
        floor.update(StoreType="Donut", StoreLevel=1)


LADDER = ["until GuestSnakesLadders 200", "tap GuestSnakesLadders", "wait 6", "tap UICustomerBalloonItem/trs_image",
          "wait 8", "tap btn_skip", "wait 3", "tap btn_choices", "wait 10"]


def wealth(town):
    """Every count in the wallet, the tickets among them, and the food in stock."""
    wallet = town["Wealth"]
    return tuple(value for value in wallet.values() if not isinstance(value, (dict, list))) + (foods(town),)


def energy(town):
    return town["InGame"]["Energy"]["RemainingEnergy"] >= 40


def pieces(town):
    return sum(costume["PieceCnt"] for kind in town["InGame"]["Costumes"].values() for costume in kind.values())


def foods(town):
    return sum(town["Wealth"]["StaffFoodStocks"].values())


KINDS = {
    "mail": Kind(with_mail, ["tap btn_menu", "tap btn_postBox"], "tap rt_getBtn",
                 lambda t: ("P_KILL00" in t["PostBox"]["ReceivedMail"], t["Wealth"]["Gem"]),
                 offer=(["tap btn_menu", "tap btn_postBox"], "rt_getBtn")),
    "bundle": Kind(with_bundle, ["tap btn_shop", "tap btn_wealthTab", "tap _cashItems/btn_purchase"], "tap btn_yes",
                   lambda t: (t["Wealth"][BUNDLE], t["Wealth"]["Cash"])),
    "quest": Kind(with_quest, ["tap btn_quest", "tap tabBtn_dailyQuest"], "enabled DailyQuestItem/btn_reward",
                  lambda t: (t["Additional"]["DailyQuest"]["Quests"][QUEST]["IsTodayClear"], t["Wealth"]["Gem"]),
                  offer=(["tap btn_quest", "tap tabBtn_dailyQuest"], "DailyQuestItem/btn_reward")),
    "achievement": Kind(lambda town: None, ["tap btn_quest", "tap tabBtn_achievement"],
                        "enabled AchievementItem/btn_reward",
                        lambda t: (t["Additional"]["Achievement"]["Achievements"][ACHIEVEMENT]["GotRewardCnt"],
                                   t["Wealth"]["Gem"]),
                      offer=(["tap btn_quest", "tap tabBtn_achievement"], "AchievementItem/btn_reward")),
    "boost": Kind(with_tickets, ["tap btn_adsBuff"], "tap _siteBuff/btn_showAds",
                  lambda t: (t["Wealth"]["AdsSkipTicket"], t["Additional"]["AdsBuff"]["RemainingSiteFee"] != "00:00:00")),
    "energy-ticket": Kind(with_no_energy, ["tap BtnTout"], "tap ChargeEnergyPopup/_btnShowAds",
                          lambda t: (t["Wealth"]["AdsSkipTicket"], energy(t))),
    "energy-gems": Kind(with_no_energy, ["tap BtnTout"], "tap ChargeEnergyPopup/btn_gem",
                        lambda t: (t["Wealth"]["Gem"], energy(t))),
    "offline-double": Kind(with_offline, [], "tap OfflineRewardPopup/_btnShowAds",
                           lambda t: (t["Wealth"]["AdsSkipTicket"], t["Wealth"]["Cash"],
                                      t["Additional"]["OfflineReward"]["LastGetOfflineRewardTime"] == "06/01/2026 07:00:00")),
    "daily-bonus": Kind(with_bonus, ["tap btn_quest", "tap tabBtn_dailyQuest"], "tap _bonus/btn_getReward",
                        lambda t: (t["Additional"]["DailyQuest"]["IsGetBonusReward"], t["Wealth"]["PureHonor"],
                                   t["Wealth"]["Leaf"], t["Wealth"]["AdsSkipTicket"]),
                        offer=(["tap btn_quest", "tap tabBtn_dailyQuest"], "_bonus/btn_getReward")),
    "costume": Kind(with_full_costumes, ["tap btn_shop", "tap btn_costumeTab"], "tap btn_gacha",
                    lambda t: (t["Wealth"]["Gem"], pieces(t))),
    "costume-ticket": Kind(lambda town: (with_full_costumes(town), with_tickets(town)),
                           ["tap btn_shop", "tap btn_costumeTab", "tap _costumeContent/_txtBtnObjs/Image/_btnShowAds"],
                           "tap AdsYesNoPopup/btn_yes",
                           lambda t: (t["Wealth"]["AdsSkipTicket"], t["Wealth"]["Gem"], pieces(t),
                                      t["Additional"]["DailyAdsCostumeRemainingGachaCnt"])),
    "bonus-bar-ticket": Kind(with_bar_due, ["until btn_bonusBar 60", "tap btn_bonusBar"],
                             "tap BonusCashBarPopup/_btnShowAds",
                             lambda t: (t["Wealth"]["AdsSkipTicket"], t["Wealth"]["Cash"]), base="full"),
    # Customers who leave add to the jar as time goes by; what matters is whether it is still full.
    "tip-jar-ticket": Kind(with_tips, TIP_JAR, "tap GetSavedTipCashPopup/_btnShowAds",
                           lambda t: (t["Wealth"]["AdsSkipTicket"], t["Wealth"]["Cash"],
                                      t["InGame"]["Facility"]["TipObj"]["SavedCnt"] >= 75), base="full",
                           offer=(TIP_JAR, "Image/_btnShowAds")),
    "ladder-ticket": Kind(with_ladder, LADDER, "tap SnakesLaddersGame/_btnShowAds", wealth),
    "live-mail": Kind(lambda town: None, ["mail", "tap btn_menu", "tap btn_postBox"], "tap rt_getBtn",
                      lambda t: (LIVE_MAIL in t["PostBox"]["ReceivedMail"], LIVE_MAIL in t["PostBox"]["PersonalPostBox"],
                                 t["Wealth"]["Gem"]),
                      offer=(["tap btn_menu", "tap btn_postBox"], "rt_getBtn")),
    "tour": Kind(with_tour_back, ["tap btn_menu"], "tap btn_tour",
                 lambda t: (t["InGame"]["Facility"]["TouristAttraction"]["TouristInfo1"]["CustomerType"],
                            t["Wealth"]["Gem"], t["Wealth"]["PureHonor"]), base="full",
                 offer=(["tap btn_menu", "tap btn_tour"], "TouristAttractionPopup/_result/Image/btn_confirm")),
    "prep": Kind(with_prep, ["tap PrepIngredients/_content", "tap btn_show", "wait 2"], "scrub",
                 lambda t: (t["InGame"]["Facility"]["PrepIngredientsGame"]["GameChance"], foods(t))),
}


LIVE_MAIL = "P_LIVE00"


def send_mail(folder, user):
    """Writes a mail of gems into the player's cloud post box, as the operator would while the game runs."""
    with closing(sqlite3.connect(Path(folder, "cloud.db"), timeout=10)) as cloud:
        row = cloud.execute("SELECT json FROM nodes WHERE root = 'Users' AND child = ?", (user,)).fetchone()
        player = json.loads(row[0]) if row else {}
        player.setdefault("PostBox", {}).setdefault("PersonalPostBox", {})[LIVE_MAIL] = {
            "EndTime": "01/01/2030 00:00:00", "AssetType": "Gem", "Cnt": "33", "Description": "Hello",
            "MailState": "InPostBox"}
        cloud.execute("REPLACE INTO nodes VALUES ('Users', ?, ?)", (user, json.dumps(player)))
        cloud.commit()


class Run:
    """One run of the driver under the killer, answered command by command. "mail" sends a mail through the cloud."""

    def __init__(self, driver, killer, folder, town, env):
        self.folder = folder
        command = [driver, "--data-dir", str(folder), "--seed", str(SEED), "--now", NOW]
        if town:
            command += ["--town", str(town)]
        self.game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, env={**os.environ, "LD_PRELOAD": killer, **env,
                                                     # Under the sanitizers, whose runtime would rather come first.
                                                     "ASAN_OPTIONS": "verify_asan_link_order=0:" +
                                                                     os.environ.get("ASAN_OPTIONS", "")})

    def ask(self, command):
        """The answer, or None once the game is gone."""
        if command == "mail":
            records = self.ask("records")
            if records is None:
                return None
            send_mail(self.folder, records["records"]["Auth"]["UserID"])
            command = "wait 1"
        try:
            print(command, file=self.game.stdin, flush=True)
        except BrokenPipeError:
            return None
        line = self.game.stdout.readline()
        return json.loads(line) if line.endswith("\n") else None

    def tap_enabled(self, name):
        return tap_enabled(self.ask("look")["nodes"], name)

    def offers(self, name):
        """Whether what the player taps to claim is there to tap."""
        return any(node["tap"] and (node["path"] + "/").endswith(f"/{name}/") for node in self.ask("look")["nodes"])

    def scrub(self, state, log):
        """Taps the prep game's dirt until the food comes clean. Returns the taps, and before the last of them the
        state and the writes so far."""
        taps, before = [], None
        for _ in range(200):
            spots = [node["rect"] for node in self.ask("look")["nodes"]
                     if node["tap"] and node["path"].endswith("/_touchPoints")]
            if not spots:
                return taps, before
            x, y, width, height = spots[0]
            taps.append(f"tap {x + width // 2} {y + height // 2}")
            before = state(self.ask("records")["records"]), writes_in(log)
            self.ask(taps[-1])
        raise AssertionError("the prep game never came clean")

    def end(self):
        self.game.kill()
        self.game.wait()


def stored_records(folder):
    return {key.removesuffix("Data"): record for key, record in stored_town(folder).items()}


def writes_in(log):
    return sum(1 for _ in open(log)) if Path(log).exists() else 0


class Measured:
    """What one kind's claim looks like, measured in a run left to finish: the commands up to the claim, the claim,
    the writes before it and during it, and the state before and after."""

    def __init__(self, driver, killer, kind, folder):
        self.kind = KINDS[kind]
        self.town = Path(folder, "town.json")
        town = sample_town(self.kind.base)
        self.kind.town(town)
        self.town.write_text(json.dumps(town))
        log = Path(folder, "writes")
        run = Run(driver, killer, Path(folder, "measure"), self.town, {"KILL_WRITES": str(log)})
        try:
            assert run.ask("until txt_cash 10")["ok"], f"{kind}: the town did not come up"
            self.commands = ["until txt_cash 10"]
            for command in self.kind.opens:
                run.ask(command)
                run.ask("wait 0.5")
                self.commands += [command, "wait 0.5"]
            if self.kind.claim == "scrub":
                taps, (self.before, written) = run.scrub(self.kind.state, log)
                self.commands += taps[:-1]
                self.claim = taps[-1]
                self.first = written + 1
            else:
                self.claim = self.kind.claim
                if self.kind.claim.startswith("enabled "):
                    self.claim = run.tap_enabled(self.kind.claim.removeprefix("enabled "))
                self.before = self.kind.state(run.ask("records")["records"])
                self.first = writes_in(log) + 1
                answer = run.ask(self.claim)
                assert answer["ok"], f"{kind}: {self.claim}: {answer}"
            # The tap's frames are over: what they decided is stored by now.
            self.paid_by = writes_in(log)
            run.ask(f"wait {self.kind.settle}")
            self.after = self.kind.state(run.ask("records")["records"])
            self.last = writes_in(log)
        finally:
            run.end()
        assert self.before != self.after, f"{kind}: the claim changed nothing: {self.before}"

    def kill(self, driver, killer, folder, env, delay=None, paid=False):
        """Replays the claim in a fresh folder under a kill, then checks the store, restarts and checks again. Returns
        whether the claim was found stored."""
        run = Run(driver, killer, folder, self.town, env)
        try:
            for command in self.commands:
                if run.ask(command) is None:
                    raise AssertionError(f"killed before the claim, under {env}")
            if delay is None:
                run.ask(self.claim)
                run.ask(f"wait {self.kind.settle}")
            else:
                print(f"{self.claim}\nwait {self.kind.settle}", file=run.game.stdin, flush=True)
                time.sleep(delay)
                run.game.kill()
        finally:
            run.end()
        stored = self.kind.state(stored_records(folder))
        assert not paid or stored == self.after, \
            f"killed {env}, once the tap had paid and its frame had ended: stored {stored}, not {self.after}"
        assert stored in (self.before, self.after), \
            f"killed {env or f'{delay * 1000:.2f} ms after the tap'}: stored {stored}, neither all {self.after} nor " \
            f"none {self.before}"
        again = Run(driver, killer, folder, None, {})
        try:
            assert again.ask("until txt_cash 10")["ok"], "the town did not come back"
            # The cloud's post box is read again.
            again.ask("wait 2")
            shown = self.kind.state(again.ask("records")["records"])
            offered = None
            if self.kind.offer:
                for command in self.kind.offer[0]:
                    again.ask(command)
                    again.ask("wait 0.5")
                offered = again.offers(self.kind.offer[1])
        finally:
            again.end()
        assert shown == stored, f"killed {env}: stored {stored}, and the restart shows {shown}"
        assert offered is None or offered == (stored == self.before), \
            f"killed {env}: stored {stored}, and the restart {'offers' if offered else 'does not offer'} the claim"
        return stored == self.after


def kill_at_every_write(driver, killer, kinds, per_kind, seed):
    """Every kind, killed at each write of its claim and at random moments inside the frame that pays."""
    failures = []
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(6) as pool:
        def one(kind):
            base = Path(folder, kind)
            base.mkdir()
            claim = Measured(driver, killer, kind, base)
            assert claim.paid_by >= claim.first, \
                f"the frames of the tap that paid ended with none of it stored " + \
                (f"(writes {claim.first}..{claim.last} came only later)" if claim.last >= claim.first else
                 f"(nor was any of it {claim.kind.settle} s later)")
            plans = [{"KILL_AT": str(n)} for n in range(claim.first, claim.last + 1)]
            plans.append({"KILL_AFTER": str(claim.last)})
            writes = len(plans)
            chance = random.Random(f"{seed} {kind}")
            plans += [chance.uniform(0.0001, 0.007) for _ in range(max(3, per_kind - writes))]
            kept, broken = 0, []
            tries = [(Path(base, "paid"), {"KILL_AFTER": str(claim.paid_by)}, None, True)]
            for index, plan in enumerate(plans):
                env, delay = (plan, None) if isinstance(plan, dict) else ({}, plan)
                tries.append((Path(base, str(index)), env, delay, False))
            for where, env, delay, paid in tries:
                try:
                    kept += claim.kill(driver, killer, where, env, delay, paid)
                except AssertionError as error:
                    broken.append(str(error))
            told = f"{kind}: {len(tries)} kills ({writes} at its writes {claim.first}..{claim.last}, one as its tap " \
                   f"ended), {kept} kept all of it"
            assert not broken, f"{told}; {len(broken)} broke it, the first {broken[0]}"
            return f"{told}, the rest none"

        futures = {kind: pool.submit(one, kind) for kind in kinds}
        for kind, future in futures.items():
            try:
                print(future.result(), flush=True)
            except AssertionError as error:
                failures.append(f"{kind}: {error}")
                print(f"FAILED {kind}: {error}", flush=True)
    assert not failures, f"{len(failures)} of {len(kinds)} kinds lost or doubled a claim"


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("driver")
    arguments.add_argument("kills", type=int)
    arguments.add_argument("--seed", type=int, default=1)
    arguments.add_argument("--town", default="mid")
    arguments.add_argument("--claims", type=int, default=6)
    arguments.add_argument("--killer", help="the library that ends the game at a chosen write")
    arguments.add_argument("--per-kind", type=int, default=0, help="kills a kind at least, writes and moments")
    arguments.add_argument("--kinds", default=",".join(KINDS))
    options = arguments.parse_args()
    chance = random.Random(options.seed)
    if options.killer:
        kill_at_every_write(options.driver, os.path.abspath(options.killer), options.kinds.split(","),
                            options.per_kind, options.seed)
        if options.kills == 0:
            return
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
