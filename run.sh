#!/usr/bin/env bash
# Installs what is needed, builds the suite, puts the shipped settings into the
# settings folder (never over a user's copy) and starts the launcher in the
# folder that holds its stelsuit.ini.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

home="${STELVANE_HOME:-${XDG_CONFIG_HOME:-$HOME/.config}/stelvane}"
# The shipped XRG.INI keeps sector record files in the settings folder.
mkdir -p "$home" "$home/Sectors"
if ! ls "$home" | grep -qix 'xrg.ini'; then
  cp "$root/data/XRG.INI" "$home/XRG.INI"
fi

cd "$root/build/bin/data"
exec ../stelsuit
