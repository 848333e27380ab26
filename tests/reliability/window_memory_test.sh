#!/usr/bin/env bash
# The window's memory does not follow its size: on an 8000 x 6000 screen, the window made that
# large holds no more than the display's own two buffers of that size (the picture drawn and the
# one shown) beyond what it held at the start, and made small again it holds what it held then;
# drawn as the program chooses and through the renderer's textures alike.
# Resident memory is read from /proc; under a sanitizer it is the sanitizer's, so the test skips.
# Usage: window_memory_test.sh PENDULUMS
set -u
bin=$1
if ldd "$bin" 2>/dev/null | grep -q -e libasan -e libtsan -e libmsan; then
  echo "SKIPPED: a sanitizer's allocator holds what the program frees"
  exit 0
fi
TITLE="The Upturned Tower of Pendulums"
work=$(mktemp -d)
xvfb="" wm="" app=""
trap 'for p in $app $wm $xvfb; do kill -KILL $p 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
}
# shellcheck source=tests/support/wait_for.sh
. "$(dirname "$0")/../support/wait_for.sh"
resident_mb() { awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$app/status"; }

Xvfb -displayfd 3 -screen 0 8000x6000x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb=$!
wait_for 10 grep -q '[0-9]' "$work/display" || { echo "FAILED: no Xvfb" >&2; exit 1; }
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wait_for 10 sh -c "xprop -root _OB_THEME | grep -q ' = '" || { echo "FAILED: no openbox" >&2; exit 1; }
# resize W H: the window at that size, drawn at it for a second.
resize() {
  xdotool windowsize "$wid" "$1" "$2"
  wait_for 10 sh -c "xdotool getwindowgeometry $wid | grep -q 'Geometry: $1x$2'" ||
    fail "$path: the window did not become $1 x $2"
  sleep 1.5
}

# Both ways of drawing: as the program chooses here, and through the renderer's textures.
for path in chosen accelerated; do
  if [ $path = chosen ]; then
    env -u PENDULUMS_PRESENT "$bin" --window 2>"$work/err" &
  else
    PENDULUMS_PRESENT=$path "$bin" --window 2>"$work/err" &
  fi
  app=$!
  wait_for 40 xdotool search --onlyvisible --name "$TITLE" || { echo "FAILED: no window" >&2; exit 1; }
  wid=$(xdotool search --onlyvisible --name "$TITLE" | head -1)
  resize 800 600
  small=$(resident_mb)
  resize 8000 6000
  large=$(resident_mb)
  resize 800 600
  again=$(resident_mb)
  echo "$path: resident ${small} MB at 800 x 600, ${large} MB at 8000 x 6000, ${again} MB at 800 x 600 again"

  buffers=$((2 * 8000 * 6000 * 4 / 1048576))
  [ $((large - small)) -le $((buffers + 64)) ] ||
    fail "$path: at 8000 x 6000 the window grew by $((large - small)) MB, more than its ${buffers} MB of buffers and 64 MB"
  [ $((again - small)) -le 64 ] ||
    fail "$path: made small again the window holds $((again - small)) MB more than before"
  kill -TERM $app
  wait $app
  rc=$?
  app=""
  [ $rc -eq 0 ] || fail "$path: status $rc at the end"
done
exit $status
