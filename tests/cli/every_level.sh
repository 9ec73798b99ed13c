#!/usr/bin/env bash
# The bot plays shipped levels, each from a fresh data directory, with no error reported.
# By default (CI) a fixed sample: the game's first level and each theme's last (hardest) level,
# so every theme and both ends of the difficulty curve are played within a few minutes.
# With --all as the third argument every level is played (about 6 minutes in the sanitizer build):
#   bash tests/cli/every_level.sh build/debug/hog . --all
set -u
hog=$(realpath "$1"); src=$(realpath "$2"); mode="${3:-sample}"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
levels=$(python3 - "$src/content/themes.json" "$mode" <<'EOF'
import json, sys
themes = json.load(open(sys.argv[1]))["themes"]
if sys.argv[2] == "--all":
    picked = [l for t in themes for l in t["levels"]]
else:
    picked = [themes[0]["levels"][0]] + [t["levels"][-1] for t in themes]
print("\n".join(dict.fromkeys(picked)))
EOF
)
[ -n "$levels" ] || { echo "FAIL: no levels listed"; exit 1; }
n=0
for level in $levels; do
    n=$((n + 1))
    "$hog" --headless --level "$level" --autoplay 1 --seed "$n" --events "$tmp/events" --data-dir "$tmp/data$n" \
        --content "$src/content" 2>"$tmp/stderr" || { tail -n 5 "$tmp/stderr"; echo "FAIL: $level: exit $?"; exit 1; }
    if grep -q '"event":"error"' "$tmp/events"; then grep '"event":"error"' "$tmp/events" | head -3; echo "FAIL: $level"; exit 1; fi
    grep -q '"event":"level_completed"' "$tmp/events" || { echo "FAIL: $level was not completed"; exit 1; }
done
echo "every level: $n levels played ($mode)"
