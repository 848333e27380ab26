#!/usr/bin/env bash
# Where the renderer, the stability tool and the font converter put what they write: a FIFO or a
# device at the output path is written in place and stays what it was; a replaced file keeps its
# permissions and a new one follows the umask; a link stays a link; a name near the folder's limit
# is written; a tool waiting for a FIFO's reader ends at a stop signal and leaves nothing behind;
# the font converter does not write over its font.
# Every node is made in a folder of the test's own.
# Usage: output_files_test.sh RENDER STABILITY FONT_CONVERTER FONT.psf.gz...
set -u
render=$1 stability=$2 converter=$3
shift 3
fonts=("$@")
# shellcheck source=tests/support/case_work.sh
. "$(dirname "$0")/../support/case_work.sh"
# shellcheck source=tests/support/wait_for.sh
. "$(dirname "$0")/../support/wait_for.sh"

# command_for TOOL PATH: sets cmd to the tool writing one output at PATH.
command_for() {
  case $1 in
    render) cmd=("$render" --screen title --png "$2") ;;
    stability) cmd=("$stability" --grid 3x3 --csv "$2") ;;
    converter) cmd=("$converter" "${fonts[@]}" "$2") ;;
  esac
}
write() {
  command_for "$1" "$2"
  "${cmd[@]}" >/dev/null
}
# The names each tool accepts for its output.
extension() {
  case $1 in
    render) echo png ;;
    stability) echo csv ;;
    converter) echo cpp ;;
  esac
}
# What a good output starts with.
looks_right() {
  case $1 in
    render) [ "$(od -An -c -j1 -N3 "$2" 2>/dev/null | tr -d ' ')" = PNG ] ;;
    stability) head -1 "$2" | grep -q '^a,w,' ;;
    converter) head -1 "$2" | grep -q '^// Generated' ;;
  esac
}
# Nothing in the folder but what the case made, whatever its name.
only() {
  left=$(cd "$work/$1" && ls -A | sort | tr '\n' ' ')
  [ "$left" = "$2 " ] || fail "$3: the folder holds '$left', expected '$2 '"
}

can_mknod=yes
mknod "$work/probe" c 1 3 2>/dev/null || can_mknod=no
rm -f "$work/probe"
[ $can_mknod = yes ] || echo "SKIPPED: device nodes (mknod is not permitted here)"

for tool in render stability converter; do
  ext=$(extension $tool)
  mkdir "$work/$tool"
  d=$work/$tool

  # A FIFO with a reader: the bytes reach the reader and the FIFO stays.
  mkfifo "$d/pipe.$ext"
  timeout 5 cat "$d/pipe.$ext" >"$d/read" &
  reader=$!
  write $tool "$d/pipe.$ext" || fail "$tool: writing to a FIFO failed"
  wait $reader
  [ -p "$d/pipe.$ext" ] || fail "$tool: the FIFO was replaced"
  looks_right $tool "$d/read" || fail "$tool: the FIFO's reader did not get the output"

  # A FIFO with no reader: the tool waits, and a stop signal ends the wait and the run.
  command_for $tool "$d/pipe.$ext"
  "${cmd[@]}" >/dev/null 2>"$d/err" &
  writer=$!
  wait_for 10 blocked_in $writer '*partner*' '*fifo_open*' || fail "$tool: never waited for a reader"
  kill -TERM $writer 2>/dev/null
  timeout 5 tail --pid=$writer -f /dev/null || { kill -KILL $writer; fail "$tool: a stop signal did not end the wait for a reader"; }
  wait $writer
  rc=$?
  [ $rc -eq 143 ] || fail "$tool: stopped while waiting for a reader, status $rc, expected 143"
  rm -f "$d/err" "$d/read"
  only $tool "pipe.$ext" "$tool: FIFO"
  rm -f "$d/pipe.$ext"

  if [ $can_mknod = yes ]; then
    mknod "$d/null.$ext" c 1 3
    write $tool "$d/null.$ext" || fail "$tool: writing to a null device failed"
    [ -c "$d/null.$ext" ] || fail "$tool: the device was replaced by a regular file"
    only $tool "null.$ext" "$tool: device"
    rm -f "$d/null.$ext"
  fi

  # Permissions: an existing file keeps its bits, a new one gets 0666 less the umask.
  : >"$d/kept.$ext"
  chmod 600 "$d/kept.$ext"
  write $tool "$d/kept.$ext" && looks_right $tool "$d/kept.$ext" || fail "$tool: replacing failed"
  [ "$(stat -c %a "$d/kept.$ext")" = 600 ] ||
    fail "$tool: a 0600 file became $(stat -c %a "$d/kept.$ext")"
  for mask in 077:600 002:664 022:644; do
    (umask "${mask%:*}" && write $tool "$d/new.$ext") || fail "$tool: umask ${mask%:*} failed"
    mode=$(stat -c %a "$d/new.$ext")
    [ "$mode" = "${mask#*:}" ] || fail "$tool: under umask ${mask%:*} a new file is $mode"
    rm -f "$d/new.$ext"
  done

  # A link is followed: the file it names is replaced and the link stays.
  ln -s "kept.$ext" "$d/link.$ext"
  : >"$d/kept.$ext"
  write $tool "$d/link.$ext" || fail "$tool: writing through a link failed"
  [ -L "$d/link.$ext" ] || fail "$tool: the link was replaced"
  looks_right $tool "$d/kept.$ext" || fail "$tool: the linked file was not written"
  only $tool "kept.$ext link.$ext" "$tool: link"
  rm -f "$d/kept.$ext" "$d/link.$ext"
  # A link to a file not made yet, through a second link and a relative folder: the file is made
  # where the links lead, and both stay links.
  mkdir "$d/sub"
  ln -s "sub/hop.$ext" "$d/link.$ext"
  ln -s "../made.$ext" "$d/sub/hop.$ext"
  write $tool "$d/link.$ext" || fail "$tool: writing through a dangling link failed"
  [ -L "$d/link.$ext" ] && [ -L "$d/sub/hop.$ext" ] || fail "$tool: a dangling link was replaced"
  [ -f "$d/made.$ext" ] && [ ! -L "$d/made.$ext" ] && looks_right $tool "$d/made.$ext" ||
    fail "$tool: the file a dangling link names was not written"
  rm -rf "$d/sub" "$d/link.$ext" "$d/made.$ext"

  # A name of 250 characters, within the usual limit of 255 but not with a long suffix.
  long=$(printf '%0246d' 0).$ext
  write $tool "$d/$long" 2>"$d/err" || fail "$tool: a 250-character name: $(cat "$d/err")"
  rm -f "$d/err"
  only $tool "$long" "$tool: long name"
done
# The font converter given one of its fonts as its output refuses before reading any.
font=${fonts[-1]}
cp "$font" "$work/font.psf.gz"
"$converter" "${fonts[@]:0:${#fonts[@]}-1}" "$work/font.psf.gz" "$work/./font.psf.gz" 2>"$work/err"
rc=$?
[ $rc -eq 2 ] || fail "converter: its font as its output, status $rc, expected 2"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "converter: its font as its output, not one line"
cmp -s "$font" "$work/font.psf.gz" || fail "converter: the font was overwritten"
exit "$failures"
