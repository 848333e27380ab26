# Shared by the end-to-end and soak scripts: an X server of our own, the program in it, and the
# picture read back in raster pixels. Every wait has a deadline; nothing sleeps a fixed time to
# find a phase.
# shellcheck shell=bash

TITLE="The Upturned Tower of Pendulums"
WAIT=${PENDULUMS_E2E_WAIT:-40}  # seconds for any one phase; sanitizer builds start slowly

work=$(mktemp -d "${TMPDIR:-/tmp}/pendulums-e2e.XXXXXX")
# The renderer check's answer is kept in a cache of this run's own, never the user's: the first
# start in a run asks, the later ones remember.
export XDG_CACHE_HOME="$work/cache"
xvfb_pid="" wm_pid="" app_pid="" app_rc="" wid=""

cleanup() {
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  if [ -n "${KEEP_SHOTS:-}" ]; then echo "shots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${app_pid}" ] && [ -s "$work/stderr" ]; then
    echo "--- program's stderr:" >&2
    tail -n 40 "$work/stderr" >&2
  fi
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/pendulums-e2e-failed.png" &&
    echo "last screenshot: ${TMPDIR:-/tmp}/pendulums-e2e-failed.png" >&2
  exit 1
}

now_ms() { date +%s%3N; }

# measure_cpu LABEL SECONDS: whatever is on the screen now, for SECONDS: the share of one core
# of the main thread and of the whole process (every thread, the OpenGL driver's included), from
# utime + stime in /proc, its threads, and its resident memory at the end (and its peak).
cpu_of() { awk '{ print $14 + $15 }' "$1"; }
measure_cpu() {
  local label=$1 seconds=$2 ticks main0 all0 main1 all1 t0 t1
  ticks=$(getconf CLK_TCK)
  main0=$(cpu_of "/proc/$app_pid/task/$app_pid/stat") all0=$(cpu_of "/proc/$app_pid/stat")
  t0=$(now_ms)
  sleep "$seconds"
  main1=$(cpu_of "/proc/$app_pid/task/$app_pid/stat") all1=$(cpu_of "/proc/$app_pid/stat")
  t1=$(now_ms)
  awk -v l="$label" -v m=$((main1 - main0)) -v a=$((all1 - all0)) -v hz="$ticks" \
    -v s=$((t1 - t0)) -v th="$(ls "/proc/$app_pid/task" | wc -l)" \
    -v rss="$(awk '/VmRSS/ { print $2 }' "/proc/$app_pid/status")" \
    -v hwm="$(awk '/VmHWM/ { print $2 }' "/proc/$app_pid/status")" \
    'BEGIN { printf "%-50s process %6.1f %%  main %5.1f %%  %2d threads  resident %4.0f MB (peak %4.0f)\n",
             l, 100 * a / hz / (s / 1000), 100 * m / hz / (s / 1000), th, rss / 1024, hwm / 1024 }'
}

# Xvfb at 24-bit colour on a display number it picks itself, so parallel tests never collide.
start_x() {
  local size=${1:-1280x1024}
  unset WAYLAND_DISPLAY
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  local deadline=$(($(now_ms) + 10000))
  while ! grep -q '[0-9]' "$work/display"; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    [ "$(now_ms)" -lt "$deadline" ] || fail "Xvfb gave no display number"
    sleep 0.05
  done
  export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
  screen_w=${size%x*} screen_h=${size#*x}
}

# Openbox names itself on the root window before it has loaded its theme, and a window mapped in
# between is never managed: that takes long where the font caches are stale (a fresh install),
# so wait for the theme's name too, which it sets after loading it.
start_wm() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  local deadline=$(($(now_ms) + 10000))
  until wmctrl -m >/dev/null 2>&1 && xprop -root _OB_THEME 2>/dev/null | grep -q ' = '; do
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
    [ "$(now_ms)" -lt "$deadline" ] || fail "openbox did not start"
    sleep 0.05
  done
}

