#!/usr/bin/python3
"""Makes the effects, tool loops and car hinges in assets/sounds. Whatever has a pitch is in C major."""

from studio import *

# Loudness in dB: the more often a sound is heard, the softer it is.
FAINT, SOFT, PLAIN, BOLD = -27, -23, -20, -17


def ring(pitch, seconds, partials):
    """A struck body. Partials are (ratio, level), and the higher ones die sooner."""
    return layer(*(level * tone(glide(seconds / ratio ** .6, hertz(pitch) * ratio)) * struck(seconds / ratio ** .6)
                   for ratio, level in partials if hertz(pitch) * ratio < 12000))


def mallet(pitch, seconds=.35):
    return ring(pitch, seconds, ((1, 1), (2, .1), (4, .22), (9.2, .04)))


def bell(pitch, seconds=.6):
    return ring(pitch, seconds, ((1, 1), (2, .25), (3, .1), (5.4, .05)))


def metal(pitch, seconds=.25):
    return ring(pitch, seconds, ((1, 1), (1.51, .6), (2.32, .5), (3.17, .3), (4.4, .15)))


def knock(pitch, seconds=.12):
    return layer(ring(pitch, seconds, ((1, 1), (1.58, .55), (2.7, .35), (4.1, .15))), puff(.025, 900, 4000) * .5)


def pop(pitch, seconds=.11):
    """A bubble, which leaps up to its pitch."""
    return tone(hertz(pitch) * (1 - .55 * np.exp(-clock(seconds) / .011)), (1, .12)) * struck(seconds, .003)


def thump(seconds, start=190, end=55):
    return tone(end + (start - end) * np.exp(-clock(seconds) * 7 / seconds), (1, .35, .15)) * struck(seconds)


def puff(seconds, low, high, seed=0):
    return noise(seconds, low, high, seed) * struck(seconds)


def whoosh(seconds, *pitches, peak=.4):
    """Air whose colour passes through `pitches`."""
    centre = np.log2(glide(seconds, *pitches))
    bands = 125 * 2 ** np.arange(0, 6.5, .5)
    air = sum(noise(seconds, f / 1.2, f * 1.2) * np.exp(-((centre - np.log2(f)) / .55) ** 2) for f in bands)
    return unit(air * swell(seconds, peak))


def slide(seconds, *pitches, wobble=0, rate=14):
    vibrato = 1 + wobble * np.sin(2 * np.pi * rate * clock(seconds))
    return tone(glide(seconds, *pitches) * vibrato, (1, .2, .07)) * swell(seconds, .25)


def run(voice, notes, step):
    return layer(*((i * step, voice(note)) for i, note in enumerate(notes.split())))


def debris(voice, count, seconds, low, high, seed=0):
    """Fragments that thin out and fade."""
    dice = np.random.default_rng(seed)
    return layer(*((seconds * (i / count) ** 1.4 + dice.uniform(0, .012), voice(dice.uniform(low, high)) * (1 - .85 * i / count))
                   for i in range(count)))


def crunch(seconds, low, high, count=12):
    return unit(debris(lambda f: puff(.035, f * .6, f * 1.4), count, seconds, low, high))


def glitter(notes="C7 G6 E7 A6 G7 D7", step=.05):
    return layer(*((i * step, bell(note, .35) * .8 ** i) for i, note in enumerate(notes.split())))


def blast(seconds):
    return unit(layer(thump(seconds * .7, 210, 52), puff(seconds, 70, 520) * 1.7, puff(seconds * .45, 400, 1800),
                      puff(.06, 1000, 5000) * .6))


def played(program, notes, step, hold=.3):
    """Notes one after another on a sampled instrument. "+" joins a chord and "-" rests; the last is held."""
    chords = notes.split()
    score = [(i * step, key(note), hold if i == len(chords) - 1 else step * .9, 96)
             for i, chord in enumerate(chords) if chord != "-" for note in chord.split("+")]
    sound = unit(perform(program, score).mean(axis=1))
    end = len(chords) * step + hold
    return sound * np.interp(np.arange(len(sound)) / RATE, [end, end + .5], [1, 0]) ** 2


