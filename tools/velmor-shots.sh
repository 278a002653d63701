#!/usr/bin/env bash
# Screenshots of the dictionary's main window on the sample disc under Wine, one per state:
# empty, a Greek look-up, an English look-up, the search dialog, the back history's menu.
#   tools/velmor-shots.sh [OUTPUT_DIR]    (default build/shots; needs a built target tree)
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"
out=${1:-$build/shots}
mkdir -p "$out"
cmake --build "$build/target" --target velmor_look disc >/dev/null || exit 1
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=${VELMOR_WINE_LOCALE:-el_GR.UTF-8}
display=
for n in $(seq 100 130); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display"
trap 'wineserver -k >/dev/null 2>&1; kill $xvfb >/dev/null 2>&1' EXIT
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
wineserver -p >/dev/null 2>&1
cd "$build/disc" || exit 1
for state in ${VELMOR_SHOTS:-empty greek english search history}; do
  wine "$build/target/tests/velmor_look.exe" "$state" >"$out/$state.log" 2>&1 </dev/null &
  pid=$!
  sleep 4
  import -window root "$out/$state.png"
  kill "$pid" >/dev/null 2>&1
  wait "$pid" 2>/dev/null
  sleep 0.5
done
echo "screenshots in $out"
