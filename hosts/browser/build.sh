#!/usr/bin/env bash
# Builds the web page into a folder (default build-web/): index.html, pendulums.js, pendulums.wasm.
# The core's sources are read from the pendulums_core list in CMakeLists.txt, so the page always
# runs the same code as the window. The font table is the one the desktop build generated.
# Usage: hosts/browser/build.sh [out-dir] [desktop-build-dir]; objects go to out-dir-obj/ beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build-web}
desktop=${2:-$root/build}
font_table=$desktop/generated/font_vga14.cpp
obj=$out-obj

CXX=${WASM_CXX:-clang++-14}
WASM_OPT=${WASM_OPT:-wasm-opt}

if [ ! -f "$font_table" ]; then
  echo "hosts/browser/build.sh: $font_table is missing: build the desktop first (make build)" >&2
  exit 1
fi

sources=("$root"/sim/*.cpp "$root"/screen/*.cpp "$root"/presentation/*.cpp "$font_table")
sources+=("$root/hosts/browser/browser_host.cpp")

mkdir -p "$out" "$obj"
flags=(--target=wasm32-wasi -std=c++20 -O2 -fno-exceptions -fno-threadsafe-statics
       -Wall -Wextra -Wpedantic -Werror -ffp-contract=off -fno-fast-math -I "$root")
# One object per source, named after its path so that equal file names cannot collide.
objects=()
for src in "${sources[@]}"; do
  name=${src#"$root"/}
  name=${name#"$desktop"/}
  objects+=("$obj/${name//\//_}.o")
done
for i in "${!sources[@]}"; do printf '%s\0%s\0' "${sources[$i]}" "${objects[$i]}"; done |
  xargs -0 -n 2 -P "$(nproc)" bash -c 'exec "${@:1:$#-2}" -c "${@: -2:1}" -o "${@: -1}"' \
    _ "$CXX" "${flags[@]}"

# A reactor: no main and no exit; the page calls pendulums_run once per instance.
"$CXX" --target=wasm32-wasi -mexec-model=reactor -o "$obj/pendulums.raw.wasm" "${objects[@]}"

# Only the present import may suspend; every other import returns at once.
"$WASM_OPT" -O2 --asyncify --pass-arg=asyncify-imports@pendulums.present --strip-debug \
  "$obj/pendulums.raw.wasm" -o "$out/pendulums.wasm"

cp "$root/hosts/browser/index.html" "$root/hosts/browser/pendulums.js" "$out/"
echo "hosts/browser/build.sh: $out/pendulums.wasm $(stat -c %s "$out/pendulums.wasm") bytes"
