#!/usr/bin/env bash
# End-to-end: the real program in its own Xvfb, driven by keys, window operations and signals,
# and checked on the screen it shows.
# Usage: run.sh CASE PROGRAM [ARGS]
#   walk                    every phase in order, one key each, exit status 0 after the last
#   close                   closing the window through the window manager
#   ctrl-c                  Ctrl+C during an animation, the break prompt, then any key
#   signal PHASE SIGNAL     SIGINT or SIGTERM at title, panel, animation, closing or prompt
#   toggle                  Alt+Enter and window resizes during an animation
#   scene                   --scene 8 --window: panel 8 first, in a window, then on to the end
#   lab                     --lab --window: a click on the map moves its cursor there, a bob
#                           dragged by the mouse tilts its rod and holds the chain still,
#                           Escape ends with status 0
#   present                 the picture scaled on the processor against the renderer's, full
#                           screen and in a window: the title and a panel within 2 levels per
#                           channel, and an animation frame built from changed rectangles equal
#                           to the same frame drawn whole
#   quit                    Ctrl+Q ends at once with status 0 from the title, a panel, an
#                           animation, a closing screen, the break prompt and a held picture,
#                           full screen and in a window, and from the laboratory; so does
#                           closing the window in an animation and in the laboratory
#   pause                   Pause holds an animation (two screenshots a second apart equal);
#                           the next key lets go and passes no screen
#   hint                    the hint of the keys stands in the band beside a wide screen's
#                           picture and is gone after its seconds; on a 4:3 screen it stands
#                           over the picture's foot, and is gone sooner
#   no-display              without a display: one line on stderr, exit status 1
#   saves                   Ctrl+S on the title saves a PNG equal to the renderer's title at
#                           scale 2; in the laboratory a PNG, a CSV whose rows are the
#                           renderer's trajectory rows of the same run at the same steps, and
#                           the map's CSV; a read-only pictures folder, and a missing one with
#                           HOME unset from a read-only folder, give the line and write nothing
#   layout                  a Russian layout: Cyrillic letters pass the screens, and the H key
#                           (Cyrillic er) ends a scene rather than speeding it up
set -uo pipefail
case_name=${1:?case}
BIN=${2:?program}
here=$(dirname "$0")
# shellcheck source=tests/e2e/lib.sh
. "$here/lib.sh"

# The presentation: the title, a panel and an animation for each of the ten scenes, then the
# three closing screens.
phases=(title)
for _ in 0 1 2 3 4 5 6 7 8 9; do phases+=(panel animation); done
phases+=(closing1 closing2 closing3)
# Any keys but the two speed keys, a different one at each step.
keys=(space Return a Escape Down F1 x Tab shift+q Right Next 1 F12 period Home z Insert
  BackSpace m F10 Up 7 slash End)

# Waits for each phase up to phases[$1], checks it and presses its key; stops at phases[$1].
walk_to() {
  local last=$1 i
  for ((i = 0; i < last; ++i)); do
    wait_picture "${phases[$i]}"
    key "${keys[$i]}"
  done
  wait_picture "${phases[$last]}"
}

index_of() {
  local i
  for i in "${!phases[@]}"; do
    [ "${phases[$i]}" = "$1" ] && echo "$i" && return
  done
  fail "no phase $1"
}

# Keys during the prompt's short pause are discarded, so a press that came too early is simply
# repeated until the program ends.
answer_prompt() {
  local tries=0
  while app_alive && [ $tries -lt 20 ]; do
    key space
    tries=$((tries + 1))
    local deadline=$(($(now_ms) + 1500))
    while app_alive && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.05; done
  done
}

# The screen's pixel at the middle of raster pixel x or y, through the window's letterbox.
screen_x() { window_area && echo $((area_x + (2 * $1 + 1) * area_w / 1280)); }
screen_y() { window_area && echo $((area_y + (2 * $1 + 1) * area_h / 700)); }
click_raster() { xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1; }

# Waits until the raster rectangle x0,y0 to x1,y1 shows the colour.
wait_raster() {
  local what=$1 deadline=$(($(now_ms) + WAIT * 1000))
  shift
  while :; do
    app_alive || fail "the program ended while waiting for $what"
    snapshot && region_has "$@" && return 0
    [ "$(now_ms)" -lt "$deadline" ] || fail "waited for $what"
    sleep 0.05
  done
}

