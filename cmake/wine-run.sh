#!/bin/sh
# wine-run.sh PROGRAM [ARGS...]: runs a Windows program under 64-bit Wine and exits with its
# exit code. Needs WINEPREFIX (a prefix made beforehand) and DISPLAY (an X server); without
# them Wine would make ~/.wine inside a test or create no windows, so it refuses to start.
if [ -z "$WINEPREFIX" ]; then
    echo "wine-run.sh: WINEPREFIX is not set (run under scripts/wine-session.sh)" >&2
    exit 125
fi
if [ -z "$DISPLAY" ]; then
    echo "wine-run.sh: DISPLAY is not set (run under scripts/wine-session.sh)" >&2
    exit 125
fi
# The loader and the environment that the scripts run Wine with.
. "$(dirname "$0")/../scripts/wine-env.sh" || exit 125
exec "$WINE_LOADER" "$@"
