#!/bin/sh
# The tool from outside: bad arguments give one line and status 2 and write nothing; an output
# that cannot be written gives one line and status 1 before any computing; a stop signal leaves
# nothing behind; a good run writes a 640 x 480 chart (1280 x 960 at scale 2) and one table row
# per point, the same whether values are written --option VALUE or --option=VALUE; other chains
# than the default three links get their own map, and one rod's follows Kapitza's edge.
set -u
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
check() {
  if ! eval "$1"; then
    echo "FAILED: $2" >&2
    status=1
  fi
}

# Bad values are refused before anything is written; a control character in an echoed argument
# cannot break the line.
for args in "--grid 3x" "--grid 1x5" "--grid 3000x3000" "--a 0.1:0" "--a 0:nan" "--w 10" \
  "--c -1" "--links 0" "--links 6" "--links=6" "--links 2.5" "--links ' 3'" "--scale 0" "--scale 08x" "--grid 3x-5" "--bogus" "--stretch" "--png" "--csv ''" \
  "--grid 'x
y'" "--csv '$dir/x
.png'"; do
  eval "\"$tool\" $args --png \"$dir/bad.png\"" >/dev/null 2>"$dir/err"
  rc=$?
  check "[ $rc -eq 2 ]" "'$args' exit status $rc, expected 2"
  check "[ \$(wc -l <\"$dir/err\") -eq 1 ]" "'$args' wrote more or less than one line"
  check "[ ! -e \"$dir/bad.png\" ]" "'$args' wrote a chart"
  rm -f "$dir/bad.png"
done

