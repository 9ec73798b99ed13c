#!/usr/bin/env bash
# The bot plays every shipped level once, each from a fresh data directory, with no error reported.
set -u
hog=$(realpath "$1"); src=$(realpath "$2")
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
levels=$(python3 -c "import json,sys; print('\n'.join(l for t in json.load(open(sys.argv[1]))['themes'] for l in t['levels']))" "$src/content/themes.json")
[ -n "$levels" ] || { echo "FAIL: no levels listed"; exit 1; }
n=0
for level in $levels; do
    n=$((n + 1))
    "$hog" --headless --level "$level" --autoplay 1 --seed "$n" --events "$tmp/events" --data-dir "$tmp/data$n" \
        --content "$src/content" 2>"$tmp/stderr" || { tail -n 5 "$tmp/stderr"; echo "FAIL: $level: exit $?"; exit 1; }
    if grep -q '"event":"error"' "$tmp/events"; then grep '"event":"error"' "$tmp/events" | head -3; echo "FAIL: $level"; exit 1; fi
    grep -q '"event":"level_completed"' "$tmp/events" || { echo "FAIL: $level was not completed"; exit 1; }
done
echo "every level: $n levels played"
