#!/usr/bin/env bash
# Installs what the web build and its tests need: Debian's emscripten (with node's acorn for its
# optimiser) and pngquant for the build; with "test" also Debian's chromium and playwright-core from
# npm (into build/web-tools, never a browser download).
#   tools/web/deps.sh [test]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
PKGS=(emscripten node-acorn pngquant python3 cmake ninja-build fonts-dejavu-core)
[ "${1:-}" = test ] && PKGS+=(chromium)
missing=()
for p in "${PKGS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" = 0 ]; then
        echo "Installing: ${missing[*]}" >&2
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Run:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
fi
if [ "${1:-}" = test ] && [ ! -d "$ROOT/build/web-tools/node_modules/playwright-core" ]; then
    mkdir -p "$ROOT/build/web-tools"
    echo "Installing playwright-core into build/web-tools" >&2
    (cd "$ROOT/build/web-tools" && [ -f package.json ] || echo '{"private": true}' > package.json)
    # playwright-core carries no browser and downloads none; the tests drive Debian's chromium.
    npm install --prefix "$ROOT/build/web-tools" --no-audit --no-fund --silent playwright-core@1 >&2
fi