# wait_changed WHAT WxH+X+Y PICTURE: waits until that part of the raster differs from the picture.
wait_changed() {
  local what=$1 deadline=$(($(now_ms) + WAIT * 1000))
  while :; do
    app_alive || fail "the program ended while waiting for $what"
    if snapshot; then
      convert "$work/raster.png" -crop "$2" +repage "$work/part.png" &&
        [ "$(compare -metric AE "$work/part.png" "$3" null: 2>&1)" != 0 ] && return 0
    fi
    [ "$(now_ms)" -lt "$deadline" ] || fail "waited for $what"
    sleep 0.05
  done
}

# The program's window as it is on the screen now, border and all.
window_shot() {
  window_area || fail "no window to take"
  import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$1" ||
    fail "no crop of the window"
}

# Fails unless two pictures of one size differ by at most $3 levels in every channel.
within_levels() {
  local peak
  peak=$(compare -metric PAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
  [ -n "$peak" ] || fail "$(basename "$1") and $(basename "$2") cannot be compared"
  awk -v p="$peak" -v most="$3" 'BEGIN { exit !(p * 255 <= most + 0.01) }' ||
    fail "$(basename "$1") and $(basename "$2") differ by $(awk -v p="$peak" 'BEGIN { printf "%.0f", p * 255 }') levels"
}

# Waits until the window's geometry is as asked: "full" (the whole screen) or WxH.
wait_geometry() {
  local want=$1 deadline=$(($(now_ms) + WAIT * 1000)) have=""
  while :; do
    if window_area; then
      have="${win_w}x${win_h}+${win_x}+${win_y}"
      if [ "$want" = full ]; then
        [ "$have" = "${screen_w}x${screen_h}+0+0" ] && return 0
      elif [ "${win_w}x${win_h}" = "$want" ] && [ "$have" != "${screen_w}x${screen_h}+0+0" ]; then
        return 0
      fi
    fi
    [ "$(now_ms)" -lt "$deadline" ] || fail "window is $have, expected $want"
    sleep 0.05
  done
}

# Whether any pixel of the screenshot's rectangle W x H at X,Y shows the colour; an empty
# rectangle shows none.
shot_has() {
  local mean
  [ "$3" -gt 0 ] && [ "$4" -gt 0 ] || return 1
  mean=$(convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -fuzz 12% -fill black \
    +opaque "#$5" -format '%[mean]' info: 2>/dev/null) || return 1
  awk -v m="$mean" 'BEGIN { exit !(m > 0) }'
}

# Waits until the hint of the keys has gone from beside, below and over the foot of the picture,
# where a screen without the break prompt shows no white.
wait_no_hint() {
  local deadline=$(($(now_ms) + WAIT * 1000))
  while :; do
    if snapshot && ! region_has 0 322 639 349 $WHITE &&
      ! shot_has $((area_x + area_w)) "$win_y" $((win_x + win_w - area_x - area_w)) "$win_h" $WHITE &&
      ! shot_has "$win_x" $((area_y + area_h)) "$win_w" $((win_y + win_h - area_y - area_h)) $WHITE; then
      return 0
    fi
    [ "$(now_ms)" -lt "$deadline" ] || fail "the hint of the keys does not go"
    sleep 0.1
  done
}

# Ctrl+Q (or, with "close", the window manager's close) ends the program within two seconds.
quits_at_once() {
  local t0
  t0=$(now_ms)
  if [ "${1:-}" = close ]; then
    wmctrl -c "$TITLE" || fail "wmctrl found no window to close"
  else
    key ctrl+q
  fi
  expect_exit 0
  [ $(($(now_ms) - t0)) -lt 2000 ] || fail "it took $(($(now_ms) - t0)) ms to end"
}

case "$case_name" in
  quit)
    start_x 1280x1024
    start_wm
    for where in full window; do
      for phase in title panel animation closing1 prompt held; do
        APP_ARGS=()
        [ "$where" = full ] || APP_ARGS=(--window)
        start_app
        case "$phase" in
          prompt | held)
            walk_to "$(index_of animation)"
            if [ "$phase" = prompt ]; then
              key ctrl+c
              wait_picture prompt
            else
              key Pause
              sleep 0.3
            fi
            ;;
          *) walk_to "$(index_of "$phase")" ;;
        esac
        quits_at_once
        echo "$where, $phase: Ctrl+Q ended it at once with status 0"
      done
    done
    APP_ARGS=(--window)
    start_app
    walk_to "$(index_of animation)"
    quits_at_once close
    echo "window, animation: closing the window ended it at once with status 0"
    for how in ctrl+q close; do
      for where in full window; do
        APP_ARGS=(--lab)
        [ "$where" = full ] || APP_ARGS+=(--window)
        start_app
        wait_raster "the laboratory's map cursor" 426 77 446 97 $WHITE
        quits_at_once "${how/ctrl+q/}"
        echo "laboratory, $where: $how ended it at once with status 0"
      done
    done
    ;;
  pause)
    start_x 1280x1024
    start_app
    walk_to "$(index_of animation)"
    # The hint of the keys first goes from the band below, where the pause's line will stand.
    below() { shot_has 0 $((area_y + area_h)) "$screen_w" $((screen_h - area_y - area_h)) $WHITE; }
    deadline=$(($(now_ms) + 15000))
    while snapshot && below; do
      [ "$(now_ms)" -lt "$deadline" ] || fail "the hint stays below the picture"
      sleep 0.2
    done
    key Pause
    sleep 0.5
    snapshot || fail "no screenshot"
    cp "$work/raster.png" "$work/held1.png"
    sleep 1
    snapshot || fail "no screenshot"
    diff=$(compare -metric AE "$work/held1.png" "$work/raster.png" null: 2>&1)
    [ "$diff" = 0 ] || fail "the held animation still moves ($diff pixels)"
    below || fail "no line below the held picture"
    key x
    wait_changed "the animation after the key" 640x350+0+0 "$work/held1.png"
    wait_picture animation
    below && fail "the pause's line is still there"
    # The key that let go passed nothing: the next key ends the scene, and a panel follows.
    key space
    wait_picture panel
    kill -s TERM "$app_pid"
    expect_exit 0
    ;;
  hint)
    # Side bands: the hint beside the picture for six seconds, the picture itself as ever.
    start_x 1600x900
    start_app
    wait_picture title
    band_x=$((area_x + area_w)) band_w=$((screen_w - area_x - area_w))
    shot_has "$band_x" 0 "$band_w" "$screen_h" $WHITE || fail "no hint beside the picture"
    shown_at=$(now_ms)
    deadline=$((shown_at + 12000))
    while import -window root "$work/shot.png" 2>/dev/null &&
      shot_has "$band_x" 0 "$band_w" "$screen_h" $WHITE; do
      [ "$(now_ms)" -lt "$deadline" ] || fail "the hint stays beside the picture"
      sleep 0.2
    done
    echo "beside the picture: gone $(($(now_ms) - shown_at)) ms after it was first seen"
    kill -s TERM "$app_pid"
    expect_exit 0
    # No room around the picture: over its foot, below the frame, for three seconds.
    kill -KILL "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    start_x 1024x768
    start_app
    deadline=$(($(now_ms) + WAIT * 1000))
    until snapshot && region_has 100 330 540 349 $WHITE; do
      [ "$(now_ms)" -lt "$deadline" ] || fail "no hint over the picture's foot"
      sleep 0.05
    done
    region_has 60 12 570 312 $WHITE && fail "the hint reaches into the frame"
    shown_at=$(now_ms)
    wait_picture title
    gone=$(($(now_ms) - shown_at))
    [ "$gone" -lt 5000 ] || fail "the hint stood $gone ms over the picture"
    echo "over the picture: gone $gone ms after it was first seen"
    kill -s TERM "$app_pid"
    expect_exit 0
    ;;
  walk)
    start_x 1280x1024
    start_app
    last=$((${#phases[@]} - 1))
    walk_to "$last"
    key "${keys[$last]}"
    expect_exit 0
    [ -z "$(xdotool search --name "^${TITLE}\$" 2>/dev/null)" ] || fail "the window is still there"
    ;;
  close)
    start_x 1280x1024
    start_wm
    start_app
    walk_to "$(index_of panel)"
    wmctrl -c "$TITLE" || fail "wmctrl found no window to close"
    expect_exit 0
    ;;
  ctrl-c)
    start_x 1280x1024
    start_app
    walk_to "$(index_of animation)"
    key ctrl+c
    wait_picture prompt
    # The animation has stopped: nothing but the prompt changes any more.
    cp "$work/raster.png" "$work/prompt.png"
    snapshot || fail "no screenshot"
    diff=$(compare -metric AE "$work/prompt.png" "$work/raster.png" null: 2>&1)
    [ "$diff" = 0 ] || fail "the picture still changes under the prompt ($diff pixels)"
    answer_prompt
    expect_exit 0
    ;;
  signal)
    phase=${3:?phase} signal=${4:?signal}
    start_x 1280x1024
    start_app
    case "$phase" in
      title | panel | animation) walk_to "$(index_of "$phase")" ;;
      closing) walk_to "$(index_of closing2)" ;;
      prompt)
        walk_to "$(index_of animation)"
        key ctrl+c
        wait_picture prompt
        ;;
      *) fail "no phase $phase" ;;
    esac
    kill -s "$signal" "$app_pid"
    expect_exit 0
    ;;
  toggle)
    # Side bands at full screen, then a window of the program's own size and several others.
    start_x 1600x900
    start_wm
    start_app
    walk_to "$(index_of animation)"
    windowed=960x720
    for round in 1 2 3; do
      key alt+Return
      # The window comes back at the size it was last given.
      wait_geometry $windowed
      wait_picture animation
      [ -n "${KEEP_SHOTS:-}" ] && cp "$work/shot.png" "$work/windowed-$round.png"
      for size in 500x500 1200x300 300x800 640x350 1000x700; do
        xdotool windowsize "$wid" "${size%x*}" "${size#*x}"
      done
      wait_geometry 1000x700
      windowed=1000x700
      wait_picture animation
      [ -n "${KEEP_SHOTS:-}" ] && cp "$work/shot.png" "$work/resized-$round.png"
      key alt+Return
      wait_geometry full
      wait_picture animation
      echo "round $round: full screen, window and resizes, picture right"
    done
    # The presentation goes on from where it was.
    key space
    wait_picture panel
    key space
    wait_picture animation
    kill -s TERM "$app_pid"
    expect_exit 0
    ;;
  scene)
    # --scene 8 opens on panel 8 (four lines, the fifth row empty), in a window, and goes on from
    # there: scene 8, panel 9 (two lines), scene 9, the closing screens.
    start_x 1280x1024
    APP_ARGS=(--scene 8 --window)
    start_app
    wait_picture panel
    row_has 13 $LIGHT_GREY && ! row_has 14 $LIGHT_GREY || fail "the first panel is not panel 8"
    window_area
    [ "$area_w" -lt 1280 ] || fail "--window: the picture is $area_w wide, the whole screen"
    key space
    wait_picture animation
    key space
    wait_picture panel
    row_has 11 $LIGHT_GREY && ! row_has 12 $LIGHT_GREY || fail "the next panel is not panel 9"
    key space
    wait_picture animation
    key space
    wait_picture closing1
    kill -s TERM "$app_pid"
    expect_exit 0
    ;;
  layout)
    start_x 1280x1024
    setxkbmap -layout ru || fail "setxkbmap could not set the Russian layout"
    start_app
    wait_picture title
    key Cyrillic_ef  # the A key
    wait_picture panel
    key Cyrillic_ve  # the D key
    wait_picture animation
    # H types Cyrillic er here: any other key, so the scene ends and panel 1 follows.
    key Cyrillic_er
    wait_picture panel
    kill -s TERM "$app_pid"
    expect_exit 0
    ;;
  lab)
    # Upright with no tilt at all, so that the top bob stays where it starts: x 124, y 40 or so.
    start_x 1280x1024
    APP_ARGS=(--lab --window --tilt 0,0,0)
    start_app
    # The map's cursor is its only white; scene 3's point, a 0.04 and w 70, is at x 436, y 87.
    wait_raster "the map's cursor" 426 77 446 97 $WHITE
    region_has 570 91 590 111 $WHITE && fail "white at the map's corner before the click"
    # Cell 35 across and 5 up (w 142, a 0.022): its middle is raster pixel 580, 101.
    click_raster 580 101
    wait_raster "the cursor at the click" 570 91 590 111 $WHITE
    region_has 426 77 446 97 $WHITE && fail "the cursor is still at scene 3's point"
    # The top bob (yellow) taken to the right: held there, the picture of the tower stands still.
    region_has 160 20 230 120 $YELLOW && fail "yellow right of the tower before the drag"
    xdotool mousemove "$(screen_x 124)" "$(screen_y 40)" mousedown 1
    for x in 140 160 180; do xdotool mousemove "$(screen_x "$x")" "$(screen_y 45)"; done
    wait_raster "the top bob dragged to the right" 160 20 230 120 $YELLOW
    convert "$work/raster.png" -crop 232x280+8+14 +repage "$work/held1.png"
    # Refreshes go on while it is held: a key that changes only the readout shows one has passed.
    convert "$work/raster.png" -crop 180x98+452+182 +repage "$work/readout1.png"
    key c
    wait_changed "the readout after c" 180x98+452+182 "$work/readout1.png"
    convert "$work/raster.png" -crop 232x280+8+14 +repage "$work/held2.png"
    diff=$(compare -metric AE "$work/held1.png" "$work/held2.png" null: 2>&1)
    [ "$diff" = 0 ] || fail "the held chain moved ($diff pixels)"
    xdotool mouseup 1
    key Escape
    expect_exit 0
    ;;
  present)
    # Mesa's software OpenGL, where the program itself would choose the processor.
    export LIBGL_ALWAYS_SOFTWARE=1
    start_x 1920x1080
    start_wm
    for where in full 960x720; do
      for path in accelerated software; do
        APP_ARGS=()
        [ "$where" = full ] || APP_ARGS=(--window)
        export PENDULUMS_PRESENT=$path
        start_app
        [ "$where" = full ] || wait_geometry "$where"
        wait_picture title
        # The pictures of the two paths are compared without the hint, which stands for seconds.
        wait_no_hint
        window_shot "$work/$where-$path-title.png"
        key space
        wait_picture panel
        window_shot "$work/$where-$path-panel.png"
        if [ "$path" = software ]; then
          # Frozen under the break prompt, then drawn whole after Alt+Enter there and back.
          key space
          wait_picture animation
          key ctrl+c
          wait_picture prompt
          window_shot "$work/$where-built.png"
          if [ "$where" = full ]; then other=960x720; else other=full; fi
          key alt+Return
          wait_geometry "$other"
          key alt+Return
          wait_geometry "$where"
          wait_picture prompt
          window_shot "$work/$where-whole.png"
          within_levels "$work/$where-built.png" "$work/$where-whole.png" 0
        fi
        kill -s TERM "$app_pid"
        expect_exit 0
      done
      for screen in title panel; do
        within_levels "$work/$where-accelerated-$screen.png" "$work/$where-software-$screen.png" 2
      done
      echo "$where: title and panel within 2 levels of the renderer's; a frame built from changes equals it drawn whole"
    done
    unset PENDULUMS_PRESENT
    ;;
  saves)
    start_x 1280x1024
    start_wm
    render="$(dirname "$BIN")/pendulums-render"
    pics="$work/pics"
    mkdir -p "$pics"
    export XDG_PICTURES_DIR="$pics" XDG_CONFIG_HOME="$work/no-config"
    # Ctrl+S goes to no screen: the title stays.
    APP_ARGS=(--window)
    start_app
    wait_picture title
    key ctrl+s
    deadline=$(($(now_ms) + WAIT * 1000))
    until [ -s "$(ls "$pics"/pendulums-*.png 2>/dev/null | head -n 1)" ]; do
      [ "$(now_ms)" -lt "$deadline" ] || fail "no PNG saved from the title"
      sleep 0.1
    done
    sleep 0.5
    snapshot && [ "$(phase_of_snapshot)" = title ] || fail "Ctrl+S passed the title"
    "$render" --screen title --png "$work/title.png" --scale 2 || fail "no title from the renderer"
    saved=$(ls "$pics"/pendulums-*.png)
    [ "$(compare -metric AE "$saved" "$work/title.png" null: 2>&1)" = 0 ] ||
      fail "the saved title differs from the renderer's"
    key ctrl+q
    expect_exit 0
    rm -f "$pics"/*
    echo "title: $(basename "$saved") is the renderer's title at 1280 x 960"

    # The laboratory's run: every saved row is the renderer's row of that step.
    settings=(--links 2 --a 0.1 --w 40 --c 0.2)
    APP_ARGS=(--lab --window "${settings[@]}")
    start_app
    wait_raster "the laboratory's key line" 16 310 600 319 $LIGHT_CYAN
    sleep 1.5
    key ctrl+s
    deadline=$(($(now_ms) + WAIT * 1000))
    until [ -s "$(ls "$pics"/pendulums-*-map.csv 2>/dev/null | head -n 1)" ]; do
      [ "$(now_ms)" -lt "$deadline" ] || fail "no map CSV saved from the laboratory"
      sleep 0.1
    done
    wait_raster "the save's line in the key band" 16 310 600 319 $YELLOW
    key Escape
    expect_exit 0
    [ "$(ls "$pics" | wc -l)" = 3 ] || fail "saved $(ls "$pics")"
    csv=$(ls "$pics"/pendulums-*[0-9].csv)
    head -n 1 "$csv" | grep -q '^# pendulums laboratory run: 2 links, a 0.1, w 40, c 0.2,' ||
      fail "the run's first line: $(head -n 1 "$csv")"
    tail -n +3 "$csv" >"$work/rows.csv"
    rows=$(wc -l <"$work/rows.csv")
    [ "$rows" -gt 10 ] || fail "only $rows rows"
    last=$(tail -n 1 "$work/rows.csv" | cut -d, -f1)
    # At least five steps a refresh at w 40.
    "$render" --lab "${settings[@]}" --frames $((last / 5 + 10)) --trajectory "$work/render.csv" ||
      fail "no trajectory from the renderer"
    [ "$(sed -n 2p "$csv")" = "$(head -n 1 "$work/render.csv")" ] || fail "the headers differ"
    missing=$(grep -cvxFf "$work/render.csv" "$work/rows.csv")
    [ "$missing" = 0 ] || fail "$missing of $rows rows are not the renderer's"
    map=$(ls "$pics"/pendulums-*-map.csv)
    [ "$(head -n 1 "$map")" = "a,w,maxModulus,stable" ] || fail "the map's header"
    [ "$(wc -l <"$map")" -gt 1 ] || fail "the map has no cells"
    rm -f "$pics"/*
    echo "laboratory: $rows rows, each the renderer's at its step, to step $last"

    # Nowhere to save: one line in the key band, and no file anywhere.
    ro="$work/read-only"
    mkdir -p "$ro"
    chmod 555 "$ro"
    # The superuser writes through the bits: a folder the system keeps read-only instead.
    if touch "$ro/x" 2>/dev/null; then rm -f "$ro/x"; ro=/sys; fi
    before=$(ls -A "$ro" | wc -l)
    for how in pictures cwd; do
      if [ "$how" = pictures ]; then
        export XDG_PICTURES_DIR="$ro"
        start_app
      else
        export XDG_PICTURES_DIR="$work/missing"
        saved_home=${HOME-}
        unset HOME
        cd "$ro" || fail "no way into $ro"
        start_app
        cd - >/dev/null || fail "no way back"
        export HOME="$saved_home"
      fi
      wait_raster "the laboratory's key line" 16 310 600 319 $LIGHT_CYAN
      key ctrl+s
      wait_raster "the line that nothing was saved" 16 310 600 319 $YELLOW
      key Escape
      expect_exit 0
      [ "$(ls -A "$ro" | wc -l)" = "$before" ] || fail "$how: something was written in $ro"
      [ -z "$(ls -A "$pics")" ] || fail "$how: saved in $pics"
      echo "$how: nothing written"
    done
    chmod 755 "$work/read-only"
    ;;
  no-display)
    # A login session's runtime folder, so that the Wayland library has nothing of its own to say.
    for display in unset :987654; do
      if [ "$display" = unset ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$BIN" 2>"$work/stderr" >"$work/stdout"
      else
        env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" DISPLAY="$display" "$BIN" 2>"$work/stderr" >"$work/stdout"
      fi
      rc=$?
      [ "$rc" -eq 1 ] || fail "DISPLAY $display: exit status $rc, expected 1"
      [ "$(wc -l <"$work/stderr")" -eq 1 ] ||
        fail "DISPLAY $display: stderr is not one line: $(cat "$work/stderr")"
      grep -q 'cannot open the display: .' "$work/stderr" ||
        fail "DISPLAY $display: $(cat "$work/stderr")"
      [ ! -s "$work/stdout" ] || fail "DISPLAY $display: wrote to stdout"
      echo "DISPLAY $display: $(cat "$work/stderr")"
    done
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name ${*:3}"
