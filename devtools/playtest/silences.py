#!/usr/bin/env python3
"""Lists where a `playtest --trace` run leaves a child without a sound: every stretch of more than 8 game seconds in
which no voice or effect sounds and no tune starts, and every gesture that no sound answers within 1.5 s. A tune that
goes on under a stretch does not count, as it tells the child nothing. The loading overlay is left out.

Run it over a trace of a child who looks on before each move, as that is when hints are needed:

    build/release/playtest --dawdle 12 --trace /tmp/whole.trace
    devtools/playtest/silences.py /tmp/whole.trace        # or a folder of traces

It exits with 1 when it lists anything. What waits for a grown-up is left out: the phone's own panels, the stand-in ads,
the rating prompt and the sharing of photos and postcards.
"""
import bisect
import pathlib
import re
import sys

LONGEST_SILENCE = 8.0
LONGEST_WAIT_FOR_AN_ANSWER = 1.5
LOADING = "LoadingPage"
# "Vo/hello (voice, 1.20 s)". Older traces give the name alone.
SOUND = re.compile(r"(\S+)(?: \((voice|effect|music), ([\d.]+) s\))?$")
GESTURE = re.compile(r"(?:tap|drag|scroll|scribble|trace) ")
# A popup's name is the part of a gesture's path that says so.
POPUP = re.compile(r"/(\w*Pop\w*)/")
# What a gesture on these answers was waiting for a grown-up, and needs no sound to call a child back.
FOR_GROWN_UPS = re.compile(r"^tap (\[Device\]/|Canvas/(RateUsPopUp|ReteUsSecondPopUp|PhotoPopUp|MenuPopup)/)")


class Run:
    def __init__(self, path):
        self.path = path
        self.silences = []  # (from, to, screen, what ended it)
        self.unanswered = []  # (time, screen, gesture)

    def report(self):
        lines = []
        for start, end, screen, ending in self.silences:
            lines.append(f"{self.path.name}: {start:8.2f} to {end:8.2f} ({end - start:4.1f} s) silent on {screen}, "
                         f"until {ending}")
        for time, screen, gesture in self.unanswered:
            lines.append(f"{self.path.name}: {time:8.2f} no sound answers on {screen}: {gesture}")
        return lines


def screen_of(scene, gesture):
    popup = POPUP.search(gesture or "")
    return f"{scene} {popup.group(1)}" if popup else scene


def read(path):
    events = []
    for line in path.read_text().splitlines():
        parts = line.split(None, 2)
        if len(parts) < 2:
            continue
        events.append((float(parts[0]), parts[1], parts[2] if len(parts) > 2 else ""))
    return events


def examine(path):
    run = Run(path)
    events = read(path)
    scene, last_gesture = "", ""
    quiet_since = 0.0  # When the last voice or effect ended, or the last tune or scene began.
    sound_starts = [time for time, kind, _ in events if kind == "sound"]

    def close_stretch(now, ending, gesture=""):
        if FOR_GROWN_UPS.match(gesture) or FOR_GROWN_UPS.match(last_gesture):
            return
        if scene != LOADING and now - quiet_since > LONGEST_SILENCE:
            run.silences.append((quiet_since, now, screen_of(scene, last_gesture), ending))

    for time, kind, what in events:
        if kind == "start":
            quiet_since = time
        elif kind == "scene":
            close_stretch(time, f"the scene {what}")
            scene, last_gesture = what, ""
            quiet_since = time
        elif kind == "sound":
            name, sound_kind, seconds = SOUND.match(what).groups()
            close_stretch(time, f"the sound {name}")
            length = float(seconds) if seconds and sound_kind != "music" else 0.0
            quiet_since = max(quiet_since, time + length)
        elif kind == "lifted":
            quiet_since = max(quiet_since, time)
        elif kind == "gesture":
            close_stretch(time, f"the gesture {what}", what)
            last_gesture = what
            quiet_since = max(quiet_since, time)
            answer = bisect.bisect_left(sound_starts, time)
            answered = answer < len(sound_starts) and sound_starts[answer] <= time + LONGEST_WAIT_FOR_AN_ANSWER
            if GESTURE.match(what) and not answered:
                run.unanswered.append((time, screen_of(scene, what), what))
    return run


def main(args):
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    paths = []
    for arg in map(pathlib.Path, args):
        paths += sorted(arg.glob("*.trace")) if arg.is_dir() else [arg]
    lines = [line for path in paths for line in examine(path).report()]
    print("\n".join(lines) if lines else f"no silence in {len(paths)} traces")
    return 1 if lines else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
