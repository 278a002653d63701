#!/usr/bin/env bash
# Runs one test executable under Wine: run-wine.sh BITS EXE RESULTS [NAME]. BITS (32 or 64) chooses
# the build's Wine (loader and prefix, tools/wine-env.sh). Its output goes to a file that is shown
# afterwards: a wine process's output is never piped, since the services wine starts would hold
# the pipe open.
set -u
bits=$1
exe=$2
results=$3
name=$(basename "$exe" .exe)${4:+_$4}  # a fourth argument names a second run of the same tests
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/tools/wine-env.sh"
velmor_wine_env "$bits"
export LC_ALL=${VELMOR_WINE_LOCALE:-el_GR.UTF-8}
mkdir -p "$results"
cd "$results" || exit 1
rm -f "$name.xml"
"$VELMOR_WINE" "$exe" --gtest_output="xml:$name.xml" >"$name.log" 2>&1 </dev/null
rc=$?
cat "$name.log"
exit $rc