def rocket():
    return layer(whoosh(.55, 700, 2600, 3800, peak=.15), slide(.45, "C5", "G6", "C7") * .14, thump(.14, 300, 110) * .6)


def latch(pitch):
    return layer(metal(pitch, .05) * .5, (.045, knock(pitch / 2, .06)))


def creak(seconds, *pitches):
    return filtered(tone(glide(seconds, *pitches), [1 / n ** .5 for n in range(1, 16)]),
                    lambda f: np.exp(-np.log2(f / 1000) ** 2)) * swell(seconds)


def menu_effects():
    return {
        "button_press": (SOFT, layer(pop("G5", .09), knock("G4", .05) * .3)),
        "cancel_press": (SOFT, layer(pop("E5", .08), (.06, pop("C5")))),
        "button_fail": (SOFT, run(lambda note: mallet(note, .2), "E4 C4", .11)),
        "button_confirm": (SOFT, layer(pop("C5") * .6, run(mallet, "G5 C6", .07))),
        "fly_in": (FAINT, layer(whoosh(.26, 450, 2000, peak=.6), (.19, pop("C5") * .5))),
        "flip": (FAINT, layer(whoosh(.08, 1400, 3200) * .6, (.05, knock("A5", .06)))),
        "purchase_success": (PLAIN, layer(latch(1800) * .4, (.08, played(GLOCKENSPIEL, "G5 C6 E6 G6+C6", .07)),
                                          (.1, debris(lambda f: metal(f, .12), 8, .4, 2400, 3600) * .1))),
        "gift_presented": (PLAIN, layer(played(HARP, "C4 E4 G4 A4 C5 D5 E5 G5 A5", .045), (.4, played(CELESTA, "C6+G6", .1) * .7))),
        "gift_open": (BOLD, layer(pop("C5"), puff(.15, 800, 4000) * .5, (.06, played(CELESTA, "C5 E5 G5 C6+E6+G6", .06, .5)),
                                  (.3, glitter() * .2))),
        "win_screen_start": (BOLD, layer(played(MARIMBA, "C5 E5 G5 E5 G5 C5+E5+C6", .09),
                                         (.45, played(STRINGS, "C4+G4+E5", .1, .6) * .45), (.45, glitter() * .2))),
        "reward_start": (SOFT, layer(whoosh(.45, 800, 3600, peak=.7) * .3, played(HARP, "G4 A4 C5 D5 E5 G5", .05, .1))),
        "receive_star": (PLAIN, layer(pop("C5") * .8, run(bell, "G5 C6 G6", .05) * .6, (.12, glitter() * .2))),
        "receive_coin": (SOFT, layer(run(bell, "A6 E7", .06), debris(lambda f: metal(f, .1), 5, .2, 2600, 3600) * .2)),
        "you_win": (BOLD, layer(played(BRASS, "G4+E4 G4+E4 G4+E4 C5+G4+E4 - - A4+F4 - B4+G4+D4 - C5+E5+G4+C4", .11, .75),
                                played(GLOCKENSPIEL, "G5 G5 G5 C6 - - A5 - B5 - C6+E6", .11, .75) * .35,
                                (.33, thump(.3, 140, 65) * .35), (1.1, thump(.5, 140, 65) * .45), (1.15, glitter(step=.08) * .15))),
    }


