# wine-lib.sh: shell functions that give a command a private X server and Wine prefix.
# Source it from bash (". scripts/wine-lib.sh"); it runs nothing by itself. A typical user:
#
#   . scripts/wine-lib.sh
#   dir=$(mktemp -d)
#   trap 'wine_cleanup; rm -rf "$dir"' EXIT
#   wine_start_xvfb "$dir" && wine_make_prefix "$dir/prefix" && wine_start_server "$keeper"
#   ctest --test-dir build-win ...     # runs with DISPLAY and WINEPREFIX set
#
# Wine's own processes (wineserver, services, explorer) are started here, outside the command,
# with stdio on /dev/null: a process that inherits a test's stdout makes CTest wait for it.

# The Wine environment (loader, WINEDEBUG, WINEDLLOVERRIDES, registry settings) and the wait.
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
. "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

# Set by the functions below; the library works in scripts that use "set -u".
WINE_XVFB_PID=${WINE_XVFB_PID:-}
WINE_KEEPER_PID=${WINE_KEEPER_PID:-}

# wine_start_xvfb DIR
#   Starts a private Xvfb (1280x1024, depth 24: depth 16 would change the colours that tests
#   read back) on a free display chosen by the server itself, and exports DISPLAY for it.
#   Writes DIR/xvfb.log and DIR/display; DIR must exist. Sets WINE_XVFB_PID. Returns 1 when the
#   server has not come up within 10 seconds.
wine_start_xvfb() {
    local dir=$1
    : >"$dir/display"
    Xvfb -displayfd 6 -screen 0 1280x1024x24 -nolisten tcp 6>"$dir/display" \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    WINE_XVFB_PID=$!
    poll_until 10 wine_xvfb_settled "$dir"
    if [ ! -s "$dir/display" ]; then
        echo "wine-lib: Xvfb did not start (see $dir/xvfb.log)" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$dir/display")
    export DISPLAY
}

# Succeeds once Xvfb has written its display number to DIR/display, or has ended.
wine_xvfb_settled() {
    [ -s "$1/display" ] || ! kill -0 "$WINE_XVFB_PID" 2>/dev/null
}

# wine_make_prefix DIR [MANAGED]
#   Makes a fresh 64-bit Wine prefix in DIR (which must not hold one yet) and exports
#   WINEPREFIX. Copies Wine's fonts into the prefix (this Wine does not find them otherwise, which
#   changes the default font and its metrics) and writes the registry settings (wine_settings)
#   with Managed=MANAGED, N by default: with no window manager Wine draws the window frames
#   itself. Takes 7 to 10 seconds. Works with or without DISPLAY. Returns 1 when wineboot fails.
wine_make_prefix() {
    local prefix=$1 managed=${2:-N}
    mkdir -p "$prefix" && wine_use_prefix "$prefix" || return 1
    "$WINE_LOADER" wineboot -i </dev/null >/dev/null 2>&1 || {
        echo "wine-lib: wineboot failed in $WINEPREFIX" >&2
        return 1
    }
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    wine_settings "$managed" >/dev/null 2>&1
}

# wine_start_server [KEEPER_EXE]
#   Needs WINEPREFIX (wine_make_prefix) and DISPLAY (wine_start_xvfb). Starts a persistent
#   wineserver (wineserver -p) and KEEPER_EXE, a Windows program that holds a hidden window
#   until it is killed, in the background; the keeper brings up Wine's services and desktop
#   once, outside the command, and keeps the desktop from quitting between two GUI programs.
#   Sets WINE_KEEPER_PID. Without KEEPER_EXE (empty, or no such file) it starts neither and
#   returns 1: a persistent server with nothing started outside the command made the first
#   test hang, so the command then runs with an on-demand server (slower, about 2.6 s a test).
wine_start_server() {
    local keeper=$1
    if [ -z "$keeper" ] || [ ! -f "$keeper" ]; then
        echo "wine-lib: no keeper program${keeper:+ at $keeper}; Wine starts on demand" >&2
        return 1
    fi
    wineserver -p </dev/null >/dev/null 2>&1
    "$WINE_LOADER" "$keeper" </dev/null >/dev/null 2>&1 &
    WINE_KEEPER_PID=$!
}

# wine_cleanup
#   Ends the prefix's wineserver with every Wine process of it (keeper included) and the Xvfb
#   that wine_start_xvfb started. Safe from a trap and safe to call twice or after a partial
#   set-up: each step runs only when its part was started. Never "wineserver -w": after -p it
#   does not return. Always returns 0.
wine_cleanup() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k </dev/null >/dev/null 2>&1
    fi
    if [ -n "$WINE_KEEPER_PID" ]; then
        wait "$WINE_KEEPER_PID" 2>/dev/null
        WINE_KEEPER_PID=
    fi
    if [ -n "$WINE_XVFB_PID" ]; then
        kill "$WINE_XVFB_PID" 2>/dev/null
        wait "$WINE_XVFB_PID" 2>/dev/null
        WINE_XVFB_PID=
    fi
    return 0
}
