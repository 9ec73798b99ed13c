#!/usr/bin/env bash
# A bot plays six levels from a fresh data directory through the real touch path: the first start
# goes straight into theme 1's first level, three levels of theme 1, the menu with theme 2 open,
# three levels of theme 2; the save then holds the progress and no error was reported.
set -u
hog=$(realpath "$1"); src=$(realpath "$2")
fail() { echo "FAIL: $*"; [ -f "$tmp/events" ] && tail -n 20 "$tmp/events"; exit 1; }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

"$hog" --headless --autoplay 6 --events - --seed 7 --data-dir "$tmp/data" --content "$src/content" \
    >"$tmp/events" 2>"$tmp/stderr" || { tail -n 20 "$tmp/stderr"; fail "autoplay exited $?"; }

python3 - "$tmp/events" "$tmp/data/Prog/SData.json" <<'PY' || exit 1
import json, sys
events = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
def fail(msg):
    print("FAIL:", msg); sys.exit(1)
for e in events:
    if "frame" not in e or "event" not in e: fail("event without frame/event: %r" % e)
errors = [e for e in events if e["event"] == "error"]
if errors: fail("error events: %r" % errors[:3])
scenes = [e["scene"] for e in events if e["event"] == "scene_loaded"]
if scenes[0] != "Launch" or not scenes[1].startswith("levels/"):
    fail("the first start must go from Launch straight into a level, got %r" % scenes[:3])
done = [e for e in events if e["event"] == "level_completed"]
if [d["theme"] for d in done] != [0, 0, 0, 1, 1, 1]:
    fail("expected three levels of theme 0 then three of theme 1, got %r" % [d["theme"] for d in done])
after_third = [s for e, s in [(e, e.get("scene")) for e in events] if s][:]
menu_index = scenes.index("Menu") if "Menu" in scenes else -1
if menu_index < 0: fail("the menu was never shown")
collected = [e for e in events if e["event"] == "object_collected"]
for c in collected:
    for key in ("id", "kind", "collected", "total"):
        if key not in c: fail("object_collected without %s" % key)
if not any(e["event"] == "analytics" and e.get("name", "").startswith("Level Complete:Theme001 Level001") for e in events):
    fail("no analytics event for the first completed level")
text = open(sys.argv[2], encoding="utf-8", errors="replace").read()
try:
    save = json.loads(text)
except ValueError:
    fail("the debug build writes a plain save file; it did not parse")
if save.get("IsFirstLaunch") is not False: fail("IsFirstLaunch should be false")
indices = [d["LevelIndex"] for d in save["LevelData"][:2]]
if indices != [3, 3]: fail("LevelIndex of themes 1 and 2 should be 3 and 3, got %r" % indices)
print("autoplay: %d events, %d objects collected" % (len(events), len(collected)))
PY
