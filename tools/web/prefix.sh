#!/usr/bin/env bash
# Builds the libraries of the web build from Debian's source packages with Debian's emscripten, as
# static libraries in one prefix: SDL2, freetype, SDL2_image, SDL2_ttf, SDL2_mixer and nlohmann json.
#
#   tools/web/prefix.sh [PREFIX]        (default build/web-prefix)
#
# The prefix is cached: a stamp records the recipe (this script, the SDL2 check results, the
# compiler and the source versions) and a second run with the same recipe does nothing. Sources are
# downloaded with `apt-get source` into build/web-src. HOG_JOBS sets the parallel jobs (default:
# the number of cores, at most 6).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
PREFIX="$(realpath -m "${1:-$ROOT/build/web-prefix}")"
SRC="$ROOT/build/web-src"
JOBS="${HOG_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}"
SEED="$ROOT/tools/web/sdl2-checks.cmake"
SELF="$ROOT/tools/web/prefix.sh"
PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype nlohmann-json3)
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

log() { echo "web prefix: $*" >&2; }

# Source packages: enable deb-src for the mirrors already in use when apt has none.
have_sources() { apt-get source --download-only --print-uris libsdl2 >/dev/null 2>&1; }
mkdir -p "$SRC"
cd "$SRC"
if ! ls libsdl2_*.dsc >/dev/null 2>&1; then
    if ! have_sources; then
        if [ "$(id -u)" != 0 ]; then
            log "apt has no source packages; add deb-src lines for your mirror, then apt-get update"
            exit 1
        fi
        list=/etc/apt/sources.list.d/hog-web-src.sources
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && [ "$f" != "$list" ] || continue
            sed -n '/^Types:.*\bdeb\b/,/^$/p' "$f" | sed 's/^Types:.*/Types: deb-src/'
            echo
        done > "$list.new"
        if [ -f /etc/apt/sources.list ]; then
            grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /etc/apt/sources.list.d/hog-web-src.list || true
        fi
        mv "$list.new" "$list"
        apt-get update -qq
    fi
    log "downloading sources: ${PACKAGES[*]}"
    apt-get source --download-only "${PACKAGES[@]}" >/dev/null 2>&1 || apt-get source --download-only "${PACKAGES[@]}"
fi

versions="$(ls ./*.dsc | xargs -n1 basename | sort | tr '\n' ' ')"
recipe="$(cat "$SELF" "$SEED" | sha256sum | cut -c1-16) $(emcc --version | head -1) $versions"
if [ -f "$PREFIX/.recipe" ] && [ "$(cat "$PREFIX/.recipe")" = "$recipe" ]; then
    log "up to date: $PREFIX"
    exit 0
fi
rm -rf "$PREFIX" && mkdir -p "$PREFIX/lib/pkgconfig"

# One source tree per package, unpacked from its .orig archive (the Debian patches only touch packaging).
unpack() {  # package -> prints the unpacked directory
    local pkg="$1" archive dir
    archive="$(ls "$SRC"/"${pkg}"_*.orig.tar.* | grep -v -- '-ft2\|\.asc$' | head -1)"
    dir="$SRC/unpacked/$pkg"
    rm -rf "$dir" && mkdir -p "$dir"
    tar -xf "$archive" -C "$dir" --strip-components=1
    echo "$dir"
}

COMMON=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX"
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG"
        -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DCMAKE_FIND_ROOT_PATH="$PREFIX")
build() {  # name source-dir cmake-args...
    local name="$1" dir="$2" start=$SECONDS
    shift 2
    rm -rf "$SRC/build-$name" && mkdir -p "$SRC/build-$name"
    (cd "$SRC/build-$name" &&
        emcmake cmake "$dir" "${COMMON[@]}" "$@" >configure.log 2>&1 &&
        ninja -j "$JOBS" install >build.log 2>&1) ||
        { log "$name failed, see $SRC/build-$name/*.log"; tail -n 20 "$SRC/build-$name"/*.log >&2; exit 1; }
    log "$name built in $((SECONDS - start)) s"
}

# SDL2's configure runs ~160 checks, each an emcc link (minutes on two cores). Their results for this
# emscripten and this SDL2 are in the seed; with another version the checks run as usual.
# HOG_SDL_FULL_CONFIGURE=1 runs them all and writes the seed again.
sdl_dir="$(unpack libsdl2)"
sdl_version_src="$(basename "$(ls "$SRC"/libsdl2_*.orig.tar.* | head -1)" | sed 's/.*_\([0-9.]*\)+.*/\1/')"
sdl_seed=()
if [ -n "${HOG_SDL_FULL_CONFIGURE:-}" ]; then
    log "SDL2: full configure"
elif grep -q "^# emcc $(emcc -dumpversion) SDL2 $sdl_version_src\$" "$SEED"; then
    sdl_seed=(-C "$SEED")
else
    log "no SDL2 check results for this emcc/SDL2: running the full configure"
fi
build sdl2 "$sdl_dir" "${sdl_seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
if [ -n "${HOG_SDL_FULL_CONFIGURE:-}" ]; then
    {
        sed -n '1,2p' "$SEED"
        echo "# emcc $(emcc -dumpversion) SDL2 $sdl_version_src"
        grep -E '^(HAVE_[A-Za-z0-9_]*|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL=' "$SRC/build-sdl2/CMakeCache.txt" |
            sed -E 's/^([^:]*):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
    } > "$SEED.new"
    mv "$SEED.new" "$SEED"
    log "wrote $SEED"
fi
build freetype "$(unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_image "$(unpack libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
build sdl2_ttf "$(unpack libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
build sdl2_mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON
build json "$(unpack nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON

# The static builds of the SDL2 add-ons install no pkg-config files: write them. Each names its
# library by full path, since a plain -lSDL2_mixer makes emcc reach for its own (absent) port.
sdl_version="$(sed -n 's/^Version: //p' "$PREFIX/lib/pkgconfig/sdl2.pc")"
for lib in SDL2_image SDL2_ttf SDL2_mixer; do
    requires="sdl2"
    [ "$lib" = SDL2_ttf ] && requires="sdl2 freetype2"
    cat > "$PREFIX/lib/pkgconfig/$lib.pc" <<PC
prefix=$PREFIX
Name: $lib
Description: $lib (static, emscripten)
Version: $sdl_version
Requires: $requires
Libs: $PREFIX/lib/lib$lib.a
Cflags: -I$PREFIX/include/SDL2
PC
done
echo "$recipe" > "$PREFIX/.recipe"
log "done: $PREFIX"
