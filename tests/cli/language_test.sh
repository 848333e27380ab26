#!/bin/sh
# The three programs' language: --lang refused as each program refuses a bad option (one line on
# standard error, status 2), and the renderer's screens in the language that --lang or the
# environment chooses, English byte for byte where nothing chooses another.
# Usage: language_test.sh PENDULUMS PENDULUMS-RENDER PENDULUMS-STABILITY
set -u
pendulums=$1 render=$2 stability=$3
# shellcheck source=tests/support/case_work.sh
. "$(dirname "$0")/../support/case_work.sh"

# Only what a case sets of the language's variables reaches a program.
quiet() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY "$@"; }

# refused PROGRAM PATTERN ARGS...: status 2 and one line on stderr matching PATTERN.
refused() {
  program=$1 pattern=$2
  shift 2
  quiet "$program" "$@" >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq 2 ] || fail "$(basename "$program") $*: status $rc, expected 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$(basename "$program") $*: stderr: $(cat "$work/err")"
  grep -q -- "$pattern" "$work/err" || fail "$(basename "$program") $*: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$(basename "$program") $*: wrote to stdout"
}

for program in "$pendulums" "$render" "$stability"; do
  refused "$program" "^[a-z-]*: --lang: 'xx' is not one of the languages en, fr, de, es, ru" --lang xx
  refused "$program" "'FR' is not one of the" --lang=FR
  refused "$program" "'fr_FR' is not one of the" --lang fr_FR
  refused "$program" "'' is not one of the" --lang
  refused "$program" "'' is not one of the" --lang=
  refused "$program" "--lang: given twice" --lang fr --lang=de
  refused "$program" "--lang: given twice" --lang en --lang en
  # Known and in its place, --lang leaves the other options to be read as before.
  refused "$program" "bogus" --lang de --bogus
  quiet "$program" --lang ru --help >"$work/out" 2>"$work/err" || fail "$(basename "$program") --lang ru --help"
  grep -q -- "--lang CODE" "$work/out" || fail "$(basename "$program") --help names no --lang"
done

# screen NAME OUTPUT [ENV...] [-- ARGS...]: the renderer's picture of screen NAME.
screen() {
  name=$1 out=$2
  shift 2
  settings=""
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do settings="$settings $1"; shift; done
  [ $# -gt 0 ] && shift
  # shellcheck disable=SC2086
  quiet $settings "$render" --screen "$name" --png "$work/$out" "$@" ||
    fail "render $name$settings $*: status $?"
}

screen title en.png
screen title en-lang.png -- --lang en
screen title de.png -- --lang de
screen title fr-env.png LANG=fr_FR.UTF-8
screen title c-env.png LANG=C LANGUAGE=fr
screen title list-env.png LANG=de_DE.UTF-8 LANGUAGE=it:es
screen title es.png -- --lang es
screen title over-env.png LANG=fr_FR.UTF-8 -- --lang en
cmp -s "$work/en.png" "$work/en-lang.png" || fail "--lang en is not the English title"
cmp -s "$work/en.png" "$work/c-env.png" || fail "a C locale did not keep the title English"
cmp -s "$work/en.png" "$work/over-env.png" || fail "--lang en did not override LANG"
cmp -s "$work/en.png" "$work/de.png" && fail "the German title is the English one"
cmp -s "$work/en.png" "$work/fr-env.png" && fail "LANG=fr_FR.UTF-8 gave the English title"
cmp -s "$work/es.png" "$work/list-env.png" || fail "LANGUAGE=it:es did not give the Spanish title"
quiet "$render" --lab --frames 2 --png "$work/lab-en.png" || fail "render --lab"
quiet "$render" --lang en --lab --frames 2 --png "$work/lab-lang.png" || fail "render --lang en --lab"
cmp -s "$work/lab-en.png" "$work/lab-lang.png" || fail "--lang en is not the English laboratory"

[ "$failures" -eq 0 ] && echo "languages: all cases passed"
exit "$failures"
