#!/usr/bin/env bash
# Rebuilds every generated file under content/ (atlas, maps, UI art, sounds, levels, themes
# list, licence notes), checks the levels and draws the levels' contact sheet in docs/.
# Deterministic: the same seed, font, clip art and Pillow give the same files.  Needs
# /usr/bin/python3 with PIL (python3-pil), the font of fonts-noto-color-emoji, the clip art of
# openclipart-svg and rsvg-convert (librsvg2-bin).
#   tools/make_content.sh            seed 1 (the shipped content)
#   SEED=5 tools/make_content.sh     other maps and layouts
set -euo pipefail
cd "$(dirname "$0")/.."
PY=/usr/bin/python3
SEED="${SEED:-1}"
FONT=/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
if ! "$PY" -c 'import PIL' 2>/dev/null || [ ! -f "$FONT" ] || [ ! -d /usr/share/openclipart/svg ] ||
   ! command -v rsvg-convert >/dev/null; then
    echo "make_content: needs python3-pil, fonts-noto-color-emoji, openclipart-svg and librsvg2-bin:" >&2
    echo "  sudo apt-get install -y python3-pil fonts-noto-color-emoji openclipart-svg librsvg2-bin" >&2
    exit 1
fi
"$PY" tools/bake_atlas.py
"$PY" tools/make_maps.py --seed "$SEED"
"$PY" tools/make_ui_art.py
"$PY" tools/make_sounds.py --seed "$SEED"
"$PY" tools/make_levels.py --seed "$SEED"
"$PY" tools/check_levels.py --stats
"$PY" tools/contact_sheet.py
