#!/usr/bin/env bash
# The command line's contract: usage, bad arguments, frames and screenshots, content validation.
set -u
hog=$(realpath "$1"); src=$(realpath "$2")
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

"$hog" --help >"$tmp/help" || fail "--help should exit 0"
for opt in --headless --frames --size --screenshot --data-dir --seed --content --events --autoplay --validate-content --ads; do
    grep -q -- "$opt" "$tmp/help" || fail "--help does not list $opt"
done

for bad in "--frames" "--frames x" "--size 10" "--size 0x100" "--seed -1" "--whatever" "--autoplay -2" "--ads never"; do
    # shellcheck disable=SC2086
    "$hog" $bad >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ "$rc" = 2 ] || fail "'$bad' should exit 2, got $rc"
    head -n1 "$tmp/err" | grep -q '^hog: ' || fail "'$bad' should print a one-line error first"
    grep -q 'usage:' "$tmp/err" || fail "'$bad' should print the usage"
done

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
