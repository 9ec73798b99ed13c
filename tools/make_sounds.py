#!/usr/bin/python3
"""Synthesizes the game's short sound effects as 16-bit mono WAV files (no source audio).

Output (content/sounds/):
  pick.wav    a hidden object is found: a bright rising two-note chime
  wrong.wav   a wrong tap: a short low, falling, buzzy thud
  win.wav     level completed: a major arpeggio and chord
  click.wav   a button press: a short soft tick
  coin.wav    a coin is paid: the two-note "ka-ching"
  whoosh.wav  the collect flight / curtain: a soft filtered-noise sweep

Every file is normalised to the same peak (-1 dBFS), starts and ends at silence (short fades)
and is 44.1 kHz.  Deterministic: the noise comes from random.Random(seed).

Usage: /usr/bin/python3 tools/make_sounds.py [--seed N] [--out content/sounds]
"""
import argparse
import math
import os
import random
import struct
import wave

RATE = 44100
PEAK = 10 ** (-1 / 20)       # -1 dBFS


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, amp=1.0, attack=0.004, decay=6.0, harmonics=((1, 1.0),), glide=0.0, wave_shape="sine"):
    """A note with an exponential decay; glide: relative change of pitch over the note."""
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * len(harmonics)
    for i in range(n):
        t = i / RATE
        f = freq * (1 + glide * t / seconds)
        env = min(1.0, t / attack) * math.exp(-decay * t)
        v = 0.0
        for k, (mult, a) in enumerate(harmonics):
            phase[k] += 2 * math.pi * f * mult / RATE
            if wave_shape == "square":
                s = 1.0 if math.sin(phase[k]) >= 0 else -1.0
            elif wave_shape == "tri":
                s = 2 / math.pi * math.asin(math.sin(phase[k]))
            else:
                s = math.sin(phase[k])
            v += a * s
        out.append(amp * env * v)
    return out


def noise(rng, seconds, amp=1.0, decay=30.0, smooth=0.0):
    out, prev = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        x = rng.uniform(-1, 1)
        prev = prev * smooth + x * (1 - smooth)
        out.append(amp * prev * math.exp(-decay * t))
    return out


def mix(*tracks):
    """tracks: (start_seconds, samples) pairs."""
    end = max(int(s * RATE) + len(x) for s, x in tracks)
    out = [0.0] * end
    for s, x in tracks:
        o = int(s * RATE)
        for i, v in enumerate(x):
            out[o + i] += v
    return out


def finish(samples, fade_in=0.002, fade_out=0.02):
    n = len(samples)
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(fi, n)):
        samples[i] *= i / fi
    for i in range(min(fo, n)):
        samples[n - 1 - i] *= i / fo
    peak = max(abs(v) for v in samples) or 1.0
    return [v / peak * PEAK for v in samples]


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))


def pick(rng):
    return mix((0.0, tone(1046.5, 0.18, 0.8, decay=16, harmonics=BELL)),        # C6
               (0.07, tone(1568.0, 0.35, 0.9, decay=9, harmonics=BELL)),        # G6
               (0.0, noise(rng, 0.03, 0.15, decay=120)))


def wrong(rng):
    return mix((0.0, tone(180, 0.26, 0.8, decay=9, harmonics=((1, 1.0), (2, 0.4), (3, 0.25)),
                          glide=-0.35, wave_shape="tri")),
               (0.0, tone(120, 0.22, 0.5, decay=12, glide=-0.3, wave_shape="square",
                          harmonics=((1, 0.3),))),
               (0.0, noise(rng, 0.05, 0.3, decay=60, smooth=0.6)))


def win(rng):
    notes = [523.25, 659.25, 783.99, 1046.5]          # C5 E5 G5 C6
    tracks = [(i * 0.12, tone(f, 0.5, 0.7, decay=5, harmonics=BELL)) for i, f in enumerate(notes)]
    chord = [523.25, 659.25, 783.99, 1046.5, 1318.5]
    tracks += [(0.5, tone(f, 1.1, 0.45, attack=0.01, decay=2.6, harmonics=BELL)) for f in chord]
    tracks.append((0.5, noise(rng, 0.4, 0.06, decay=8, smooth=0.2)))  # a little shimmer
    return mix(*tracks)


def click(rng):
    return mix((0.0, tone(2200, 0.035, 0.6, attack=0.001, decay=140)),
               (0.0, tone(900, 0.05, 0.5, attack=0.001, decay=90)),
               (0.0, noise(rng, 0.012, 0.3, decay=400)))


def coin(rng):
    return mix((0.0, tone(987.77, 0.09, 0.7, attack=0.002, decay=25, harmonics=BELL, wave_shape="sine")),   # B5
               (0.075, tone(1318.5, 0.45, 0.8, attack=0.002, decay=7, harmonics=BELL)),                    # E6
               (0.075, tone(2637.0, 0.3, 0.15, attack=0.002, decay=12)),
               (0.0, noise(rng, 0.02, 0.2, decay=200)))


def whoosh(rng):
    n = int(0.35 * RATE)
    out, lp = [], 0.0
    for i in range(n):
        t = i / n
        env = math.sin(math.pi * t) ** 2
        k = 0.02 + 0.25 * t          # the filter opens: the sound rises
        lp += k * (rng.uniform(-1, 1) - lp)
        out.append(env * lp)
    return out


SOUNDS = {"pick": pick, "wrong": wrong, "win": win, "click": click, "coin": coin, "whoosh": whoosh}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "content", "sounds"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for i, (name, fn) in enumerate(SOUNDS.items()):
        samples = finish(fn(random.Random(args.seed * 100 + i)))
        path = os.path.join(args.out, name + ".wav")
        write(path, samples)
        print(f"make_sounds: {name}.wav {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
