#!/usr/bin/env bash
# The command line's contract: usage, bad arguments, frames and screenshots, content validation.
set -u
hog=$(realpath "$1"); src=$(realpath "$2")
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

"$hog" --help >"$tmp/help" || fail "--help should exit 0"
for opt in --headless --frames --size --screenshot --data-dir --seed --content --events --autoplay --validate-content --ads --bot-shop; do
    grep -q -- "$opt" "$tmp/help" || fail "--help does not list $opt"
done

# Bad values, conflicting and repeated flags, and a level that is not there: exit 2 before anything runs
# (no data folder is made).
for bad in "--frames" "--frames x" "--size 10" "--size 0x100" "--size 16x16" "--size 319x480" "--seed -1" \
           "--whatever" "--autoplay -2" "--ads never" "--frames 3 --frames 4" "--demo ui --autoplay 1" \
           "--level levels/t0_l0.json --demo camera" "--validate-content --autoplay 1" \
           "--frames 0 --screenshot $tmp/x.png" "--level levels/none.json" "--level ../content/themes.json" \
           "--content $tmp/no-such-folder" "--bot-shop"; do
    # shellcheck disable=SC2086
    "$hog" --headless --data-dir "$tmp/untouched" $bad >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ "$rc" = 2 ] || fail "'$bad' should exit 2, got $rc"
    head -n1 "$tmp/err" | grep -q '^hog: ' || fail "'$bad' should print a one-line error first"
    grep -q 'usage:' "$tmp/err" || fail "'$bad' should print the usage"
    [ -e "$tmp/untouched" ] && fail "'$bad' made the data folder"
done

# Outputs that cannot be written: exit 1 at once with one line naming the path; no folder is made.
mkfifo "$tmp/fifo"
for bad in "--screenshot $tmp/missing/dir/x.png" "--screenshot /dev/full" "--events /dev/full" \
           "--events $tmp/fifo" "--data-dir /dev/null" "--data-dir /etc/passwd/x"; do
    data=(--data-dir "$tmp/data-out"); [[ $bad == --data-dir* ]] && data=()
    # shellcheck disable=SC2086
    timeout 60 "$hog" --headless --frames 3 "${data[@]}" $bad >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ "$rc" = 1 ] || fail "'$bad' should exit 1, got $rc"
    path=${bad#* }
    grep -q "^hog: .*$path" "$tmp/err" || fail "'$bad' should say why in one line naming $path: $(cat "$tmp/err")"
    [ "$(grep -c '^hog: ' "$tmp/err")" = 1 ] || fail "'$bad' should say it once"
done
[ -e "$tmp/missing" ] && fail "--screenshot made the folders it was given"

# The bot's levels and the frame count: the first limit reached ends the run, and a short run says so.
"$hog" --headless --autoplay 1 --frames 1 --data-dir "$tmp/short" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" = 1 ] || fail "--autoplay 1 --frames 1 should exit 1, got $rc"
grep -q '^hog: --frames 1 ran out before the bot completed 1 level' "$tmp/err" || fail "no reason for the short run"

# Without a display the window cannot open: one line, exit 1, and the first level is not used up.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= "$hog" --frames 3 --data-dir "$tmp/nodisplay" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" = 1 ] || fail "without a display hog should exit 1, got $rc"
grep -q '^hog: no display found.*--headless.*xvfb-run' "$tmp/err" || fail "no one-line reason without a display: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/err")" = 1 ] || fail "without a display hog should print one line, got: $(cat "$tmp/err")"
[ -e "$tmp/nodisplay/Prog" ] && fail "without a display the save was touched"

"$hog" --headless --frames 3 --data-dir "$tmp/data" --screenshot "$tmp/shot.png" || fail "headless frames+screenshot"
[ -s "$tmp/shot.png" ] || fail "no screenshot written"
head -c 8 "$tmp/shot.png" | od -An -c | grep -q 'P   N   G' || fail "screenshot is not a PNG"

"$hog" --validate-content --content "$src/content" >"$tmp/v" || { cat "$tmp/v"; fail "shipped content does not validate"; }

cp -r "$src/content" "$tmp/bad"
python3 - "$tmp/bad" <<'PY'
import json, sys, os
d = sys.argv[1]
themes = json.load(open(os.path.join(d, "themes.json")))
first = themes["themes"][0]["levels"][0]
level = json.load(open(os.path.join(d, first)))
level["objects"][0]["picture"] = "no_such_picture"
level["surprise"] = 1
json.dump(level, open(os.path.join(d, first), "w"))
PY
"$hog" --validate-content --content "$tmp/bad" >"$tmp/v" 2>/dev/null; rc=$?
[ "$rc" = 3 ] || fail "broken content should exit 3, got $rc"
grep -q 'objects\[0\].picture' "$tmp/v" || fail "validator does not name the picture field"
grep -q 'surprise' "$tmp/v" || fail "validator does not name the unknown field"
"$hog" --headless --frames 5 --content "$tmp/bad" --data-dir "$tmp/data2" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" = 3 ] || fail "the game should refuse broken content with exit 3, got $rc"
# Relative directories work from any working directory (pictures resolve once, not twice).
mkdir -p "$tmp/cwd" && cp -r "$src/content" "$tmp/cwd/mycontent"
(cd "$tmp/cwd" && "$hog" --headless --frames 5 --content mycontent --data-dir rel-data --level levels/t0_l0.json \
    --events events.jsonl >/dev/null 2>&1) || fail "relative --content and --data-dir"
grep -q '"event":"error"' "$tmp/cwd/events.jsonl" && fail "errors with a relative --content: $(grep error "$tmp/cwd/events.jsonl" | head -2)"
[ -f "$tmp/cwd/rel-data/Prog/SData.json" ] || fail "no save in the relative data directory"
echo "command line: ok"
