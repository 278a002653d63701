#!/usr/bin/env bash
# Runs one test executable under Wine. Its output goes to a file that is shown afterwards: a wine
# process's output is never piped, since the services wine starts would hold the pipe open.
set -u
exe=$1
results=$2
name=$(basename "$exe" .exe)${3:+_$3}  # a third argument names a second run of the same tests
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$top/build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
export LC_ALL=${VELMOR_WINE_LOCALE:-el_GR.UTF-8}
mkdir -p "$results"
cd "$results" || exit 1
rm -f "$name.xml"
wine "$exe" --gtest_output="xml:$name.xml" >"$name.log" 2>&1 </dev/null
rc=$?
cat "$name.log"
exit $rc
