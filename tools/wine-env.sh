# Sourced by the scripts that run our Windows programs under Wine (./setup, ./test, ./run,
# bench/run, tools/velmor-shots.sh, tests/run-wine.sh). Two builds, each with its own Wine:
#   32: build/target   (i686, the programs the disc carries), prefix build/wine,   disc build/disc
#   64: build/target64 (x86_64),                              prefix build/wine64, disc build/disc64
# The loader of each is named explicitly: Debian's `wine` script takes the 32-bit loader whenever
# wine32 is installed, whether or not this machine can run it.
# Needs $top (the checkout) set by the caller.

velmor_wine_lib=/usr/lib/wine
VELMOR_WINE32_LOADER=${VELMOR_WINE32_LOADER:-$velmor_wine_lib/wine}
VELMOR_WINE64_LOADER=${VELMOR_WINE64_LOADER:-$velmor_wine_lib/wine64}
VELMOR_WINESERVER=${VELMOR_WINESERVER:-$velmor_wine_lib/wineserver64}

# True when this machine starts 32-bit programs: tried by starting one, Wine's own 32-bit loader
# (an i386 program). A kernel without IA-32 emulation refuses it with "Exec format error".
velmor_runs_32bit() {
  "$VELMOR_WINE32_LOADER" --version >/dev/null 2>&1 </dev/null
}

# The builds whose Wine suite runs here, the 64-bit one always.
velmor_wine_builds() {
  if velmor_runs_32bit; then echo "32 64"; else echo "64"; fi
}

# The build for a program a person runs: the 32-bit one, as the disc carries it, where it runs;
# VELMOR_WINE_BITS=64 chooses the other.
velmor_preferred_bits() {
  if [ -n "${VELMOR_WINE_BITS:-}" ]; then echo "$VELMOR_WINE_BITS"
  elif velmor_runs_32bit; then echo 32
  else echo 64; fi
}

velmor_target_dir() { [ "$1" = 64 ] && echo "$top/build/target64" || echo "$top/build/target"; }
velmor_disc_dir() { [ "$1" = 64 ] && echo "$top/build/disc64" || echo "$top/build/disc"; }
velmor_toolchain() { [ "$1" = 64 ] && echo "$top/cmake/mingw-x86_64.cmake" || echo "$top/cmake/mingw-i686.cmake"; }
velmor_prefix_dir() { [ "$1" = 64 ] && echo "$top/build/wine64" || echo "$top/build/wine"; }
velmor_build_name() { [ "$1" = 64 ] && echo "64-bit (x86_64, build/target64)" || echo "32-bit (i686, build/target)"; }

# velmor_wine_env BITS: the environment for running that build's programs. "$VELMOR_WINE" is the
# loader to start them with ("$VELMOR_WINE" prog.exe args).
velmor_wine_env() {
  export WINEPREFIX
  WINEPREFIX=$(velmor_prefix_dir "$1")
  if [ "$1" = 64 ]; then
    export WINEARCH=win64 WINELOADER="$VELMOR_WINE64_LOADER"
  else
    export WINEARCH=win32 WINELOADER="$VELMOR_WINE32_LOADER"
  fi
  export WINESERVER="$VELMOR_WINESERVER"
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko installers, no desktop entries on the host.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
  VELMOR_WINE=$WINELOADER
}

# velmor_start_xvfb LOG: starts a virtual display, exports DISPLAY, sets velmor_xvfb_pid. Xvfb
# picks the free display number itself (-displayfd), so several runs at once never share one.
velmor_start_xvfb() {
  local numfile n
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >"$1" 2>&1 &
  velmor_xvfb_pid=$!
  for _ in $(seq 1 200); do [ -s "$numfile" ] && break; sleep 0.05; done
  n=$(tr -dc 0-9 <"$numfile")
  rm -f "$numfile"
  [ -n "$n" ] || return 1
  export DISPLAY=":$n"
}
