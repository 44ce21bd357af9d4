#!/usr/bin/env bash
# run.sh in a copy of the tree whose setup, build and launcher are stand-ins:
# the launcher starts in the settings folder, the shipped stelsuit.ini and
# XRG.INI are copied there once, and a user's edits survive the next run.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree" home="$work/home"
mkdir -p "$tree/scripts" "$tree/build/bin" "$tree/data"
cp "$source_root/run.sh" "$tree/"
cp "$source_root/scripts/settings_folder.sh" "$tree/scripts/"
cp "$source_root/data/stelsuit.ini" "$source_root/data/XRG.INI" "$tree/data/"
printf '#!/usr/bin/env bash\n' >"$tree/scripts/setup.sh"
printf '#!/usr/bin/env bash\necho "$@" >"%s/built"\n' "$work" >"$tree/scripts/build.sh"
printf '#!/usr/bin/env bash\npwd >"%s/started-in"\n' "$work" >"$tree/build/bin/stelsuit"
chmod +x "$tree/scripts/"*.sh "$tree/build/bin/stelsuit"
export STELVANE_HOME="$home"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$tree/run.sh"
[ "$(cat "$work/started-in")" = "$home" ] || fail "launcher started in $(cat "$work/started-in")"
[ "$(cat "$work/built")" = "stelvane_programs" ] || fail "built '$(cat "$work/built")'"
cmp -s "$tree/data/stelsuit.ini" "$home/stelsuit.ini" || fail "stelsuit.ini not copied"
cmp -s "$tree/data/XRG.INI" "$home/XRG.INI" || fail "XRG.INI not copied"
[ -d "$home/Sectors" ] || fail "no Sectors folder"

printf 'Book1=mybook --open\n' >>"$home/stelsuit.ini"
printf '; mine\n' >>"$home/XRG.INI"
cp "$home/stelsuit.ini" "$work/edited-suite" && cp "$home/XRG.INI" "$work/edited-xrg"
printf '; a newer shipped copy\n' >>"$tree/data/stelsuit.ini"
"$tree/run.sh"
cmp -s "$work/edited-suite" "$home/stelsuit.ini" || fail "an edited stelsuit.ini was overwritten"
cmp -s "$work/edited-xrg" "$home/XRG.INI" || fail "an edited XRG.INI was overwritten"

# A user's copy under another case of the name is the one kept.
mv "$home/stelsuit.ini" "$home/STELSUIT.INI"
"$tree/run.sh"
[ ! -e "$home/stelsuit.ini" ] || fail "a second stelsuit.ini was copied beside STELSUIT.INI"
echo PASS
