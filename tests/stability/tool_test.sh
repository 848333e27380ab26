#!/bin/sh
# The tool from outside: bad arguments give one line and status 2 and write nothing; an output
# that cannot be written gives one line and status 1 before any computing; a stop signal leaves
# nothing behind; a good run writes a 640 x 480 chart (1280 x 960 at scale 2) and one table row
# per point.
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
check() {
  if ! eval "$1"; then
    echo "FAILED: $2" >&2
    status=1
  fi
}

for args in "--grid 3x" "--grid 1x5" "--grid 3000x3000" "--a 0.1:0" "--a 0:nan" "--w 10" \
  "--c -1" "--scale 0" "--scale 08x" "--grid 3x-5" "--bogus" "--stretch" "--png" "--csv ''"; do
  eval "\"$tool\" $args --png \"$dir/bad.png\"" >/dev/null 2>"$dir/err"
  rc=$?
  check "[ $rc -eq 2 ]" "'$args' exit status $rc, expected 2"
  check "[ \$(wc -l <\"$dir/err\") -eq 1 ]" "'$args' wrote more or less than one line"
  check "[ ! -e \"$dir/bad.png\" ]" "'$args' wrote a chart"
  rm -f "$dir/bad.png"
done

"$tool" --grid 5x7 --w 40:70 --a 0.02:0.06 --csv "$dir/map.csv" --png "$dir/map.png" \
  --scale 2 >/dev/null
check "[ $? -eq 0 ]" "good run failed"
check "[ \$(wc -l <\"$dir/map.csv\") -eq 36 ]" "expected a header and 35 rows"
check "grep -qx '0.04,70,0.991064185,1' \"$dir/map.csv\"" "scene 3's row"
# PNG width and height are the big-endian words at bytes 16 to 23.
size=$(od -An -tu1 -j16 -N8 "$dir/map.png" | tr -s ' ')
check "[ \"$size\" = ' 0 0 5 0 0 0 3 192' ]" "chart size bytes '$size', expected 1280 x 960"
# A grid that takes minutes to compute: a refusal within seconds shows it came first.
big="--grid 2000x2000"
for out in "--png $dir/missing/x.png" "--csv $dir/missing/x.csv" \
  "--png $dir/ok.png --csv $dir/missing/x.csv" "--csv $dir/ok.csv --png $dir/missing/x.png"; do
  timeout 10 "$tool" $big $out >/dev/null 2>"$dir/err"
  rc=$?
  check "[ $rc -eq 1 ]" "'$out' exit status $rc, expected 1"
  check "[ \$(wc -l <\"$dir/err\") -eq 1 ] && grep -q missing/x \"$dir/err\"" \
    "'$out' did not name the path in one line"
  check "[ ! -e \"$dir/ok.png\" ] && [ ! -e \"$dir/ok.csv\" ]" "'$out' wrote the other output"
done

"$tool" $big --png "$dir/stopped.png" --csv "$dir/stopped.csv" >/dev/null 2>"$dir/err" &
sleep 1
kill -TERM $!
wait $!
rc=$?
check "[ $rc -eq 143 ]" "stopped run exit status $rc, expected 143"
check "[ \$(wc -l <\"$dir/err\") -eq 1 ]" "stopped run wrote more or less than one line"
check "[ ! -e \"$dir/stopped.png\" ] && [ ! -e \"$dir/stopped.csv\" ]" "stopped run wrote output"
ls "$dir" | grep -q -e tmp -e '\.......$' && { echo "FAILED: temporary file left" >&2; status=1; }
exit $status
