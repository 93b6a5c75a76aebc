#!/usr/bin/env bash
# Where a build's time went, from its .ninja_log: the slowest steps, and the
# sum per kind of step (compiles by target, precompiled headers, links, moc).
#   tools/perf/ninja-top.sh BUILD_DIR [COUNT]
set -euo pipefail
log="${1:?build directory}/.ninja_log"
count="${2:-25}"
# Ninja appends a line for every run of a step, the last one counts; a step
# with several outputs has a line for each, with the same times and hash.
awk -F'\t' 'NR > 1 { t[$4] = ($2 - $1) / 1000; step[$4] = $1 " " $2 " " $5 }
  END { for (o in t) if (!(step[o] in seen)) { seen[step[o]] = 1; printf "%.1f\t%s\n", t[o], o } }' "$log" |
  sort -rn >"${TMPDIR:-/tmp}/ninja-top.$$"
echo "slowest $count steps (s):"
head -n "$count" "${TMPDIR:-/tmp}/ninja-top.$$"
echo
echo "seconds by kind:"
awk -F'\t' '
  { kind = "other" }
  $2 ~ /\.gch$/                     { kind = "precompiled headers" }
  $2 ~ /autogen|mocs_compilation/   { kind = "moc" }
  $2 ~ /\.o$/ && kind == "other"    { split($2, p, "/"); kind = "compile " p[2] }
  $2 !~ /\.(o|gch|a|so)$/ && $2 !~ /autogen/ && $2 !~ /\// { kind = "link " $2 }
  $2 ~ /^tests\// && $2 !~ /\.o$/   { kind = "link tests" }
  $2 ~ /\.a$/                       { kind = "archive" }
  $2 ~ /\.so$/                      { kind = "link shared" }
  { sum[kind] += $1; total += $1 }
  END { for (k in sum) printf "%8.1f  %s\n", sum[k], k; printf "%8.1f  all steps\n", total }' \
  "${TMPDIR:-/tmp}/ninja-top.$$" | sort -rn
rm -f "${TMPDIR:-/tmp}/ninja-top.$$"
