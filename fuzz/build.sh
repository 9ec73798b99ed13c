#!/usr/bin/env bash
# Builds the save loader fuzz target with clang and libFuzzer (address and undefined-behaviour
# sanitizers), and optionally runs it:
#   fuzz/build.sh            build build/fuzz/save_loader_fuzz
#   fuzz/build.sh run [SECONDS] [extra libFuzzer flags]   build, then fuzz (default 180 s)
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=${CXX:-clang++}
out=build/fuzz
mkdir -p "$out/corpus"
sources=(fuzz/save_loader_fuzz.cpp game/save/*.cpp engine/core/Log.cpp engine/core/Paths.cpp)
"$CXX" -std=c++20 -g -O1 -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. -DHOG_SOURCE_DIR="\"$PWD\"" \
    "${sources[@]}" -o "$out/save_loader_fuzz"
echo "built $out/save_loader_fuzz"

if [ "${1:-}" = run ]; then
    # Extra flags, e.g. -jobs=4 -workers=4 for four fuzzers at once.
    seconds=${2:-180}
    shift $(( $# >= 2 ? 2 : 1 ))
    # Seeds: the golden save files and a few small records.
    cp tests/game/save/golden/*.json "$out/corpus/" 2>/dev/null || true
    printf '{}' >"$out/corpus/empty_object.json"
    printf '{"LevelData":[null,{"LevelIndex":-1,"LastStageCompleted":9}],"CollectableDatas":["a","a"]}' \
        >"$out/corpus/damaged.json"
    printf '{"BoostersSave":{"BoosterCounts":{"m_Keys":["a","b"],"m_Values":[1]}}}' >"$out/corpus/map.json"
    # Run inside the output folder: libFuzzer writes crash files and job logs to the working directory.
    dict=$PWD/fuzz/save.dict
    cd "$out"
    exec ./save_loader_fuzz corpus -max_total_time="$seconds" -max_len=65536 \
        -dict="$dict" -print_final_stats=1 "$@"
fi
