#!/usr/bin/env bash
# install-deps.sh: installs with apt-get whatever the build and the tests need and this machine
# lacks. Quiet when everything is there; one line on failure, with the log's name.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
log_dir="$here/build"
mkdir -p "$log_dir"
log="$log_dir/install.log"

packages=(
    cmake make g++ googletest python3
    g++-mingw-w64-x86-64-posix
    wine wine64 fonts-wine
    xvfb xdotool imagemagick x11-utils
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "error: apt-get not found; install these packages by hand: ${missing[*]}" >&2
    exit 1
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo=(sudo)
    else
        echo "error: installing ${missing[*]} needs root (no sudo found)" >&2
        exit 1
    fi
fi

echo "installing: ${missing[*]} (log: $log)"
{
    "${sudo[@]}" apt-get update &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y \
            "${missing[@]}"
} >"$log" 2>&1 || {
    echo "error: could not install ${missing[*]}; see $log" >&2
    exit 1
}
exit 0