mkdir "$dir/run"
# Both spellings of a value; each output's name ends in what is written there, in either case;
# nothing stands after an option that takes no value. Each refusal names the word at fault.
while IFS='|' read -r args named; do
  # From inside the folder, so that a name taken as a relative path would be seen there.
  (cd "$dir/run" && eval "\"$tool\" $args") >/dev/null 2>"$dir/err" </dev/null
  rc=$?
  check "[ $rc -eq 2 ]" "'$args' exit status $rc, expected 2"
  check "[ \$(wc -l <\"$dir/err\") -eq 1 ] && grep -qF -- \"$named\" \"$dir/err\"" \
    "'$args' did not name $named in one line"
  check "[ -z \"\$(ls \"$dir/run\")\" ] && [ \$(ls \"$dir\" | wc -l) -eq 2 ]" "'$args' wrote a file"
  rm -rf "$dir"/x* "$dir"/.png "$dir"/run/*
done <<EOF
--grid=3x|--grid
--scale=9 --png $dir/x.png|--scale
--c=|--c
--bogus=1|--bogus
--grid 3x3 --grid=4x4|--grid: given twice
--links=0|--links
--links 9 --png $dir/x.png|--links
--help=1|--help
--help extra|'extra'
-h extra|'extra'
extra|'extra'
--grid 3x3 extra --png $dir/x.png|'extra'
--png $dir/x.jpg|--png
--png=$dir/x.csv|--png
--csv $dir/x.png|--csv
--csv=$dir/x.CSV.txt|--csv
--csv -|--csv
--png $dir/.png|--png
--png=|--png
--scale 2 --csv $dir/x.csv|--scale: only with --png
--scale=2|--scale: only with --png
--c 0x1|--c
--c 1e-400|--c
--a 0:0x0.1|--a
--w 1e-400:70|--w
EOF

"$tool" --grid 5x7 --w 40:70 --a 0.02:0.06 --csv "$dir/map.csv" --png "$dir/map.png" \
  --scale 2 >/dev/null
check "[ $? -eq 0 ]" "good run failed"
check "[ \$(wc -l <\"$dir/map.csv\") -eq 36 ]" "expected a header and 35 rows"
check "grep -qx '0.04,70,0.991064185,1' \"$dir/map.csv\"" "scene 3's row"
# PNG width and height are the big-endian words at bytes 16 to 23.
size=$(od -An -tu1 -j16 -N8 "$dir/map.png" | tr -s ' ')
check "[ \"$size\" = ' 0 0 5 0 0 0 3 192' ]" "chart size bytes '$size', expected 1280 x 960"
"$tool" --grid=5x7 --w=40:70 --a=0.02:0.06 --csv="$dir/map2.CSV" --png="$dir/map2.PNG" \
  --scale=2 >/dev/null
check "[ $? -eq 0 ] && cmp -s \"$dir/map.csv\" \"$dir/map2.CSV\" && cmp -s \"$dir/map.png\" \"$dir/map2.PNG\"" \
  "--option=value and upper-case extensions did not give the same files"
"$tool" --grid 5x7 --png "$dir/one.png" >/dev/null && "$tool" --grid 5x7 --png "$dir/one1.png" \
  --scale 1 --c 0.2000000000000000000000000000000000000000000000000000000000000000000000 >/dev/null
check "cmp -s \"$dir/one.png\" \"$dir/one1.png\"" "--scale 1 with c written long is not the default chart"
rm -f "$dir"/map* "$dir"/one*

# Other chains: their own normal modes in the summary, and the scenes, the three links' own, left
# out; both spellings give the same files.
for links in 1 5; do
  "$tool" --links $links --grid 5x7 --csv "$dir/l$links.csv" --png "$dir/l$links.png" >"$dir/out"
  check "[ $? -eq 0 ]" "--links $links run failed"
  modes=$(grep '^normal-mode frequencies:' "$dir/out" | wc -w)
  check "[ $modes -eq $((links + 2)) ] && ! grep -q '^scene' \"$dir/out\"" \
    "--links $links summary: $modes words of modes, or scenes listed"
  "$tool" --links=$links --grid=5x7 --csv="$dir/m$links.csv" --png="$dir/m$links.png" >/dev/null
  check "cmp -s \"$dir/l$links.csv\" \"$dir/m$links.csv\" && cmp -s \"$dir/l$links.png\" \"$dir/m$links.png\"" \
    "--links=$links differs from --links $links"
done
check "! cmp -s \"$dir/l1.png\" \"$dir/l5.png\"" "one and five links drew the same chart"
"$tool" --links 3 --grid 5x7 --png "$dir/l3.png" >"$dir/out" && "$tool" --grid 5x7 --png \
  "$dir/default.png" >/dev/null
check "cmp -s \"$dir/l3.png\" \"$dir/default.png\" && [ \$(grep -c '^scene' \"$dir/out\") -eq 10 ]" \
  "--links 3 is not the default, with its ten scenes"
# One rod: the lower edge of the stable band is Kapitza's a w = sqrt 2 within 1 % from w = 50 on.
# Every point more than 1 % below it must be unstable and every point more than 1 % above it
# stable, and there must be points within 5 % on both sides.
"$tool" --links 1 --a 0.005:0.035 --w 50:150 --grid 61x21 --csv "$dir/kapitza.csv" >/dev/null
check "[ $? -eq 0 ] && awk -F, 'NR > 1 {
    r = \$1 * \$2 / sqrt(2)
    if ((r < 0.99 && \$4 != 0) || (r > 1.01 && \$4 != 1)) { print \"at\", \$1, \$2 > \"/dev/stderr\"; bad = 1 }
    if (r > 0.95 && r < 0.99) below++
    if (r > 1.01 && r < 1.05) above++
  } END { exit bad || below < 10 || above < 10 }' \"$dir/kapitza.csv\"" \
  "one rod's lower edge is not Kapitza's within 1 %"
rm -f "$dir"/l* "$dir"/m* "$dir"/default.png "$dir"/kapitza.csv "$dir/out"
for help in --help -h; do
  "$tool" --grid 3x3 $help >"$dir/out" 2>"$dir/err"
  rc=$?
  check "[ $rc -eq 0 ] && grep -q -- '--scale N' \"$dir/out\" && grep -q -- '--links N' \"$dir/out\" && [ ! -s \"$dir/err\" ]" "$help"
done
"$tool" --version >"$dir/out" 2>"$dir/err"
rc=$?
check "[ $rc -eq 0 ] && grep -qx 'pendulums-stability [0-9][0-9.]*' \"$dir/out\" && [ ! -s \"$dir/err\" ]" "--version"
# One file under two names (a link): refused before any work, and the file is kept.
echo kept >"$dir/same.png"
ln -s same.png "$dir/same.csv"
"$tool" --grid 3x3 --png "$dir/same.png" --csv "$dir/same.csv" >/dev/null 2>"$dir/err"
rc=$?
check "[ $rc -eq 2 ] && [ \"\$(wc -l <\"$dir/err\")\" -eq 1 ] && grep -q 'name the same file' \"$dir/err\" && [ \"\$(cat \"$dir/same.png\")\" = kept ]" "--png and --csv as one file"
rm -f "$dir/same.png" "$dir/same.csv"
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

# The threads follow the processors the process may use, not the machine's count, so that the
# figure per thread stays true under taskset or a cpuset.
if command -v taskset >/dev/null; then
  taskset -c 0 "$tool" --grid 8x8 >"$dir/one" 2>/dev/null
  check "grep -q ' on 1 thread, ' \"$dir/one\"" "under taskset -c 0: $(grep grid "$dir/one")"
fi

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
