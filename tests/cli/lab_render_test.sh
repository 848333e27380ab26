#!/bin/sh
# pendulums-render --lab as a user runs it: the trajectory's header and rows for each number of
# links, row 0 the start (the tilt at rest, or scene K's angles and speeds), steps of 0.01, the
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
  # A row before the first step, then three steps for each of the 20 refreshes.
  [ "$(wc -l <"$work/t$n.csv")" -eq 62 ] || fail "links $n: $(wc -l <"$work/t$n.csv") lines"
  awk -F, -v n="$n" 'NR == 2 { for (i = 3; i <= 2 + n; ++i) if ($i != 0.05) exit 1
                               for (i = 3 + n; i <= 2 + 2 * n; ++i) if ($i != 0) exit 1 }
                     NR > 1 { if (NF != 2 + 2 * n || $1 != NR - 2) exit 1 }
                     NR > 2 { d = $2 - t; if (d < 0.0099999 || d > 0.0100001) exit 1 }
                     { t = $2 }' "$work/t$n.csv" || fail "links $n: rows"
done

# Scene 5's speeds and scene 3's angles (upright), with the tilt left to the scene.
"$bin" --lab --scene 5 --frames 1 --trajectory "$work/s5.csv" || fail "scene 5: status $?"
[ "$(sed -n 2p "$work/s5.csv")" = "0,0,0,0,0,2,-4,2" ] || fail "scene 5: $(sed -n 2p "$work/s5.csv")"
"$bin" --lab --scene 8 --w 50 --tilt 0.1,0,-0.1 --frames 1 --trajectory "$work/s8.csv" ||
  fail "scene 8: status $?"
[ "$(sed -n 2p "$work/s8.csv")" = "0,0,0.10000000000000001,0,-0.10000000000000001,0,0,0" ] ||
  fail "scene 8 with a tilt: $(sed -n 2p "$work/s8.csv")"

# The same settings and keys give the same picture and GIF, byte for byte.
for k in 1 2; do
  "$bin" --lab --links 4 --frames 90 --keys ']@10,n@20,+@30, @60,.@70' --png "$work/p$k.png" \
    --gif "$work/g$k.gif" --scale 1 || fail "picture $k: status $?"
done
cmp -s "$work/p1.png" "$work/p2.png" || fail "two runs drew different pictures"
cmp -s "$work/g1.gif" "$work/g2.gif" || fail "two runs recorded different GIFs"

# Just above the map the motion leaves what the steps can follow: one line on stderr says when, and
# the trajectory's t goes back to 0 there and nowhere else.
"$bin" --lab --a 0.13 --w 160 --frames 600 --trajectory "$work/lost.csv" 2>"$work/lost.err" ||
  fail "lost: status $?"
[ "$(wc -l <"$work/lost.err")" -eq 1 ] || fail "lost: stderr $(cat "$work/lost.err")"
grep -q "^pendulums-render: at t = 12.52 the motion left what the integrator can follow; the tower was set up again$" \
  "$work/lost.err" || fail "lost: stderr $(cat "$work/lost.err")"
[ "$(awk -F, 'NR > 2 && $2 + 0 < t { n++ } { t = $2 + 0 } END { print n + 0 }' "$work/lost.csv")" -eq 1 ] ||
  fail "lost: t went back other than once"
"$bin" --lab --a 1 --w 1000 --frames 20 --png "$work/most.png" 2>"$work/most.err" || fail "most: status $?"
[ "$(wc -l <"$work/most.err")" -eq 2 ] && grep -q "lost [0-9]* times in all" "$work/most.err" ||
  fail "most: stderr $(cat "$work/most.err")"

for bad in "--lab --links 0 --frames 1 --png $work/x.png" "--lab --a -1 --frames 1 --png $work/x.png" \
  "--lab --a 5 --w 160 --frames 1 --png $work/x.png" "--lab --c -1 --frames 1 --png $work/x.png" \
  "--lab --w 1e9 --frames 1 --png $work/x.png" \
  "--lab --w inf --frames 1 --png $work/x.png" "--lab --tilt 0.1 --frames 1 --png $work/x.png" \
  "--lab --frames 1" "--lab --png $work/x.png" "--links 3 --scene 3 --frames 1 --png $work/x.png" \
  "--lab --screen title --png $work/x.png" "--lab --frames 5 --keys a@6 --png $work/x.png"; do
  # shellcheck disable=SC2086
  "$bin" $bad >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq 2 ] || fail "$bad: status $rc"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$bad: $(cat "$work/err")"
  [ ! -e "$work/x.png" ] || fail "$bad: wrote a picture"
done

[ "$failures" -eq 0 ] && echo "laboratory renderer: all cases passed"
exit "$failures"
