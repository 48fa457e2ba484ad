#!/usr/bin/python3
"""Composes the two tunes in assets/sounds/music, both in C major like the effects.

A melody is bars of note:length, counted in quavers. A bar of harmony holds one chord, or two.
"""

import random
from collections import defaultdict, namedtuple

from studio import *

BAR = 8
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
KICK, RIM, BRUSH, PEDAL_HAT, HIGH_CONGA, LOW_CONGA, TRIANGLE, SHAKER = 36, 37, 38, 44, 62, 64, 81, 82

Player = namedtuple("Player", "program level pan reverb")
Section = namedtuple("Section", "harmony melody")


def tones(chord, lowest):
    """A chord's keys, root first, each in the octave from `lowest`. Close voicings move smoothly."""
    return [lowest + (key(chord[0] + "0") + step - lowest) % 12 for step in CHORDS[chord[1:]]]


class Arrangement:
    """Parts are added to the current section; `begin` moves on to the next."""

    def __init__(self, tempo, swing):
        self.quaver, self.swing = 30 / tempo, swing
        self.parts = defaultdict(list)
        self.dice = random.Random(tempo)
        self.start = self.end = 0

    def begin(self, section):
        self.section, self.bars = section, [bar.split() for bar in section.harmony.split("|")]
        self.start, self.end = self.end, self.end + BAR * len(self.bars)

    def seconds(self, at):
        return (self.start + at + self.swing * (1 - abs(at % 2 - 1))) * self.quaver

    def note(self, player, at, pitch, length, velocity, late=0):
        start = self.seconds(at) + late + self.dice.uniform(0, .009)
        held = (self.seconds(at + length) - self.seconds(at)) * .92 - late
        self.parts[player].append((start, pitch, held, velocity + self.dice.randint(-5, 5)))

    def beats(self, positions):
        """(time, chord, index in `positions`) for each of `positions` in every bar."""
        return [(number * BAR + at, bar[int(at * len(bar) / BAR)], index)
                for number, bar in enumerate(self.bars) for index, at in enumerate(positions)]

    def melody(self, player, octave=0, first_bar=0):
        for number, bar in list(enumerate(self.section.melody.split("|")))[first_bar:]:
            at = 0
            for name, length in (word.split(":") for word in bar.split()):
                if name != "r":
                    self.note(player, number * BAR + at, key(name) + 12 * octave, int(length), 80 if at % 2 else 88)
                at += int(length)
            assert at == BAR, bar

    def bass(self, player, *figure):
        """`figure` is (position, length, whether to play the fifth)."""
        previous = None
        for at, chord, index in self.beats([step[0] for step in figure]):
            _, length, is_fifth = figure[index]
            self.note(player, at, tones(chord, key("G1"))[2 if is_fifth and chord == previous else 0], length, 88 if index else 96)
            previous = chord

    def strum(self, player, *figure):
        """`figure` is (position, length). Strokes off the beat come upward, and lighter."""
        for at, chord, index in self.beats([step[0] for step in figure]):
            for string, pitch in enumerate(sorted(tones(chord, key("G3")), reverse=at % 2 == 1)):
                self.note(player, at, pitch, figure[index][1], 62 if at % 2 else 76, late=string * .011)

    def arpeggio(self, player, order):
        """`order` has a chord tone, counted upward, or a dot for each quaver."""
        for at, chord, index in self.beats(range(BAR)):
            if order[index] != ".":
                rising = sorted(tones(chord, key("G3")) + tones(chord, key("G4")))
                self.note(player, at, rising[int(order[index])], 1, 66 if index % 2 else 76)

    def pad(self, player):
        for number, bar in enumerate(self.bars):
            for index, chord in enumerate(bar):
                for pitch in tones(chord, key("E3")):
                    self.note(player, (number + index / len(bar)) * BAR, pitch, BAR / len(bar), 64)

    def drums(self, player, patterns):
        """Each pattern has a digit, for how hard, or a dot for each quaver. The last bar ends with a fill."""
        for drum, pattern in patterns.items():
            for at, _, index in self.beats(range(BAR)):
                if pattern[index] != ".":
                    self.note(player, at, drum, .5, 20 + 10 * int(pattern[index]))
        for at, drum in ((-3, HIGH_CONGA), (-2, HIGH_CONGA), (-1, LOW_CONGA)):
            self.note(player, self.end - self.start + at, drum, .5, 52)
        self.note(player, 0, TRIANGLE, 2, 40)

    def mix(self):
        """Levels each player, and folds what rings on past the end into the start so that the loop has no seam."""
        size = round(self.end * self.quaver * RATE)
        loop = np.zeros((size, 2))
        for player, notes in self.parts.items():
            take = perform(player.program, notes, player.reverb)
            take = np.pad(take, ((0, -len(take) % size), (0, 0))).reshape(-1, size, 2).sum(axis=0)
            take *= np.sqrt([1 - player.pan, 1 + player.pan]) / take.std(axis=0)
            loop += take * gain(player.level - loudness(take, .4, 97))
        warm = filtered(loop, lambda f: 1 / np.sqrt((1 + (35 / f) ** 4) * (1 + (f / 9000) ** 2)))
        return levelled(warm, -19, window=3, percentile=80)


