#!/usr/bin/env bash
# test-all.sh: installs what is missing, builds everything and runs every test:
#   native game tests, the threading tests again under ThreadSanitizer, and the Windows
#   build's tests (view, program, end to end) under Wine on a virtual X server.
# Ends with one line "N passed, N failed" over all stages; exits non-zero on any failure.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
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

# stage NAME BUILD_DIR CONFIGURE_ARGS... -- CTEST_PREFIX... : configure, build, test.
stage() {
    local name=$1 dir=$2
    shift 2
    local configure=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        configure+=("$1")
        shift
    done
    shift
    echo "=== $name"
    if ! cmake -S "$root" -B "$dir" "${configure[@]}" >"$dir.configure.log" 2>&1; then
        tail -n 30 "$dir.configure.log"
        echo "$name: configure failed (log: $dir.configure.log)"
        failed=$((failed + 1))
        return
    fi
    if ! cmake --build "$dir" -j "$jobs" >"$dir.build.log" 2>&1; then
        grep -E -m 20 'error|Error' "$dir.build.log"
        echo "$name: build failed (log: $dir.build.log)"
        failed=$((failed + 1))
        return
    fi
    "$@" --output-on-failure 2>&1 | tee "$dir.ctest.log"
    count_ctest "$dir.ctest.log"
}

stage "native game tests" "$build/native" -DKAVELO_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -- \
    ctest --test-dir "$build/native" -j "$jobs"

TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    stage "threading tests under ThreadSanitizer" "$build/tsan" -DKAVELO_TESTS=ON -DKAVELO_SANITIZE=thread -- \
    ctest --test-dir "$build/tsan" -L threads -j "$jobs"

stage "Windows build, tests under Wine" "$build/win" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release -DKAVELO_TESTS=ON -- \
    "$root/scripts/wine-session.sh" ctest --test-dir "$build/win" -j 8

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
