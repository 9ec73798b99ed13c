#!/usr/bin/env bash
# Pictures of the game for docs/: the menu, a level at the start, mid-game and the win window, at two
# phone sizes; and the third level of every theme mid-game at 1080x2340 (JPEG, taken when the bot
# has played 45 % of the frames it needs for the level). Usage: tools/screenshots.sh [path to hog]
# (default: the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
hog="${1:-build/release/hog}"
out=docs/images/game
mkdir -p "$out"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
for size in 720x1280 1080x2340; do
    # A player who has finished three levels: the menu shows the second theme open.
    "$hog" --headless --autoplay 3 --seed 3 --size "$size" --data-dir "$tmp/$size" >/dev/null 2>&1
    "$hog" --headless --frames 90 --size "$size" --data-dir "$tmp/$size" --screenshot "$out/menu-$size.png" >/dev/null 2>&1
    "$hog" --headless --frames 60 --size "$size" --data-dir "$tmp/start$size" --level levels/t0_l1.json \
        --screenshot "$out/level-start-$size.png" >/dev/null 2>&1
    "$hog" --headless --frames 466 --autoplay 1 --seed 5 --size "$size" --data-dir "$tmp/mid$size" \
        --level levels/t1_l0.json --screenshot "$out/level-mid-$size.png" >/dev/null 2>&1 || true
    "$hog" --headless --autoplay 1 --seed 5 --size "$size" --data-dir "$tmp/win$size" --level levels/t2_l0.json \
        --screenshot "$out/win-window-$size.png" >/dev/null 2>&1
done
themes=$(python3 -c "import json; print(len(json.load(open('content/themes.json'))['themes']))")
for t in $(seq 0 $((themes - 1))); do
    level=levels/t${t}_l2.json
    "$hog" --headless --size 1080x2340 --level "$level" --autoplay 1 --seed 5 --data-dir "$tmp/full$t" \
        --events "$tmp/full$t.events" >/dev/null 2>&1
    end=$(sed -n 's/.*"frame":\([0-9]*\),"event":"level_completed".*/\1/p' "$tmp/full$t.events")
    "$hog" --headless --size 1080x2340 --level "$level" --autoplay 1 --seed 5 --frames $((end * 45 / 100)) \
        --data-dir "$tmp/mid$t" --screenshot "$tmp/theme$t.png" >/dev/null 2>&1 || true
    /usr/bin/python3 -c "import sys; from PIL import Image; Image.open(sys.argv[1]).convert('RGB').save(sys.argv[2], quality=85)" \
        "$tmp/theme$t.png" "$out/theme$t-mid-1080x2340.jpg"
done
ls -1 "$out"
