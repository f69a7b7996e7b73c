#!/usr/bin/env python3
"""Kills the driver at random moments of play. The town must be whole each time, and at most 5 s behind.

usage: kills.py DRIVER KILLS
"""
import json
import random
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

RECORDS = ["AuthData", "WealthData", "AdditionalData", "InGameData", "PostBoxData"]
AUTO_SAVE_START = 12
AUTO_SAVE_PERIOD = 5


def seconds(span):
    days, _, clock = span.rpartition(".")
    hours, minutes, secs = map(int, clock.split(":"))
    return ((int(days or 0) * 24 + hours) * 60 + minutes) * 60 + secs


def ask(game, command):
    print(command, file=game.stdin, flush=True)
    return json.loads(game.stdout.readline())


def play_and_kill(driver, folder, flags):
    """Returns the play time that the game was known to have reached."""
    command = [driver, "--data-dir", folder, "--seed", str(random.randrange(10**6)), *flags]
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as game:
        assert ask(game, "until txt_cash 10")["ok"], "the town did not come back"
        ask(game, f"wait {AUTO_SAVE_START + random.random() * AUTO_SAVE_PERIOD}")
        reached = seconds(ask(game, "records")["records"]["Auth"]["TotalPlayTime"])
        print("wait 600", file=game.stdin, flush=True)
        time.sleep(random.random() / 20)
        game.kill()
    return reached


def main(driver, kills):
    with tempfile.TemporaryDirectory() as folder:
        for kill in range(int(kills)):
            reached = play_and_kill(driver, folder, [] if kill else ["--town", "tests/towns/mid.json"])
            with closing(sqlite3.connect(Path(folder, "town.db").as_uri() + "?mode=ro", uri=True)) as store:
                stored = dict(store.execute("SELECT key, value FROM preferences"))
            town = {key: json.loads(stored[key]) for key in RECORDS}
            assert not [key for key in stored if key.endswith(".unreadable")]
            assert seconds(town["AuthData"]["TotalPlayTime"]) >= reached - AUTO_SAVE_PERIOD, f"kill {kill} lost time"
    print(f"{kills} kills, and a whole town after each")


main(*sys.argv[1:])
