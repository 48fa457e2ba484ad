"""Synthesis, sampled instruments, levelling and encoding. A sound is an array of samples at RATE."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PEAK_LIMIT = -4  # dB, which leaves room for the encoder and for sounds that overlap

# General MIDI programs. Drum kits are numbered from DRUMS.
PIANO, ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA = 0, 4, 8, 9, 11, 12
GUITAR, BASS, PIZZICATO, HARP, STRINGS, BRASS, CLARINET, FLUTE = 24, 32, 45, 46, 49, 61, 71, 73
DRUMS = 128
BRUSHES = DRUMS + 40


def key(note):
    """The MIDI key of a note such as "C5", "F#4" or "Bb3"."""
    return "C.D.EF.G.A.B".index(note[0]) + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)


def hertz(pitch):
    return 440 * 2 ** ((key(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def gain(decibels):
    return 10 ** (decibels / 20)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def layer(*parts):
    """Mixes sounds. A part is a sound, or (start in seconds, sound)."""
    timed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    mixed = np.zeros(max(start + len(sound) for start, sound in timed))
    for start, sound in timed:
        mixed[start:start + len(sound)] += sound
    return mixed


def struck(seconds, attack=.002):
    """An envelope that has died away after `seconds`."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-5.5 * t / seconds) * np.minimum((seconds - t) / seconds * 8, 1)


def swell(seconds, peak=.5):
    return np.sin(np.interp(clock(seconds) / seconds, [0, peak, 1], [0, .5, 1]) * np.pi) ** 2


def glide(seconds, *pitches):
    """Frequencies that pass evenly through `pitches`."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(pitches)), np.log([hertz(p) for p in pitches])))


def tone(frequencies, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(phase * n) for n, level in enumerate(harmonics, 1))


def filtered(sound, response):
    """Filters as though the sound repeated, so a loop stays a loop. `response` maps hertz to gain."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft((np.fft.rfft(sound, axis=0).T * response(frequencies)).T, len(sound), axis=0)


def noise(seconds, low, high, seed=0):
    white = np.random.default_rng([seed, int(low), int(high)]).standard_normal(len(clock(seconds)))
    band = filtered(white, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)))
    return band / band.std() / 3


def room(sound, amount=.15, seconds=.6):
    echo = noise(seconds, 300, 5000) * struck(seconds, .015)
    size = len(sound) + len(echo)
    wet = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo / np.linalg.norm(echo), size), size)
    return layer(sound, wet * amount)


def perform(program, notes, reverb=0):
    """Plays (start, key, seconds, velocity) notes on a sampled instrument, in stereo."""
    channel = 9 if program >= DRUMS else 0
    events = [(0, bytes([0xC0 | channel, program % DRUMS])), (0, bytes([0xB0 | channel, 91, reverb]))]
    for start, pitch, seconds, velocity in notes:
        events += [(start, bytes([0x90 | channel, pitch, velocity])), (start + seconds, bytes([0x80 | channel, pitch, 0]))]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 3, b"\xff\x2f\x00"))

    track, now = b"", 0
    for time, message in events:
        ticks = round(time * 1000) - now
        now += ticks
        track += bytes([0x80 | ticks >> 14, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F]) + message
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        # 500 ticks a beat at the default tempo make a tick a millisecond.
        score.write_bytes(struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track)
        subprocess.run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-O", "float", "-T", "raw", "-F", take,
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55", SOUND_FONT, score],
                       check=True, capture_output=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)


def loudness(sound, window=.1, percentile=100):
    """The level of the loudest stretches in dB, weighted roughly as the ear hears."""
    heard = filtered(np.concatenate([sound, np.zeros_like(sound, shape=(RATE // 2, *sound.shape[1:]))]),
                     lambda f: (1 + .6 / (1 + (1700 / f) ** 2)) / np.sqrt(1 + (90 / f) ** 2))
    energy = np.cumsum((heard ** 2).reshape(len(heard), -1).mean(axis=1))
    size = round(window * RATE)
    return 10 * np.log10(np.percentile((energy[size:] - energy[:-size])[::64] / size, percentile))


def levelled(sound, level, **measure):
    return sound * min(gain(level - loudness(sound, **measure)), gain(PEAK_LIMIT) / np.abs(sound).max())


def trimmed(sound):
    """Cuts the silence off both ends, and fades what is left."""
    audible = np.flatnonzero(np.abs(unit(sound)) > gain(-48))
    sound = sound[audible[0]:audible[-1]]
    return sound * np.interp(np.arange(len(sound)), [0, 24, len(sound) * .8, len(sound)], [0, 1, 1, 0])


def save(name, sound):
    file = SOUNDS / f"{name}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(sound.ndim), "-", "-C", "4", "--comment", "", file],
                   input=sound.astype(np.float32).tobytes(), check=True)
