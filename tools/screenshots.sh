#!/usr/bin/env bash
# make screenshots: takes a picture of every window and dialog of the module
# against a fresh simulated switch and writes them, with an index page that
# shows them by menu, to BUILD/screenshots/. The module tours its windows
# itself (the script runner's `tour`), which also checks each window's
# layout: problems are listed on the index page and below, and make the run
# fail after the pictures are written.
#
# The session is SNMPv3 so that the "SNMP V3" menu opens too; the user and
# its pass phrases exist only in this throwaway switch.
set -euo pipefail
. "$(dirname "$0")/device-profile.sh"

build=$(cd "${1:-build}" && pwd)
runner="$build/kxt5110-script"
sim="$build/kxt5110-sim"
for program in "$runner" "$sim"; do
  if [ ! -x "$program" ]; then
    echo "screenshots: $program is not built yet" >&2
    exit 1
  fi
done
out="$build/screenshots"
work=$(mktemp -d)
sim_pid=
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

user=tour
auth=tour-auth-phrase
priv=tour-priv-phrase
start_sim "$sim" "$work" --read-community public --write-community private \
  --user "$user:SHA:$auth:AES:$priv" --state-dir "$work" || exit 1
address=$sim_address

mkdir -p "$work/profiles"
export KXT_REGISTRY_FILE="$work/registry.ini"
printf '[\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile]\nPath=%s/profiles/\n' "$work" >"$KXT_REGISTRY_FILE"
# Levels and protocols count from 0: level 2 is authPriv, 2 is SHA, 18 AES-128.
printf '[Program Information]\r\nVersion=3\r\nAgentPort=%s\r\nSecurityModel=3\r\nSecurityLevel=2\r\nSecurityName=%s\r\nAuthProtocol=2\r\nPrivProtocol=18\r\nAuthPassword=%s\r\nPrivPassword=%s\r\n' \
  "${address##*:}" "$user" "$auth" "$priv" >"$work/profiles/127.0.0.1.cfg"

rm -rf "$out"
mkdir -p "$out"
echo "tour \"$out\"" >"$work/tour.script"
cd "$work"
status=0
if [ -n "${DISPLAY:-}" ]; then
  "$runner" "$work/tour.script" /I127.0.0.1 /v3 >"$work/tour.out" || status=$?
elif command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1600x1000x24" "$runner" "$work/tour.script" /I127.0.0.1 /v3 >"$work/tour.out" || status=$?
else
  echo "screenshots: xvfb-run is missing; drawing off screen instead" >&2
  QT_QPA_PLATFORM=offscreen "$runner" "$work/tour.script" /I127.0.0.1 /v3 >"$work/tour.out" || status=$?
fi
cp "$work/tour.out" "$out/tour.txt"
grep -E '^(layout|missed|picture|line) ' "$work/tour.out" || true
grep '^tour: ' "$work/tour.out" || true
echo "screenshots: $(ls "$out"/*.png 2>/dev/null | wc -l) pictures, the index page $out/index.html and the tour's report $out/tour.txt"
exit "$status"
