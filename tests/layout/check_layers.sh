#!/bin/sh
# Each layer includes only the layers below it: services/ and sim/ nothing of ours, screen/
# nothing of pendulums, story/ the physics and the screen, the presentation and the laboratory
# side by side on the story (neither includes the other, nor any host), the hosts' shared parts
# no single host, the tools no host but the headless one, and SDL only the SDL host.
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

ours='words/|sim/|screen/|story/|presentation/|laboratory/|hosts/|tools/|tests/|bench/'
forbid services "$ours|SDL" 'the process services depend on nothing of ours'
forbid words "services/|sim/|screen/|story/|presentation/|laboratory/|hosts/|tools/|tests/|SDL" \
  'the catalogue of words depends on nothing'
forbid sim "words/|services/|screen/|story/|presentation/|laboratory/|hosts/|tools/|tests/|SDL" \
  'the physics includes only itself'
forbid screen "services/|sim/|story/|presentation/|laboratory/|hosts/|tools/|tests/|SDL" \
  'the screen model knows nothing of pendulums'
forbid story 'services/|presentation/|laboratory/|hosts/|tools/|tests/|SDL' \
  'the story is the floor under both modes'
forbid presentation 'services/|laboratory/|hosts/|tools/|tests/|SDL' \
  'the presentation knows neither the laboratory nor any host'
forbid laboratory 'services/|presentation/|hosts/|tools/|tests/|SDL' \
  'the laboratory knows neither the presentation nor any host'
forbid hosts/shared 'services/|hosts/sdl/|hosts/browser/|hosts/headless/|tools/|SDL' \
  'what the hosts share belongs to no one host'
forbid hosts/headless 'sim/|story/|presentation/|laboratory/|tools/|SDL' \
  'the headless host is only a host'
forbid hosts/browser 'hosts/sdl/|tools/|SDL' 'the page uses no tool and not the window'
forbid tools 'hosts/sdl/|hosts/browser/|SDL' 'the tools use no host but the headless one'
for t in tests/*/ tests/unit/*/; do
  case "$t" in tests/unit/ | tests/unit/hosts/) ;; *) forbid "${t%/}" 'SDL' 'SDL belongs to the window and its own tests' ;; esac
done
forbid bench 'SDL' 'SDL belongs to the window alone'
exit $status