def sunny_workshop():
    """An easy swing for the home screens."""
    theme = Section("C | Em | F | G | C | A7 | Dm | G7",
                    "E5:1 G5:2 E5:1 C5:2 D5:1 E5:1 | G5:3 E5:1 B4:2 r:2 | A4:1 C5:2 F5:1 A5:2 G5:1 F5:1 | E5:1 D5:3 r:2 C5:1 D5:1 |"
                    "E5:1 G5:2 E5:1 C6:2 B5:1 G5:1 | A5:3 G5:1 E5:2 C#5:2 | D5:1 F5:2 A5:1 F5:2 E5:1 D5:1 | G5:3 D5:1 r:2 C5:1 D5:1")
    answer = Section("C | C7 | F | Fm | C | A7 | Dm G7 | C",
                     "E5:1 G5:2 E5:1 C5:2 D5:1 E5:1 | Bb5:3 G5:1 E5:2 r:2 | A4:1 C5:2 F5:1 A5:2 G5:1 F5:1 | Ab5:3 F5:1 D5:2 C5:1 D5:1 |"
                     "E5:1 G5:2 E5:1 C6:2 G5:2 | A5:2 E5:1 G5:3 E5:2 | F5:1 E5:1 D5:2 B4:2 D5:2 | C5:5 r:3")
    bridge = Section("F | G | Em | Am | Dm | G | D7 | G7",
                     "A5:4 G5:1 A5:1 C6:2 | B5:3 A5:1 G5:4 | G5:4 E5:1 G5:1 B5:2 | A5:3 G5:1 E5:4 |"
                     "F5:3 E5:1 D5:2 A5:2 | G5:3 F5:1 D5:2 B4:2 | C5:1 D5:2 F#5:1 A5:2 F#5:2 | G5:6 r:2")
    breather = Section("Am | Em | F | C | Dm | Am | F | G7",
                       "r:2 E5:1 A5:2 E5:1 C5:2 | B4:1 E5:4 r:3 | r:2 C5:1 F5:2 C5:1 A4:2 | G4:1 E5:4 r:3 |"
                       "r:2 D5:1 F5:2 A5:1 F5:2 | E5:3 C5:1 A4:4 | A4:1 C5:2 D5:1 F5:2 A5:2 | G5:4 r:2 C5:1 D5:1")
    vibes, clarinet = Player(VIBRAPHONE, 0, .1, 60), Player(CLARINET, -1.5, -.1, 50)
    flute, bells = Player(FLUTE, -1.5, .1, 70), Player(GLOCKENSPIEL, -11, .35, 70)
    guitar, piano = Player(GUITAR, -5.5, -.4, 35), Player(PIANO, -8, .4, 50)
    strings, bass, kit = Player(STRINGS, -10, 0, 80), Player(BASS, -3.5, 0, 5), Player(BRUSHES, -11, .1, 25)

    tune = Arrangement(tempo=105, swing=.26)
    for section, leads, backing in ((theme, [(vibes, 0)], ""), (answer, [(clarinet, -1)], "piano"),
                                    (bridge, [(flute, 0)], "strings piano"), (breather, [(vibes, 0)], "quiet strings"),
                                    (answer, [(clarinet, -1), (bells, 0)], "strings piano")):
        tune.begin(section)
        for player, octave in leads:
            tune.melody(player, octave)
        if "quiet" in backing:
            tune.arpeggio(guitar, "01231321")
            tune.bass(bass, (0, 6, False), (6, 2, True))
            tune.drums(kit, {PEDAL_HAT: "..4...4."})
        else:
            tune.strum(guitar, (0, 2), (2, 1), (3, 2), (5, 1), (6, 1), (7, 1))
            tune.bass(bass, (0, 3, False), (4, 3, True), (7, 1, True))
            tune.drums(kit, {KICK: "4...3...", BRUSH: "..6..26.", SHAKER: "3.323.32"})
        if "piano" in backing:
            tune.arpeggio(piano, ".34.5.43")
        if "strings" in backing:
            tune.pad(strings)
    return tune.mix()