def board_effects():
    matches = {f"match_{i}": (PLAIN, layer(pop(note), mallet(note) * .7, (.035, pop(hertz(note) * 2, .07) * .3),
                                           puff(.04, 1500, 5000) * .25, (.03, bell(hertz(note) * 2, .4) * .03 * i)))
               for i, note in enumerate("C5 D5 E5 G5 A5 C6 D6 E6".split(), 1)}
    return matches | {
        "chip_swap": (FAINT, layer(whoosh(.14, 700, 2000) * .7, slide(.11, "G4", "D5") * .45)),
        "chip_tap": (FAINT, pop("E5", .07)),
        "collect_goal_start": (PLAIN - 1, layer(pop("E5"), mallet("E5", .25) * .5, (.045, pop("A5") * .7),
                                                whoosh(.22, 1200, 3200) * .15)),
        "collect_goal": (FAINT, layer(mallet("C6", .2), bell("G6", .22) * .3)),
        "goals_complete": (PLAIN, played(CELESTA, "G5 C6 E6 G6+C6", .075)),
        "coin_start": (FAINT - 2, pop("A5", .07)),
        "coin_collect": (FAINT, layer(bell("G6", .1) * .7, (.045, bell("C7", .28)))),
        "more_moves_start": (SOFT, layer(slide(.25, "C5", "C6", wobble=.02), pop("C5"))),
        "more_moves": (PLAIN, layer(run(mallet, "E5 G5 C6", .06), (.12, bell("G6") * .4))),
        "gingerbread_rescue": (PLAIN, layer(slide(.18, "G4", "G5") * .5, (.12, played(MARIMBA, "E5 G5 A5 C6+E6", .07)))),
        "bunny_out_of_hat": (SOFT, layer(pop("G4"), slide(.3, "C4", "G5", "C6", wobble=.07, rate=22) * .6, (.2, glitter("E6 G6 C7") * .2))),
        "flower_grow": (SOFT, layer(slide(.13, "G4", "C5") * .6, (.08, pop("C5")), (.08, mallet("C5") * .6))),
        "flower_finish": (PLAIN, layer(run(pop, "G5 A5 C6", .06) * .6, played(HARP, "C5 E5 G5 C6 E6", .05))),
    }


def powerup_effects():
    shimmer = tone(glide(1.1, "C4", "C5", "G5") * (1 + .03 * np.sin(2 * np.pi * 27 * clock(1.1))), (1, .5, .35, .2, .12))
    propeller = tone(glide(.6, "C3", "G3", "C4"), (.6, .8, .6, .4, .25, .15)) * (.6 + .4 * tone(glide(.6, 22, 44)))
    return {
        "create_powerup": (PLAIN, layer(whoosh(.2, 600, 3000, peak=.8) * .3, run(mallet, "C5 E5 G5", .045) * .7,
                                        (.14, bell("C6")), (.14, bell("G6") * .4), (.18, glitter() * .18))),
        "rocket": (PLAIN, rocket()),
        "cross_rocket": (BOLD, layer(rocket(), (.08, whoosh(.6, 3600, 1500, 600, peak=.15)), blast(.4) * .6)),
        "bomb": (BOLD, layer(blast(.85), (.08, crunch(.4, 700, 2400) * .14))),
        "missile_take_off": (SOFT, layer(unit(propeller) * swell(.6, .3), whoosh(.5, 700, 2400) * .4, pop("G4") * .6)),
        "missile_land": (PLAIN, layer(blast(.3), pop("C5") * .6, crunch(.15, 1200, 3000, 6) * .3)),
        "disco_charge": (SOFT, layer(unit(shimmer) * swell(1.1, .6) * .6, crunch(.9, 2500, 5000, 26) * .2,
                                     run(lambda note: bell(note, .2), "C5 E5 G5 D5 G5 A5 E5 A5 C6 G5 C6 E6 G6", .07) * .4)),
        "disco_explode": (BOLD, layer(blast(.6), played(CELESTA, "C5+G5+C6+E6", .1) * .7, (.08, glitter("G7 E7 C7 A6 G6 E6 C6") * .3))),
        "hammer_start": (SOFT, layer(whoosh(.38, 350, 1500, peak=.7), slide(.35, "C4", "C5") * .2)),
        "hammer_hit": (BOLD, layer(thump(.25, 260, 80), knock("G4", .16), metal("C6", .3) * .22)),
        "power_hammer_hit": (BOLD + 1, layer(blast(.8), knock("C4", .2) * .6, metal("G5", .7) * .25, (.08, glitter() * .15))),
    }


