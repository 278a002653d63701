#!/usr/bin/env bash
# Screenshots of the dictionary's main window on the sample disc under Wine, one per state:
# empty, a Greek look-up, an English look-up, the search dialog, the back history's menu, quick
# translation on with a word copied, the full-text prompt and its hits (and on request:
# VELMOR_SHOTS="raised about abbreviations abbreviations-max", the user's entries with
# "usermenu editor editor-update editor-user editor-supplement user-english user-greek
# supplement-english supplement-greek").
#   tools/velmor-shots.sh [OUTPUT_DIR]    (default build/shots; needs a built target tree)
# The 32-bit build where this machine runs 32-bit programs, else the 64-bit one
# (VELMOR_WINE_BITS=64 chooses the 64-bit one).
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"
out=${1:-$build/shots}
mkdir -p "$out"
. "$top/tools/wine-env.sh"
bits=$(velmor_preferred_bits)
target=$(velmor_target_dir "$bits")
cmake --build "$target" --target velmor_look disc >/dev/null || exit 1
echo "screenshots of the $(velmor_build_name "$bits") build, under $bits-bit Wine"
velmor_wine_env "$bits"
export LC_ALL=${VELMOR_WINE_LOCALE:-el_GR.UTF-8}
velmor_start_xvfb /dev/null || { echo "no virtual display"; exit 1; }
trap '"$WINESERVER" -k >/dev/null 2>&1; kill $velmor_xvfb_pid >/dev/null 2>&1' EXIT
"$WINESERVER" -p >/dev/null 2>&1
cd "$(velmor_disc_dir "$bits")" || exit 1
for state in ${VELMOR_SHOTS:-empty greek english search history quick prompt fulltext}; do
  "$VELMOR_WINE" "$target/tests/velmor_look.exe" "$state" >"$out/$state.log" 2>&1 </dev/null &
  pid=$!
  sleep 4
  import -window root "$out/$state.png"
  kill "$pid" >/dev/null 2>&1
  wait "$pid" 2>/dev/null
  sleep 0.5
done
echo "screenshots in $out"
