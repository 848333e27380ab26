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
# drawn_at_size: the title screen fills the window as it is now (4:3, so no bars): the surround
# near the bottom-right corner is light blue, where the window's new part was black before, and
# the viewport near its own corner black, where the picture at the old size had the surround.
drawn_at_size() {
  local x y w h
  read -r x y w h <<<"$(xwininfo -id "$wid" |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
         /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')"
  # Raster pixels (560, 300) and (620, 340), at their centres.
  local x0=$((x + 1121 * w / 1280)) y0=$((y + 601 * h / 700))
  local x1=$((x + 1241 * w / 1280)) y1=$((y + 681 * h / 700))
  local colours
  colours=$(import -window root -crop "$((x1 - x0 + 1))x$((y1 - y0 + 1))+$x0+$y0" +repage -depth 8 \
    -format "%[hex:p{0,0}] %[hex:p{$((x1 - x0)),$((y1 - y0))}]" info:) || return 1
  [ "$colours" = "000000 5555FF" ]
}
# settled: resident memory the same, to the MB, over half a second.
settled() {
  local first now
  first=$(resident_mb)
  for _ in 1 2 3 4 5; do
    sleep 0.1
    now=$(resident_mb)
    [ "$now" = "$first" ] || return 1
  done
}
# resize W H: the window at that size, drawn at it, and its memory settled there.
resize() {
  xdotool windowsize "$wid" "$1" "$2"
  wait_for 10 sh -c "xdotool getwindowgeometry $wid | grep -q 'Geometry: $1x$2'" ||
    fail "$path: the window did not become $1 x $2"
  wait_for 40 drawn_at_size || fail "$path: the picture was not drawn at $1 x $2"
  wait_for 10 settled || fail "$path: resident memory did not settle at $1 x $2"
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
