#!/usr/bin/env bash
# Configures (once) and builds the suite into build/; incremental after the
# first run. With target names, builds only those (stelvane_programs: the
# library, the desktop layer and the programs, without tests or benchmarks).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTELVANE_WERROR=ON
fi
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
