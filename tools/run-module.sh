#!/usr/bin/env bash
# make run: starts the simulated switch on a free loopback port and the module
# against it. The module takes its v1/v2c port from the per-device profile, so
# this writes a registry store and a profile for 127.0.0.1 under BUILD/run/.
# Without a display the module runs under xvfb-run through the script runner,
# which saves a picture of the main window to BUILD/main-window.png.
set -euo pipefail
. "$(dirname "$0")/device-profile.sh"

build=$(cd "${1:-build}" && pwd)
module="$build/kxt5110-module"
runner="$build/kxt5110-script"
sim="$build/kxt5110-sim"
run_dir="$build/run"
read_community=public
write_community=private

for program in "$module" "$runner"; do
  if [ ! -x "$program" ]; then
    echo "run-module: $program is not built yet" >&2
    exit 1
  fi
done
mkdir -p "$run_dir/profiles"

sim_pid=
stop_sim() {
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
}
trap stop_sim EXIT

port=161
if [ -x "$sim" ]; then
  start_sim "$sim" "$run_dir" --read-community "$read_community" --write-community "$write_community" \
    --state-dir "$run_dir" || exit 1
  address=$sim_address
  port=${address##*:}
  echo "simulated switch listening on $address"
else
  echo "run-module: $sim is not built; the module starts without a switch to talk to" >&2
fi

export KXT_REGISTRY_FILE="$run_dir/registry.ini"
cat >"$KXT_REGISTRY_FILE" <<REGISTRY
; Written by tools/run-module.sh: the platform's profile directory.
[\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile]
Path=$run_dir/profiles/
REGISTRY
write_sim_profile "$run_dir/profiles/127.0.0.1.cfg" "$port"

arguments=(/I127.0.0.1 "/R$read_community" "/W$write_community")
# The module keeps its engine boot counter in the working directory.
cd "$run_dir"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$module" "${arguments[@]}"
else
  picture="$build/main-window.png"
  cat >"$run_dir/main-window.script" <<SCRIPT
# Lets the main window settle, saves its picture and closes the module.
sleep 1500
wait-idle 10000
screenshot "$picture"
close
SCRIPT
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a "$runner" "$run_dir/main-window.script" "${arguments[@]}"
  else
    echo "run-module: xvfb-run is missing; drawing off screen instead" >&2
    QT_QPA_PLATFORM=offscreen "$runner" "$run_dir/main-window.script" "${arguments[@]}"
  fi
fi
