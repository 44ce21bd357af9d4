#!/usr/bin/env bash
# Installs what is needed, builds the programs, puts the shipped settings into
# the settings folder (never over a user's copy) and starts the launcher there,
# in the folder that holds its stelsuit.ini. The launcher finds the programs
# beside itself, then on PATH.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" stelvane_programs
home=$("$root/scripts/settings_folder.sh")
cd "$home"
exec "$root/build/bin/stelsuit"
