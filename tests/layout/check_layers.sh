#!/bin/sh
# Each layer includes only the layers below it: sim/ nothing but itself, screen/ nothing of
# pendulums, the presentation and the laboratory beside it no host, and SDL only the SDL host.
# Prints each include that breaks a rule and fails if there is one.
# Usage: check_layers.sh SOURCE_DIR
set -eu
cd "$1"
status=0

# forbid FOLDER PATTERN WHY: no file under FOLDER may include a header that matches PATTERN.
forbid() {
  hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($2)" "$1" \
           --include='*.h' --include='*.cpp' || true)
  if [ -n "$hits" ]; then
    printf '%s: %s\n%s\n' "$1" "$3" "$hits"
    status=1
  fi
}

forbid sim 'screen/|presentation/|hosts/|tools/|tests/|SDL' 'the physics includes only itself'
forbid screen 'sim/|presentation/|hosts/|tools/|tests/|SDL' 'the screen model knows nothing of pendulums'
forbid presentation 'hosts/|tools/|tests/|SDL|laboratory/' 'the presentation knows no host and no tool'
forbid laboratory 'hosts/|tools/|tests/|SDL' 'the laboratory knows no host and no tool'
forbid hosts/keys 'sim/|presentation/|tools/|SDL' 'the key translation is shared by both hosts'
forbid hosts/headless 'sim/|presentation/|tools/|SDL' 'the headless host is only a host'
forbid hosts/browser 'tools/|SDL' 'the page uses no tool'
forbid tools 'SDL' 'SDL belongs to the window alone'
for t in tests/*/; do
  [ "$t" = tests/host/ ] || forbid "${t%/}" 'SDL' 'SDL belongs to the window and its own tests'
done
forbid bench 'SDL' 'SDL belongs to the window alone'
exit $status
