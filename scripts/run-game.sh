#!/usr/bin/env bash
# run-game.sh: installs what is missing, builds the game and starts it under Wine.
#
# With DISPLAY set the game opens there. Without one it runs on a private virtual X server,
# saves a screenshot of its first frame to build/run-game/first-frame.png and waits until the
# game is closed or the command is interrupted. Exits with the game's exit code.
# The Wine prefix, build/wine-prefix, is made on the first run and kept; the tools' output goes
# to build/run-game.log.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
mkdir -p "$build"
log="$build/run-game.log"
: >"$log"

fail() {
    echo "error: $*" >&2
    exit 1
}

"$root/scripts/install-deps.sh" || exit 1

# The test command's preset, so each reuses the other's build (presets are read from the
# current folder: hence the subshell).
echo "building kavelo.exe (log: $log)"
(cd "$root" && cmake --preset win) >>"$log" 2>&1 ||
    fail "configuring the Windows build failed; see $log"
(cd "$root" && cmake --build --preset kavelo -j "$(nproc 2>/dev/null || echo 4)") >>"$log" 2>&1 ||
    fail "building kavelo.exe failed; see $log"
exe="$build/win/src/win/kavelo.exe"
[ -f "$exe" ] || fail "the build made no $exe; see $log"

. "$root/scripts/wine-lib.sh"
session="$build/run-game"
mkdir -p "$session"
game_pid=
finish() {
    trap - EXIT INT TERM
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null
    fi
    wine_cleanup
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -z "${DISPLAY:-}" ]; then
    wine_start_xvfb "$session" 2>>"$log" || fail "the virtual X server did not start; see $session/xvfb.log"
    mode=virtual
else
    xdpyinfo >/dev/null 2>&1 || fail "cannot open the display $DISPLAY"
    mode=desktop
fi

# On the virtual server, with no window manager, Wine draws the frames itself (Managed=N); on a
# desktop the window manager keeps the game's window like any other.
managed=Y
[ "$mode" = virtual ] && managed=N
prefix="$build/wine-prefix"
if [ ! -f "$prefix/.kavelo-ready" ]; then
    rm -rf "$prefix"
    echo "making the Wine prefix $prefix (once, about 10 s)"
    wine_make_prefix "$prefix" "$managed" >>"$log" 2>&1 || fail "making the Wine prefix failed; see $log"
    echo "$managed" >"$prefix/.kavelo-managed"
    : >"$prefix/.kavelo-ready"
fi
wine_use_prefix "$prefix" || fail "cannot enter the Wine prefix $prefix"
if [ "$(cat "$prefix/.kavelo-managed" 2>/dev/null)" != "$managed" ]; then
    wine_settings "$managed" >>"$log" 2>&1
    echo "$managed" >"$prefix/.kavelo-managed"
fi

if [ "$mode" = desktop ]; then
    "$WINE_LOADER" "$exe" </dev/null >>"$log" 2>&1 &
    game_pid=$!
    wait "$game_pid"
    code=$?
    game_pid=
    exit "$code"
fi

"$WINE_LOADER" "$exe" </dev/null >>"$log" 2>&1 &
game_pid=$!

# Succeeds once the main window shows its first picture (the view's background colour inside
# the window, away from the grid and the panels), or the game has ended. The mouse is moved over
# the window first, since Wine puts a drawing on the screen when the program next looks at its
# messages. Leaves the window's id and geometry in window, X, Y, WIDTH and HEIGHT.
first_frame_shown() {
    local pixel
    kill -0 "$game_pid" 2>/dev/null || return 0
    [ -n "$window" ] || window=$(xdotool search --name '^Kavelo$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)"
    [ -n "${WIDTH:-}" ] || return 1
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) 2>/dev/null
    pixel=$(import -window root -crop 1x1+$((X + WIDTH - 10))+$((Y + HEIGHT / 2)) \
        -depth 8 txt:- 2>/dev/null | tail -n 1)
    case $pixel in
    *"(0,0,100)"*) drawn=1 ;;
    *) return 1 ;;
    esac
}

shot="$session/first-frame.png"
window=
drawn=0
poll_until 30 first_frame_shown
if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    code=$?
    game_pid=
    fail "kavelo.exe ended at once with exit code $code; see $log"
fi
if [ -n "$window" ] && [ -n "${WIDTH:-}" ]; then
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot" 2>>"$log"
else
    import -window root "$shot" 2>>"$log"
fi
if [ "$drawn" = 1 ]; then
    echo "Kavelo runs on the virtual display $DISPLAY; first frame: $shot (Ctrl+C ends it)"
else
    echo "Kavelo runs on the virtual display $DISPLAY but drew no board within 30 s; screen: $shot (Ctrl+C ends it)"
fi
wait "$game_pid"
code=$?
game_pid=
exit "$code"
