# Sourced by the command-line test scripts: a work folder removed at exit, and a fail that counts,
# so that a script reports every case that failed and exits with their number.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