def obstacle_effects():
    return {
        "break_slate": (SOFT, layer(crunch(.16, 1800, 4500), puff(.14, 300, 1200) * .7, pop("C5", .08) * .35)),
        "break_box": (PLAIN, layer(knock("C4", .16), crunch(.08, 900, 2800, 5) * .8,
                                   (.04, debris(lambda f: knock(f, .07), 6, .24, 420, 950) * .45))),
        "break_chain": (SOFT, layer(metal("C6"), puff(.04, 1500, 5000), (.04, debris(lambda f: metal(f, .1), 8, .3, 1500, 2800) * .4))),
        "break_ice": (SOFT, layer(crunch(.07, 2200, 5500, 5), knock("C5", .06) * .4, (.02, glitter("G6 D7 A6 E7 C7 G7", .032) * .4))),
        "break_rock": (PLAIN, layer(thump(.22, 220, 80) * .8, crunch(.25, 400, 1900, 14),
                                    (.06, debris(lambda f: knock(f, .04), 6, .28, 600, 1400) * .2))),
        "break_basket": (SOFT, layer(crunch(.18, 900, 3200), knock("G4", .09) * .6)),
        "snow_destroy": (SOFT, layer(puff(.22, 500, 2600), run(lambda note: pop(note, .06), "G5 D6 A5 E6", .035) * .45)),
        "snow_create": (FAINT, layer(whoosh(.3, 1500, 500) * .4, run(pop, "C4 G4 E4 A4", .06))),
    }


def car_effects():
    ratchet = run(lambda _: layer(metal(1900, .03) * .5, knock(950, .025)), "1 2 3 4", .04)
    return {
        "part_added": (PLAIN, layer(ratchet * .35, (.17, thump(.2, 240, 90)), (.17, metal("C5", .2) * .35), (.22, run(bell, "G5 C6", .07) * .4))),
        "drag_start": (SOFT, layer(metal("G4", .14) * .6, whoosh(.24, 500, 1300))),
        "drag_start_carpet": (FAINT, layer(whoosh(.34, 400, 1100, 700), crunch(.25, 600, 1600) * .2)),
        "door_open": (SOFT, layer(latch(1300), (.05, thump(.12, 170, 90) * .7), (.12, creak(.35, 170, 240, 210) * .07))),
        "door_close": (PLAIN, layer(thump(.28, 150, 58), puff(.16, 90, 600) * 1.5, (.012, latch(1100) * .35))),
        "bonnet_open": (SOFT, layer(latch(900), (.04, metal("G3", .3) * .4), (.14, creak(.5, 120, 190, 260) * .07),
                                    (.14, whoosh(.5, 1500, 3000) * .1))),
        "bonnet_close": (PLAIN, layer(thump(.3, 170, 65), metal("C3", .45) * .4, puff(.14, 200, 1600), (.02, latch(900) * .35))),
    }


def tool_loops(seconds=2):
    """Every frequency fits the loop a whole number of times, so the ends meet."""
    def wave(frequency):
        return np.sin(2 * np.pi * frequency * clock(seconds))

    motor = tone(131 * (1 + .006 * wave(3)), (.5, .8, .6, .7, .3, .35, .15, .25, .08, .06, .04, .1))
    return {"drill": unit(motor) * (.8 + .2 * wave(26)) + noise(seconds, 1200, 3800) * (.16 + .1 * wave(26)),
            "spray": noise(seconds, 2000, 6000) * (1 + .06 * wave(7)) + noise(seconds, 400, 1500) * .3}


if __name__ == "__main__":
    families = {"menu": menu_effects, "board": board_effects, "powerups": powerup_effects, "obstacles": obstacle_effects,
                "car": car_effects}
    for folder, family in families.items():
        for name, (level, sound) in family().items():
            save(f"{folder}/{name}", levelled(trimmed(room(sound)), level))
    for name, sound in tool_loops().items():
        save(f"car/{name}", levelled(sound, SOFT - 1))
