#!/bin/sh
# pendulums-render --lab as a user runs it: the trajectory's header and rows for each number of
# links, row 0 the start (the tilt at rest, or scene K's angles and angular velocities), whole steps per period of
# the pivot (0.01 with it still), the
# same picture on every run, and bad settings refused on one line with status 2.
# Usage: lab_render_test.sh RENDERER
set -u
bin=$1
# shellcheck source=tests/support/case_work.sh
. "$(dirname "$0")/../support/case_work.sh"

for n in 1 2 3 4 5; do
  "$bin" --lab --links "$n" --frames 20 --trajectory "$work/t$n.csv" || fail "links $n: status $?"
  want="step,t"
  i=1
  while [ "$i" -le "$n" ]; do want="$want,theta$i"; i=$((i + 1)); done
  i=1
  while [ "$i" -le "$n" ]; do want="$want,omega$i"; i=$((i + 1)); done
  [ "$(head -1 "$work/t$n.csv")" = "$want" ] || fail "links $n: header $(head -1 "$work/t$n.csv")"
  # A row before the first step, then the steps of 20 refreshes of 0.03: at w = 70 a period
  # takes 32 steps of 2 pi / 70 / 32 = 0.0028050 each, 213 of them in 0.6 with the rest owed.
  [ "$(wc -l <"$work/t$n.csv")" -eq 215 ] || fail "links $n: $(wc -l <"$work/t$n.csv") lines"
  awk -F, -v n="$n" 'NR == 2 { for (i = 3; i <= 2 + n; ++i) if ($i != 0.05) exit 1
                               for (i = 3 + n; i <= 2 + 2 * n; ++i) if ($i != 0) exit 1 }
                     NR > 1 { if (NF != 2 + 2 * n || $1 != NR - 2) exit 1 }
                     NR > 2 { d = $2 - t; if (d < 0.0028049 || d > 0.0028051) exit 1 }
                     { t = $2 }' "$work/t$n.csv" || fail "links $n: rows"
done

# A still pivot steps 0.01: three steps for each of the 20 refreshes.
"$bin" --lab --a 0 --frames 20 --trajectory "$work/still.csv" || fail "still pivot: status $?"
[ "$(wc -l <"$work/still.csv")" -eq 62 ] || fail "still pivot: $(wc -l <"$work/still.csv") lines"
awk -F, 'NR > 2 { d = $2 - t; if (d < 0.0099999 || d > 0.0100001) exit 1 }
         { t = $2 }' "$work/still.csv" || fail "still pivot: rows"

# Scene 5's angular velocities and scene 3's angles (upright), with the tilt left to the scene.
"$bin" --lab --scene 5 --frames 1 --trajectory "$work/s5.csv" || fail "scene 5: status $?"
[ "$(sed -n 2p "$work/s5.csv")" = "0,0,0,0,0,2,-4,2" ] || fail "scene 5: $(sed -n 2p "$work/s5.csv")"
"$bin" --lab --scene 8 --w 50 --tilt 0.1,0,-0.1 --frames 1 --trajectory "$work/s8.csv" ||
  fail "scene 8: status $?"
[ "$(sed -n 2p "$work/s8.csv")" = "0,0,0.10000000000000001,0,-0.10000000000000001,0,0,0" ] ||
  fail "scene 8 with a tilt: $(sed -n 2p "$work/s8.csv")"

