#!/bin/sh
# The tool from outside: bad arguments give one line and status 2 and write nothing; a good run
# writes a 640 x 480 chart (1280 x 960 at scale 2) and one table row per point.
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
  "--c -1" "--scale 0" "--bogus" "--png" "--csv ''"; do
  eval "\"$tool\" $args --png \"$dir/bad.png\"" >/dev/null 2>"$dir/err"
  rc=$?
  check "[ $rc -eq 2 ]" "'$args' exit status $rc, expected 2"
  check "[ \$(wc -l <\"$dir/err\") -eq 1 ]" "'$args' wrote more or less than one line"
  check "[ ! -e \"$dir/bad.png\" ]" "'$args' wrote a chart"
done

"$tool" --grid 5x7 --w 40:70 --a 0.02:0.06 --csv "$dir/map.csv" --png "$dir/map.png" \
  --scale 2 >/dev/null
check "[ $? -eq 0 ]" "good run failed"
check "[ \$(wc -l <\"$dir/map.csv\") -eq 36 ]" "expected a header and 35 rows"
check "grep -qx '0.04,70,0.991064185,1' \"$dir/map.csv\"" "scene 3's row"
# PNG width and height are the big-endian words at bytes 16 to 23.
size=$(od -An -tu1 -j16 -N8 "$dir/map.png" | tr -s ' ')
check "[ \"$size\" = ' 0 0 5 0 0 0 3 192' ]" "chart size bytes '$size', expected 1280 x 960"
"$tool" --png /nonexistent-folder/x.png --grid 2x2 >/dev/null 2>&1
check "[ $? -eq 2 ]" "unwritable chart path"
ls "$dir" | grep -q tmp && { echo "FAILED: temporary file left" >&2; status=1; }
exit $status
