#!/usr/bin/env python3
"""Builds Ondrevo's short sounds (resources/Wav/Son0xx.wav).

Every sound is synthesised here from sine tones and filtered noise, so the
files can be rebuilt at will: 16-bit PCM, mono, 22050 Hz, each under 0.6 s.
The output is deterministic (the noise comes from a fixed-seed generator).

Usage: tools/make-sounds.py [output folder]   (default: resources/Wav)
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
MAX_SECONDS = 0.6
PEAK = 0.7  # of full scale, leaves headroom for the system mixer


class Noise:
    """Linear congruential generator: the same noise on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack, decay_rate):
    """Short linear attack, then exponential decay (decay_rate per second)."""
    attack_n = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        a = min(1.0, i / attack_n)
        out.append(a * math.exp(-decay_rate * i / RATE))
    return out


def tone(freq, seconds, attack=0.004, decay=6.0, harmonics=((1, 1.0),)):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(g * math.sin(2 * math.pi * freq * k * t) for k, g in harmonics)
        out.append(s * env[i])
    # A few milliseconds of fade-out so the note never ends on a click.
    fade = min(n, int(0.006 * RATE))
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


def mix(*tracks):
    """Sums tracks given as (start seconds, samples)."""
    length = max(int(start * RATE) + len(samples) for start, samples in tracks)
    out = [0.0] * length
    for start, samples in tracks:
        offset = int(start * RATE)
        for i, s in enumerate(samples):
            out[offset + i] += s
    return out


def band_noise(seconds, seed, low_cut, high_cut_start, high_cut_end, shape):
    """Noise through a one-pole low-pass whose cut-off glides, then a high-pass.

    shape(x) gives the amplitude for x in [0, 1] along the sound.
    """
    n = int(seconds * RATE)
    gen = Noise(seed)
    out = []
    lp = 0.0
    hp_prev_in = 0.0
    hp_prev_out = 0.0
    hp_alpha = 1.0 / (1.0 + 2 * math.pi * low_cut / RATE)
    for i in range(n):
        x = i / n
        cut = high_cut_start + (high_cut_end - high_cut_start) * x
        lp_alpha = 1.0 - math.exp(-2 * math.pi * cut / RATE)
        lp += lp_alpha * (gen.next() - lp)
        hp = hp_alpha * (hp_prev_out + lp - hp_prev_in)
        hp_prev_in, hp_prev_out = lp, hp
        out.append(hp * shape(x))
    return out


def normalise(samples, peak=PEAK):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


# --- The sounds -------------------------------------------------------------

BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
SOFT = ((1, 1.0), (2, 0.15))


def validation_chime():
    """Son002: two bright notes going up (E5, then B5)."""
    return mix((0.0, tone(659.25, 0.30, decay=9.0, harmonics=BELL)),
               (0.09, tone(987.77, 0.34, decay=8.0, harmonics=BELL)))


def erase_swish():
    """Son003: a short breath of noise sweeping down, like a rubber stroke."""
    return band_noise(0.28, seed=3, low_cut=300, high_cut_start=6000, high_cut_end=1200,
                      shape=lambda x: math.sin(math.pi * x) ** 1.5)


def print_panel():
    """Son005: paper-feed rattle, then a soft call note (a question follows)."""
    rattle = band_noise(0.30, seed=5, low_cut=400, high_cut_start=3500, high_cut_end=3500,
                        shape=lambda x: (0.55 + 0.45 * math.sin(2 * math.pi * 28 * x))
                        * min(1.0, 8 * x) * min(1.0, 6 * (1 - x)))
    return mix((0.0, [0.6 * s for s in rattle]),
               (0.26, tone(587.33, 0.28, decay=7.0, harmonics=SOFT)))


def print_direct():
    """Son006: a quick rising arpeggio (C5, E5, G5): printing starts at once."""
    return mix((0.00, tone(523.25, 0.22, decay=10.0, harmonics=SOFT)),
               (0.07, tone(659.25, 0.22, decay=10.0, harmonics=SOFT)),
               (0.14, tone(783.99, 0.30, decay=8.0, harmonics=SOFT)))


def key_click():
    """Son007: a very short, soft tick."""
    click = band_noise(0.025, seed=7, low_cut=1500, high_cut_start=7000, high_cut_end=4000,
                       shape=lambda x: math.exp(-9 * x))
    body = tone(2200.0, 0.025, attack=0.0005, decay=160.0)
    return mix((0.0, click), (0.0, [0.5 * s for s in body]))


def hover_tick(freq):
    """Son008, Son009: a small glassy blip; the two buttons differ in pitch."""
    return tone(freq, 0.07, attack=0.002, decay=45.0, harmonics=((1, 1.0), (3, 0.2)))


def closing_tone():
    """Son010: two calm notes going down (A5, then E5), fading out."""
    return mix((0.0, tone(880.0, 0.30, decay=6.0, harmonics=BELL)),
               (0.14, tone(659.25, 0.40, decay=6.5, harmonics=BELL)))


SOUNDS = {
    "Son002.wav": (validation_chime, PEAK),
    "Son003.wav": (erase_swish, 0.5),
    "Son005.wav": (print_panel, PEAK),
    "Son006.wav": (print_direct, PEAK),
    "Son007.wav": (key_click, 0.35),
    "Son008.wav": (lambda: hover_tick(1318.5), 0.4),
    "Son009.wav": (lambda: hover_tick(1568.0), 0.4),
    "Son010.wav": (closing_tone, PEAK),
}


def write_wav(path, samples):
    if len(samples) >= MAX_SECONDS * RATE:
        raise ValueError(f"{path}: {len(samples) / RATE:.2f} s is too long")
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767))))
                      for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "Wav")
    os.makedirs(target, exist_ok=True)
    for name, (make, peak) in SOUNDS.items():
        samples = normalise(make(), peak)
        write_wav(os.path.join(target, name), samples)
        print(f"{name}: {len(samples) / RATE:.3f} s")


if __name__ == "__main__":
    main()
