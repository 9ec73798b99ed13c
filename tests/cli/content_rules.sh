#!/usr/bin/env bash
# The shipped levels keep the level design rules that need the pictures' pixels (tools/check_levels.py),
# and the checker catches each kind of fault in a damaged copy of the first level.
set -u
src=$(realpath "$2")
py=/usr/bin/python3
"$py" -c 'import PIL' 2>/dev/null || { echo "FAIL: needs python3-pil (tools/deps.sh installs it)"; exit 1; }
"$py" "$src/tools/check_levels.py" --content "$src/content" || { echo "FAIL: shipped levels break the rules"; exit 1; }

tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/content/levels"
ln -s "$src/content/art" "$tmp/content/art"
cp "$src/content/themes.json" "$tmp/content/"
cp "$src/content/levels/"*.json "$tmp/content/levels/"
"$py" - "$tmp/content/levels/t0_l0.json" <<'PY'
import json, sys
path = sys.argv[1]
lvl = json.load(open(path))
o0, o1, o2 = lvl["objects"][:3]
top = max(it["order"] for it in lvl["objects"] + lvl["decoys"])
# a decoy drawn right over the first object's centre
lvl["decoys"].append({"picture": lvl["decoys"][0]["picture"], "position": list(o0["position"]), "scale": 1.0,
                      "rotation": 0, "order": top + 1})
o1["scale"] = 0.3                                   # far below the tap target
o2["picture"] = lvl["objects"][-1]["kind"]          # a picture of another kind
lvl["coins"] = [{"id": "t0l0_coin_1", "position": [0, -14.5], "amount": 5},     # under the item panel
                {"id": "t0l0_coin_2", "position": list(o1["position"]), "amount": 0}]
json.dump(lvl, open(path, "w"))
PY
out=$("$py" "$src/tools/check_levels.py" --content "$tmp/content")
rc=$?
[ "$rc" = 1 ] || { echo "FAIL: damaged level accepted (exit $rc)"; exit 1; }
fail=0
while IFS='|' read -r field message; do
    grep -F "levels/t0_l0.json: $field" <<<"$out" | grep -qF "$message" || { echo "FAIL: no '$field ... $message'"; fail=1; }
done <<'EXPECTED'
objects[0].order|is drawn over its centre
objects[1].scale|pt at the closest zoom, 44 wanted
objects[2].picture|is not a picture of its kind
coins[0].position|under the HUD strips
coins[1].amount|at least 1
coins[1].position|within 1.0 units of a hidden object
EXPECTED
[ "$fail" = 0 ] || { echo "$out" | head -20; exit 1; }
echo "content rules: shipped levels pass, damaged copy refused"