# A scene's start given as the page's address writes it: a, w, c, the angles (--tilt) and the
# angular velocities (--spin) run the same chain; with the scene named too, as the address names it
# while the tower panel shows the scene's line, they draw the same picture.
for pair in "8|--links 3|--a 0.06 --w 40 --c 0.2 --tilt 0.06,-0.1,0.04" \
  "5|--links 4|--a 0.04 --w 70 --c 0.2 --tilt 0,0,0,0 --spin 2,-4,2,0"; do
  k=${pair%%|*}
  rest=${pair#*|}
  links=${rest%%|*}
  given=${rest#*|}
  # shellcheck disable=SC2086
  "$bin" --lab --scene "$k" $links --frames 120 --trajectory "$work/k$k.csv" --png "$work/k$k.png" ||
    fail "scene $k: status $?"
  # shellcheck disable=SC2086
  "$bin" --lab $links $given --frames 120 --trajectory "$work/g$k.csv" ||
    fail "scene $k's settings: status $?"
  cmp -s "$work/k$k.csv" "$work/g$k.csv" || fail "scene $k's settings: another trajectory"
  # shellcheck disable=SC2086
  "$bin" --lab $links $given --scene "$k" --frames 120 --png "$work/h$k.png" ||
    fail "scene $k's address: status $?"
  cmp -s "$work/k$k.png" "$work/h$k.png" || fail "scene $k's address: another picture"
done

# The same settings and keys give the same picture and GIF, byte for byte.
for k in 1 2; do
  "$bin" --lab --links 4 --frames 90 --keys ']@10,n@20,+@30, @60,.@70' --png "$work/p$k.png" \
    --gif "$work/g$k.gif" --scale 1 || fail "picture $k: status $?"
done
cmp -s "$work/p1.png" "$work/p2.png" || fail "two runs drew different pictures"
cmp -s "$work/g1.gif" "$work/g2.gif" || fail "two runs recorded different GIFs"

# A fixed portrait scale, given or keyed, is one picture: --portrait as f fixes it, the same
# trajectory whatever the scale.
"$bin" --lab --frames 60 --keys 'f@1' --png "$work/f1.png" --trajectory "$work/f1.csv" ||
  fail "f: status $?"
"$bin" --lab --frames 60 --portrait 1/16,0.015625 --png "$work/f2.png" \
  --trajectory "$work/f2.csv" || fail "--portrait: status $?"
"$bin" --lab --frames 60 --png "$work/f3.png" --trajectory "$work/f3.csv" || fail "auto: status $?"
cmp -s "$work/f1.png" "$work/f2.png" || fail "--portrait drew otherwise than f"
cmp -s "$work/f1.png" "$work/f3.png" && fail "a fixed scale drew as the automatic one"
cmp -s "$work/f1.csv" "$work/f3.csv" || fail "the portrait's scale changed the motion"

# At the keys' extreme five links from upright leave what the steps can follow: one line on stderr
# says when, and the trajectory's t goes back to 0 there and nowhere else; lost again and again, a
# last line counts the losses. (Just above the map, a 0.13 at w 160, the steps per period now
# follow the motion, and nothing is lost.)
"$bin" --lab --links 5 --a 1 --w 1000 --frames 2 --trajectory "$work/lost.csv" 2>"$work/lost.err" ||
  fail "lost: status $?"
[ "$(wc -l <"$work/lost.err")" -eq 1 ] || fail "lost: stderr $(cat "$work/lost.err")"
grep -q "^pendulums-render: at t = 0.04 the motion left what the integrator can follow; the tower was set up again$" \
  "$work/lost.err" || fail "lost: stderr $(cat "$work/lost.err")"
[ "$(awk -F, 'NR > 2 && $2 + 0 < t { n++ } { t = $2 + 0 } END { print n + 0 }' "$work/lost.csv")" -eq 1 ] ||
  fail "lost: t went back other than once"
"$bin" --lab --a 0.13 --w 160 --frames 600 --png "$work/kept.png" 2>"$work/kept.err" || fail "kept: status $?"
[ ! -s "$work/kept.err" ] || fail "kept: stderr $(cat "$work/kept.err")"
"$bin" --lab --links 5 --a 1 --w 1000 --frames 20 --png "$work/most.png" 2>"$work/most.err" || fail "most: status $?"
[ "$(wc -l <"$work/most.err")" -eq 2 ] && grep -q "lost [0-9]* times in all" "$work/most.err" ||
  fail "most: stderr $(cat "$work/most.err")"

# The rod length changes what is shown, not the motion.
"$bin" --lab --length 500 --frames 60 --keys 'L@20' --trajectory "$work/long.csv" \
  --png "$work/long.png" || fail "length 500: status $?"
"$bin" --lab --frames 60 --trajectory "$work/plain.csv" --png "$work/plain.png" ||
  fail "plain: status $?"
cmp -s "$work/long.csv" "$work/plain.csv" || fail "the rod length changed the trajectory"
cmp -s "$work/long.png" "$work/plain.png" && fail "the rod length changed nothing shown"

# Two towers: the CSV's rows are the first tower's, as without them, then the second tower's
# time, angles and speeds; the second, on its still pivot, steps 0.01 and keeps within one of
# its steps of the first's time. Its start is the first's.
"$bin" --lab --compare --frames 20 --trajectory "$work/c.csv" --png "$work/c.png" \
  --gif "$work/c.gif" || fail "compare: status $?"
[ "$(head -1 "$work/c.csv")" = "step,t,theta1,theta2,theta3,omega1,omega2,omega3,second_t,second_theta1,second_theta2,second_theta3,second_omega1,second_omega2,second_omega3" ] ||
  fail "compare: header $(head -1 "$work/c.csv")"
cut -d, -f1-8 "$work/c.csv" | tail -n +2 >"$work/c-first.csv"
tail -n +2 "$work/t3.csv" | cmp -s - "$work/c-first.csv" || fail "compare: the first tower's rows"
awk -F, 'NR == 2 { for (i = 3; i <= 8; ++i) if ($i != $(i + 7)) exit 1 }
         NR > 1 { if (NF != 15) exit 1; d = $2 - $9; if (d < -0.0100001 || d > 0.0100001) exit 1 }
         NR > 1 && $9 != s { if (s != "" && ($9 - s < 0.0099999 || $9 - s > 0.0100001)) exit 1; s = $9 }' \
  "$work/c.csv" || fail "compare: the second tower's columns"
"$bin" --lab --frames 20 --png "$work/one.png" || fail "one tower: status $?"
! cmp -s "$work/c.png" "$work/one.png" || fail "compare: the picture of one tower"
[ -s "$work/c.gif" ] || fail "compare: no GIF"

# --stop-at: the last row is the first step at or past T, and no step follows in the refreshes
# after it; r (a reset) and Space stop there again.
"$bin" --lab --stop-at 0.3 --frames 40 --trajectory "$work/stop.csv" || fail "stop-at: status $?"
awk -F, 'NR > 2 && $2 >= 0.3 { if (prev >= 0.3) exit 1 } { prev = $2 }
         END { if (prev < 0.3) exit 1 }' "$work/stop.csv" || fail "stop-at: $(tail -n 2 "$work/stop.csv")"
"$bin" --lab --stop-at 0.3 --frames 50 --keys "r@30, @31" --trajectory "$work/again.csv" ||
  fail "stop-at again: status $?"
[ "$(awk -F, 'NR > 2 && $2 >= 0.3 && prev < 0.3 { n++ } { prev = $2 } END { print n }' \
  "$work/again.csv")" = 2 ] || fail "stop-at: no second stop after the reset"
# --map-filled: the first frame's map is the whole map, as many refreshes later show it.
"$bin" --lab --map-filled --frames 1 --png "$work/filled.png" || fail "map-filled: status $?"
"$bin" --lab --frames 2000 --keys " @1" --png "$work/later.png" || fail "map later: status $?"
convert "$work/filled.png" -crop 300x120+270+14 +repage "$work/filled-map.png" 2>/dev/null &&
  convert "$work/later.png" -crop 300x120+270+14 +repage "$work/later-map.png" 2>/dev/null &&
  [ "$(compare -metric AE "$work/filled-map.png" "$work/later-map.png" null: 2>&1)" = 0 ] ||
  fail "map-filled: the first frame's map is not the whole map"

for bad in "--lab --compare --a2 2 --frames 1 --png $work/x.png" \
  "--lab --w2 -5 --frames 1 --png $work/x.png" "--compare --frames 1 --png $work/x.png" \
  "--lab --length 0.5 --frames 1 --png $work/x.png" "--length 20 --frames 1 --png $work/x.png" \
  "--lab --links 0 --frames 1 --png $work/x.png" "--lab --a -1 --frames 1 --png $work/x.png" \
  "--lab --a 5 --w 160 --frames 1 --png $work/x.png" "--lab --c -1 --frames 1 --png $work/x.png" \
  "--lab --w 1e9 --frames 1 --png $work/x.png" \
  "--lab --w inf --frames 1 --png $work/x.png" "--lab --tilt 0.1 --frames 1 --png $work/x.png" \
  "--lab --spin 1,2 --frames 1 --png $work/x.png" "--spin 1,2,3 --frames 1 --png $work/x.png" \
  "--lab --portrait 0.1,1 --frames 1 --png $work/x.png" "--portrait 1,1 --frames 1 --png $work/x.png" \
  "--lab --portrait 1,128 --frames 1 --png $work/x.png" \
  "--lab --frames 1" "--lab --png $work/x.png" "--links 3 --scene 3 --frames 1 --png $work/x.png" \
  "--lab --screen title --png $work/x.png" "--lab --frames 5 --keys a@6 --png $work/x.png" \
  "--lab --stop-at -1 --frames 1 --png $work/x.png" "--lab --stop-at 2e6 --frames 1 --png $work/x.png" \
  "--stop-at 1 --frames 1 --png $work/x.png" "--map-filled --frames 1 --png $work/x.png"; do
  # shellcheck disable=SC2086
  "$bin" $bad >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq 2 ] || fail "$bad: status $rc"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$bad: $(cat "$work/err")"
  [ ! -e "$work/x.png" ] || fail "$bad: wrote a picture"
done

[ "$failures" -eq 0 ] && echo "laboratory renderer: all cases passed"
exit "$failures"
