#!/usr/bin/env bash
# Configures (once) and builds the suite into build/; incremental after the first run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTELVANE_WERROR=ON
fi
cmake --build "$build" --parallel "$(nproc)"
