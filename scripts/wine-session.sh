#!/bin/bash
# wine-session.sh [--keeper EXE] CMD [ARGS...]: runs CMD with a private Xvfb and a fresh Wine
# prefix in a temporary folder (DISPLAY, WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES exported),
# then ends Wine and the X server, removes the folder and exits with CMD's exit code.
#
# The keeper program (tests/win's kavelo_keeper.exe) is taken from --keeper, else from the
# environment variable KAVELO_WINE_KEEPER, else from BUILD/tests/win/kavelo_keeper.exe when CMD
# has a "--test-dir BUILD" argument (as ctest does). Without one the session still runs, slower.
# KAVELO_WINE_KEEP_DIR=1 keeps the temporary folder (Xvfb log, prefix) for inspection.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/wine-lib.sh"

keeper=${KAVELO_WINE_KEEPER:-}
if [ "${1:-}" = --keeper ]; then
    keeper=${2:-}
    shift 2 || true
fi
if [ $# -eq 0 ]; then
    echo "usage: wine-session.sh [--keeper EXE] CMD [ARGS...]" >&2
    exit 2
fi
if [ -z "$keeper" ]; then
    previous=
    for arg in "$@"; do
        if [ "$previous" = --test-dir ]; then
            keeper=$arg/tests/win/kavelo_keeper.exe
        fi
        previous=$arg
    done
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/kavelo-wine.XXXXXX")
finish() {
    wine_cleanup
    if [ "${KAVELO_WINE_KEEP_DIR:-0}" = 1 ]; then
        echo "wine-session: kept $dir" >&2
    else
        rm -rf "$dir"
    fi
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wine_start_xvfb "$dir" || exit 125
wine_make_prefix "$dir/prefix" || exit 125
wine_start_server "$keeper"

"$@"
exit $?
