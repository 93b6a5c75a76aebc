#!/usr/bin/env bash
# Builds the Debian package from an already built tree (cpack only: nothing is
# compiled), checks what it holds and what it declares, then runs the programs
# extracted from it: kxt5110-sim answers snmpget, and kxt5110-module, started
# offscreen with the extracted registry store and message files, talks to it.
#
#   tests/package/package_test.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/../../tools/device-profile.sh"

build=$(cd "${1:?usage: package_test.sh BUILD_DIR}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kxt-package-XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "package test: $*" >&2
  exit 1
}

# Waits up to ten seconds for a command to succeed; the programs started here
# answer within a fraction of that.
wait_for() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# --- the package -------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
expect_file() {
  grep -qxF "./$1" <<<"$contents" || fail "the package lacks /$1"
}
for file in usr/bin/kxt5110-module usr/bin/kxt5110-sim \
            usr/share/man/man1/kxt5110-module.1.gz usr/share/man/man1/kxt5110-sim.1.gz \
            usr/share/doc/kxt5110/copyright usr/share/doc/kxt5110/changelog.gz \
            etc/kxt5110/registry.ini etc/kxt5110/profiles/; do
  expect_file "$file"
done
for name in common.err snmp.err snmpv3.err snmpusm.err snmpclass.err vnsnmp.err snmp.msg; do
  expect_file "usr/share/kxt5110/errmsg/$name"
done
# The manual that Help and F1 open: every page of docs/manual, and the
# screenshots the tree holds as its pictures.
manual_source="$(dirname "$0")/../../docs/manual"
pages=("$manual_source"/*.md)
[ -f "${pages[0]}" ] || fail "no manual pages in $manual_source"
for page in "${pages[@]}"; do
  expect_file "usr/share/kxt5110/manual/$(basename "$page")"
done
if [ -d "$build/screenshots" ]; then
  for picture in "$build"/screenshots/*.png; do
    [ -f "$picture" ] && expect_file "usr/share/kxt5110/manual/pictures/$(basename "$picture")"
  done
fi
# Only the two programs: no test programs, benchmarks or build helpers.
programs=$(grep '^\./usr/bin/.' <<<"$contents" | sort | tr '\n' ' ')
[ "$programs" = "./usr/bin/kxt5110-module ./usr/bin/kxt5110-sim " ] || fail "unexpected programs: $programs"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kxt5110 ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = net ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Version)" ] || fail "no version"
depends=$(field Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends does not name Qt 6 Widgets: $depends"
grep -q 'libsnmp[0-9]' <<<"$depends" || fail "Depends does not name net-snmp: $depends"
dpkg-deb --info "$deb" conffiles | grep -qxF /etc/kxt5110/registry.ini ||
  fail "the registry store is not a configuration file"

# Debian's package checker, where it is installed: any error fails the test;
# warnings and notes are printed for a look. (As root it says it would rather
# not run as root; that line is no finding.)
if command -v lintian >/dev/null 2>&1; then
  lintian_status=0
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    lintian_status=$?
  cat "$work/lintian.log"
  [ "$lintian_status" -eq 0 ] || fail "lintian reports errors on $(basename "$deb")"
fi

# --- the extracted files -----------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
sim="$root/usr/bin/kxt5110-sim"
module="$root/usr/bin/kxt5110-module"

# The changelog's newest entry is the packaged release.
changelog_head=$(zcat "$root/usr/share/doc/kxt5110/changelog.gz" | head -n1)
[[ "$changelog_head" == "kxt5110 ($(field Version)) "* ]] ||
  fail "the changelog starts with '$changelog_head', the package is $(field Version)"

# The manual pages render cleanly, and the simulated switch's page names every
# option and fault its usage lists.
for page in kxt5110-module kxt5110-sim; do
  warnings=$(man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
usage=$("$sim" --help) || fail "kxt5110-sim --help failed"
grep -q '^usage: kxt5110-sim' <<<"$usage" || fail "kxt5110-sim --help printed: $usage"
sim_page=$(zcat "$root/usr/share/man/man1/kxt5110-sim.1.gz" | sed 's/\\-/-/g')
for word in $(grep -oE -- '--[a-z-]+|(drop|delay|loop-walk|wrong-type|huge-value|v1-echo)' <<<"$usage" | sort -u); do
  grep -qF -- "$word" <<<"$sim_page" || fail "kxt5110-sim.1 does not describe $word"
done

# The installed module finds the manual from its own folder, as
# shell/help/ManualLocation.h looks for it.
[ -f "$root/usr/bin/../share/kxt5110/manual/index.md" ] || fail "no manual beside the installed program's share folder"

# The help path of the installed store leads to the installed message files:
# the module cuts the help file's twelve characters off it.
store="$root/etc/kxt5110/registry.ini"
help_path=$(grep -E '^1\.3\.6\.1\.4\.1\.[0-9.]+=' "$store" | head -n1 | cut -d= -f2-)
message_base=${help_path:0:${#help_path}-12}
[ "$message_base" = /usr/share/kxt5110/ ] || fail "message files looked for in '$message_base'"
grep -qxF 'Path=/etc/kxt5110/profiles/' "$store" || fail "the store names no profile directory"

# --- the extracted programs run ----------------------------------------------
"$sim" --listen 127.0.0.1:0 --state-dir "$work/sim" --log "$work/sim.log" \
  >"$work/sim.out" 2>"$work/sim.err" &
pids+=($!)
wait_for grep -q '^listening on ' "$work/sim.out" || { cat "$work/sim.err" >&2; fail "kxt5110-sim did not start"; }
address=$(sed -n 's/^listening on udp://p' "$work/sim.out")
port=${address##*:}
sys_name=$(snmpget -v2c -c public -t 1 -r 3 -Oqv "$address" 1.3.6.1.2.1.1.5.0) ||
  fail "snmpget from the extracted kxt5110-sim failed"
[ "$sys_name" = '"KXT-5110"' ] || fail "sysName is $sys_name"

# The module with the installed store, moved under the extraction root, and a
# profile that leads to the simulated switch. The engine boot counter goes to
# the working directory.
mkdir -p "$work/profiles" "$work/run"
sed -e "s|=/usr/share/|=$root/usr/share/|" -e "s|=/etc/kxt5110/profiles/|=$work/profiles/|" \
  "$store" >"$work/registry.ini"
write_sim_profile "$work/profiles/127.0.0.1.cfg" "$port"
(cd "$work/run" && KXT_REGISTRY_FILE="$work/registry.ini" QT_QPA_PLATFORM=offscreen \
  exec "$module" /I127.0.0.1 /Rpublic /Wprivate >"$work/module.out" 2>&1) &
module_pid=$!
pids+=("$module_pid")
# The main window reads the switch's RMON state as it opens.
rmon_state='"oid":"1\.3\.6\.1\.4\.1\.[0-9]+\.11\.113\.1\.1\.2\.1\.2\.16\.0"'
wait_for grep -qE "$rmon_state" "$work/sim.log" ||
  { cat "$work/module.out" >&2; fail "the extracted kxt5110-module did not reach the switch"; }
kill -0 "$module_pid" 2>/dev/null || { cat "$work/module.out" >&2; fail "kxt5110-module ended"; }
[ -s "$work/run/VnSNMP_PP_BootCounter" ] || fail "kxt5110-module wrote no boot counter"
echo "package test: $(basename "$deb") holds both programs and the manual, and runs them"
