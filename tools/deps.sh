#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Called by ./play and ./test.
# Says what it does, step by step; waits a while for another package manager to finish; ends with one
# line that says what happened.
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth python3
      python3-pil)
LOCK_WAIT=${HOG_APT_LOCK_WAIT:-300}  # seconds to wait for a package database another program holds

missing=()
for p in "${PKGS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" != 0 ]; then
    echo "deps: missing Debian packages; install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

# Runs apt-get, retrying while another program holds the package database, up to LOCK_WAIT seconds.
apt_step() {
    local waited=0 log rc
    log=$(mktemp)
    while :; do
        set +e
        DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=10 "$@" 2>&1 | tee "$log"
        rc=${PIPESTATUS[0]}
        set -e
        if [ "$rc" = 0 ]; then rm -f "$log"; return 0; fi
        if grep -q -i "could not get lock\|unable to lock\|is another process using it" "$log" &&
           [ "$waited" -lt "$LOCK_WAIT" ]; then
            echo "deps: another program is using the package database; waiting (${waited}s of ${LOCK_WAIT}s)" >&2
            sleep 10
            waited=$((waited + 20))
            continue
        fi
        rm -f "$log"
        return "$rc"
    done
}

echo "deps: ${#missing[@]} package(s) to install: ${missing[*]}" >&2
echo "deps: step 1 of 2: updating the package lists" >&2
if ! apt_step update; then
    echo "deps: FAILED to update the package lists (see apt-get's lines above); nothing was installed" >&2
    exit 1
fi
echo "deps: step 2 of 2: installing ${missing[*]}" >&2
if ! apt_step install -y "${missing[@]}"; then
    echo "deps: FAILED to install the packages (see apt-get's lines above); try: apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "deps: installed ${#missing[@]} package(s); ready" >&2
