#!/usr/bin/env python3
"""Tells whether two `playtest --trace` files tell the same play: the same steps, voices, sounds and gestures in the same
order. Times are left out, for a fixed wait that becomes a real one may shift them.

Usage: same_play.py BEFORE AFTER   (or two folders of traces with the same names)
"""
import difflib
import pathlib
import re
import sys

# The log's first lines name the run's own folders.
SKIPPED = ("assets in ",)
# A photo is saved in the run's own folder, under the time of day.
PHOTO = re.compile(r"saved \S+/(Pictures/Tavi/\w+/)\d+(-\d+)?\.png")
PHOTO_SEEN = r"saved \1….png"
# A sound's kind and length, which older traces did not give.
SOUND_FACTS = re.compile(r" \((voice|effect|music), [\d.]+ s\)$")


def events(path):
    kept = []
    for line in pathlib.Path(path).read_text().splitlines():
        parts = line.split(None, 2)
        if len(parts) < 2:
            continue
        kind, what = parts[1], parts[2] if len(parts) > 2 else ""
        if (kind == "log" and what.startswith(SKIPPED)) or kind == "lifted":
            continue
        if kind == "sound":
            what = SOUND_FACTS.sub("", what)
        kept.append(f"{kind} {PHOTO.sub(PHOTO_SEEN, what)}")
    return kept


def compare(before, after):
    if not after.exists():
        print(f"missing: {after}")
        return False
    a, b = events(before), events(after)
    if a == b:
        print(f"same: {after} ({len(a)} events)")
        return True
    sys.stdout.writelines(difflib.unified_diff([e + "\n" for e in a], [e + "\n" for e in b], str(before), str(after)))
    return False


def main(args):
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    before, after = map(pathlib.Path, args)
    if before.is_dir():
        pairs = [(t, after / t.name) for t in sorted(before.glob("*.trace"))]
    else:
        pairs = [(before, after)]
    same = [compare(a, b) for a, b in pairs]
    return 0 if all(same) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
