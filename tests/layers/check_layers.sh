#!/usr/bin/env bash
# The layer rules of docs/architecture.md#layers, read from the includes of the source tree:
#   engine/ never includes the game or the app; game/ never includes a backend, SDL or the app.
# Usage: check_layers.sh ROOT   (prints every break and exits 1 when there is one)
# With --self-test it first plants each kind of break in a scratch tree and makes sure it is caught.
set -u

# Files under $2 of root $1 whose include (or __has_include) names a path matching the regex $3.
breaks() {
    local root=$1 dir=$2 pattern=$3
    [ -d "$root/$dir" ] || return 0
    grep -rnE --include='*.h' --include='*.cpp' \
        "^[[:space:]]*#[[:space:]]*(include|if.*__has_include)[[:space:]]*[(]?[<\"]($pattern)" "$root/$dir" |
        sed "s|^$root/||"
}

check() {
    local root=$1 found=0 out
    out=$(breaks "$root" engine '(game|app)/')
    [ -n "$out" ] && { echo "engine/ includes the game or the app:"; echo "$out"; found=1; }
    out=$(breaks "$root" game 'engine/platform/(headless|sdl)/|SDL|app/')
    [ -n "$out" ] && { echo "game/ includes a backend, SDL or the app:"; echo "$out"; found=1; }
    # Only the SDL backend itself touches SDL inside the engine.
    out=$(breaks "$root" engine 'SDL' | grep -v '^engine/platform/sdl/')
    [ -n "$out" ] && { echo "engine/ outside the SDL backend includes SDL:"; echo "$out"; found=1; }
    return $found
}

if [ "${1:-}" = --self-test ]; then
    shift
    scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT
    plant() {  # a fresh tree holding one file $1 with the line $2; the check must fail on it
        rm -rf "${scratch:?}"/*
        mkdir -p "$scratch/$(dirname "$1")"
        printf '%s\n' "$2" >"$scratch/$1"
        if check "$scratch" >/dev/null; then echo "self-test: '$2' in $1 was not caught"; exit 1; fi
    }
    plant game/bot/Bot.cpp '#include "engine/platform/headless/HeadlessPlatform.h"'
    plant game/scenes/App.cpp '#include "engine/platform/sdl/SdlBackend.h"'
    plant game/x/Y.h '#include <SDL.h>'
    plant game/x/Y.cpp '  #  include "app/CommandLine.h"'
    plant engine/core/Z.cpp '#include "game/level/items/CollectableObject.h"'
    plant engine/ui/W.h '#if __has_include("game/level/panel/PanelBuilder.h")'
    plant engine/render/R.cpp '#include <SDL_image.h>'
    # What the rules allow passes.
    rm -rf "${scratch:?}"/*
    mkdir -p "$scratch/engine/platform/sdl" "$scratch/game/bot"
    echo '#include <SDL.h>' >"$scratch/engine/platform/sdl/S.cpp"
    echo '#include "engine/input/PointerInjector.h"' >"$scratch/game/bot/Bot.cpp"
    check "$scratch" >/dev/null || { echo "self-test: an allowed tree was refused"; exit 1; }
fi

root=$(realpath "${1:?usage: check_layers.sh [--self-test] ROOT}")
check "$root" || exit 1
echo "layers ok"
