#!/usr/bin/env bash
# Builds a fuzz target with clang and libFuzzer (address and undefined-behaviour sanitizers), and
# optionally runs it for as long as asked. The test build runs the same targets for a bounded time
# through its own driver (the fuzz.* tests); this is the longer, on-demand form.
#   fuzz/build.sh [TARGET]                                   build build/fuzz/TARGET (default save_loader_fuzz)
#   fuzz/build.sh [TARGET] run [SECONDS] [libFuzzer flags]  build, then fuzz (default 180 s)
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=${CXX:-clang++}
target=save_loader_fuzz
if [ -f "fuzz/${1:-}.cpp" ]; then target=$1; shift; fi
out=build/fuzz
mkdir -p "$out"
sources=("fuzz/$target.cpp" game/save/*.cpp engine/core/*.cpp)
"$CXX" -std=c++20 -g -O1 -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. -DHOG_SOURCE_DIR="\"$PWD\"" \
    "${sources[@]}" -o "$out/$target"
echo "built $out/$target"

if [ "${1:-}" = run ]; then
    # Extra flags, e.g. -jobs=4 -workers=4 for four fuzzers at once.
    seconds=${2:-180}
    shift $(( $# >= 2 ? 2 : 1 ))
    corpus=$out/${target%_fuzz}_corpus
    mkdir -p "$corpus"
    if [ "$target" = save_loader_fuzz ]; then
        # Seeds: the damaged saves of the corpus script and the golden save files (libFuzzer adds its
        # finds to the same folder).
        python3 fuzz/make_save_corpus.py "$out/save_seeds" >/dev/null
        cp "$out"/save_seeds/* tests/game/save/golden/*.json "$corpus/"
    fi
    # Run inside the output folder: libFuzzer writes crash files and job logs to the working directory.
    dict=$PWD/fuzz/save.dict
    cd "$out"
    exec "./$target" "${corpus#$out/}" -max_total_time="$seconds" -max_len=65536 \
        -dict="$dict" -print_final_stats=1 "$@"
fi