# Under AddressSanitizer, the leak check runs after Mesa's driver has been unloaded, so its
# frames would have no module name for the suppressions to match: keep it loaded from the start
# (the sanitizer's runtime must come first).
preload_for_leak_check() {
  local asan dri
  asan=$(ldd "$BIN" 2>/dev/null | awk '/libasan/ { print $3 }')
  [ -n "$asan" ] || return 0
  for dri in /usr/lib/*/dri/swrast_dri.so; do
    [ -e "$dri" ] && echo "$asan $dri" && return 0
  done
}

APP_ARGS=()  # the program's command line
start_app() {
  local preload
  preload=$(preload_for_leak_check)
  env ${preload:+LD_PRELOAD="$preload"} "$BIN" "${APP_ARGS[@]}" 2>"$work/stderr" &
  app_pid=$!
  local deadline=$(($(now_ms) + WAIT * 1000))
  wid=""
  while [ -z "$wid" ]; do
    app_alive || fail "the program ended before its window appeared"
    [ "$(now_ms)" -lt "$deadline" ] || fail "no window titled '$TITLE'"
    find_window || sleep 0.05
  done
}

# The program's window that is on the screen now.
find_window() {
  wid=$(xdotool search --onlyvisible --name "^${TITLE}\$" 2>/dev/null | tail -n 1)
  [ -n "$wid" ]
}

# Alive and not yet a zombie.
app_alive() {
  local state
  state=$(awk '{ print $3 }' "/proc/$app_pid/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# Waits for the program to end and checks its status and that nothing of it is left.
expect_exit() {
  local want=$1 deadline=$(($(now_ms) + WAIT * 1000))
  while app_alive; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "the program did not end"
    sleep 0.05
  done
  wait "$app_pid"
  app_rc=$?
  [ "$app_rc" -eq "$want" ] || fail "exit status $app_rc, expected $want"
  [ ! -e "/proc/$app_pid" ] || fail "process $app_pid is left behind"
  pgrep -P "$app_pid" >/dev/null && fail "children of $app_pid are left behind"
  if grep -E 'ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:' "$work/stderr" >&2; then
    fail "sanitizer report"
  fi
  app_pid=""
}

# The window's place on the screen, then the 4:3 area the program draws the raster into: the
# same rule as the host's letterbox.
window_area() {
  local geometry x y w h
  xwininfo -id "$wid" >/dev/null 2>&1 || find_window || return 1
  geometry=$(xwininfo -id "$wid" 2>/dev/null |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
         /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
  read -r x y w h <<<"$geometry"
  [ -n "$h" ] || return 1
  win_x=$x win_y=$y win_w=$w win_h=$h
  if [ $((w * 3)) -gt $((h * 4)) ]; then
    area_h=$h area_w=$(((h * 4 + 1) / 3))
  else
    area_w=$w area_h=$(((w * 3 + 2) / 4))
  fi
  area_x=$((x + (w - area_w) / 2)) area_y=$((y + (h - area_h) / 2))
}

# The screen, sampled back to 640 x 350 at the centre of each raster pixel: $work/raster.png.
snapshot() {
  window_area || return 1
  import -window root "$work/shot.png" 2>/dev/null || return 1
  convert "$work/shot.png" -crop "${area_w}x${area_h}+${area_x}+${area_y}" +repage \
    -sample '640x350!' "$work/raster.png" 2>/dev/null
}

# Whether any pixel of the raster rectangle x0,y0 to x1,y1 shows the colour.
region_has() {
  local x0=$1 y0=$2 x1=$3 y1=$4 colour=$5 mean
  mean=$(convert "$work/raster.png" -crop "$((x1 - x0 + 1))x$((y1 - y0 + 1))+$x0+$y0" +repage \
    -fuzz 12% -fill black +opaque "#$colour" -format '%[mean]' info: 2>/dev/null) || return 1
  awk -v m="$mean" 'BEGIN { exit !(m > 0) }'
}

# Text row r of the screen, across the columns that the texts use.
row_has() { region_has 72 $((14 * ($1 - 1))) 431 $((14 * $1 - 1)) "$2"; }

WHITE=FFFFFF LIGHT_GREY=AAAAAA YELLOW=FFFF55 LIGHT_CYAN=55FFFF LIGHT_GREEN=55FF55
LIGHT_BLUE=5555FF BLACK=000000

# What the last snapshot shows.
phase_of_snapshot() {
  # The rods are the only white inside the viewport (the break prompt lies below it).
  if region_has 60 12 570 312 $WHITE; then echo animation
  elif row_has 6 $YELLOW; then echo title
  elif row_has 9 $YELLOW; then echo closing1
  elif row_has 13 $LIGHT_CYAN; then echo closing2
  elif row_has 10 $LIGHT_GREEN; then echo closing3
  elif row_has 10 $LIGHT_GREY; then echo panel
  else echo unknown
  fi
}

prompt_shown() { region_has 0 322 47 349 $WHITE; }

# The start-up picture where no later screen draws: the surround, the frame, and (on text
# screens) the black of the viewport away from the text. Says what differs in $picture_error.
picture_right() {
  local what=$1 points x y c got
  points="0,0,$LIGHT_BLUE 48,10,$LIGHT_BLUE 639,0,$LIGHT_BLUE 639,349,$LIGHT_BLUE
          600,160,$LIGHT_BLUE 20,200,$LIGHT_BLUE 310,340,$LIGHT_BLUE 572,314,$LIGHT_BLUE
          49,11,$YELLOW 571,11,$YELLOW 571,313,$YELLOW 310,11,$YELLOW 310,313,$YELLOW
          49,160,$YELLOW 571,160,$YELLOW"
  # The prompt may stand over an animation, so only the text screens promise a black viewport.
  if [ "$what" != animation ] && [ "$what" != prompt ]; then
    points="$points 50,12,$BLACK 570,312,$BLACK 310,30,$BLACK 500,250,$BLACK 60,300,$BLACK"
  fi
  local format=""
  for p in $points; do
    IFS=, read -r x y c <<<"$p"
    format+="%[hex:p{$x,$y}] "
  done
  read -r -a got <<<"$(convert "$work/raster.png" -format "$format" info: 2>/dev/null)"
  local i=0
  picture_error=""
  for p in $points; do
    IFS=, read -r x y c <<<"$p"
    close_colour "${got[$i]:-none}" "$c" || picture_error+=" ($x,$y) is ${got[$i]:-none} not $c;"
    i=$((i + 1))
  done
  [ -z "$picture_error" ]
}

# Waits until the screen shows the phase and the start-up picture around it; a window that is
# being resized may show a stale frame for a moment, so both are polled together.
wait_picture() {
  local want=$1 deadline=$(($(now_ms) + WAIT * 1000)) seen=""
  picture_error=""
  while :; do
    app_alive || fail "the program ended while waiting for $want"
    if snapshot; then
      if [ "$want" = prompt ]; then
        prompt_shown && seen=prompt || seen="no prompt"
      else
        seen=$(phase_of_snapshot)
      fi
      if [ "$seen" = "$want" ]; then
        picture_right "$want" && return 0
      fi
    fi
    [ "$(now_ms)" -lt "$deadline" ] ||
      fail "waited for $want: the screen shows ${seen:-nothing}${picture_error:+, and}$picture_error"
    sleep 0.05
  done
}

# Same colour within a little of the linear filter's rounding.
close_colour() {
  local a=${1:0:6} b=$2
  [[ $a =~ ^[0-9A-Fa-f]{6}$ ]] || return 1
  local i d
  for i in 0 2 4; do
    d=$((16#${a:$i:2} - 16#${b:$i:2}))
    [ "${d#-}" -le 24 ] || return 1
  done
}

key() { xdotool key "$@"; }
