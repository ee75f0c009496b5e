#!/bin/bash
# keyboard_test.sh RUNNER PROGRAM: kavelo.exe driven by real keys on the X display: Alt+? and
# Alt+/ open About, Escape and Enter close it, the menu's letters open Settings > Size, the
# arrows and Enter choose Computer <> Computer in the Type dialog, and Alt+F4 during that play
# ends the program with exit code 0. RUNNER starts a Windows program (the Wine runner).
set -u
runner=$1
program=$2
pid=

fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Runs "$@" every 0.1 s until it succeeds; fails after 10 s.
within_10s() {
    local tries=0
    while [ $tries -lt 100 ]; do
        "$@" && return 0
        sleep 0.1
        tries=$((tries + 1))
    done
    return 1
}

# Prints the program's visible X window named like $1 (an anchored pattern); fails without one.
visible_window() {
    local id
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id"
}

no_visible_window() {
    ! xdotool search --all --onlyvisible --pid "$pid" --name "$1" >/dev/null 2>&1
}

# The program's visible X window named like $1, empty after 10 s; and its going, failed after 10 s.
wait_window() { within_10s visible_window "$1"; }
wait_gone() { within_10s no_visible_window "$1"; }

# Keys go to the focused window: focus $1 first, and again until it holds (another program's
# window may take the focus as it comes up).
keys_to() {
    local window=$1 tries=0
    shift
    while [ "$(xdotool getwindowfocus 2>/dev/null)" != "$window" ]; do
        [ $tries -ge 20 ] && fail "the keyboard focus does not stay on window $window"
        xdotool windowfocus --sync "$window" 2>/dev/null
        sleep 0.05
        tries=$((tries + 1))
    done
    xdotool key --delay 60 "$@"
}

# The program's exit code once it has ended; fails after 15 s.
exit_code_of_program() {
    local tries=0
    while kill -0 "$pid" 2>/dev/null; do
        [ $tries -ge 150 ] && fail "the program still runs 15 s after it was closed"
        sleep 0.1
        tries=$((tries + 1))
    done
    wait "$pid"
}

"$runner" "$program" </dev/null >/dev/null 2>&1 &
pid=$!
main=$(wait_window '^Kavelo$') || fail "no main window"
sleep 0.3 # the start-up's WM_SIZE and first paint

for accelerator in alt+question alt+slash; do
    keys_to "$main" "$accelerator"
    about=$(wait_window '^About$') || fail "$accelerator opened no About dialog"
    if [ "$accelerator" = alt+question ]; then
        keys_to "$about" Escape
    else
        keys_to "$about" Return
    fi
    wait_gone '^About$' || fail "About stayed open after $accelerator's closing key"
done

# Kavelo > Settings > Size by their letters; Escape cancels.
keys_to "$main" alt+k s s
size=$(wait_window '^Dialog$') || fail "alt+k s s opened no Size dialog"
keys_to "$size" Escape
wait_gone '^Dialog$' || fail "the Size dialog stayed open after Escape"

# Kavelo > Settings > Type (the third item, with no letter of its own); from Human <> Computer
# two steps up (over the group box) reach Computer <> Computer; Enter is OK.
keys_to "$main" alt+k s Down Down Return
type=$(wait_window '^Size$') || fail "the menu opened no Type dialog"
keys_to "$type" Up Up Return
wait_gone '^Size$' || fail "the Type dialog stayed open after Enter"
sleep 0.1
keys_to "$main" alt+F4
exit_code_of_program
code=$?
[ "$code" -eq 0 ] || fail "exit code $code after Alt+F4 during Computer <> Computer play"
echo "PASS"
