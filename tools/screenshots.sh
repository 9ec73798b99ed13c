#!/usr/bin/env bash
# Pictures of the game for docs/: the menu, a level at the start, mid-game and the win window, at two
# phone sizes. Usage: tools/screenshots.sh [path to hog] (default: the release build).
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
ls -1 "$out"
