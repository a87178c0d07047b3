# Sourced by the tests of the headless tools: no window and no sound device, `fail` to stop with
# a message, and a work folder `$work`, removed on exit, that holds the temporary folder
# `$TMPDIR` the tools make their own folders in, so that a test sees what a run left behind.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() {
  echo "FAIL: $*"
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"
