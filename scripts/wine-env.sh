# shellcheck shell=sh
# wine-env.sh: the Wine environment that every script here runs Windows programs in.
# POSIX sh, so that cmake/wine-run.sh (a /bin/sh script) can source it as well as the bash
# scripts. Sourcing it sets WINE_LOADER and exports WINEDEBUG and WINEDLLOVERRIDES; the
# functions below set WINEPREFIX and the prefix's registry settings.

# The 64-bit loader, called directly: the wine script would warn about the missing 32-bit half.
WINE_LOADER=${WINE_LOADER:-/usr/lib/wine/wine64}
# No debug output, and no Mono or Gecko install prompts.
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG WINEDLLOVERRIDES

# wine_use_prefix DIR
#   Exports WINEPREFIX as DIR's absolute path (Wine refuses a relative one). DIR must exist.
wine_use_prefix() {
    WINEPREFIX=$(cd "$1" && pwd) || return 1
    export WINEPREFIX
}

# wine_settings MANAGED
#   Writes the prefix's registry settings into WINEPREFIX: Managed=MANAGED (Y: a window manager
#   keeps the windows; N: with none, Wine draws the frames itself, so focus works and windows
#   close at once) and no crash dialog (a crashing program then exits instead of hanging).
#   The settings take effect at once, also in a running wineserver. Returns regedit's status.
wine_settings() {
    printf '%s\r\n' REGEDIT4 '' \
        '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' "\"Managed\"=\"$1\"" '' \
        '[HKEY_CURRENT_USER\Software\Wine\WineDbg]' '"ShowCrashDialog"=dword:00000000' '' \
        >"$WINEPREFIX/kavelo-settings.reg" || return 1
    "$WINE_LOADER" regedit /S "Z:$WINEPREFIX/kavelo-settings.reg" </dev/null
}
