#!/usr/bin/env bash
# Puts the shipped XRG.INI and stelsuit.ini into the settings folder, once:
# a copy the user has (in any case of its name) is never overwritten. Prints
# the folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
home="${STELVANE_HOME:-${XDG_CONFIG_HOME:-$HOME/.config}/stelvane}"
# The shipped XRG.INI keeps sector record files in the settings folder.
mkdir -p "$home" "$home/Sectors"
for file in XRG.INI stelsuit.ini; do
  if ! ls "$home" | grep -qix "$file"; then
    cp "$root/data/$file" "$home/$file"
  fi
done
echo "$home"
