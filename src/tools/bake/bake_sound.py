"""Bakes an ABC tune, or a TOML bank of effect recipes, into level-matched Ogg files."""

import argparse
import re
import subprocess
import sys
import tempfile
import tomllib
from pathlib import Path

RATE = "44100"
FLOAT = ["-e", "float", "-b", "32"]
MUSIC_DB = -24  # Mean level of a tune.
EFFECT_DB = -20  # Level of an effect's loudest moment.
CEILING_DB = -3  # Leaves room for the encoder's overshoot.
HEADROOM_DB = -12
TRIM_TAIL = ["reverse", "silence", "1", "0", "-66d", "fade", "0.01", "reverse"]
# The encoder smears a sound a few milliseconds either way. Without silence around it, a sound that starts at once
# begins, and a short one ends, on a step from silence: a click.
LEAD_IN = 0.003
RUN_OUT = 0.04

# General MIDI programs, and the keys of the drum channel.
PROGRAMS = {"celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
            "pizzicato": 45, "harp": 46, "trumpet": 56, "horn": 60, "flute": 73, "ocarina": 79, "kalimba": 108,
            "steel-drum": 114, "woodblock": 115}
DRUMS = {"tambourine": 54}


class Mistake(Exception):
    """Something wrong in a source, with its line when that is known."""

    def __init__(self, message, line=1):
        super().__init__(message)
        self.line = line


def run(*command):
    result = subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True)
    if result.returncode:
        raise Mistake(result.stdout.strip())
    return result.stdout


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise every time.


def measure(sound, statistic, *effects):
    return float(re.search(rf"^{statistic} dB +(\S+)", sox(sound, "-n", *effects, "stats"), re.MULTILINE)[1])


def encode(sound, output, statistic, target_db):
    """Brings a sound to its level, or as near as the ceiling allows. Bass counts for less, as it does to the ear."""
    level = measure(sound, statistic, "highpass", "-1", "150", "pad", "0.3", "0.3")  # stats skips the start.
    gain = min(target_db - level, CEILING_DB - measure(sound, "Pk lev"))
    output.parent.mkdir(parents=True, exist_ok=True)
    sox(sound, "-C", "3", "--comment", "", output, "gain", gain, *TRIM_TAIL, "pad", LEAD_IN, RUN_OUT)


class Studio:
    """Makes sounds in a scratch folder."""

    def __init__(self, soundfont, folder):
        self.soundfont = soundfont
        self.folder = folder
        self.takes = 0

    def new_file(self, suffix):
        self.takes += 1
        return self.folder / f"{self.takes}{suffix}"

    def perform(self, score, reverb):
        midi, sound = self.new_file(".mid"), self.new_file(".wav")
        # A bar of the wrong length is only a warning to abc2midi.
        if complaint := re.search(r"(?:Error|Warning) in line-char (\d+)\S* : (.*)", run("abc2midi", score, "-o", midi)):
            raise Mistake(complaint[2], complaint[1])
        run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-g", "0.5", "-R", "0", "-C", "0",
            "-r", RATE, "-O", "float", "-F", sound, self.soundfont, midi)
        if not reverb:
            return sound
        room = self.new_file(".wav")
        sox(sound, room, "reverb", reverb, "60", "70", "100", "12", "-4")
        return room

    def play_notes(self, instrument, notes, step=0.1, ring=0.35):
        if instrument in DRUMS:
            voice = f"%%MIDI channel 10\n%%MIDI drummap C {DRUMS[instrument]}"
        elif instrument in PROGRAMS:
            voice = f"%%MIDI program {PROGRAMS[instrument]}"
        else:
            raise Mistake(f"there is no instrument '{instrument}'")
        score = self.new_file(".abc")
        score.write_text(f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n{voice}\n{notes}\n")
        # Bells ring for seconds; an effect dies away soon after its last note.
        length = count_steps(notes) * step + ring
        return self.perform(score, reverb=0), ["remix", "-", "fade", "h", "0", length, ring]

    def layer(self, at=0, gain=0, synth=None, **notes):
        if synth is None:
            source, effects = self.play_notes(**notes)
            inputs = [source]
        elif notes:
            raise Mistake(f"a synth layer has no {', '.join(notes)}")
        else:
            inputs, effects = ["-r", RATE, "-n"], ["synth", *synth.split()]
        sound = self.new_file(".wav")
        sox(*inputs, *FLOAT, sound, *effects, "norm", HEADROOM_DB + gain, "pad", at)
        return sound

    def effect(self, output, layers, gain=0):
        sounds = [self.layer(**layer) for layer in layers]
        mix = self.new_file(".wav")
        sox(*(["-m"] if len(sounds) > 1 else []), *sounds, mix, "highpass", "40", "lowpass", "9000")
        encode(mix, output, "RMS Pk", EFFECT_DB + gain)


def count_steps(notes):
    lengths = re.findall(r"(?:\[.*?\]|[A-Ga-gz][,']*)(\d+|/)?", notes)
    return sum(0.5 if length == "/" else int(length or 1) for length in lengths)


def bake_tune(studio, source, folder):
    encode(studio.perform(source, reverb=45), folder / f"{source.stem}.ogg", "RMS lev", MUSIC_DB)


def bake_bank(studio, source, folder):
    text = source.read_text()
    for stale in folder.glob("*.ogg"):
        stale.unlink()
    for name, recipe in tomllib.loads(text).items():
        try:
            studio.effect(folder / f"{name}.ogg", **recipe)
        except (Mistake, TypeError) as error:
            raise Mistake(f"{name}: {error}", text.partition(f"[{name}]")[0].count("\n") + 1) from error


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for argument in ("soundfont", "source", "folder"):
        parser.add_argument(argument, type=Path)
    options = parser.parse_args()
    bake = bake_tune if options.source.suffix == ".abc" else bake_bank
    try:
        with tempfile.TemporaryDirectory() as scratch:
            bake(Studio(options.soundfont, Path(scratch)), options.source, options.folder)
    except Mistake as mistake:
        sys.exit(f"{options.source}:{mistake.line}: {mistake}")
    except (tomllib.TOMLDecodeError, OSError) as error:
        sys.exit(f"{options.source}: {error}")


if __name__ == "__main__":
    main()
