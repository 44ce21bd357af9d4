#!/usr/bin/env bash
# Writes each target's seed corpus afresh into fuzz/corpus/<target> with the
# seed programs of the sanitizer build (scripts/sanitize.sh builds them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build-asan/bin"
for seeds in "$bin"/seeds_*; do
  name=${seeds##*/seeds_}
  rm -rf "$root/fuzz/corpus/$name"
  "$seeds" "$root/fuzz/corpus/$name"
  echo "$name: $(ls "$root/fuzz/corpus/$name" | wc -l) seeds"
done
