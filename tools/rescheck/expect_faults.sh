#!/usr/bin/env bash
# rescheck on a folder of broken resources: it must fail and report exactly the expected problems.
set -u
out=$("$1" "$2")
status=$?
if [ $status -ne 1 ]; then echo "rescheck exited $status, expected 1"; echo "$out"; exit 1; fi
diff <(echo "$out") "$3" || { echo "rescheck reported other problems than expected"; exit 1; }
echo "rescheck reported the $(grep -c . "$3") expected lines"