def nuts_and_bolts():
    """Light and steady for the board, and without accidentals, so that every effect falls in tune."""
    theme = Section("C | Am | F | G | C | Am | Dm G | C",
                    "G4:1 C5:2 E5:3 D5:1 C5:1 | E5:3 C5:3 A4:2 | A4:1 C5:2 F5:3 E5:1 C5:1 | D5:6 r:2 |"
                    "G4:1 C5:2 E5:3 G5:1 E5:1 | A5:3 G5:3 E5:2 | F5:1 E5:2 D5:1 B4:2 D5:2 | C5:6 r:2")
    lift = Section("F | G | Em | Am | F | C | Dm | G",
                   "r:2 A5:2 G5:1 A5:2 C6:1 | B5:3 G5:3 D5:2 | r:2 G5:2 E5:1 G5:2 B5:1 | A5:3 E5:3 C5:2 |"
                   "r:2 F5:2 E5:1 F5:2 A5:1 | G5:3 E5:3 C5:2 | D5:3 F5:3 A5:2 | G5:6 r:2")
    thinking = Section("Am | F | C | G | Am | F | Dm | G",
                       "E5:3 A5:3 E5:2 | C5:6 r:2 | E5:3 G5:3 E5:2 | D5:6 r:2 | C5:3 E5:3 A5:2 | C6:3 A5:3 F5:2 |"
                       "F5:3 E5:3 D5:2 | D5:4 B4:2 r:2")
    marimba, flute, celesta = Player(MARIMBA, -1, .1, 55), Player(FLUTE, -3, -.1, 75), Player(CELESTA, -4, .2, 80)
    plucks, harp = Player(PIZZICATO, -7, -.4, 55), Player(HARP, -7, -.3, 65)
    keys, strings = Player(ELECTRIC_PIANO, -7, .35, 45), Player(STRINGS, -10, 0, 80)
    bass, kit = Player(BASS, -3.5, 0, 5), Player(DRUMS, -12, .1, 25)

    tune = Arrangement(tempo=112, swing=0)
    for section, lead, backing in ((theme, marimba, ""), (theme, marimba, "doubled"), (lift, flute, "strings"),
                                   (thinking, celesta, "quiet strings"), (theme, flute, "doubled strings")):
        tune.begin(section)
        tune.melody(lead)
        if "doubled" in backing:
            tune.melody(celesta, octave=1, first_bar=4)
        if "quiet" in backing:
            tune.arpeggio(harp, "01234321")
            tune.bass(bass, (0, 8, False))
            tune.drums(kit, {SHAKER: "2.3.2.3."})
        else:
            tune.arpeggio(plucks, "0.2132.1")
            tune.strum(keys, (0, 3), (3, 1), (6, 2))
            tune.bass(bass, (0, 3, False), (3, 1, False), (4, 3, True))
            tune.drums(kit, {KICK: "4..24...", RIM: "...3..4.", SHAKER: "42324232"})
        if "strings" in backing:
            tune.pad(strings)
    return tune.mix()


if __name__ == "__main__":
    save("music/sunny_workshop", sunny_workshop())
    save("music/nuts_and_bolts", nuts_and_bolts())
