#!/usr/bin/env bash
# The layout check on a small layout with known faults: the art generator draws the fixture's
# pictures, then rescheck must fail and report exactly the expected problems.
# expect_looks.sh ARTGEN RESCHECK FIXTURE EXPECTED
set -u
art=$(mktemp -d)
trap 'rm -rf "$art"' EXIT
"$1" "$3/art" "$art" > /dev/null || { echo "artgen failed on $3/art"; exit 1; }
out=$("$2" "$3" "$art")
status=$?
if [ $status -ne 1 ]; then echo "rescheck exited $status, expected 1"; echo "$out"; exit 1; fi
diff <(echo "$out") "$4" || { echo "rescheck reported other problems than expected"; exit 1; }
echo "rescheck reported the $(grep -c . "$4") expected lines"
