#!/usr/bin/env bash
# test-all.sh: installs what is missing, builds everything and runs every test:
#   native game tests, the threading tests again under ThreadSanitizer, and the Windows
#   build's tests (view, program, end to end) under Wine on a virtual X server.
# Ends with one line "N passed, N failed" over all stages; exits non-zero on any failure.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1 # cmake and ctest read CMakePresets.json from the current folder
jobs=$(nproc 2>/dev/null || echo 4)
build="$root/build"
mkdir -p "$build"

"$root/scripts/install-deps.sh" || exit 1

passed=0
failed=0

# Adds the counts of a CTest summary ("..., 2 tests failed out of 40") to the totals.
count_ctest() {
    local log=$1 line total bad
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    if [ -z "$line" ]; then
        failed=$((failed + 1)) # no summary: the stage itself broke
        return
    fi
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*tests passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

# stage NAME PRESET [WRAPPER...]: configures and builds the CMake preset PRESET (in build/PRESET),
# then runs its tests, through WRAPPER when given.
stage() {
    local name=$1 preset=$2 dir=$build/$2
    shift 2
    echo "=== $name"
    if ! cmake --preset "$preset" >"$dir.configure.log" 2>&1; then
        tail -n 30 "$dir.configure.log"
        echo "$name: configure failed (log: $dir.configure.log)"
        failed=$((failed + 1))
        return
    fi
    if ! cmake --build --preset "$preset" -j "$jobs" >"$dir.build.log" 2>&1; then
        grep -E -m 20 'error|Error' "$dir.build.log"
        echo "$name: build failed (log: $dir.build.log)"
        failed=$((failed + 1))
        return
    fi
    "$@" ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$dir.ctest.log"
    count_ctest "$dir.ctest.log"
}

stage "native game tests" native
stage "threading tests under ThreadSanitizer" tsan
stage "Windows build, tests under Wine" win \
    "$root/scripts/wine-session.sh" --keeper "$build/win/tests/win/kavelo_keeper.exe"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
