#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing, then
# configures and builds the suite in ./build. Installing needs root: the
# script runs apt-get itself when run as root, through sudo for a user who
# may use it, and otherwise names the packages and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

wanted=$(sed 's/#.*//' packages.txt | tr -s ' \t\n' ' ')
missing=()
for pkg in $wanted; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -v; then
            as_root=(sudo)
        else
            {
                echo "These Debian packages are missing: ${missing[*]}"
                echo "Installing them needs root, and this user cannot use sudo here."
                echo "Either run this script as root, or have an administrator run:"
                echo "    apt-get install ${missing[*]}"
                echo "then run $0 again."
            } >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
