#!/usr/bin/env python3
"""Two games on one account: the second finds the town in the cloud, and the first gives way to it.

usage: two_games.py DRIVER
"""
import json
import subprocess
import sys
import tempfile


def start(driver, folder, device, *flags):
    command = [driver, "--data-dir", f"{folder}/{device}", "--database-url", f"{folder}/cloud.db", "--player", "ann"]
    return subprocess.Popen([*command, *flags], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def ask(game, command):
    print(command, file=game.stdin, flush=True)
    return json.loads(game.stdout.readline())


def floors_once_playing(game):
    assert ask(game, "until txt_cash 10")["ok"], "the town did not open"
    ask(game, "wait 1")
    return [site["BuiltFloorNum"] for site in ask(game, "records")["records"]["InGame"]["Sites"]]


def main(driver):
    with tempfile.TemporaryDirectory() as folder:
        with start(driver, folder, "first", "--town", "tests/towns/full.json") as first:
            floors = floors_once_playing(first)
            with start(driver, folder, "second") as second:
                assert floors_once_playing(second) == floors, "the town did not come back"
                assert ask(first, "until MultipleLoginPopup 2")["ok"], "the first game played on"
                ask(first, "wait 0.5")
                assert ask(first, "tap MultipleLoginPopup/btn_ok").get("quit")
                assert not ask(second, "until MultipleLoginPopup 2")["ok"], "the first game saved as it quit"


main(*sys.argv[1:])
