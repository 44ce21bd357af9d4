#!/usr/bin/env bash
# Redraws the shipped pictures in data/ with the suite's picture generator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
cmake --build "$root/build" --target make_pictures
if [ -n "${DISPLAY:-}" ]; then
  "$root/build/bin/make_pictures" "$root/data"
else
  xvfb-run -a "$root/build/bin/make_pictures" "$root/data"
fi
