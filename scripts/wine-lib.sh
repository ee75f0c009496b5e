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

# The 64-bit loader; the wine script would warn about the missing 32-bit half.
WINE_LOADER=${WINE_LOADER:-/usr/lib/wine/wine64}
# Set by the functions below; the library works in scripts that use "set -u".
WINE_XVFB_PID=${WINE_XVFB_PID:-}
WINE_KEEPER_PID=${WINE_KEEPER_PID:-}

# wine_start_xvfb DIR
#   Starts a private Xvfb (1280x1024, depth 24: depth 16 would change the colours that tests
#   read back) on a free display chosen by the server itself, and exports DISPLAY for it.
#   Writes DIR/xvfb.log and DIR/display; DIR must exist. Sets WINE_XVFB_PID. Returns 1 when the
#   server has not come up within 10 seconds.
wine_start_xvfb() {
    local dir=$1 tries=0
    : >"$dir/display"
    Xvfb -displayfd 6 -screen 0 1280x1024x24 -nolisten tcp 6>"$dir/display" \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    WINE_XVFB_PID=$!
    until [ -s "$dir/display" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$WINE_XVFB_PID" 2>/dev/null; then
            echo "wine-lib: Xvfb did not start (see $dir/xvfb.log)" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$dir/display")
    export DISPLAY
}

# wine_make_prefix DIR
#   Makes a fresh 64-bit Wine prefix in DIR (which must not hold one yet) and exports
#   WINEPREFIX, WINEDEBUG=-all and WINEDLLOVERRIDES="mscoree,mshtml=" (no Mono or Gecko
#   prompts). Copies Wine's fonts into the prefix (this Wine does not find them otherwise, which
#   changes the default font and its metrics), lets Wine draw window frames itself with no
#   window manager (Managed=N: focus works and windows close at once) and turns off the crash
#   dialog (a crashing test then exits instead of hanging). Takes 7 to 10 seconds. Works with
#   or without DISPLAY. Returns 1 when wineboot fails.
wine_make_prefix() {
    local prefix=$1
    mkdir -p "$prefix" || return 1
    WINEPREFIX=$(cd "$prefix" && pwd)
    WINEDEBUG=-all
    WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
    "$WINE_LOADER" wineboot -i </dev/null >/dev/null 2>&1 || {
        echo "wine-lib: wineboot failed in $WINEPREFIX" >&2
        return 1
    }
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    printf '%s\r\n' REGEDIT4 '' \
        '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' '' \
        '[HKEY_CURRENT_USER\Software\Wine\WineDbg]' '"ShowCrashDialog"=dword:00000000' '' \
        >"$WINEPREFIX/headless.reg"
    "$WINE_LOADER" regedit /S "Z:$WINEPREFIX/headless.reg" </dev/null >/dev/null 2>&1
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
