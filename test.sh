#!/usr/bin/env bash
# Installs what is needed, builds the suite and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/build"
# One display for the whole run: the desktop tests share it.
timeout 1200 xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --parallel "$(nproc)" --timeout 300
# The same tests, without a display, and the fuzz targets' smoke runs, under the sanitizers.
"$root/scripts/sanitize.sh"
